#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace lastwall {

// The home-scene controller; there is none outside the home scene.
class MainMenuHomeScene : public engine::Component {
public:
    static inline engine::Handle<MainMenuHomeScene> Instance;

    engine::Handle<engine::GameObject> mainMenuPanel;
    engine::Handle<engine::GameObject> shopPanel;
    // Shown while the battle scene loads; the scene may have none.
    engine::Handle<engine::GameObject> loadingPanel;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::Text> gemsText;

    void Awake() override { Instance = this; }
    void Start() override { RefreshCurrencies(); }

    // Loads the battle scene behind the loading panel.
    void LoadScene();
    void SetActiveMenu(bool _act);
    void SetActiveShopUI(bool _act);
    // The home play road: the next level starts.
    void StartBattle();

private:
    void RefreshCurrencies();
};

}  // namespace lastwall
