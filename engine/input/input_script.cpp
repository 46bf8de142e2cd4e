/*
 * Turns a text script into InputTimeline events, one command to a line: a frame number, a verb and
 * its arguments. ReadInputScript cuts the text into lines and these into words; ReadLine checks
 * the words and adds the events. A line is checked to its end before anything is added, so a bad
 * one leaves no half of itself: it is logged and the rest are still read. Object paths can't hold
 * spaces, since a space ends a word.
 */
#include "engine/input/input_script.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/key_names.h"

namespace engine {
namespace {

// The words are views into the text behind `line`, which has to outlive them. A carriage return
// counts as a space, so lines ending in CR LF read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const size_t end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

template <class T>
bool Number(std::string_view text, T& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word must be the number: "12px" stops at the p and fails, and so does a value too
    // big for T. "+5" fails too, since from_chars takes no plus sign.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Frame numbers and hold lengths stay far from the int limit (this is over two weeks at 60 frames
// a second); a drag makes an event a frame, so it lasts a minute at most.
constexpr int kLastFrame = 100'000'000;
constexpr int kLongestDrag = 3600;
constexpr int kMostNotches = 100;

// Adds the line's events; empty when it read, otherwise what is wrong with it.
std::string ReadLine(const std::vector<std::string_view>& words, const std::string& where,
                     InputTimeline& timeline) {
    int frame = 0;
    // words[0] exists because the caller skips lines without words.
    if (!Number(words[0], frame) || frame < 0 || frame > kLastFrame)
        return "\"" + std::string(words[0]) + "\" is no frame number (0 to " +
               std::to_string(kLastFrame) + ")";
    if (words.size() < 2)
        return "the line names no event (tap, click, press, key, down, move, up, hold, drag or "
               "wheel)";
    const std::string_view verb = words[1];
    if ((verb == "tap" || verb == "click") && words.size() == 3 && words[2].starts_with('/')) {
        timeline.TapObject(frame, std::string(words[2]), where);
        return {};
    }
    if (verb == "tap") {
        float x = 0, y = 0;
        if (words.size() != 4 || !Number(words[2], x) || !Number(words[3], y))
            return "tap takes X Y in screen pixels or a /Path/To/Object";
        timeline.Tap(frame, {x, y});
        return {};
    }
    if (verb == "click") return "click takes a /Path/To/Object";
    if (verb == "down" || verb == "move" || verb == "up" || verb == "hold") {
        float x = 0, y = 0;
        int frames = 0;
        // The count includes the frame and the verb: "10 hold 50 60 30" is five words.
        const size_t count = verb == "hold" ? 5 : 4;
        if (words.size() != count || !Number(words[2], x) || !Number(words[3], y) ||
            (verb == "hold" && (!Number(words[4], frames) || frames < 1 || frames > kLastFrame)))
            return std::string(verb) + (verb == "hold" ? " takes X Y FRAMES" : " takes X Y");
        if (verb == "down") timeline.MouseDown(frame, {x, y});
        if (verb == "move") timeline.MouseMove(frame, {x, y});
        if (verb == "up") timeline.MouseUp(frame, {x, y});
        if (verb == "hold") timeline.Hold(frame, {x, y}, frames);
        return {};
    }
    if (verb == "press") {
        int number = 0;
        if (words.size() != 3 || !Number(words[2], number) || number < 0)
            return "press takes a widget number >= 0";
        timeline.TapWidget(frame, number);
        return {};
    }
    if (verb == "drag") {
        // drag A B N, each end X Y or a /Path/To/Object.
        InputTimeline::DragEnd ends[2];
        // Index of the next unread word; a path takes one word and a point two. For "10 drag /A
        // 300 200 30" it goes 2, 3, 5, and word 5 is the length.
        size_t at = 2;
        for (InputTimeline::DragEnd& end : ends) {
            if (at < words.size() && words[at].starts_with('/')) {
                end.path = std::string(words[at++]);
            } else if (at + 1 < words.size() && Number(words[at], end.point.x) &&
                       Number(words[at + 1], end.point.y)) {
                at += 2;
            } else {
                return "drag takes A B FRAMES, each end X Y or a /Path/To/Object";
            }
        }
        int frames = 0;
        // The count is tested first: it makes sure that words[at] exists and that nothing follows
        // the length.
        if (at + 1 != words.size() || !Number(words[at], frames) || frames < 1 ||
            frames > kLongestDrag)
            return "drag takes A B FRAMES (1 to " + std::to_string(kLongestDrag) +
                   "), each end X Y or a /Path/To/Object";
        timeline.DragObjects(frame, ends[0], ends[1], frames, where);
        return {};
    }
    if (verb == "wheel") {
        // wheel X Y N or wheel /Path/To/Object N: N notches, positive away from the player.
        Vec2 at;
        float notches = 0;
        const bool byPath = words.size() == 4 && words[2].starts_with('/');
        // Four words go with a path and five with a point, and the test itself fills `at`. N is
        // the last word in both forms.
        if (!(byPath || (words.size() == 5 && Number(words[2], at.x) && Number(words[3], at.y))) ||
            !Number(words.back(), notches) || notches < -kMostNotches || notches > kMostNotches)
            return "wheel takes X Y N or a /Path/To/Object N, N notches from -" +
                   std::to_string(kMostNotches) + " to " + std::to_string(kMostNotches);
        if (byPath)
            timeline.WheelOverObject(frame, std::string(words[2]), {0, notches}, where);
        else
            timeline.Wheel(frame, at, {0, notches});
        return {};
    }
    if (verb == "key") {
        if (words.size() < 3) return "key takes one or more key names";
        // The names are all looked up before the first press is added, so an unknown third name
        // does not leave the first two pressed.
        std::vector<KeyCode> keys;
        for (size_t i = 2; i < words.size(); ++i) {
            std::optional<KeyCode> key = KeyFromName(words[i]);
            if (!key) return "\"" + std::string(words[i]) + "\" is no key name";
            keys.push_back(*key);
        }
        for (KeyCode key : keys) timeline.KeyPress(frame, key);
        return {};
    }
    return "\"" + std::string(verb) +
           "\" is no event (tap, click, press, key, down, move, up, hold, drag or wheel)";
}

}  // namespace

void ReadInputScript(std::string_view text, const std::string& source, InputTimeline& timeline) {
    int number = 0;
    size_t at = 0;
    // Without a final line break, `end` is text.size() and `at` passes it, which ends the loop.
    // With one, a last empty line is read and skipped.
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so the logged number matches the one in an editor.
        ++number;
        const std::vector<std::string_view> words = Words(line);
        // A comment needs a line of its own: after an event, # is just another word.
        if (words.empty() || words[0].starts_with('#')) continue;
        const std::string where = source + " line " + std::to_string(number);
        const std::string problem = ReadLine(words, where, timeline);
        if (!problem.empty()) Log::Error(where, ": ", problem, "; the line is skipped");
    }
}

bool LoadInputScript(const std::string& path, InputTimeline& timeline) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("The input script ", path, " cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ReadInputScript(text.str(), path, timeline);
    // True means the file was read; skipped lines don't change that, nor does an empty file.
    return true;
}

}  // namespace engine
