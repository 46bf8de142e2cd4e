#pragma once

#include "core/tables/item_types.h"
#include "engine/core/event.h"

namespace lastwall {

// A drop on the battlefield. Collecting ammunition raises OnGetBonusItem with the item's id and
// kind; the matching battle slot reads its record again.
class CoinItem {
public:
    static inline engine::Event<int, TYPE_ITEM> OnGetBonusItem;
};

}  // namespace lastwall
