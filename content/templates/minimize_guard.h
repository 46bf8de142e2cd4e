#pragma once

namespace lastwall {
class AndroidButtonsHandler;
}

namespace lastwall::content {

// The minimise guard "MinimizeGuard" on a canvas of its own, drawn at `sortingOrder`, with its
// hidden confirmation window "ConfirmMinimizeApp" and the window's buttons "Confirm", "Close".
AndroidButtonsHandler* AddMinimizeGuard(int sortingOrder);

}  // namespace lastwall::content
