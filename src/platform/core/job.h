// Work that runs beside the caller: on a thread of its own where the build has threads, else
// (WASI) at once, where it is started. Either way Take gives the result, waiting if need be.
//
//   Job<Samples> music([] { return MakeMusic(); });
//   ...
//   Samples samples = music.Take();
#pragma once

#include <optional>
#include <utility>
#include <version>

#if !defined(_LIBCPP_HAS_NO_THREADS)
#include <future>
#endif

namespace Ostrel::Platform {

template <class Result>
class Job {
 public:
  Job() = default;

  template <class Work>
  explicit Job(Work&& work)
#if !defined(_LIBCPP_HAS_NO_THREADS)
      : future_(std::async(std::launch::async, std::forward<Work>(work))){}
#else
      : result_(work()) {
  }
#endif

        // Whether the job was started and its result not taken yet.
        bool Pending() const {
#if !defined(_LIBCPP_HAS_NO_THREADS)
    return future_.valid();
#else
    return result_.has_value();
#endif
  }

  Result Take() {
#if !defined(_LIBCPP_HAS_NO_THREADS)
    return future_.get();
#else
    Result result = std::move(*result_);
    result_.reset();
    return result;
#endif
  }

 private:
#if !defined(_LIBCPP_HAS_NO_THREADS)
  std::future<Result> future_;
#else
  std::optional<Result> result_;
#endif
};

}  // namespace Ostrel::Platform
