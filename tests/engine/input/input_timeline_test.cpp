/*
 * Feeds scripted keys, mouse clicks and touches through a headless runtime and compares what Input
 * reports in each frame with a full expected list. Watch hands the timeline to the front end, adds
 * a Probe and lets it store one description per Update, so entry 0 of a result is frame 1 of the
 * script. The last test drives InputFeed by hand, because it needs a press and a release inside a
 * single frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/sdl/headless_front_end.h"

using namespace engine;

namespace {

// Records what the game sees of the input in each frame's Update.
struct Probe : Component {
    std::function<void()> onUpdate;
    void Update() override { onUpdate(); }
};

// The lambda holds references to describe and seen, which is sound because RunFrames calls it
// before either goes out of scope. Exactly one string per frame is expected, so a missed or
// doubled Update shows up as a list of the wrong length.
std::vector<std::string> Watch(InputTimeline timeline, int frames,
                               std::function<std::string()> describe) {
    Runtime runtime;
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(std::move(timeline)));
    std::vector<std::string> seen;
    auto* probe = CreateObject("Probe")->AddComponent<Probe>();
    probe->onUpdate = [&] { seen.push_back(describe()); };
    runtime.RunFrames(frames);
    return seen;
}

std::string Phase(TouchPhase p) {
    const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    // The phase's number is the index, so the names must stand in the order of the enum's values,
    // and a new phase needs its name here.
    return names[static_cast<int>(p)];
}

std::string Touches() {
    std::string out;
    for (const Touch& t : Input::touches())
        out += std::to_string(t.fingerId) + ":" + Phase(t.phase) + "(" +
               std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.deltaPosition.x)) + ") ";
    return out;
}

}  // namespace

TEST(InputTimeline, KeysGoDownStayHeldAndComeUp) {
    auto seen = Watch(InputTimeline()
                          .KeyDown(2, KeyCode::Escape)
                          .KeyUp(4, KeyCode::Escape)
                          .KeyPress(5, KeyCode::A),
                      6, [] {
                          // Three characters per key: down, held, up. The script sends Escape
                          // while the probe asks for kBackKey, so the test passes only while both
                          // mean the same key. KeyPress(5) is down in frame 5 and up in frame 6,
                          // and A pulls the Horizontal axis negative only while held.
                          std::string s;
                          for (KeyCode k : {kBackKey, KeyCode::A}) {
                              s += Input::GetKeyDown(k) ? "D" : "-";
                              s += Input::GetKey(k) ? "H" : "-";
                              s += Input::GetKeyUp(k) ? "U" : "-";
                          }
                          return s + (Input::GetAxis("Horizontal") < 0 ? " left" : "");
                      });
    EXPECT_EQ(seen, (std::vector<std::string>{"------", "DH----", "-H----", "--U---", "---DH- left",
                                              "-----U"}));
}

TEST(InputTimeline, TouchesHavePhasesAndDeltas) {
    // The drag covers 60 pixels in 3 frames, so x grows by 20 a frame from 100 in frame 1 to 160
    // in frame 4, where the finger lifts. Finger 1 starts in frame 2 and overlaps it, which shows
    // that the two keep separate phases and deltas.
    auto seen = Watch(InputTimeline().Drag(1, {100, 50}, {160, 50}, 3).Hold(2, {500, 50}, 2, 1), 6,
                      Touches);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "0:Began(100,0) ",
                        "0:Moved(120,20) 1:Began(500,0) ",
                        "0:Moved(140,20) 1:Stationary(500,0) ",
                        "0:Ended(160,20) 1:Ended(500,0) ",
                        "",
                        "",
                    }));
}

TEST(InputTimeline, FirstFingerDrivesMouseButtonZero) {
    // The tap uses the default finger and must look like button 0, while the click names button 1.
    // The position stays at 30,40 in frame 3, after the release, until the next press moves it.
    auto seen = Watch(InputTimeline().Tap(1, {30, 40}).Click(4, {300, 400}, 1), 6, [] {
        std::string s;
        for (int b : {0, 1}) {
            s += Input::GetMouseButtonDown(b) ? "D" : "-";
            s += Input::GetMouseButton(b) ? "H" : "-";
            s += Input::GetMouseButtonUp(b) ? "U" : "-";
        }
        Vec3 p = Input::mousePosition();
        return s + " " + std::to_string(static_cast<int>(p.x)) + "," +
               std::to_string(static_cast<int>(p.y));
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"DH---- 30,40", "--U--- 30,40", "------ 30,40",
                                        "---DH- 300,400", "-----U 300,400", "------ 300,400"}));
}

TEST(InputTimeline, AFingerLiftedInTheFrameItTouchedEndsOnTheNextFrame) {
    // The feed's state is static, so anything left by an earlier test has to be cleared first.
    InputFeed::Reset();
    InputFeed::BeginFrame(0.016f);
    InputFeed::TouchDown(3, {10, 10});
    InputFeed::TouchUp(3, {12, 10});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The release arrived in the frame of the press, which could report only Began. It is held
    // back until this frame, so a game that polls once per frame sees both phases.
    InputFeed::BeginFrame(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputFeed::BeginFrame(0.016f);
    EXPECT_EQ(Input::touchCount(), 0);
}
