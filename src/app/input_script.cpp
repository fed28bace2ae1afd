/*
 * Turns JSON lines into checked events, then plays them frame by frame as finger and key input.
 * Parsing is strict and complete before playback: LineReader rejects the first bad line, so a
 * loaded script can fail only on what the running game shows or on finger order. Step walks the
 * events with next_ as its cursor and lets Run carry out or hold back the current one. The finger
 * tables link the steps, since a finger must be pressed before it can move or lift.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include "platform/core/fail.h"
#include "platform/core/json_parse.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Ostrel::Kv::App {
namespace {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

struct KindName {
  std::string_view name;
  ScriptKind kind;
};
// Kind() looks names up here, but its error message lists them by hand, so a new kind needs both.
constexpr KindName kKinds[] = {
    {"tap", ScriptKind::Tap},
    {"press", ScriptKind::Press},
    {"move", ScriptKind::Move},
    {"release", ScriptKind::Release},
    {"key", ScriptKind::Key},
    {"wait_visible", ScriptKind::WaitVisible},
    {"wait_scene", ScriptKind::WaitScene},
};

// Waits send no input, so Step may go on to the next event in the frame a wait ends.
bool IsWait(ScriptKind k) {
  return k == ScriptKind::WaitVisible || k == ScriptKind::WaitScene;
}

std::string Where(const std::string& fileName, int line) {
  return fileName + ":" + std::to_string(line) + ": ";
}

// Reads one line's object; where is the "file:line: " every message starts with.
class LineReader {
 public:
  // Keeps references to the JSON and the scene lookup, so both must outlive the reader;
  // ParseInputScript uses it as a temporary.
  LineReader(const nlohmann::json& j, const SceneIndexOf& sceneIndexOf, std::string where)
      : j_(j), sceneIndexOf_(sceneIndexOf), where_(std::move(where)) {}

  ScriptEvent Read() {
    if (!j_.is_object()) Reject("expected a JSON object");
    // Checked before anything else, so a misspelt "timeout" is an error and does not quietly leave
    // the default in force.
    for (const auto& [key, value] : j_.items()) {
      static constexpr std::string_view kKeys[] = {
          "frame", "time", "kind", "x", "y", "node", "finger", "scene", "timeout", "key", "down"};
      if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
        Reject("unknown key '" + key + "'");
    }
    ScriptEvent e;
    e.kind = Kind();
    if (j_.contains("frame") && j_.contains("time"))
      Reject("give either 'frame' or 'time', not both");
    if (j_.contains("frame")) e.frame = NonNegativeInt("frame");
    if (j_.contains("time")) e.time = NonNegativeNumber("time");
    const bool hasXy = j_.contains("x") || j_.contains("y");
    // Either coordinate alone makes both required: Number reports the missing one.
    if (hasXy) e.at = glm::vec2(Number("x"), Number("y"));
    if (j_.contains("node")) e.node = NodePath();
    if (hasXy && !e.node.empty()) Reject("give either 'node' or 'x'/'y'");
    if (e.kind != ScriptKind::Key && (j_.contains("key") || j_.contains("down")))
      Reject("'key' and 'down' belong to the key kind");
    if (e.kind == ScriptKind::Key) {
      ReadKey(e);
    } else if (IsWait(e.kind)) {
      ReadWait(e);
    } else {
      ReadPointer(e);
    }
    return e;
  }

 private:
  ScriptKind Kind() const {
    if (!j_.contains("kind")) Reject("missing 'kind'");
    const nlohmann::json& k = j_["kind"];
    if (k.is_string()) {
      const std::string name = k.get<std::string>();
      for (const KindName& n : kKinds)
        if (n.name == name) return n.kind;
    }
    Reject("'kind' must be one of tap, press, move, release, key, wait_visible, wait_scene; got " +
           k.dump());
  }

  // A release may come without a place; at and node then stay empty, and Run lifts the finger
  // where it last was.
  void ReadPointer(ScriptEvent& e) const {
    if (j_.contains("scene") || j_.contains("timeout"))
      Reject("'scene' and 'timeout' belong to the wait kinds");
    if (!e.at && e.node.empty() && e.kind != ScriptKind::Release)
      Reject("needs a 'node' or 'x' and 'y'");
    if (j_.contains("finger")) {
      const int64_t f = NonNegativeInt("finger");
      // The id later indexes tables of kMaxScriptFinger + 1 entries, so 31 passes and 32 is
      // rejected.
      if (f > kMaxScriptFinger) Reject("'finger' must be 0.." + std::to_string(kMaxScriptFinger));
      e.finger = static_cast<int>(f);
    }
  }

  void ReadKey(ScriptEvent& e) const {
    if (e.at || !e.node.empty() || j_.contains("finger") || j_.contains("scene") ||
        j_.contains("timeout"))
      Reject("a key event takes only 'key' and 'down'");
    // Null when the key is missing, so one message below covers a missing, a non-string and an
    // unknown key.
    const nlohmann::json* key = j_.contains("key") ? &j_["key"] : nullptr;
    const std::optional<ControlInput> input =
        key && key->is_string() ? ControlKeyNamed(key->get<std::string>()) : std::nullopt;
    if (!input)
      Reject("'key' must be one of A, D, Left, Right; got " +
             (key ? key->dump() : std::string("nothing")));
    if (!j_.contains("down") || !j_["down"].is_boolean()) Reject("'down' must be true or false");
    e.key = *input;
    e.down = j_["down"].get<bool>();
  }

  void ReadWait(ScriptEvent& e) const {
    if (e.at || j_.contains("finger")) Reject("'x', 'y' and 'finger' belong to the pointer kinds");
    if (j_.contains("timeout")) {
      e.timeout = NonNegativeNumber("timeout");
      // NonNegativeNumber lets 0 through, so zero needs its own check.
      if (e.timeout <= 0.0) Reject("'timeout' must be above 0");
    }
    if (e.kind == ScriptKind::WaitVisible) {
      if (e.node.empty()) Reject("wait_visible needs a 'node'");
      if (j_.contains("scene")) Reject("'scene' belongs to wait_scene");
      return;
    }
    if (!e.node.empty()) Reject("'node' belongs to wait_visible");
    if (!j_.contains("scene")) Reject("wait_scene needs a 'scene'");
    const nlohmann::json& s = j_["scene"];
    if (s.is_string()) {
      // Names become indices while parsing, so an unknown scene stops the script at load and
      // playback compares plain numbers.
      e.scene = sceneIndexOf_(s.get<std::string>());
      if (e.scene < 0) Reject("no scene named " + s.dump());
    } else {
      e.scene = static_cast<int>(NonNegativeInt("scene"));
    }
  }

  double Number(const char* key) const {
    if (!j_.contains(key)) Reject(std::string("missing '") + key + "'");
    const nlohmann::json& v = j_[key];
    // Positions and times are floats further on: beyond float range is no number for them.
    if (!v.is_number() || !(std::abs(v.get<double>()) <= std::numeric_limits<float>::max()))
      Reject(std::string("'") + key + "' must be a number");
    return v.get<double>();
  }

  double NonNegativeNumber(const char* key) const {
    const double v = Number(key);
    if (v < 0.0) Reject(std::string("'") + key + "' must be >= 0");
    return v;
  }

  // The parser stores whole numbers from 0 up as unsigned, so -1 and 2.0 both fail the type test.
  // The INT32_MAX limit lets callers narrow the result to int without loss. Callers first check
  // that the key exists, because a const lookup of a missing key is undefined.
  int64_t NonNegativeInt(const char* key) const {
    const nlohmann::json& v = j_[key];
    if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX))
      return v.get<int64_t>();
    Reject(std::string("'") + key + "' must be a whole number >= 0");
  }

  std::string NodePath() const {
    const nlohmann::json& v = j_["node"];
    if (!v.is_string() || v.get<std::string>().empty()) Reject("'node' must be a non-empty path");
    return v.get<std::string>();
  }

  [[noreturn]] void Reject(const std::string& what) const {
    Platform::Fail(InputScriptError(where_ + what));
  }

  const nlohmann::json& j_;
  const SceneIndexOf& sceneIndexOf_;
  const std::string where_;
};

}  // namespace

std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& fileName,
                                          const SceneIndexOf& sceneIndexOf) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string line;
  // Skipped lines count too, so the number in a message matches the line in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = Where(fileName, number);
    Platform::JsonParseError error;
    const nlohmann::json j = Platform::ParseJson(line, error);
    if (error.syntax) Platform::Fail(InputScriptError(where + "not a JSON object: " + line));
    // A number beyond double range, and the like.
    if (error.failed) Platform::Fail(InputScriptError(where + error.what));
    // LineReader checks types itself; a JSON library exception that still escapes it gets the same
    // file and line prefix here.
    Platform::Catching<nlohmann::json::exception>(
        [&] { events.push_back(LineReader(j, sceneIndexOf, where).Read()); },
        [&](const nlohmann::json::exception& e) {
          Platform::Fail(InputScriptError(where + e.what()));
        });
    events.back().line = number;
  }
  return events;
}

// The finger tables have 32 entries, so ids 0 to 31 index them directly.
InputScript::InputScript(std::vector<ScriptEvent> events, std::string fileName)
    : events_(std::move(events)),
      fileName_(std::move(fileName)),
      fingerDown_(kMaxScriptFinger + 1, false),
      fingerAt_(kMaxScriptFinger + 1, glm::vec2(0.0f)) {}

InputScript InputScript::Load(const std::string& path, const SceneIndexOf& sceneIndexOf) {
  std::ifstream in(path);
  if (!in) Platform::Fail(InputScriptError(path + ": cannot read the input script"));
  std::ostringstream text;
  text << in.rdbuf();
  return InputScript(ParseInputScript(text.str(), path, sceneIndexOf), path);
}

// Performs at most one press, move, release or key change per call, after passing any waits that
// are already met. A tap due at frame 30 presses in that call and advances next_; the call for
// frame 31 only lifts the finger, so the following event starts at frame 32 at the earliest.
void InputScript::Step(const ScriptClock& clock, const Platform::Scene* scene, int sceneIndex,
                       DesktopControls& controls) {
  sceneIndex_ = sceneIndex;
  // One pointer action per frame, so the UI sees each press and release in its own frame.
  if (releasePending_) {
    releasePending_ = false;
    Release(releaseFinger_, fingerAt_[static_cast<size_t>(releaseFinger_)]);
    return;
  }
  while (next_ < events_.size()) {
    const ScriptEvent& e = events_[next_];
    // A start time is a lower bound: of two key events both marked frame 10, the second runs at
    // frame 11.
    if (e.frame && clock.frame < *e.frame) return;
    if (e.time && clock.seconds < *e.time) return;
    if (!Run(e, clock, scene, sceneIndex, controls)) return;
    ++next_;
    // Cleared so that the next wait measures its timeout from its own start.
    waitStarted_.reset();
    if (!IsWait(e.kind)) return;
  }
}

// Input kinds finish inside the switch; the two waits break out of it to the shared test below.
bool InputScript::Run(const ScriptEvent& e, const ScriptClock& clock, const Platform::Scene* scene,
                      int sceneIndex, DesktopControls& controls) {
  const size_t f = static_cast<size_t>(e.finger);
  switch (e.kind) {
    case ScriptKind::Tap:
    case ScriptKind::Press: {
      if (fingerDown_[f]) Fail(e, "finger " + std::to_string(e.finger) + " is already down");
      const glm::vec2 at = ScreenPoint(e, scene);
      fingerDown_[f] = true;
      fingerAt_[f] = at;
      Platform::Input::FingerDown(e.finger, at);
      if (e.kind == ScriptKind::Tap) {
        // One slot is enough for pending releases, because Step serves it before it starts another
        // event.
        releasePending_ = true;
        releaseFinger_ = e.finger;
      }
      return true;
    }
    case ScriptKind::Move:
    case ScriptKind::Release: {
      if (!fingerDown_[f]) Fail(e, "finger " + std::to_string(e.finger) + " is not down");
      // The last known position stands in only for a release without a place; the parser makes a
      // move name one.
      const glm::vec2 at = (e.at || !e.node.empty()) ? ScreenPoint(e, scene) : fingerAt_[f];
      if (e.kind == ScriptKind::Move) {
        fingerAt_[f] = at;
        Platform::Input::FingerMove(e.finger, at);
      } else {
        Release(e.finger, at);
      }
      return true;
    }
    case ScriptKind::Key:
      controls.Set(e.key, e.down);
      return true;
    case ScriptKind::WaitVisible:
    case ScriptKind::WaitScene:
      break;
  }
  // Looked up anew on every try, so a wait may name a node that does not exist yet.
  const Platform::Node* node = scene && !e.node.empty() ? scene->Find(e.node) : nullptr;
  const bool done =
      e.kind == ScriptKind::WaitScene ? sceneIndex == e.scene : node && node->ActiveInTree();
  if (done) return true;
  // The timeout runs from the first unmet check, not from the script's start: with a timeout of 5
  // first checked at 2.0 s, the wait fails in the first frame at or past 7.0 s.
  if (!waitStarted_) waitStarted_ = clock.seconds;
  if (clock.seconds - *waitStarted_ < e.timeout) return false;
  std::ostringstream what;
  what << "timed out after " << e.timeout << " s waiting for ";
  if (e.kind == ScriptKind::WaitScene) {
    what << "scene " << e.scene << " (scene " << sceneIndex << " is loaded)";
  } else {
    what << "'" << e.node << "' to be visible";
    // Tells a wrong path or scene apart from a node that exists but stays inactive.
    if (!node) what << " (no such node in scene " << sceneIndex << ")";
  }
  Fail(e, what.str());
}

// Shared by release events and the second half of a tap. Clearing the flag lets the same finger be
// pressed again.
void InputScript::Release(int finger, glm::vec2 at) {
  fingerDown_[static_cast<size_t>(finger)] = false;
  Platform::Input::FingerUp(finger, at);
}

// Resolved when the event runs, not when it is parsed, so a node's centre follows the current
// layout and scene. A missing or inactive node fails the step at once; a script that must wait for
// one puts wait_visible before it.
glm::vec2 InputScript::ScreenPoint(const ScriptEvent& e, const Platform::Scene* scene) const {
  if (e.at) {
    const Platform::Canvas* canvas = scene ? scene->FindScript<Platform::Canvas>() : nullptr;
    // Without a canvas the tighter screen side decides: at 540 x 1200 the ratios are 0.5 and
    // 0.625, so 0.5 wins and the point 540, 400 lands at 270, 200.
    const float scale =
        canvas ? canvas->ScaleFactor()
               : std::min(static_cast<float>(Platform::Screen::Width()) / kReferenceWidth,
                          static_cast<float>(Platform::Screen::Height()) / kReferenceHeight);
    return *e.at * scale;
  }
  const Platform::Node* node = scene ? scene->Find(e.node) : nullptr;
  if (!node) {
    Fail(e, "no node at path '" + e.node + "' in scene " + std::to_string(sceneIndex_));
  }
  if (!node->ActiveInTree()) Fail(e, "node '" + e.node + "' is not visible");
  return Platform::EventSystem::ScreenCenterOf(node);
}

// Uses the line number kept in the event, so a failure during play reads like a parse error.
void InputScript::Fail(const ScriptEvent& e, const std::string& what) const {
  Platform::Fail(InputScriptError(Where(fileName_, e.line) + what));
}

}  // namespace Ostrel::Kv::App
