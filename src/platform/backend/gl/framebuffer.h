// The default framebuffer as a whole: reading back what was drawn (screenshots, picture tests)
// and painting the bars beside a letterboxed picture.
#pragma once

#include <cstdint>
#include <vector>

namespace Ostrel::Platform {

// The current framebuffer as RGBA8, rows from the top.
std::vector<std::uint8_t> ReadFramebuffer(int width, int height);

// Paints black the columns left and right of [x, x + width) over a framebuffer of that size,
// leaving the picture between them alone.
void ClearBesides(int x, int width, int framebufferWidth, int framebufferHeight);

}  // namespace Ostrel::Platform
