/*
 * Answers each query by emptying a list held in the session, letting the current run append to it
 * and returning a reference, so no result is copied.
 */
#include "contracts/target_queries.h"

#include "contracts/run_services.h"
#include "foundation/game_session.h"

namespace Ostrel::Kv::Utils {

namespace {

// The shared results; reused by every call, never shrunk.
struct QueryResults {
  std::vector<ISeperation*> units;
  std::vector<ISoldier*> soldiers;
};

QueryResults& Results() {
  return GameSession::Current().Part<QueryResults>();
}

}  // namespace

const std::vector<ISeperation*>& LoopThroughUnits(const glm::vec3& pos, int size) {
  std::vector<ISeperation*>& units = Results().units;
  units.clear();
  // The list is already cleared here, so without a run the caller gets an empty result, not the
  // previous one.
  if (const RunServices* run = RunServices::Current()) run->CollectUnits(pos, size, units);
  return units;
}

const std::vector<ISoldier*>& LoopThroughUsers(const glm::vec3& pos, float radius) {
  std::vector<ISoldier*>& soldiers = Results().soldiers;
  soldiers.clear();
  if (const RunServices* run = RunServices::Current()) run->CollectSoldiers(pos, radius, soldiers);
  return soldiers;
}

void ReserveUserQuery(std::size_t room) {
  Results().soldiers.reserve(room);
}

// Growing the list moves its storage, so a call during a walk would invalidate the walker's
// iterators.
void ReserveUnitQuery(std::size_t room) {
  Results().units.reserve(room);
}

}  // namespace Ostrel::Kv::Utils
