#pragma once

namespace lastwall {
class PopupMessageManager;
}

namespace lastwall::content {

// The toast window on a canvas of its own, drawn at `sortingOrder`.
PopupMessageManager* AddToast(int sortingOrder);

}  // namespace lastwall::content
