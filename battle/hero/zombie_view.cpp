/*
 * Calls UpData on the animation asset, then copies its set into the view; without an asset the
 * current set stays.
 */
#include "battle/hero/zombie_view.h"

namespace lastwall {

void ZombieView::OnEnable() {
    if (!currentAnimObj) return;
    currentAnimObj->UpData();
    animDataCurrent = currentAnimObj->unitAnims;
}

}  // namespace lastwall
