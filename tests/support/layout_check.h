#pragma once

#include <string>
#include <vector>

namespace lastwall::testing {

// What a player would find broken on the screen as it is laid out now, one line per fault,
// worked out from the laid-out rectangles and text layouts of every shown canvas (not from
// pixels):
// - a text drawn smaller than 14 pixels at 720p (at other sizes, 14 pixels at the canvas's
//   scale), or not fitting its box;
// - a text, a button or a panel reaching out of its panel (the nearest element above it that
//   draws a frame over its rectangle: an image of its own or a child image stretched over it;
//   the screen for elements on no panel);
// - two texts, or two drawn buttons, of the same panel drawn over each other.
// Elements a scroll view's mask hides entirely are not looked at, and those it holds may be
// scrolled partly out of it.
std::vector<std::string> LayoutFaults();

}  // namespace lastwall::testing
