// Shared materials, looked up by name: every renderer that names the same material draws with
// the same parameters, so changing one (a turret's "_Fresnelfalloff") changes them all. A
// material stays at the same address for the life of the process, so holders keep pointers.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/type_registry.h"
#include "platform/render/material_property_block.h"

namespace Ostrel::Platform {

class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}
  Material(const Material&) = delete;
  Material& operator=(const Material&) = delete;

  const std::string& Name() const { return name_; }

  void SetFloat(std::string_view property, float value) { params_.SetFloat(property, value); }
  // An unset parameter reads as 0 / white, like a shader's default.
  float GetFloat(std::string_view property) const { return params_.GetFloat(property); }
  void SetColor(std::string_view property, const Color& value) {
    params_.SetColor(property, value);
  }
  Color GetColor(std::string_view property) const { return params_.GetColor(property); }
  bool HasProperty(std::string_view property) const { return params_.Has(property); }
  const MaterialPropertyBlock& Parameters() const { return params_; }

 private:
  std::string name_;
  MaterialPropertyBlock params_;
};

namespace Materials {
// The material of that name, made empty on first use. Never null.
Material* Get(std::string_view name);
Material* Find(std::string_view name);  // nullptr when no one has used the name yet
}  // namespace Materials

template <>
struct FieldCodec<Material*> {
  // A material name (the material is made on first use), or null.
  static void Read(Material*& out, const SceneValue& j, FieldReader& r);
};

}  // namespace Ostrel::Platform
