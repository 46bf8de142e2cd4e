// The level map panel: ten level buttons a page behind a clipped viewport, paged by two buttons.
#include "content/scenes/home_parts.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/map/level.h"
#include "home/map/map_controller_ui.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall::content {

namespace {
// The viewport, the strip, each block and the paging step share this size, so change it only as a
// whole. A page must hold two rows of five cells: 5 * 112 + 4 * 26 = 664 wide and 2 * 112 + 44 =
// 268 high, which fits in 720 by 330.
constexpr engine::Vec2 kPage{720, 330};

// Lays a full star over an empty slot and returns only the full one, so hiding the result uncovers
// the empty slot. Index 1, 2 and 3 put the slots at x -30, 0 and 30, edge to edge around the
// middle.
engine::GameObject* Star(engine::Transform* group, int index) {
    engine::Image* slot = MakeImage(group, "Slot" + std::to_string(index), "Sprites/star_empty",
                                    Place::At({0.5f, 0}, {(index - 2) * 30.0f, 6}, {30, 30}));
    slot->raycastTarget = false;
    engine::Image* star = MakeImage(slot->transform(), "star" + std::to_string(index),
                                    "Sprites/star_full", Place::Stretch());
    star->raycastTarget = false;
    return star->gameObject();
}

void BuildLevelButton(engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>();
    auto* image = go.AddComponent<engine::Image>();
    image->sprite = engine::Sprites::LoadOrPlaceholder("Sprites/button_yellow");
    auto* button = go.AddComponent<engine::Button>();
    button->targetGraphic = image;
    engine::Transform* t = go.transform();
    auto* level = go.AddComponent<Level>();
    level->button = button;
    // The 24 units kept free at the bottom lift the number clear of the stars.
    level->numberTxt = MakeText(t, "Number", "1", 44, Place::Stretch(0, 24, 0, 0),
                                engine::TextAnchor::MiddleCenter, kHomeInk);
    level->imgLock = MakeImage(t, "Lock", "Sprites/icon_lock", Place::At({1, 1}, {8, 8}, {48, 48}))
                         ->gameObject();
    level->imgOpen =
        MakeImage(t, "Open", "Sprites/hint_arrow", Place::At({0.5f, 1}, {0, 54}, {48, 48}))
            ->gameObject();
    // The stars share one parent so that the whole row can be shown or hidden at once.
    engine::Transform* stars = MakeRect(t, "Stars", Place::Stretch())->transform();
    level->starGroup = stars->gameObject();
    level->star1 = Star(stars, 1);
    level->star2 = Star(stars, 2);
    level->star3 = Star(stars, 3);
    // The raw pointer holds because Level sits on the same object as the button that calls it.
    button->onClick.AddListener([level] { level->Play(); });
}

void BuildBlock(engine::GameObject& go) {
    go.AddComponent<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, kPage);
    auto* grid = go.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {112, 112};
    grid->spacing = {26, 44};
    grid->constraintCount = 5;
}

// AddHomeMap stores the addresses of these two templates, so they need static lifetime; locals
// would dangle as soon as the panel is built.
const engine::Template kLevelButton{"Level", BuildLevelButton};
const engine::Template kBlock{"World", BuildBlock};
}  // namespace

void AddHomeMap(MainMenuHomeScene& home, engine::Transform* safe) {
    engine::Transform* frame = MakeHomeWindow(safe, "MapUI", {940, 560});
    // The frame's parent is the dimmed window, so switching MapUI on or off takes the dimming
    // along with the panel.
    home.MapUI = frame->parent()->gameObject();
    auto* map = home.MapUI->AddComponent<MapControllerUI>();
    map->step = kPage.x;
    map->worldLevel = &kBlock;
    map->itemLevel = &kLevelButton;
    map->worldTxt =
        MakeText(frame, "worldTxt", "1/1", 40, Place::At({0.5f, 1}, {0, -46}, {300, 56}),
                 engine::TextAnchor::MiddleCenter, kHomeInk);
    engine::RectTransform* viewport =
        MakeRect(frame, "Viewport", Place::At({0.5f, 0.5f}, {0, -30}, kPage));
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // The strip holds the blocks side by side and moves behind the mask: one step of 720 replaces
    // one page with the next.
    engine::RectTransform* strip =
        MakeRect(viewport->transform(), "MapBlocks", Place::At({0, 1}, {0, 0}, kPage));
    auto* row = strip->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The blocks must keep their own width, or the pages would no longer line up with the step.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    map->MapBlocks = strip;
    MakeHomeButton(frame, "Pre", "Sprites/button_yellow", "<",
                   Place::At({0, 0.5f}, {14, -30}, {70, 110}), [map] { map->Pre(); });
    MakeHomeButton(frame, "Next", "Sprites/button_yellow", ">",
                   Place::At({1, 0.5f}, {-14, -30}, {70, 110}), [map] { map->Next(); });
    MakeCloseButton(frame, [&home] { home.ButOpenMap(false); });
}

}  // namespace lastwall::content
