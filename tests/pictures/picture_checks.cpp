#include "pictures/picture_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>

namespace Ostrel::Kv::Pictures {
namespace {

// Above this share of the canvas an element is a backdrop (a full-screen image, a layer), not
// something that claims its pixels from its neighbours.
constexpr float kBackdropShare = 0.5f;
// An element passes when its mean colour is this far from the ring's (0..441 in RGB units) ...
constexpr float kMeanColourGap = 20.0f;
// ... or when this share of its pixels has colours the ring lacks.
constexpr float kNovelShare = 0.03f;
// Text ink: within this RGB distance of the label's colour (anti-aliased edges and a label's own
// alpha blend it with what lies behind) ...
constexpr float kInkTolerance = 70.0f;
// ... at least this many more ink pixels per squared pixel of font size than the background
// around it would hold (one glyph's strokes cover several times that).
constexpr float kMinInkPerGlyph = 0.05f;
constexpr float kMinSaturation = 0.35f;
constexpr float kMinValue = 0.3f;

std::string Format(const char* format, auto... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof(buffer), format, args...);
  return buffer;
}

float Distance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

PixelBox Clip(const PixelBox& b, const Picture& p) {
  return {std::clamp(b.x0, 0, p.width), std::clamp(b.y0, 0, p.height), std::clamp(b.x1, 0, p.width),
          std::clamp(b.y1, 0, p.height)};
}

bool IsWithin(std::string_view path, std::string_view ancestor) {
  return path.size() > ancestor.size() && path.starts_with(ancestor) &&
         path[ancestor.size()] == '/';
}

// Colours at 4 bits per channel, so lighting noise within a step does not make a colour new.
int Bin16(Rgb c) {
  return (static_cast<int>(c.r) >> 4) << 8 | (static_cast<int>(c.g) >> 4) << 4 |
         (static_cast<int>(c.b) >> 4);
}

struct Tally {
  int count = 0;
  Rgb sum;

  void Add(Rgb c) {
    ++count;
    sum.r += c.r;
    sum.g += c.g;
    sum.b += c.b;
  }
  Rgb Mean() const {
    const float n = static_cast<float>(std::max(count, 1));
    return {sum.r / n, sum.g / n, sum.b / n};
  }
};

// The element's rect on the picture and the ring of background around it.
struct Surroundings {
  PixelBox in;
  PixelBox around;
  std::string name;     // "rect (x0,y0)-(x1,y1) px"
  std::string problem;  // why there is nothing to look at; empty when there is
};

Surroundings Surround(const Picture& picture, const PixelBox& box) {
  Surroundings s;
  s.in = Clip(box, picture);
  s.name = Format("rect (%d,%d)-(%d,%d) px", box.x0, box.y0, box.x1, box.y1);
  const float boxArea = static_cast<float>(std::max(box.Width(), 0)) * std::max(box.Height(), 0);
  if (s.in.Empty() || static_cast<float>(s.in.Width()) * s.in.Height() < 0.5f * boxArea) {
    s.problem =
        s.name + Format(" lies mostly outside the %dx%d picture", picture.width, picture.height);
    return s;
  }
  const int margin = std::clamp(std::min(s.in.Width(), s.in.Height()) / 2, 6, 48);
  s.around =
      Clip({s.in.x0 - margin, s.in.y0 - margin, s.in.x1 + margin, s.in.y1 + margin}, picture);
  return s;
}

// Where a pixel lies: in the rect, or in one side of the ring (the top and bottom sides take the
// corners).
enum Part { kInside, kTop, kBottom, kLeft, kRight, kPartCount };

// Calls visit(colour, part) for each unclaimed pixel of the rect and of its ring.
template <typename Visitor>
void Visit(const Picture& picture, const Surroundings& s, const ClaimMask& claimed,
           Visitor&& visit) {
  for (int y = s.around.y0; y < s.around.y1; ++y)
    for (int x = s.around.x0; x < s.around.x1; ++x) {
      if (claimed[static_cast<std::size_t>(y) * picture.width + x]) continue;
      const Part part = y < s.in.y0    ? kTop
                        : y >= s.in.y1 ? kBottom
                        : x < s.in.x0  ? kLeft
                        : x >= s.in.x1 ? kRight
                                       : kInside;
      visit(picture.At(x, y), part);
    }
}

int Ring(const std::array<int, kPartCount>& pixels) {
  return pixels[kTop] + pixels[kBottom] + pixels[kLeft] + pixels[kRight];
}

std::string NothingToCompare(const Surroundings& s, int inside, int ring) {
  if (inside == 0) return s.name + ": every pixel of it belongs to other elements";
  if (ring == 0) return s.name + ": no background around it to compare with";
  return {};
}

struct Hsv {
  float h = 0.0f;  // degrees
  float s = 0.0f;
  float v = 0.0f;
};

Hsv ToHsv(Rgb c) {
  const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
  const float hi = std::max({r, g, b});
  const float lo = std::min({r, g, b});
  const float d = hi - lo;
  Hsv out{0.0f, hi > 0.0f ? d / hi : 0.0f, hi};
  if (d <= 0.0f) return out;
  if (hi == r)
    out.h = 60.0f * std::fmod((g - b) / d + 6.0f, 6.0f);
  else if (hi == g)
    out.h = 60.0f * ((b - r) / d + 2.0f);
  else
    out.h = 60.0f * ((r - g) / d + 4.0f);
  return out;
}

float HueGap(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360.0f - d);
}

}  // namespace

CheckResult CheckNotBlank(const Picture& picture, int minColours) {
  std::unordered_map<int, int> bins;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb c = picture.At(x, y);
      ++bins[(static_cast<int>(c.r) >> 3) << 10 | (static_cast<int>(c.g) >> 3) << 5 |
             (static_cast<int>(c.b) >> 3)];
    }
  int top = 0;
  for (const auto& [bin, n] : bins) top = std::max(top, n);
  const float topShare = static_cast<float>(top) / std::max(picture.width * picture.height, 1);
  const bool passed = static_cast<int>(bins.size()) >= minColours && topShare <= 0.95f;
  return {passed,
          Format("%dx%d, %zu distinct colours (need %d), commonest colour on %.1f%% of "
                 "pixels (at most 95%%)",
                 picture.width, picture.height, bins.size(), minColours, 100.0f * topShare)};
}

ClaimMask ClaimedByOthers(const UiLayout& layout, const UiNode& node, const Picture& picture) {
  ClaimMask claimed(static_cast<std::size_t>(picture.width) * picture.height, false);
  const float area = static_cast<float>(picture.width) * picture.height;
  // Hierarchy order is drawing order: only what comes after the node can cover it.
  const std::vector<UiNode>& nodes = layout.Nodes();
  auto it = std::find_if(nodes.begin(), nodes.end(),
                         [&node](const UiNode& n) { return n.path == node.path; });
  for (it = it == nodes.end() ? it : it + 1; it != nodes.end(); ++it) {
    const UiNode& other = *it;
    const bool draws = other.text.has_value() || other.fill.has_value();
    if (!other.visible || !draws || !other.rect || IsWithin(other.path, node.path)) continue;
    const PixelBox b = Clip(layout.BoxOf(other, picture), picture);
    if (b.Empty() || static_cast<float>(b.Width()) * b.Height() > kBackdropShare * area) continue;
    for (int y = b.y0; y < b.y1; ++y)
      std::fill_n(claimed.begin() + static_cast<std::ptrdiff_t>(y) * picture.width + b.x0,
                  b.Width(), true);
  }
  return claimed;
}

CheckResult CheckElementDrawn(const Picture& picture, const PixelBox& box,
                              const ClaimMask& claimed) {
  const Surroundings where = Surround(picture, box);
  if (!where.problem.empty()) return {false, where.problem};
  Tally inside, ring;
  std::vector<bool> ringColours(4096, false);
  Visit(picture, where, claimed, [&](Rgb c, Part part) {
    if (part == kInside) {
      inside.Add(c);
    } else {
      ring.Add(c);
      ringColours[Bin16(c)] = true;
    }
  });
  if (const std::string empty = NothingToCompare(where, inside.count, ring.count); !empty.empty())
    return {false, empty};

  // A colour is new when neither its step nor a neighbouring step occurs in the ring.
  const auto inRing = [&ringColours](Rgb c) {
    const int r = static_cast<int>(c.r) >> 4, g = static_cast<int>(c.g) >> 4,
              b = static_cast<int>(c.b) >> 4;
    for (int dr = -1; dr <= 1; ++dr)
      for (int dg = -1; dg <= 1; ++dg)
        for (int db = -1; db <= 1; ++db) {
          const int rr = r + dr, gg = g + dg, bb = b + db;
          if (rr >= 0 && rr < 16 && gg >= 0 && gg < 16 && bb >= 0 && bb < 16 &&
              ringColours[rr << 8 | gg << 4 | bb])
            return true;
        }
    return false;
  };
  int novel = 0;
  Visit(picture, where, claimed, [&](Rgb c, Part part) {
    if (part == kInside && !inRing(c)) ++novel;
  });

  const float gap = Distance(inside.Mean(), ring.Mean());
  const float novelShare = static_cast<float>(novel) / inside.count;
  const bool passed = gap >= kMeanColourGap || novelShare >= kNovelShare;
  return {passed,
          where.name + Format(": mean colour %.0f from the ring around it (need %.0f) or "
                              "%.1f%% of its pixels in colours the ring lacks (need %.0f%%)",
                              gap, kMeanColourGap, 100.0f * novelShare, 100.0f * kNovelShare)};
}

CheckResult CheckTextDrawn(const Picture& picture, const PixelBox& box, const ClaimMask& claimed,
                           Rgb ink, float fontPixels) {
  const Surroundings where = Surround(picture, box);
  if (!where.problem.empty()) return {false, where.problem};
  std::array<int, kPartCount> pixels{}, inkPixels{};
  Visit(picture, where, claimed, [&](Rgb c, Part part) {
    ++pixels[part];
    if (Distance(c, ink) <= kInkTolerance) ++inkPixels[part];
  });
  const int inside = pixels[kInside], inkInside = inkPixels[kInside];
  if (const std::string empty = NothingToCompare(where, inside, Ring(pixels)); !empty.empty())
    return {false, empty};
  // The background's ink density: the median over the ring's sides, so a label at the edge of a
  // neighbouring picture (a count on its button's corner) is judged by the rest of its ring.
  std::vector<float> sides;
  for (int part = kTop; part < kPartCount; ++part)
    if (pixels[part] > 0) sides.push_back(static_cast<float>(inkPixels[part]) / pixels[part]);
  std::sort(sides.begin(), sides.end());
  const std::size_t mid = sides.size() / 2;
  const float ringDensity =
      sides.size() % 2 == 1 ? sides[mid] : 0.5f * (sides[mid - 1] + sides[mid]);
  // Ink beyond what the background would put there at that density.
  const int excess = inkInside - static_cast<int>(std::lrint(ringDensity * inside));
  const int minInk = static_cast<int>(kMinInkPerGlyph * fontPixels * fontPixels);
  return {excess >= minInk,
          where.name + Format(": %d pixels in its ink colour, %d more than the ring around it "
                              "would hold (median %.1f%% ink; need %d more for %.0f px text)",
                              inkInside, excess, 100.0f * ringDensity, minInk, fontPixels)};
}

CheckResult CheckColourPatch(const Picture& picture, Rgb colour, float hueTolerance, int minPatch) {
  const float hue = ToHsv(colour).h;
  const int w = picture.width, h = picture.height;
  std::vector<bool> match(static_cast<std::size_t>(w) * h, false);
  int matching = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Hsv p = ToHsv(picture.At(x, y));
      if (p.s >= kMinSaturation && p.v >= kMinValue && HueGap(p.h, hue) <= hueTolerance) {
        match[static_cast<std::size_t>(y) * w + x] = true;
        ++matching;
      }
    }
  // Largest 4-connected patch; each pixel is visited once.
  int largest = 0;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!match[start]) continue;
    match[start] = false;
    stack.assign(1, start);
    int size = 0;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      ++size;
      const int x = i % w, y = i / w;
      for (const int n :
           {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1})
        if (n >= 0 && match[n]) {
          match[n] = false;
          stack.push_back(n);
        }
    }
    largest = std::max(largest, size);
  }
  return {largest >= minPatch, Format("hue %.0f +- %.0f deg: %d pixels, largest patch %d (need %d)",
                                      hue, hueTolerance, matching, largest, minPatch)};
}

CheckResult CheckColourShare(const Picture& picture, Rgb colour, float hueTolerance,
                             float minShare) {
  const float hue = ToHsv(colour).h;
  int matching = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Hsv p = ToHsv(picture.At(x, y));
      if (p.s >= kMinSaturation && p.v >= kMinValue && HueGap(p.h, hue) <= hueTolerance) ++matching;
    }
  const float share = static_cast<float>(matching) /
                      static_cast<float>(std::max(1, picture.width * picture.height));
  return {share >= minShare, Format("hue %.0f +- %.0f deg on %.2f%% of the picture (need %.2f%%)",
                                    hue, hueTolerance, 100.0f * share, 100.0f * minShare)};
}

CheckResult CheckColourAbsentBelow(const Picture& picture, Rgb colour, float tolerance,
                                   float rowsShare, float maxShare) {
  const int first = static_cast<int>(static_cast<float>(picture.height) * (1.0f - rowsShare));
  int near = 0;
  int total = 0;
  for (int y = std::max(first, 0); y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb p = picture.At(x, y);
      ++total;
      if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
          std::abs(p.b - colour.b) <= tolerance)
        ++near;
    }
  const float share = total ? static_cast<float>(near) / static_cast<float>(total) : 0.0f;
  return {share <= maxShare, Format("lowest %.0f%% of rows: %.2f%% of pixels in the colour (at "
                                    "most %.2f%%)",
                                    100.0f * rowsShare, 100.0f * share, 100.0f * maxShare)};
}

}  // namespace Ostrel::Kv::Pictures
