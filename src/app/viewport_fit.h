// Where the game draws inside the window, and where a window point lands in the game. The game
// keeps its portrait shape: a window wider than the reference shape shows the tallest centred
// rectangle of that shape, with black bars beside it; a narrower one (a taller phone) uses all
// of it, and the canvas gives the extra height to the layout. Window points and drawable pixels
// differ on high-DPI screens, so the mapping goes through the drawable's size.
#pragma once

#include <glm/vec2.hpp>

namespace Ostrel::Kv::App {

// Drawable pixels, origin bottom-left.
struct GameViewport {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

GameViewport FitPortrait(int drawableWidth, int drawableHeight, int referenceWidth,
                         int referenceHeight);

// A point in window coordinates (points, origin top-left) to game pixels (origin bottom-left of
// the viewport). Points on the bars map outside 0..width.
glm::vec2 WindowToGame(glm::vec2 point, glm::vec2 windowSize, glm::vec2 drawableSize,
                       const GameViewport& viewport);

}  // namespace Ostrel::Kv::App
