/*
 * Builds the room scene object by object: BuildRoomScene sets the sorting layers, the camera and
 * the event system, then adds the game manager, the menu, the board and the help window, and at
 * the end the pooled effects and the toast. The order links two of the helpers: AddShotEffects
 * looks up the SpawnSystemHelper that AddFloatingTexts creates, so it has to run later. The rooms
 * themselves aren't laid out here; GridManager is handed the templates and the two objects it
 * works with.
 */
#include "content/scenes/room_scene.h"

#include "content/scenes/room_menu.h"
#include "content/scenes/scene_parts.h"

#include "content/templates/floating_text.h"
#include "content/templates/hero.h"
#include "content/templates/room_templates.h"
#include "content/templates/toast.h"
#include "content/ui/ui_builder.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/board/grid_manager.h"
#include "rooms/board/help_panel.h"
#include "rooms/ui/room_game_manager.h"

namespace lastwall::content {

namespace {
namespace rt = room_templates;
// Copies of each effect to preload; the tracer and the shell together make 12.
constexpr int kShotEffects = 6;

void AddBoard() {
    engine::GameObject* level = engine::CreateObject("Level");
    engine::GameObject* background = engine::CreateObject("Background");
    background->transform()->SetPosition({0, 0, 5});
    auto* picture = background->AddComponent<engine::SpriteRenderer>();
    picture->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/room_background");
    picture->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    picture->SetSize({20, 40});
    picture->sortingOrder = -1000;

    auto* grid = engine::CreateObject("GridManager")->AddComponent<GridManager>();
    // The templates go in by address, so the objects behind these references have to outlive the
    // grid.
    grid->roomTemplate = &rt::Room();
    grid->miniRoomTemplate = &rt::MiniRoom();
    grid->playerTemplate = &rt::Hero();
    grid->enemyTemplate = &rt::Enemy();
    grid->bonusTemplate = &rt::Bonus();
    grid->weaponTemplate = &rt::Weapon();
    grid->trapTemplate = &rt::Trap();
    grid->chestTemplate = &rt::Chest();
    grid->keyTemplate = &rt::Key();
    grid->levelObject = level;
    grid->bglevelObject = picture;
    grid->columnSpacing = 0.2f;
}

// The tracers and shells of the hero's bursts (three shots), from the scene's pool.
void AddShotEffects() {
    auto* pool = engine::FindObjectOfType<SpawnSystemHelper>(true);
    if (!pool) return;
    for (const engine::Template* effect : {&TracerTemplate(), &ShellTemplate()}) {
        // The two lists are parallel: entry n of one is the count for entry n of the other, so
        // both have to grow together. After AddFloatingTexts they hold the floating text with 8,
        // then the tracer with 6 and the shell with 6.
        pool->objectsToPreload.push_back(effect);
        pool->objectsToPreloadTimes.push_back(kShotEffects);
    }
}

void AddHelpWindow() {
    engine::Canvas* canvas = MakeCanvas("HelpCanvas", 20);
    auto* help = canvas->gameObject()->AddComponent<HelpPanel>();
    engine::Image* window = MakeImage(canvas->transform(), "HelpWin", "Sprites/panel_frame",
                                      Place::At({0.5f, 0.5f}, {0, 0}, {620, 380}));
    MakeText(window->transform(), "Text", "_txtBigNumbers", 30, Place::Stretch(40, 110, 40, 40),
             engine::TextAnchor::MiddleCenter, {0.2f, 0.15f, 0.1f, 1});
    help->btnCloseHelp = MakeButton(window->transform(), "Close", "Sprites/button_green", "_btnOk",
                                    Place::At({0.5f, 0}, {0, 60}, {220, 76}));
    help->HelpWin = window->gameObject();
    // Only the window is hidden; the canvas that carries HelpPanel stays active, so the component
    // isn't switched off along with it.
    window->gameObject()->SetActive(false);
}
}  // namespace

void BuildRoomScene(engine::Scene&) {
    // The hero and the enemies draw above the rooms and their borders.
    engine::SortingLayers::Define({"Default", "Character"});
    MakeMainCamera({0.1f, 0.08f, 0.12f, 1});
    MakeEventSystem();
    auto* manager = engine::CreateObject("RoomGameManager")->AddComponent<RoomGameManager>();
    manager->waitVictoryTime = 1;
    AddRoomMenuCanvas();
    AddBoard();
    AddHelpWindow();
    AddFloatingTexts();
    AddShotEffects();
    // The rewarded buttons of the result panels say on it why no advertisement comes.
    AddToast(50);
}

}  // namespace lastwall::content
