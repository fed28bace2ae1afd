// The game's made-in-code assets that scene files name: sound clips, music, UI sprites, and
// the names of its meshes and materials.
// Register them before the first scene loads.
#pragma once

namespace Ostrel::Kv {

// Synthesises and registers every sound and icon; later calls do nothing.
void RegisterContent();

}  // namespace Ostrel::Kv
