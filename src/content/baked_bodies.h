// Which animation each body mesh plays: the baked clip ("{model}.{clip}") a renderer's mesh
// reads from its "_DT" clock, and the meshes posed by a live skeleton every frame instead. The
// renderer knows neither; the app hands it this table at start-up.
#pragma once

#include <span>
#include <string_view>

namespace Ostrel::Kv::Content {

struct BakedBody {
  std::string_view mesh;
  std::string_view model;
  std::string_view clip;
};

struct PosedBody {
  std::string_view mesh;  // also the name of its rigged model
  int count;              // how many can be on screen at once
};

std::span<const BakedBody> BakedBodies();
std::span<const PosedBody> PosedBodies();

}  // namespace Ostrel::Kv::Content
