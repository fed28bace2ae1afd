// The real game scene, broken on purpose in the ways that used to abort mid-run or crash: the
// game refuses it at load with one line naming the file, the node and the field, and exit code 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The first component of that type anywhere in the tree.
Json* FindComponent(Json& nodes, const std::string& type) {
  // Goes depth first, looking at a node's own components before its children. The result points
  // into the tree passed in, so edits through it change that tree, and it holds just until the
  // tree is restructured.
  for (Json& node : nodes) {
    if (node.contains("components"))
      for (Json& c : node["components"])
        if (c["type"] == type) return &c;
    if (node.contains("children"))
      if (Json* found = FindComponent(node["children"], type)) return found;
  }
  return nullptr;
}

struct Outcome {
  int exitCode;
  std::string stderrText;
};

// Runs a headless game scene long enough to reach its end screens.
Outcome RunGameScene(const std::string& caseName, const std::string& gameJson) {
  // Each case has its own folder, emptied first so that output from an earlier run can't be
  // mistaken for this one's.
  const fs::path dir = fs::path(::testing::TempDir()) / ("broken_scene_" + caseName);
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  fs::copy_file(fs::path(REARGUARD_ASSETS_DIR) / "scenes" / "home.json",
                dir / "scenes" / "home.json");
  // The temporary stream closes at the end of this statement, so the whole scene is on disk before
  // the game starts.
  std::ofstream(dir / "scenes" / "game.json") << gameJson;
  // Standard output and standard error go to separate files, because the test counts the lines of
  // the error text alone.
  const std::string command = std::string(REARGUARD_BINARY) +
                              " --headless --scene game --autopilot --frames 20000" + " --assets " +
                              dir.string() + " --data-dir " + (dir / "data").string() + " > " +
                              (dir / "out").string() + " 2> " + (dir / "err").string();
  const int status = std::system(command.c_str());
  // A process ended by a signal maps to 128 plus the signal number: an abort, signal 6, gives 134.
  // A crash therefore can't pass for the expected exit code 1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(dir / "err")};
}

TEST(BrokenSceneTest, TheRealGameSceneBrokenIsRefusedAtLoadWithOneLine) {
  // The scene is parsed once, and each case receives a copy by value, so one breakage doesn't leak
  // into the next. The edits dereference the found component directly, so the real scene must
  // contain the types they name.
  const Json real = Json::parse(ReadFile(fs::path(REARGUARD_ASSETS_DIR) / "scenes" / "game.json"));
  struct Case {
    const char* name;
    std::function<std::string(Json)> breakIt;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"no_home_button",
       [](Json j) {
         FindComponent(j["nodes"], "WinPopup")->erase("homeBtn");
         return j.dump(1);
       },
       {"scenes/game.json: node 'HUD/WinPopup': field 'homeBtn': a required reference is not set"}},
      {"huge_pool",
       [](Json j) {
         (*FindComponent(j["nodes"], "PoolManager"))["poolObjects"][0]["amount"] = 2147483647;
         return j.dump(1);
       },
       {"scenes/game.json: node 'Pools': field 'poolObjects[0].amount': must be a count from 0 to "
        "10000"}},
      {"unknown_mesh",
       [](Json j) {
         (*FindComponent(j["nodes"], "Renderer"))["mesh"] = "Zombi";
         return j.dump(1);
       },
       {"scenes/game.json: node '", "field 'mesh': no mesh named 'Zombi'"}},
      {"number_beyond_double",
       [](Json j) {
         // A JSON value holds numbers as doubles and can't carry 1e400, so a marker goes in first
         // and is swapped in the dumped text. The 8 is the marker's length, and the marker must
         // not occur earlier in the scene.
         j["nodes"][0]["position"] = {0, 271828.5, 0};
         std::string text = j.dump(1);
         text.replace(text.find("271828.5"), 8, "1e400");
         return text;
       },
       {"scenes/game.json: syntax error at line ", "number overflow parsing '1e400'"}},
      // Built as text: the JSON library writes nested values recursively.
      {"nested_100000_levels",
       [](Json j) {
         std::string text = j.dump();
         std::string chain;
         // Each level opens an object and an array, and the second loop closes them in reverse
         // order. At 100000 levels the chain is far beyond the limit of 64, deep enough to strain
         // a reader that recurses per level.
         for (int i = 0; i < 100000; ++i) chain += R"({"name": "n", "children": [)";
         for (int i = 0; i < 100000; ++i) chain += "]}";
         // The leading comma makes the chain one more element of the array that closes last in the
         // text. The expected path starts at 'n/n/', so that array has to be the scene's root
         // nodes.
         text.insert(text.rfind(']'), "," + chain);
         return text;
       },
       {"scenes/game.json: node 'n/n/", "field 'children': nodes nest more than 64 levels deep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = RunGameScene(c.name, c.breakIt(real));
    EXPECT_EQ(out.exitCode, 1);
    // One newline means one complete line: silence, a second message or a missing line end all
    // fail.
    EXPECT_EQ(std::count(out.stderrText.begin(), out.stderrText.end(), '\n'), 1)
        << out.stderrText.substr(0, 400);
    // Each fragment may stand anywhere in the message, which leaves out details such as the exact
    // column. Failure output is cut to 400 characters because a deeply nested node path can be
    // long.
    for (const std::string& m : c.mentions)
      EXPECT_NE(out.stderrText.find(m), std::string::npos) << m << "\n"
                                                           << out.stderrText.substr(0, 400);
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
