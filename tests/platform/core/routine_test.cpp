/*
 * Drives routines through a scene by hand and checks when they resume and when they stop for good.
 * StartRoutine runs a body at once up to its first wait; after that each Frame runs the Updates
 * and then ticks the scheduler, so the Update count a step records tells which frame it ran in.
 * The later tests switch off or destroy the owner at various moments, and the scheduler's count
 * shows whether a routine was left behind.
 */
#include "platform/core/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {

// Counts its Updates and notes, for each routine step, how many Updates had run by then.
class Script : public Behaviour {
 public:
  void Update() override { ++updates; }

  Routine WaitThenNote(float seconds) {
    // Calling the method runs nothing yet; this line runs once StartRoutine takes the routine.
    steps.push_back(updates);
    co_await WaitForSeconds{seconds};
    steps.push_back(updates);
  }

  Routine NextFrameTwice() {
    steps.push_back(updates);
    co_await NextFrame{};
    steps.push_back(updates);
    co_await NextFrame{};
    steps.push_back(updates);
  }

  // Switches `victim` off in the middle of a step, then tries to go on.
  Routine SwitchOff(Node* victim) {
    co_await NextFrame{};
    victim->SetActive(false);
    notes.push_back("rest of the step");
    co_await NextFrame{};
    notes.push_back("after the next wait");
  }

  // Starts a routine on `other` whose first step switches this script's node off.
  Routine StartOther(Script* other) {
    // The inner routine runs at once, so this script's node is already inactive when the call
    // returns, in the middle of this step.
    other->StartRoutine(other->SwitchOffAtOnce(GetNode()));
    notes.push_back("outer step went on");
    co_await NextFrame{};
    notes.push_back("outer resumed");
  }

  Routine SwitchOffAtOnce(Node* victim) {
    victim->SetActive(false);
    co_await NextFrame{};
  }

  int updates = 0;
  std::vector<int> steps;
  std::vector<std::string> notes;
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    scene.Activate();
    script = scene.CreateNode("owner")->AddComponent<Script>();
  }
  // The order matters: Updates come before the tick, so a step resumed in a script's third frame
  // records 3, and destroyed nodes are freed last.
  void Frame(float dt) {
    Time::BeginFrame(dt);
    scene.RunStarts();
    scene.RunUpdates();
    scene.Routines().Tick();
    scene.FlushDestroyed();
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  Scene scene{"test"};
  Script* script = nullptr;
};

TEST_F(RoutineTest, WaitForSecondsResumesInTheFirstFrameWithEnoughScaledTimeAfterTheUpdates) {
  struct Case {
    float dt;
    float scale;
    float wait;
    int frame;  // frame of the resumption, counted from 1
  };
  // At 0.1 s a frame, a wait of 0.25 is unfinished after two frames (0.2) and over in the third.
  // Half speed adds 0.05 a frame, so 0.3 takes six. A wait of 0 still lasts until the next frame's
  // tick.
  const Case cases[] = {{0.1f, 1.0f, 0.3f, 3},
                        {0.1f, 1.0f, 0.25f, 3},
                        {1.0f / 60.0f, 1.0f, 1.0f, 60},
                        {0.1f, 0.5f, 0.3f, 6},
                        {0.1f, 1.0f, 0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.scale << " wait " << c.wait);
    Time::Reset();
    Time::SetTimeScale(c.scale);
    // A new script for each case starts its Update count at 0, so the count equals the frame
    // number.
    Script* s = scene.CreateNode("owner")->AddComponent<Script>();
    s->StartRoutine(s->WaitThenNote(c.wait));
    ASSERT_EQ(s->steps, std::vector<int>{0});  // ran at once up to its wait
    for (int f = 1; f <= c.frame + 3; ++f) {
      Frame(c.dt);
      if (f < c.frame) {
        ASSERT_EQ(s->steps.size(), 1u) << "resumed early, in frame " << f;
      }
    }
    // Resumed after that frame's Update, and once only.
    EXPECT_EQ(s->steps, (std::vector<int>{0, c.frame}));
  }
}

TEST_F(RoutineTest, PausedTimeHoldsWaits) {
  script->StartRoutine(script->WaitThenNote(0.2f));
  Frame(0.1f);
  Time::SetTimeScale(0.0f);
  // Half the wait has passed; fifty frames at scale 0 add nothing, and one more of 0.1 s completes
  // it.
  Frames(50, 0.1f);
  EXPECT_EQ(script->steps.size(), 1u);
  Time::SetTimeScale(1.0f);
  Frame(0.1f);
  EXPECT_EQ(script->steps.size(), 2u);
}

TEST_F(RoutineTest, NextFrameResumesInTheFollowingFrameAfterTheUpdates) {
  Frame(0.1f);
  script->StartRoutine(script->NextFrameTwice());
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_EQ(script->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, DeactivatedOwnerStopsForGoodAndDoesNotResumeOnReactivation) {
  script->StartRoutine(script->WaitThenNote(0.2f));
  Frame(0.1f);
  script->GetNode()->SetActive(false);
  // Gone at once, without waiting for another tick.
  EXPECT_EQ(scene.Routines().Count(), 0);
  script->GetNode()->SetActive(true);
  Frames(10, 0.1f);
  EXPECT_EQ(script->steps.size(), 1u);
}

TEST_F(RoutineTest, StepThatDeactivatesItsOwnerRunsToItsNextWaitThenStops) {
  script->StartRoutine(script->SwitchOff(script->GetNode()));
  // Starting got as far as the first wait; this frame's tick runs the step that switches the node
  // off.
  Frame(0.1f);
  EXPECT_EQ(script->notes, std::vector<std::string>{"rest of the step"});
  script->GetNode()->SetActive(true);
  Frames(5, 0.1f);
  EXPECT_EQ(script->notes, std::vector<std::string>{"rest of the step"});
  EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, RoutineStartedFromARoutineMayDeactivateTheOuterOwner) {
  Script* other = scene.CreateNode("other")->AddComponent<Script>();
  script->StartRoutine(script->StartOther(other));
  EXPECT_EQ(script->notes, std::vector<std::string>{"outer step went on"});
  Frames(3, 0.1f);
  EXPECT_EQ(script->notes, std::vector<std::string>{"outer step went on"});
  // The other script stayed active, so its routine ran to its end in the next frame.
  EXPECT_EQ(scene.Routines().Count(), 0);
}

TEST_F(RoutineTest, DestroyedOwnerStopsItsRoutines) {
  script->StartRoutine(script->WaitThenNote(0.1f));
  scene.Destroy(script->GetNode());
  Frame(0.05f);  // freed at the end of this frame
  EXPECT_EQ(scene.Routines().Count(), 0);
  // These frames run past the 0.1 s wait, when a routine left behind would resume on a freed
  // script.
  Frames(5, 0.1f);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
  script->GetNode()->SetActive(false);
  script->StartRoutine(script->WaitThenNote(0.1f));
  EXPECT_TRUE(script->steps.empty());
  EXPECT_EQ(scene.Routines().Count(), 0);
}

}  // namespace
}  // namespace Ostrel::Platform
