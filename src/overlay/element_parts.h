// Lookup of the named parts inside an overlay element's template, with an error that names the
// template and the missing part.
#pragma once

#include <string_view>

#include "platform/core/node.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv {

// The direct child of node named name. Throws std::logic_error when there is none.
Platform::Node* RequireChild(const Platform::Node* node, std::string_view name);
// The Text on that child. Throws std::logic_error when the child or its Text is missing.
Platform::Text* RequireChildText(const Platform::Node* node, std::string_view name);

}  // namespace Ostrel::Kv
