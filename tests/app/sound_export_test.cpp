/*
 * Exports the synthesised clips to a folder and reads the WAV files back through SDL, so an
 * independent reader confirms the header and the samples. Separate cases encode a tiny clip in
 * memory to pin the rounding, and give targets that cannot become folders. Each test works in a
 * folder of its own, removed before and after it.
 */
#include "app/sound_export.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/sound_synth.h"

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;

class SoundExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture running at the same time do
    // not delete each other's files.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("kv_sound_export_" + test);
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SoundExportTest, WritesEveryClipAsAWavFileSdlReadsBackSampleForSample) {
  const fs::path target = dir_ / "nested" / "sounds";  // missing folders are created
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(ExportSounds(target, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");

  // Built in the order the clips are synthesised, so the progress lines must come in that order
  // too.
  std::string expectedOut;
  for (const Platform::AudioClip& clip : SoundSynth::Synthesise()) {
    SCOPED_TRACE(clip.Name());
    const fs::path file = target / (clip.Name() + ".wav");
    expectedOut += "wrote " + file.string() + "\n";
    EXPECT_EQ(fs::file_size(file), 44 + 2 * clip.Samples().size()) << "header and data only";

    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, clip.SampleRate());
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, clip.Channels());
    // Samples() counts the values of all channels, two bytes each; the loop below indexes the SDL
    // buffer by that count, so a mismatch has to stop the test here.
    ASSERT_EQ(bytes / 2, clip.Samples().size());
    const auto* pcm = reinterpret_cast<const int16_t*>(data);
    // The step is odd, so in a stereo clip the checked samples alternate between left and right.
    for (size_t i = 0; i < clip.Samples().size(); i += 97)
      ASSERT_EQ(pcm[i], std::lrint(clip.Samples()[i] * 32767.0f)) << "sample " << i;
    SDL_FreeWAV(data);
  }
  EXPECT_EQ(out.str(), expectedOut);
}

TEST_F(SoundExportTest, EncodingClampsAndRoundsTiesToEven) {
  // The first two values clamp to 1 and -1, giving 32767 and -32767, so -32768 is not reached. The
  // others scale to 0.5 and 1.5, ties that go to the even neighbours 0 and 2.
  const Platform::AudioClip clip("t", 8000, 2, {2.0f, -2.0f, 0.5f / 32767.0f, 1.5f / 32767.0f});
  const std::vector<char> wav = EncodeWav(clip);
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
  EXPECT_EQ(std::string(wav.data() + 8, 8), "WAVEfmt ");
  int16_t pcm[4];
  std::memcpy(pcm, wav.data() + 44, sizeof pcm);  // the test host is little-endian like WAV
  EXPECT_EQ(pcm[0], 32767);
  EXPECT_EQ(pcm[1], -32767);
  EXPECT_EQ(pcm[2], 0);
  EXPECT_EQ(pcm[3], 2);
}

TEST_F(SoundExportTest, AFolderThatCannotBeMadeFailsWithOneMessage) {
  fs::create_directories(dir_);
  const fs::path file = dir_ / "taken";
  std::ofstream(file) << "not a folder";
  // The first target is itself a regular file; the second would need that file to be a folder.
  for (const fs::path& target : {file, file / "below"}) {
    SCOPED_TRACE(target.string());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ExportSounds(target, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("cannot write sounds to '" + target.string() + "'"), std::string::npos)
        << err.str();
  }
  EXPECT_TRUE(fs::is_regular_file(file)) << "the file in the way is left alone";
}

}  // namespace
}  // namespace Ostrel::Kv::App
