// The game's made-in-code assets that scene files name: UI sprites, and the names of its meshes
// and materials. Register them before the first scene loads. (The sounds are made at build time
// and loaded from files: app/sound_loader.h.)
#pragma once

namespace Ostrel::Kv {

// Draws and registers every icon; later calls do nothing.
void RegisterContent();

}  // namespace Ostrel::Kv
