#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/input_timeline.h"

namespace lastwall::testing {

// The battle lines of the scripted-input format, read into a timeline: "<frame> down|move|up
// <x> <y>" (the pointer) and "<frame> hold <x> <y> <frames>". Other lines are skipped.
inline engine::InputTimeline ReadInputScript(const std::string& path) {
    engine::InputTimeline timeline;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int frame = 0;
        std::string kind;
        float x = 0, y = 0;
        if (!(words >> frame >> kind >> x >> y)) continue;
        if (kind == "down") timeline.MouseDown(frame, {x, y});
        if (kind == "move") timeline.MouseMove(frame, {x, y});
        if (kind == "up") timeline.MouseUp(frame, {x, y});
        if (int frames = 0; kind == "hold" && words >> frames) timeline.Hold(frame, {x, y}, frames);
    }
    return timeline;
}

}  // namespace lastwall::testing
