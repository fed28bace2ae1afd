/*
 * Runs tweens through simulated frames and checks the values they write, when they complete and
 * what happens when they are killed. Tweens live in one global pool that Tweens::Tick advances,
 * while callers hold only a TweenRef, so the fixture empties the pool before and after each test.
 * Time moves only through Frame, mostly in steps of 0.1 s, which makes a 1 s tween last ten frames
 * and lets expected values be worked out by hand. The later tests cover the pool itself: callbacks
 * that start or kill tweens during a tick, slots that are reused, and refs that have outlived
 * their tween.
 */
#include "platform/core/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Platform {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Tweens::KillAll();
    // Activated before any node exists, so nodes made during a test are live at once.
    scene.Activate();
    node = scene.CreateNode("n");
  }
  // Runs before the fixture's members are destroyed, so tweens are dropped while the nodes they
  // point at still exist.
  void TearDown() override { Tweens::KillAll(); }

  // One frame in the frame loop's order.
  void Frame(float dt = 0.1f) {
    // Tweens advance after updates and routines, by the scaled delta, so a time scale of zero
    // holds them. Destroyed nodes are removed after the tick, which means that their tweens may
    // still advance once with the node intact.
    Time::BeginFrame(dt);
    scene.RunStarts();
    scene.RunUpdates();
    scene.Routines().Tick();
    Tweens::Tick(Time::DeltaTime());
    scene.FlushDestroyed();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // A 1 s shake of strength 0.8 and 20 vibrations at 120 frames a second; the offset of every
  // frame from the origin.
  std::vector<glm::vec3> RecordShake(const glm::vec3& origin, bool fadeOut) {
    std::vector<glm::vec3> offsets;
    node->SetLocalPosition(origin);
    TweenRef shake = Tweens::ShakePosition(node, 1.0f, 0.8f, 20, 90.0f, fadeOut);
    // A 1 s shake ends after about 120 of these frames; the cap of 200 keeps a shake that never
    // ends from hanging the test. The last recorded offset belongs to the frame in which the shake
    // finished.
    for (int i = 0; i < 200 && shake.IsActive(); ++i) {
      Frame(1.0f / 120.0f);
      offsets.push_back(node->LocalPosition() - origin);
    }
    return offsets;
  }

  Scene scene{"test"};
  Node* node = nullptr;
};

// Each kind of tween, linear over 1 s: where it starts, halfway, and at the end.
struct KindCase {
  std::string name;
  std::function<TweenRef(Node*)> start;
  std::function<float(Node*)> read;
  float from;
  float to;
};

TEST_F(TweenTest, EveryKindMovesItsPropertyFromTheCurrentValueToTheTarget) {
  // The starting values come from the nodes built in the loop: a parent at (0, 1, 2) and a child
  // at (0, 1, 1) locally, which is (0, 2, 3) in the world. So Move runs z from 3 to 9 and passes 6
  // halfway, while MoveLocal runs z from 1 to 5 and passes 3. A tween that mixed up the two spaces
  // would miss its halfway value.
  const std::vector<KindCase> cases = {
      {"Move",
       [](Node* n) {
         return Tweens::Move(n, {0, 0, 9}, 1.0f);
       },
       [](Node* n) { return n->Position().z; }, 3.0f, 9.0f},
      {"MoveY", [](Node* n) { return Tweens::MoveY(n, -4.0f, 1.0f); },
       [](Node* n) { return n->Position().y; }, 2.0f, -4.0f},
      {"MoveLocal",
       [](Node* n) {
         return Tweens::MoveLocal(n, {0, 0, 5}, 1.0f);
       },
       [](Node* n) { return n->LocalPosition().z; }, 1.0f, 5.0f},
      {"MoveLocalY", [](Node* n) { return Tweens::MoveLocalY(n, -1.0f, 1.0f); },
       [](Node* n) { return n->LocalPosition().y; }, 1.0f, -1.0f},
      {"Scale",
       [](Node* n) {
         return Tweens::Scale(n, {3, 3, 3}, 1.0f);
       },
       [](Node* n) { return n->LocalScale().x; }, 1.0f, 3.0f},
      {"LocalRotate",
       [](Node* n) {
         return Tweens::LocalRotate(n, {0, 0, 60}, 1.0f);
       },
       [](Node* n) { return n->LocalEulerAngles().z; }, 0.0f, 60.0f},
      {"Fill", [](Node* n) { return Tweens::Fill(n->GetComponent<Image>(), 0.0f, 1.0f); },
       [](Node* n) { return n->GetComponent<Image>()->FillAmount(); }, 1.0f, 0.0f},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tweens::KillAll();
    Node* parent = scene.CreateNode("parent");
    parent->SetLocalPosition({0, 1, 2});
    Node* n = scene.CreateNode("child", parent);
    n->SetLocalPosition({0, 1, 1});
    n->AddComponent<Image>();
    // Linear, because the default ease would already be three quarters of the way at half time.
    c.start(n).WithEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(c.read(n), (c.from + c.to) / 2, 1e-4f);
    Frames(5);
    EXPECT_NEAR(c.read(n), c.to, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, YMovesLeaveTheOtherAxesToOthers) {
  Tweens::MoveLocalY(node, 4.0f, 1.0f);
  Frame();
  // Changes x and z in mid-tween. A tween that wrote the whole position from its stored start
  // would pull them back to 0.
  node->SetLocalPosition({7, node->LocalPosition().y, -3});
  Frames(9);
  EXPECT_EQ(node->LocalPosition(), glm::vec3(7, 4, -3));
}

TEST_F(TweenTest, ValueTweenReportsEachValueAndTheDefaultEaseIsOutQuad) {
  std::vector<float> seen;
  Tweens::Value(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); });
  Frames(12);
  // Ten reports from twelve frames: the last two come after the end and must add nothing. The
  // first report is the value after one step, 10 + 10 * (1 - 0.9 * 0.9) = 11.9, not the starting
  // 10.
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_NEAR(seen[4], 17.5f, 1e-4f);  // out-quad at half time: three quarters of the way
  EXPECT_EQ(seen.back(), 20.0f);
}

TEST_F(TweenTest, DelayedToTweenReadsItsStartWhenTheDelayEnds) {
  int updates = 0;
  Tweens::MoveLocalY(node, 10.0f, 1.0f).SetDelay(0.5f).WithEase(Ease::Linear).OnUpdate([&] {
    ++updates;
  });
  Frames(3);
  EXPECT_EQ(updates, 0);
  node->SetLocalPosition({0, 4, 0});  // moved by someone else while the tween waits
  Frames(2);                          // delay over; the play begins from 4
  Frames(5);
  // From 4 to 10, half a second in, is 7. Had the start been read when the tween was made, it
  // would be 5.
  EXPECT_NEAR(node->LocalPosition().y, 7.0f, 1e-4f);
  // One update in the frame that ends the delay and one in each of the five that follow.
  EXPECT_EQ(updates, 6);
}

TEST_F(TweenTest, PausedTimeHoldsTweens) {
  int completions = 0;
  Tweens::MoveLocal(node, {0, 0, 1}, 1.0f).WithEase(Ease::Linear).Then([&] { ++completions; });
  Frames(5);
  Time::SetTimeScale(0.0f);
  // Three seconds of frames with a scaled delta of zero; the tween stays at its half and needs the
  // other five frames once time runs again.
  Frames(30);
  EXPECT_NEAR(node->LocalPosition().z, 0.5f, 1e-4f);
  EXPECT_EQ(completions, 0);
  Time::SetTimeScale(1.0f);
  Frames(5);
  EXPECT_EQ(node->LocalPosition().z, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsEndOnTargetAfterOddPlaysAndOnStartAfterEvenBackAndForthPlays) {
  struct Case {
    int plays;
    RepeatMode type;
    float end;
  };
  // A back-and-forth tween returns on each even play, so two plays end at 0 and three at 2.
  // Restarted plays each run towards the target and end there whatever their number.
  const Case cases[] = {{1, RepeatMode::BackAndForth, 2.0f}, {2, RepeatMode::BackAndForth, 0.0f},
                        {3, RepeatMode::BackAndForth, 2.0f}, {4, RepeatMode::BackAndForth, 0.0f},
                        {2, RepeatMode::Restart, 2.0f},      {3, RepeatMode::Restart, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.plays << " plays, yoyo " << (c.type == RepeatMode::BackAndForth));
    node->SetLocalPosition({0, 0, 0});
    int completions = 0;
    TweenRef ref = Tweens::MoveLocal(node, {2, 0, 0}, 0.5f)
                       .WithEase(Ease::Linear)
                       .Repeat(c.plays, c.type)
                       .Then([&] { ++completions; });
    for (int play = 0; play < c.plays; ++play) {
      Frames(5);
      // Five frames make one play of 0.5 s. Completion belongs to the whole repeat, so it must
      // stay at zero until the last play is over.
      EXPECT_EQ(completions, play + 1 == c.plays ? 1 : 0);
    }
    EXPECT_FALSE(ref.IsActive());
    EXPECT_EQ(node->LocalPosition().x, c.end);
    Frames(10);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, BackAndForthPlaysRunBackwardsAndRestartPlaysBeginAgain) {
  Node* other = scene.CreateNode("other");
  Tweens::MoveLocal(node, {2, 0, 0}, 1.0f)
      .WithEase(Ease::Linear)
      .Repeat(3, RepeatMode::BackAndForth);
  Tweens::MoveLocal(other, {2, 0, 0}, 1.0f).WithEase(Ease::Linear).Repeat(3);
  // At 1.3 s both are 0.3 into their second play. Running backwards gives 2 - 0.6 = 1.4, beginning
  // again gives 0.6. Repeat without a mode restarts.
  Frames(13);
  EXPECT_NEAR(node->LocalPosition().x, 1.4f, 1e-4f);
  EXPECT_NEAR(other->LocalPosition().x, 0.6f, 1e-4f);
}

TEST_F(TweenTest, KillWithoutCompletingStopsEveryTweenOfTheTargetWhereItIs) {
  int completions = 0;
  float value = 0.0f;
  Node* bystander = scene.CreateNode("bystander");
  Tweens::MoveLocal(node, {0, 0, 1}, 1.0f).WithEase(Ease::Linear).Then([&] { ++completions; });
  Tweens::Scale(node, {2, 2, 2}, 1.0f).Then([&] { ++completions; });
  // A value tween has no node of its own; SetTarget is what lets Kill(node) find it.
  Tweens::Value(0, 1, 1.0f, [&](float v) { value = v; }).SetTarget(node).Then([&] {
    ++completions;
  });
  TweenRef kept = Tweens::MoveLocal(bystander, {0, 0, 1}, 1.0f);
  Frames(5);
  const glm::vec3 scale = node->LocalScale();
  const float valueAtKill = value;
  // Kill returns how many tweens it stopped, and the bystander's is not among them.
  EXPECT_EQ(Tweens::Kill(node), 3);
  Frames(10);
  EXPECT_NEAR(node->LocalPosition().z, 0.5f, 1e-4f);
  EXPECT_EQ(node->LocalScale(), scale);
  EXPECT_EQ(value, valueAtKill);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(bystander->LocalPosition().z, 1.0f);
  // Inactive because it ran its full second, not because it was killed.
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndOfTheFinalPlayAndCompletesOnce) {
  struct Case {
    std::string name;
    std::function<void(TweenRef&)> configure;
    int framesBeforeKill;
    float end;
  };
  // The end depends on the final play: two back-and-forth plays finish where they began, at 0. An
  // endless repeat has no final play, so the current one counts; after 13 frames that is the
  // second, which runs back to 0. A tween still in its delay jumps to its target all the same.
  const std::vector<Case> cases = {
      {"running", [](TweenRef&) {}, 3, 2.0f},
      {"still in its delay", [](TweenRef& r) { r.SetDelay(5.0f); }, 3, 2.0f},
      {"yoyo, two plays", [](TweenRef& r) { r.Repeat(2, RepeatMode::BackAndForth); }, 3, 0.0f},
      {"looping forever, in its second play",
       [](TweenRef& r) { r.Repeat(-1, RepeatMode::BackAndForth); }, 13, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    node->SetLocalPosition({0, 0, 0});
    int completions = 0;
    TweenRef ref = Tweens::MoveLocal(node, {2, 0, 0}, 1.0f).Then([&] { ++completions; });
    c.configure(ref);
    Frames(c.framesBeforeKill);
    EXPECT_EQ(Tweens::Kill(node, true), 1);
    EXPECT_EQ(node->LocalPosition().x, c.end);
    EXPECT_EQ(completions, 1);
    // The tween is already gone, so killing it again through the ref or the target must not
    // complete it a second time.
    ref.Kill(true);
    Tweens::Kill(node, true);
    Frames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->LocalPosition().x, c.end);
  }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  int completions = 0;
  // An empty callback is allowed. At 0.2 s a play, the 100 frames cover about fifty plays.
  TweenRef ref = Tweens::Value(0, 1, 0.2f, nullptr).Repeat(-1).Then([&] { ++completions; });
  Frames(100);
  EXPECT_TRUE(ref.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndAtTheNextTick) {
  int completions = 0;
  Tweens::MoveLocalY(node, 3.0f, 0.0f).Then([&] { ++completions; });
  // Making the tween writes nothing, even with no duration; the value lands in the next tick.
  EXPECT_EQ(node->LocalPosition().y, 0.0f);
  Frame();
  EXPECT_EQ(node->LocalPosition().y, 3.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LocalRotateTurnsTheShortWayRound) {
  node->SetLocalEulerAngles({0, 0, -10});
  // From -10 to 10 the short way passes through no rotation at all, which is what the halfway
  // check expects. Going from 350 down to 10 would pass through 180 instead.
  Tweens::LocalRotate(node, {0, 0, 10}, 1.0f).WithEase(Ease::Linear);
  Frames(5);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(node->LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
  Frames(5);
  EXPECT_NEAR(std::abs(glm::dot(node->LocalRotation(), Math::EulerToQuat({0, 0, 10}))), 1.0f,
              1e-5f);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsExactlyWhereItStarted) {
  const glm::vec3 origin(0.3f, -1.7f, 2.9f);
  for (bool fadeOut : {false, true}) {
    SCOPED_TRACE(fadeOut ? "fading out" : "full strength");
    // Seeded for each variant, so both shake from the same random sequence.
    Random::Seed(11);
    const auto offsets = RecordShake(origin, fadeOut);
    ASSERT_FALSE(offsets.empty());
    // Compared exactly: the shake has to restore the stored position, since adding and removing
    // offsets would leave rounding errors.
    EXPECT_EQ(node->LocalPosition(), origin);
    // Distinct offsets before the last frame are the jumps, one per vibration.
    std::vector<glm::vec3> jumps;
    // Leaves out the last offset, which is the return to the origin and not a jump. Between jumps
    // the node is held still, so 120 frames with 20 vibrations give runs of about six equal
    // offsets that collapse into one.
    for (size_t i = 0; i + 1 < offsets.size(); ++i)
      if (jumps.empty() || offsets[i] != jumps.back()) jumps.push_back(offsets[i]);
    EXPECT_EQ(jumps.size(), 20u);
    for (const glm::vec3& j : jumps) EXPECT_LE(glm::length(j), 0.8f + 1e-5f);
    if (fadeOut) {
      // Fading starts from full strength and has nearly died out by the last jump.
      EXPECT_NEAR(glm::length(jumps.front()), 0.8f, 1e-5f);
      EXPECT_LT(glm::length(jumps.back()), 0.1f);
    } else {
      for (const glm::vec3& j : jumps) EXPECT_NEAR(glm::length(j), 0.8f, 1e-5f);
    }
    // Each new direction swings back within 90 degrees of the reverse of the last one.
    for (size_t i = 1; i < jumps.size(); ++i)
      EXPECT_GE(glm::dot(glm::normalize(jumps[i]), -glm::normalize(jumps[i - 1])), -1e-5f);
  }
}

TEST_F(TweenTest, ShakeRepeatsUnderTheSameSeed) {
  auto run = [&] {
    Random::Seed(5);
    return RecordShake(glm::vec3(0.0f), true);
  };
  const auto first = run();
  // Exact equality is fair here because both runs use the same seed, origin and frame times.
  EXPECT_EQ(run(), first);
}

TEST_F(TweenTest, DestroyedNodeDropsItsTweensWithoutCompleting) {
  // An empty script that serves only as a key for a value tween, to show that destroying its node
  // drops that tween too.
  struct Keyed : Script {};
  Node* doomed = scene.CreateNode("doomed");
  Node* child = scene.CreateNode("child", doomed);
  // Sits on the child, so its tween goes only if destruction reaches the tweens of descendants.
  auto* image = child->AddComponent<Image>();
  auto* script = doomed->AddComponent<Keyed>();
  int completions = 0;
  TweenRef move = Tweens::MoveLocal(doomed, {1, 1, 1}, 1.0f).Then([&] { ++completions; });
  TweenRef fill = Tweens::Fill(image, 0.0f, 1.0f).Then([&] { ++completions; });
  TweenRef keyed =
      Tweens::Value(0, 1, 1.0f, [&](float) {}).SetTarget(script).Then([&] { ++completions; });
  TweenRef other = Tweens::MoveLocal(node, {1, 1, 1}, 1.0f);
  Frame();
  scene.Destroy(doomed);
  // Destroy only queues the node; the tweens are dropped when this frame removes it.
  Frame();
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fill.IsActive());
  EXPECT_FALSE(keyed.IsActive());
  EXPECT_TRUE(other.IsActive());
  // Two seconds, well past the 1 s durations, so a tween that had survived would have completed by
  // now.
  Frames(20);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensStartedFromCallbacksFirstAdvanceOnTheNextTick) {
  float chainedAtEnd = -1.0f;
  Tweens::MoveLocalY(node, 1.0f, 0.5f).Then([&] {
    Tweens::MoveLocalY(node, 5.0f, 0.5f).WithEase(Ease::Linear);
    // Read after the new tween is made. It is still 1, so the first tween had written its end
    // value before completing and the second has written nothing yet.
    chainedAtEnd = node->LocalPosition().y;
  });
  Frames(5);
  EXPECT_EQ(chainedAtEnd, 1.0f);
  EXPECT_EQ(node->LocalPosition().y, 1.0f);
  Frame();
  // One tick into the second tween: 1 + 4 * (0.1 / 0.5) = 1.8.
  EXPECT_NEAR(node->LocalPosition().y, 1.8f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensFreely) {
  // Many tweens started from inside Tick grow the pool while a callback is running.
  int chained = 0;
  int selfKilledCompletions = 0;
  // Held on the heap by the callback, which still reads it after killing its own tween.
  const std::vector<int> captured(64, 1);
  size_t readAfterKill = 0;
  TweenRef self;
  // The callback reaches its own tween through self, which is assigned before the first tick.
  // Killing it must not destroy the running callback, or the copy of captured would be gone before
  // its size is read.
  self = Tweens::Value(0, 1, 1.0f, nullptr)
             .OnUpdate([&, captured] {
               self.Kill();
               readAfterKill = captured.size();
             })
             .Then([&] { ++selfKilledCompletions; });
  Tweens::Value(0, 1, 0.1f, nullptr).OnUpdate([&] {
    Tweens::Value(0, 1, 0.1f, nullptr).Then([&] { ++chained; });
  });
  Tweens::Value(0, 1, 0.1f, nullptr).Then([&] {
    // Enough new tweens to force the pool to grow while this completion is still running. KillAll
    // then drops them together with the one started by the OnUpdate above, so none of them adds to
    // chained.
    for (int i = 0; i < 500; ++i) Tweens::Value(0, 1, 0.1f, nullptr).Then([&] { ++chained; });
    Tweens::KillAll();
  });
  Frame();
  // Long enough for any leftover 0.1 s tween to complete and show up in chained.
  Frames(3);
  EXPECT_EQ(selfKilledCompletions, 0);
  EXPECT_EQ(readAfterKill, captured.size());
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(chained, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompletingSparesTweensItsCompletionsStart) {
  Tweens::MoveLocalY(node, 1.0f, 1.0f).Then([&] { Tweens::MoveLocalY(node, 3.0f, 1.0f); });
  // The completion starts a second tween on the same node while Kill is still at work. It is
  // neither counted nor killed; otherwise the node would jump straight to 3.
  EXPECT_EQ(Tweens::Kill(node, true), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Frames(10);
  EXPECT_EQ(node->LocalPosition().y, 3.0f);
}

// Tweens advance in slot order, so slots made ahead must be handed out as growing would have,
// around the slots that finished tweens free meanwhile.
TEST_F(TweenTest, RoomMadeAheadKeepsTheOrderTweensAdvanceIn) {
  // Plays one fixed script of starts and frames with the given room and returns the ids in the
  // order their callbacks ran.
  const auto play = [this](std::size_t room) {
    Tweens::Reset();
    Tweens::Reserve(room);
    std::vector<int> order;
    const auto start = [&order](int id, float duration) {
      // Captures order by reference, and tweens 4 to 6 are still unfinished when play returns, so
      // no frame may run until they have been dropped.
      Tweens::Value(0.0f, 1.0f, duration, [&order, id](float) { order.push_back(id); });
    };
    start(1, 0.1f);
    start(2, 0.5f);
    start(3, 0.5f);
    Frames(2);  // the first one ends and frees its slot
    start(4, 0.5f);
    start(5, 0.5f);
    start(6, 0.5f);
    Frames(3);
    return order;
  };
  const std::vector<int> grown = play(0);
  // Room for 2 is less than the first three tweens need, so the pool must still grow; 16 is more
  // than the script uses. Both must match the pool that had no room made ahead.
  EXPECT_EQ(play(2), grown);
  EXPECT_EQ(play(16), grown);
}

TEST_F(TweenTest, StaleRefNeverReachesTheTweenThatReusedItsSlot) {
  TweenRef old = Tweens::MoveLocal(node, {1, 0, 0}, 0.1f);
  Frame();
  EXPECT_FALSE(old.IsActive());
  TweenRef fresh = Tweens::MoveLocal(node, {2, 0, 0}, 1.0f);
  // Had these calls reached the new tween, Kill would have ended it at once, Repeat would have
  // kept it going for ever and SetDelay would have held it back for 9 s.
  old.Kill(true);
  old.Repeat(-1).SetDelay(9.0f);
  EXPECT_TRUE(fresh.IsActive());
  Frames(10);
  EXPECT_EQ(node->LocalPosition().x, 2.0f);
  EXPECT_FALSE(TweenRef().IsActive());
}

TEST_F(TweenTest, MissingTargetGivesAnInactiveRef) {
  // Chaining on an inactive ref is allowed, so callers need not test the target before adding
  // callbacks.
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1.0f).Then([] {}).IsActive());
  EXPECT_FALSE(Tweens::Fill(nullptr, 1.0f, 1.0f).IsActive());
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  // Confirms that the refused calls left nothing in the pool.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Ostrel::Platform
