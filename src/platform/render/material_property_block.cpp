/*
 * Stores float and colour values under integer property ids, which PropertyId hands out per name.
 * Setters go through Slot, which finds or makes the id's entry; getters go through FindEntry and
 * fall back to a default when the id is unset or holds the other kind. Entries fill a fixed inline
 * array before spilling into a vector, and look-ups scan them in that order.
 */
#include "platform/render/material_property_block.h"

#include <algorithm>
#include <string>

namespace Ostrel::Platform {

int PropertyId(std::string_view name) {
  // A handful of names exist (the shader's parameters), so a linear scan beats hashing.
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // The id is the name's index, so names must keep their places: the first name seen is 0, the
  // next new one 1.
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::FindEntry(int id) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (inline_[i].id == id) return &inline_[i];
  for (const Entry& e : overflow_)
    if (e.id == id) return &e;
  return nullptr;
}

MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(int id, Kind kind) {
  Entry* e = const_cast<Entry*>(FindEntry(id));
  if (!e) {
    e = count_ < kInline ? &inline_[count_++] : &overflow_.emplace_back();
    e->id = id;
  }
  // One id has one entry, so setting a float over a colour changes its kind, and GetColor then
  // gives the default.
  e->kind = kind;
  return *e;
}

bool operator==(const MaterialPropertyBlock& a, const MaterialPropertyBlock& b) {
  return a.count_ == b.count_ && a.overflow_ == b.overflow_ &&
         std::equal(a.inline_.begin(), a.inline_.begin() + static_cast<std::ptrdiff_t>(a.count_),
                    b.inline_.begin());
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

// Asking about a name not seen before also gives it an id.
bool MaterialPropertyBlock::Has(std::string_view name) const {
  return FindEntry(PropertyId(name)) != nullptr;
}

}  // namespace Ostrel::Platform
