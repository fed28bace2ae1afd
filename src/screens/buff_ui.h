// One stat-buff icon of the run HUD: a clone of the HUD's buff template whose first child holds
// the timer image (its fill is the elapsed fraction of the buff) and whose first grandchild
// holds the buff's icon picture. Hidden until its buff is gained.
#pragma once

#include "foundation/constant.h"
#include "platform/core/node.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Kv {

class StatBuff;

class BuffUI {
 public:
  // Sets the icon picture and hides the icon. Throws std::logic_error when the node lacks the
  // timer image on child 0 or the icon image on that child's child 0.
  BuffUI(BuffType buffType, Platform::Node* node);

  void SetActive(bool value);
  void SetBuff(StatBuff* value) { buff = value; }
  // Fill = elapsed fraction of the buff: 0 when just gained, 1 at expiry.
  void Update();
  bool IsActive() const { return isActive_; }

  BuffType type;
  Platform::Image* img;
  Platform::Node* obj;
  StatBuff* buff = nullptr;

 private:
  bool isActive_ = false;
};

}  // namespace Ostrel::Kv
