/*
 * Decodes UTF-8, bakes a font's glyphs into one alpha bitmap and turns text into positioned quads.
 * Load has to succeed first: it fills the bitmap, the glyph table and the vertical metrics at the
 * bake size, and a non-empty glyph table is what counts as loaded. Layout then decodes each line
 * with NextCodePoint, looks the glyphs up through Find and scales their bake-size numbers to the
 * requested line height. The glyph pointers handed out point into the table, so they hold only
 * until the next Load.
 */
#include "platform/ui/font_atlas.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

// A private copy of the library, so no other file can clash with its symbols.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace Ostrel::Platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::array<int, 14> kExtraCodePoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                                  0x201D, 0x2022, 0x2026, 0x2190, 0x2191,
                                                  0x2192, 0x2193, 0x2212, 0x221E};

float Offset(TextAlign align, float size) {
  switch (align) {
    case TextAlign::Start:
      return 0.0f;
    case TextAlign::Center:
      return -size * 0.5f;
    case TextAlign::End:
      return -size;
  }
  return 0.0f;
}

}  // namespace

// Reads the sequence starting at `at`, which must be below text.size(), and moves `at` past it.
// The lead byte gives the top bits and the number of bytes to follow, and each of those adds six
// bits. For E2 80 93 the lead leaves 2, then 2 << 6 | 0 = 0x80, then 0x80 << 6 | 0x13 = 0x2013.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++at;
    return kReplacement;
  }
  // A sequence cut off by the end of the text stops here, before the loop below could read past
  // it.
  if (at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(at + static_cast<std::size_t>(i));
    if ((c & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool FontAtlas::Load(const std::string& ttfPath) {
  // Emptied first and refilled only after packing succeeds, so each failing return leaves Loaded()
  // false.
  glyphs_.clear();
  std::ifstream in(ttfPath, std::ios::binary);
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (data.empty() ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    std::fprintf(stderr, "rearguard: cannot read the font %s; texts are not drawn\n",
                 ttfPath.c_str());
    return false;
  }
  bitmap_.assign(static_cast<std::size_t>(kBitmapSize) * kBitmapSize, 0);

  std::array<stbtt_packedchar, 95> ascii{};
  std::array<stbtt_packedchar, 96> latin{};
  std::array<stbtt_packedchar, kExtraCodePoints.size()> extra{};
  // stb_truetype takes the list through a non-const pointer, hence the copy. The other two ranges
  // are runs from a first code point: 32 to 126 and 160 to 255.
  std::array<int, kExtraCodePoints.size()> extraPoints = kExtraCodePoints;
  std::array<stbtt_pack_range, 3> ranges{};
  ranges[0] = {kBakeSize, 32, nullptr, static_cast<int>(ascii.size()), ascii.data(), 0, 0};
  ranges[1] = {kBakeSize, 160, nullptr, static_cast<int>(latin.size()), latin.data(), 0, 0};
  ranges[2] = {kBakeSize, 0, extraPoints.data(), static_cast<int>(extra.size()), extra.data(),
               0,         0};

  stbtt_pack_context pack;
  // The 0 means tightly packed rows; the 2 is the gap in texels that keeps filtering from mixing
  // neighbouring glyphs.
  if (!stbtt_PackBegin(&pack, bitmap_.data(), kBitmapSize, kBitmapSize, 0, 2, nullptr))
    return false;
  const int packed = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), 3);
  stbtt_PackEnd(&pack);
  if (!packed) {
    std::fprintf(stderr, "rearguard: the font %s does not fit its atlas\n", ttfPath.c_str());
    bitmap_.clear();
    return false;
  }

  const auto keep = [&](char32_t cp, const stbtt_packedchar& c) {
    glyphs_[cp] =
        Glyph{{c.xoff, c.yoff}, {c.xoff2, c.yoff2}, {c.x0, c.y0}, {c.x1, c.y1}, c.xadvance};
  };
  for (std::size_t i = 0; i < ascii.size(); ++i) keep(static_cast<char32_t>(32 + i), ascii[i]);
  for (std::size_t i = 0; i < latin.size(); ++i) keep(static_cast<char32_t>(160 + i), latin[i]);
  for (std::size_t i = 0; i < extra.size(); ++i)
    keep(static_cast<char32_t>(kExtraCodePoints[i]), extra[i]);

  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  // Descent is negative below the baseline, so ascent - descent is the full height, which the
  // scale brings to kBakeSize. The font's line gap is not part of lineHeight_.
  ascent_ = static_cast<float>(ascent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent) * scale;
  return true;
}

int FontAtlas::UsedRows() const {
  int rows = 0;
  // texel1.y is one past the glyph's last row: a glyph with texel1.y = 300 needs rows 0 to 300, so
  // 301 of them.
  for (const auto& [codePoint, glyph] : glyphs_) rows = std::max(rows, glyph.texel1.y + 1);
  return std::min(rows, kBitmapSize);
}

const Glyph* FontAtlas::Find(char32_t codePoint) const {
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return &it->second;
  // U+FFFD is not among the baked code points, so broken UTF-8 also ends up as '?'.
  if (auto it = glyphs_.find(U'?'); it != glyphs_.end()) return &it->second;
  return nullptr;
}

void FontAtlas::Layout(std::string_view text, float lineHeight, TextAlign horizontal,
                       TextAlign vertical, std::vector<PlacedGlyph>& out) const {
  if (!Loaded() || lineHeight <= 0.0f) return;
  const float scale = lineHeight / lineHeight_;
  // Two centred lines of height 20 give Offset -20 and top 20, so they span 20 to 0 and 0 to -20.
  int lines = 1;
  for (char c : text) lines += c == '\n';
  // The block's top edge, y up (Start hangs the block below 0, End stands it on 0); each
  // line's baseline sits one ascent below the line's top.
  float top = -Offset(vertical, static_cast<float>(lines) * lineHeight);
  std::size_t at = 0;
  // With <=, a trailing '\n' still gets its empty last line, matching the count above.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // The width has to be known before the first glyph is placed, so each line is decoded twice.
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size();)
      if (const Glyph* g = Find(NextCodePoint(line, i))) width += g->advance * scale;
    float pen = Offset(horizontal, width);
    const float baseline = top - ascent_ * scale;
    for (std::size_t i = 0; i < line.size();) {
      const Glyph* g = Find(NextCodePoint(line, i));
      if (!g) continue;
      // A glyph without width in the bitmap adds no quad but still moves the pen. Boxes are y down
      // and the output y up, so box1.y gives the lower edge.
      if (g->texel1.x > g->texel0.x)
        out.push_back({g,
                       {pen + g->box0.x * scale, baseline - g->box1.y * scale},
                       {pen + g->box1.x * scale, baseline - g->box0.y * scale}});
      pen += g->advance * scale;
    }
    top -= lineHeight;
    at = end + 1;
  }
}

}  // namespace Ostrel::Platform
