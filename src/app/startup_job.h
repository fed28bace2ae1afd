// A piece of the start-up made on another thread while this one waits on the window and the
// driver, handed over once. The browser build, without threads, makes it when it is taken.
#pragma once

#include <functional>
#include <utility>
#ifndef __wasi__
#include <future>
#endif

namespace Ostrel::Kv::App {

template <typename T>
class StartupJob {
 public:
#ifdef __wasi__
  explicit StartupJob(std::function<T()> make) : make_(std::move(make)) {}
  T Take() { return make_(); }
#else
  explicit StartupJob(std::function<T()> make)
      : made_(std::async(std::launch::async, std::move(make))) {}
  // Waits for the work if it still runs and rethrows what it threw; once only. A job never
  // taken is waited for when it is destroyed.
  T Take() { return made_.get(); }
#endif

 private:
#ifdef __wasi__
  std::function<T()> make_;
#else
  std::future<T> made_;
#endif
};

}  // namespace Ostrel::Kv::App
