#include "core/feedback/popup_message_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

TEST(Toast, ShowsForSixSecondsPlusItsHideAnimationAndASecondToastKeepsItsFullTime) {
    Runtime runtime({.fixedDt = 0.1});
    lastwall::PopupMessageManager* toast = nullptr;
    SceneManager::Register("Menu", 1,
                           [&toast](Scene&) { toast = lastwall::content::AddToast(50); });
    runtime.LoadSceneNow("Menu");
    GameObject* window = toast->popupWindow.get();
    EXPECT_FALSE(window->activeSelf());

    toast->Show("_messageNoInternet");
    EXPECT_TRUE(window->activeSelf());
    runtime.RunFrames(30);  // 3 s
    toast->Show("_messageNoAdAvailable");
    runtime.RunFrames(40);  // 7 s: the first toast's time is over, the second's is not
    EXPECT_TRUE(window->activeSelf());
    runtime.RunFrames(30);  // 10 s: 3 + 6 + the hide animation
    EXPECT_FALSE(window->activeSelf());
}

namespace {

// The toast over a menu canvas with a button just under the toast's window, and a scripted
// pointer; canvas units are screen pixels.
struct ToastOverAButton {
    ToastOverAButton() {
        runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>(InputTimeline{}));
        SceneManager::Register("Menu", 1, [this](Scene&) {
            lastwall::content::MakeEventSystem();
            Canvas* menu = lastwall::content::MakeCanvas("Menu", 0);
            Image* under = lastwall::content::MakeImage(menu->transform(), "Under", "",
                                                        lastwall::content::Place::Stretch());
            under->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++taps; });
            toast = lastwall::content::AddToast(50);
        });
        runtime.LoadSceneNow("Menu");
        window = toast->popupWindow.get();
        group = window->GetComponent<CanvasGroup>();
    }

    // Taps the middle of the toast's window in the next frame and runs that frame and the next.
    void TapTheToast() {
        const auto corners = EnsureRectTransform(window)->GetWorldCorners();
        const Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        static_cast<HeadlessFrontEnd*>(runtime.frontEnd())
            ->timeline()
            .Tap(Time::frameCount() + 1, middle);
        runtime.RunFrames(2);
    }

    Runtime runtime{{.fixedDt = 0.1}};
    lastwall::PopupMessageManager* toast = nullptr;
    GameObject* window = nullptr;
    CanvasGroup* group = nullptr;
    int taps = 0;
};

}  // namespace

TEST(Toast, ShownAgainWhileItHidesItIsWholeForItsTimeAndAHidingToastTakesNoTaps) {
    ToastOverAButton scene;
    scene.toast->Show("_messageNoInternet");
    scene.runtime.RunFrames(62);  // 6.2 s: into the hide animation
    ASSERT_LT(scene.group->alpha, 1);
    scene.toast->Show("_messageNoAdAvailable");
    for (int frame = 0; frame < 58; ++frame) {
        scene.runtime.Step();
        ASSERT_TRUE(scene.window->activeSelf()) << frame;
        ASSERT_EQ(scene.group->alpha, 1) << frame;
    }
    EXPECT_EQ(scene.toast->textMessage->text(), "_messageNoAdAvailable");  // no table: the key
    // A toast that can be seen takes the tap, so the tap lands on the toast's area.
    scene.TapTheToast();
    EXPECT_EQ(scene.taps, 0);

    // On its way out it lets taps through to the button under it, and so it does once gone.
    for (int frame = 0; frame < 10 && scene.group->alpha == 1; ++frame) scene.runtime.Step();
    ASSERT_LT(scene.group->alpha, 1);
    scene.TapTheToast();
    EXPECT_EQ(scene.taps, 1);
    scene.runtime.RunFrames(10);
    ASSERT_FALSE(scene.window->activeSelf());
    scene.TapTheToast();
    EXPECT_EQ(scene.taps, 2);
}
