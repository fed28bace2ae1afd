/*
 * Checks what constructing a UserGroup does to the joystick it receives: with an active node the
 * control type becomes Instruction and the node stays shown, while with an inactive one the type
 * reads Detail and the node stays hidden.
 */
#include "squad/user_input.h"

#include <gtest/gtest.h>

#include "squad/squad_scene.h"
#include "squad/user_group.h"

namespace Ostrel::Kv {
namespace {

class UserInputTest : public SquadScene {
 protected:
  UserInput* MakeInput(bool active) {
    Platform::Node* node = scene.CreateNode("Joystick");
    auto* input = node->AddComponent<UserInput>();
    // The state must be set before the group is built, because its constructor acts on it.
    node->SetActive(active);
    return input;
  }
};

TEST_F(UserInputTest, AnActiveJoystickIsInitialisedByTheSquadAndStaysShown) {
  UserInput* input = MakeInput(true);
  UserGroup group(squad, input, camera);
  EXPECT_EQ(input->controlType, ControlType::Instruction);
  EXPECT_TRUE(input->GetNode()->ActiveFlag());
}

TEST_F(UserInputTest, AnInactiveJoystickIsLeftHidden) {
  UserInput* input = MakeInput(false);
  UserGroup group(squad, input, camera);
  EXPECT_EQ(input->controlType, ControlType::Detail);
  EXPECT_FALSE(input->GetNode()->ActiveFlag());
}

}  // namespace
}  // namespace Ostrel::Kv
