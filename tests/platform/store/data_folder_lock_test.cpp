/*
 * Checks that a data folder has one holder at a time and that the lock ends with its holder,
 * whether that is destroyed or killed. Take returns an empty optional when the folder is held and
 * writes the holder's process id into its second argument. The tests play the rival from the same
 * process, from a forked child and next to a spawned program.
 */
#include "platform/store/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Ostrel::Platform {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The folder itself is not created here, so Take has to make it; TearDown removes the mkdtemp
    // folder around it.
    dir_ = (fs::path(pattern) / "data").string();
  }
  void TearDown() override { fs::remove_all(fs::path(dir_).parent_path()); }

  std::string dir_;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheSecondLearnsWho) {
  std::string holder;
  std::optional<DataFolderLock> first = DataFolderLock::Take(dir_, holder);
  ASSERT_TRUE(first);
  EXPECT_TRUE(fs::is_directory(dir_));

  std::string who;
  EXPECT_FALSE(DataFolderLock::Take(dir_, who));
  EXPECT_EQ(who, "process " + std::to_string(getpid()));

  first.reset();
  EXPECT_TRUE(DataFolderLock::Take(dir_, who)) << "released with its holder";
}

TEST_F(DataFolderLockTest, AKilledHolderLeavesNoLockBehind) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string ignored;
    std::optional<DataFolderLock> lock = DataFolderLock::Take(dir_, ignored);
    const char ok = lock ? 'y' : 'n';
    // The byte goes out only after Take has returned, so the parent's read doubles as the signal
    // that the lock is held.
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    pause();
    // _exit keeps the forked copy from running the test framework's own shutdown.
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  std::string who;
  EXPECT_FALSE(DataFolderLock::Take(dir_, who));
  EXPECT_EQ(who, "process " + std::to_string(child));

  kill(child, SIGKILL);
  // Waiting for the child makes sure that the kernel has finished ending it, and closed its
  // descriptors, before the lock is tried again.
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(fs::exists(fs::path(dir_) / DataFolderLock::kFileName)) << "the file stays";
  EXPECT_TRUE(DataFolderLock::Take(dir_, who)) << "but it locks nothing";
}

TEST_F(DataFolderLockTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
  std::string holder;
  std::optional<DataFolderLock> lock = DataFolderLock::Take(dir_, holder);
  ASSERT_TRUE(lock);
  // Like a browser opened from the settings popup, still running after the game has quit.
  pid_t sleeper = 0;
  const char* argv[] = {"sleep", "30", nullptr};
  // With no file actions given, the new program inherits every descriptor that is not marked
  // close-on-exec, so a leaked lock descriptor would outlive the reset below.
  ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ),
            0);
  lock.reset();
  std::string who;
  EXPECT_TRUE(DataFolderLock::Take(dir_, who)) << who;
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

}  // namespace
}  // namespace Ostrel::Platform
