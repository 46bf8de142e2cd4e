/*
 * Puts together a developer scene: camera, event system and backdrop first, then the dialogue
 * layer, the service objects and one more button that starts a story dialogue. That button looks
 * up the tutorial manager when pressed and logs a warning if there is none.
 */
#include "content/scenes/dev/services_test_scene.h"

#include "content/scenes/dev/services_test_rewards.h"
#include "content/templates/dialogue_layer.h"
#include "content/ui/ui_builder.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall::content {

void BuildServicesTestScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    MakeImage(MakeCanvas("Backdrop", 0)->transform(), "Background", "Sprites/home_background",
              Place::Stretch());
    // Stays ahead of the next two steps: both look up "/DevPanel" and use the result at once, and
    // neither makes an object of that name itself.
    AddDialogueLayer(true);
    AddRewardAndAdServices();
    // The story chain, which nothing in the game starts.
    engine::Button* storyChain =
        MakeButton(engine::GameObject::Find("/DevPanel")->transform(), "StoryChain",
                   "Sprites/button_blue", "Story chain", Place::At({0, 1}, {20, -54}, {300, 84}));
    storyChain->onClick.AddListener([] {
        if (TutorialManager::Instance)
            TutorialManager::Instance->StartNewDialogue(TODO_AFTER_DIALOGUE::TutStep2_Crush, 0);
        else
            engine::Log::Warning("StoryChain: the run has no tutorial script");
    });
}

}  // namespace lastwall::content
