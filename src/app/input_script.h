// Scripted input: a file of JSON lines, one timed event per line, that presses the screen the
// way fingers would. It drives the menus in end-to-end tests and works in the window too.
//
//   {"frame": 30, "kind": "tap", "node": "Canvas/Home/EndlessButton"}
//   {"kind": "wait_scene", "scene": "game", "timeout": 5}
//   {"time": 2.5, "kind": "press", "x": 540, "y": 400, "finger": 5}
//   {"frame": 60, "kind": "key", "key": "D", "down": true}
//
// Events run in file order; each starts once the one before it is done, and not before its own
// "frame" (frames since the process started) or "time" (seconds of unscaled process time, so a
// paused game still moves the script on). kinds: tap / press / move / release at canvas
// coordinates "x", "y" (1080 x 1920 reference, origin bottom-left) or at the centre of a UI
// "node"; release may omit both and lifts where the finger is. A tap presses this frame and
// releases the next. key holds ("down": true) or lets go of a key by its name ("key": "D"; the
// names of desktop_controls.h), which steers as the keyboard does. wait_visible holds until "node"
// is active in the hierarchy; wait_scene until "scene" (a name or an index) is loaded; both fail
// after "timeout" seconds (default 30). Blank lines and lines starting with '#' are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/desktop_controls.h"

namespace Ostrel::Platform {
class Scene;
}

namespace Ostrel::Kv::App {

// A bad line or a failed step: the message reads "file:line: what".
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ScriptKind { Tap, Press, Move, Release, Key, WaitVisible, WaitScene };

inline constexpr int kMaxScriptFinger = 31;
inline constexpr double kDefaultScriptTimeout = 30.0;

struct ScriptEvent {
  int line = 0;
  ScriptKind kind = ScriptKind::Tap;
  std::optional<int64_t> frame;
  std::optional<double> time;
  std::optional<glm::vec2> at;  // canvas units
  std::string node;             // UI node path; empty when at (or neither) is given
  int finger = 0;
  ControlInput key = ControlInput::KeyA;  // key
  bool down = false;                      // key: held (true) or let go
  int scene = -1;                         // wait_scene
  double timeout = kDefaultScriptTimeout;
};

// Scene name -> index, -1 when there is no such scene.
using SceneIndexOf = std::function<int(const std::string&)>;

// Throws InputScriptError naming the first bad line.
std::vector<ScriptEvent> ParseInputScript(const std::string& text, const std::string& fileName,
                                          const SceneIndexOf& sceneIndexOf);

// What the script sees of the program before a frame's input snapshot.
struct ScriptClock {
  int64_t frame = 0;     // frames since the process started
  double seconds = 0.0;  // unscaled process time
};

class InputScript {
 public:
  InputScript(std::vector<ScriptEvent> events, std::string fileName);
  // Reads and parses a script file; throws InputScriptError.
  static InputScript Load(const std::string& path, const SceneIndexOf& sceneIndexOf);

  // Feeds this frame's finger events (call before Input::BeginFrame) and its key presses to
  // controls (before their Step); scene / sceneIndex are the scene the previous frame left.
  // Throws InputScriptError when a step cannot be done.
  void Step(const ScriptClock& clock, const Platform::Scene* scene, int sceneIndex,
            DesktopControls& controls);
  bool Finished() const { return next_ >= events_.size() && !releasePending_; }

 private:
  // True when the event is done; false to try again next frame.
  bool Run(const ScriptEvent& e, const ScriptClock& clock, const Platform::Scene* scene,
           int sceneIndex, DesktopControls& controls);
  void Release(int finger, glm::vec2 at);
  glm::vec2 ScreenPoint(const ScriptEvent& e, const Platform::Scene* scene) const;
  [[noreturn]] void Fail(const ScriptEvent& e, const std::string& what) const;

  std::vector<ScriptEvent> events_;
  std::string fileName_;
  size_t next_ = 0;
  int sceneIndex_ = -1;                // the scene of the current step, for messages
  std::optional<double> waitStarted_;  // unscaled seconds when the current wait began
  bool releasePending_ = false;        // a tap's release goes out next frame
  int releaseFinger_ = 0;
  std::vector<bool> fingerDown_;     // per finger id
  std::vector<glm::vec2> fingerAt_;  // last screen position per finger id
};

}  // namespace Ostrel::Kv::App
