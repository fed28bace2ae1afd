/*
 * Writes baked clip files into a temporary folder and loads them back, checking that the intact
 * one arrives unchanged and that each other body yields one problem line. The body table supplies
 * the expected files and their order; the fixture turns an entry into a path, so writer and loader
 * must agree on the naming. One bad file must not stop the loader from reading the others.
 */
#include "app/baked_body_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/bake/baked_clip_file.h"
#include "content/baked_bodies.h"

namespace Ostrel::Kv::App {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the process and the test, so parallel runs don't
// touch each other's files.
class BakedBodyLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kv_baked_bodies_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so a folder left by a killed run could carry the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const Content::BakedBody& body) const {
    return Bake::BakedClipPath(dir_.string(),
                               std::string(body.model) + "." + std::string(body.clip));
  }

  // A 3-vertex clip of 2 rows whose texels count up, so a mix-up of arrays shows.
  static Bake::BakedClip SmallClip() {
    // The width differs from the vertex count, so a loader that swapped the two would fail the
    // checks below.
    Bake::BakedClip clip;
    clip.width = 4;
    clip.frames = 2;
    clip.vertexCount = 3;
    clip.length = 0.8f;
    clip.loop = true;
    // Four values per texel. Normals start 1000 above positions, which keeps the two arrays
    // different at every index.
    for (std::size_t i = 0; i < clip.TexelCount() * 4; ++i) {
      clip.posTex.push_back(static_cast<std::uint16_t>(i));
      clip.normTex.push_back(static_cast<std::uint16_t>(1000 + i));
      clip.tangentTex.push_back(0);
    }
    return clip;
  }

  fs::path dir_;
};

TEST_F(BakedBodyLoaderTest, ReadsSoundFilesAndNamesEveryMissingOrDamagedOne) {
  const auto bodies = Content::BakedBodies();
  // The first three entries each get a file in a different state. Stopping here keeps the indexing
  // below in range if the table shrinks.
  ASSERT_GE(bodies.size(), 3u);
  std::string error;
  ASSERT_TRUE(Bake::WriteBakedClip(PathOf(bodies[0]), SmallClip(), error)) << error;
  // The second file is cut short, as a build killed mid-write would leave it.
  ASSERT_TRUE(Bake::WriteBakedClip(PathOf(bodies[1]), SmallClip(), error)) << error;
  // Ten bytes are five 16-bit values, so the file still starts like a valid clip and is damaged
  // just at its end.
  fs::resize_file(PathOf(bodies[1]), fs::file_size(PathOf(bodies[1])) - 10);
  // The third is not a baked clip at all.
  std::ofstream(PathOf(bodies[2]), std::ios::binary) << "not a clip";

  std::vector<std::string> problems;
  const std::vector<LoadedBakedBody> loaded = LoadBakedBodies(dir_.string(), problems);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].mesh, bodies[0].mesh);
  const Platform::BakedClipData& clip = loaded[0].clip;
  EXPECT_EQ(clip.width, 4);
  EXPECT_EQ(clip.vertexCount, 3);
  EXPECT_EQ(clip.timing.frames, 2);
  EXPECT_FLOAT_EQ(clip.timing.length, 0.8f);
  EXPECT_TRUE(clip.timing.loop);
  EXPECT_EQ(clip.positions, SmallClip().posTex);
  EXPECT_EQ(clip.normals, SmallClip().normTex);
  EXPECT_EQ(Platform::CheckBakedClipData(clip, 3, 4096), "");

  // Body 0 loaded, so the problems begin with body 1 and follow the table's order: problem i - 1
  // belongs to body i. Bodies from the fourth on have no file at all.
  ASSERT_EQ(problems.size(), bodies.size() - 1);
  for (std::size_t i = 1; i < bodies.size(); ++i)
    EXPECT_EQ(problems[i - 1].rfind(PathOf(bodies[i]) + ": ", 0), 0u) << problems[i - 1];
}

TEST_F(BakedBodyLoaderTest, AnEmptyFolderLoadsNothing) {
  std::vector<std::string> problems;
  EXPECT_TRUE(LoadBakedBodies(dir_.string(), problems).empty());
  EXPECT_EQ(problems.size(), Content::BakedBodies().size());
}

}  // namespace
}  // namespace Ostrel::Kv::App
