#include "battle/hero/hero_view.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

void HeroView::Start() {
    if (useEditorAnimSettings) return;
    combinedSkin = std::make_shared<engine::Skin>("combinedSkin");
    combinedSkins.push_back("WeaponAssets/fireWeapon");
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    UpdateCombinedSkin();
    Start_EventsSubscribe();
    CheckWeaponType(true);
}

void HeroView::Update() {
    if (useEditorAnimSettings) return;
    CheckWeaponType(false);
    Update_CheckState();
}

void HeroView::CheckWeaponType(bool firstStart) {
    if (!firstStart && animDataCurrent.weaponType == weaponType) return;
    const auto index = static_cast<size_t>(weaponType);
    if (!animRefAssetHeroParam || index >= animRefAssetHeroParam->animData.size()) {
        engine::Log::Error(name(), " HeroView:: no animation set for weapon type ",
                           static_cast<int>(weaponType));
        animDataCurrent.weaponType = weaponType;  // reported once per change
        return;
    }
    animDataCurrent = animRefAssetHeroParam->animData[index];
    SetAnim(0, animDataCurrent.idle, true, "idle");
}

}  // namespace lastwall
