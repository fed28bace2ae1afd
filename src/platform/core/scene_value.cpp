/*
 * Implements a read-only view of a parsed JSON value held as an untyped pointer. Each call casts
 * the pointer back through J() and asks the JSON library. Elements and members come back as
 * further views into the same document, so it must outlive them all.
 */
#include "platform/core/scene_value.h"

#include <nlohmann/json.hpp>

namespace Ostrel::Platform {
namespace {
// The cast is unchecked: the pointer must really be to an nlohmann::json.
const nlohmann::json& J(const void* p) {
  return *static_cast<const nlohmann::json*>(p);
}
}  // namespace

bool SceneValue::IsNull() const {
  return J(json_).is_null();
}
bool SceneValue::IsBool() const {
  return J(json_).is_boolean();
}
bool SceneValue::IsInteger() const {
  // A whole number beyond int64 (only unsigned ones can be) is no integer for the codecs.
  const nlohmann::json& j = J(json_);
  // 9223372036854775807 passes; one more does not, though IsNumber still accepts it.
  return j.is_number_integer() && !(j.is_number_unsigned() && j.get<std::uint64_t>() > INT64_MAX);
}
bool SceneValue::IsNumber() const {
  return J(json_).is_number();
}
bool SceneValue::IsString() const {
  return J(json_).is_string();
}
bool SceneValue::IsArray() const {
  return J(json_).is_array();
}
bool SceneValue::IsObject() const {
  return J(json_).is_object();
}

bool SceneValue::Bool() const {
  return J(json_).get<bool>();
}
std::int64_t SceneValue::Integer() const {
  return J(json_).get<std::int64_t>();
}
double SceneValue::Number() const {
  return J(json_).get<double>();
}
const std::string& SceneValue::String() const {
  return J(json_).get_ref<const std::string&>();
}

std::size_t SceneValue::Size() const {
  return J(json_).size();
}
SceneValue SceneValue::operator[](std::size_t index) const {
  // The library does not check the index of a const array, so it must be below Size().
  return SceneValue(&J(json_)[index]);
}

void SceneValue::ForEachMember(
    const std::function<void(std::string_view key, SceneValue value)>& f) const {
  const nlohmann::json& j = J(json_);
  for (auto it = j.begin(); it != j.end(); ++it) f(it.key(), SceneValue(&it.value()));
}

}  // namespace Ostrel::Platform
