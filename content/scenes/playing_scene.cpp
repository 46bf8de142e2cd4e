#include "content/scenes/playing_scene.h"

#include "battle/state/game_manager.h"
#include "content/templates/dialogue_layer.h"
#include "content/ui/ui_builder.h"
#include "core/shell/safe_area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace lastwall::content {

namespace {
void AddBattleManager() {
    engine::CreateObject("GameManager")->AddComponent<GameManager>();
}

void AddMenuCanvas() {
    engine::Transform* root = MakeCanvas("CanvasMenuManager$$", 0)->transform();
    MakeImage(root, "Background", "Sprites/battle_sky0", Place::Stretch());
    engine::Transform* safe = MakeRect(root, "SafeArea", Place::Stretch())->transform();
    safe->gameObject()->AddComponent<SafeArea>();
    MakeImage(safe, "Title", "Sprites/logo", Place::At({0.5f, 1}, {0, -40}, {420, 130}));
}
}  // namespace

void BuildPlayingScene(engine::Scene&) {
    MakeMainCamera();
    MakeEventSystem();
    AddBattleManager();
    AddMenuCanvas();
    AddDialogueLayer(false);
}

}  // namespace lastwall::content
