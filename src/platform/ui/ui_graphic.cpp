/*
 * Keeps a graphic's raycast flag in step with its receiver link, and turns enumerator names in
 * scene files into indices.
 */
#include "platform/ui/ui_graphic.h"

#include <string>

namespace Ostrel::Platform {

void Graphic::SetRaycastTarget(bool on) {
  raycastTarget_ = on;
  if (on)
    link_.Join();
  else
    link_.Leave();
}

int ReadEnumName(const SceneValue& j, FieldReader& r, std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view n : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  if (!j.IsString()) r.Fail("expected one of " + list);
  const std::string& s = j.String();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == s) return static_cast<int>(i);
  // Fail has to leave the function, since no index is returned after it.
  r.Fail("unknown value \"" + s + "\", expected one of " + list);
}

}  // namespace Ostrel::Platform
