// Saving a picture as a PNG (stb_image_write), for `--screenshot`, the icon and tests that look
// at a frame (backend/gl/framebuffer.h reads one back).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Platform {

// False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace Ostrel::Platform
