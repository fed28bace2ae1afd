/*
 * Runs the animator's parameters, layers and transitions. Awake builds params_ and layers_ from
 * the declared fields, OnEnable resets them, and Update passes the frame time to Advance. Setting
 * a bool or trigger just stores a value; Advance later compares it with what was seen before and
 * moves layers into new states. Play and SetLayerWeight act on a layer at once, without waiting
 * for Advance.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/node.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {

void AnimatorTransition::Describe(FieldList<AnimatorTransition>& f) {
  f.Field("layer", &AnimatorTransition::layer)
      .Field("when", &AnimatorTransition::when)
      .Field("to", &AnimatorTransition::to)
      .Field("restart", &AnimatorTransition::restart);
}

void Animator::Awake() {
  // Cleared first, so a repeated Awake or a copied animator does not end up with its parameters
  // listed twice.
  params_.clear();
  for (const std::string& name : bools_) params_.push_back({name, false, false, false});
  for (const std::string& name : triggers_) params_.push_back({name, true, false, false});
  SetLayerCount(layerCount_);
}

// Values set before enabling are lost here. Layers above the base are left with no state, while
// the base layer gets weight 1 and the entry state back.
void Animator::OnEnable() {
  for (Param& p : params_) p.value = p.seen = false;
  for (Layer& layer : layers_) layer = {0.0f, {}, 0.0f};
  layers_[0] = {1.0f, state_, 0.0f};
}

void Animator::Update() {
  Advance(Time::DeltaTime());
}

Animator::Param* Animator::FindParam(std::string_view name, bool isTrigger) {
  for (Param& p : params_)
    if (p.isTrigger == isTrigger && p.name == name) return &p;
  return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name, bool isTrigger) const {
  // The search changes nothing, so the cast just shares the loop; the result is const again on
  // return.
  return const_cast<Animator*>(this)->FindParam(name, isTrigger);
}

// Transitions name a parameter without its kind. If a bool and a trigger share a name, the one
// earlier in params_ is found, which after Awake is the bool.
Animator::Param* Animator::FindAnyParam(std::string_view name) {
  for (Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::ReportMisuse(const char* kind, std::string_view name, const char* field) const {
  // Once per animator: a typo in a parameter name would otherwise flood stderr every frame.
  if (reported_) return;
  // One flag covers every kind of mistake, so the first report silences the later ones. It is
  // mutable because the const getters report too.
  reported_ = true;
  const std::string path = GetNode() ? GetNode()->Path() : std::string("(detached)");
  // The name is a string_view and may lack a terminating zero, hence the explicit length.
  std::fprintf(stderr, "Animator on '%s': %s '%.*s' is not declared; add it to the \"%s\" field\n",
               path.c_str(), kind, static_cast<int>(name.size()), name.data(), field);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = FindParam(name, false))
    p->value = value;
  else
    ReportMisuse("bool", name, "bools");
}

bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(name, false);
  if (!p) ReportMisuse("bool", name, "bools");
  return p && p->value;
}

void Animator::SetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, true))
    p->value = true;
  else
    ReportMisuse("trigger", name, "triggers");
}

void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = FindParam(name, true))
    p->value = false;
  else
    ReportMisuse("trigger", name, "triggers");
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = FindParam(name, true);
  if (!p) ReportMisuse("trigger", name, "triggers");
  return p && p->value;
}

bool Animator::ConsumeTrigger(std::string_view name) {
  Param* p = FindParam(name, true);
  if (!p) {
    ReportMisuse("trigger", name, "triggers");
    return false;
  }
  const bool was = p->value;
  p->value = false;
  return was;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) {
    ReportMisuse("layer", std::to_string(layer), "layers");
    return;
  }
  if (layer == 0) return;  // the base layer always weighs 1
  layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].weight;
}

const std::string& Animator::LayerState(int layer) const {
  // Static, so the reference returned for an unknown layer stays valid.
  static const std::string none;
  if (layer < 0 || layer >= LayerCount()) return none;
  return layers_[static_cast<size_t>(layer)].state;
}

float Animator::LayerTime(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return layers_[static_cast<size_t>(layer)].time;
}

void Animator::Play(std::string state, int layer) {
  if (layer < 0 || layer >= LayerCount()) {
    ReportMisuse("layer", std::to_string(layer), "layers");
    return;
  }
  Layer& l = layers_[static_cast<size_t>(layer)];
  // Playing the state that is already current starts it over.
  l.state = std::move(state);
  l.time = 0.0f;
}

void Animator::AddBool(std::string name) {
  if (FindParam(name, false)) return;
  // Stored in bools_ as well, because Awake rebuilds params_ from the lists and would otherwise
  // drop it.
  bools_.push_back(name);
  params_.push_back({std::move(name), false, false, false});
}

void Animator::AddTrigger(std::string name) {
  if (FindParam(name, true)) return;
  triggers_.push_back(name);
  params_.push_back({std::move(name), true, false, false});
}

void Animator::SetLayerCount(int count) {
  // A count of 0 or less becomes 1, which keeps layers_[0] valid for the code that uses it
  // unchecked. Existing layers keep their state and time; shrinking drops the highest ones.
  layerCount_ = std::max(count, 1);
  layers_.resize(static_cast<size_t>(layerCount_));
  layers_[0].weight = 1.0f;
  // Only an empty base state is filled in, so changing the count does not interrupt what is
  // playing.
  if (layers_[0].state.empty()) layers_[0].state = state_;
}

void Animator::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
}

// A set trigger counts as risen until consumed. A bool must also have been false at the last look:
// held true over three steps, it fires in the first and not in the next two.
bool Animator::Rose(Param& p) {
  return p.value && (p.isTrigger || !p.seen);
}

void Animator::Advance(float dt) {
  // Clocks move before the transitions, so a state entered in this step reads 0 rather than dt.
  for (Layer& layer : layers_) layer.time += dt;
  // Every transition sees the parameters as they were before any fired; triggers are consumed
  // and bools remembered afterwards, so two transitions on one parameter both fire.
  for (const AnimatorTransition& t : transitions_) {
    Param* p = FindAnyParam(t.when);
    if (!p) {
      // The message puts quotes around the field, so the inner quotes make it print "bools" or
      // "triggers".
      ReportMisuse("transition parameter", t.when, "bools\" or \"triggers");
      continue;
    }
    if (t.layer < 0 || t.layer >= LayerCount()) {
      ReportMisuse("layer", std::to_string(t.layer), "layers");
      continue;
    }
    if (!Rose(*p)) continue;
    Layer& layer = layers_[static_cast<size_t>(t.layer)];
    // Earlier transitions have already changed the layer, so this compares with the newest state.
    // When several fire on one layer, the last one that is not skipped decides.
    if (layer.state == t.to && !t.restart) continue;
    layer.state = t.to;
    layer.time = 0.0f;
  }
  // A trigger is cleared even if its transition was skipped. One that no transition names stays
  // set for ConsumeTrigger.
  for (const AnimatorTransition& t : transitions_)
    if (Param* p = FindAnyParam(t.when); p && p->isTrigger) p->value = false;
  // A bool that goes true, false and true again between two steps shows no rise, because seen was
  // true already.
  for (Param& p : params_)
    if (!p.isTrigger) p.seen = p.value;
}

void Animator::Describe(FieldList<Animator>& f) {
  f.Field("bools", &Animator::bools_)
      .Field("triggers", &Animator::triggers_)
      .Field("layers", &Animator::layerCount_)
      .Field("state", &Animator::state_)
      .Field("transitions", &Animator::transitions_);
}

}  // namespace Ostrel::Platform
