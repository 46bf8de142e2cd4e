/*
 * Feeds short scripts to the reader and checks what the game sees in each frame. The reader turns
 * the text into a timeline, which then moves into the UI scene and is played as the runtime steps.
 * Malformed lines are reported while reading, but object paths are looked up only when their frame
 * comes, so a script can be read before its objects exist. Probe components write down the input
 * they see, with the frame number in front.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Notes only frames in which a watched key changes, so a key that is merely held adds nothing.
struct KeyProbe : Component {
    std::vector<std::string> seen;
    void Update() override {
        std::string frame;
        if (Input::GetKeyDown(KeyCode::LeftControl)) frame += "ctrl-down ";
        if (Input::GetKeyDown(KeyCode::U)) frame += "u-down ";
        if (Input::GetKeyUp(KeyCode::U)) frame += "u-up ";
        if (!frame.empty()) seen.push_back(std::to_string(Time::frameCount()) + " " + frame);
    }
};

}  // namespace

// Lines need not come in frame order.
TEST(InputScript, ClicksTapsAndKeysArriveOnTheirFrames) {
    InputTimeline timeline;
    // Stays in place through reading and playing, since the missing object is reported only in
    // frame 9.
    LogCapture log;
    ReadInputScript(
        "# a comment\n"
        "\n"
        "8 key LeftControl U\n"
        "3 click /Canvas/Panel/Ok\n"
        "5 tap 150 50\n"
        "7 tap /Canvas/Panel/Ok\n"
        "9 click /Canvas/Missing\n",
        "in.txt", timeline);
    EXPECT_EQ(log.Count("[error]"), 0);
    UiScene scene(std::move(timeline));
    std::vector<std::string> clicks;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    Image* panel = scene.AddImage(canvas->transform(), "Panel", {0, 0}, {400, 400});
    scene.AddButton(panel->transform(), "Ok", {600, 300}, {100, 80}, clicks);
    // Covers x 100 to 200 and y 0 to 100, so the tap at 150, 50 hits its centre.
    scene.AddButton(panel->transform(), "Other", {100, 0}, {100, 100}, clicks);
    auto* keys = CreateObject("Keys")->AddComponent<KeyProbe>();
    scene.runtime.RunFrames(12);
    // The clicks come from frames 3, 5 and 7, although the script begins with the line for frame
    // 8.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Other", "Ok"}));
    // A key line presses its keys in one frame and releases them in the next; the probe does not
    // ask about the release of LeftControl.
    EXPECT_EQ(keys->seen, (std::vector<std::string>{"8 ctrl-down u-down ", "9 u-up "}));
    // Comment and blank lines count too, which makes the last line number 7.
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "in.txt line 7: no active object /Canvas/Missing; the tap is skipped"));
}

struct PointerProbe : Component {
    std::vector<std::string> seen;
    void Update() override {
        const Vec3 at = Input::mousePosition();
        std::string frame;
        if (Input::GetMouseButtonDown(0)) frame += "down ";
        if (Input::GetMouseButtonUp(0)) frame += "up ";
        if (Input::touchCount() > 0) frame += "touch ";
        // A frame without a press, a release or a touch is left out, so the move in frame 3 adds
        // no entry.
        if (!frame.empty())
            seen.push_back(std::to_string(Time::frameCount()) + " " + frame +
                           std::to_string(static_cast<int>(at.x)) + "," +
                           std::to_string(static_cast<int>(at.y)));
    }
};

TEST(InputScript, PointerLinesPressMoveReleaseAndHold) {
    InputTimeline timeline;
    LogCapture log;
    ReadInputScript("2 down 100 50\n3 move 120 60\n4 up 130 70\n6 hold 300 200 2\n", "in.txt",
                    timeline);
    EXPECT_EQ(log.Count("[error]"), 0);
    UiScene scene(std::move(timeline));
    auto* probe = CreateObject("Pointer")->AddComponent<PointerProbe>();
    scene.runtime.RunFrames(10);
    // Stops the test here if entries are missing, as the lines below index the list.
    ASSERT_GE(probe->seen.size(), 3u);
    EXPECT_EQ(probe->seen[0], "2 down 100,50");
    EXPECT_EQ(probe->seen[1], "4 up 130,70");
    EXPECT_EQ(probe->seen[2].substr(0, 2), "6 ");
    // A hold shows up as a touch, which the down and up lines above did not.
    EXPECT_NE(probe->seen[2].find("touch"), std::string::npos);
}

TEST(InputScript, ABadLineIsNamedAndSkipped) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // A point takes two numbers and an object one path, so "drag 1 2 3" lacks its second end and
    // "drag /A 1 2" lacks its frames. The large values test upper limits: 100000001 for a frame or
    // a hold, 3601 for a drag and 101 for a wheel.
    const Case cases[] = {
        {"x tap 1 2", "\"x\" is no frame number"},
        {"-2 tap 1 2", "\"-2\" is no frame number"},
        {"100000001 tap 1 2", "\"100000001\" is no frame number"},
        {"4", "the line names no event"},
        {"4 tap 1", "tap takes X Y"},
        {"4 click Button", "click takes a /Path/To/Object"},
        {"4 key", "key takes one or more key names"},
        {"4 key Shift", "\"Shift\" is no key name"},
        {"4 swipe 1 2", "\"swipe\" is no event"},
        {"4 down 1", "down takes X Y"},
        {"4 hold 1 2", "hold takes X Y FRAMES"},
        {"4 hold 1 2 0", "hold takes X Y FRAMES"},
        {"4 hold 1 2 100000001", "hold takes X Y FRAMES"},
        {"4 press", "press takes a widget number >= 0"},
        {"4 press -1", "press takes a widget number >= 0"},
        {"4 drag 1 2 3", "drag takes A B FRAMES"},
        {"4 drag /A 1 2", "drag takes A B FRAMES"},
        {"4 drag /A /B 0", "drag takes A B FRAMES"},
        {"4 drag 1 2 3 4 3601", "drag takes A B FRAMES"},
        {"4 wheel 1 2", "wheel takes X Y N or a /Path/To/Object N"},
        {"4 wheel /A", "wheel takes X Y N or a /Path/To/Object N"},
        {"4 wheel 1 2 101", "wheel takes X Y N or a /Path/To/Object N"},
        {"4 wheel /A up", "wheel takes X Y N or a /Path/To/Object N"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        InputTimeline timeline;
        ReadInputScript(std::string("1 tap 5 5\n") + c.line + "\n", "script", timeline);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("script line 2: ") + c.problem))
            << c.line;
        // The tap of frame 1 ends in frame 2, so a last frame of 2 also shows that the bad line,
        // set for frame 4 or refused for its frame, added nothing.
        EXPECT_EQ(timeline.lastFrame(), 2) << "the good line stays: " << c.line;
    }
}

// "press" counts the widgets that take the pointer on its frame: a hidden panel's button, a
// greyed-out one and one outside the screen are not counted, and the count goes round.
TEST(InputScript, PressTapsTheLiveWidgetOfItsNumberOnItsFrame) {
    InputTimeline timeline;
    LogCapture log;
    ReadInputScript("2 press 0\n4 press 1\n6 press 3\n8 press 2\n12 press 0\n", "in.txt", timeline);
    EXPECT_EQ(log.Count("[error]"), 0);
    UiScene scene(std::move(timeline));
    std::vector<std::string> clicks;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    scene.AddButton(canvas->transform(), "A", {100, 100}, {100, 80}, clicks);
    Image* hidden = scene.AddImage(canvas->transform(), "Hidden", {0, 0}, {10, 10});
    scene.AddButton(hidden->transform(), "InHidden", {300, 100}, {100, 80}, clicks);
    // Hides the button through its parent; the button's own active flag stays set.
    hidden->gameObject()->SetActive(false);
    scene.AddButton(canvas->transform(), "Grey", {500, 100}, {100, 80}, clicks)->interactable =
        false;
    scene.AddButton(canvas->transform(), "Outside", {1400, 100}, {100, 80}, clicks);
    scene.AddButton(canvas->transform(), "B", {700, 100}, {100, 80}, clicks);
    scene.runtime.RunFrames(10);
    // Only A and B are live, as numbers 0 and 1. Press 3 goes round to 3 - 2 = 1, which is B, and
    // press 2 to 0, which is A.
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "B", "A"}));
    // No live widget: the press does nothing.
    canvas->gameObject()->SetActive(false);
    // Plays frames 11 to 14, which include the press of frame 12.
    scene.runtime.RunFrames(4);
    EXPECT_EQ(clicks.size(), 4u);
}

struct TouchProbe : Component {
    std::vector<std::string> seen;
    void Update() override {
        // Adds one entry for each touch, so a second finger would show as an extra entry in the
        // same frame.
        for (const Touch& touch : Input::touches())
            seen.push_back(std::to_string(Time::frameCount()) + " " +
                           std::to_string(static_cast<int>(touch.position.x)) + "," +
                           std::to_string(static_cast<int>(touch.position.y)));
    }
};

// A drag between a UI object and a world sprite (seen through the main camera) or a point; a
// click on the sprite lands on its centre; a drag with a missing end is skipped whole.
TEST(InputScript, DragsAndClicksReachUiAndWorldObjects) {
    InputTimeline timeline;
    LogCapture log;
    ReadInputScript(
        "2 drag /Canvas/Ok /Crate 4\n"
        "8 drag 10 20 /Canvas/Ok 2\n"
        "12 click /Crate\n"
        "14 drag /Gone 5 5 3\n",
        "in.txt", timeline);
    EXPECT_EQ(log.Count("[error]"), 0);
    UiScene scene(std::move(timeline));
    std::vector<std::string> clicks;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    scene.AddButton(canvas->transform(), "Ok", {100, 100}, {100, 100}, clicks);
    GameObject* eye = CreateObject("Main Camera");
    // The tag marks this camera as the main one, through which the crate's place on the screen is
    // found.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    // Half the height of the view in units: 3.6 units at 100 pixels each put the centre at y =
    // 360.
    camera->orthographicSize = 3.6f;
    eye->transform()->SetPosition({0, 0, -10});
    GameObject* crate = CreateObject("Crate");
    crate->AddComponent<SpriteRenderer>();
    crate->transform()->SetPosition({2, 0, 0});
    auto* probe = CreateObject("Touches")->AddComponent<TouchProbe>();
    scene.runtime.RunFrames(18);
    // The crate is 2 units right of the centre at 100 pixels a unit.
    const std::vector<std::string> expected = {"2 150,150",  "3 322,202", "4 495,255", "5 667,307",
                                               "6 840,360",  "8 10,20",   "9 80,85",   "10 150,150",
                                               "12 840,360", "13 840,360"};
    // The first drag goes from 150,150 to 840,360 in four steps of 172.5 and 52.5, and the casts
    // cut off the halves, so 322.5 reads as 322. The second passes the midpoint 80,85 on its way
    // from 10,20 to 150,150. The click then touches the crate's centre for two frames.
    EXPECT_EQ(probe->seen, expected);
    // The drag is dropped as a whole: its other end, the point 5,5, never appears among the
    // touches.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "in.txt line 4: no active object /Gone; the drag is skipped"));
}

TEST(InputScript, AMissingFileIsAnError) {
    LogCapture log;
    InputTimeline timeline;
    // A file that cannot be read is reported both by the return value and by a line in the log.
    EXPECT_FALSE(LoadInputScript("/nonexistent/in.txt", timeline));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "The input script /nonexistent/in.txt cannot be read"));
}
