// libFuzzer target: any bytes given to the scene loader either build a scene or are refused
// with a SceneError. A crash, a sanitizer report or any other exception is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game_types.h"
#include "content/content.h"
#include "platform/core/scene_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The names scene files refer to: component types, clips, sprites, meshes, materials.
  Ostrel::Kv::RegisterGameTypes();
  Ostrel::Kv::RegisterContent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    Ostrel::Platform::LoadSceneJson(std::string(reinterpret_cast<const char*>(data), size),
                                    "fuzz.json");
  } catch (const Ostrel::Platform::SceneError&) {
  }
  return 0;
}
