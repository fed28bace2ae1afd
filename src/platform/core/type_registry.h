// The field registry: every component type that scene files name registers its type name and
// its fields once, so the scene loader needs no per-type code and cloning can copy components
// and re-point references into the copied tree.
//
//   struct Spinner : Script {
//     float speed = 1;  Node* target = nullptr;
//     static void Describe(FieldList<Spinner>& f) { f.Field("speed",
//     &Spinner::speed).Field("target", &Spinner::target); }
//   };
//   TypeRegistry::Global().Add<Spinner>("Spinner");
// A reference the script dereferences unchecked is declared with Required(): the scene then
// fails to load while it is unset, instead of the script tripping over it mid-run. A count that
// sizes something (a pool, a burst) is declared with Count() and a sane maximum.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/scene_value.h"

namespace Ostrel::Platform {

// A scene file that cannot be used. The message names the file, the node path and the field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Context of one field being read from a scene file.
class FieldReader {
 public:
  FieldReader(std::string file, Scene& scene) : file_(std::move(file)), scene_(scene) {}
  Node* ResolveNode(const std::string& path) const;
  [[noreturn]] void Fail(const std::string& what) const;
  Scene& GetScene() const { return scene_; }

  std::string nodePath;
  std::string field;

 private:
  std::string file_;
  Scene& scene_;
};

// Originals to copies while a node tree is cloned.
class CloneMap {
 public:
  void Add(const Node* from, Node* to) { nodes_[from] = to; }
  void Add(const Component* from, Component* to) { components_[from] = to; }
  Node* Map(Node* n) const {
    auto it = nodes_.find(n);
    return it == nodes_.end() ? n : it->second;
  }
  Component* Map(Component* c) const {
    auto it = components_.find(c);
    return it == components_.end() ? c : it->second;
  }

 private:
  std::unordered_map<const Node*, Node*> nodes_;
  std::unordered_map<const Component*, Component*> components_;
};

struct FieldInfo {
  std::string name;
  std::function<void(void*, const SceneValue&, FieldReader&)> read;
  std::function<void(void*, const CloneMap&)> remap;  // empty when the field holds no reference
  std::function<bool(const void*)> isUnset;           // set only for required references
};

template <class M>
struct FieldCodec {
  static_assert(sizeof(M) == 0, "no scene-file codec for this field type");
};

template <class M>
concept HasRemap = requires(M& v, const CloneMap& m) {
  FieldCodec<M>::Remap(v, m);
};

template <class T>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldInfo>& out) : out_(out) {}
  template <class M, class C>
  FieldList& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type");
    FieldInfo info;
    info.name = std::move(name);
    info.read = [member](void* obj, const SceneValue& j, FieldReader& r) {
      FieldCodec<M>::Read(static_cast<T*>(obj)->*member, j, r);
    };
    if constexpr (HasRemap<M>) {
      info.remap = [member](void* obj, const CloneMap& m) {
        FieldCodec<M>::Remap(static_cast<T*>(obj)->*member, m);
      };
    }
    out_.push_back(std::move(info));
    return *this;
  }

  // A field read by another codec than its type's own (a name checked against a list).
  template <class Codec, class M, class C>
  FieldList& FieldAs(std::string name, M C::*member) {
    Field(std::move(name), member);
    out_.back().read = [member](void* obj, const SceneValue& j, FieldReader& r) {
      Codec::Read(static_cast<T*>(obj)->*member, j, r);
    };
    return *this;
  }

  // A value handed to the type's own setter, for a field the object has to react to.
  template <class M, class C>
  FieldList& Setter(std::string name, void (C::*set)(M)) {
    static_assert(std::is_base_of_v<C, T>, "the setter must belong to the described type");
    using V = std::remove_cvref_t<M>;
    FieldInfo info;
    info.name = std::move(name);
    info.read = [set](void* obj, const SceneValue& j, FieldReader& r) {
      V v{};
      FieldCodec<V>::Read(v, j, r);
      (static_cast<T*>(obj)->*set)(v);
    };
    out_.push_back(std::move(info));
    return *this;
  }

  // A reference that must be set in the scene file.
  template <class M, class C>
  requires std::is_pointer_v<M> FieldList& Required(std::string name, M C::*member) {
    Field(std::move(name), member);
    out_.back().isUnset = [member](const void* obj) {
      return static_cast<const T*>(obj)->*member == nullptr;
    };
    return *this;
  }

  // A whole number from 0 to max.
  template <class M, class C>
  requires std::is_integral_v<M> FieldList& Count(std::string name, M C::*member, M max) {
    Field(std::move(name), member);
    out_.back().read = [member, max](void* obj, const SceneValue& j, FieldReader& r) {
      M n{};
      FieldCodec<M>::Read(n, j, r);
      if (std::cmp_less(n, 0) || n > max)
        r.Fail("must be a count from 0 to " + std::to_string(max));
      static_cast<T*>(obj)->*member = n;
    };
    return *this;
  }

 private:
  std::vector<FieldInfo>& out_;
};

template <class T>
concept Describable = requires(FieldList<T>& f) {
  T::Describe(f);
};

// Reads a JSON object into the fields; a key that names no field is an error, and so is a
// required reference left unset.
void ReadFields(void* object, const std::vector<FieldInfo>& fields, const SceneValue& j,
                FieldReader& r, std::string_view skipKey = {});

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  template <class T>
  void Add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.clone = [](const Component& c) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    };
    if constexpr (Describable<T>) {
      FieldList<T> list(info.fields);
      T::Describe(list);
    }
    Insert(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  void Insert(TypeInfo info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

// ---- codecs of the common field types ----

template <class M>
requires std::is_arithmetic_v<M>
struct FieldCodec<M> {
  static void Read(M& out, const SceneValue& j, FieldReader& r) {
    if constexpr (std::is_same_v<M, bool>) {
      if (!j.IsBool()) r.Fail("expected true or false");
      out = j.Bool();
    } else if constexpr (std::is_integral_v<M>) {
      if (!j.IsInteger()) r.Fail("expected an integer");
      if (!std::in_range<M>(j.Integer())) r.Fail("integer out of range");
      out = static_cast<M>(j.Integer());
    } else {
      if (!j.IsNumber()) r.Fail("expected a number");
      const double d = j.Number();
      if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<M>::max())))
        r.Fail("number out of range");
      out = static_cast<M>(d);
    }
  }
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M> {
  static void Read(M& out, const SceneValue& j, FieldReader& r) {
    std::underlying_type_t<M> n{};
    FieldCodec<std::underlying_type_t<M>>::Read(n, j, r);
    out = static_cast<M>(n);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& out, const SceneValue& j, FieldReader& r);
};

template <>
struct FieldCodec<glm::vec2> {
  static void Read(glm::vec2& out, const SceneValue& j, FieldReader& r);
};
template <>
struct FieldCodec<glm::vec3> {
  static void Read(glm::vec3& out, const SceneValue& j, FieldReader& r);
};
template <>
struct FieldCodec<glm::vec4> {
  static void Read(glm::vec4& out, const SceneValue& j, FieldReader& r);
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  static void Read(Color& out, const SceneValue& j, FieldReader& r);
};
template <>
struct FieldCodec<AnimationCurve> {
  // [[time, value, inTangent, outTangent], ...]
  static void Read(AnimationCurve& out, const SceneValue& j, FieldReader& r);
};

template <>
struct FieldCodec<Node*> {
  // A node path from the scene root, or null.
  static void Read(Node*& out, const SceneValue& j, FieldReader& r);
  static void Remap(Node*& v, const CloneMap& m) { v = m.Map(v); }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<T*> {
  // The path of the node that carries the component, or null.
  static void Read(T*& out, const SceneValue& j, FieldReader& r) {
    Node* n = nullptr;
    FieldCodec<Node*>::Read(n, j, r);
    if (!n) {
      out = nullptr;
      return;
    }
    out = n->GetComponent<T>();
    if (!out) r.Fail("node '" + n->Path() + "' has no component of the field's type");
  }
  static void Remap(T*& v, const CloneMap& m) {
    if (v) v = static_cast<T*>(m.Map(static_cast<Component*>(v)));
  }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  static void Read(std::vector<M>& out, const SceneValue& j, FieldReader& r) {
    if (!j.IsArray()) r.Fail("expected an array");
    out.clear();
    out.resize(j.Size());
    const std::string field = r.field;
    for (size_t i = 0; i < j.Size(); ++i) {
      r.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<M>::Read(out[i], j[i], r);
    }
    r.field = field;
  }
  static void Remap(std::vector<M>& v, const CloneMap& m) requires HasRemap<M> {
    for (M& e : v) FieldCodec<M>::Remap(e, m);
  }
};

template <class M, size_t N>
struct FieldCodec<std::array<M, N>> {
  static void Read(std::array<M, N>& out, const SceneValue& j, FieldReader& r) {
    if (!j.IsArray() || j.Size() != N) r.Fail("expected an array of " + std::to_string(N));
    const std::string field = r.field;
    for (size_t i = 0; i < N; ++i) {
      r.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<M>::Read(out[i], j[i], r);
    }
    r.field = field;
  }
  static void Remap(std::array<M, N>& v, const CloneMap& m) requires HasRemap<M> {
    for (M& e : v) FieldCodec<M>::Remap(e, m);
  }
};

// Plain structs inside components (e.g. a pool entry) describe their fields the same way.
template <class S>
const std::vector<FieldInfo>& StructFields() {
  static const std::vector<FieldInfo> fields = [] {
    std::vector<FieldInfo> f;
    FieldList<S> list(f);
    S::Describe(list);
    return f;
  }();
  return fields;
}

template <class S>
requires(std::is_class_v<S>&& Describable<S> &&
         !std::is_base_of_v<Component, S>) struct FieldCodec<S> {
  static void Read(S& out, const SceneValue& j, FieldReader& r) {
    if (!j.IsObject()) r.Fail("expected an object");
    const std::string field = r.field;
    ReadFields(&out, StructFields<S>(), j, r);
    r.field = field;
  }
  static void Remap(S& v, const CloneMap& m) {
    for (const FieldInfo& f : StructFields<S>())
      if (f.remap) f.remap(&v, m);
  }
};

}  // namespace Ostrel::Platform
