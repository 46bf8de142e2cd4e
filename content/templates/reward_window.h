#pragma once

namespace lastwall {
class RewardsManager_Client;
}

namespace lastwall::content {

// The reward client on its own canvas (drawn at `sortingOrder`) with its hidden reward window:
// the two titles, the row of slots, the claim button and the window's world frame, ten units
// high and centred on the screen like the main camera's view.
RewardsManager_Client* AddRewardClient(int sortingOrder);

}  // namespace lastwall::content
