// What the squad's stat buffs publish: one starting or running out, and the notice of a new one.
// Whoever shows them (the run HUD) sets the hooks; an unset hook is skipped.
#pragma once

#include <functional>
#include <string>

namespace Ostrel::Kv {

class StatBuff;

struct BuffEvents {
  std::function<void(StatBuff* buff, bool active)> changed;
  std::function<void(const std::string& text)> notice;
};

}  // namespace Ostrel::Kv
