/*
 * Keeps a small set of float and colour values by property id, in insertion order. Slot finds or
 * creates the entry a setter writes, while the Find methods report whether an id is set and the
 * Get methods build on them, dropping that answer. The name overloads turn the name into an id
 * first, which adds an unseen name to the table.
 */
#include "platform/render/property_overrides.h"

#include <algorithm>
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

const PropertyOverrides::Entry* PropertyOverrides::FindEntry(int id) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (inline_[i].id == id) return &inline_[i];
  // The vector is used only once the inline entries are full, so a part-filled array means there
  // is nothing more to search.
  if (count_ < kInline) return nullptr;
  for (const Entry& e : overflow_)
    if (e.id == id) return &e;
  return nullptr;
}

PropertyOverrides::Entry& PropertyOverrides::Slot(int id, Kind kind) {
  Entry* e = const_cast<Entry*>(FindEntry(id));
  if (!e) {
    // With room for 6 inline, the seventh distinct id goes to the vector and the count stays at 6.
    // A later spill may move the vector's entries, so the returned reference is for immediate use.
    e = count_ < kInline ? &inline_[count_++] : &overflow_.emplace_back();
    e->id = id;
  }
  e->kind = kind;
  return *e;
}

// Order counts: the same values first set in a different order compare unequal. Inline slots past
// the count are ignored.
bool operator==(const PropertyOverrides& a, const PropertyOverrides& b) {
  return a.count_ == b.count_ && a.overflow_ == b.overflow_ &&
         std::equal(a.inline_.begin(), a.inline_.begin() + static_cast<std::ptrdiff_t>(a.count_),
                    b.inline_.begin());
}

void PropertyOverrides::SetFloat(int id, float value) {
  Slot(id, Kind::Float).value = value;
}

void PropertyOverrides::SetColor(int id, const Color& value) {
  Slot(id, Kind::Color).color = value;
}

// An entry of the other kind still returns true, with 0, so a caller can tell it from an id that
// was never set.
bool PropertyOverrides::FindFloat(int id, float& out) const {
  const Entry* e = FindEntry(id);
  if (!e) return false;
  out = e->kind == Kind::Float ? e->value : 0.0f;
  return true;
}

float PropertyOverrides::GetFloat(int id) const {
  float value = 0.0f;
  FindFloat(id, value);
  return value;
}

float PropertyOverrides::GetFloat(std::string_view name) const {
  return GetFloat(PropertyId(name));
}

bool PropertyOverrides::FindColor(int id, Color& out) const {
  const Entry* e = FindEntry(id);
  if (!e) return false;
  out = e->kind == Kind::Color ? e->color : Color{};
  return true;
}

Color PropertyOverrides::GetColor(int id) const {
  Color value{};
  FindColor(id, value);
  return value;
}

Color PropertyOverrides::GetColor(std::string_view name) const {
  return GetColor(PropertyId(name));
}

bool PropertyOverrides::Has(std::string_view name) const {
  return FindEntry(PropertyId(name)) != nullptr;
}

}  // namespace Ostrel::Platform
