#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace lastwall {

// An enemy's world-space health bar: shown on every hit for `showTime`, then faded out. It is
// its enemy's from Init to DestroyHealthBar, active all along (transparent while unseen).
class HealthBarEnemyNew : public engine::Component {
public:
    engine::Transform* healthBar = nullptr;  // the fill, scaled in x by the health left
    float showTime = 1.0f;
    float hideSpeed = 0.5f;  // seconds of the fade-out
    engine::SpriteRenderer* backgroundImage = nullptr;
    engine::SpriteRenderer* barImage = nullptr;
    engine::Color oriBGImage, oriBarImage;
    engine::Transform* target = nullptr;
    engine::Vec3 offset;

    void Awake() override;
    void Init(engine::Transform* target, engine::Vec3 offset);
    void UpdateValue(float value);
    void HideBar();
    void DestroyHealthBar();

private:
    void SetAlpha(float alpha);
    engine::Routine Fade();
};

}  // namespace lastwall
