// Start-up shared by the window and headless runs: registers the component types and the
// game's sounds and icons, seeds the random generators, opens the preferences store, picks the
// audio output, creates the engine and loads the start scene. Tearing a session down unloads
// the scene before the services it used are closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "foundation/game_session.h"
#include "platform/core/engine.h"
#include "platform/store/data_folder_lock.h"

namespace Ostrel::Kv::App {

// Scene files by index: 0 is the home scene, 1 the game scene.
const std::vector<std::string>& SceneFiles();
// "home" -> 0, "game" -> 1; -1 for an unknown name.
int SceneIndexByName(const std::string& name);

class Session {
 public:
  // Throws Platform::SceneError when the start scene cannot be loaded, and std::runtime_error
  // when another copy of the game is running on the same data folder. A window run builds it
  // while its window opens: the store, the types and the sounds need no window, and
  // `untilWindowOpen` returns once it is open (the screen sized, the sound device opening),
  // before the audio output is picked and the start scene loads.
  explicit Session(const Options& options, const std::function<void()>& untilWindowOpen = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform::Engine& GetEngine() { return *engine_; }

 private:
  // The preferences store and the audio output, closed last (also when the start scene fails).
  // The data folder's lock outlives the store.
  struct Services {
    explicit Services(const Options& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    std::optional<Platform::DataFolderLock> dataLock;
  };

  // Declared first so it outlives the scene and the services that use it.
  GameSession game_;
  Services services_;
  std::unique_ptr<Platform::Engine> engine_;
};

}  // namespace Ostrel::Kv::App
