#include "overlay/base_world_ui_element.h"

#include "platform/ui/rect_transform.h"

namespace Ostrel::Kv {

BaseWorldUIElement::BaseWorldUIElement(Platform::Node* node)
    : rectNode(node), rect_(node->GetComponent<Platform::RectTransform>()) {
  rectNode->SetActive(false);
}

void BaseWorldUIElement::Update(float dt, const glm::vec2& p) {
  timer -= dt;
  if (rect_) rect_->SetAnchoredPosition(p);
}

}  // namespace Ostrel::Kv
