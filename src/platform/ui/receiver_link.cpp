/*
 * Threads the links into one doubly linked list, newest at the head, using pointers inside the
 * links; joined_ guards both operations, so the destructor can leave without knowing whether the
 * link had joined.
 */
#include "platform/ui/receiver_link.h"

namespace Ostrel::Platform {
namespace {
ReceiverLink*& Head() {
  static ReceiverLink* head = nullptr;
  return head;
}
}  // namespace

void ReceiverLink::Join() {
  if (joined_) return;
  joined_ = true;
  prev_ = nullptr;
  next_ = Head();
  if (next_) next_->prev_ = this;
  Head() = this;
}

void ReceiverLink::Leave() {
  if (!joined_) return;
  joined_ = false;
  if (prev_)
    prev_->next_ = next_;
  else
    Head() = next_;
  if (next_) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
}

const ReceiverLink* ReceiverLink::First() {
  return Head();
}

}  // namespace Ostrel::Platform
