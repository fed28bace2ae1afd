#include "platform/device/screen.h"

#include <algorithm>

namespace Ostrel::Platform::Screen {
namespace {
int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
}  // namespace

int Width() {
  return g_width;
}
int Height() {
  return g_height;
}

void SetSize(int width, int height) {
  g_width = std::max(width, 1);
  g_height = std::max(height, 1);
}

}  // namespace Ostrel::Platform::Screen
