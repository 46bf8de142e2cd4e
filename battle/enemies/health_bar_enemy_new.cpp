#include "battle/enemies/health_bar_enemy_new.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace lastwall {

namespace {
void SetFill(engine::Transform* fill, float x) {
    if (fill) fill->SetLocalScale({x, fill->localScale().y, 0});
}
}  // namespace

void HealthBarEnemyNew::Awake() {
    SetFill(healthBar, 1);
    if (backgroundImage) oriBGImage = backgroundImage->color;
    if (barImage) oriBarImage = barImage->color;
}

void HealthBarEnemyNew::Init(engine::Transform* newTarget, engine::Vec3 newOffset) {
    target = newTarget;
    offset = newOffset;
    SetFill(healthBar, 1);
    // Hidden but kept active: the pool hands out only inactive copies, and this one belongs to
    // its enemy until DestroyHealthBar.
    SetAlpha(0);
}

void HealthBarEnemyNew::UpdateValue(float value) {
    StopAllCoroutines();
    CancelInvoke();
    gameObject()->SetActive(true);
    SetAlpha(1);
    SetFill(healthBar, std::max(value, 0.0f));
    if (value > 0)
        Invoke("HideBar", showTime, [this] { HideBar(); });
    else
        gameObject()->SetActive(false);
}

void HealthBarEnemyNew::HideBar() {
    // A bar hidden with its enemy (dead, back in the pool) shows nothing left to fade.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(Fade());
}

void HealthBarEnemyNew::DestroyHealthBar() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void HealthBarEnemyNew::SetAlpha(float alpha) {
    if (backgroundImage)
        backgroundImage->color = {oriBGImage.r, oriBGImage.g, oriBGImage.b, oriBGImage.a * alpha};
    if (barImage)
        barImage->color = {oriBarImage.r, oriBarImage.g, oriBarImage.b, oriBarImage.a * alpha};
}

engine::Routine HealthBarEnemyNew::Fade() {
    for (float t = 0; t < hideSpeed; t += engine::Time::deltaTime()) {
        SetAlpha(1 - t / hideSpeed);
        co_await engine::NextFrame{};
    }
    SetAlpha(0);
}

}  // namespace lastwall
