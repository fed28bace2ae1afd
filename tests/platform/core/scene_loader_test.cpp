/*
 * Feeds JSON text to the scene loader and checks two things: that values and references arrive in
 * the right objects, and that bad input is refused with a SceneError whose message points at the
 * mistake. The small script types exist to be filled by the loader; their Describe functions list
 * the keys it may accept, and the fixture registers them under the names the JSON gives as "type".
 * The failure tests on JSON text go through ErrorOf, which turns a thrown error into its message
 * so that pieces of it can be searched for.
 */
#include "platform/core/scene_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/component.h"
#include "platform/render/renderer.h"

namespace Ostrel::Platform {
namespace {

// An element of Holder's list. It has a Describe of its own, so an error can name a field inside
// one element, as in 'entries[0].root'.
struct Entry {
  Node* root = nullptr;
  int amount = 0;
  bool forceActive = false;
  static void Describe(FieldList<Entry>& f) {
    f.Field("root", &Entry::root)
        .Field("amount", &Entry::amount)
        .Field("forceActive", &Entry::forceActive);
  }
};

// Gathers the kinds of value the tests load: number, text, colour, curve, list, component
// reference and vector. The JSON must spell the keys in Describe exactly, which is why 'sped' is
// refused.
struct Holder : Script {
  float speed = 1.0f;
  std::string label;
  Color tint;
  AnimationCurve curve;
  std::vector<Entry> entries;
  Holder* peer = nullptr;
  glm::vec3 offset{0};
  static void Describe(FieldList<Holder>& f) {
    f.Field("speed", &Holder::speed)
        .Field("label", &Holder::label)
        .Field("tint", &Holder::tint)
        .Field("curve", &Holder::curve)
        .Field("entries", &Holder::entries)
        .Field("peer", &Holder::peer)
        .Field("offset", &Holder::offset);
  }
};

// A script that dereferences its target unchecked and makes `copies` of something.
struct Needy : Script {
  Node* target = nullptr;
  int copies = 0;
  // Required refuses a key that is left out as well as an explicit null. Count accepts 0 to 100
  // here, so both -1 and 2147483647 are errors.
  static void Describe(FieldList<Needy>& f) {
    f.Required("target", &Needy::target).Count("copies", &Needy::copies, 100);
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so the same names go into the global registry repeatedly within
    // one process, and Add has to accept that.
    TypeRegistry::Global().Add<Holder>("Holder");
    TypeRegistry::Global().Add<Needy>("Needy");
    TypeRegistry::Global().Add<Renderer>("Renderer");
  }
  // An empty result means the text loaded. Only SceneError is caught; another exception type
  // escapes and fails the test that called this.
  static std::string ErrorOf(const std::string& text) {
    try {
      LoadSceneJson(text, "scenes/bad.json");
    } catch (const SceneError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(SceneLoaderTest, ReadsNodesFieldsReferencesAndTemplates) {
  const std::string text = R"({
    "nodes": [
      {"name": "Pools", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
      {"name": "Templates", "active": false, "children": [
        {"name": "User", "components": [{"type": "Holder", "speed": 4}]}
      ]},
      {"name": "Game", "components": [{"type": "Holder",
        "speed": 2.5, "label": "Level {0}", "tint": "#FF800080", "curve": [[0, 0, 0, 2], [1, 1]],
        "entries": [{"root": "Pools", "amount": 30, "forceActive": true}],
        "peer": "Templates/User", "offset": [0, 0, -12.4]}]}
    ]})";
  auto scene = LoadSceneJson(text, "game.json");
  Node* pools = scene->Find("Pools");
  ASSERT_NE(pools, nullptr);
  EXPECT_EQ(pools->LocalPosition(), glm::vec3(1, 2, 3));
  // A quarter turn about Y should leave the forward axis along +X. The tolerance covers rounding
  // in the rotation.
  EXPECT_NEAR(pools->Forward().x, 1.0f, 1e-5f);
  EXPECT_EQ(pools->LocalScale(), glm::vec3(2));
  Node* user = scene->Find("Templates/User");
  ASSERT_NE(user, nullptr);
  // User has no "active" key of its own; it is inactive because its parent Templates is.
  EXPECT_FALSE(user->ActiveInTree());

  auto* h = scene->Find("Game")->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->label, "Level {0}");
  // The second pair of hex digits is green: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(h->tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(h->curve.Evaluate(1.0f), 1.0f);
  ASSERT_EQ(h->entries.size(), 1u);
  EXPECT_EQ(h->entries[0].root, pools);
  EXPECT_EQ(h->entries[0].amount, 30);
  EXPECT_TRUE(h->entries[0].forceActive);
  // A component field is also written as a node path; the loader looks up the Holder on that node,
  // even inside an inactive tree.
  EXPECT_EQ(h->peer, user->GetComponent<Holder>());
  EXPECT_FLOAT_EQ(h->offset.z, -12.4f);
}

TEST_F(SceneLoaderTest, BrokenFilesNameTheFileTheNodeAndTheField) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> mentions;
  };
  // The range cases sit just past different limits: 2147483648 is one more than an int holds,
  // -1e39 and 1e300 fit a double but not a float, and 1e400 fits neither, so it is reported by
  // line instead of by field. The cases that expect a line number contain real line breaks for
  // that reason. In the count cases "target" names the script's own node, leaving "copies" as the
  // only mistake.
  const Case cases[] = {
      {"syntax error",
       "{\"nodes\": [\n {\"name\": \"A\",,}]}",
       {"scenes/bad.json", "syntax error", "line 2"}},
      {"unknown component type",
       R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       {"scenes/bad.json", "node 'A/B'", "unknown component type 'Nope'"}},
      {"unknown field",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder", "sped": 1}]}]})",
       {"node 'A'", "field 'sped'", "unknown field"}},
      {"missing reference",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder", "entries": [{"root": "Nowhere/X"}]}]}]})",
       {"node 'A'", "field 'entries[0].root'", "no node at path 'Nowhere/X'"}},
      {"wrong value type",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder", "speed": "fast"}]}]})",
       {"field 'speed'", "expected a number"}},
      {"reference to a node without the component",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder", "peer": "B"}]}, {"name": "B"}]})",
       {"field 'peer'", "node 'B' has no component"}},
      {"unknown node key",
       R"({"nodes": [{"name": "A", "postion": [0, 0, 0]}]})",
       {"node 'A'", "field 'postion'"}},
      {"not a scene", R"([1, 2])", {"scenes/bad.json", "\"nodes\" array"}},
      {"required reference left out",
       R"({"nodes": [{"name": "A", "children": [{"name": "B",
         "components": [{"type": "Needy", "copies": 2}]}]}]})",
       {"scenes/bad.json", "node 'A/B'", "field 'target'", "required reference is not set"}},
      {"required reference null",
       R"({"nodes": [{"name": "A", "components": [{"type": "Needy", "target": null}]}]})",
       {"node 'A'", "field 'target'", "required reference is not set"}},
      {"count beyond its maximum",
       R"({"nodes": [{"name": "A", "components": [{"type": "Needy", "target": "A", "copies": 2147483647}]}]})",
       {"node 'A'", "field 'copies'", "count from 0 to 100"}},
      {"negative count",
       R"({"nodes": [{"name": "A", "components": [{"type": "Needy", "target": "A", "copies": -1}]}]})",
       {"field 'copies'", "count from 0 to 100"}},
      {"integer beyond int",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder",
         "entries": [{"amount": 2147483648}]}]}]})",
       {"field 'entries[0].amount'", "integer out of range"}},
      {"float beyond float",
       R"({"nodes": [{"name": "A", "components": [{"type": "Holder", "speed": 1e300}]}]})",
       {"field 'speed'", "number out of range"}},
      {"vector beyond float",
       R"({"nodes": [{"name": "A", "position": [0, -1e39, 0]}]})",
       {"field 'position'", "number out of range"}},
      {"number beyond double",
       "{\"nodes\": [\n{\"name\": \"A\",\n \"position\": [0, 1e400, 0]}]}",
       {"scenes/bad.json", "line 3", "number overflow"}},
      {"unknown mesh",
       R"({"nodes": [{"name": "A", "components": [{"type": "Renderer", "mesh": "Zombi"}]}]})",
       {"node 'A'", "field 'mesh'", "no mesh named 'Zombi'"}},
      {"unknown material",
       R"({"nodes": [{"name": "A", "components": [{"type": "Renderer", "material": "Glw"}]}]})",
       {"node 'A'", "field 'material'", "no material named 'Glw'"}},
  };
  for (const Case& c : cases) {
    const std::string err = ErrorOf(c.text);
    // Stops the whole test, since an empty message would make every search below fail without
    // saying why. The searches themselves are EXPECTs, so one run shows each missing piece.
    ASSERT_FALSE(err.empty()) << c.what << ": loaded without an error";
    for (const std::string& m : c.mentions)
      EXPECT_NE(err.find(m), std::string::npos) << c.what << ": " << err;
  }
}

// The builder and the node tree's walks recurse, so depth has a limit well below the stack's.
TEST_F(SceneLoaderTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // Each level adds 27 characters to open and 2 to close, about 2.9 MB in all. The depth is far
  // past the limit of 64, so a loader that recursed without counting would crash here, not merely
  // fail.
  constexpr int kLevels = 100000;
  std::string text = R"({"nodes": [)";
  for (int i = 0; i < kLevels; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < kLevels; ++i) text += "]}";
  text += "]}";
  const std::string err = ErrorOf(text);
  // The message carries the path of the refused node, so failure output is cut to 200 characters.
  EXPECT_NE(err.find("scenes/bad.json: node 'n/n/n"), std::string::npos) << err.substr(0, 200);
  EXPECT_NE(err.find("field 'children': nodes nest more than 64 levels deep"), std::string::npos)
      << err.substr(0, 200);
}

TEST_F(SceneLoaderTest, MissingFileIsAClearError) {
  try {
    LoadSceneFile("/nonexistent/scene.json");
    // Without this line the test would pass when nothing is thrown, because the only check is in
    // the handler.
    FAIL() << "expected an error";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/scene.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace Ostrel::Platform
