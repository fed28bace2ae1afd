// A rendered frame read back from its PNG file (stb_image), for the picture checks: RGB pixels,
// rows from the top, as the screenshot writer stores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Kv::Pictures {

struct Rgb {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel

  Rgb At(int x, int y) const;
};

// Throws std::runtime_error naming the file when it cannot be read as a picture.
Picture LoadPicture(const std::string& path);

}  // namespace Ostrel::Kv::Pictures
