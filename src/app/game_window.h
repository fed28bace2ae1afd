// The window the backend opened, and where the game sits inside it.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "app/command_line.h"
#include "app/viewport_fit.h"
#include "platform/backend/backend.h"

namespace Ostrel::Kv::App {

class GameWindow {
 public:
  explicit GameWindow(const WindowSize& size);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool IsOpen() const { return open_; }

  // The game's screen is its viewport in drawable pixels, fitted again whenever the drawable
  // changed (a resize, a move to a screen of another pixel density, fullscreen).
  void BeginFrame();
  const GameViewport& Viewport() const { return viewport_; }

  glm::vec2 ToGame(const Platform::Backend::PointerEvent& p) const;

  // Black bars beside a letterboxed game, over the renderer's full-window clear.
  void ClearBars() const;

  // The whole window as the player sees it, bars included.
  bool SaveScreenshot(const std::string& path) const;

 private:
  bool open_;
  glm::ivec2 drawable_{0, 0};
  GameViewport viewport_;
};

}  // namespace Ostrel::Kv::App
