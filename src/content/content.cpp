#include "content/content.h"

#include "content/icons.h"
#include "content/meshes.h"
#include "platform/render/material.h"
#include "platform/render/mesh_names.h"

namespace Ostrel::Kv {
namespace {
// The shared materials scene files name; the renderer gives some of them a look by name.
constexpr const char* kMaterials[] = {"Unit",       "UnitBaked", "Road", "Glow",
                                      "TurretGlow", "Heal",      "Buff"};
}  // namespace

void RegisterContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Icons::RegisterIcons();
  for (std::string_view name : Meshes::Names()) Platform::MeshNames::Register(name);
  for (const char* name : kMaterials) Platform::Materials::Get(name);
}

}  // namespace Ostrel::Kv
