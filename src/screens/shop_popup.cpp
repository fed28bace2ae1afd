/*
 * Sells four items for gold, with one shared routine for paying and one for deciding whether a
 * button can be pressed. Start sets the prices and the first button states. Each purchase changes
 * the save through Buy and then rechecks all four buttons, which keeps the next press within the
 * new balance.
 */
#include "screens/shop_popup.h"

#include <string>

#include "foundation/constant.h"
#include "foundation/saturating.h"
#include "screens/require_ref.h"
#include "services/user_data.h"

namespace Ostrel::Kv {
namespace {

// The operations trust the button state: a purchase is only reachable through an interactable
// button, so the balance is not re-checked here. The item and its price are saved together, so a
// kill halfway through can neither give the item away nor take the gold for nothing.
void Buy(int (*count)(), void (*setCount)(int), int price) {
  // The batch lasts until the end of the function and so covers both setters. It needs its name:
  // an unnamed temporary would end on this line.
  const UserData::Batch purchase;
  setCount(SaturatingAdd(count(), 1));
  UserData::SetGold(SaturatingAdd(UserData::Gold(), -price));
}

void Check(Platform::Button* btn, int price) {
  // A balance equal to the price is enough: at a price of 50, 50 gold enables the button and 49
  // disables it.
  btn->SetInteractable(UserData::Gold() >= price);
}

}  // namespace

// Runs before Start, which uses these references without checking them.
void ShopPopup::Awake() {
  RequireRef(closeBtn, "ShopPopup", "closeBtn");
  RequireRef(grenadeBtn, "ShopPopup", "grenadeBtn");
  RequireRef(grenadeTxt, "ShopPopup", "grenadeTxt");
  RequireRef(healthKitBtn, "ShopPopup", "healthKitBtn");
  RequireRef(healthKitTxt, "ShopPopup", "healthKitTxt");
  RequireRef(mineWalkerBtn, "ShopPopup", "mineWalkerBtn");
  RequireRef(mineWalkerTxt, "ShopPopup", "mineWalkerTxt");
  RequireRef(wallPhasingBtn, "ShopPopup", "wallPhasingBtn");
  RequireRef(wallPhasingTxt, "ShopPopup", "wallPhasingTxt");
}

void ShopPopup::Start() {
  closeBtn->AddListener([this] { Hide(); });
  grenadeBtn->AddListener([this] { BuyGrenade(); });
  healthKitBtn->AddListener([this] { BuyHealthKit(); });
  mineWalkerBtn->AddListener([this] { BuyMineWalker(); });
  wallPhasingBtn->AddListener([this] { BuyWallPhasing(); });
  // The labels use the same constants as Buy and Check, so the price shown, required and charged
  // cannot drift apart.
  grenadeTxt->SetText(std::to_string(Constant::GRENADE_COST));
  healthKitTxt->SetText(std::to_string(Constant::HEALTHKIT_COST));
  mineWalkerTxt->SetText(std::to_string(Constant::MINE_WALKER_COST));
  wallPhasingTxt->SetText(std::to_string(Constant::WALL_PHASING_COST));
  CheckAll();
}

void ShopPopup::Show() {
  GetNode()->SetActive(true);
}

void ShopPopup::Hide() {
  GetNode()->SetActive(false);
}

void ShopPopup::BuyGrenade() {
  // The getter and setter must belong to the same item, or the purchase would overwrite one count
  // with another's.
  Buy(&UserData::Grenade, &UserData::SetGrenade, Constant::GRENADE_COST);
  // One purchase can put the other items out of reach too: with 120 gold, paying 100 leaves 20,
  // and every item costing more must be disabled.
  CheckAll();
}

void ShopPopup::BuyHealthKit() {
  Buy(&UserData::HealthKit, &UserData::SetHealthKit, Constant::HEALTHKIT_COST);
  CheckAll();
}

void ShopPopup::BuyMineWalker() {
  Buy(&UserData::MineWalker, &UserData::SetMineWalker, Constant::MINE_WALKER_COST);
  CheckAll();
}

void ShopPopup::BuyWallPhasing() {
  Buy(&UserData::WallPhasing, &UserData::SetWallPhasing, Constant::WALL_PHASING_COST);
  CheckAll();
}

void ShopPopup::CheckGrenade() {
  Check(grenadeBtn, Constant::GRENADE_COST);
}

void ShopPopup::CheckHealthKit() {
  Check(healthKitBtn, Constant::HEALTHKIT_COST);
}

void ShopPopup::CheckMineWalker() {
  Check(mineWalkerBtn, Constant::MINE_WALKER_COST);
}

void ShopPopup::CheckWallPhasing() {
  Check(wallPhasingBtn, Constant::WALL_PHASING_COST);
}

// A new item needs its check added here, or its button would keep its old state after a purchase.
void ShopPopup::CheckAll() {
  CheckGrenade();
  CheckHealthKit();
  CheckMineWalker();
  CheckWallPhasing();
}

void ShopPopup::Describe(Platform::FieldList<ShopPopup>& f) {
  // Registered as plain fields; Awake is where an empty one is reported.
  f.Field("closeBtn", &ShopPopup::closeBtn)
      .Field("grenadeBtn", &ShopPopup::grenadeBtn)
      .Field("grenadeTxt", &ShopPopup::grenadeTxt)
      .Field("healthKitBtn", &ShopPopup::healthKitBtn)
      .Field("healthKitTxt", &ShopPopup::healthKitTxt)
      .Field("mineWalkerBtn", &ShopPopup::mineWalkerBtn)
      .Field("mineWalkerTxt", &ShopPopup::mineWalkerTxt)
      .Field("wallPhasingBtn", &ShopPopup::wallPhasingBtn)
      .Field("wallPhasingTxt", &ShopPopup::wallPhasingTxt);
}

}  // namespace Ostrel::Kv
