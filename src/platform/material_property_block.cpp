#include "platform/material_property_block.h"

#include <string>

namespace Ostrel::Platform {

int PropertyId(std::string_view name) {
  // A handful of names exist (the shader's parameters), so a linear scan beats hashing.
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::FindEntry(int id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(int id, Kind kind) {
  for (Entry& e : entries_) {
    if (e.id != id) continue;
    e.kind = kind;
    return e;
  }
  Entry& e = entries_.emplace_back();
  e.id = id;
  e.kind = kind;
  return e;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
  Slot(id, Kind::Float).value = value;
}

void MaterialPropertyBlock::SetColor(int id, const Color& value) {
  Slot(id, Kind::Color).color = value;
}

float MaterialPropertyBlock::GetFloat(int id) const {
  const Entry* e = FindEntry(id);
  return e && e->kind == Kind::Float ? e->value : 0.0f;
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  return GetFloat(PropertyId(name));
}

Color MaterialPropertyBlock::GetColor(int id) const {
  const Entry* e = FindEntry(id);
  return e && e->kind == Kind::Color ? e->color : Color{};
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  return GetColor(PropertyId(name));
}

bool MaterialPropertyBlock::Has(std::string_view name) const {
  return FindEntry(PropertyId(name)) != nullptr;
}

}  // namespace Ostrel::Platform
