/*
 * Walks the scene's node trees depth first, parents before children, and turns each node at or
 * below a canvas into a JSON object. Collect carries the in-canvas flag down, and DescribeNode
 * adds keys according to the components it finds. The JSON type keeps insertion order, so the
 * order of assignments is the order of the output.
 */
#include "app/ui_dump.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/core/fail.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"

namespace Ostrel::Kv::App {
namespace {

using Json = nlohmann::ordered_json;

// A float in its shortest form (0.3, not 0.30000001192092896).
double Shortest(float v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
  *end = '\0';
  // Read back as a double, the short text prints short again; a plain cast would carry the float's
  // rounding error into the JSON.
  return std::strtod(buffer, nullptr);
}

Json DescribeNode(const Platform::Node& node) {
  Json j;
  j["path"] = node.Path();
  j["visible"] = node.ActiveInTree();
  if (const auto* rect = node.GetComponent<Platform::UiBox>()) {
    const Platform::UiRect r = rect->CanvasRect();
    j["rect"] = {Shortest(r.min.x), Shortest(r.min.y), Shortest(r.size.x), Shortest(r.size.y)};
  }
  if (const auto* button = node.GetComponent<Platform::Button>())
    j["interactable"] = button->Interactable();
  // Comes after the button, so a node with both components reports the slider's interactable.
  if (const auto* slider = node.GetComponent<Platform::Slider>()) {
    j["interactable"] = slider->Interactable();
    j["value"] = Shortest(slider->Value());
  }
  if (const auto* text = node.GetComponent<Platform::Text>()) j["text"] = text->GetText();
  if (const auto* image = node.GetComponent<Platform::Image>())
    j["fill"] = Shortest(image->FillAmount());
  return j;
}

void Collect(const Platform::Node& node, bool inCanvas, Json& out) {
  // The flag is a by-value copy, so a canvas marks its own subtree and not its siblings.
  inCanvas = inCanvas || node.GetComponent<Platform::Canvas>() != nullptr;
  if (inCanvas) out.push_back(DescribeNode(node));
  for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.GetChild(i), inCanvas, out);
}

}  // namespace

Json DumpUi(const Platform::Scene& scene, int sceneIndex) {
  Json j;
  j["sceneIndex"] = sceneIndex;
  j["timeScale"] = Shortest(Platform::Time::TimeScale());
  // Explicitly an array, so a scene without a canvas gives [] and not null.
  Json nodes = Json::array();
  for (const auto& root : scene.Roots()) Collect(*root, false, nodes);
  j["nodes"] = std::move(nodes);
  return j;
}

void WriteUiDump(const Platform::Scene& scene, int sceneIndex, const std::string& path) {
  std::ofstream out(path, std::ios::trunc);
  out << DumpUi(scene, sceneIndex).dump(1) << '\n';
  // Closing flushes the buffer, so the check below also catches a write that fails only at that
  // point.
  out.close();
  if (!out) Platform::Fail(std::runtime_error(path + ": cannot write the UI dump"));
}

}  // namespace Ostrel::Kv::App
