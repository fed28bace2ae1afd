/*
 * Reads one baked clip file per table entry into plain structs, then registers those structs with
 * the renderer. The two steps share no state but the list of loaded bodies and the list of
 * problems, which the first starts and the second extends and prints. A failure costs only the
 * body it belongs to.
 */
#include "app/baked_body_loader.h"

#include <iostream>

#include "content/bake/baked_clip_file.h"
#include "content/baked_bodies.h"
#include "platform/backend/gl/gl_renderer.h"

namespace Ostrel::Kv::App {

std::vector<LoadedBakedBody> LoadBakedBodies(const std::string& dir,
                                             std::vector<std::string>& problems) {
  std::vector<LoadedBakedBody> out;
  for (const Content::BakedBody& body : Content::BakedBodies()) {
    const std::string path =
        Bake::BakedClipPath(dir, std::string(body.model) + "." + std::string(body.clip));
    Bake::BakedClip clip;
    std::string error;
    // The entry in `out` is added only after a successful read, so a failed file leaves no
    // half-filled body behind.
    if (!Bake::ReadBakedClip(path, clip, error)) {
      problems.push_back(path + ": " + error);
      continue;
    }
    LoadedBakedBody& loaded = out.emplace_back();
    loaded.mesh = body.mesh;
    loaded.model = body.model;
    loaded.clip.width = static_cast<int>(clip.width);
    loaded.clip.vertexCount = static_cast<int>(clip.vertexCount);
    loaded.clip.timing = {clip.length, static_cast<int>(clip.frames), clip.loop};
    // The texel arrays are moved, not copied; `clip` is local to this pass and is not read again.
    loaded.clip.positions = std::move(clip.posTex);
    loaded.clip.normals = std::move(clip.normTex);
  }
  return out;
}

void InstallBodyAnimation(Platform::GlRenderer& renderer, const std::string& dir,
                          const std::vector<LoadedBakedBody>& bodies,
                          std::vector<std::string> problems) {
  // Reserved ahead of the early return below, because bodies posed at run time need their buffers
  // even when no bake was found.
  for (const Content::PosedBody& body : Content::PosedBodies())
    renderer.ReservePosedBodies(std::string(body.mesh), body.count);
  if (dir.empty()) {
    std::cerr << "rearguard: no baked animation found (build the rearguard_baked target); "
                 "soldiers and zombies stand in their bind pose\n";
    return;
  }
  for (const LoadedBakedBody& body : bodies) {
    const std::string problem = renderer.AddBakedClip(body.mesh, body.clip, body.model);
    if (!problem.empty()) problems.push_back(body.mesh + ": " + problem);
  }
  if (problems.empty()) return;
  std::cerr << "rearguard: some baked animation is unusable (rebuild the rearguard_baked "
               "target); those bodies stand in their bind pose:\n";
  for (const std::string& p : problems) std::cerr << "  " << p << "\n";
}

}  // namespace Ostrel::Kv::App
