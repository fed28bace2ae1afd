/*
 * Reads the bound framebuffer into memory with its rows turned top first, and blackens the columns
 * beside a narrower picture.
 */
#include "platform/backend/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Ostrel::Platform {

std::vector<std::uint8_t> ReadFramebuffer(int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
  // Lets glReadPixels write rows from any byte address, without padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL counts rows from the bottom.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * y),
                     pixels.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)),
                     pixels.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)));
  return pixels;
}

void ClearBesides(int x, int width, int framebufferWidth, int framebufferHeight) {
  // A picture as wide as the framebuffer has no bars.
  if (width == framebufferWidth) return;
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  const int right = x + width;
  // glClear obeys the scissor, not the viewport. With x 100, width 600 and a framebuffer 800 wide,
  // columns 0..99 and 700..799 turn black.
  glScissor(0, 0, x, framebufferHeight);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(right, 0, framebufferWidth - right, framebufferHeight);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Ostrel::Platform
