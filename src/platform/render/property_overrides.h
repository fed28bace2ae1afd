// A small set of named float and colour values: the per-object overrides a renderer applies on
// top of its shared material, and a material's own parameters. Names are interned once into
// property ids, so setting a value every frame compares ints and allocates nothing after the
// first time a block sees a property.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace Ostrel::Platform {

// The id of a property name; equal names give equal ids for the life of the process.
int PropertyId(std::string_view name);

class PropertyOverrides {
 public:
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
  void SetFloat(int id, float value);
  void SetColor(std::string_view name, const Color& value) { SetColor(PropertyId(name), value); }
  void SetColor(int id, const Color& value);

  // A value that was never set reads as 0 (float) or white (colour).
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  bool Has(std::string_view name) const;
  bool Has(int id) const { return FindEntry(id) != nullptr; }
  // Has and Get in one look: false when id was never set, else true with out set to the value
  // (0 or white when id holds the other kind).
  bool FindFloat(int id, float& out) const;
  bool FindColor(int id, Color& out) const;

  bool Empty() const { return count_ == 0; }
  // Drops every value but keeps the storage.
  void Clear() {
    count_ = 0;
    overflow_.clear();
  }

  friend bool operator==(const PropertyOverrides& a, const PropertyOverrides& b);

 private:
  // Blocks hold a few values; that many live inside the block, so making or copying a block
  // allocates nothing. Values beyond them spill into a vector.
  static constexpr std::size_t kInline = 6;

  enum class Kind { Float, Color };
  struct Entry {
    int id = 0;
    Kind kind = Kind::Float;
    float value = 0.0f;
    Color color{};
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  const Entry* FindEntry(int id) const;
  Entry& Slot(int id, Kind kind);

  // The count first, beside the first values: a look-up then reads one cache line or two.
  std::size_t count_ = 0;
  std::array<Entry, kInline> inline_{};
  std::vector<Entry> overflow_;  // used once the inline values are all taken
};

}  // namespace Ostrel::Platform
