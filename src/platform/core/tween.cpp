/*
 * Animates node transforms, image fills and plain numbers from a pool of slots held by the current
 * Services. Creating a tween takes a slot and returns a TweenRef, an index plus a generation,
 * through which options are set until the tween ends. Tick waits out each tween's delay, reads its
 * start value, applies the eased value and ends it after the last play. Callbacks may create or
 * kill tweens while this runs, so liveness is checked again after them, and slots ended during a
 * Tick are reused only once it is over.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fail.h"
#include "platform/core/libm.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Platform {
namespace {

// Sums of 1/60 s steps drift below the exact total; this keeps a 1 s play from costing a frame.
constexpr float kTweenTimeSlack = 1e-5f;

// The kind decides which fields of a Tween count: MoveY and MoveLocalY use only the y of `from`
// and `to`, Value and Fill only the x, and Shake uses `from` as its rest position.
enum class Kind : uint8_t {
  Move,
  MoveY,
  MoveLocal,
  MoveLocalY,
  Scale,
  LocalRotate,
  Value,
  Fill,
  Shake
};

// Dead: finished and invisible to refs, but its callbacks may still be on the call stack, so the
// slot is only cleared and reused once the current Tick is over.
enum class State : uint8_t { Free, Live, Dead };

// `vibrato` is the number of swings per second, `randomness` an angle in degrees and `strength`
// the length of the offset in the node's local space. `direction` has unit length once a swing has
// begun.
struct ShakeState {
  float strength = 0.0f;
  int vibrato = 0;
  float randomness = 0.0f;
  bool fadeOut = false;
  int segment = -1;  // vibration whose offset is showing; -1 before the first
  glm::vec3 direction{0.0f};
};

struct Tween {
  // Goes up each time the slot's tween ends, so older refs stop matching. It is never 0, since
  // Resolve takes 0 as an empty ref.
  uint32_t generation = 1;
  State state = State::Free;
  Kind kind = Kind::Value;
  Ease ease = Ease::OutQuad;
  RepeatMode loopType = RepeatMode::Restart;
  bool started = false;  // delay over, start value read
  int plays = 1;         // -1 = forever
  int play = 0;          // index of the current play
  float duration = 0.0f;
  float delayLeft = 0.0f;
  float elapsed = 0.0f;  // seconds into the current play
  // Creation order; Tick and Kill leave alone tweens created after they began.
  uint64_t serial = 0;
  const void* target = nullptr;  // what Kill matches: the node or image driven
  const void* key = nullptr;     // extra kill key from SetTarget
  Node* node = nullptr;
  Image* image = nullptr;
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  ShakeState shake;
  std::function<void(float)> onValue;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

// `live` counts the slots in state Live. A slot index sits in `freeSlots` only while its slot is
// Free, and in `pendingRelease` from its end during a Tick until that Tick is over.
struct Pool {
  // A deque keeps every tween at its address while callbacks append new ones.
  std::deque<Tween> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> pendingRelease;
  // Slots ever handed out (the highest index + 1): only these can hold a live tween, so the
  // walks stop there and slots made ahead cost nothing until used.
  uint32_t used = 0;
  uint64_t nextSerial = 1;
  int live = 0;
  bool ticking = false;
};

Pool& P() {
  return CurrentServices().Get<Pool>(Services::Slot::Tweens);
}

Tween* Resolve(uint32_t index, uint32_t generation) {
  Pool& p = P();
  // A default ref, a ref to an ended tween and a ref whose slot now holds another tween all give
  // null here, so calls on them do nothing.
  if (generation == 0 || index >= p.slots.size()) return nullptr;
  Tween& t = p.slots[index];
  return t.state == State::Live && t.generation == generation ? &t : nullptr;
}

void Release(uint32_t index) {
  Pool& p = P();
  Tween& t = p.slots[index];
  Tween fresh;
  // The generation outlives the reset; starting again at 1 would let old refs match a later tween
  // in this slot.
  fresh.generation = t.generation;
  t = std::move(fresh);
  p.freeSlots.push_back(index);
}

// Ends the tween at once for every ref; the completion, if asked, runs after that, so a callback
// that kills its own tween again does nothing.
void End(uint32_t index, bool runCompletion) {
  Pool& p = P();
  Tween& t = p.slots[index];
  t.state = State::Dead;
  // On wrapping round it skips 0, the mark of an empty ref.
  if (++t.generation == 0) t.generation = 1;
  --p.live;
  if (runCompletion && t.onComplete) t.onComplete();
  if (p.ticking)
    p.pendingRelease.push_back(index);
  else
    Release(index);
}

float Mix(float a, float b, float e) {
  // The ends are returned exactly, so a finished tween lands on its target without rounding error.
  // An e outside 0..1 is held at the nearer end.
  if (e <= 0.0f) return a;
  if (e >= 1.0f) return b;
  return a + (b - a) * e;
}

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float e) {
  return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}

glm::vec3 RandomDirection() {
  // An even z and an even angle about the z axis spread the directions evenly over the sphere. The
  // max() below keeps rounding from handing sqrt a negative number.
  const float z = Random::Range(-1.0f, 1.0f);
  const float angle = glm::radians(Random::Range(0.0f, 360.0f));
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * Libm::Cos(angle), r * Libm::Sin(angle), z};
}

glm::vec3 NextShakeDirection(const ShakeState& s) {
  if (s.segment < 0 || s.randomness >= 180.0f) return RandomDirection();
  // Swing back through the origin, off by up to `randomness` degrees about a random axis.
  const glm::vec3 base = -s.direction;
  // The cross product gives an axis at right angles to `base`, so turning about it moves the
  // direction by the full angle. It is zero when the random direction is parallel to `base`; then
  // the x axis is tried, and if `base` lies along x, the y axis is at right angles to it. With a
  // randomness of 90 the next swing is 0 to 90 degrees off the exact opposite.
  glm::vec3 axis = Math::Normalize(glm::cross(base, RandomDirection()));
  if (axis == glm::vec3(0.0f)) axis = Math::Normalize(glm::cross(base, glm::vec3(1, 0, 0)));
  if (axis == glm::vec3(0.0f)) axis = glm::vec3(0, 1, 0);
  const float angle = glm::radians(Random::Range(0.0f, std::max(0.0f, s.randomness)));
  return Math::AngleAxis(angle, axis) * base;
}

int ShakeSegments(const Tween& t) {
  // A vibrato of 10 over 0.5 s gives 5 swings. At least one is kept, so the divisions by this
  // count are valid.
  return std::max(1, static_cast<int>(std::lrint(t.shake.vibrato * t.duration)));
}

void ApplyShake(Tween& t, float f) {
  ShakeState& s = t.shake;
  if (f >= 1.0f) {
    // The end puts the node back exactly where the shake found it.
    t.node->SetLocalPosition(t.from);
    return;
  }
  const int n = ShakeSegments(t);
  // With 5 swings, f = 0.5 falls in swing 2, and with fadeOut its strength is 1 - 2/5 = 0.6. The
  // min() covers an f just below 1 whose product rounds up to n.
  const int segment = std::min(n - 1, static_cast<int>(f * static_cast<float>(n)));
  // The offset holds still within a swing, so random numbers are drawn once per swing shown, not
  // once per frame.
  if (segment == s.segment) return;
  s.direction = NextShakeDirection(s);
  s.segment = segment;
  const float fade = s.fadeOut ? 1.0f - static_cast<float>(segment) / static_cast<float>(n) : 1.0f;
  t.node->SetLocalPosition(t.from + s.direction * (s.strength * fade));
}

// Reads the start value: "to" tweens begin from wherever their target is when the delay ends.
void Begin(Tween& t) {
  t.started = true;
  switch (t.kind) {
    case Kind::Move:
      t.from = t.node->Position();
      break;
    case Kind::MoveY:
      t.from.y = t.node->Position().y;
      break;
    case Kind::MoveLocal:
      t.from = t.node->LocalPosition();
      break;
    case Kind::MoveLocalY:
      t.from.y = t.node->LocalPosition().y;
      break;
    case Kind::Scale:
      t.from = t.node->LocalScale();
      break;
    case Kind::LocalRotate:
      t.from = t.node->LocalEulerAngles();
      // Moves each target angle by whole turns to within 180 degrees of the start, so the rotation
      // takes the short way: from 350 to 10 the target becomes 370, a turn of 20 degrees.
      for (int i = 0; i < 3; ++i) t.to[i] = t.from[i] + std::remainder(t.to[i] - t.from[i], 360.0f);
      break;
    case Kind::Value:
      break;
    case Kind::Fill:
      t.from.x = t.image->FillAmount();
      break;
    case Kind::Shake:
      t.from = t.node->LocalPosition();
      t.shake.segment = -1;
      break;
  }
}

// Shows the tween at fraction f (0..1) of the given play. A Value tween calls back from here.
void Apply(Tween& t, float f, int play) {
  if (t.kind == Kind::Shake) {
    ApplyShake(t, f);
    return;
  }
  // Odd plays run the same curve backwards, so f = 0.25 is eased as 0.75. In Restart mode each
  // play starts again from `from`.
  const bool reversed = t.loopType == RepeatMode::BackAndForth && play % 2 == 1;
  const float e = EaseProgress(t.ease, reversed ? 1.0f - f : f);
  switch (t.kind) {
    case Kind::Move:
      t.node->SetPosition(Mix(t.from, t.to, e));
      break;
    case Kind::MoveY: {
      // The position is read again each time, so x and z stay free for other code or another tween
      // to move.
      glm::vec3 p = t.node->Position();
      p.y = Mix(t.from.y, t.to.y, e);
      t.node->SetPosition(p);
      break;
    }
    case Kind::MoveLocal:
      t.node->SetLocalPosition(Mix(t.from, t.to, e));
      break;
    case Kind::MoveLocalY: {
      glm::vec3 p = t.node->LocalPosition();
      p.y = Mix(t.from.y, t.to.y, e);
      t.node->SetLocalPosition(p);
      break;
    }
    case Kind::Scale:
      t.node->SetLocalScale(Mix(t.from, t.to, e));
      break;
    case Kind::LocalRotate:
      t.node->SetLocalRotation(Math::EulerToQuat(Mix(t.from, t.to, e)));
      break;
    case Kind::Value:
      if (t.onValue) t.onValue(Mix(t.from.x, t.to.x, e));
      break;
    case Kind::Fill:
      t.image->SetFillAmount(Mix(t.from.x, t.to.x, e));
      break;
    case Kind::Shake:
      break;
  }
}

bool StillLive(const Tween& t, uint32_t generation) {
  // The generation is compared as well, because a callback can end the tween and its slot may
  // already hold a new one.
  return t.state == State::Live && t.generation == generation;
}

// Jumps to the end of the final play (the current one when looping forever) and completes.
void CompleteNow(uint32_t index) {
  Tween& t = P().slots[index];
  const uint32_t generation = t.generation;
  // A tween completed during its delay has no start value yet, and a BackAndForth tween may need
  // one, since it can finish there.
  if (!t.started) Begin(t);
  // The play number decides which end is final: two BackAndForth plays end on play 1, which is
  // reversed, and so on the start value.
  Apply(t, 1.0f, t.plays > 0 ? t.plays - 1 : t.play);
  if (StillLive(t, generation)) End(index, true);
}

void Advance(uint32_t index, float dt) {
  Tween& t = P().slots[index];
  const uint32_t generation = t.generation;
  if (!t.started) {
    t.delayLeft -= dt;
    if (t.delayLeft > kTweenTimeSlack) return;
    // What the frame had left after the delay goes into the first play: a delay of 0.1 s and a
    // step of 0.25 s start it 0.15 s in.
    dt = std::max(0.0f, -t.delayLeft);
    t.delayLeft = 0.0f;
    Begin(t);
  }
  // With no duration the loop below could not finish and the fraction would divide by zero. Such a
  // tween completes at once, even one set to repeat forever.
  if (t.duration <= kTweenTimeSlack) {
    CompleteNow(index);
    return;
  }
  t.elapsed += dt;
  // One long step can cross several plays: with a duration of 1 s and endless plays, 2.5 s elapsed
  // moves on two plays and leaves 0.5 s. The skipped plays are not shown and call nothing.
  while (t.elapsed + kTweenTimeSlack >= t.duration) {
    if (t.plays > 0 && t.play + 1 >= t.plays) {
      Apply(t, 1.0f, t.play);
      if (StillLive(t, generation) && t.onUpdate) t.onUpdate();
      if (StillLive(t, generation)) End(index, true);
      return;
    }
    // The slack lets a play end slightly early, which would make the remainder negative without
    // the max().
    t.elapsed = std::max(0.0f, t.elapsed - t.duration);
    ++t.play;
    // Makes ApplyShake treat the new play's first swing as new; otherwise a one-swing shake would
    // keep its old offset. It also starts that swing in a fresh random direction.
    t.shake.segment = -1;
  }
  Apply(t, t.elapsed / t.duration, t.play);
  if (StillLive(t, generation) && t.onUpdate) t.onUpdate();
}

void InstallNodeHookOnce() {
  // The flag is shared by the whole process, so the hook is added once however many Services there
  // are.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Scene::AddNodeDestroyedHook(&Tweens::ForgetNode);
}

// Takes a free slot if there is one, else appends. Free slots were reset by Release or are newly
// made, so only the fields that differ from the defaults are set here; callers add what their kind
// needs before the first Tick.
Tween& Create(Kind kind, float duration, TweenRef& ref) {
  InstallNodeHookOnce();
  Pool& p = P();
  uint32_t index;
  if (!p.freeSlots.empty()) {
    index = p.freeSlots.back();
    p.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(p.slots.size());
    p.slots.emplace_back();
  }
  p.used = std::max(p.used, index + 1);
  Tween& t = p.slots[index];
  t.state = State::Live;
  t.kind = kind;
  t.duration = duration;
  t.serial = p.nextSerial++;
  ++p.live;
  ref = TweenRef(index, t.generation);
  return t;
}

// Null when the node is missing; the ref then stays empty (inactive).
Tween* NodeTween(Kind kind, Node* node, const glm::vec3& to, float duration, const char* what,
                 TweenRef& ref) {
  // The caller gets an empty ref, so options chained onto it have no effect.
  if (!node) {
    std::fprintf(stderr, "Tweens::%s: the node is null; pass the node to animate.\n", what);
    return nullptr;
  }
  Tween& t = Create(kind, duration, ref);
  t.node = node;
  t.target = node;
  t.to = to;
  return &t;
}

TweenRef NodeTween(Kind kind, Node* node, const glm::vec3& to, float duration, const char* what) {
  TweenRef ref;
  NodeTween(kind, node, to, duration, what, ref);
  return ref;
}

bool IsComponentOf(const void* key, const Node* node) {
  // A key may be the component's address as seen through another base class, which can differ from
  // its Component address. dynamic_cast to const void* gives the address of the whole object, so
  // both forms are compared.
  for (const auto& c : node->Components())
    if (c.get() == key || dynamic_cast<const void*>(c.get()) == key) return true;
  return false;
}

}  // namespace

TweenRef& TweenRef::SetDelay(float seconds) {
  // Once the tween has started, a new delay is ignored.
  if (Tween* t = Resolve(index_, generation_); t && !t->started)
    t->delayLeft = std::max(0.0f, seconds);
  return *this;
}

TweenRef& TweenRef::WithEase(Ease ease) {
  if (Tween* t = Resolve(index_, generation_)) t->ease = ease;
  return *this;
}

TweenRef& TweenRef::Repeat(int plays, RepeatMode type) {
  if (Tween* t = Resolve(index_, generation_)) {
    // A negative count means forever, and 0 counts as one play.
    t->plays = plays < 0 ? -1 : std::max(1, plays);
    t->loopType = type;
  }
  return *this;
}

TweenRef& TweenRef::Then(std::function<void()> callback) {
  if (Tween* t = Resolve(index_, generation_)) t->onComplete = std::move(callback);
  return *this;
}

TweenRef& TweenRef::OnUpdate(std::function<void()> callback) {
  if (Tween* t = Resolve(index_, generation_)) t->onUpdate = std::move(callback);
  return *this;
}

TweenRef& TweenRef::SetTarget(const void* target) {
  // This adds a second key for Tweens::Kill; the node or image being driven still matches too.
  if (Tween* t = Resolve(index_, generation_)) t->key = target;
  return *this;
}

bool TweenRef::IsActive() const {
  return Resolve(index_, generation_) != nullptr;
}

// With `complete` the tween jumps to its final value and its Then callback runs. Without it the
// target stays as it is and no callback runs.
void TweenRef::Kill(bool complete) {
  if (!Resolve(index_, generation_)) return;
  if (complete)
    CompleteNow(index_);
  else
    End(index_, false);
}

namespace Tweens {

TweenRef Move(Node* node, const glm::vec3& worldTarget, float duration) {
  return NodeTween(Kind::Move, node, worldTarget, duration, "Move");
}

TweenRef MoveY(Node* node, float worldY, float duration) {
  return NodeTween(Kind::MoveY, node, {0.0f, worldY, 0.0f}, duration, "MoveY");
}

TweenRef MoveLocal(Node* node, const glm::vec3& localTarget, float duration) {
  return NodeTween(Kind::MoveLocal, node, localTarget, duration, "MoveLocal");
}

TweenRef MoveLocalY(Node* node, float localY, float duration) {
  return NodeTween(Kind::MoveLocalY, node, {0.0f, localY, 0.0f}, duration, "MoveLocalY");
}

TweenRef Scale(Node* node, const glm::vec3& target, float duration) {
  return NodeTween(Kind::Scale, node, target, duration, "Scale");
}

TweenRef LocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration) {
  return NodeTween(Kind::LocalRotate, node, eulerDegrees, duration, "LocalRotate");
}

TweenRef Value(float from, float to, float duration, std::function<void(float)> onValue) {
  TweenRef ref;
  // Nothing is called yet: `onValue` first runs when the tween is advanced or completed.
  Tween& t = Create(Kind::Value, duration, ref);
  t.from.x = from;
  t.to.x = to;
  t.onValue = std::move(onValue);
  return ref;
}

TweenRef Fill(Image* image, float target, float duration) {
  if (!image) {
    std::fprintf(stderr, "Tweens::Fill: the image is null; pass the image to fill.\n");
    return {};
  }
  TweenRef ref;
  Tween& t = Create(Kind::Fill, duration, ref);
  t.image = image;
  t.target = image;
  t.to.x = target;
  return ref;
}

TweenRef ShakePosition(Node* node, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
  TweenRef ref;
  if (Tween* t = NodeTween(Kind::Shake, node, glm::vec3(0.0f), duration, "ShakePosition", ref)) {
    t->shake.strength = strength;
    t->shake.vibrato = std::max(0, vibrato);
    t->shake.randomness = randomness;
    t->shake.fadeOut = fadeOut;
  }
  return ref;
}

int Kill(const void* target, bool complete) {
  if (!target) return 0;
  Pool& p = P();
  // Tweens created by a completion callback get this serial or a higher one, so a callback that
  // starts a new tween on the same target neither loses it nor keeps this walk going.
  const uint64_t limit = p.nextSerial;
  int killed = 0;
  for (uint32_t i = 0; i < p.used; ++i) {
    const Tween& t = p.slots[i];
    if (t.state != State::Live || t.serial >= limit) continue;
    if (t.target != target && t.key != target) continue;
    // Counts what this walk ends itself; a matching tween that a callback ended first is not
    // included.
    ++killed;
    if (complete)
      CompleteNow(i);
    else
      End(i, false);
  }
  return killed;
}

void KillAll() {
  Pool& p = P();
  // No completions run here, so the targets stay at their current values.
  for (uint32_t i = 0; i < p.used; ++i)
    if (p.slots[i].state == State::Live) End(i, false);
}

void Reset() {
  Pool& p = P();
  // Replacing the pool during a Tick would destroy the slots that Tick is still walking.
  if (p.ticking) Fail(std::logic_error("Tweens::Reset: called from a tween callback"));
  KillAll();
  p = Pool{};
}

int ActiveCount() {
  return P().live;
}

void Reserve(std::size_t count) {
  Pool& p = P();
  p.pendingRelease.reserve(count);
  p.freeSlots.reserve(count);
  const std::size_t made = p.slots.size();
  if (count <= made) return;
  p.slots.resize(count);
  // Free slots are taken from the back: the new ones go beneath, the lowest index on top.
  std::vector<uint32_t> below;
  // With 2 slots made, slot 1 free and a count of 5, the list becomes 4, 3, 2, 1: Create takes
  // slot 1 first and then 2. Keeping to low indexes keeps `used` small, and with it the walks.
  below.reserve(count);
  for (std::size_t i = count; i-- > made;) below.push_back(static_cast<uint32_t>(i));
  below.insert(below.end(), p.freeSlots.begin(), p.freeSlots.end());
  p.freeSlots.swap(below);
}

// Ends tweens without completing them, so the departing node is not written to and no completion
// runs. The component list is read for keyed tweens, so the node must still be intact when this is
// called.
void ForgetNode(Node* node) {
  Pool& p = P();
  if (!node || p.live == 0) return;
  for (uint32_t i = 0; i < p.used; ++i) {
    const Tween& t = p.slots[i];
    if (t.state != State::Live) continue;
    const bool drivesNode = t.node == node || (t.image && t.image->GetNode() == node);
    // A tween keyed to this node or one of its components ends too, even if it drives something
    // else or only reports a value.
    const bool keyedToNode = t.key && (t.key == node || IsComponentOf(t.key, node));
    if (drivesNode || keyedToNode) End(i, false);
  }
}

void Tick(float deltaTime) {
  Pool& p = P();
  if (p.live == 0) return;
  // A callback's new tween may take a free slot further along in this walk. The serial limit
  // leaves it for the next Tick, so it does not get time from before it existed.
  const uint64_t limit = p.nextSerial;
  p.ticking = true;
  const uint32_t count = p.used;
  for (uint32_t i = 0; i < count; ++i) {
    const Tween& t = p.slots[i];
    if (t.state == State::Live && t.serial < limit) Advance(i, deltaTime);
  }
  p.ticking = false;
  // The walk is over and its callbacks have returned, so the ended slots can be cleared and
  // offered for reuse.
  for (uint32_t index : p.pendingRelease) Release(index);
  p.pendingRelease.clear();
}

}  // namespace Tweens
}  // namespace Ostrel::Platform
