#include "platform/ui/ui_graphic.h"

#include <string>

namespace Ostrel::Platform {

int ReadEnumName(const Json& j, FieldReader& r, std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view n : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  if (!j.is_string()) r.Fail("expected one of " + list);
  const std::string& s = j.get_ref<const std::string&>();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == s) return static_cast<int>(i);
  r.Fail("unknown value \"" + s + "\", expected one of " + list);
}

}  // namespace Ostrel::Platform
