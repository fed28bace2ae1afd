// The mesh names a scene file may give a renderer. The meshes themselves live with the renderer
// that draws them (none in headless runs), so the game registers the names before the first
// scene loads, and a misspelt name fails the load instead of drawing nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

namespace MeshNames {
void Register(std::string_view name);
bool Known(std::string_view name);
// A small number for the name, the same for the process's life, so a draw pass can index by
// mesh instead of hashing its name; any name gets one, registered or not.
int IdOf(std::string_view name);
}  // namespace MeshNames

// A renderer's "mesh" field: a registered mesh name, or null for none.
struct MeshNameCodec {
  static void Read(std::string& out, const SceneValue& j, FieldReader& r);
};

}  // namespace Ostrel::Platform
