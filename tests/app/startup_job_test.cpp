/*
 * Exercises a job that starts on its own thread, pauses at await() until GoAhead(), and gives its
 * result or its exception to Take(). The cases cover the normal order, a job destroyed while it
 * waits, a job that throws and one that never waits.
 */
#include "app/startup_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace Ostrel::Kv::App {
namespace {

using namespace std::chrono_literals;

// What a job did, shared with the test thread.
struct Steps {
  std::promise<void> beforeWait;
  std::atomic<bool> afterWait{false};
};

// The lambda holds its own shared_ptr, so the steps stay alive for as long as the job can touch
// them.
StartupJob<int> WaitingJob(const std::shared_ptr<Steps>& steps) {
  return StartupJob<int>([steps](const AwaitGoAhead& await) {
    steps->beforeWait.set_value();
    await();
    steps->afterWait = true;
    return 7;
  });
}

TEST(StartupJobTest, RunsItsFirstPartAtOnceAndTheRestAfterTheGoAhead) {
  auto steps = std::make_shared<Steps>();
  StartupJob<int> job = WaitingJob(steps);
  // The part before the wait runs while this thread is still busy elsewhere.
  ASSERT_EQ(steps->beforeWait.get_future().wait_for(10s), std::future_status::ready);
  // Gives a job that wrongly runs past the wait time to set the flag; a correct job passes however
  // slow the machine is.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(steps->afterWait);
  job.GoAhead();
  EXPECT_EQ(job.Take(), 7);
  EXPECT_TRUE(steps->afterWait);
}

TEST(StartupJobTest, AJobDroppedBeforeTheGoAheadStopsAtTheWait) {
  auto steps = std::make_shared<Steps>();
  {
    StartupJob<int> job = WaitingJob(steps);
    ASSERT_EQ(steps->beforeWait.get_future().wait_for(10s), std::future_status::ready);
  }  // would hang here if the job went on waiting
  // await() must not return normally in a dropped job, or the flag would be set.
  EXPECT_FALSE(steps->afterWait);
}

TEST(StartupJobTest, TakeHandsOverWhatTheJobThrew) {
  // With no return statement the lambda would deduce void, hence the explicit int.
  StartupJob<int> job([](const AwaitGoAhead& await) -> int {
    await();
    throw std::invalid_argument("broken scene");
  });
  job.GoAhead();
  EXPECT_THROW(job.Take(), std::invalid_argument);
}

TEST(StartupJobTest, AJobThatNeverWaitsNeedsNoGoAhead) {
  // unique_ptr cannot be copied, so the result has to be moved out to the caller.
  StartupJob<std::unique_ptr<int>> job(
      [](const AwaitGoAhead&) { return std::make_unique<int>(3); });
  const std::unique_ptr<int> made = job.Take();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(*made, 3);
}

}  // namespace
}  // namespace Ostrel::Kv::App
