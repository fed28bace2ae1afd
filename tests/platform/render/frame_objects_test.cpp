/*
 * Checks that one walk over the scene sorts its active components into a list per kind, in
 * hierarchy order. The shadow casters get a second list beside theirs, holding at the same index
 * the renderer on the caster's node or null. The first test covers order, inactive branches and
 * nested canvases, the second the pairing of casters with renderers.
 */
#include "platform/render/frame_objects.h"

#include <gtest/gtest.h>

#include "platform/core/node.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/ui/canvas.h"

namespace Ostrel::Platform {
namespace {

TEST(FrameObjectsTest, OneWalkGathersEveryKindInHierarchyOrderAndSkipsInactiveBranches) {
  Scene scene{"test"};
  Node* first = scene.CreateNode("First");
  Renderer* firstBody = first->AddComponent<Renderer>();
  ShadowCaster* shadow = first->AddComponent<ShadowCaster>();
  Node* child = scene.CreateNode("Child");
  child->SetParent(first);
  Renderer* childBody = child->AddComponent<Renderer>();
  PosedMesh* pose = child->AddComponent<PosedMesh>();
  Node* hidden = scene.CreateNode("Hidden");
  hidden->AddComponent<Renderer>();
  hidden->AddComponent<TextLabel>();
  // This node is never switched off itself; its sprite has to be left out because the parent is
  // inactive.
  Node* underHidden = scene.CreateNode("UnderHidden");
  underHidden->SetParent(hidden);
  underHidden->AddComponent<SpriteRenderer>();
  hidden->SetActive(false);
  Node* last = scene.CreateNode("Last");
  Renderer* lastBody = last->AddComponent<Renderer>();
  SpriteRenderer* sprite = last->AddComponent<SpriteRenderer>();
  TextLabel* label = last->AddComponent<TextLabel>();
  ParticleSystem* effect = last->AddComponent<ParticleSystem>();
  Camera* camera = last->AddComponent<Camera>();
  Node* hud = scene.CreateNode("Hud");
  Canvas* outer = hud->AddComponent<Canvas>();
  Node* inner = scene.CreateNode("Inner");
  inner->SetParent(hud);
  inner->AddComponent<Canvas>();  // draws with the canvas around it
  // Only the nested canvas is left out of its list: a label on the same node is still gathered.
  TextLabel* innerLabel = inner->AddComponent<TextLabel>();

  FrameObjects objects;
  for (int pass = 0; pass < 2; ++pass) {  // gathering again replaces, never appends
    objects.Gather(scene);
    // The child's renderer comes between those of First and Last, as the walk goes down into a
    // branch before it moves on to the next root.
    EXPECT_EQ(objects.renderers, (std::vector<Renderer*>{firstBody, childBody, lastBody}));
    EXPECT_EQ(objects.shadowCasters, std::vector<ShadowCaster*>{shadow});
    EXPECT_EQ(objects.posed, std::vector<PosedMesh*>{pose});
    EXPECT_EQ(objects.sprites, std::vector<SpriteRenderer*>{sprite});
    EXPECT_EQ(objects.labels, (std::vector<TextLabel*>{label, innerLabel}));
    EXPECT_EQ(objects.canvases, std::vector<Canvas*>{outer});
    EXPECT_EQ(objects.effects, std::vector<ParticleSystem*>{effect});
    EXPECT_EQ(objects.cameras, std::vector<Camera*>{camera});
  }
}

// The shadow pass hides the shadow of a hidden body by the caster's pairing, so it must be what
// GetComponent<Renderer> finds on the caster's node, whatever the order of the components.
TEST(FrameObjectsTest, EachCasterIsPairedWithTheFirstRendererOnItsNode) {
  Scene scene{"test"};
  Node* bodyFirst = scene.CreateNode("BodyFirst");
  Renderer* a = bodyFirst->AddComponent<Renderer>();
  bodyFirst->AddComponent<ShadowCaster>();
  Node* casterFirst = scene.CreateNode("CasterFirst");
  casterFirst->AddComponent<ShadowCaster>();
  // Both casters come before any renderer on their node, so the pairing cannot rest on what the
  // walk has already met there. Both must end up with b, the first of the two renderers.
  casterFirst->AddComponent<ShadowCaster>();
  Renderer* b = casterFirst->AddComponent<Renderer>();
  casterFirst->AddComponent<Renderer>();
  Node* alone = scene.CreateNode("Alone");
  alone->SetParent(bodyFirst);  // a parent's body is not its own
  alone->AddComponent<ShadowCaster>();
  Node* after = scene.CreateNode("After");
  // A component of another kind in front of the renderer must not be taken for the body.
  after->AddComponent<TextLabel>();
  Renderer* c = after->AddComponent<Renderer>();
  after->AddComponent<ShadowCaster>();

  FrameObjects objects;
  objects.Gather(scene);
  // Alone is a child of BodyFirst, so its null comes second, before the two casters of
  // CasterFirst, although the node was created after them.
  EXPECT_EQ(objects.shadowBodies, (std::vector<const Renderer*>{a, nullptr, b, b, c}));
  // The loop below indexes both lists with one counter, so a difference in length has to stop the
  // test here.
  ASSERT_EQ(objects.shadowBodies.size(), objects.shadowCasters.size());
  // Holds the pairing against the lookup it stands in for, so a change to either one shows up
  // here.
  for (std::size_t i = 0; i < objects.shadowCasters.size(); ++i)
    EXPECT_EQ(objects.shadowBodies[i],
              objects.shadowCasters[i]->GetNode()->GetComponent<Renderer>())
        << objects.shadowCasters[i]->GetNode()->Name();
}

}  // namespace
}  // namespace Ostrel::Platform
