// The UI pass on the real game scene: it carries each element's frame down its walk instead of
// asking every element's ancestors again, so each image must still land exactly where the
// element's own screen rectangle says, through scaled holders, layout rows and nested canvases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/device/screen.h"
#include "platform/render/frame_objects.h"
#include "platform/render/quad_batch.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_pass.h"
#include "support/scene_content.h"

namespace Ostrel::Kv {
namespace {

using Platform::Node;

// The shown, uncut, untinted images in hierarchy order, which is the order the pass draws them
// in when the scene's canvases come in sort order.
void DrawnImages(const Node& node, std::vector<const Node*>& out) {
  if (!node.ActiveInTree()) return;
  const auto* image = node.GetComponent<Platform::Image>();
  if (image && image->GetColor().a > 0.0f && !node.GetComponent<Platform::Button>() &&
      (image->GetFillMethod() == Platform::FillMethod::None || image->FillAmount() >= 1.0f))
    out.push_back(&node);
  for (int i = 0; i < node.ChildCount(); ++i) DrawnImages(*node.GetChild(i), out);
}

TEST(UiPassSceneTest, EveryImageQuadIsItsElementsScreenRectangle) {
  Testing::RegisterSceneContent();
  Platform::Screen::SetSize(1080, 1920);
  for (const char* file : {"game.json", "home.json"}) {
    SCOPED_TRACE(file);
    auto scene = Platform::LoadSceneFile(std::string(REARGUARD_ASSETS_DIR) + "/scenes/" + file);
    Platform::FrameObjects objects;
    objects.Gather(*scene);
    Platform::UiAtlas atlas;
    Platform::FontAtlas font;
    Platform::QuadBatch quads;
    Platform::UiPass().Build(objects, atlas, font, quads);

    std::vector<const Node*> images;
    for (const auto& root : scene->Roots()) DrawnImages(*root, images);
    ASSERT_FALSE(images.empty());
    // Quads of texts sit between them; each image is found after the one before it.
    const std::vector<Platform::QuadVertex>& v = quads.Vertices();
    std::size_t at = 0;
    for (const Node* image : images) {
      const Platform::UiRect r = Platform::ScreenRectOf(image);
      const glm::vec3 lo(r.min, 0.0f);
      const glm::vec3 hi(r.Max(), 0.0f);
      while (at < quads.QuadCount() && !(v[at * 6].position == lo && v[at * 6 + 2].position == hi))
        ++at;
      ASSERT_LT(at, quads.QuadCount()) << image->Path();
      ++at;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv
