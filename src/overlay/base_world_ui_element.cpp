/*
 * Binds an element to its node; without a UiBox there, Place only counts the lifetime down.
 */
#include "overlay/base_world_ui_element.h"

namespace Ostrel::Kv {

BaseWorldUIElement::BaseWorldUIElement(Platform::Node* node)
    : rectNode(node), rect_(node->GetComponent<Platform::UiBox>()) {
  rectNode->SetActive(false);
}

}  // namespace Ostrel::Kv
