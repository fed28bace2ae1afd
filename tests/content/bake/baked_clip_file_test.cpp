/*
 * Round-trips a small clip and a manifest through a temporary folder, then feeds the readers
 * damaged input. SmallClip supplies the one valid clip, and the damaged cases are that clip's
 * encoding with a single byte changed, cut short or extended. Encoding and decoding in memory are
 * tested beside the file functions that add paths, so each damaged case runs through both. The
 * reasons in the error text are part of what is checked, which also fixes the order in which the
 * decoder looks at its fields.
 */
#include "content/bake/baked_clip_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Ostrel::Kv::Bake {
namespace {

BakedClip SmallClip() {
  BakedClip clip;
  clip.vertexCount = 3;
  clip.width = 4;
  clip.frames = 2;
  clip.length = 0.75f;
  clip.loop = true;
  for (auto* tex : {&clip.posTex, &clip.normTex, &clip.tangentTex}) {
    tex->resize(clip.TexelCount() * 4);
    // Values climb by 7 within a texture and normTex is shifted by one, so a misplaced channel or
    // normals swapped with another texture would show up in a comparison.
    for (std::size_t i = 0; i < tex->size(); ++i)
      (*tex)[i] = static_cast<std::uint16_t>(0x3c00 + i * 7 + (tex == &clip.normTex ? 1 : 0));
  }
  return clip;
}

class BakedClipFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests running side by side in separate
    // processes don't delete each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("kv_baked_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    // Writes raw bytes because WriteBakedClip refuses bad clips. The temporary stream closes at
    // the end of the statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path dir_;
};

TEST_F(BakedClipFileTest, WriteThenReadGivesTheSameClip) {
  const BakedClip clip = SmallClip();
  std::string error;
  ASSERT_TRUE(WriteBakedClip(Path("a.kvbake"), clip, error)) << error;
  // Three textures of 4 x 2 texels, each texel four 16-bit channels or 8 bytes, put 192 bytes
  // after the header.
  EXPECT_EQ(std::filesystem::file_size(Path("a.kvbake")), kBakedClipHeaderBytes + 3u * 8 * 8);
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(Path("a.kvbake.tmp")));

  BakedClip read;
  ASSERT_TRUE(ReadBakedClip(Path("a.kvbake"), read, error)) << error;
  EXPECT_EQ(read.width, 4u);
  EXPECT_EQ(read.frames, 2u);
  EXPECT_EQ(read.vertexCount, 3u);
  EXPECT_EQ(read.length, 0.75f);
  EXPECT_TRUE(read.loop);
  EXPECT_EQ(read.posTex, clip.posTex);
  EXPECT_EQ(read.normTex, clip.normTex);
  EXPECT_EQ(read.tangentTex, clip.tangentTex);
}

TEST_F(BakedClipFileTest, HeaderIsLittleEndianAsDocumented) {
  const std::vector<std::uint8_t> bytes = EncodeBakedClip(SmallClip());
  // Fields are four bytes each: magic at 0, version 4, width 8, frames 12, vertex count 16, length
  // 20, flags 24. 0.75f is 0x3f400000, stored as 00 00 40 3f. The damaged cases below patch these
  // same offsets.
  const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 28);
  // "KVAT", version 1, width 4, frames 2, 3 vertices, length 0.75f, loop flag.
  const std::vector<std::uint8_t> expected = {'K', 'V', 'A',  'T',  1, 0, 0, 0, 4, 0,
                                              0,   0,   2,    0,    0, 0, 3, 0, 0, 0,
                                              0,   0,   0x40, 0x3f, 1, 0, 0, 0};
  EXPECT_EQ(head, expected);
  // First texel of posTex follows the header, low byte first.
  EXPECT_EQ(bytes[32], 0x00);
  EXPECT_EQ(bytes[33], 0x3c);
}

TEST_F(BakedClipFileTest, DamagedFilesAreRejectedWithAReason) {
  const std::vector<std::uint8_t> good = EncodeBakedClip(SmallClip());
  // Changes one byte and leaves the stored checksum alone. Field errors must therefore be reported
  // before the checksum is compared, or every patched case would only say "checksum".
  auto patched = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Patching a high byte makes a huge number: 0x40 at offset 15 turns 2 frames into 0x40000002.
  // That is no power of two either, yet the expected reason is "larger", so the limit is tested
  // first. 0xbf at offset 23 makes the length -0.75. Flipping offset 21 gives a length just above
  // 0.75, which is plausible in itself, so only the checksum can notice it.
  const std::vector<Case> cases = {
      {"empty", {}, "truncated"},
      {"half a header", {good.begin(), good.begin() + 20}, "truncated"},
      {"header only", {good.begin(), good.begin() + 32}, "truncated"},
      {"one byte short", {good.begin(), good.end() - 1}, "truncated"},
      {"bad magic", patched(0, 'X'), "magic"},
      {"newer version", patched(4, 2), "version"},
      {"width not a power of two", patched(8, 3), "width"},
      {"width too small for the vertices", patched(16, 5), "do not fit"},
      {"zero vertices", patched(16, 0), "vertex count"},
      {"vertex count far beyond the width", patched(19, 0xff), "do not fit"},
      {"frames not a power of two", patched(12, 3), "power of two"},
      {"huge frames", patched(15, 0x40), "larger"},
      {"negative length", patched(23, 0xbf), "length"},
      {"unknown flag", patched(24, 3), "flags"},
      {"flipped texel", patched(40, good[40] ^ 1), "checksum"},
      {"flipped length", patched(21, good[21] ^ 1), "checksum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BakedClip out;
    std::string error;
    EXPECT_FALSE(DecodeBakedClip(c.bytes, out, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A failed decode must not hand back partly filled textures.
    EXPECT_TRUE(out.posTex.empty());

    WriteBytes(Path("bad.kvbake"), c.bytes);
    // Cleared so that the reason found next can only come from the file reader, which must also
    // name the file.
    error.clear();
    EXPECT_FALSE(ReadBakedClip(Path("bad.kvbake"), out, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find("bad.kvbake"), std::string::npos) << error;
  }
  // One byte too many is refused as well: the size has to match the header exactly.
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  BakedClip out;
  std::string error;
  EXPECT_FALSE(DecodeBakedClip(longer, out, error));
  EXPECT_NE(error.find("trailing"), std::string::npos) << error;
  EXPECT_FALSE(ReadBakedClip(Path("missing.kvbake"), out, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(BakedClipFileTest, WriterRefusesInconsistentClips) {
  BakedClip noData = SmallClip();
  // 31 values where 4 x 2 texels need 32.
  noData.tangentTex.pop_back();
  BakedClip wideOne = SmallClip();
  // Width 8 is a valid power of two, but the textures still hold the data of a 4-wide clip.
  wideOne.width = 8;
  std::string error;
  EXPECT_FALSE(WriteBakedClip(Path("x.kvbake"), noData, error));
  EXPECT_FALSE(WriteBakedClip(Path("y.kvbake"), wideOne, error));
  // The refusal must come before anything appears under the target name.
  EXPECT_FALSE(std::filesystem::exists(Path("x.kvbake")));
  EXPECT_FALSE(WriteBakedClip(Path("no/such/dir.kvbake"), SmallClip(), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST_F(BakedClipFileTest, ManifestRoundTripsAndRefusesNamesLeavingItsFolder) {
  std::string error;
  // None of these clips exists in the folder, so neither writing nor reading a manifest looks for
  // the clip files.
  const std::vector<std::string> names = {"Soldier.Run", "Zombie.DeathA", "Figure.Sway"};
  ASSERT_TRUE(WriteBakedManifest(dir_.string(), names, error)) << error;
  std::vector<std::string> read;
  ASSERT_TRUE(ReadBakedManifest(dir_.string(), read, error)) << error;
  EXPECT_EQ(read, names);
  EXPECT_EQ(BakedClipPath("/x/baked", "Soldier.Run"), "/x/baked/Soldier.Run.kvbake");

  for (const char* bad : {"", "../Soldier.Run", ".hidden", "a/b", "a b", "Zombie\\Walk"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(IsValidBakedClipName(bad));
    EXPECT_FALSE(WriteBakedManifest(dir_.string(), {bad}, error));
    std::ofstream(Path(kBakedManifestName)) << "Soldier.Run\n" << bad << "\nZombie.Walk\n";
    // The empty name is the odd one out: the writer refuses it, but in a file it is merely a blank
    // line, which the reader skips. Every other bad name makes the read fail.
    EXPECT_EQ(ReadBakedManifest(dir_.string(), read, error), std::string(bad).empty()) << error;
  }
  std::ofstream(Path(kBakedManifestName)) << "Soldier.Run\r\nSoldier.Run\r\n";
  EXPECT_FALSE(ReadBakedManifest(dir_.string(), read, error));
  EXPECT_NE(error.find(":2:"), std::string::npos) << error;
}

}  // namespace
}  // namespace Ostrel::Kv::Bake
