// The texture step of the bake on the CPU: works everywhere, so the build bakes with it.
#pragma once

#include "content/bake/info_tex_gen.h"

namespace Ostrel::Kv::Bake {

class CpuInfoTexGen final : public InfoTexGen {
 public:
  bool Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) override;
};

}  // namespace Ostrel::Kv::Bake
