/*
 * Writes a small WAV file for each known clip name, loads the folder and looks the clips up by
 * name. The loaded clips are reached through static lookups and outlive a test, so the fixture
 * ends by loading the default sounds again. The flag passed to LoadSounds chooses between keeping
 * the samples and keeping only the lengths.
 */
#include "app/sound_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/paths.h"
#include "app/sound_export.h"
#include "content/sound_synth.h"
#include "platform/audio/audio_clip.h"

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;

class SoundLoaderTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's folder.
  SoundLoaderTest()
      : dir_(fs::temp_directory_path() / ("rearguard-sounds-" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
    // Every clip 3 frames long: 0, half and full scale.
    for (std::string_view name : SoundSynth::kClipNames) {
      const Platform::AudioClip clip(std::string(name), 22050, 1, {0.0f, 0.5f, 1.0f});
      const std::vector<char> bytes = EncodeWav(clip);
      std::ofstream(dir_ / (std::string(name) + ".wav"), std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }
  ~SoundLoaderTest() override {
    fs::remove_all(dir_);
    // Back to the build's own sounds for the tests that follow.
    std::ostringstream ignored;
    LoadSounds(DefaultSoundsDir(""), false, ignored);
  }
  fs::path dir_;
};

TEST_F(SoundLoaderTest, SamplesOrOnlyLengthsFromTheWrittenFiles) {
  std::ostringstream err;
  LoadSounds(dir_.string(), true, err);
  const Platform::AudioClip* box = Platform::AudioClips::Find("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->SampleRate(), 22050);
  ASSERT_EQ(box->Samples().size(), 3u);
  // Half scale is stored as 16384 (16383.5 rounded to even) and full scale as 32767. Reading
  // 16-bit values back may shift them by about 0.00003, which the tolerance covers.
  EXPECT_NEAR(box->Samples()[1], 0.5f, 1e-4f);
  EXPECT_NEAR(box->Samples()[2], 1.0f, 1e-4f);

  // The pointer found after the first load is used again below, so a reload must update the clip
  // in place and drop its samples while keeping the frame count.
  LoadSounds(dir_.string(), false, err);
  EXPECT_EQ(box->FrameCount(), 3u);
  EXPECT_TRUE(box->Samples().empty());
  EXPECT_FLOAT_EQ(box->Duration(), 3.0f / 22050.0f);
  EXPECT_EQ(err.str(), "");
}

TEST_F(SoundLoaderTest, AMissingOrDamagedFileLeavesThatSoundSilentAndSaysSo) {
  fs::remove(dir_ / "music.wav");
  std::ofstream(dir_ / "button.wav", std::ios::binary | std::ios::trunc)
      << "RIFF\x10\0\0\0WAVEjunk";
  std::ostringstream err;
  LoadSounds(dir_.string(), true, err);
  for (const char* name : {"music", "button"}) {
    const Platform::AudioClip* clip = Platform::AudioClips::Find(name);
    ASSERT_NE(clip, nullptr) << name;  // scenes naming it still load
    EXPECT_EQ(clip->FrameCount(), 0u) << name;
  }
  // One bad file must not stop the others from loading.
  EXPECT_EQ(Platform::AudioClips::Find("box")->FrameCount(), 3u);
  EXPECT_NE(err.str().find("music.wav: missing; that sound stays silent"), std::string::npos);
  EXPECT_NE(err.str().find("button.wav: "), std::string::npos);
}

}  // namespace
}  // namespace Ostrel::Kv::App
