// The tips shown on the loading panel of a run.
#pragma once

#include <string_view>

namespace Ostrel::Kv::Utils {

// One of the four loading tips, drawn with a fresh generator.
std::string_view GetNoteMsg();

}  // namespace Ostrel::Kv::Utils
