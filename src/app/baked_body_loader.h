// Loads the baked clips the body meshes play (content/baked_bodies.h) from the baker's folder
// and hands them to the window's renderer. A clip that is missing, damaged or baked for another
// mesh leaves its bodies in their bind pose; the run goes on and stderr says so once.
#pragma once

#include <string>
#include <vector>

#include "platform/render/baked_animation.h"

namespace Ostrel::Platform {
class GlRenderer;
}

namespace Ostrel::Kv::App {

struct LoadedBakedBody {
  std::string mesh;
  std::string model;  // meshes of one model draw together
  Platform::BakedClipData clip;
};

// The clip of every baked body found in `dir`, in table order; each one that cannot be read
// adds "<file>: <why>" to `problems`.
std::vector<LoadedBakedBody> LoadBakedBodies(const std::string& dir,
                                             std::vector<std::string>& problems);

// Hands the clips LoadBakedBodies read from `dir` ("" when no bake was found), and the
// problems it met, to the renderer, and reserves the buffers of the bodies posed at run time.
void InstallBodyAnimation(Platform::GlRenderer& renderer, const std::string& dir,
                          const std::vector<LoadedBakedBody>& bodies,
                          std::vector<std::string> problems);

}  // namespace Ostrel::Kv::App
