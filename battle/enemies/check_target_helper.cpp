/*
 * Answers whether something on targetLayer lies ahead of an enemy, by a circle, a box or a fan of
 * line casts. CheckTarget picks the shape from checkTargetType, while CheckTargetManual uses the
 * fan with the caller's distance. Both fall back to the object's own transform as the check point
 * and store the direction in dir, which LookAhead then reads.
 */
#include "battle/enemies/check_target_helper.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"

namespace lastwall {

bool CheckTargetHelper::CheckTarget(int direction) {
    if (!checkPoint) checkPoint = transform();
    dir = direction;
    const engine::Vec2 at = checkPoint->position().xy();
    switch (checkTargetType) {
        case CheckTargetType::Circle: {
            // The offset's x takes the sign of the direction, whatever sign it had: 2 or -2
            // becomes -2 when looking left.
            circleOffset.x = std::abs(circleOffset.x) * direction;
            engine::Collider2D* hit =
                engine::Physics2D::OverlapCircle(at + circleOffset, radius, targetLayer);
            if (hit)
                engine::Log::Debug("CheckTargetHelper:: ", hit->gameObject()->layer(), " ",
                                   hit->gameObject()->name());
            return hit != nullptr;
        }
        case CheckTargetType::Box:
            boxOffset.x = std::abs(boxOffset.x) * direction;
            return engine::Physics2D::OverlapBox(at + boxOffset, size, 0, targetLayer) != nullptr;
        case CheckTargetType::LookAHead:
            break;
    }
    return LookAhead(detectDistance);
}

bool CheckTargetHelper::CheckTargetManual(int direction, float customDistance) {
    if (!checkPoint) checkPoint = transform();
    dir = direction;
    return LookAhead(customDistance);
}

bool CheckTargetHelper::LookAhead(float distance) {
    const engine::Vec3 origin = checkPoint->position();
    const engine::Vec3 ahead{dir == 1 ? 1.0f : -1.0f, 0, 0};
    const engine::Vec3 up = checkPoint->up();
    limitUp = origin + ahead * distance + up * (width / 2);
    // At 0 the fan's spacing would divide by zero and below 0 no line would be cast, so a single
    // straight line is used instead, with one warning per component.
    if (numberLineCheck < 1) {
        if (!warnedLines_)
            engine::Log::Warning(name(), " CheckTargetHelper:: numberLineCheck ", numberLineCheck,
                                 " is below 1: one line is cast");
        warnedLines_ = true;
        return static_cast<bool>(engine::Physics2D::Linecast(
            origin.xy(), (origin + ahead * distance).xy(), targetLayer));
    }
    bool found = false;
    // Casts one line more than numberLineCheck: with 5 and a width of 5 the far ends lie at 2.5,
    // 1.5, 0.5, -0.5, -1.5 and -2.5 from the centre.
    for (int i = 0; i <= numberLineCheck; ++i) {
        const engine::Vec3 end =
            limitUp - up * (width * static_cast<float>(i) / static_cast<float>(numberLineCheck));
        if (engine::Physics2D::Linecast(origin.xy(), end.xy(), targetLayer)) found = true;
    }
    return found;
}

}  // namespace lastwall
