// A small set of named float and colour values: the per-object overrides a renderer applies on
// top of its shared material, and a material's own parameters. Names are interned once into
// property ids, so setting a value every frame compares ints and allocates nothing after the
// first time a block sees a property.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace Ostrel::Platform {

// The id of a property name; equal names give equal ids for the life of the process.
int PropertyId(std::string_view name);

class MaterialPropertyBlock {
 public:
  // Blocks come with their renderers, mostly at scene start; room for a few values up front keeps
  // the first values set during play from allocating.
  MaterialPropertyBlock() { entries_.reserve(kMinCapacity); }
  MaterialPropertyBlock(const MaterialPropertyBlock& other);
  MaterialPropertyBlock(MaterialPropertyBlock&&) = default;
  // Reuses the storage, growing it to at least kMinCapacity, so renderers that are handed a block
  // every frame stop allocating after the first copy.
  MaterialPropertyBlock& operator=(const MaterialPropertyBlock& other);
  MaterialPropertyBlock& operator=(MaterialPropertyBlock&&) = default;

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

  bool Empty() const { return entries_.empty(); }
  // Drops every value but keeps the storage.
  void Clear() { entries_.clear(); }

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  // Blocks hold a few values; growing straight to this many saves the step-by-step regrowth.
  static constexpr std::size_t kMinCapacity = 4;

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

  std::vector<Entry> entries_;
};

}  // namespace Ostrel::Platform
