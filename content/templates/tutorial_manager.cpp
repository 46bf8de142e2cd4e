/*
 * Creates the tutorial script's object with four picture overlays as its children. The object is
 * switched off while the script is added and its fields are filled, then switched on, so the
 * script wakes with its references in place.
 */
#include "content/templates/tutorial_manager.h"

#include <string>

#include "content/ui/ui_builder.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "services/tutorial/tutorial_manager.h"

namespace lastwall::content {
namespace {

// Under the dialogue layer, so the story dialogue shows over its picture.
constexpr int kOverlayOrder = 30;

// MakeCanvas takes no parent, so the canvas is moved under `parent` afterwards. The picture
// stretches over the whole canvas.
engine::GameObject* AddOverlay(engine::Transform* parent, const std::string& name,
                               const std::string& picture) {
    engine::Canvas* canvas = MakeCanvas(name, kOverlayOrder);
    canvas->transform()->SetParent(parent);
    MakeImage(canvas->transform(), "Picture", "Sprites/" + picture, Place::Stretch());
    return canvas->gameObject();
}

}  // namespace

TutorialManager* AddTutorialManager() {
    engine::GameObject* go = engine::CreateObject("TutorialManager");
    engine::Transform* root = go->transform();
    // The overlays are made first: the script hides them when it wakes.
    engine::GameObject* story = AddOverlay(root, "TutStep1_Story", "story_city");
    engine::GameObject* crush = AddOverlay(root, "TutStep2_Crush", "story_crash");
    engine::GameObject* gate = AddOverlay(root, "TutStep3_LoadLevel", "story_gate");
    engine::GameObject* night = AddOverlay(root, "TutStep4_LoadLevel", "story_night");
    // Must come before AddComponent: on an active object the script would wake at once, with the
    // four overlay fields still unset.
    go->SetActive(false);
    auto* script = go->AddComponent<TutorialManager>();
    script->TutStep1_Story = story;
    script->TutStep2_Crush = crush;
    script->TutStep3_LoadLevel = gate;
    script->TutStep4_LoadLevel = night;
    // Wakes the script, so any further field it needs on waking has to be set above this line.
    go->SetActive(true);
    return script;
}

}  // namespace lastwall::content
