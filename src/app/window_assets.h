// What the window's renderer is given at start that needs no GL context to make: the meshes,
// the baked clips and the font. They are made on another thread while the window opens and the
// driver loads, which alone take most of the start-up (startup_job.h).
#pragma once

#include <string>
#include <vector>

#include "app/baked_body_loader.h"
#include "app/startup_job.h"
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

// Starts making them.
StartupJob<WindowAssets> StartMakingWindowAssets(const std::string& assetsDir);

// Hands the assets to the renderer (stderr says what could not be used).
void InstallWindowAssets(Platform::GlRenderer& renderer, WindowAssets assets);

}  // namespace Ostrel::Kv::App
