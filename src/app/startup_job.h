// A piece of the start-up made on another thread while this one waits on the window and the
// driver, handed over once. Its later part may wait for a go-ahead from the thread that started
// it (what it needs from that thread is ready then); a job destroyed before the go-ahead stops
// at that wait. The browser build, without threads, makes it when it is taken, after the
// go-ahead.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#ifndef __wasi__
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#endif

#include "platform/core/fail.h"

namespace Ostrel::Kv::App {

// Returns once the job may go on.
using AwaitGoAhead = std::function<void()>;

#ifdef __wasi__
template <typename T>
class StartupJob {
 public:
  explicit StartupJob(std::function<T(const AwaitGoAhead&)> make) : make_(std::move(make)) {}
  void GoAhead() {}
  T Take() {
    return make_([] {});
  }

 private:
  std::function<T(const AwaitGoAhead&)> make_;
};
#else
template <typename T>
class StartupJob {
 public:
  explicit StartupJob(std::function<T(const AwaitGoAhead&)> make)
      : made_(std::async(std::launch::async, [make = std::move(make), gate = gate_] {
          return make([&gate] { gate->Await(); });
        })) {}
  ~StartupJob() { gate_->Settle(false); }
  StartupJob(const StartupJob&) = delete;
  StartupJob& operator=(const StartupJob&) = delete;

  void GoAhead() { gate_->Settle(true); }
  // Waits for the job if it still runs and rethrows what it threw; once only, after GoAhead
  // when the job awaits it.
  T Take() { return made_.get(); }

 private:
  class Gate {
   public:
    // The first call decides.
    void Settle(bool go) {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (state_ != State::Waiting) return;
        state_ = go ? State::Go : State::Stop;
      }
      settled_.notify_all();
    }
    void Await() {
      std::unique_lock<std::mutex> lock(mutex_);
      settled_.wait(lock, [this] { return state_ != State::Waiting; });
      if (state_ == State::Stop) Platform::Fail(std::runtime_error("start-up given up"));
    }

   private:
    enum class State { Waiting, Go, Stop };
    std::mutex mutex_;
    std::condition_variable settled_;
    State state_ = State::Waiting;
  };

  // Before the future, which waits for the job when destroyed: the job must see Stop first.
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::future<T> made_;
};
#endif

}  // namespace Ostrel::Kv::App
