/*
 * Exercises the backward list sweep with items that write to a shared log, "u" for an update and
 * "x" for a destroy, so one string shows both what happened and in which order. The callbacks may
 * grow or empty the list while it is being walked.
 */
#include "run/list_sweep.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Ostrel::Kv {
namespace {

struct SweptItem {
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
  SweptItem* Make(const std::string& name, bool done = false) {
    items_.push_back(SweptItem{name, done, 0, 0, &log});
    return &items_.back();
  }
  void Sweep(std::vector<SweptItem*>& list, const std::function<void(SweptItem&)>& extra = {}) {
    SweepFromLast(
        list, [](const SweptItem& i) { return i.done; },
        [&](SweptItem& i) {
          ++i.updates;
          log += "u" + i.name;
          // The default is an empty std::function, and calling that would throw.
          if (extra) extra(i);
        });
  }
  std::deque<SweptItem> items_;  // stable addresses
  std::string log;
};

TEST_F(SweepTest, WalksDownAndDestroysFinishedElementsRightAfterRemoval) {
  std::vector<SweptItem*> list{Make("a"), Make("b", true), Make("c"), Make("d", true)};
  Sweep(list);
  // Read from the back: d destroyed, c updated, b destroyed, a updated. A finished element gets no
  // update in that pass.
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
  std::vector<SweptItem*> list{Make("a"), Make("b")};
  SweptItem* late = Make("n");
  Sweep(list, [&](SweptItem& i) {
    if (i.name == "b") list.push_back(late);
  });
  EXPECT_EQ(late->updates, 0);
  EXPECT_EQ(list.size(), 3u);
  Sweep(list);
  EXPECT_EQ(late->updates, 1);
  // The first sweep gives "ubua"; n, appended behind the position already reached, leads the
  // second with "unubua".
  EXPECT_EQ(log, "ubuaunubua");
}

// An update that empties the list (e.g. the run ends mid-sweep) must not read past the end.
TEST_F(SweepTest, SurvivesAnUpdateThatShrinksTheList) {
  std::vector<SweptItem*> list{Make("a"), Make("b"), Make("c")};
  Sweep(list, [&](SweptItem& i) {
    if (i.name == "b") list.clear();
  });
  // After b clears the list, index 0 no longer exists, so a gets no update.
  EXPECT_EQ(log, "ucub");
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace Ostrel::Kv
