/*
 * Keeps the process-wide table of named materials and turns a scene's material field into a
 * pointer into it; Get tries Find first, so one name has one Material.
 */
#include "platform/render/material.h"

#include <memory>
#include <vector>

namespace Ostrel::Platform {

namespace {
// Growing the vector moves the owning pointers, not the materials, so pointers handed out earlier
// stay valid.
std::vector<std::unique_ptr<Material>>& All() {
  static std::vector<std::unique_ptr<Material>> all;
  return all;
}
}  // namespace

Material* Materials::Find(std::string_view name) {
  for (const auto& m : All())
    if (m->Name() == name) return m.get();
  return nullptr;
}

Material* Materials::Get(std::string_view name) {
  if (Material* m = Find(name)) return m;
  return All().emplace_back(std::make_unique<Material>(std::string(name))).get();
}

void FieldCodec<Material*>::Read(Material*& out, const SceneValue& j, FieldReader& r) {
  if (j.IsNull()) {
    out = nullptr;
    return;
  }
  if (!j.IsString() || j.String().empty())
    r.Fail("expected a material name or null");
  out = Materials::Get(j.String());
}

}  // namespace Ostrel::Platform
