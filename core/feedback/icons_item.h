#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace lastwall {

// Holds one list of item pictures, in item id order, for the icon registry to take.
class IconsItem : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace lastwall
