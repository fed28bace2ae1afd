/*
 * Checks a pool that owns its objects, hands them out as raw pointers and identifies each use by
 * an id. Get takes a returned object first, then a prewarmed one, and calls the factory when
 * neither is available. With a settling time, a returned object counts as inactive at once but is
 * not handed out until enough frames have begun. The tests follow the order through the factory's
 * numbering, so an unexpected number means a wrong choice of object.
 */
#include "foundation/slot_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/time.h"

namespace Ostrel::Kv {
namespace {

// Things are numbered in the order the factory makes them.
struct Thing : Pooled {
  int number = 0;
};

class SlotPoolTest : public ::testing::Test {
 protected:
  // Settling is measured in frames of the static clock, so every test starts from a reset one.
  void SetUp() override { Platform::Time::Reset(); }
  static void NextFrame() { Platform::Time::BeginFrame(1.0f / 60.0f); }

  // The factory counts through the fixture, so two pools in one test share a single numbering.
  std::function<std::unique_ptr<Thing>()> Numbered() {
    return [this] {
      auto thing = std::make_unique<Thing>();
      thing->number = made++;
      return thing;
    };
  }
  // The objects taken stay handed out, so successive calls move on through the pool.
  std::vector<int> Take(SlotPool<Thing>& pool, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(pool.Get()->number);
    return numbers;
  }

  int made = 0;
};

TEST_F(SlotPoolTest, ReturnedObjectsComeBackInReturnOrderBeforeNewOnes) {
  SlotPool<Thing> pool("things", Numbered());
  Thing* first = pool.Get();
  Thing* second = pool.Get();
  Thing* third = pool.Get();
  EXPECT_TRUE(pool.Retrieve(third));
  EXPECT_TRUE(pool.Retrieve(first));
  EXPECT_EQ(pool.Get(), third);
  EXPECT_EQ(pool.Get(), first);
  // Both returned objects are out again, so the factory runs a fourth time and makes number 3.
  EXPECT_EQ(pool.Get()->number, 3);
  EXPECT_EQ(pool.ActiveCount(), 4u);
  EXPECT_NE(second, nullptr);
}

TEST_F(SlotPoolTest, ADoubleReturnOrAStrangerIsIgnored) {
  SlotPool<Thing> pool("things", Numbered());
  SlotPool<Thing> other("others", Numbered());
  Thing* a = pool.Get();
  Thing* theirs = other.Get();
  Thing stranger;
  EXPECT_TRUE(pool.Retrieve(a));
  EXPECT_FALSE(pool.Retrieve(a));
  EXPECT_FALSE(pool.Retrieve(theirs));
  EXPECT_FALSE(pool.Retrieve(&stranger));
  EXPECT_FALSE(pool.Retrieve(nullptr));
  EXPECT_EQ(pool.InactiveCount(), 1u);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_NE(pool.Get(), a) << "a second borrower gets another object, not the same one again";
}

// Long get/return cycles thread the free list through the slots many times over.
TEST_F(SlotPoolTest, FreeListStaysFirstInFirstOutOverManyCycles) {
  SlotPool<Thing> pool("things", Numbered());
  std::vector<Thing*> held;
  for (int i = 0; i < 4; ++i) held.push_back(pool.Get());
  for (Thing* t : held) pool.Retrieve(t);
  for (int i = 0; i < 50; ++i) {
    Thing* a = pool.Get();
    Thing* b = pool.Get();
    // The queue starts as 0 1 2 3. Taking and returning 0 and 1 leaves 2 3 0 1, so the pairs
    // alternate between (0, 1) and (2, 3).
    EXPECT_EQ(a->number, (2 * i) % 4);
    EXPECT_EQ(b->number, (2 * i + 1) % 4);
    pool.Retrieve(a);
    pool.Retrieve(b);
  }
  EXPECT_EQ(made, 4);
}

TEST_F(SlotPoolTest, PrewarmedObjectsStandInForNewOnesAfterTheWaitingOnes) {
  SlotPool<Thing> pool("things", Numbered());
  pool.Get();
  Thing* back = pool.Get();
  pool.Retrieve(back);
  // The target is a total, not an addition: 0 is out and 1 waits, so two more are made, 2 and 3.
  // The smaller target that follows then adds nothing.
  pool.Prewarm(4);
  pool.Prewarm(2);
  EXPECT_EQ(made, 4);
  // Exactly what an unwarmed pool would hand out: the returned one first, then new ones in
  // the order they were made, then freshly made ones.
  EXPECT_EQ(Take(pool, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(made, 5);
}

TEST_F(SlotPoolTest, FilledObjectsWaitAheadOfLaterReturns) {
  SlotPool<Thing> pool("things", Numbered());
  // Filled objects join the waiting queue itself. Object 0 is taken and returned behind 1, which
  // gives 1, 0 and then a new 2; prewarmed objects would have let the returned 0 go first.
  pool.Fill(2);
  Thing* a = pool.Get();
  pool.Retrieve(a);
  EXPECT_EQ(Take(pool, 3), (std::vector<int>{1, 0, 2}));
}

TEST_F(SlotPoolTest, ASettlingObjectWaitsItsFrameTicksAfterItsReturn) {
  // The 0 sets no limit on the number of objects, and the 2 is the settling time in frames.
  SlotPool<Thing> pool("things", Numbered(), 0, 2);
  NextFrame();
  Thing* a = pool.Get();
  pool.Retrieve(a);
  EXPECT_NE(pool.Get(), a) << "same frame";
  NextFrame();
  Thing* b = pool.Get();
  EXPECT_NE(b, a) << "one frame later the grid may still list it";
  pool.Retrieve(b);
  NextFrame();
  // Counting from the first NextFrame, a was returned in frame 1 and b in frame 2. In frame 3 only
  // a has waited two frames, so the next Get makes a fourth object.
  EXPECT_EQ(pool.Get(), a);
  EXPECT_NE(pool.Get(), b) << "b was returned a frame after a and is still settling";
  EXPECT_EQ(made, 4);
}

TEST_F(SlotPoolTest, ASettlingReturnStillCountsAsReturned) {
  SlotPool<Thing> pool("things", Numbered(), 0, 1);
  Thing* a = pool.Get();
  pool.Get();
  pool.Retrieve(a);
  EXPECT_FALSE(pool.Retrieve(a));
  EXPECT_EQ(pool.ActiveCount(), 1u);
}

TEST_F(SlotPoolTest, ReclaimAllFreesEverythingInMadeOrderAndStalesTheIds) {
  SlotPool<Thing> pool("things", Numbered(), 0, 2);
  Thing* a = pool.Get();
  Thing* b = pool.Get();
  const SlotId idOfA = pool.IdOf(a);
  pool.Retrieve(b);  // settling: must not wait twice after the reclaim
  // One object is out and the other is settling. The reclaim makes both available at once, in made
  // order, although b was returned first.
  pool.ReclaimAll();
  EXPECT_EQ(pool.InactiveCount(), 2u);
  EXPECT_EQ(pool.Find(idOfA), nullptr);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Get(), b);
  // A new object here shows that b was not left in the queue twice.
  EXPECT_EQ(pool.Get()->number, 2);
}

TEST_F(SlotPoolTest, AnIdFindsItsObjectOnlyUntilTheSlotIsHandedOutAgain) {
  SlotPool<Thing> pool("things", Numbered());
  Thing* a = pool.Get();
  const SlotId id = pool.IdOf(a);
  EXPECT_EQ(pool.Find(id), a);
  pool.Retrieve(a);
  EXPECT_EQ(pool.Find(id), nullptr);
  // An object that is not handed out has the default id, so no caller can get a live id for a
  // waiting object.
  EXPECT_EQ(pool.IdOf(a), SlotId{});
  ASSERT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.Find(id), nullptr) << "the slot's generation moved on";
  EXPECT_EQ(pool.Find(pool.IdOf(a)), a);
}

TEST_F(SlotPoolTest, AFullPoolNamesItselfInTheError) {
  // The third argument limits how many objects may exist, so reusing b is allowed, while another
  // Get with both objects out throws.
  SlotPool<Thing> pool("Bullet", Numbered(), 2);
  pool.Get();
  Thing* b = pool.Get();
  pool.Retrieve(b);
  EXPECT_EQ(pool.Get(), b) << "a returned object is no new slot";
  try {
    pool.Get();
    FAIL() << "expected an error";
  } catch (const std::length_error& e) {
    EXPECT_NE(std::string(e.what()).find("'Bullet'"), std::string::npos) << e.what();
  }
}

TEST_F(SlotPoolTest, ObjectsAreRecycledNotRemadeAndLiveAsLongAsTheirPool) {
  SlotPool<Thing> pool("things", Numbered());
  Thing* a = pool.Get();
  // The changed number survives the round trip: the pool does not reset fields, so a borrower has
  // to set whatever it relies on.
  a->number = 30;
  pool.Retrieve(a);
  Thing* again = pool.Get();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->number, 30);
}

TEST_F(SlotPoolTest, ACopyOfAPooledObjectBelongsToNoPool) {
  SlotPool<Thing> pool("things", Numbered());
  Thing* a = pool.Get();
  // If the copy kept the link to the slot, returning it would free the slot while a is still in
  // use.
  Thing copy = *a;
  EXPECT_FALSE(pool.Retrieve(&copy));
  EXPECT_TRUE(pool.Retrieve(a));
}

}  // namespace
}  // namespace Ostrel::Kv
