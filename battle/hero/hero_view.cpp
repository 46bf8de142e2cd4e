/*
 * Keeps a hero's idle animation and held weapon skin in step with weaponType. Start prepares the
 * combined skin and forces one check; Update then compares the type each frame before the state
 * check, and both do nothing under the editor's animation settings.
 */
#include "battle/hero/hero_view.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/json/enum_names.h"

namespace lastwall {

void HeroView::Start() {
    if (useEditorAnimSettings) return;
    combinedSkin = std::make_shared<engine::Skin>("combinedSkin");
    combinedSkins.push_back("WeaponAssets/fireWeapon");
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    UpdateCombinedSkin();
    Start_EventsSubscribe();
    // Forced, because animDataCurrent may already carry the same type by default and the check
    // would then load nothing.
    CheckWeaponType(true);
}

void HeroView::Update() {
    if (useEditorAnimSettings) return;
    CheckWeaponType(false);
    Update_CheckState();
}

void HeroView::CheckWeaponType(bool firstStart) {
    if (!firstStart && animDataCurrent.weaponType == weaponType) return;
    // Done before the animation set is looked up, so the hands change even for a type without one.
    HoldWeapon();
    const auto index = static_cast<size_t>(weaponType);
    if (!animRefAssetHeroParam || index >= animRefAssetHeroParam->animData.size()) {
        engine::Log::Error(name(), " HeroView:: no animation set for weapon type ",
                           static_cast<int>(weaponType));
        animDataCurrent.weaponType = weaponType;  // reported once per change
        return;
    }
    // The entry's own weaponType must equal its index; otherwise the test at the top fails every
    // frame and the idle animation keeps restarting.
    animDataCurrent = animRefAssetHeroParam->animData[index];
    SetAnim(0, animDataCurrent.idle, true, "idle");
}

void HeroView::HoldWeapon() {
    // The figure's hands hold the weapon of its type: the skeleton's skin named after it, when
    // it has one (bare hands hold nothing).
    const std::string skin = "WeaponAssets/" + std::string(platform::EnumName(weaponType));
    const engine::SkeletonData* data =
        skeletonAnimation ? skeletonAnimation->skeletonData().get() : nullptr;
    const std::string held = data && data->FindSkin(skin) ? skin : "";
    if (held == heldWeaponSkin_) return;
    // ReplaceSkinPart needs the old name to take that part out, so the field is updated only
    // afterwards.
    ReplaceSkinPart(heldWeaponSkin_, held);
    heldWeaponSkin_ = held;
}

}  // namespace lastwall
