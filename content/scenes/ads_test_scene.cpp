#include "content/scenes/ads_test_scene.h"

#include "content/ui/ui_builder.h"
#include "services/ads/ad_mediation_sample.h"

namespace lastwall::content {

void BuildAdsTestScene(engine::Scene&) {
    MakeMainCamera({0.12f, 0.12f, 0.16f, 1});
    // The placeholder advertisement's close button needs the scene's pointer events.
    MakeEventSystem();
    engine::CreateObject("AdMediationSample")->AddComponent<AdMediationSample>();
}

}  // namespace lastwall::content
