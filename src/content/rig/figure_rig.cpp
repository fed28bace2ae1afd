// The background crowd's figure: a zombie cut down to five boxes, since hundreds are drawn.
#include "content/rig/model_builder.h"
#include "content/rig/models.h"

namespace Ostrel::Kv::Rig {
// Every model file names its palette, Build and clips alike; its own namespace keeps them apart.
namespace FigureParts {
namespace {

using glm::vec3;

constexpr vec3 kSkin{0.45f, 0.72f, 0.35f};
constexpr vec3 kShirt{0.55f, 0.32f, 0.25f};
constexpr vec3 kPants{0.3f, 0.28f, 0.4f};

void Build(ModelBuilder& m) {
  const int hips = m.AddBone("Hips", "", {0.0f, 0.85f, 0.0f});
  const int spine = m.AddBone("Spine", "Hips", {0.0f, 0.95f, 0.0f});
  const int head = m.AddBone("Head", "Spine", {0.0f, 1.42f, 0.1f});
  const int arms = m.AddBone("Arms", "Spine", {0.0f, 1.33f, 0.05f});

  m.Box({hips}, {0.0f, 0.43f, 0.0f}, {0.4f, 0.86f, 0.24f}, kPants);
  m.Limb({spine}, {0.0f, 0.84f, -0.02f}, {0.0f, 1.4f, 0.08f}, 0.46f, 0.28f, kShirt);
  m.Box({head}, {0.0f, 1.55f, 0.14f}, {0.24f, 0.26f, 0.25f}, kSkin);
  m.Limb({arms}, {-0.26f, 1.33f, 0.05f}, {-0.25f, 1.27f, 0.66f}, 0.12f, 0.12f, kSkin);
  m.Limb({arms}, {0.26f, 1.33f, 0.05f}, {0.25f, 1.29f, 0.66f}, 0.12f, 0.12f, kSkin);
}

// Rocking from foot to foot, head lolling, arms bobbing.
Clip Sway(const Skeleton& s) {
  ClipBuilder c(s, "Sway", 1.2f, true);
  c.Swing("Hips", {0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 5.0f}, 0.0f);
  c.Swing("Spine", {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, 0.1f);
  c.Swing("Head", {8.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, 0.25f);
  c.Swing("Arms", {0.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}, 0.0f, 8, 2);
  return c.Take();
}

}  // namespace
}  // namespace FigureParts

RiggedModel BuildFigure() {
  using namespace FigureParts;
  ModelBuilder m;
  Build(m);
  RiggedModel model{"Figure", m.TakeSkeleton(), m.TakeMesh(), {}};
  model.clips = {Sway(model.skeleton)};
  return model;
}

}  // namespace Ostrel::Kv::Rig
