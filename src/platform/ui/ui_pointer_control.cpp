/*
 * Keeps one process-wide table of finger and control pairs, which the PointerCapture functions
 * edit and IsHeld searches. Controls take themselves out of it on deactivation and destruction. A
 * finger has at most one entry, while a control may be held by several fingers.
 */
#include "platform/ui/ui_pointer_control.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Ostrel::Platform {
namespace {

// Fingers a phone tracks at once; more only grow the table once.
constexpr std::size_t kCaptureRoom = 10;

std::vector<std::pair<int, PointerControl*>>& Table() {
  static std::vector<std::pair<int, PointerControl*>> table = [] {
    std::vector<std::pair<int, PointerControl*>> t;
    t.reserve(kCaptureRoom);
    return t;
  }();
  return table;
}

}  // namespace

PointerControl::~PointerControl() {
  // OnPointerUp is not called here: in a base destructor the derived override is already gone.
  PointerCapture::ReleaseAll(this);
}

bool PointerControl::IsHeld() const {
  return std::any_of(Table().begin(), Table().end(),
                     [this](const auto& e) { return e.second == this; });
}

void PointerControl::OnDeactivate() {
  // The entries go first, so IsHeld is already false inside OnPointerUp, which runs once however
  // many fingers held the control.
  if (PointerCapture::ReleaseAll(this)) OnPointerUp(false);
}

namespace PointerCapture {

void Set(int fingerId, PointerControl* control) {
  // Drops any older entry, which keeps one entry per finger.
  Release(fingerId);
  Table().emplace_back(fingerId, control);
}

PointerControl* Get(int fingerId) {
  for (const auto& [finger, control] : Table())
    if (finger == fingerId) return control;
  return nullptr;
}

PointerControl* Release(int fingerId) {
  auto& t = Table();
  auto it = std::find_if(t.begin(), t.end(), [&](const auto& e) { return e.first == fingerId; });
  if (it == t.end()) return nullptr;
  PointerControl* control = it->second;
  t.erase(it);
  return control;
}

bool ReleaseAll(const PointerControl* control) {
  return std::erase_if(Table(), [&](const auto& e) { return e.second == control; }) > 0;
}

void Fingers(std::vector<int>& out) {
  out.clear();
  for (const auto& e : Table()) out.push_back(e.first);
}

bool Empty() {
  return Table().empty();
}

}  // namespace PointerCapture

}  // namespace Ostrel::Platform
