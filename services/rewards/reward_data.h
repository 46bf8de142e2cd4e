#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace lastwall {

// One reward of the reward window.
struct RewardData {
    std::shared_ptr<engine::Sprite> icon;
    int id = 0;
    // The kind as text, e.g. "ENERGY".
    std::string type;
    int amount = 0;
    // Where the icon flies when the reward is claimed (a point of the window's world space).
    engine::Vec3 targetPosition;

    RewardData(std::shared_ptr<engine::Sprite> icon, int id, std::string type, int amount,
               engine::Vec3 targetPosition)
        : icon(std::move(icon)),
          id(id),
          type(std::move(type)),
          amount(amount),
          targetPosition(targetPosition) {}
};

// Shared: the window shows the caller's list itself, as it holds it when the display reads it.
using RewardList = std::shared_ptr<std::vector<RewardData>>;

}  // namespace lastwall
