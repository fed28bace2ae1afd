#include "overlay/base_world_ui_element.h"

#include "platform/ui/ui_box.h"

namespace Ostrel::Kv {

BaseWorldUIElement::BaseWorldUIElement(Platform::Node* node)
    : rectNode(node), rect_(node->GetComponent<Platform::UiBox>()) {
  rectNode->SetActive(false);
}

void BaseWorldUIElement::Update(float dt, const glm::vec2& p) {
  timer -= dt;
  if (rect_) rect_->SetAnchorOffset(p);
}

}  // namespace Ostrel::Kv
