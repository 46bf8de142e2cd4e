#pragma once

#include "engine/core/component.h"

namespace lastwall {

// Developer reset of the game: back to a first start, or every preference deleted.
class ResetData : public engine::Component {
public:
    // Also clears the no-ads flag on ResetGame.
    bool ResetRemoveAd = false;

    void Reset();
    void ResetGame();
};

}  // namespace lastwall
