// The Graphics that are raycast targets and every PointerControl, linked in through a member of
// their own: the pointer-over-control test walks these few components instead of every node of
// every canvas tree, and joining or leaving allocates nothing.
#pragma once

namespace Ostrel::Platform {

class Graphic;
class PointerControl;

class ReceiverLink {
 public:
  // A graphic's link starts out of the list; a control's joins at once.
  explicit ReceiverLink(const Graphic* owner) : graphic_(owner) {}
  explicit ReceiverLink(const PointerControl* owner) : control_(owner) { Join(); }
  ~ReceiverLink() { Leave(); }
  ReceiverLink(const ReceiverLink&) = delete;
  ReceiverLink& operator=(const ReceiverLink&) = delete;

  // Both do nothing when already done.
  void Join();
  void Leave();

  // The most recently joined link; nullptr when there is none.
  static const ReceiverLink* First();
  const ReceiverLink* Next() const { return next_; }

  // Exactly one of the two is set.
  const Graphic* GraphicOwner() const { return graphic_; }
  const PointerControl* ControlOwner() const { return control_; }

 private:
  const Graphic* graphic_ = nullptr;
  const PointerControl* control_ = nullptr;
  bool joined_ = false;
  ReceiverLink* prev_ = nullptr;
  ReceiverLink* next_ = nullptr;
};

}  // namespace Ostrel::Platform
