/*
 * Keeps values in a flat vector searched linearly by property id, with at most one entry per id.
 * Setters go through Slot, which finds or appends the entry and stamps its kind; getters go
 * through FindEntry and check that kind before reading. The overloads taking a name turn it into
 * an id with PropertyId first, which adds an unknown name even on a read.
 */
#include "platform/material_property_block.h"

#include <algorithm>
#include <string>

namespace Ostrel::Platform {

int PropertyId(std::string_view name) {
  // A handful of names exist (the shader's parameters), so a linear scan beats hashing.
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // An id is the name's index, so this list may only grow at the end: the first name gets 0, the
  // next 1.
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
    // Setting a colour on an id that held a float reuses its entry; GetFloat then returns 0,
    // because the kind no longer matches.
    e.kind = kind;
    return e;
  }
  if (entries_.size() == entries_.capacity())
    entries_.reserve(std::max(kMinCapacity, entries_.size() * 2));
  Entry& e = entries_.emplace_back();
  e.id = id;
  e.kind = kind;
  return e;
}

MaterialPropertyBlock::MaterialPropertyBlock(const MaterialPropertyBlock& other) {
  entries_.reserve(std::max(kMinCapacity, other.entries_.size()));
  entries_.assign(other.entries_.begin(), other.entries_.end());
}

MaterialPropertyBlock& MaterialPropertyBlock::operator=(const MaterialPropertyBlock& other) {
  if (this == &other) return *this;
  if (entries_.capacity() < other.entries_.size())
    entries_.reserve(std::max(kMinCapacity, other.entries_.size()));
  entries_.assign(other.entries_.begin(), other.entries_.end());
  return *this;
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
