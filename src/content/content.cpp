#include "content/content.h"

#include "content/icons.h"
#include "content/sound_synth.h"

namespace Ostrel::Kv {

void RegisterContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  SoundSynth::RegisterSounds();
  Icons::RegisterIcons();
}

}  // namespace Ostrel::Kv
