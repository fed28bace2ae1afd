/*
 * Computes the rectangle the game draws into and maps window points into it. WindowToGame expects
 * the viewport FitPortrait gave for the same drawable size.
 */
#include "app/viewport_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>

namespace Ostrel::Kv::App {

GameViewport FitPortrait(int drawableWidth, int drawableHeight, int referenceWidth,
                         int referenceHeight) {
  const int w = std::max(drawableWidth, 1);
  const int h = std::max(drawableHeight, 1);
  // Compared in integers, so a window of exactly the reference shape gets no bars.
  const int64_t wide = int64_t{w} * std::max(referenceHeight, 1);
  const int64_t shape = int64_t{h} * std::max(referenceWidth, 1);
  if (wide <= shape) return {0, 0, w, h};
  // For a 1600x900 drawable and a 9x16 reference, wide is 25600 and shape 8100: the width is
  // 506.25, rounded to 506, and x is 547.
  const int width = std::max(
      1, static_cast<int>(std::lrint(static_cast<double>(shape) / std::max(referenceHeight, 1))));
  return {(w - width) / 2, 0, width, h};
}

glm::vec2 WindowToGame(glm::vec2 point, glm::vec2 windowSize, glm::vec2 drawableSize,
                       const GameViewport& viewport) {
  const glm::vec2 scale = drawableSize / glm::max(windowSize, glm::vec2(1.0f));
  const glm::vec2 pixels = point * scale;
  // Y is flipped against the whole drawable first, then the viewport's offset comes off.
  return {pixels.x - static_cast<float>(viewport.x),
          drawableSize.y - pixels.y - static_cast<float>(viewport.y)};
}

}  // namespace Ostrel::Kv::App
