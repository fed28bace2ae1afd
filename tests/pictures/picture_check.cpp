// picture-check: checks a screenshot of the game against the UI dump of the same run and prints
// one line per check ("ok" or "FAIL", what was measured). Exit code 0 when every check passes,
// 1 when one fails, 2 when the inputs cannot be read.
//
//   picture-check shot.png --ui ui.json --scene game.json --element HUD/Distance --element ...
//                 --colour goodBuffColor --colour badBuffColor
// Text labels are looked for in their ink colour and size from the scene file; other elements
// (buttons, images) by how they differ from the background around them.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "pictures/picture.h"
#include "pictures/picture_checks.h"
#include "pictures/scene_file.h"
#include "pictures/ui_layout.h"

namespace {

using namespace Ostrel::Kv::Pictures;

struct Settings {
  std::string picture;
  std::string ui;
  int minColours = 64;
  std::vector<std::string> elements;
  std::string scene;
  std::vector<std::string> colours;
  float hueTolerance = 20.0f;
  float minPatchShare = 0.01f;
};

bool Report(const std::string& what, const CheckResult& r) {
  std::printf("%-4s  %s: %s\n", r.passed ? "ok" : "FAIL", what.c_str(), r.detail.c_str());
  return r.passed;
}

bool CheckElement(const Picture& picture, const UiLayout& layout, const SceneFile& scene,
                  const std::string& path) {
  const UiNode* node = layout.Find(path);
  if (!node) return Report("element " + path, {false, "not in the UI dump"});
  if (!node->visible) return Report("element " + path, {false, "not visible"});
  const PixelBox box = layout.BoxOf(*node, picture);
  const ClaimMask claimed = ClaimedByOthers(layout, *node, picture);
  if (!node->text) return Report("element " + path, CheckElementDrawn(picture, box, claimed));
  const std::optional<TextStyle> style = scene.TextOf(path);
  if (!style) return Report("element " + path, {false, "no Text component in the scene file"});
  const float fontPixels = style->fontSize * layout.ScaleOf(*node, picture);
  return Report("element " + path + " \"" + *node->text + "\"",
                CheckTextDrawn(picture, box, claimed, style->colour, fontPixels));
}

int Run(const Settings& s) {
  const Picture picture = LoadPicture(s.picture);
  bool passed = Report("not blank " + s.picture, CheckNotBlank(picture, s.minColours));
  if (s.elements.empty() && s.colours.empty()) return passed ? 0 : 1;
  const SceneFile scene = SceneFile::Load(s.scene);
  if (!s.elements.empty()) {
    const UiLayout layout = UiLayout::Load(s.ui);
    for (const std::string& path : s.elements)
      passed = CheckElement(picture, layout, scene, path) && passed;
  }
  const int minPatch = static_cast<int>(s.minPatchShare * picture.width * picture.height);
  for (const std::string& field : s.colours)
    passed = Report("colour " + field,
                    CheckColourPatch(picture, scene.Colour(field), s.hueTolerance, minPatch)) &&
             passed;
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  CLI::App app{"Checks a screenshot of the game against the UI dump of the same run"};
  app.add_option("picture", s.picture, "The screenshot (PNG)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--ui", s.ui, "The UI dump of the same run")->check(CLI::ExistingFile);
  app.add_option("--min-colours", s.minColours, "Distinct colours the picture needs")
      ->capture_default_str();
  CLI::Option* scene =
      app.add_option("--scene", s.scene, "The scene file: text styles and colour fields")
          ->check(CLI::ExistingFile);
  app.add_option("--element", s.elements, "A UI node path that must show where its rect is")
      ->needs("--ui")
      ->needs(scene);
  app.add_option("--colour", s.colours, "A colour field of the scene that must cover a patch")
      ->needs(scene);
  app.add_option("--hue-tolerance", s.hueTolerance, "Degrees of hue a lit colour may drift")
      ->capture_default_str();
  app.add_option("--min-patch-share", s.minPatchShare,
                 "Share of the picture the largest patch of each colour must cover")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    return Run(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picture-check: %s\n", e.what());
    return 2;
  }
}
