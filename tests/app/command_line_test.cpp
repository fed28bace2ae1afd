/*
 * Feeds argument lists to ParseCommandLine and checks the options, the exit code and the text
 * written to the two streams. Parse puts the program name in front and catches both streams, so a
 * test lists just the user's arguments. An exitCode that tests false means the command line was
 * accepted and the options can be read. An exitCode of 2 goes with one line on stderr and nothing
 * on stdout. The last test skips the command line and calls ParseWindowSize directly.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/paths.h"

namespace Ostrel::Kv::App {
namespace {

// Holds copies of the text, because the streams themselves are locals of Parse and end with it.
struct Parsed {
  CommandLine cli;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "rearguard");
  // These pointers aim into the strings of args, so they are taken after the insert, which may
  // move the strings, and args must stay unchanged until the parse is over. Unlike main's argv,
  // the list has no null pointer after its last entry; its end is known by the count alone.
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
  // 0 stands for no frame limit, which is why --headless alone on the home scene is refused
  // further down as never ending.
  EXPECT_EQ(o.frames, 0);
  // An unset seed differs from seed 0, which --seed accepts as a value of its own.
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
  // Must stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(o.seed);
  // The largest 32-bit unsigned value: going through a signed 32-bit int would lose it.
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
  // The literals around the macro join into one string at compile time, and the whole output has
  // to match, newline included.
  EXPECT_EQ(version.out, "rearguard " REARGUARD_VERSION "\n");
}

// Every mistake is one line on stderr that names what was wrong; the usage stays in --help.
TEST(CommandLineTest, BadValuesExitTwoWithOneLineNamingTheOption) {
  // The message is a fragment to look for in stderr, so one row may check just the option's name
  // and another the range and the quoted input.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The upper limit is INT64_MAX. The row ending in 808 is one above it and has to be refused, not
  // wrapped or clamped.
  const std::string frames = "--frames: expected a whole number from 0 to 9223372036854775807";
  // 4294967296 is one past the 32-bit range; a plain cast would turn it into seed 0.
  const std::string seed = "--seed: expected a whole number from 0 to 4294967295";
  // 'nan' needs care in the range check: it compares false with both limits, so a test for "below
  // 0 or above the maximum" would let it through.
  const std::string seconds = "--max-seconds: expected a number from 0 to 1000000000";
  const std::string horde = "--horde: expected a whole number from 1 to 20000";
  const std::string icons = "rearguard: --write-icons: expected one folder and no other option";
  const std::vector<Case> cases = {
      {{"--frames", "abc"}, frames + ", got 'abc'"},
      {{"--frames", "-1"}, frames + ", got '-1'"},
      {{"--frames", "1.5"}, frames},
      {{"--frames", "9223372036854775808"}, frames},
      {{"--frames", " 5"}, frames},
      {{"--frames", ""}, frames},
      {{"--scene", "nowhere"}, "--scene"},
      {{"--seed", "-1"}, seed},
      {{"--seed", "4294967296"}, seed + ", got '4294967296'"},
      {{"--seed", "x"}, seed},
      {{"--window", "540"}, "--window"},
      {{"--window", "0x960"}, "--window"},
      {{"--window", "540x960x2"}, "--window"},
      {{"--window", "-540x960"}, "--window"},
      {{"--window", "540x"}, "--window"},
      {{"--window", "16385x960"}, "--window: expected WxH with sides from 1 to 16384"},
      {{"--data-dir"}, "--data-dir"},
      {{"--data-dir", ""}, "--data-dir: expected a folder, got an empty name"},
      {{"--no-such-option"}, "--no-such-option"},
      {{"stray"}, "stray"},
      {{"--mode", "hard"}, "--mode"},
      {{"--mode"}, "--mode"},
      {{"--max-seconds", "-1"}, seconds + ", got '-1'"},
      {{"--max-seconds", "nan"}, seconds},
      {{"--max-seconds", "inf"}, seconds},
      {{"--max-seconds", "5s"}, seconds},
      {{"--max-seconds", "1e300"}, seconds},
      {{"--max-seconds", " 2"}, seconds},
      {{"--horde", "0"}, horde + ", got '0'"},
      {{"--bench", "--horde", "x"}, horde},
      {{"--bench", "--horde", "20001"}, horde},
      {{"--headless", "--stats"}, "--stats"},
      {{"--bench", "--stats"}, "--stats"},
      // The build's icon mode, hidden from --help, takes one folder and nothing else.
      {{"--write-icons"}, icons},
      {{"--write-icons", ""}, icons},
      {{"--write-icons", "a", "b"}, icons},
      {{"--headless", "--write-icons", "icons"}, icons},
      {{"--write-icons=icons"}, icons},
      // Nothing would end these: no run to decide, no frame limit, no script.
      {{"--headless"}, "--headless on the home scene never ends"},
      {{"--headless", "--scene", "home", "--autopilot"}, "never ends"},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    // Adds the arguments to a failure's text, as the rows all share the same checks.
    SCOPED_TRACE(shown);
    EXPECT_EQ(p.cli.exitCode, 2);
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    // Guards the next check: with an empty string, size() - 1 wraps round to npos, which is also
    // what find returns, and the two would compare equal.
    ASSERT_FALSE(p.err.empty());
    // The first newline must be the last character. For "ab\n" both sides are 2; a second line or
    // a missing newline makes them differ.
    EXPECT_EQ(p.err.find('\n'), p.err.size() - 1) << "one line: " << p.err;
    EXPECT_EQ(p.out, "");
  }
}

TEST(CommandLineTest, ReadsTheWholeRangeOfTheNumbers) {
  // The upper limits belong to their ranges, and --max-seconds also reads exponent notation.
  const Parsed high = Parse({"--headless", "--frames", "9223372036854775807", "--seed", "0",
                             "--horde", "20000", "--max-seconds", "1e9"});
  ASSERT_FALSE(high.cli.exitCode) << high.err;
  EXPECT_EQ(high.cli.options.frames, INT64_MAX);
  // An empty optional does not equal 0u, so this also shows that the seed was set.
  EXPECT_EQ(high.cli.options.seed, 0u);
  EXPECT_EQ(high.cli.options.horde, 20000);
  EXPECT_DOUBLE_EQ(high.cli.options.maxSeconds, 1e9);
  // Here --frames 0 sets no limit, so it is --max-seconds that ends the run. 0.25 has an exact
  // binary form.
  const Parsed low =
      Parse({"--headless", "--frames", "0", "--horde", "1", "--max-seconds", "0.25"});
  ASSERT_FALSE(low.cli.exitCode) << low.err;
  EXPECT_EQ(low.cli.options.horde, 1);
  EXPECT_DOUBLE_EQ(low.cli.options.maxSeconds, 0.25);
}

// Each of these gives a headless home scene its end.
TEST(CommandLineTest, HeadlessHomeRunsWithAnEnd) {
  // These are the counterparts of the "never ends" rows above: a frame limit, a time limit, a
  // script, a scene whose run gets decided, and the benchmark, which needs no limit on its command
  // line.
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--frames", "10"},
      {"--headless", "--max-seconds", "2"},
      {"--headless", "--input-script", REARGUARD_ASSETS_DIR "/scenes/home.json"},
      {"--headless", "--scene", "game"},
      {"--bench"},
  };
  for (const auto& args : cases) {
    const Parsed p = Parse(args);
    SCOPED_TRACE(args.back());
    EXPECT_FALSE(p.cli.exitCode) << p.err;
  }
}

TEST(CommandLineTest, ReadsTheRunOptions) {
  const Parsed run = Parse({"--headless", "--scene", "game", "--mode", "endless", "--autopilot",
                            "--max-seconds", "90.5"});
  ASSERT_FALSE(run.cli.exitCode) << run.err;
  EXPECT_EQ(run.cli.options.mode, GameMode::Endless);
  EXPECT_TRUE(run.cli.options.autopilot);
  EXPECT_DOUBLE_EQ(run.cli.options.maxSeconds, 90.5);
  EXPECT_FALSE(run.cli.options.bench);

  const Parsed plain = Parse({"--headless", "--scene", "game"});
  EXPECT_EQ(plain.cli.options.mode, GameMode::Normal);
  EXPECT_FALSE(plain.cli.options.autopilot);
  // 0 means no horde was asked for. It cannot be mistaken for an argument, because --horde refuses
  // 0.
  EXPECT_EQ(plain.cli.options.horde, 0);

  // The benchmark always runs headless.
  const Parsed bench = Parse({"--bench", "--horde", "5000"});
  ASSERT_FALSE(bench.cli.exitCode) << bench.err;
  EXPECT_TRUE(bench.cli.options.bench);
  EXPECT_TRUE(bench.cli.options.headless);
  EXPECT_EQ(bench.cli.options.horde, 5000);

  // A windowed run, because --stats is refused together with --headless or --bench.
  const Parsed horde = Parse({"--scene", "game", "--horde", "1000", "--stats"});
  ASSERT_FALSE(horde.cli.exitCode) << horde.err;
  EXPECT_FALSE(horde.cli.options.headless);
  EXPECT_EQ(horde.cli.options.horde, 1000);
  EXPECT_TRUE(horde.cli.options.stats);
}

// The build's icon option works but stays out of the players' help.
TEST(CommandLineTest, WriteIconsIsHiddenFromHelp) {
  const Parsed icon = Parse({"--write-icons", "/tmp/icons"});
  ASSERT_FALSE(icon.cli.exitCode) << icon.err;
  EXPECT_EQ(icon.cli.options.writeIcons, "/tmp/icons");
  const Parsed help = Parse({"--help"});
  EXPECT_EQ(help.out.find("--write-icons"), std::string::npos);
  // Shows that the help does list options, so the missing --write-icons above is not just the
  // result of an empty text.
  EXPECT_NE(help.out.find("--stats"), std::string::npos);
}

TEST(ParseWindowSizeTest, AcceptsOnlyPositiveWxH) {
  struct Case {
    const char* text;
    int width;  // 0: rejected
    int height;
  };
  // 16384 is the last side accepted and 16385 the first refused. The separator is a lower-case x,
  // and a sign or a space at either end spoils the text. 99999999999 does not fit a 32-bit int, so
  // it must be refused before it can wrap.
  const Case cases[] = {
      {"540x960", 540, 960}, {"1x1", 1, 1},           {"16384x16384", 16384, 16384},
      {"16385x10", 0, 0},    {"0x10", 0, 0},          {"x960", 0, 0},
      {"540X960", 0, 0},     {" 540x960", 0, 0},      {"540x960 ", 0, 0},
      {"+540x960", 0, 0},    {"99999999999x1", 0, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<WindowSize> size = ParseWindowSize(c.text);
    // Width 0 can mark a rejected row because no accepted size has a zero side.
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
