/*
 * Width, Height and SetSize all go through S(), which fetches the Size from the current services
 * on every call, so no reference is kept between calls.
 */
#include "platform/device/screen.h"

#include <algorithm>

#include "platform/core/services.h"

namespace Ostrel::Platform::Screen {
namespace {

struct Size {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

Size& S() {
  return CurrentServices().Get<Size>(Services::Slot::Screen);
}

}  // namespace

int Width() {
  return S().width;
}
int Height() {
  return S().height;
}

void SetSize(int width, int height) {
  S().width = std::max(width, 1);
  S().height = std::max(height, 1);
}

}  // namespace Ostrel::Platform::Screen
