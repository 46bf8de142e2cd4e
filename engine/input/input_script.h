#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_timeline.h"

namespace engine {

// The scripted-input format of --input files and tests, one event a line:
//
//   # a comment
//   300 tap 640 360            a tap at screen pixels (origin bottom left)
//   300 click /Canvas/Button   a tap at the centre of that active object ("tap" with a path too);
//                              a world object's sprite or collider is seen through the main camera
//   305 press 4                a tap at the centre of live widget 4: the widgets taking the
//                              pointer then, in scene order, counted round (input_timeline.h)
//   310 key LeftControl U      keys pressed together on frame 310, released on the next one
//   400 down 900 300           the pointer (mouse button 0) goes down, moves, goes up there
//   410 move 950 320
//   420 up 950 320
//   500 hold 900 300 60        the pointer held down at one place for 60 frames
//   600 drag 100 300 /Map 20   a finger from A to B in 20 frames; each end X Y or an object path
//   700 wheel 640 360 -2       the mouse pointer there, the wheel turned 2 notches towards the
//                              player (positive: away); X Y or an object path
//
// The number is the frame. A bad line is logged as an error naming `source` and the line number,
// and skipped; so is a click on an object missing when its frame comes.
void ReadInputScript(std::string_view text, const std::string& source, InputTimeline& timeline);

// Reads the file into `timeline`; false (with an error line) when it cannot be read.
bool LoadInputScript(const std::string& path, InputTimeline& timeline);

}  // namespace engine
