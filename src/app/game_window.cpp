/*
 * Opens the backend's window, closes it again on destruction, and keeps the portrait viewport that
 * pointer positions, side bars and the game's screen size are derived from. BeginFrame refreshes
 * that viewport; the other methods read what it stored.
 */
#include "app/game_window.h"

#include <iostream>

#include "platform/backend/gl/framebuffer.h"
#include "platform/device/screen.h"
#include "platform/render/screenshot.h"

namespace Ostrel::Kv::App {

namespace Backend = Platform::Backend;

GameWindow::GameWindow(const WindowSize& size) : open_(Backend::Init(size.width, size.height)) {
  // Fits the viewport at once, so it is usable before the first frame of the main loop.
  if (open_) BeginFrame();
}

GameWindow::~GameWindow() {
  if (open_) Backend::Shutdown();
}

void GameWindow::BeginFrame() {
  const glm::ivec2 drawable = Backend::BeginFrame();
  // An unchanged size keeps the viewport and screen size already set.
  if (drawable == drawable_) return;
  drawable_ = drawable;
  viewport_ = FitPortrait(drawable.x, drawable.y, Platform::Screen::kDefaultWidth,
                          Platform::Screen::kDefaultHeight);
  Platform::Screen::SetSize(viewport_.width, viewport_.height);
}

glm::vec2 GameWindow::ToGame(const Backend::PointerEvent& p) const {
  return WindowToGame(p.at, p.extent, glm::vec2(drawable_), viewport_);
}

void GameWindow::ClearBars() const {
  Platform::ClearBesides(viewport_.x, viewport_.width, drawable_.x, drawable_.y);
}

bool GameWindow::SaveScreenshot(const std::string& path) const {
  if (Platform::WritePng(path, drawable_.x, drawable_.y,
                         Platform::ReadFramebuffer(drawable_.x, drawable_.y)))
    return true;
  std::cerr << "rearguard: cannot write the screenshot " << path << "\n";
  return false;
}

}  // namespace Ostrel::Kv::App
