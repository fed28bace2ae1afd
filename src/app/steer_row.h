// Where a steering finger can rest: a screen row with no UI control across it, so the finger
// steers instead of pressing a control. Rows nearest the middle of the screen come first.
#pragma once

#include <optional>

namespace Ostrel::Kv::App {

// The x of the screen's width the row is checked at, as fractions: first and last.
inline constexpr float kSteerRowLeft = 0.02f;
inline constexpr float kSteerRowRight = 0.98f;

// The row's height in pixels; none when every row has a control on it (a popup fills the
// screen) or there is no event system to ask.
std::optional<float> FreeSteerRow();

}  // namespace Ostrel::Kv::App
