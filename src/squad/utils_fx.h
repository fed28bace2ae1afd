// Attaching a pooled effect to a soldier: the effect node rides on the soldier's node and the
// run controller ages it as a timed object until it ends by itself.
#pragma once

#include <string_view>

#include "foundation/vfx_object.h"
#include "platform/core/node.h"

namespace Ostrel::Kv::Utils {

// Takes a node from the pool fxName, parents it at unitTF's origin and shows it; sets up an
// effect object on it for 2.5 s and hands that to the run controller.
VFXObject* AddFxForUnit(Platform::Node* unitTF, std::string_view fxName);

}  // namespace Ostrel::Kv::Utils
