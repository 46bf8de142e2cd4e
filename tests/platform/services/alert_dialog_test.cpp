// The engine's modal alert: above the game, across scene loads, closed only by its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "platform/services/alert_dialog.h"
#include "services/services_test_support.h"

using platform::AlertDialog;

namespace {

// A scene with a full-screen button of its own under any dialog.
class DialogWorld {
public:
    // Registers two scenes with the same content, "One" at index 0 and "Two" at index 1, then
    // loads the first and steps one frame so that its objects are live before a test begins.
    DialogWorld() {
        runtime.SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
        for (const char* name : {"One", "Two"}) {
            engine::SceneManager::Register(name, name[0] == 'O' ? 0 : 1, [this](engine::Scene&) {
                engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
                engine::GameObject* canvas = engine::CreateObject("Game");
                canvas->AddComponent<engine::RectTransform>();
                canvas->AddComponent<engine::Canvas>()->sortingOrder = 500;
                canvas->AddComponent<engine::GraphicRaycaster>();
                engine::GameObject* under = engine::CreateObject("Under", canvas->transform());
                // Anchors from corner to corner with zero offsets stretch the button over the
                // whole canvas, so a tap that gets past a dialog lands on it wherever it falls.
                engine::EnsureRectTransform(under)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {0, 0});
                auto* image = under->AddComponent<engine::Image>();
                auto* button = under->AddComponent<engine::Button>();
                button->targetGraphic = image;
                // The listener holds the address of this object and both scenes share the counter,
                // so clicks add up across a scene load.
                button->onClick.AddListener([this] { ++gameClicks; });
            });
        }
        runtime.LoadSceneNow("One");
        runtime.Step();
    }

    // Looks the button up by its full path and gives null when the dialog has no such button,
    // which the one-button test relies on.
    engine::GameObject* DialogButton(const char* name) {
        return engine::GameObject::Find(std::string("/AlertDialog/Window/") + name);
    }

    engine::Runtime runtime;
    int gameClicks = 0;
};

}  // namespace

TEST(AlertDialog, TwoButtonsEachCloseTheDialogAndRunTheirOwnHandler) {
    DialogWorld world;
    std::vector<std::string> pressed;
    for (const char* expected : {"yes", "no"}) {
        AlertDialog::Show({"Update now?",
                           {"Yes", [&] { pressed.push_back("yes"); }},
                           platform::AlertButton{"No", [&] { pressed.push_back("no"); }}});
        // The dialog gets a frame before it is counted and clicked.
        world.runtime.Step();
        ASSERT_EQ(AlertDialog::OpenCount(), 1);
        lastwall::testing::ClickObject(
            world.runtime,
            world.DialogButton(expected == std::string("yes") ? "Positive" : "Negative"));
        EXPECT_EQ(AlertDialog::OpenCount(), 0);
        EXPECT_EQ(pressed.back(), expected);
    }
    EXPECT_EQ(pressed.size(), 2u);
    // The game's button lies under both dialog buttons, so zero shows that neither tap also
    // reached the game.
    EXPECT_EQ(world.gameClicks, 0);
}

TEST(AlertDialog, ItIsModalNotCancellableAndSurvivesASceneLoad) {
    DialogWorld world;
    int presses = 0;
    // With nullopt as the second button the dialog is built without a "Negative" object.
    AlertDialog::Show({"Update the game", {"Update", [&] { ++presses; }}, std::nullopt});
    world.runtime.Step();
    EXPECT_EQ(world.DialogButton("Negative"), nullptr);
    auto* front = static_cast<engine::HeadlessFrontEnd*>(world.runtime.frontEnd());
    const int frame = engine::Time::frameCount() + 1;
    // A tap outside the window and the back key do nothing; the game under it gets no tap.
    front->timeline().Click(frame, {40, 40}).KeyPress(frame + 3, engine::kBackKey);
    // If the current frame is 10, the tap is due at 11 and the back key at 14; six frames run up
    // to 16 and so cover both.
    world.runtime.RunFrames(6);
    EXPECT_EQ(AlertDialog::OpenCount(), 1);
    EXPECT_EQ(world.gameClicks, 0);

    engine::SceneManager::LoadScene("Two");
    // These frames let the scene change finish; the dialog must still be open although the objects
    // of "One" were replaced.
    world.runtime.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Two");
    ASSERT_EQ(AlertDialog::OpenCount(), 1);
    lastwall::testing::ClickObject(world.runtime, world.DialogButton("Positive"));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(AlertDialog::OpenCount(), 0);
    // The same kind of tap now counts, which proves that the earlier zero came from the dialog
    // blocking it and not from a dead button.
    lastwall::testing::ClickObject(world.runtime, engine::GameObject::Find("/Game/Under"));
    EXPECT_EQ(world.gameClicks, 1);
}
