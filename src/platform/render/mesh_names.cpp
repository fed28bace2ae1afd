/*
 * Holds two separate name lists: the registry, which decides what a scene may name, and the
 * numbering behind IdOf. Read accepts a name only after Register has put it in the registry.
 */
#include "platform/render/mesh_names.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Platform {
namespace {
std::vector<std::string>& MeshNameRegistry() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

// Registering a name twice leaves a single entry.
void MeshNames::Register(std::string_view name) {
  if (!Known(name)) MeshNameRegistry().emplace_back(name);
}

bool MeshNames::Known(std::string_view name) {
  return std::ranges::find(MeshNameRegistry(), name) != MeshNameRegistry().end();
}

int MeshNames::IdOf(std::string_view name) {
  // A game has a few dozen meshes, and a renderer asks once per mesh it is given.
  static std::vector<std::string> numbered;
  const auto found = std::ranges::find(numbered, name);
  if (found != numbered.end()) return static_cast<int>(found - numbered.begin());
  // Ids follow the order of first asking, not of registering: the first name asked for gets 0, the
  // next new one 1. Removing or reordering entries would change ids that callers already hold.
  numbered.emplace_back(name);
  return static_cast<int>(numbered.size()) - 1;
}

void MeshNameCodec::Read(std::string& out, const SceneValue& j, FieldReader& r) {
  if (j.IsNull()) {
    out.clear();
    return;
  }
  if (!j.IsString()) r.Fail("expected a mesh name or null");
  const std::string& name = j.String();
  if (!MeshNames::Known(name))
    r.Fail("no mesh named '" + name + "'; meshes must be registered before the scene loads");
  out = name;
}

}  // namespace Ostrel::Platform
