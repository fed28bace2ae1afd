/*
 * Resolves template parts by name and fails at the first one missing, so callers can use the
 * returned pointer without a null check. The Text lookup goes through the child lookup, so a
 * missing child is reported before a missing Text.
 */
#include "overlay/element_parts.h"

#include <stdexcept>
#include <string>

#include "platform/core/fail.h"

namespace Ostrel::Kv {

Platform::Node* RequireChild(const Platform::Node* node, std::string_view name) {
  Platform::Node* child = node->Find(name);
  if (!child)
    Platform::Fail(std::logic_error("overlay template '" + node->Name() +
                                    "' needs a child named '" + std::string(name) + "'"));
  return child;
}

Platform::Text* RequireChildText(const Platform::Node* node, std::string_view name) {
  auto* text = RequireChild(node, name)->GetComponent<Platform::Text>();
  if (!text)
    Platform::Fail(std::logic_error("overlay template '" + node->Name() + "': child '" +
                                    std::string(name) + "' needs a Text"));
  return text;
}

}  // namespace Ostrel::Kv
