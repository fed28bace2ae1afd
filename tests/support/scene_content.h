// What a test registers before it loads a real scene file: the game's component types, its
// made-in-code content and the sounds the build wrote (lengths only), as a headless run does.
#pragma once

#include <sstream>

#include "app/game_types.h"
#include "app/paths.h"
#include "app/sound_loader.h"
#include "content/content.h"

namespace Ostrel::Kv::Testing {

inline void RegisterSceneContent() {
  RegisterGameTypes();
  RegisterContent();
  std::ostringstream ignored;
  App::LoadSounds(App::DefaultSoundsDir(""), false, ignored);
}

}  // namespace Ostrel::Kv::Testing
