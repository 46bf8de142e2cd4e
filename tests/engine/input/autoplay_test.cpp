/*
 * Lets an automatic player press buttons in a UI scene and checks which widgets count as
 * pressable. The front end holds the player, whose Plan looks for a live widget and puts a tap
 * into the input timeline. From there the tap reaches the button as ordinary input and raises its
 * click handlers.
 */
#include "engine/input/autoplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_scene.h"

using namespace engine;

namespace {

// Presses the first live button of its list each time its finger is free.
struct ListPlayer : Autoplayer {
    std::vector<std::string> names;
    Presser finger;
    void Plan(int frame, InputTimeline& timeline) override {
        // Without this a new tap would be added in every frame, on top of the one still under way
        // or its pause.
        if (finger.Busy(frame)) return;
        for (const std::string& name : names)
            if (GameObject* button = FindLiveWidget(name)) {
                // The centre is used without a check because a widget found as live also has one;
                // the second test holds the two functions to that.
                finger.Tap(timeline, frame, *LiveWidgetCentre(*button), 3);
                return;
            }
    }
};

}  // namespace

TEST(Autoplay, APlayerPressesLiveButtonsThroughTheTimelineAtAPersonsPace) {
    UiScene scene;
    std::vector<std::string> clicks;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    Button* first = scene.AddButton(canvas->transform(), "First", {100, 100}, {100, 80}, clicks);
    scene.AddButton(canvas->transform(), "Second", {400, 100}, {100, 80}, clicks);
    auto player = std::make_unique<ListPlayer>();
    player->names = {"First", "Second"};
    scene.frontEnd->SetAutoplayer(std::move(player));
    // First disappears when clicked, so later plans pass over it and settle on Second.
    first->onClick.AddListener([first] { first->gameObject()->SetActive(false); });
    // A tap takes two frames and a pause of three follows it.
    scene.runtime.RunFrames(12);
    // Taps start five frames apart, so two full rounds and the two frames of a third tap fill the
    // 12 frames.
    EXPECT_EQ(clicks, (std::vector<std::string>{"First", "Second", "Second"}));
}

TEST(Autoplay, OnlyAWidgetAPersonCouldPressIsLive) {
    struct Case {
        const char* what;
        Vec2 corner;
        bool active;
        bool interactable;
        bool live;
    };
    const Case cases[] = {
        {"on the screen", {100, 100}, true, true, true},
        {"inactive", {100, 100}, false, true, false},
        {"not interactable", {100, 100}, true, false, false},
        {"off the screen", {1400, 100}, true, true, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so the name lookup can only meet this case's button.
        UiScene scene;
        std::vector<std::string> clicks;
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        Button* button =
            scene.AddButton(canvas->transform(), "Button", c.corner, {100, 80}, clicks);
        button->interactable = c.interactable;
        button->gameObject()->SetActive(c.active);
        scene.runtime.RunFrames(1);
        EXPECT_EQ(FindLiveWidget("Button") != nullptr, c.live) << c.what;
        // Finding a widget by name and asking for its centre must agree on whether it is live.
        EXPECT_EQ(LiveWidgetCentre(*button->gameObject()).has_value(), c.live) << c.what;
    }
}
