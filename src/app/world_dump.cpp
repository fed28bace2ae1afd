/*
 * Builds one JSON object from two separate sources: the run's own lists, which say what is alive,
 * and the renderers gathered from the scene, which say what would be drawn. DumpWorld gathers the
 * frame's objects once and hands them to both the draw batch and the shadow pass, so their counts
 * describe the same moment. Road pieces are picked up while the drawing is counted, but they are
 * merged only after the camera's ground range is known, because its near end chooses the stretch
 * to report.
 */
#include "app/world_dump.h"

#include <algorithm>
#include <fstream>
#include <glm/glm.hpp>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/constant.h"
#include "horde/enemy_unit.h"
#include "horde/fake_group.h"
#include "horde/fake_group_line.h"
#include "horde/main_group.h"
#include "platform/backend/gl/shadow_pass.h"
#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/world_batch.h"
#include "run/game_manager.h"
#include "squad/user_group.h"

namespace Ostrel::Kv::App {
namespace {

using Json = nlohmann::ordered_json;

// The road is drawn with this mesh: a unit square the scene stretches along z.
constexpr const char* kRoadMesh = "Road";

Json Vec3(const glm::vec3& v) {
  return Json::array({v.x, v.y, v.z});
}

// Tests the single point it is given, so a body that reaches into the picture from outside does
// not count. The picture's edges are inside, the two clip planes are not.
bool InView(const Platform::Camera& camera, const glm::vec3& world) {
  const glm::vec3 v = camera.ProjectToViewport(world);
  return v.z > camera.NearClipPlane() && v.z < camera.FarClipPlane() && v.x >= 0.0f &&
         v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

// The merged stretch of road surface that holds z (or the longest one when none does).
glm::vec2 RoadAround(const std::vector<glm::vec2>& pieces, float z) {
  std::vector<glm::vec2> sorted = pieces;
  // Sorting by start lets one pass do the merging: a piece can then join only the last stretch.
  std::sort(sorted.begin(), sorted.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  std::vector<glm::vec2> merged;
  for (const glm::vec2& p : sorted) {
    // Pieces that just touch are joined: 0..10, 10..20 and 25..30 become 0..20 and 25..30. Taking
    // the larger end keeps a long stretch whole when a short piece lies inside it.
    if (!merged.empty() && p.x <= merged.back().y) {
      merged.back().y = std::max(merged.back().y, p.y);
    } else {
      merged.push_back(p);
    }
  }
  // No pieces at all gives 0..0, and of two equally long stretches the earlier one wins.
  glm::vec2 best(0.0f);
  for (const glm::vec2& m : merged) {
    if (m.x <= z && z <= m.y) return m;
    if (m.y - m.x > best.y - best.x) best = m;
  }
  return best;
}

// Adds up instances by mesh name, since several draw groups may share a mesh. The map sorts the
// names, which keeps the output order independent of the grouping.
Json Drawn(const Platform::FrameObjects& objects, std::vector<glm::vec2>& roadPieces) {
  Platform::WorldBatch batch;
  batch.Collect(objects);
  std::map<std::string, std::size_t> perMesh;
  for (const Platform::DrawGroup& g : batch.Groups()) perMesh[*g.mesh] += g.count;
  for (const Platform::Renderer* r : objects.renderers) {
    if (!r->IsVisible() || r->Mesh() != kRoadMesh) continue;
    const Platform::Node& node = *r->GetNode();
    // A piece centred at z 100 with a z scale of 40 covers 80..120. The absolute value keeps start
    // below end for a mirrored node.
    const float half = 0.5f * std::abs(node.LossyScale().z);
    roadPieces.emplace_back(node.Position().z - half, node.Position().z + half);
  }
  Json out = Json::object();
  for (const auto& [mesh, count] : perMesh) out[mesh] = count;
  return out;
}

// The horde and the squad must exist; DumpWorld checks both first. Bosses are left out of both
// zombie counts, and without a camera zombiesInView stays 0.
Json Live(const GameManager& run, const Platform::Camera* camera) {
  int zombies = 0, inView = 0, bosses = 0;
  for (const EnemyUnit* unit : run.Horde()->enemies) {
    if (!unit->IsAlive()) continue;
    if (unit->IsBoss()) {
      ++bosses;
      continue;
    }
    ++zombies;
    if (camera && InView(*camera, unit->transform->Position())) ++inView;
  }
  std::size_t background = 0;
  if (run.Horde()->fakeGroup)
    for (const FakeGroup::Line& line : run.Horde()->fakeGroup->lines)
      background += line.units.size();
  Json live;
  live["zombies"] = zombies;
  live["zombiesInView"] = inView;
  live["bosses"] = bosses;
  live["soldiers"] = run.Squad()->Total();
  live["background"] = background;
  live["gates"] = run.StaticBoxes().size();
  live["boxes"] = run.MovingBoxes().size();
  live["mines"] = run.LandingMines().size();
  return live;
}

}  // namespace

glm::vec2 GroundViewZ(const Platform::Camera& camera) {
  const glm::mat4 toWorld = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
  const glm::vec3 eye = camera.GetNode()->Position();
  // Starts inside out, so the first corner sets both ends.
  glm::vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  const auto take = [&range](float z) {
    range.x = std::min(range.x, z);
    range.y = std::max(range.y, z);
  };
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      const glm::vec4 farH = toWorld * glm::vec4(x, y, 1.0f, 1.0f);
      const glm::vec3 farPoint = glm::vec3(farH) / farH.w;
      const glm::vec3 ray = farPoint - eye;
      // A corner ray that meets the ground before the far plane sees ground up to there; one
      // that does not (above the horizon, or too long) sees ground out to the far plane.
      const float t = ray.y < 0.0f ? -eye.y / ray.y : 2.0f;
      take(t <= 1.0f ? eye.z + t * ray.z : farPoint.z);
    }
  return range;
}

Json DumpWorld(const Platform::Scene& scene, int64_t frame) {
  const GameManager* run = GameManager::Instance();
  // The camera may still be null; then "camera" is left out and viewZ stays 0..0.
  const Platform::Camera* camera = run && run->worldcam ? run->worldcam : Platform::Camera::Main();
  Json j;
  j["frame"] = frame;
  if (run && run->Horde() && run->Squad()) j["live"] = Live(*run, camera);
  std::vector<glm::vec2> roadPieces;
  Platform::FrameObjects objects;
  objects.Gather(scene);
  j["drawn"] = Drawn(objects, roadPieces);
  std::vector<Platform::ShadowInstance> shadows;
  Platform::ShadowPass::Collect(objects, shadows);
  j["shadows"] = shadows.size();
  glm::vec2 viewZ(0.0f);
  if (camera) {
    viewZ = GroundViewZ(*camera);
    Json cam;
    cam["position"] = Vec3(camera->GetNode()->Position());
    if (run && run->Squad()) {
      const UserGroup& squad = *run->Squad();
      // The squad's centre can go no nearer the road's edge than half its own width: on a road 10
      // wide, a squad 4 wide gives 3 to either side.
      const float h = 0.5f * (Constant::ROAD_WIDTH - squad.Width());
      const float z = squad.Pos().z;
      cam["clampViewportX"] = Json::array(
          {camera->ProjectToViewport({-h, 0.0f, z}).x, camera->ProjectToViewport({h, 0.0f, z}).x});
    }
    cam["viewZ"] = Json::array({viewZ.x, viewZ.y});
    j["camera"] = std::move(cam);
  }
  const glm::vec2 road = RoadAround(roadPieces, viewZ.x);
  j["road"] = {{"min", road.x}, {"max", road.y}};
  if (run && run->Squad()) {
    j["squad"] = {{"position", Vec3(run->Squad()->Pos())}, {"count", run->Squad()->Total()}};
  }
  return j;
}

void WriteWorldDump(const Platform::Scene& scene, int64_t frame, const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  out << DumpWorld(scene, frame).dump(1) << '\n';
  // Closing before the check flushes the buffer, so a late write error shows up as well as a
  // failed open.
  out.close();
  if (!out) Platform::Fail(std::runtime_error(path + ": cannot write the world dump"));
}

}  // namespace Ostrel::Kv::App
