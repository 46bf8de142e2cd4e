#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/analytics_manager.h"
#include "content/templates/toast.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/event_system.h"
#include "platform/json/record.h"
#include "platform/net/network.h"
#include "platform/services/local_ad_mediation_service.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/services_test_support.h"

namespace lastwall::testing {

// A headless game with the profile, analytics, a toast, the interstitial gate and the
// ad-mediation wrapper over a fresh local stand-in whose loads take 0.1 s and whose placeholder
// stays 0.5 s. The network is switched online, so the first probe succeeds without a request.
class AdsWorld {
public:
    explicit AdsWorld(engine::InputTimeline timeline = {}) {
        ResetServiceStandIns();
        ClearLastingEvents();
        platform::Network::mode = platform::NetworkMode::online;
        platform::LocalAdMediationService::modes = {.loadSeconds = 0.1, .showSeconds = 0.5};
        service = std::make_shared<platform::LocalAdMediationService>();
        platform::AdMediationService::Install(service);
        auto front = std::make_unique<engine::HeadlessFrontEnd>(std::move(timeline));
        frontEnd = front.get();
        world.runtime().SetFrontEnd(std::move(front));
    }
    ~AdsWorld() { ClearLastingEvents(); }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    // Builds the scene with the managers and whatever `extra` adds, and runs its first frame.
    void Start(std::function<void()> extra = {}) {
        engine::SceneManager::Register("Start", 0, [extra](engine::Scene&) {
            AddProfileObjects();
            engine::Instantiate(content::AnalyticsManagerTemplate());
            engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
            content::AddToast(50);
            engine::CreateObject("AdsManager")->AddComponent<AdsManager>();
            engine::CreateObject("AdMediationManager")->AddComponent<AdMediationManager>();
            if (extra) extra();
        });
        world.runtime().LoadSceneNow("Start");
        world.runtime().Step();
    }

    void RunSeconds(double seconds) {
        world.runtime().RunFrames(static_cast<int>(seconds * 60 + 0.5));
    }
    void Step() { world.runtime().Step(); }

    // The analytics events sent so far: {"event": name, "parameters": {...}} each.
    std::vector<platform::Json> Events() const {
        std::ifstream file(world.dataDir() / "analytics.jsonl");
        std::vector<platform::Json> events;
        for (std::string line; std::getline(file, line);)
            events.push_back(platform::Json::parse(line));
        return events;
    }
    std::vector<platform::Json> Events(const std::string& name) const {
        std::vector<platform::Json> found;
        for (auto& event : Events())
            if (event["event"] == name) found.push_back(event);
        return found;
    }

    AdsManager& gate() const { return *AdsManager::Instance; }
    AdMediationManager& wrapper() const { return *AdMediationManager::Instance; }

    ProfileWorld world;
    std::shared_ptr<platform::LocalAdMediationService> service;
    engine::HeadlessFrontEnd* frontEnd = nullptr;

private:
    // A test's handler on these lasting events may capture its locals: none outlives its world.
    static void ClearLastingEvents() {
        RewardedAds::OnRewardClaimed.Clear();
        for (engine::Event<>* event :
             {&AdMediationManager::OnAdLoaded, &AdMediationManager::OnAdFailedToLoad,
              &AdMediationManager::OnAdShown, &AdMediationManager::OnAdShowNow,
              &AdMediationManager::OnAdFailedToShow, &AdMediationManager::OnAdNotReadyToWatch})
            event->Clear();
        AdsManager::OnInterstitialAdSuccess.Clear();
    }
};

}  // namespace lastwall::testing
