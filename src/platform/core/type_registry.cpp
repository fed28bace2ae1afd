/*
 * Turns scene-file values into component fields and keeps the table of registered component types.
 * ReadFields matches each key of an object to its FieldInfo and calls that entry's reader, which
 * goes through a codec; a described struct inside a component comes back into ReadFields. One
 * FieldReader travels along and carries the node path and the dotted field name, so a failure at
 * any depth can name its place. The codecs rely on Fail never returning: after a failed check the
 * code simply goes on as if the value were good.
 */
#include "platform/core/type_registry.h"

#include <charconv>

#include "platform/core/fail.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {

Node* FieldReader::ResolveNode(const std::string& path) const {
  Node* n = scene_.Find(path);
  if (!n) Fail("no node at path '" + path + "'");
  return n;
}

void FieldReader::Fail(const std::string& what) const {
  std::string msg = file_ + ": node '" + nodePath + "'";
  if (!field.empty()) msg += ": field '" + field + "'";
  Platform::Fail(SceneError(msg + ": " + what));
}

// Works in two passes: first the keys present in the file, then the required references. With
// r.field "pool" on entry, the key "size" is read under the name "pool.size".
void ReadFields(void* object, const std::vector<FieldInfo>& fields, const SceneValue& j,
                FieldReader& r, std::string_view skipKey) {
  const std::string outer = r.field;
  j.ForEachMember([&](std::string_view key, SceneValue value) {
    // An empty skipKey turns skipping off, so an empty key in the file still fails as unknown.
    if (!skipKey.empty() && key == skipKey) return;
    r.field = outer.empty() ? std::string(key) : outer + "." + std::string(key);
    const FieldInfo* info = nullptr;
    for (const FieldInfo& f : fields)
      if (f.name == key) {
        info = &f;
        break;
      }
    if (!info) r.Fail("unknown field");
    info->read(object, value, r);
  });
  // Looks at the object, not at the keys seen, so an omitted key that leaves the pointer null
  // fails just like an explicit null.
  for (const FieldInfo& f : fields)
    if (f.isUnset && f.isUnset(object)) {
      r.field = outer.empty() ? f.name : outer + "." + f.name;
      r.Fail("a required reference is not set");
    }
  r.field = outer;
}

// Built on the first call, so other static initialisers can register types whatever order they run
// in.
TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

// Overwrites a matching entry in place, so pointers handed out by Find stay valid but show the new
// contents.
void TypeRegistry::Insert(TypeInfo info) {
  for (auto& t : types_)
    if (t->name == info.name || t->type == info.type) {
      *t = std::move(info);  // registering twice (tests, re-init) replaces the entry
      return;
    }
  // Each TypeInfo has its own allocation; growing the vector does not move those that Find
  // returned.
  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  for (const auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

// ---- codecs ----

void FieldCodec<std::string>::Read(std::string& out, const SceneValue& j, FieldReader& r) {
  if (!j.IsString()) r.Fail("expected a string");
  out = j.String();
}

namespace {
// out points to the first of N floats that lie side by side, as the components of a glm vector do.
template <int N>
void ReadFloats(float* out, const SceneValue& j, FieldReader& r) {
  if (!j.IsArray() || j.Size() != N)
    r.Fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) FieldCodec<float>::Read(out[i], j[i], r);
}
}  // namespace

void FieldCodec<glm::vec2>::Read(glm::vec2& out, const SceneValue& j, FieldReader& r) {
  ReadFloats<2>(&out.x, j, r);
}
void FieldCodec<glm::vec3>::Read(glm::vec3& out, const SceneValue& j, FieldReader& r) {
  ReadFloats<3>(&out.x, j, r);
}
void FieldCodec<glm::vec4>::Read(glm::vec4& out, const SceneValue& j, FieldReader& r) {
  ReadFloats<4>(&out.x, j, r);
}

void FieldCodec<Color>::Read(Color& out, const SceneValue& j, FieldReader& r) {
  if (j.IsString()) {
    const std::string& s = j.String();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    float ch[4] = {1, 1, 1, 1};
    // "#FF8000" has size 7, so i runs 0 to 2 and reads the pairs at offsets 1, 3 and 5: 1, 128/255
    // and 0. Alpha keeps its preset 1.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      unsigned v = 0;
      const char* first = s.data() + 1 + i * 2;
      auto [p, ec] = std::from_chars(first, first + 2, v, 16);
      // from_chars accepts "1G" as 1 and stops at the G, so the end pointer must be checked as
      // well.
      if (ec != std::errc() || p != first + 2) r.Fail("bad hex digits in colour '" + s + "'");
      ch[i] = static_cast<float>(v) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return;
  }
  if (!j.IsArray() || (j.Size() != 3 && j.Size() != 4))
    r.Fail("expected a colour [r, g, b] or [r, g, b, a]");
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.Size(); ++i) FieldCodec<float>::Read(ch[i], j[i], r);
  out = {ch[0], ch[1], ch[2], ch[3]};
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& out, const SceneValue& j, FieldReader& r) {
  if (!j.IsArray()) r.Fail("expected a curve: an array of [time, value, inTangent, outTangent]");
  std::vector<CurveKey> keys;
  for (size_t i = 0; i < j.Size(); ++i) {
    const SceneValue k = j[i];
    if (!k.IsArray() || (k.Size() != 2 && k.Size() != 4))
      r.Fail("a curve key is [time, value] or [time, value, inTangent, outTangent]");
    // A [time, value] key keeps zero for both tangents.
    float v[4] = {0, 0, 0, 0};
    for (size_t x = 0; x < k.Size(); ++x) FieldCodec<float>::Read(v[x], k[x], r);
    keys.push_back({v[0], v[1], v[2], v[3]});
  }
  out = AnimationCurve(std::move(keys));
}

void FieldCodec<Node*>::Read(Node*& out, const SceneValue& j, FieldReader& r) {
  if (j.IsNull()) {
    out = nullptr;
    return;
  }
  if (!j.IsString()) r.Fail("expected a node path");
  // The path is looked up at once, so the target node must already be in the scene when this field
  // is read.
  out = r.ResolveNode(j.String());
}

}  // namespace Ostrel::Platform
