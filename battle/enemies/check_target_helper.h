#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace lastwall {

// An enemy's sensor: does a target lie ahead? A fan of lines (LookAHead), a circle or a box,
// tested against `targetLayer`.
class CheckTargetHelper : public engine::Component {
public:
    enum class CheckTargetType : int { LookAHead = 0, Circle = 1, Box = 2 };

    CheckTargetType checkTargetType = CheckTargetType::LookAHead;
    int targetLayer = 0;
    engine::Transform* checkPoint = nullptr;  // the object's own when unset
    float detectDistance = 5;
    float width = 5;
    int numberLineCheck = 5;
    float radius = 3;
    engine::Vec2 circleOffset;
    engine::Vec2 size{5, 2};
    engine::Vec2 boxOffset;
    int dir = 1;
    engine::Vec3 limitUp;

    // `direction` 1 looks right, -1 left.
    bool CheckTarget(int direction);
    bool CheckTargetManual(int direction, float customDistance);

private:
    bool LookAhead(float distance);
    bool warnedLines_ = false;
};

}  // namespace lastwall
