#include "platform/ui/ui_listeners.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Platform {
namespace {

TEST(ListenersTest, ACopyStartsWithoutHandlers) {
  int calls = 0;
  Listeners<> original;
  original.Add([&] { ++calls; });
  Listeners<> copy(original);
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  original.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(ListenersTest, HandlersMayChangeTheListWhileItRuns) {
  std::vector<float> seen;
  Listeners<float> l;
  l.Add([&](float v) {
    seen.push_back(v);
    l.Clear();
    l.Add([&](float w) { seen.push_back(-w); });
  });
  l.Add([&](float v) { seen.push_back(v * 10); });
  l.Invoke(1.0f);  // runs the two handlers attached when it started
  l.Invoke(2.0f);  // runs only the replacement
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 10.0f, -2.0f}));
}

TEST(ListenersTest, AHandlerMayRaiseTheSameEventAgain) {
  std::vector<float> seen;
  Listeners<float> l;
  l.Add([&](float v) {
    seen.push_back(v);
    if (v > 0.0f) l.Invoke(-v);  // the nested call runs the handlers too, then this one goes on
  });
  l.Add([&](float v) { seen.push_back(v * 10); });
  l.Invoke(1.0f);
  EXPECT_EQ(seen, (std::vector<float>{1.0f, -1.0f, -10.0f, 10.0f}));
}

}  // namespace
}  // namespace Ostrel::Platform
