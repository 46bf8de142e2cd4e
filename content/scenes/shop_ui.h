#pragma once

namespace engine {
class Transform;
}

namespace lastwall {
class MainMenuHomeScene;
}

namespace lastwall::content {

// The home scene's hidden shop panel `ShopUI` under the menu panel, with its tab controller,
// tabs, card panels, equipment slots, info popups, the shop hero and its close button.
void AddShopUI(MainMenuHomeScene& home, engine::Transform* menu);

}  // namespace lastwall::content
