#include "road/utils_mines.h"

#include "foundation/extension.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {

std::vector<float>& GetMiningPosXs() {
  Extension::Shuffle(posXs, static_cast<int>(Platform::Time::FrameCount()));
  return posXs;
}

}  // namespace Ostrel::Kv::Utils
