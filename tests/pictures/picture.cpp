/*
 * Decodes a PNG into packed RGB bytes and reads single pixels back as floats from 0 to 255.
 */
#include "pictures/picture.h"

#include <stdexcept>

// A private copy of the library: only this file reads PNGs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace Ostrel::Kv::Pictures {

Rgb Picture::At(int x, int y) const {
  // Rows follow each other without padding: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 3 =
  // 27. Both coordinates must lie inside the picture.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return {static_cast<float>(rgb[i]), static_cast<float>(rgb[i + 1]),
          static_cast<float>(rgb[i + 2])};
}

Picture LoadPicture(const std::string& path) {
  int w = 0;
  int h = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
  if (!data) throw std::runtime_error(path + ": cannot read the picture: " + stbi_failure_reason());
  Picture p;
  p.width = w;
  p.height = h;
  // The pixels are copied out before stb's buffer is freed.
  p.rgb.assign(data, data + static_cast<std::size_t>(w) * h * 3);
  stbi_image_free(data);
  return p;
}

}  // namespace Ostrel::Kv::Pictures
