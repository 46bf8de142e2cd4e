/*
 * Builds one zombie for tests of the unit model and its view, without reading asset files. The
 * skeleton is parsed from inline JSON, the asset lists the animation and event names, and the
 * fixture hangs skeleton, view and model on one object and links them. The asset names two
 * animations the skeleton lacks, so a name can be known to the asset and still be missing when it
 * is looked up in the skeleton.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/hero/unit_model.h"
#include "battle/hero/zombie_view.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/engine.h"

namespace lastwall::testing {

// A zombie skeleton with every animation of the zombie set but "hit_stay" and
// "die_headshot_2"; the attack lands at 0.5 s, the throw at 0.4 s.
inline const char* kZombieSkeleton = R"json({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 1}],
  "events": ["eventAttackStart", "eventAttack", "eventShoot", "eventThrow", "eventFootstep"],
  "animations": {
    "appearance": {"duration": 1},
    "go": {"duration": 0.8, "events": [{"time": 0.4, "name": "eventFootstep"}]},
    "idle_stay": {"duration": 1.2},
    "attack_stay": {"duration": 1, "events": [{"time": 0.3, "name": "eventAttackStart"},
                                              {"time": 0.5, "name": "eventAttack"}]},
    "damage1": {"duration": 0.4},
    "die_1.2 (new)": {"duration": 1},
    "frozen_idle": {"duration": 1},
    "throwing_object": {"duration": 1, "events": [{"time": 0.4, "name": "eventThrow"}]},
    "blinded": {"duration": 0.6},
    "shoot": {"duration": 0.3, "events": [{"time": 0.1, "name": "eventShoot"}]}
  }
})json";

// The names a zombie kind's asset lists, in the order of its skeleton tool's export.
inline std::shared_ptr<UnitAnimRefAsset> ZombieAsset() {
    auto asset = std::make_shared<UnitAnimRefAsset>();
    // The order matters where two names fill the same field, because the later one wins:
    // "hit_stay" comes before "attack_stay", so attacks play "attack_stay", which the skeleton
    // has.
    asset->animList = {"appearance",    "go",
                       "idle_stay",     "hit_stay",
                       "attack_stay",   "damage1",
                       "die_1.2 (new)", "die_headshot_2",
                       "frozen_idle",   "throwing_object",
                       "blinded",       "shoot"};
    asset->eventList = {"eventAttackStart", "eventAttack", "eventShoot", "eventThrow",
                        "eventFootstep"};
    return asset;
}

// One zombie object: skeleton, model and zombie view.
struct UnitFixture {
    // Without an argument each fixture gets a new asset, so names filled in by one unit are not
    // shared with the next.
    explicit UnitFixture(std::shared_ptr<UnitAnimRefAsset> asset = ZombieAsset()) {
        object = engine::CreateObject("Zombie");
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(engine::SkeletonJson::Parse(kZombieSkeleton, "zombie.json"));
        view = object->AddComponent<ZombieView>();
        view->currentAnimObj = std::move(asset);
        // Called by hand after the asset is set, so that this run finds the names in place.
        view->OnEnable();
        model = object->AddComponent<UnitModel>();
        view->model = model;
        model->unitView = view;
    }
    engine::TrackEntry* Track(int track) const { return skeleton->state.GetCurrent(track); }
    // An empty track gives "", so a test can compare names without checking for null first.
    std::string Playing(int track) const {
        engine::TrackEntry* entry = Track(track);
        return entry ? entry->animationName() : "";
    }

    // Plain pointers to engine objects; the fixture has no destructor and frees none of them.
    engine::GameObject* object = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    ZombieView* view = nullptr;
    UnitModel* model = nullptr;
};

}  // namespace lastwall::testing
