/*
 * Keeps the wall's health, picture, health bar and profile value in step. Awake chooses the
 * level's sprites and Start then sets the health from the upgrade. Damage and the continue both
 * write currentHealth, publish it through UpdateHealth and pick the matching sprite. canTakeDamage
 * is the gate between them: defeat closes it and the continue reopens it after a delay.
 */
#include "battle/enemies/the_fortrest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/enemies/upgrade_wall.h"
#include "battle/state/game_manager.h"
#include "battle/ui/menu_manager.h"
#include "core/feedback/floating_text_manager.h"
#include "core/profile/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "platform/text/number_text.h"

namespace lastwall {

engine::Transform* TheFortrest::Shaken() const {
    return fortrestSprite ? fortrestSprite->transform() : transform();
}

void TheFortrest::Awake() {
    // Taken before any shake, because each shake is measured from this position and ends on it.
    const engine::Vec3 position = Shaken()->position();
    startingPos = {position.x, position.y};
    if (fortrestLevels.empty()) {
        engine::Log::Error("TheFortrest:: no wall levels");
        return;
    }
    const int last = static_cast<int>(fortrestLevels.size()) - 1;
    const int upgrade = upgradeWallParameter ? upgradeWallParameter->CurrentUpgrade() : 0;
    // The clamp turns -1 (no step) into level 0, and a step beyond the list into the last level.
    const FortrestLevel& level = fortrestLevels[static_cast<size_t>(std::clamp(upgrade, 0, last))];
    maxHealth = level.maxHealth;
    stateFortrestSprites = level.stateFortrestSprites;
    SetStateSprite(0);
}

void TheFortrest::Start() {
    // The upgrade's health replaces the level's maximum that Awake set.
    if (upgradeWallParameter) maxHealth = currentHealth = upgradeWallParameter->UpgradeWallHealth();
    UpdateHealth();
}

void TheFortrest::UpdateHealth() {
    if (MenuManager* menu = MenuManager::Instance.get())
        menu->UpdateHealthbar(currentHealth, maxHealth);
    PlayerProfile::healthFortrest = platform::SaturatingToInt(currentHealth);
}

void TheFortrest::TakeDamage(float damage, engine::Vec2, engine::Vec2, engine::GameObject*,
                             BODYPART, const WeaponEffect*, WEAPON_EFFECT) {
    if (!canTakeDamage) return;
    currentHealth -= damage;
    const engine::Vec3 local = transform()->localPosition();
    if (FloatingTextManager* texts = FloatingTextManager::Instance.get())
        texts->ShowText(std::to_string(platform::SaturatingToInt(damage)), {local.x, local.y},
                        {0, 2}, {1, 0, 0, 1}, 0);
    UpdateHealth();
    // Closing canTakeDamage on the fatal hit keeps later hits from calling PreGameOver again.
    if (currentHealth <= 0) {
        if (GameManager* manager = GameManager::Instance.get()) manager->PreGameOver();
        canTakeDamage = false;
    } else {
        // The old shake is stopped first, so two coroutines never move the picture at once.
        if (ShakeCoDo) StopCoroutine(ShakeCoDo);
        ShakeCoDo = StartCoroutine(ShakeCo(shakeTime));
    }
    // At 0 or below the most damaged sprite is chosen directly. An empty list gives -1, which
    // SetStateSprite ignores.
    if (currentHealth > 0)
        SetIndexStateSprite();
    else
        SetStateSprite(static_cast<int>(stateFortrestSprites.size()) - 1);
}

// With a maximum of 1000 and 5 sprites, n is 4 and a step is 250: health 1000 gives 0, 500 gives 2
// and 0 gives 4. Health above the maximum is clamped to sprite 0. The early return avoids a
// division by zero.
int TheFortrest::StateSpriteIndex(float health, float maxHealth, int spriteCount) {
    const int n = spriteCount - 1;
    if (n <= 0 || maxHealth <= 0) return 0;
    const float step = maxHealth / static_cast<float>(n);
    const int index =
        platform::SaturatingToInt(static_cast<float>(n) - std::max(health, 0.0f) / step);
    return std::clamp(index, 0, n);
}

void TheFortrest::SetIndexStateSprite() {
    SetStateSprite(
        StateSpriteIndex(currentHealth, maxHealth, static_cast<int>(stateFortrestSprites.size())));
}

void TheFortrest::SetStateSprite(int index) {
    if (!fortrestSprite || index < 0 || index >= static_cast<int>(stateFortrestSprites.size()))
        return;
    fortrestSprite->sprite = stateFortrestSprites[static_cast<size_t>(index)];
}

// Each frame sets an absolute offset from startingPos, at most amount to either side, so the shake
// never drifts even when it is cut short and restarted.
engine::Routine TheFortrest::ShakeCo(float time) {
    float counter = 0;
    while (counter < time) {
        const float wave = amount * std::sin(engine::Time::time() * speed);
        Shaken()->SetPosition(
            {startingPos.x + (shakeX ? wave : 0), startingPos.y + (shakeY ? wave : 0), 0});
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
    }
    Shaken()->SetPosition({startingPos.x, startingPos.y, 0});
}

void TheFortrest::AddHealthPercent(int percent) {
    // Replaces the health instead of adding to it. The product is made in long long, so it cannot
    // overflow an int, and the division drops the fraction: 50 percent of 1001 is 500.
    currentHealth = static_cast<float>(static_cast<long long>(percent) *
                                       platform::SaturatingToInt(maxHealth) / 100);
    engine::Log::Debug("TheFortrest:: AddHealthPercent ", percent,
                       " currentHealth=", currentHealth);
    const engine::Vec3 position = transform()->position();
    if (FloatingTextManager* texts = FloatingTextManager::Instance.get())
        texts->ShowText("+" + std::to_string(platform::SaturatingToInt(currentHealth)),
                        {position.x, position.y}, {0, 0.5f}, {0, 1, 1, 1}, 6);
    UpdateHealth();
    SetIndexStateSprite();
    StartCoroutine(EnableDamageAfterDelay(3));
}

engine::Routine TheFortrest::EnableDamageAfterDelay(float delay) {
    co_await engine::WaitForSeconds{delay};
    canTakeDamage = true;
}

}  // namespace lastwall
