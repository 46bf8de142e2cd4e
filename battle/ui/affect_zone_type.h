#pragma once

namespace lastwall {

// The kind of area a booster's blast leaves behind.
enum class AffectZoneType : int { Lighting = 0, Frozen = 1, Poison = 2, Burning = 3, Shoking = 4 };

}  // namespace lastwall
