// The texture step of the bake on the GPU: the compute kernel "CSMain" in an offscreen
// OpenGL ES 3.1 context, dispatched once per clip and read back.
#pragma once

#include <memory>

#include "content/bake/info_tex_gen.h"
#include "platform/backend/gl/gl_compute.h"

namespace Ostrel::Kv::Bake {

class GpuInfoTexGen final : public InfoTexGen {
 public:
  // nullptr, with the reason in `error`, when there is no ES 3.1 context or the kernel does
  // not build. The object owns its context; make and use it on one thread.
  static std::unique_ptr<GpuInfoTexGen> Create(std::string& error);

  bool Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) override;
  const std::string& Device() const { return context_->Description(); }

 private:
  GpuInfoTexGen() = default;
  // Declared first so it outlives the kernel.
  std::unique_ptr<Platform::ComputeContext> context_;
  std::unique_ptr<Platform::ComputeKernel> infoTexGen_;
};

}  // namespace Ostrel::Kv::Bake
