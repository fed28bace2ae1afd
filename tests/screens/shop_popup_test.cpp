/*
 * Drives the shop popup from the home screen to check which buy buttons a balance unlocks and what
 * a purchase changes. A case launches the home scene, sets the gold, opens the shop and taps, then
 * compares UserData with the texts on screen. The button states, the stock arrays and the item
 * index of a purchase share the order of kItems, so they must change together.
 */
#include "screens/shop_popup.h"

#include <array>

#include "screens/screen_session.h"

namespace Ostrel::Kv {
namespace {

constexpr std::array<const char*, 4> kItems = {
    "Canvas/ShopPopup/BuyGrenadeButton", "Canvas/ShopPopup/BuyHealthKitButton",
    "Canvas/ShopPopup/BuyMineWalkerButton", "Canvas/ShopPopup/BuyWallPhasingButton"};

class ShopPopupTest : public ScreenSession {
 protected:
  // Gold is set before the shop button is tapped, so the popup opens against that balance. A
  // failed ASSERT leaves just this helper; the calling test goes on.
  void OpenShopWith(int gold) {
    Launch("home");
    UserData::SetGold(gold);
    Tap("Canvas/Home/ShopButton");
    ASSERT_TRUE(Shown("Canvas/ShopPopup"));
  }
  // Interactable state of grenade, health kit, mine walker, wall phasing.
  std::array<bool, 4> Buyable() {
    std::array<bool, 4> out{};
    for (size_t i = 0; i < kItems.size(); ++i) out[i] = Usable(kItems[i]);
    return out;
  }
  using B = std::array<bool, 4>;
};

TEST_F(ShopPopupTest, AButtonIsUsableExactlyWhileTheBalanceCoversItsPrice) {
  // Balances sit on both sides of a price: 99 and 100, 499 and 500, 999 and 1000. An exact match
  // is enough to buy, and at 1000 two buttons unlock together because they cost the same.
  struct Case {
    int gold;
    B buyable;
  } cases[] = {{0, {false, false, false, false}},  {99, {false, false, false, false}},
               {100, {true, false, false, false}}, {499, {true, false, false, false}},
               {500, {true, true, false, false}},  {999, {true, true, false, false}},
               {1000, {true, true, true, true}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.gold);
    OpenShopWith(k.gold);
    EXPECT_EQ(Buyable(), k.buyable);
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f) << "the shop does not pause";
  }
  EXPECT_EQ(TextOf("Canvas/ShopPopup/BuyGrenadeButton/Price"), "100");
  EXPECT_EQ(TextOf("Canvas/ShopPopup/BuyHealthKitButton/Price"), "500");
  EXPECT_EQ(TextOf("Canvas/ShopPopup/BuyMineWalkerButton/Price"), "1000");
  EXPECT_EQ(TextOf("Canvas/ShopPopup/BuyWallPhasingButton/Price"), "1000");
}

TEST_F(ShopPopupTest, BuyingPaysAddsOneRechecksEveryButtonAndUpdatesTheHomeGoldAtOnce) {
  struct Case {
    int gold;
    int item;
    int goldAfter;
    // What the remaining gold still covers: 1500 less 1000 leaves 500, enough for the grenade and
    // the health kit.
    B buyableAfter;
  } cases[] = {{100, 0, 0, {false, false, false, false}},
               {1000, 1, 500, {true, true, false, false}},
               {1500, 3, 500, {true, true, false, false}},
               {1000, 2, 0, {false, false, false, false}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.gold) + " gold, item " + std::to_string(k.item));
    OpenShopWith(k.gold);
    // Stock is read per case because purchases from earlier rows may still be in it.
    const std::array<int, 4> before = {UserData::Grenade(), UserData::HealthKit(),
                                       UserData::MineWalker(), UserData::WallPhasing()};
    Tap(kItems[k.item]);
    EXPECT_EQ(UserData::Gold(), k.goldAfter);
    EXPECT_EQ(TextOf("Canvas/Home/Gold/Value"), std::to_string(k.goldAfter));
    std::array<int, 4> expected = before;
    ++expected[k.item];
    const std::array<int, 4> after = {UserData::Grenade(), UserData::HealthKit(),
                                      UserData::MineWalker(), UserData::WallPhasing()};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Buyable(), k.buyableAfter);

    Tap("Canvas/ShopPopup/CloseButton");
    EXPECT_FALSE(Shown("Canvas/ShopPopup"));
    Tap("Canvas/Home/ShopButton");
    EXPECT_EQ(Buyable(), k.buyableAfter) << "reopened";

    // A new launch must bring back both the payment and the item, not one without the other.
    Launch("home");
    EXPECT_EQ(UserData::Gold(), k.goldAfter) << "after a restart";
    const std::array<int, 4> saved = {UserData::Grenade(), UserData::HealthKit(),
                                      UserData::MineWalker(), UserData::WallPhasing()};
    EXPECT_EQ(saved, expected);
  }
}

TEST_F(ShopPopupTest, ADisabledButtonBuysNothing) {
  // One gold short of the grenade's price of 100.
  OpenShopWith(99);
  const int grenades = UserData::Grenade();
  Tap(kItems[0]);
  EXPECT_EQ(UserData::Gold(), 99);
  EXPECT_EQ(UserData::Grenade(), grenades);
}

}  // namespace
}  // namespace Ostrel::Kv
