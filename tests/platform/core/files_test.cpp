/*
 * Checks the path helpers first as pure text rules and then against the disk, in a folder of the
 * process's own that is cleared before and after each disk test. MakeFolders and Rename return a
 * value that tests true on failure, so success is written as EXPECT_FALSE.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace Ostrel::Platform::Files {
namespace {

TEST(FilesTest, JoinAndParentAgreeWithPathRules) {
  struct Case {
    const char* dir;
    const char* name;
    const char* joined;
  };
  // An absolute name replaces the folder altogether, and a separator is added only where the
  // folder lacks one.
  const Case joins[] = {
      {"a", "b", "a/b"},     {"a/", "b", "a/b"}, {"", "b", "b"},
      {"a", "/abs", "/abs"}, {"/", "b", "/b"},   {"a/b", "c/d.txt", "a/b/c/d.txt"},
  };
  for (const Case& c : joins) EXPECT_EQ(Join(c.dir, c.name), c.joined) << c.dir << " + " << c.name;

  struct Parent {
    const char* path;
    const char* parent;
  };
  const Parent parents[] = {
      {"/x/build/rearguard", "/x/build"},
      {"/rearguard", "/"},
      {"rearguard", ""},
      {"a/b/", "a"},
      {"a/b", "a"},
  };
  for (const Parent& p : parents) EXPECT_EQ(ParentOf(p.path), p.parent) << p.path;

  struct Normal {
    const char* path;
    const char* lexical;
  };
  // A ".." removes the part before it: in "../a/../../b" the second one cancels "a", while the
  // third finds only another ".." and stays. At the root it has nothing to climb to and is
  // dropped.
  const Normal normals[] = {
      {"/usr/bin/../share/rearguard", "/usr/share/rearguard"},
      {"/opt/game/bin/../../share/rearguard", "/opt/share/rearguard"},
      {"a/./b//c/", "a/b/c"},
      {"../a/../../b", "../../b"},
      {"/..", "/"},
      {"a/..", "."},
  };
  for (const Normal& n : normals) EXPECT_EQ(Lexical(n.path), n.lexical) << n.path;
}

class FilesOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = Join(TempFolder(), "kv_files_test_" + std::to_string(getpid()));
    // Process ids are reused, so a run that ended early may have left this folder behind.
    RemoveAll(root_);
  }
  void TearDown() override { RemoveAll(root_); }
  std::string root_;
};

TEST_F(FilesOnDiskTest, MakeFoldersCreatesTheChainAndRefusesAFileInTheWay) {
  const std::string deep = Join(root_, "a/b/c");
  EXPECT_FALSE(MakeFolders(deep));
  EXPECT_TRUE(IsFolder(deep));
  EXPECT_FALSE(MakeFolders(deep)) << "an existing folder is no error";

  const std::string file = Join(root_, "taken");
  std::ofstream(file) << "x";
  EXPECT_TRUE(IsFile(file));
  EXPECT_TRUE(MakeFolders(file));
  // Here the file blocks the chain from the middle, not at its end.
  EXPECT_TRUE(MakeFolders(Join(file, "below")));
  EXPECT_TRUE(IsFile(file)) << "the file in the way is left alone";
}

TEST_F(FilesOnDiskTest, RenameMovesAndRemoveAllClearsATree) {
  // Fatal on failure, as the file below could not be written without this folder.
  ASSERT_FALSE(MakeFolders(Join(root_, "x/y")));
  const std::string from = Join(root_, "x/y/f");
  std::ofstream(from) << "x";
  EXPECT_FALSE(Rename(from, Join(root_, "g")));
  EXPECT_FALSE(Exists(from));
  EXPECT_TRUE(IsFile(Join(root_, "g")));
  EXPECT_TRUE(Rename(from, Join(root_, "h"))) << "a missing file cannot be renamed";

  RemoveAll(root_);
  EXPECT_FALSE(Exists(root_));
  RemoveAll(root_);  // nothing there: no harm
}

TEST(FilesTest, AbsoluteKeepsRootedPathsAndPrefixesTheWorkingFolder) {
  std::error_code ec;
  EXPECT_EQ(Absolute("/a/b", ec), "/a/b");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_EQ(Absolute("data", ec), Join(cwd, "data"));
  EXPECT_FALSE(ec);
}

}  // namespace
}  // namespace Ostrel::Platform::Files
