// The data of a skeletal animation state machine: named bool and trigger parameters, one weight
// (0..1) per layer that blends the layer over the base layer, and the current state's name.
// Parameters are declared in the scene ("bools", "triggers") or from code; using an undeclared
// one is a scene mistake, reported once per animator on stderr and otherwise ignored. Pose
// playback is not done here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/type_registry.h"

namespace Ostrel::Platform {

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

  int LayerCount() const { return static_cast<int>(layerWeights_.size()); }
  // Layer 0 is the base layer and always weighs 1. Weights are clamped to 0..1; an unknown
  // layer is reported and ignored (reads as 0).
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;

  const std::string& CurrentState() const { return state_; }
  void Play(std::string state) { state_ = std::move(state); }

  // Declares parameters from code (scene files use the fields). Redeclaring is harmless.
  void AddBool(std::string name);
  void AddTrigger(std::string name);
  void SetLayerCount(int count);  // at least 1; new layers weigh 0

  // Builds the parameters and layers from the scene fields, all false / weight 0.
  void Awake() override;

  static void Describe(FieldList<Animator>& f);

 private:
  struct Param {
    std::string name;
    bool isTrigger = false;
    bool value = false;
  };
  Param* FindParam(std::string_view name, bool isTrigger);
  const Param* FindParam(std::string_view name, bool isTrigger) const;
  void ReportMisuse(const char* kind, std::string_view name, const char* field) const;

  // Scene fields: names of the declared parameters, the layer count and the entry state.
  std::vector<std::string> bools_;
  std::vector<std::string> triggers_;
  int layers_ = 1;
  std::string state_;

  std::vector<Param> params_;
  std::vector<float> layerWeights_{1.0f};
  mutable bool reported_ = false;
};

}  // namespace Ostrel::Platform
