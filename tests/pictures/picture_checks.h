// The checks a rendered frame must pass: it is a real picture (not blank or one flat colour),
// each UI element shows something where the layout puts it, and a given colour covers a patch of
// the picture. Each returns whether it passed and a line saying what it measured, so a failing
// test names the element and the reason.
#pragma once

#include <string>
#include <vector>

#include "pictures/picture.h"
#include "pictures/ui_layout.h"

namespace Ostrel::Kv::Pictures {

struct CheckResult {
  bool passed = false;
  std::string detail;
};

// Many distinct colours (counted at 5 bits per channel) and no single colour on most pixels.
CheckResult CheckNotBlank(const Picture& picture, int minColours);

// Pixels another element claims: true where a UI element drawn above the node (later in the
// dump, not its own descendant) lies, so its ink does not count as the node's nor as background.
using ClaimMask = std::vector<bool>;
ClaimMask ClaimedByOthers(const UiLayout& layout, const UiNode& node, const Picture& picture);

// The element's rect shows something: compared with a ring of background around it, its mean
// colour differs, or enough of its pixels have colours the ring does not have (text ink, a
// button's face). Pixels in `claimed` count as neither.
CheckResult CheckElementDrawn(const Picture& picture, const PixelBox& box,
                              const ClaimMask& claimed);

// A text label shows where its rect is: its rect holds enough more pixels in its ink colour than
// the ring around it would at the same density to make a glyph of its size (fontPixels high), so
// white text over a busy world does not pass on the world's own white.
CheckResult CheckTextDrawn(const Picture& picture, const PixelBox& box, const ClaimMask& claimed,
                           Rgb ink, float fontPixels);

// A colour, as lit and fogged in the world: same hue (within hueTolerance degrees), clearly
// saturated and not dark. Passes when its largest connected patch has at least minPatch pixels,
// so a few stray pixels of a similar hue elsewhere do not count.
CheckResult CheckColourPatch(const Picture& picture, Rgb colour, float hueTolerance, int minPatch);

// How much of the picture shows a colour (same hue test as CheckColourPatch): at least
// minShare of all pixels, wherever they are. A crowd of small figures passes where one big
// patch would not.
CheckResult CheckColourShare(const Picture& picture, Rgb colour, float hueTolerance,
                             float minShare);

// Where a colour must not show: in the lowest `rowsShare` of the picture's rows, at most
// `maxShare` of the pixels lie within `tolerance` (per channel, 0..1) of it. With the sky's
// colour it finds a picture whose ground runs out before the bottom of the screen.
CheckResult CheckColourAbsentBelow(const Picture& picture, Rgb colour, float tolerance,
                                   float rowsShare, float maxShare);

}  // namespace Ostrel::Kv::Pictures
