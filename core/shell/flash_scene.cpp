/*
 * Drives the loading screen: Start launches a coroutine that loads the scene named in sceneLoad
 * and moves a bar meanwhile. The scene may not activate until the bar is full, so even a quick
 * load shows the bar filling. StepBar works out each frame's movement from plain numbers, and the
 * coroutine shows it and carries the value into the next frame.
 */
#include "core/shell/flash_scene.h"

#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/text/number_text.h"

namespace lastwall {

void FlashScene::Awake() {
    if (LoadingObj) LoadingObj->SetActive(false);
    if (versionText) versionText->SetText("v" + engine::Application::version());
}

void FlashScene::Start() {
    HandleOnCanLoadGameNext();
}

void FlashScene::HandleOnCanLoadGameNext() {
    engine::Log::Debug("HandleOnCanLoadGameNext");
    StartCoroutine(LoadAsynchronously(sceneLoad));
}

// With shown 0.85, progress 0.9 and a frame of 0.2 s, the target is 1 and each move covers at most
// 0.1: the first gives 0.95, the second 1, and activation is allowed.
FlashScene::BarStep FlashScene::StepBar(float shown, float progress, float deltaTime) {
    float target = engine::Clamp01(progress / 0.9f);
    BarStep step{};
    step.firstMove = engine::MoveTowards(shown, target, deltaTime * 0.5f);
    step.shown = step.firstMove;
    if (target >= 0.9f) step.shown = engine::MoveTowards(step.shown, 1, deltaTime * 0.5f);
    step.allowActivation = target >= 0.9f && step.shown >= 1;
    return step;
}

std::string FlashScene::PercentText(float shown) {
    return platform::FormatFixed(shown * 100.0, 0) + "%";
}

void FlashScene::ShowBar(float shown) {
    if (slider) slider->SetValue(shown);
    if (progressText) progressText->SetText(PercentText(shown));
}

// The name is taken by value because the coroutine still needs it after its first wait, when a
// caller's string could be gone.
engine::Routine FlashScene::LoadAsynchronously(std::string name) {
    if (LoadingObj) LoadingObj->SetActive(false);
    co_await engine::NextFrame{};
    if (LoadingObj) LoadingObj->SetActive(true);
    ShowBar(0);
    engine::Log::Debug("FlashScene::LoadScene AsyncFlash = ", name);
    auto operation = engine::SceneManager::LoadSceneAsync(name);
    // Set before the loop first waits, so the scene cannot take over while the bar is still
    // moving.
    operation->allowSceneActivation = false;
    PlayerProfile::currentSceneString = name;
    float shown = 0;
    while (!operation->isDone) {
        BarStep step = StepBar(shown, operation->progress, engine::Time::deltaTime());
        ShowBar(step.firstMove);
        shown = step.shown;
        ShowBar(shown);
        if (step.allowActivation) operation->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

}  // namespace lastwall
