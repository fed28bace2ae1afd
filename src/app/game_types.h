// Registers every component type of the game with the scene loader's field registry.
#pragma once

namespace Ostrel::Kv {

void RegisterGameTypes();

}  // namespace Ostrel::Kv
