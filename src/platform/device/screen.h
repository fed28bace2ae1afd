// The size of the drawable area in pixels. The app sets it from the window (or the headless
// default, a portrait phone screen); the UI scales its canvases from it.
#pragma once

namespace Ostrel::Platform::Screen {

inline constexpr int kDefaultWidth = 1080;
inline constexpr int kDefaultHeight = 1920;

int Width();
int Height();
// Sizes below one pixel are raised to one, so nothing downstream divides by zero.
void SetSize(int width, int height);

}  // namespace Ostrel::Platform::Screen
