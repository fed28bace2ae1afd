// What the window's renderer is given at start that needs no GL context to make: the meshes,
// the baked clips and the font. They are made on another thread while the window opens and the
// driver loads, which alone take most of the start-up; the browser build, without threads,
// makes them when they are taken.
#pragma once

#include <string>
#include <vector>
#ifndef __wasi__
#include <future>
#endif

#include "app/baked_body_loader.h"
#include "content/meshes.h"
#include "platform/ui/font_atlas.h"

namespace Ostrel::Platform {
class GlRenderer;
}

namespace Ostrel::Kv::App {

struct WindowAssets {
  std::vector<Meshes::NamedMesh> meshes;
  std::string bakedDir;  // "" when no bake was found
  std::vector<LoadedBakedBody> bodies;
  std::vector<std::string> bodyProblems;
  Platform::FontAtlas font;
};

class WindowAssetsLoading {
 public:
  explicit WindowAssetsLoading(const std::string& assetsDir);
  // Waits for the assets if they are still being made; once only.
  WindowAssets Take();

 private:
#ifdef __wasi__
  std::string assetsDir_;
#else
  std::future<WindowAssets> made_;
#endif
};

// Hands the assets to the renderer (stderr says what could not be used).
void InstallWindowAssets(Platform::GlRenderer& renderer, WindowAssets assets);

}  // namespace Ostrel::Kv::App
