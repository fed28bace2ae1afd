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

// Filled by the command line in main and only read by Run. The values set here are the defaults
// that apply when an option is left out.
struct Settings {
  std::string picture;
  std::string ui;
  int minColours = 64;
  std::vector<std::string> elements;
  std::string scene;
  std::vector<std::string> colours;
  float hueTolerance = 20.0f;
  float minPatchShare = 0.01f;
  std::vector<Rgb> inks;           // raw colours that must cover a patch (a body's paint)
  float minInkShare = 0.0f;        // ... and this share of the whole picture
  std::optional<Rgb> absentBelow;  // a colour (the sky) the lower part must not show
  float absentRows = 0.35f;
};

// "r,g,b" with each channel 0..1.
std::optional<Rgb> ParseRgb(const std::string& text) {
  Rgb c;
  char tail = 0;
  // The trailing %c catches leftovers. Exactly three conversions means three numbers and nothing
  // after them: "0.2,0.4" gives two and "0.2,0.4,0.6x" gives four, and both are refused.
  if (std::sscanf(text.c_str(), "%f,%f,%f%c", &c.r, &c.g, &c.b, &tail) != 3) return std::nullopt;
  // Written as a negated range test so that NaN, which sscanf accepts, is refused as well.
  for (float v : {c.r, c.g, c.b})
    if (!(v >= 0.0f && v <= 1.0f)) return std::nullopt;
  return c;
}

// Hands the verdict back so that callers can print a line and fold the result into their own in
// one expression.
bool Report(const std::string& what, const CheckResult& r) {
  std::printf("%-4s  %s: %s\n", r.passed ? "ok" : "FAIL", what.c_str(), r.detail.c_str());
  return r.passed;
}

// Looks the node up in the UI dump, turns its rect into picture pixels and picks the check by
// whether the node has text. Each early exit still reports a FAIL line, so a mistyped path shows
// up as a failed check and not as silence.
bool CheckElement(const Picture& picture, const UiLayout& layout, const SceneFile& scene,
                  const std::string& path) {
  const UiNode* node = layout.Find(path);
  if (!node) return Report("element " + path, {false, "not in the UI dump"});
  if (!node->visible) return Report("element " + path, {false, "not visible"});
  const PixelBox box = layout.BoxOf(*node, picture);
  // Pixels under elements drawn later are left out, so a neighbour on top is not mistaken for this
  // element.
  const ClaimMask claimed = ClaimedByOthers(layout, *node, picture);
  if (!node->text) return Report("element " + path, CheckElementDrawn(picture, box, claimed));
  const std::optional<TextStyle> style = scene.TextOf(path);
  if (!style) return Report("element " + path, {false, "no Text component in the scene file"});
  // The amount of ink a label needs grows with the square of its size in picture pixels, so the
  // scene's font size is scaled first: 40 at a scale of 0.5 counts as 20.
  const float fontPixels = style->fontSize * layout.ScaleOf(*node, picture);
  return Report("element " + path + " \"" + *node->text + "\"",
                CheckTextDrawn(picture, box, claimed, style->colour, fontPixels));
}

// Every check stands to the left of "&& passed", so it runs and prints its line even after an
// earlier one has failed. Failed checks give 1; unreadable input leaves by exception and is turned
// into an exit code in main.
int Run(const Settings& s) {
  const Picture picture = LoadPicture(s.picture);
  bool passed = Report("not blank " + s.picture, CheckNotBlank(picture, s.minColours));
  // A share of 0.01 on a 1000 by 1000 picture asks for a patch of 10000 pixels.
  const int minPatch = static_cast<int>(s.minPatchShare * picture.width * picture.height);
  // The ink checks take only the hue from the given colour, and hue does not depend on whether
  // channels run to 1 or to 255.
  for (const Rgb& ink : s.inks) {
    char what[64];
    std::snprintf(what, sizeof what, "ink %.2f,%.2f,%.2f", ink.r, ink.g, ink.b);
    passed = Report(what, CheckColourPatch(picture, ink, s.hueTolerance, minPatch)) && passed;
    if (s.minInkShare > 0.0f)
      passed =
          Report(what, CheckColourShare(picture, ink, s.hueTolerance, s.minInkShare)) && passed;
  }
  if (s.absentBelow)
    passed = Report("absent below",
                    CheckColourAbsentBelow(picture, *s.absentBelow, 0.03f, s.absentRows, 0.005f)) &&
             passed;
  // The scene file is loaded only when an element or colour field needs it, and the UI dump only
  // for elements, so a run without them needs neither path.
  if (s.elements.empty() && s.colours.empty()) return passed ? 0 : 1;
  const SceneFile scene = SceneFile::Load(s.scene);
  if (!s.elements.empty()) {
    const UiLayout layout = UiLayout::Load(s.ui);
    for (const std::string& path : s.elements)
      passed = CheckElement(picture, layout, scene, path) && passed;
  }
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
  // Kept as a pointer so that the options below can name it as a requirement; CLI11 then rejects
  // --element or --colour without a scene file before anything is loaded.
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
  // Shared by both colour options. ValidationError is one of CLI11's parse errors, so a bad colour
  // is reported by CLI11_PARSE and never reaches the try block.
  const auto rgb = [](std::vector<std::string> texts, std::vector<Rgb>& out) {
    for (const std::string& t : texts) {
      const std::optional<Rgb> c = ParseRgb(t);
      if (!c) throw CLI::ValidationError("expected r,g,b in 0..1, got '" + t + "'");
      out.push_back(*c);
    }
  };
  app.add_option_function<std::vector<std::string>>(
      "--ink", [&](const std::vector<std::string>& t) { rgb(t, s.inks); },
      "A colour r,g,b (0..1) that must cover a patch, such as a body's paint");
  app.add_option_function<std::string>(
      "--absent-below",
      [&](const std::string& t) {
        std::vector<Rgb> one;
        rgb({t}, one);
        // The helper has either added one colour or thrown, so front() has an element to return.
        s.absentBelow = one.front();
      },
      "A colour r,g,b (0..1), such as the sky's, that the lowest rows must not show");
  app.add_option("--min-ink-share", s.minInkShare, "Share of the picture each --ink must cover")
      ->capture_default_str();
  app.add_option("--absent-rows", s.absentRows, "Share of the rows --absent-below looks at")
      ->capture_default_str();
  // Returns from main by itself for --help and for parse errors, so Run starts only with options
  // that passed their checks.
  CLI11_PARSE(app, argc, argv);
  try {
    return Run(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picture-check: %s\n", e.what());
    return 2;
  }
}
