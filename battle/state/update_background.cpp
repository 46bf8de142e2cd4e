/*
 * Swaps the battle background picture and sets its horizontal scale from a looked-up entry, either
 * each time the component is enabled or once at its start. Both components leave the scene's own
 * picture and scale in place when the lookup yields no entry.
 */
#include "battle/state/update_background.h"

#include "battle/waves/game_level_setup.h"
#include "core/shell/scriptable_backgrounds_obj.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"

namespace lastwall {

namespace {
// Replaces x alone, so the height and depth scales set in the scene stay. The value is absolute
// rather than a factor, so enabling the object again does not compound the stretch.
void StretchX(engine::Transform* t, float scaleX) {
    engine::Vec3 scale = t->localScale();
    scale.x = scaleX;
    t->SetLocalScale(scale);
}
}  // namespace

void UpdateBackground::OnEnable() {
    GameLevelSetup* setup = GameLevelSetup::Instance.get();
    const GameLevelSetup::BackgroundInfo* entry = setup ? setup->GetBackground() : nullptr;
    if (!entry) return;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = entry->backgroundSprite;
    StretchX(transform(), entry->scaleX);
    engine::Log::Debug("UpdateBackground:: sprite=",
                       entry->backgroundSprite ? entry->backgroundSprite->name() : "none");
}

void UpdateBackgroundNew::Start() {
    const ScriptableBackgroundsObj::BackgroundInfo* entry =
        backgroundsObj ? backgroundsObj->GetBackground(currentlevelPlaying) : nullptr;
    if (!entry || !backgroundSprite) return;
    backgroundSprite->sprite = engine::Sprites::LoadOrPlaceholder(entry->backgroundSprite);
    StretchX(backgroundSprite->transform(), entry->scaleX);
    engine::Log::Debug("UpdateBackgroundNew:: sprite=", entry->backgroundSprite);
}

}  // namespace lastwall
