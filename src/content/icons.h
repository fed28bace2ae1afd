// The game's UI sprites, drawn in code: the four stat-buff icons, the four item icons, the gold
// coin, a plain white square (panels, bars, buttons) and a soft disc (joystick, blob shadows).
// Icons share one look: a coloured round badge with a flat white or tinted glyph.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/ui/sprite.h"

namespace Ostrel::Kv::Icons {

inline constexpr int kIconSize = 128;

inline constexpr std::array<std::string_view, 11> kSpriteNames = {
    "IconFireRate",   "IconDamage",      "IconCrit", "IconPeneRate", "IconGrenade", "IconHealthKit",
    "IconMineWalker", "IconWallPhasing", "IconGold", "White",        "Circle"};

std::vector<Platform::Sprite> Draw();
// The application's icon for desktop launchers, size x size pixels: a shield on the badge.
Platform::Sprite AppIcon(int size);
// Registers every sprite under its name, each to be drawn when its pixels are first needed.
void RegisterIcons();

}  // namespace Ostrel::Kv::Icons
