// GPU compute for tools: an OpenGL ES 3.1 context on a hidden offscreen window, and compute
// kernels that read one storage buffer and write RGBA16F images which are read back to memory.
// The game's renderer does not use this (it needs only ES 3.0); the animation baker does.
// GL stays behind this header: callers see bytes and half-float bit patterns only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Platform {

class ComputeContext {
 public:
  // Makes an ES 3.1 (or later) context current on this thread. Uses SDL's offscreen video
  // driver unless SDL_VIDEODRIVER names another. nullptr, with the reason in `error`, when the
  // machine has no such context. Video and one hidden 1x1 window stay up until the process
  // exits (closing them would unload the GL driver); contexts come and go.
  static std::unique_ptr<ComputeContext> Create(std::string& error);
  ~ComputeContext();
  ComputeContext(const ComputeContext&) = delete;
  ComputeContext& operator=(const ComputeContext&) = delete;

  // "OpenGL ES 3.2 Mesa ... | llvmpipe ...": what the work runs on.
  const std::string& Description() const { return description_; }

 private:
  ComputeContext() = default;
  void* context_ = nullptr;
  std::string description_;
};

// One dispatch: `buffer` goes to the storage block `bufferName`, each int to its uniform, and
// each image uniform in `imageNames` gets its own width x height RGBA16F texture cleared to
// (0, 0, 0, 0). Bindings are the ones the kernel declares with layout(binding = N).
struct ImageDispatch {
  std::string_view bufferName;
  std::span<const std::byte> buffer;
  std::vector<std::pair<std::string_view, int>> ints;
  std::vector<std::string_view> imageNames;
  int width = 0;
  int height = 0;
  std::array<std::uint32_t, 3> groups{1, 1, 1};
};

// Lives in the ComputeContext that was current when it was built; destroy it first.
class ComputeKernel {
 public:
  // Compiles and links a "#version 310 es" compute shader in the current ComputeContext.
  // nullptr with the driver's log in `error` when it does not build.
  static std::unique_ptr<ComputeKernel> Build(const char* source, std::string& error);
  ~ComputeKernel();
  ComputeKernel(const ComputeKernel&) = delete;
  ComputeKernel& operator=(const ComputeKernel&) = delete;

  // local_size_x, _y, _z as linked.
  const std::array<int, 3>& WorkGroupSize() const { return groupSize_; }

  // Runs `job` and reads every image back: images[k] holds imageNames[k] as width * height
  // texels of four half-float bit patterns, row-major, row 0 first. False with a message when a
  // name is missing, a limit of the device is exceeded or GL reports an error.
  bool DispatchToImages(const ImageDispatch& job, std::vector<std::vector<std::uint16_t>>& images,
                        std::string& error) const;

 private:
  ComputeKernel() = default;
  unsigned program_ = 0;
  std::array<int, 3> groupSize_{1, 1, 1};
};

}  // namespace Ostrel::Platform
