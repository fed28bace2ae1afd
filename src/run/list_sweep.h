// The run controller's sweep of a flat list of moving objects. It walks from the last index to
// the first and re-reads the list at every index, so removing the current element leaves the
// walk intact and an element appended meanwhile lies above the start and waits for the next
// tick. A finished element is removed in place (order kept) and destroyed right after; the
// others are updated. Nothing is allocated.
#pragma once

#include <cstddef>
#include <vector>

namespace Ostrel::Kv {

template <class T, class IsFinished, class Step>
void SweepFromLast(std::vector<T*>& list, IsFinished&& isFinished, Step&& step) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;  // an update removed elements above
    T* element = list[i];
    if (isFinished(*element)) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      element->Destroy();
    } else {
      step(*element);
    }
  }
}

}  // namespace Ostrel::Kv
