/*
 * Stores bools and triggers together in one list, told apart by a flag, and finds them by scanning
 * for name and kind. Awake builds that list from the declared names, so scene parameters exist
 * only after it has run. The setters and getters go through FindParam and pass a miss to
 * ReportMisuse. Layer weights live in a separate vector whose first entry is held at 1.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cstdio>

#include "platform/node.h"

namespace Ostrel::Platform {

void Animator::Awake() {
  // Clearing first keeps a second Awake from doubling the parameters, though it also resets their
  // values. A layer count of 3 yields the weights 1, 0, 0, and a count below 1 is raised so that
  // the base entry exists.
  params_.clear();
  for (const std::string& name : bools_) params_.push_back({name, false, false});
  for (const std::string& name : triggers_) params_.push_back({name, true, false});
  layers_ = std::max(layers_, 1);
  layerWeights_.assign(static_cast<size_t>(layers_), 0.0f);
  layerWeights_[0] = 1.0f;
}

// The kind is part of the key, so a bool and a trigger may share a name. The returned pointer is
// good only until params_ next changes size.
Animator::Param* Animator::FindParam(std::string_view name, bool isTrigger) {
  for (Param& p : params_)
    if (p.isTrigger == isTrigger && p.name == name) return &p;
  return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name, bool isTrigger) const {
  return const_cast<Animator*>(this)->FindParam(name, isTrigger);
}

void Animator::ReportMisuse(const char* kind, std::string_view name, const char* field) const {
  // Once per animator: a typo in a parameter name would otherwise flood stderr every frame.
  if (reported_) return;
  reported_ = true;
  const std::string path = GetNode() ? GetNode()->Path() : std::string("(detached)");
  // A string_view need not end in a null character, so its length is passed along with the
  // pointer.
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
  // The old value is saved before clearing, so of two calls after one SetTrigger only the first
  // returns true.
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
  layerWeights_[static_cast<size_t>(layer)] = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  return layerWeights_[static_cast<size_t>(layer)];
}

void Animator::AddBool(std::string name) {
  if (FindParam(name, false)) return;
  // The name is also added to the declared list so that a later Awake keeps it. It is copied here
  // and moved only on the next line; the other order would store an emptied string.
  bools_.push_back(name);
  params_.push_back({std::move(name), false, false});
}

void Animator::AddTrigger(std::string name) {
  if (FindParam(name, true)) return;
  triggers_.push_back(name);
  params_.push_back({std::move(name), true, false});
}

void Animator::SetLayerCount(int count) {
  layers_ = std::max(count, 1);
  // Surviving layers keep their weights, but dropped ones lose theirs: going from 3 layers to 2
  // and back leaves layer 2 at 0.
  layerWeights_.resize(static_cast<size_t>(layers_), 0.0f);
  layerWeights_[0] = 1.0f;
}

void Animator::Describe(FieldList<Animator>& f) {
  f.Field("bools", &Animator::bools_)
      .Field("triggers", &Animator::triggers_)
      .Field("layers", &Animator::layers_)
      .Field("state", &Animator::state_);
}

}  // namespace Ostrel::Platform
