// A skeletal animation state machine: named bool and trigger parameters, one weight (0..1) per
// layer that blends the layer over the base layer, and per layer the state it plays with that
// state's playback time. Transitions, declared in the scene ("transitions") or from code, move a
// layer into a state when their parameter rises: a trigger when it is set (the transition
// consumes it), a bool when it turns true. Parameters are declared in the scene ("bools",
// "triggers") or from code; using an undeclared one is a scene mistake, reported once per
// animator on stderr and otherwise ignored. The animator keeps the clock only: game code turns
// the states and times into a pose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

struct AnimatorTransition {
  int layer = 0;
  std::string when;  // the parameter whose rise fires it
  std::string to;    // the state the layer enters, at time 0
  // Whether firing while the layer already plays `to` starts it again; a death that must not
  // replay when hit twice says false.
  bool restart = true;

  static void Describe(FieldList<AnimatorTransition>& f);
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator&) = default;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // false when undeclared
  // A trigger stays set until a transition consumes it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Clears the trigger and says whether it was set: what a transition does when it fires.
  bool ConsumeTrigger(std::string_view name);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // Layer 0 is the base layer and always weighs 1. Weights are clamped to 0..1; an unknown
  // layer is reported and ignored (reads as 0).
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  // The base layer's state.
  const std::string& CurrentState() const { return LayerState(0); }
  // The state a layer plays ("" for none, or an unknown layer) and seconds since it began.
  const std::string& LayerState(int layer) const;
  float LayerTime(int layer) const;
  // Starts a state from time 0 on a layer (the base layer by default).
  void Play(std::string state, int layer = 0);

  // Declares parameters from code (scene files use the fields). Redeclaring is harmless.
  void AddBool(std::string name);
  void AddTrigger(std::string name);
  void SetLayerCount(int count);  // at least 1; new layers weigh 0 and play nothing
  void AddTransition(AnimatorTransition transition);

  // Moves every layer's clock on by dt seconds, then fires the transitions whose parameters
  // rose since the last step; a state entered now shows time 0.
  void Advance(float dt);

  // Builds the parameters and layers from the scene fields.
  void Awake() override;
  // Starts over, as a fresh animator: parameters false, weights 0, the entry state at time 0.
  void OnEnable() override;
  void Update() override;

  static void Describe(FieldList<Animator>& f);

 private:
  struct Param {
    std::string name;
    bool isTrigger = false;
    bool value = false;
    bool seen = false;  // a bool's value when the transitions last looked
  };
  struct Layer {
    float weight = 0.0f;
    std::string state;
    float time = 0.0f;
  };
  Param* FindParam(std::string_view name, bool isTrigger);
  const Param* FindParam(std::string_view name, bool isTrigger) const;
  Param* FindAnyParam(std::string_view name);
  void ReportMisuse(const char* kind, std::string_view name, const char* field) const;
  bool Rose(Param& p);

  // Scene fields: names of the declared parameters, the layer count, the entry state and the
  // transitions.
  std::vector<std::string> bools_;
  std::vector<std::string> triggers_;
  int layerCount_ = 1;
  std::string state_;
  std::vector<AnimatorTransition> transitions_;

  std::vector<Param> params_;
  std::vector<Layer> layers_{Layer{1.0f, {}, 0.0f}};
  mutable bool reported_ = false;
};

}  // namespace Ostrel::Platform
