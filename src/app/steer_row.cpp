/*
 * Tests candidate rows by casting rays at points spread across the screen's width and returns the
 * first row where none hits a control. The rows are fractions of the current screen height, so the
 * answer holds only for the present layout and size.
 */
#include "app/steer_row.h"

#include "platform/device/screen.h"
#include "platform/ui/event_system.h"

namespace Ostrel::Kv::App {

std::optional<float> FreeSteerRow() {
  const float h = static_cast<float>(Platform::Screen::Height());
  const float w = static_cast<float>(Platform::Screen::Width());
  const Platform::EventSystem* events = Platform::EventSystem::Current();
  if (!events) return std::nullopt;
  constexpr float kRows[] = {0.5f, 0.45f, 0.55f, 0.4f, 0.6f, 0.35f, 0.65f, 0.3f, 0.7f};
  // Eleven points from kSteerRowLeft to kSteerRowRight.
  constexpr float kStep = 0.096f;
  for (const float row : kRows) {
    bool clear = true;
    // The points run from 0.02 to 0.02 + 10 * 0.096 = 0.98 of the width; the first hit ends the
    // row.
    for (int i = 0; i <= 10 && clear; ++i)
      clear = events->Raycast({w * (kSteerRowLeft + kStep * static_cast<float>(i)), h * row}) ==
              nullptr;
    if (clear) return h * row;
  }
  return std::nullopt;
}

}  // namespace Ostrel::Kv::App
