// Moving between the home scene (0) and the game scene (1), and the pause of the settings popup.
// Loads take effect at the end of the current frame; the pause is the platform's time scale, so
// it also stops tweens and timed routines.
#pragma once

namespace Ostrel::Kv::Utils {

inline constexpr int kHomeSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

void ToHomeScene();
// Also the replay: loading the game scene again starts a new run in the same mode.
void ToGameScene();
void Pause();
void Resume();

}  // namespace Ostrel::Kv::Utils
