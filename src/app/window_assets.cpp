/*
 * Builds meshes, baked bodies and font as one bundle inside a startup job, then registers them
 * with the renderer. Installing takes the bundle by value and moves the font and the problem list
 * out of it.
 */
#include "app/window_assets.h"

#include <utility>

#include "app/paths.h"
#include "platform/backend/gl/gl_renderer.h"

namespace Ostrel::Kv::App {
namespace {

WindowAssets MakeWindowAssets(const std::string& assetsDir) {
  WindowAssets a;
  a.meshes = Meshes::Build();
  a.bakedDir = DefaultBakedDir(assetsDir);
  if (!a.bakedDir.empty()) a.bodies = LoadBakedBodies(a.bakedDir, a.bodyProblems);
  a.font.Load(FontFile(assetsDir));
  return a;
}

}  // namespace

StartupJob<WindowAssets> StartMakingWindowAssets(const std::string& assetsDir) {
  // The path is captured by copy, so the job does not depend on the caller's string staying alive.
  return StartupJob<WindowAssets>(
      [assetsDir](const AwaitGoAhead&) { return MakeWindowAssets(assetsDir); });
}

void InstallWindowAssets(Platform::GlRenderer& renderer, WindowAssets assets) {
  for (const auto& [name, mesh] : assets.meshes) renderer.AddMesh(name, mesh);
  InstallBodyAnimation(renderer, assets.bakedDir, assets.bodies, std::move(assets.bodyProblems));
  renderer.UseFont(std::move(assets.font));
}

}  // namespace Ostrel::Kv::App
