// What the player's "pause" gestures do, through the game's own settings popup so its state and
// the time scale stay in step with a press of the settings button:
// - Esc (or the phone's back key): during a run it opens the settings popup, which pauses, and
//   closes it again. On the home screen it closes whichever popup is open and otherwise does
//   nothing: quitting on a stray key press would surprise, and the window has a close button.
// - Losing the foreground (focus lost, minimised, the phone's app switcher): a run pauses behind
//   its settings popup, so the player comes back to a paused game, and every sound holds.
// - Coming back resumes the sound only; the player closes the popup to play on.
// A decided run (its result popup shown) is left alone: there is nothing to pause.
#pragma once

namespace Ostrel::Platform {
class Scene;
}

namespace Ostrel::Kv::App {

void OnBackKey(Platform::Scene& scene);
void OnLeaveForeground(Platform::Scene* scene);
void OnReturnToForeground();

}  // namespace Ostrel::Kv::App
