#include "core/feedback/popup_message_manager.h"

#include <gtest/gtest.h>

#include "content/templates/toast.h"
#include "engine/engine.h"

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
