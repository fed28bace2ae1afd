#include "run/list_sweep.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Kv {
namespace {

struct Item {
  std::string name;
  bool done = false;
  int updates = 0;
  int destroys = 0;
  std::string* log = nullptr;
  void Destroy() {
    ++destroys;
    *log += "x" + name;
  }
};

class SweepTest : public ::testing::Test {
 protected:
  Item* Make(const std::string& name, bool done = false) {
    items_.push_back(Item{name, done, 0, 0, &log});
    return &items_.back();
  }
  void Sweep(std::vector<Item*>& list, const std::function<void(Item&)>& extra = {}) {
    SweepFromLast(
        list, [](const Item& i) { return i.done; },
        [&](Item& i) {
          ++i.updates;
          log += "u" + i.name;
          if (extra) extra(i);
        });
  }
  std::deque<Item> items_;  // stable addresses
  std::string log;
};

TEST_F(SweepTest, WalksDownAndDestroysFinishedElementsRightAfterRemoval) {
  std::vector<Item*> list{Make("a"), Make("b", true), Make("c"), Make("d", true)};
  Sweep(list);
  EXPECT_EQ(log, "xducxbua");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name, "a");  // the survivors keep their order
  EXPECT_EQ(list[1]->name, "c");
  Sweep(list);
  EXPECT_EQ(items_[1].destroys, 1);  // removed once, destroyed once
  EXPECT_EQ(items_[3].destroys, 1);
  EXPECT_EQ(items_[0].updates, 2);
}

TEST_F(SweepTest, ElementAddedDuringTheSweepWaitsForTheNextOne) {
  std::vector<Item*> list{Make("a"), Make("b")};
  Item* late = Make("n");
  Sweep(list, [&](Item& i) {
    if (i.name == "b") list.push_back(late);
  });
  EXPECT_EQ(late->updates, 0);
  EXPECT_EQ(list.size(), 3u);
  Sweep(list);
  EXPECT_EQ(late->updates, 1);
  EXPECT_EQ(log, "ubuaunubua");
}

// An update that empties the list (e.g. the run ends mid-sweep) must not read past the end.
TEST_F(SweepTest, SurvivesAnUpdateThatShrinksTheList) {
  std::vector<Item*> list{Make("a"), Make("b"), Make("c")};
  Sweep(list, [&](Item& i) {
    if (i.name == "b") list.clear();
  });
  EXPECT_EQ(log, "ucub");
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace Ostrel::Kv
