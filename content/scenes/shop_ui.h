#pragma once

namespace engine {
class Transform;
}

namespace lastwall {
class MainMenuHomeScene;
}

namespace lastwall::content {

// The home scene's shop: the button that opens it, and the hidden shop panel `ShopUI` with its
// tab controller, tabs, card panels, equipment slots, info popups and the shop hero.
void AddShopUI(MainMenuHomeScene& home, engine::Transform* safeArea);

}  // namespace lastwall::content
