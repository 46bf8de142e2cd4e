#pragma once

namespace lastwall::content {

// Pieces every scene with a menu holds.

// The full-screen fade layer (BlackScreenUI), transparent until a fade starts.
void AddFadeLayer();
// The floating-text manager with its pooled texts.
void AddFloatingTexts();

}  // namespace lastwall::content
