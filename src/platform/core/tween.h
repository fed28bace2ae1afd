// Tweens on scaled game time: move, y move, scale, local rotate, value and image-fill tweens,
// and a positional shake. Each has a duration, a delay, an ease (out-quad by default), loops
// (yoyo reverses every other play), update and completion callbacks. Killing a target's tweens
// stops them where they are, or jumps them to the end and runs the completion.
//
//   Tweens::Move(node, {0, 0, 5}, 0.5f).SetDelay(0.2f).WithEase(Ease::Linear).Then([] {...});
//
// Tweens are recycled from a pool; a TweenRef is generation-checked, so holding one past the
// tween's end is safe (it just reports inactive). Callbacks may start and kill tweens; a tween
// started during Tick first advances on the next Tick. A destroyed node's tweens are dropped
// without completing, so none of them touches freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "platform/core/ease.h"

namespace Ostrel::Platform {

class Node;
class Image;

enum class RepeatMode : uint8_t { Restart, BackAndForth };

class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  TweenRef& SetDelay(float seconds);
  TweenRef& WithEase(Ease ease);
  // plays in all (0 counts as 1); -1 loops forever.
  TweenRef& Repeat(int plays, RepeatMode type = RepeatMode::Restart);
  TweenRef& Then(std::function<void()> callback);
  TweenRef& OnUpdate(std::function<void()> callback);
  // Extra kill key, so a value tween can be killed with its owner.
  TweenRef& SetTarget(const void* target);

  bool IsActive() const;
  void Kill(bool complete = false);

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 = none
};

namespace Tweens {

// "To" tweens read their start value when they start, after the delay.
TweenRef Move(Node* node, const glm::vec3& worldTarget, float duration);
TweenRef MoveY(Node* node, float worldY, float duration);  // x and z stay free for others
TweenRef MoveLocal(Node* node, const glm::vec3& localTarget, float duration);
TweenRef MoveLocalY(Node* node, float localY, float duration);
TweenRef Scale(Node* node, const glm::vec3& target, float duration);
// Turns each Euler angle the short way round (at most 180 degrees per axis).
TweenRef LocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration);
// Calls onValue with each value from `from` to `to`.
TweenRef Value(float from, float to, float duration, std::function<void(float)> onValue);
TweenRef Fill(Image* image, float target, float duration);
// Jumps the local position to random offsets of length up to strength about vibrato times a
// second; the first direction is fully random, each later one within `randomness` degrees of
// the reverse of the one before (180 or more: fully random every time). Fades out if asked;
// ends exactly where it started. Draws from the global generator, so seeded runs repeat.
TweenRef ShakePosition(Node* node, float duration, float strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

// Kills every tween on the target (node, image, or SetTarget key); returns how many. Tweens that
// completion callbacks start meanwhile are left alone.
int Kill(const void* target, bool complete = false);
void KillAll();
// Kills every tween and forgets the slots, so tweens advance in creation order as in a freshly
// started process; refs taken before read as inactive only while no new tween took their slot,
// so call it only when none is kept (a new engine, a new test). Not from a tween callback.
void Reset();
int ActiveCount();
// Room for count tweens live at once, so a run that never has more allocates none. The new
// slots are handed out in the order growing would have made them: tweens advance as before.
void Reserve(std::size_t count);
// Kills, without completing, the tweens of a node that is about to be freed: those driving it,
// its images, or keyed to it or one of its components. Installed as the scene's node-destroyed
// hook when the first tween starts.
void ForgetNode(Node* node);

// Advances every tween by the scaled frame delta; called by the frame loop after routines.
void Tick(float deltaTime);

}  // namespace Tweens
}  // namespace Ostrel::Platform
