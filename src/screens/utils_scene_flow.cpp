/*
 * Forwards scene changes and pausing to the platform; Pause and Resume set fixed time scales, so
 * nested pauses are not counted.
 */
#include "screens/utils_scene_flow.h"

#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {

void ToHomeScene() {
  Platform::SceneManager::LoadScene(kHomeSceneIndex);
}

void ToGameScene() {
  Platform::SceneManager::LoadScene(kGameSceneIndex);
}

void Pause() {
  Platform::Time::SetTimeScale(0.0f);
}

void Resume() {
  Platform::Time::SetTimeScale(1.0f);
}

}  // namespace Ostrel::Kv::Utils
