#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/paths.h"

namespace Ostrel::Kv::App {
namespace {

struct Parsed {
  CommandLine cli;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "rearguard");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out;
  std::ostringstream err;
  Parsed p{ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), "", ""};
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
  const Parsed p = Parse({});
  ASSERT_FALSE(p.cli.exitCode);
  const Options& o = p.cli.options;
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.scene, "home");
  EXPECT_EQ(o.frames, 0);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.dataDir, "");
  EXPECT_EQ(o.assetsDir, DefaultAssetsDir());
  EXPECT_EQ(o.window.width, 540);
  EXPECT_EQ(o.window.height, 960);
}

TEST(CommandLineTest, ReadsEveryOption) {
  const Parsed p =
      Parse({"--headless", "--seed", "4294967295", "--frames", "120", "--scene", "game",
             "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--window", "720x1280"});
  ASSERT_FALSE(p.cli.exitCode) << p.err;
  const Options& o = p.cli.options;
  EXPECT_TRUE(o.headless);
  ASSERT_TRUE(o.seed);
  EXPECT_EQ(*o.seed, 4294967295u);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.scene, "game");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/tmp/a");
  EXPECT_EQ(o.window.width, 720);
  EXPECT_EQ(o.window.height, 1280);
}

TEST(CommandLineTest, HelpAndVersionExitZeroOnStdout) {
  const Parsed help = Parse({"--help"});
  EXPECT_EQ(help.cli.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Parsed version = Parse({"--version"});
  EXPECT_EQ(version.cli.exitCode, 0);
  EXPECT_EQ(version.out, "rearguard " REARGUARD_VERSION "\n");
}

TEST(CommandLineTest, BadValuesExitTwoWithErrorAndUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "abc"},
      {"--frames", "-1"},
      {"--scene", "nowhere"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "x"},
      {"--window", "540"},
      {"--window", "0x960"},
      {"--window", "540x960x2"},
      {"--window", "-540x960"},
      {"--window", "540x"},
      {"--data-dir"},
      {"--data-dir", ""},
      {"--no-such-option"},
      {"stray"},
      {"--mode", "hard"},
      {"--mode"},
      {"--max-seconds", "-1"},
      {"--max-seconds", "nan"},
      {"--max-seconds", "inf"},
      {"--max-seconds", "5s"},
      {"--horde", "0"},
      {"--bench", "--horde", "0"},
      {"--bench", "--horde", "x"},
      {"--bench", "--horde", "20001"},
      {"--headless", "--stats"},
      {"--bench", "--stats"},
      {"--write-icon"},
  };
  for (const auto& args : cases) {
    const Parsed p = Parse(args);
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    EXPECT_EQ(p.cli.exitCode, 2);
    EXPECT_NE(p.err.find("Usage"), std::string::npos) << p.err;
    EXPECT_EQ(p.out, "");
  }
  EXPECT_NE(Parse({"--data-dir", ""}).err.find("empty name"), std::string::npos);
}

TEST(CommandLineTest, ReadsTheRunOptions) {
  const Parsed run = Parse({"--headless", "--scene", "game", "--mode", "endless", "--autopilot",
                            "--max-seconds", "90.5"});
  ASSERT_FALSE(run.cli.exitCode) << run.err;
  EXPECT_EQ(run.cli.options.mode, GameMode::Endless);
  EXPECT_TRUE(run.cli.options.autopilot);
  EXPECT_DOUBLE_EQ(run.cli.options.maxSeconds, 90.5);
  EXPECT_FALSE(run.cli.options.bench);

  const Parsed plain = Parse({"--headless"});
  EXPECT_EQ(plain.cli.options.mode, GameMode::Normal);
  EXPECT_FALSE(plain.cli.options.autopilot);
  EXPECT_EQ(plain.cli.options.horde, 0);

  // The benchmark always runs headless.
  const Parsed bench = Parse({"--bench", "--horde", "5000"});
  ASSERT_FALSE(bench.cli.exitCode) << bench.err;
  EXPECT_TRUE(bench.cli.options.bench);
  EXPECT_TRUE(bench.cli.options.headless);
  EXPECT_EQ(bench.cli.options.horde, 5000);

  const Parsed horde = Parse({"--scene", "game", "--horde", "1000", "--stats"});
  ASSERT_FALSE(horde.cli.exitCode) << horde.err;
  EXPECT_FALSE(horde.cli.options.headless);
  EXPECT_EQ(horde.cli.options.horde, 1000);
  EXPECT_TRUE(horde.cli.options.stats);
}

// The build's icon option works but stays out of the players' help.
TEST(CommandLineTest, WriteIconIsHiddenFromHelp) {
  const Parsed icon = Parse({"--write-icon", "/tmp/icon.png"});
  ASSERT_FALSE(icon.cli.exitCode) << icon.err;
  EXPECT_EQ(icon.cli.options.writeIcon, "/tmp/icon.png");
  const Parsed help = Parse({"--help"});
  EXPECT_EQ(help.out.find("--write-icon"), std::string::npos);
  EXPECT_NE(help.out.find("--stats"), std::string::npos);
}

TEST(ParseWindowSizeTest, AcceptsOnlyPositiveWxH) {
  struct Case {
    const char* text;
    int width;  // 0: rejected
    int height;
  };
  const Case cases[] = {
      {"540x960", 540, 960}, {"1x1", 1, 1},           {"16384x16384", 16384, 16384},
      {"16385x10", 0, 0},    {"0x10", 0, 0},          {"x960", 0, 0},
      {"540X960", 0, 0},     {" 540x960", 0, 0},      {"540x960 ", 0, 0},
      {"+540x960", 0, 0},    {"99999999999x1", 0, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<WindowSize> size = ParseWindowSize(c.text);
    if (c.width == 0) {
      EXPECT_FALSE(size);
    } else {
      ASSERT_TRUE(size);
      EXPECT_EQ(size->width, c.width);
      EXPECT_EQ(size->height, c.height);
    }
  }
}

}  // namespace
}  // namespace Ostrel::Kv::App
