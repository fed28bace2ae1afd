#include "platform/device/url_opener.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Ostrel::Platform
