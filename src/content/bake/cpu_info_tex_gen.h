// The texture step of the bake on the CPU: works everywhere, so the build bakes with it.
#pragma once

#include <cstdint>

#include "content/bake/info_tex_gen.h"

namespace Ostrel::Kv::Bake {

// The IEEE half float nearest to `value`, ties to even, as its bit pattern.
std::uint16_t ToHalfBits(float value);

class CpuInfoTexGen final : public InfoTexGen {
 public:
  bool Generate(std::span<const VertInfo> info, BakedClip& clip, std::string& error) override;
};

}  // namespace Ostrel::Kv::Bake
