#include "overlay/base_world_ui_element.h"

#include "platform/ui/rect_transform.h"

namespace Ostrel::Kv {

void BaseWorldUIElement::Update(float dt, const glm::vec2& p) {
  timer -= dt;
  if (auto* rect = rectNode->GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition(p);
}

}  // namespace Ostrel::Kv
