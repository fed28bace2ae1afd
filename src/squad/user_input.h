// The on-screen joystick of a run. Steering follows the pointer, not the joystick; the joystick
// matters because a finger resting on it is over a control, and such fingers never steer.
#pragma once

#include "platform/core/component.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_joystick.h"

namespace Ostrel::Kv {

enum class ControlType : int { Detail = 0, Instruction = 1 };

class UserInput : public Platform::Behaviour {
 public:
  // Chooses the instruction scheme, which keeps the joystick's node shown.
  void Init();

  static void Describe(Platform::FieldList<UserInput>& f);

  Platform::Joystick* moveJoystick = nullptr;
  ControlType controlType = ControlType::Detail;
};

}  // namespace Ostrel::Kv
