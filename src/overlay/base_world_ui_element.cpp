#include "overlay/base_world_ui_element.h"

#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

void BaseWorldUIElement::Update(float dt, const glm::vec2& p) {
  timer -= dt;
  if (auto* rect = rectNode->GetComponent<Platform::UiBox>()) rect->SetAnchorOffset(p);
}

}  // namespace Ostrel::Kv
