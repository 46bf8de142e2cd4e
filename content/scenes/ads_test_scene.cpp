#include "content/scenes/ads_test_scene.h"

#include "content/templates/core_service_objects.h"
#include "content/ui/ui_builder.h"
#include "core/profile/profile_scene_objects.h"
#include "services/ads/ad_mediation_sample.h"

namespace lastwall::content {

void BuildAdsTestScene(engine::Scene&) {
    // The panel's reports read the profile: a scene opened straight away brings its own, and
    // when the game already runs these copies give way to the ones that live for the run.
    AddProfileObjects();
    AddCoreServiceObjects();
    MakeMainCamera({0.12f, 0.12f, 0.16f, 1});
    // The placeholder advertisement's close button needs the scene's pointer events.
    MakeEventSystem();
    engine::CreateObject("AdMediationSample")->AddComponent<AdMediationSample>();
}

}  // namespace lastwall::content
