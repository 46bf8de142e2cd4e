#include "content/scenes/dev/services_test_scene.h"

#include "content/scenes/dev/services_test_rewards.h"
#include "content/templates/dialogue_layer.h"
#include "content/ui/ui_builder.h"
#include "engine/ui/canvas.h"

namespace lastwall::content {

void BuildServicesTestScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    MakeImage(MakeCanvas("Backdrop", 0)->transform(), "Background", "Sprites/home_background",
              Place::Stretch());
    AddDialogueLayer(true);
    AddRewardAndAdServices();
}

}  // namespace lastwall::content
