// Set-up check shared by the screens: a scene reference that was left empty is a configuration
// fault, reported with the script's and the field's name before any handler can trip over it.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/fail.h"

namespace Ostrel::Kv {

template <class T>
void RequireRef(const T* ref, const char* script, const char* field) {
  if (!ref)
    Platform::Fail(
        std::logic_error(std::string(script) + ": scene reference '" + field + "' is not set"));
}

}  // namespace Ostrel::Kv
