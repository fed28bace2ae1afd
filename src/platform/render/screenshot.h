// Reading back what the renderer drew and saving it as a PNG (stb_image_write), for
// `--screenshot` and for tests that look at a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Platform {

// The current framebuffer as RGBA8, rows from the top.
std::vector<std::uint8_t> ReadFramebuffer(int width, int height);
// False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace Ostrel::Platform
