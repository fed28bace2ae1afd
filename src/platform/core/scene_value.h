// One value of a scene file, read-only: what field codecs see. It hides the JSON library, so
// only the scene loader's own files include it and a component header stays light.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Platform {

class SceneValue {
 public:
  // `json` points at a parsed value that outlives this view (scene_loader.cpp makes them).
  explicit SceneValue(const void* json) : json_(json) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each getter expects its kind (checked with the Is... calls above).
  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  const std::string& String() const;

  // Arrays: the element count and one element.
  std::size_t Size() const;
  SceneValue operator[](std::size_t index) const;

  // Objects: every member, in key order.
  void ForEachMember(const std::function<void(std::string_view key, SceneValue value)>& f) const;

 private:
  const void* json_;
};

}  // namespace Ostrel::Platform
