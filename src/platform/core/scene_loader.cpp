/*
 * Builds a scene from JSON text in two passes. The first walks the node tree depth first: it
 * creates each node, sets its transform and active flag, attaches its components and queues their
 * JSON. The second fills in the queued component fields, by which time the whole tree exists. One
 * FieldReader serves both passes, and its nodePath and field have to be kept up to date because
 * they are what an error reports as the place of the problem.
 */
#include "platform/core/scene_loader.h"

#include <fstream>
#include <sstream>

#include "platform/core/fail.h"
#include "platform/core/json_parse.h"
#include "platform/core/math.h"

namespace Ostrel::Platform {
namespace {

using Json = nlohmann::json;

// One component waiting for the second pass. The pointers are borrowed: the node owns the
// component and `json` points into the parsed document, so that document must stay alive and
// unchanged until the queue is read.
struct PendingFields {
  Component* component;
  const TypeInfo* type;
  const Json* json;
  std::string nodePath;
};

const char* const kNodeKeys[] = {"name",  "active",     "position", "rotation",
                                 "scale", "components", "children"};

// The builder recurses, and so do the node tree's own walks; the real scenes nest 5 deep.
constexpr int kMaxNodeDepth = 64;

void BuildNode(Scene& scene, const Json& j, Node* parent, const std::string& parentPath, int depth,
               FieldReader& r, std::vector<PendingFields>& pending) {
  // Until this node's own name is known, errors are reported against its parent.
  r.nodePath = parentPath.empty() ? "<root>" : parentPath;
  r.field.clear();
  // Top-level nodes have depth 1, so 64 levels load and the 65th fails.
  if (depth > kMaxNodeDepth) {
    r.field = "children";
    r.Fail("nodes nest more than " + std::to_string(kMaxNodeDepth) + " levels deep");
  }
  if (!j.is_object()) r.Fail("a node must be an object");
  // The key is tested before it is read because operator[] on a const JSON object requires the key
  // to exist.
  if (!j.contains("name") || !j["name"].is_string()) r.Fail("a node needs a \"name\" string");
  const std::string name = j["name"].get<std::string>();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  r.nodePath = path;
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    // Rejecting unknown keys makes a misspelling such as "postion" fail the load instead of
    // leaving the node at its default position.
    for (const char* k : kNodeKeys) known = known || it.key() == k;
    if (!known) {
      r.field = it.key();
      r.Fail("unknown node key");
    }
  }

  Node* node = scene.CreateNode(name, parent);
  if (j.contains("position")) {
    r.field = "position";
    glm::vec3 p;
    FieldCodec<glm::vec3>::Read(p, SceneValue(&j["position"]), r);
    node->SetLocalPosition(p);
  }
  if (j.contains("rotation")) {
    r.field = "rotation";
    glm::vec3 e;
    FieldCodec<glm::vec3>::Read(e, SceneValue(&j["rotation"]), r);
    node->SetLocalEulerAngles(e);
  }
  if (j.contains("scale")) {
    r.field = "scale";
    glm::vec3 s;
    FieldCodec<glm::vec3>::Read(s, SceneValue(&j["scale"]), r);
    node->SetLocalScale(s);
  }
  if (j.contains("active")) {
    r.field = "active";
    bool a = true;
    FieldCodec<bool>::Read(a, SceneValue(&j["active"]), r);
    node->SetActive(a);
  }
  r.field.clear();

  if (j.contains("components")) {
    const Json& comps = j["components"];
    if (!comps.is_array()) {
      r.field = "components";
      r.Fail("expected an array of components");
    }
    for (const Json& c : comps) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        r.field = "components";
        r.Fail("a component needs a \"type\" string");
      }
      const std::string typeName = c["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Global().Find(typeName);
      if (!type) {
        r.field = "type";
        r.Fail("unknown component type '" + typeName + "'");
      }
      std::unique_ptr<Component> comp = type->create();
      // The plain pointer is taken before the move, which leaves `comp` empty.
      Component* raw = comp.get();
      node->Attach(std::move(comp));
      pending.push_back({raw, type, &c, path});
    }
  }
  if (j.contains("children")) {
    const Json& kids = j["children"];
    if (!kids.is_array()) {
      r.field = "children";
      r.Fail("expected an array of nodes");
    }
    // Each call sets nodePath afresh on entry, so the path left behind by the previous sibling's
    // subtree does no harm.
    for (const Json& k : kids) BuildNode(scene, k, node, path, depth + 1, r, pending);
  }
}

size_t LineOf(const std::string& text, size_t byte) {
  size_t line = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

std::unique_ptr<Scene> LoadSceneJson(const std::string& text, const std::string& fileName) {
  JsonParseError error;
  Json root = ParseJson(text, error);
  if (error.failed) {
    Fail(SceneError(fileName + ": syntax error at line " +
                    std::to_string(LineOf(text, error.byte)) + ": " + error.what));
  }
  // The unique_ptr frees the half-built scene if any later step throws.
  auto scene = std::make_unique<Scene>(fileName);
  FieldReader reader(fileName, *scene);
  if (!root.is_object() || !root.contains("nodes") || !root["nodes"].is_array()) {
    reader.nodePath = "<root>";
    reader.Fail("a scene file is an object with a \"nodes\" array");
  }
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "nodes" && it.key() != "name") {
      reader.nodePath = "<root>";
      reader.field = it.key();
      reader.Fail("unknown scene key");
    }

  // Nodes and components first, so that fields can refer to any node of the file.
  std::vector<PendingFields> pending;
  Catching<Json::exception>(
      [&] {
        // The empty parent path makes a top-level node's path just its name; a child "B" of "A"
        // then gets "A/B".
        for (const Json& n : root["nodes"]) BuildNode(*scene, n, nullptr, "", 1, reader, pending);
        for (const PendingFields& p : pending) {
          reader.nodePath = p.nodePath;
          reader.field.clear();
          ReadFields(p.component, p.type->fields, SceneValue(p.json), reader, "type");
        }
      },
      // A value the checks above let through; the reader knows where.
      [&](const Json::exception& e) { reader.Fail(e.what()); });
  return scene;
}

std::unique_ptr<Scene> LoadSceneFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(SceneError(path + ": cannot open the scene file"));
  std::stringstream ss;
  // An empty file gives an empty string here, which goes on to the parser like any other text.
  ss << in.rdbuf();
  return LoadSceneJson(ss.str(), path);
}

}  // namespace Ostrel::Platform
