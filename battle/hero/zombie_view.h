#pragma once

#include <memory>

#include "battle/hero/unit_anim_ref_asset.h"
#include "battle/hero/unit_view.h"

namespace lastwall {

// The view of a zombie: its kind's animation set, taken each time it is enabled (a pooled
// zombie too).
class ZombieView : public UnitView {
public:
    std::shared_ptr<UnitAnimRefAsset> currentAnimObj;

    void OnEnable() override;
    void Update() override { Update_CheckState(); }
};

}  // namespace lastwall
