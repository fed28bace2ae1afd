/*
 * Checks that an address is either just recorded or handed to an installed opener function. The
 * recording flag and the opener are static state shared by both tests, so each test switches
 * recording off before it ends.
 */
#include "platform/device/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Ostrel::Platform {
namespace {

TEST(UrlOpener, RecorderKeepsTheLatestRequestAndNeverLeavesTheProcess) {
  Url::UseRecorder(true);
  EXPECT_TRUE(Url::IsRecording());
  Url::Open("https://example.com/a");
  Url::Open("market://details?id=x&y=\"; rm -rf /\"");
  EXPECT_EQ(Url::LastRequest(), "market://details?id=x&y=\"; rm -rf /\"");
  Url::UseRecorder(false);
  EXPECT_FALSE(Url::IsRecording());
}

std::vector<std::string> g_opened;
void Remember(const char* addr) {
  // Copies the text, so the later check does not depend on the pointer's lifetime.
  g_opened.emplace_back(addr);
}

TEST(UrlOpener, TheSystemOpenerGetsTheAddressExactlyOnceAndNeverWhileRecording) {
  g_opened.clear();
  Url::SetSystemOpener(Remember);
  Url::UseRecorder(true);
  Url::Open("https://example.com/recorded");
  Url::UseRecorder(false);
  Url::Open("");
  Url::Open("market://details?id=x");
  // Without an opener the request is still kept as the last one.
  Url::SetSystemOpener(nullptr);
  Url::Open("https://example.com/no-opener");
  EXPECT_EQ(g_opened, std::vector<std::string>{"market://details?id=x"});
  EXPECT_EQ(Url::LastRequest(), "https://example.com/no-opener");
}

}  // namespace
}  // namespace Ostrel::Platform
