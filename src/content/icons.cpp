/*
 * Draws the UI sprites in code from signed distance functions, which are negative inside a shape
 * and positive outside. A drawing function makes a Canvas, usually through Badge, fills shapes
 * onto it from back to front, and converts the result to 8-bit RGBA. A table pairs each drawing
 * function with its pixel size; Draw runs them all at once, while RegisterIcons hands them over to
 * be run later. Combining distances with min joins shapes, and max keeps their overlap.
 */
#include "content/icons.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <iterator>
#include <string>

#include "platform/core/libm.h"

namespace Ostrel::Kv::Icons {
namespace {

constexpr float kPi = 3.14159265f;

struct Rgba {
  float r, g, b, a = 1.0f;
};

// Splits 0xRRGGBB into channels from 0 to 1: 0xf28c28 gives 242, 140 and 40 over 255, about 0.95,
// 0.55 and 0.16.
Rgba Hex(unsigned rgb, float a = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

const Rgba kWhite = Hex(0xffffff);
const Rgba kShade = Hex(0x000000, 0.25f);

// Shapes are signed distances in icon units: the icon spans -1..1 on both axes, y up.
float Circle(glm::vec2 p, glm::vec2 c, float r) {
  return glm::length(p - c) - r;
}

// The half extents include the rounding: the box is shrunk by the radius and the distance then
// grown back. For half width 0.5 and radius 0.1, a point at x = 0.5 on the axis gives 0.1 - 0.1 =
// 0, exactly on the edge.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float round = 0.0f) {
  const glm::vec2 q = glm::abs(p - c) - half + round;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// A line with round ends of radius r. The clamp holds the nearest point between a and b; the two
// must differ, or the division is 0 by 0.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// The width counts to each side of r, so r 0.84 with width 0.035 covers radii 0.805 to 0.875.
float Ring(glm::vec2 p, glm::vec2 c, float r, float width) {
  return std::abs(glm::length(p - c) - r) - width;
}

// Star with the given number of points: radius swings between inner and outer.
float Star(glm::vec2 p, int points, float inner, float outer, float turn = 0.0f) {
  const float sector = 2.0f * kPi / points;
  // The four added turns below keep the argument of fmod positive, since a negative one would give
  // a negative remainder.
  float a = Platform::Libm::Atan2(p.y, p.x) + kPi / 2 - turn;
  a = std::fmod(a + 2.0f * kPi * 4, sector) / sector;  // 0..1 across one point
  const float swing = std::abs(a - 0.5f) * 2.0f;       // 1 at a tip, 0 between
  // The radial gap overstates the distance to a slanted side, so it is scaled down to keep the
  // soft edge from getting too narrow.
  return (glm::length(p) - (inner + (outer - inner) * swing)) * 0.7f;
}

// Triangle pointing along +x with its tip at tip.
float Arrowhead(glm::vec2 p, glm::vec2 tip, float length, float halfWidth) {
  const glm::vec2 q = p - tip;
  // The slanted sides meet at the tip and reach halfWidth at distance length behind it; the max
  // below cuts the shape off there. A tip at x = 0.62 with length 0.34 puts the back at x = 0.28.
  const float side =
      (std::abs(q.y) * length + q.x * halfWidth) / Platform::Libm::Hypot(length, halfWidth);
  return std::max(side, -q.x - length);
}

// A square image with float channels and straight alpha, stored row by row from the top. It starts
// fully transparent, and the order of Fill calls is the stacking order.
class Canvas {
 public:
  explicit Canvas(int size)
      : size_(size), px_(static_cast<size_t>(size * size), Rgba{0, 0, 0, 0}) {}

  template <class Shape>
  Canvas& Fill(Shape shape, Rgba colour) {
    const float unitsPerPixel = 2.0f / size_;
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        // Samples at pixel centres and flips y, because rows run down while icon units run up. At
        // size 128 a pixel is 1/64 unit wide and the first centre is at x = -0.992.
        const glm::vec2 p{(x + 0.5f) * unitsPerPixel - 1.0f, 1.0f - (y + 0.5f) * unitsPerPixel};
        // Turns distance into coverage over one pixel: a centre on the edge gets 0.5, half a pixel
        // inside gets 1, half a pixel outside gets 0. This is the antialiasing, and it needs
        // distances in icon units.
        const float cover = std::clamp(0.5f - shape(p) / unitsPerPixel, 0.0f, 1.0f);
        if (cover > 0.0f) Over(px_[static_cast<size_t>(y * size_ + x)], colour, cover);
      }
    return *this;
  }

  Platform::Sprite ToSprite(std::string_view name) const {
    Platform::Sprite s{std::string(name), size_, size_, {}};
    s.pixels.reserve(px_.size() * 4);
    for (const Rgba& c : px_)
      for (float ch : {c.r, c.g, c.b, c.a})
        s.pixels.push_back(static_cast<uint8_t>(std::lrint(std::clamp(ch, 0.0f, 1.0f) * 255.0f)));
    return s;
  }

 private:
  // Straight-alpha "over".
  static void Over(Rgba& dst, const Rgba& src, float cover) {
    const float a = src.a * cover;
    const float outA = a + dst.a * (1.0f - a);
    // Nothing is visible when both alphas are zero, and mix would divide by zero.
    if (outA <= 0.0f) return;
    // Colours are weighted by their alpha and divided by the total. White at 0.35 over an opaque
    // channel of 0.2 gives 0.35 + 0.2 * 0.65 = 0.48.
    const auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
  }

  int size_;
  std::vector<Rgba> px_;
};

// The shared badge: a drop shadow, the coloured disc and a lighter rim.
Canvas Badge(unsigned colour) {
  Canvas c(kIconSize);
  // Set lower and slightly larger than the disc, so it shows 0.07 below the disc's bottom edge and
  // stays hidden at the top, where it ends at 0.87 against 0.9.
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, -0.05f}, 0.92f); }, kShade);
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.9f); }, Hex(colour));
  c.Fill([](glm::vec2 p) { return Ring(p, {0.0f, 0.0f}, 0.84f, 0.035f); }, Hex(0xffffff, 0.35f));
  return c;
}

Platform::Sprite FireRate() {
  Canvas c = Badge(0xf28c28);
  for (float x : {-0.32f, 0.08f})  // double chevron: faster
    c.Fill(
        [x](glm::vec2 p) {
          return std::min(Segment(p, {x, 0.38f}, {x + 0.3f, 0.0f}, 0.09f),
                          Segment(p, {x + 0.3f, 0.0f}, {x, -0.38f}, 0.09f));
        },
        kWhite);
  return c.ToSprite("IconFireRate");
}

Platform::Sprite Damage() {
  Canvas c = Badge(0xd63a3a);
  c.Fill([](glm::vec2 p) { return Star(p, 8, 0.26f, 0.62f); }, kWhite);
  // Painted in the badge colour, so the star looks as if it had a hole; it must match the colour
  // given to Badge.
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.14f); }, Hex(0xd63a3a));
  return c.ToSprite("IconDamage");
}

Platform::Sprite Crit() {
  Canvas c = Badge(0x8e44c9);
  c.Fill([](glm::vec2 p) { return Ring(p, {0.0f, 0.0f}, 0.42f, 0.06f); }, kWhite);
  c.Fill(
      [](glm::vec2 p) {
        float d = Circle(p, {0.0f, 0.0f}, 0.1f);
        // Four ticks from radius 0.28 to 0.66, crossing the ring at 0.42.
        for (glm::vec2 dir : {glm::vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          d = std::min(d, Segment(p, dir * 0.28f, dir * 0.66f, 0.055f));
        return d;
      },
      kWhite);
  return c.ToSprite("IconCrit");
}

Platform::Sprite PeneRate() {
  Canvas c = Badge(0x2f7fd6);
  c.Fill(
      [](glm::vec2 p) {
        return Box(p, {0.05f, 0.0f}, {0.08f, 0.46f}, 0.03f);
      },
      Hex(0xffffff, 0.55f));
  c.Fill(
      [](glm::vec2 p) {
        // The shaft ends at 0.3, past the arrowhead's back at 0.28, so the two join without a gap.
        return std::min(Segment(p, {-0.6f, 0.0f}, {0.3f, 0.0f}, 0.07f),
                        Arrowhead(p, {0.62f, 0.0f}, 0.34f, 0.24f));
      },
      kWhite);
  return c.ToSprite("IconPeneRate");
}

Platform::Sprite Grenade() {
  Canvas c = Badge(0x4e9a3e);
  c.Fill([](glm::vec2 p) { return Ring(p, {0.3f, 0.42f}, 0.12f, 0.035f); }, Hex(0xf0d060));
  c.Fill([](glm::vec2 p) { return Box(p, {0.0f, 0.36f}, {0.14f, 0.1f}, 0.03f); }, Hex(0xb8c0b0));
  c.Fill([](glm::vec2 p) { return Segment(p, {0.1f, 0.4f}, {0.3f, 0.05f}, 0.05f); }, Hex(0xb8c0b0));
  // The body comes after the neck and lever to cover their lower ends: its top at 0.28 overlaps
  // the neck, which starts at 0.26.
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, -0.12f}, 0.4f); }, Hex(0x23461c));
  c.Fill([](glm::vec2 p) { return Circle(p, {-0.14f, 0.02f}, 0.1f); }, Hex(0xffffff, 0.3f));
  return c.ToSprite("IconGrenade");
}

Platform::Sprite HealthKit() {
  Canvas c = Badge(0xe04848);
  c.Fill([](glm::vec2 p) { return Box(p, {0.0f, 0.0f}, {0.5f, 0.42f}, 0.1f); }, kWhite);
  c.Fill(
      [](glm::vec2 p) {
        return std::min(Box(p, {0.0f, 0.0f}, {0.09f, 0.28f}), Box(p, {0.0f, 0.0f}, {0.28f, 0.09f}));
      },
      Hex(0xe04848));
  return c.ToSprite("IconHealthKit");
}

Platform::Sprite MineWalker() {
  Canvas c = Badge(0x7a6a50);
  c.Fill(
      [](glm::vec2 p) {  // legs: it walks to the horde
        return std::min(Segment(p, {-0.25f, -0.2f}, {-0.45f, -0.55f}, 0.06f),
                        Segment(p, {0.25f, -0.2f}, {0.45f, -0.55f}, 0.06f));
      },
      Hex(0x2a2a2a));
  // Star has no centre parameter, so the point is shifted instead to centre it at y = 0.05. It
  // also hides the upper ends of the legs drawn before it.
  c.Fill([](glm::vec2 p) { return Star({p.x, p.y - 0.05f}, 10, 0.4f, 0.52f); }, Hex(0x2a2a2a));
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.05f}, 0.36f); }, Hex(0x4a4a4a));
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.1f}, 0.11f); }, Hex(0xff3b30));
  return c.ToSprite("IconMineWalker");
}

Platform::Sprite WallPhasing() {
  Canvas c = Badge(0x22a39a);
  c.Fill(
      [](glm::vec2 p) {  // a brick wall with the mortar lines left out
        float d = 1e9f;
        for (int row = 0; row < 4; ++row) {
          const float y = -0.39f + row * 0.26f;
          // Alternate rows move by half the 0.26 brick pitch. Bricks are 0.22 wide, leaving 0.04
          // for mortar.
          const float shift = row % 2 ? 0.0f : 0.13f;
          for (float x = -0.26f + shift; x < 0.3f; x += 0.26f)
            d = std::min(d, Box(p, {x - 0.13f, y}, {0.11f, 0.11f}, 0.02f));
        }
        // Crops the bricks to the wall's outline, which cuts those that stick out past x = -0.34.
        return std::max(d, Box(p, {0.0f, 0.0f}, {0.34f, 0.52f}));
      },
      Hex(0xffffff, 0.5f));
  c.Fill(
      [](glm::vec2 p) {
        return std::min(Segment(p, {-0.62f, -0.02f}, {0.32f, -0.02f}, 0.07f),
                        Arrowhead(p, {0.66f, -0.02f}, 0.34f, 0.24f));
      },
      kWhite);
  return c.ToSprite("IconWallPhasing");
}

Platform::Sprite Gold() {
  Canvas c(kIconSize);
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, -0.05f}, 0.92f); }, kShade);
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.9f); }, Hex(0xc98f12));
  // The lighter disc leaves a darker rim from radius 0.74 to 0.9.
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.74f); }, Hex(0xf5c542));
  c.Fill([](glm::vec2 p) { return Ring(p, {0.0f, 0.0f}, 0.56f, 0.04f); }, Hex(0xc98f12));
  c.Fill([](glm::vec2 p) { return Star(p, 5, 0.17f, 0.38f); }, Hex(0xc98f12));
  c.Fill(
      [](glm::vec2 p) {
        return Segment(p, {-0.5f, 0.3f}, {-0.28f, 0.52f}, 0.05f);
      },
      Hex(0xffffff, 0.6f));
  return c.ToSprite("IconGold");
}

constexpr int kWhiteSize = 8;

Platform::Sprite White() {
  return {"White", kWhiteSize, kWhiteSize, std::vector<uint8_t>(kWhiteSize * kWhiteSize * 4, 255)};
}

// White with alpha fading over the outer part of the radius.
Platform::Sprite SoftDisc() {
  Platform::Sprite s{"Circle", kIconSize, kIconSize, {}};
  s.pixels.reserve(static_cast<size_t>(kIconSize * kIconSize * 4));
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const float dx = (x + 0.5f) * 2.0f / kIconSize - 1.0f;
      const float dy = (y + 0.5f) * 2.0f / kIconSize - 1.0f;
      // Alpha stays full up to radius 0.75 and falls along a smoothstep curve to zero at 1;
      // halfway, at 0.875, it is 0.5.
      const float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.75f) / 0.25f, 0.0f, 1.0f);
      const float alpha = 1.0f - t * t * (3.0f - 2.0f * t);
      // Colour stays white even where alpha is zero, so blending between neighbouring pixels does
      // not darken the edge.
      for (int ch = 0; ch < 3; ++ch) s.pixels.push_back(255);
      s.pixels.push_back(static_cast<uint8_t>(std::lrint(alpha * 255.0f)));
    }
  return s;
}

// Two chevrons pointing down the shield: the squad falling back, the badge colour showing through.
float Chevrons(glm::vec2 p) {
  float d = 1e9f;
  for (float y : {0.26f, -0.06f})
    d = std::min({d, Segment(p, {-0.27f, y}, {0.0f, y - 0.22f}, 0.075f),
                  Segment(p, {0.27f, y}, {0.0f, y - 0.22f}, 0.075f)});
  return d;
}

// The size is kept beside the function so that registration can give the dimensions without
// drawing; it must equal the size of the sprite that draw returns.
struct Icon {
  Platform::Sprite (*draw)();
  int size;
};

// In the order of kSpriteNames.
constexpr Icon kIcons[] = {
    {FireRate, kIconSize},   {Damage, kIconSize},      {Crit, kIconSize},
    {PeneRate, kIconSize},   {Grenade, kIconSize},     {HealthKit, kIconSize},
    {MineWalker, kIconSize}, {WallPhasing, kIconSize}, {Gold, kIconSize},
    {White, kWhiteSize},     {SoftDisc, kIconSize}};
// Only the counts are compared here. A swapped pair would still compile and register a sprite
// under another one's name.
static_assert(std::size(kIcons) == kSpriteNames.size());

}  // namespace

Platform::Sprite AppIcon(int size) {
  // Shapes are in icon units, so the same drawing fits any positive pixel size.
  Canvas c(size);
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, -0.05f}, 0.92f); }, kShade);
  c.Fill([](glm::vec2 p) { return Circle(p, {0.0f, 0.0f}, 0.9f); }, Hex(0x3f6b35));
  c.Fill([](glm::vec2 p) { return Ring(p, {0.0f, 0.0f}, 0.84f, 0.035f); }, Hex(0xffffff, 0.35f));
  c.Fill(
      [](glm::vec2 p) {  // a shield: a rounded top and a point, drawn as an arrowhead downwards
        // Passing (-y, x) turns the arrowhead to point down, with its tip at y = -0.68. Its back
        // at y = -0.08 is as wide as the box and lies inside it, so the outline has no step.
        return std::min(Box(p, {0.0f, 0.2f}, {0.46f, 0.34f}, 0.08f),
                        Arrowhead({-p.y, p.x}, {0.68f, 0.0f}, 0.6f, 0.46f));
      },
      kWhite);
  c.Fill(Chevrons, Hex(0xb3261e));
  return c.ToSprite("AppIcon");
}

std::vector<Platform::Sprite> Draw() {
  std::vector<Platform::Sprite> sprites;
  sprites.reserve(kSpriteNames.size());
  for (const Icon& icon : kIcons) sprites.push_back(icon.draw());
  return sprites;
}

// Each is drawn when the UI first shows it: drawing all of them costs more than the rest of
// start-up.
void RegisterIcons() {
  // Passes the function pointers without calling them; one index serves both tables.
  for (std::size_t i = 0; i < kSpriteNames.size(); ++i)
    Platform::Sprites::RegisterDrawnLater(std::string(kSpriteNames[i]), kIcons[i].size,
                                          kIcons[i].size, kIcons[i].draw);
}

}  // namespace Ostrel::Kv::Icons
