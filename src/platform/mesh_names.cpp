/*
 * Keeps a process-wide list of mesh names and checks mesh fields against it as they are read. Null
 * clears the field, and a string missing from the list is reported through Fail. Registering a
 * name twice leaves one entry.
 */
#include "platform/mesh_names.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Platform {
namespace {
std::vector<std::string>& Registry() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

void MeshNames::Register(std::string_view name) {
  if (!Known(name)) Registry().emplace_back(name);
}

bool MeshNames::Known(std::string_view name) {
  return std::ranges::find(Registry(), name) != Registry().end();
}

void MeshNameCodec::Read(std::string& out, const Json& j, FieldReader& r) {
  if (j.is_null()) {
    out.clear();
    return;
  }
  if (!j.is_string()) r.Fail("expected a mesh name or null");
  const std::string& name = j.get_ref<const std::string&>();
  if (!MeshNames::Known(name))
    r.Fail("no mesh named '" + name + "'; meshes must be registered before the scene loads");
  out = name;
}

}  // namespace Ostrel::Platform
