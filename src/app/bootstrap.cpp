#include "app/bootstrap.h"

#include <iostream>
#include <stdexcept>

#include "app/game_types.h"
#include "app/paths.h"
#include "app/sound_loader.h"
#include "content/content.h"
#include "foundation/run_state.h"
#include "platform/audio/audio_backend.h"
#include "platform/backend/backend.h"
#include "platform/core/fail.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/url_opener.h"
#include "platform/physics/physics_world.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/event_system.h"
#include "run/game_manager.h"

namespace Ostrel::Kv::App {
namespace {

// Headless runs and screenshots must replay exactly, so everything random follows the seed, the
// wall clock too.
void SeedRandomness(const Options& options) {
  if (options.headless || !options.screenshot.empty()) {
    const uint32_t seed = options.seed.value_or(0);
    Platform::Random::Seed(seed);
    Platform::Time::UseSimulatedWallClock(seed);
  } else if (options.seed) {
    Platform::Random::Seed(*options.seed);
  } else {
    Platform::Random::SeedFromEntropy();
  }
}

// A second copy of the game on the same save would overwrite the first one's progress, so it
// does not start: the player is told which copy holds the folder.
std::optional<Platform::DataFolderLock> OpenPrefs(const Options& options) {
  const std::string dataDir =
      options.dataDir.empty() ? Platform::Backend::UserDataFolder() : options.dataDir;
  if (dataDir.empty()) {
    std::cerr << "rearguard: no user data folder; progress is kept for this session only "
                 "(pass --data-dir DIR to keep it)\n";
    return std::nullopt;
  }
  std::string holder;
  std::optional<Platform::DataFolderLock> lock = Platform::DataFolderLock::Take(dataDir, holder);
  if (!lock) {
    Platform::Fail(std::runtime_error("the game is already running on the data folder " + dataDir +
                                      " (" + holder + "); close that copy first"));
  }
  Platform::Prefs::Open(dataDir);
  return lock;
}

// A window run wants sound; without a device it plays on silently (the audio layer says so once).
void ChooseAudio(const Options& options) {
  if (options.headless) {
    Platform::Audio::UseSilent();
  } else {
    Platform::Backend::OpenAudioDevice();
  }
}

}  // namespace

const std::vector<std::string>& SceneFiles() {
  static const std::vector<std::string> files{"home.json", "game.json"};
  return files;
}

int SceneIndexByName(const std::string& name) {
  const std::vector<std::string>& files = SceneFiles();
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i] == name + ".json") return static_cast<int>(i);
  return -1;
}

Session::Services::Services(const Options& options) : dataLock(OpenPrefs(options)) {
  // A headless run never leaves the process: a store link is only recorded.
  Platform::Url::UseRecorder(options.headless);
}

Session::Services::~Services() {
  Platform::Audio::UseSilent();
  Platform::Prefs::Close();
}

Session::Session(const Options& options, const std::function<void()>& untilWindowOpen)
    : services_(options) {
  RegisterGameTypes();
  RegisterContent();
  // Headless runs hear nothing: the lengths are all their silent backend needs. Once per
  // process, unless a window run comes to need the samples.
  static bool lengthsLoaded = false;
  static bool samplesLoaded = false;
  if (!samplesLoaded && (!options.headless || !lengthsLoaded)) {
    LoadSounds(DefaultSoundsDir(options.assetsDir), !options.headless, std::cerr);
    (options.headless ? lengthsLoaded : samplesLoaded) = true;
  }
  if (untilWindowOpen) untilWindowOpen();
  ChooseAudio(options);
  engine_ = std::make_unique<Platform::Engine>(options.assetsDir, SceneFiles());
  SeedRandomness(options);
  Platform::Engine& engine = *engine_;
  // UI presses are handed out after the scripts started and before they update.
  engine.Hooks().beforeUpdates = [&engine] {
    if (Platform::Scene* scene = engine.Current()) Platform::EventSystem::Process(*scene);
  };
  engine.Hooks().physics = &Platform::PhysicsWorld::Step;
  // A game scene started directly plays the mode from the command line.
  GameManager::Mode = options.mode;
  if (options.horde > 0) game_.Part<HordeChoice>().size = options.horde;
  const int index = engine.SceneIndexOf(options.scene);
  if (index < 0) Platform::Fail(std::invalid_argument("no scene named '" + options.scene + "'"));
  engine.OpenScene(index);
}

}  // namespace Ostrel::Kv::App
