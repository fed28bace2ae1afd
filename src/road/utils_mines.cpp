/*
 * Keeps one lane list per session and reorders it in place, so a reference returned earlier shows
 * the new order after the next shuffle.
 */
#include "road/utils_mines.h"

#include "foundation/extension.h"
#include "foundation/game_session.h"
#include "platform/core/time.h"

namespace Ostrel::Kv::Utils {

namespace {

struct MineLanes {
  std::vector<float> posXs{-6.5f, 0.0f, 6.5f};
};

}  // namespace

std::vector<float>& PosXs() {
  return GameSession::Current().Part<MineLanes>().posXs;
}

std::vector<float>& GetMiningPosXs() {
  std::vector<float>& posXs = PosXs();
  Extension::Shuffle(posXs, static_cast<int>(Platform::Time::FrameCount()));
  return posXs;
}

}  // namespace Ostrel::Kv::Utils
