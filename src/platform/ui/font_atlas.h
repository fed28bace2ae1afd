// A TrueType font baked once into an alpha bitmap with stb_truetype: printable ASCII, Latin-1
// (which holds the "÷" and "×" signs the gates show) and a few typographic marks. Gives glyph
// boxes and advances at the bake size, and lays out text lines for the UI and world labels.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrel::Platform {

struct Glyph {
  glm::vec2 box0{0.0f};  // top-left of the glyph box, pixels from the pen at the baseline, y down
  glm::vec2 box1{0.0f};  // bottom-right
  glm::ivec2 texel0{0};  // the glyph's corner in the bitmap
  glm::ivec2 texel1{0};
  float advance = 0.0f;
};

// One glyph of laid-out text: its box in text units (y up, origin at the block's centre).
struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

// Where a block of lines sits relative to the point it is laid out about.
enum class TextAlign { Start, Center, End };

class FontAtlas {
 public:
  static constexpr float kBakeSize = 64.0f;
  static constexpr int kBitmapSize = 1024;

  // Reads and bakes the font; false (and an empty atlas) when the file is missing or broken.
  bool Load(const std::string& ttfPath);
  bool Loaded() const { return !glyphs_.empty(); }

  const std::vector<std::uint8_t>& Bitmap() const { return bitmap_; }  // kBitmapSize², rows down
  // The bitmap's top rows that drawing a glyph may read: every glyph box and the row below it,
  // which linear filtering reaches at the box's bottom edge. 0 before Load.
  int UsedRows() const;
  // The glyph for a code point, the "?" glyph for one the font lacks, nullptr before Load.
  const Glyph* Find(char32_t codePoint) const;
  float LineHeight() const { return lineHeight_; }  // at the bake size

  // Lays out UTF-8 text (lines split at '\n') with one line lineHeight high, aligned
  // horizontally and vertically about (0, 0) by the given alignments.
  void Layout(std::string_view text, float lineHeight, TextAlign horizontal, TextAlign vertical,
              std::vector<PlacedGlyph>& out) const;

 private:
  std::vector<std::uint8_t> bitmap_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascent_ = 0.0f;
  float lineHeight_ = 0.0f;
};

// Decodes UTF-8 one code point at a time; a broken sequence yields U+FFFD and moves on a byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace Ostrel::Platform
