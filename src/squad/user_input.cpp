/*
 * Fixes the control scheme, matches the node's visibility to it, and registers the names under
 * which its fields are described.
 */
#include "squad/user_input.h"

namespace Ostrel::Kv {

void UserInput::Init() {
  controlType = ControlType::Instruction;
  GetNode()->SetActive(controlType == ControlType::Instruction);
}

void UserInput::Describe(Platform::FieldList<UserInput>& f) {
  f.Field("moveJoystick", &UserInput::moveJoystick).Field("controlType", &UserInput::controlType);
}

}  // namespace Ostrel::Kv
