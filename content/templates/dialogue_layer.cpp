/*
 * Builds the dialogue screen: a canvas with the big story panel, a small hint panel that can
 * darken all but one spot, and a separate developer panel. AddDialogueLayer creates the
 * DialogueManager, and the helpers then build the widgets and store pointers to them in its
 * fields, so the manager must exist before they run. Panels, portraits and pointers start hidden
 * or wait for animator triggers. The animator controllers are built once in code and shared by
 * later calls.
 */
#include "content/templates/dialogue_layer.h"

#include <array>
#include <memory>
#include <string>

#include "content/ui/ui_builder.h"
#include "core/locale/localized_text.h"
#include "core/tables/io_json_stores.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/tutorial/black_mask_ui.h"
#include "services/tutorial/cutout_mask_ui.h"

namespace lastwall::content {
namespace {

// The sorting orders stack the layer: the dialogue canvas at 40, portraits at 41 just above it,
// and the developer panel at 60 over both.
constexpr int kDialogueOrder = 40;
constexpr int kPortraitOrder = kDialogueOrder + 1;
constexpr int kDevPanelOrder = 60;
// Slot x positions: 0 far left, 1 far right, 2 inner right, 3 inner left; 1 and 2 face left.
constexpr std::array<float, 4> kSlotX = {-430, 430, 190, -190};
// The height the lower part of the panel is laid out from: name plates and portraits are placed
// relative to it and the text box height is derived from it, so changing it moves them together.
constexpr float kTextBoxTop = 210;
// Dark ink on the parchment panels.
constexpr engine::Color kInk{0.2f, 0.13f, 0.08f, 1};
// The hint's darkening: wide enough to cover the screen from any hole position.
constexpr float kShadeSize = 6000;
constexpr engine::Color kShade{0, 0, 0, 0.7f};

// Does nothing on an object without a CanvasGroup, so the group has to sit on the same object as
// the animator that plays these states.
void FadeGroup(engine::GameObject& go, float alpha) {
    if (auto* group = go.GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

// The panels fade in on "showDialogue" and out on "hideDialogue"; the state lengths set how long
// the player waits before typing and before handing on the follow-up code.
std::shared_ptr<const engine::AnimatorController> PanelController() {
    // The lambda runs on the first call only; later calls share the same controller.
    static auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({.name = "Idle", .length = 0.5f, .loop = true});
        // The fades use the state's time as a fraction from 0 to 1: at 0.5 the panel is half
        // visible. Hide uses 1 - t and so runs the same fade backwards.
        c->AddState({.name = "Show",
                     .length = 0.3f,
                     .next = "Shown",
                     .animate = [](engine::GameObject& go, float t) { FadeGroup(go, t); }});
        // Holds the alpha at full, so the panel does not stay at whatever value the last step of
        // the fade left.
        c->AddState({.name = "Shown",
                     .length = 0.3f,
                     .loop = true,
                     .animate = [](engine::GameObject& go, float) { FadeGroup(go, 1); }});
        c->AddState({.name = "Hide",
                     .length = 0.3f,
                     .next = "Idle",
                     .animate = [](engine::GameObject& go, float t) { FadeGroup(go, 1 - t); }});
        // Neither transition names a source state, so a hide request is not tied to the Shown
        // state and can cut a fade in short.
        c->AddTransition("", "showDialogue", "Show");
        c->AddTransition("", "hideDialogue", "Hide");
        return c;
    }();
    return controller;
}

// One controller per slot, made on first use and then kept. They cannot be shared between slots
// because the slot number is part of the trigger names: slot 2 answers to showUiCharacter2 and
// hideUiCharacter2. The slot indexes the array unchecked and must be 0 to 3.
std::shared_ptr<const engine::AnimatorController> PortraitController(int slot) {
    static std::array<std::shared_ptr<const engine::AnimatorController>, 4> controllers;
    auto& controller = controllers[static_cast<size_t>(slot)];
    if (!controller) {
        auto c = std::make_shared<engine::AnimatorController>();
        // These states have lengths but no animate function, so they mark whether the slot is
        // shown without changing how the portrait looks.
        c->AddState({.name = "Hidden", .length = 0.25f, .loop = true});
        c->AddState({.name = "Shown", .length = 0.25f, .loop = true});
        c->AddTransition("", "showUiCharacter" + std::to_string(slot), "Shown");
        c->AddTransition("", "hideUiCharacter" + std::to_string(slot), "Hidden");
        controller = c;
    }
    return controller;
}

// Builds one portrait with its name plate and returns the pointers to both. The slot must be 0 to
// 3, as it indexes the x positions and picks the controller.
UiCharacter AddPortraitSlot(engine::Transform* panel, int slot) {
    const float x = kSlotX[static_cast<size_t>(slot)];
    engine::Transform* root =
        MakeRect(panel, "Character" + std::to_string(slot), Place::Stretch())->transform();
    UiCharacter character;
    character.emotionSptite =
        MakeImage(root, "Portrait", "", Place::At({0.5f, 0}, {x, kTextBoxTop + 40}, {300, 360}));
    engine::GameObject* portrait = character.emotionSptite->gameObject();
    // With the pivot on the bottom edge the portrait stands on its y position: from 210 + 40 = 250
    // up to 610, clear of the text box below.
    character.emotionSptite->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    character.emotionSptite->raycastTarget = false;
    // A nested canvas with its own order lifts the portrait above the rest of the dialogue canvas,
    // including the parts created after it. Since it would then lie on top, it must not take
    // touches, which the line above sees to.
    auto* canvas = portrait->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPortraitOrder;
    portrait->AddComponent<engine::Animator>()->SetController(PortraitController(slot));

    engine::Image* plate = MakeImage(root, "NameBlock", "Sprites/button_blue",
                                     Place::At({0.5f, 0}, {x, kTextBoxTop - 6}, {280, 52}));
    plate->raycastTarget = false;
    character.CharacterNameBlock = plate->gameObject();
    character.CharacterNameTXT =
        MakeText(plate->transform(), "Name", "", 26, Place::Stretch(10, 4, 10, 4));
    // Sits on the same object as the label, so the name can be set by locale key or as plain text.
    character.CharacterNameTXTLocale =
        character.CharacterNameTXT->gameObject()->AddComponent<LocalizedText>();
    // Portrait and plate are hidden one by one while their common root stays active, so either can
    // be shown without the other.
    portrait->SetActive(false);
    plate->gameObject()->SetActive(false);
    return character;
}

void AddBigPanel(DialogueManager& player, engine::Transform* canvas) {
    engine::Image* panel = MakeImage(canvas, "DialoguePanel", "", Place::Stretch(),
                                     engine::Color{0.02f, 0.03f, 0.06f, 0.55f});
    engine::Transform* root = panel->transform();
    player.objectDialoguePanel = panel->gameObject();
    // The order of the list is the slot numbering: entry i must be slot i, whose animator listens
    // to the triggers ending in i.
    for (int slot = 0; slot < 4; ++slot)
        player.charactersUiList.push_back(AddPortraitSlot(root, slot));

    engine::Image* box = MakeImage(root, "TextBox", "Sprites/panel_frame",
                                   Place::At({0.5f, 0}, {0, 14}, {1220, kTextBoxTop - 34}));
    // Standing on its bottom edge 14 above the screen's, and 210 - 34 = 176 high, the box ends at
    // 190, below the portraits.
    box->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    // The wide right margin of 120 keeps the text off the continue indicator, which is centred 64
    // from the right edge and 76 wide and so reaches 102 inwards.
    player.objectDialogueText =
        MakeText(box->transform(), "DialogueText", "", 34, Place::Stretch(48, 30, 120, 30),
                 engine::TextAnchor::UpperLeft, kInk);
    // The whole text box continues; the indicator shows that it does.
    auto* next = MakeRect(box->transform(), "ContinueButton", Place::Stretch())
                     ->gameObject()
                     ->AddComponent<engine::Image>();
    // Fully transparent: the image gives the button a touch area as large as the box without
    // covering the text under it.
    next->color = engine::Color{1, 1, 1, 0};
    player.continueButton = next->gameObject()->AddComponent<engine::Button>();
    player.continueButton->targetGraphic = next;
    player.continueIndicator = MakeImage(box->transform(), "ContinueIndicator", "Sprites/icon_play",
                                         Place::At({1, 0}, {-64, 54}, {76, 76}))
                                   ->gameObject();

    engine::Button* skip = MakeButton(root, "SkipButton", "Sprites/button_grey", "_btnSkip",
                                      Place::At({1, 1}, {-24, -24}, {210, 74}));
    // The pivot in the top right corner turns the offset of -24 into the margin between the button
    // and both screen edges.
    skip->GetComponent<engine::RectTransform>()->SetPivot({1, 1});
    player.skipButton = skip;
}

// The block mask: child 0 the hole (a stencil writer in the shape of its sprite), child 1 the
// darkening, placed over the hole by each hint line, with a screen-covering image that draws and
// takes touches everywhere but in the hole.
engine::RectTransform* AddBlockMask(engine::Transform* panel) {
    engine::RectTransform* mask = MakeRect(panel, "BlackMaskMain", Place::Stretch());
    // Created before the darkening, because the order of creation is what makes the hole child 0.
    MakeImage(mask->transform(), "CutOut", "Sprites/slot_frame",
              Place::At({0.5f, 0.5f}, {}, {200, 200}))
        ->gameObject()
        ->AddComponent<BlackMask_UI>();
    engine::RectTransform* darkening =
        MakeRect(mask->transform(), "Darkening", Place::At({0.5f, 0.5f}, {}, {200, 200}));
    // The shade is centred on the darkening and moves with it, reaching 3000 units each way. With
    // the hole at x = 900 it still covers from -2100 to 3900.
    engine::GameObject* shade = MakeRect(darkening->transform(), "Shade",
                                         Place::At({0.5f, 0.5f}, {}, {kShadeSize, kShadeSize}))
                                    ->gameObject();
    auto* darkeningImage = shade->AddComponent<CutoutMask_UI>();
    darkeningImage->color = kShade;
    // The darkening tests against the value the hole writes.
    auto material = std::make_shared<engine::Material>("HintShade");
    // This 1 must equal the stencil value the hole writes; if one is changed without the other,
    // the hole no longer lines up with the test and the shade draws wrongly.
    material->SetInt(engine::shader::kStencil, 1);
    darkeningImage->material = material;
    return mask;
}

// Builds the hint panel back to front: darkening, popup, arrow, then hand. Moving the mask after
// the popup would put the shade over the text.
void AddHintPanel(DialogueManager& player, engine::Transform* canvas) {
    engine::RectTransform* panel = MakeRect(canvas, "TutorialMiniPanel", Place::Stretch());
    engine::Transform* root = panel->transform();
    player.objectTutorialMiniPanel = panel->gameObject();
    // The darkening goes under the popup, arrow and cursor; it holds no text label, so the
    // popup's is the first one inside the panel.
    player.tutorialBlockMask = AddBlockMask(root);
    engine::Image* popup = MakeImage(root, "TutorialPanel", "Sprites/panel_frame",
                                     Place::At({0.5f, 0.5f}, {0, 200}, {560, 150}));
    MakeText(popup->transform(), "HintText", "", 30, Place::Stretch(28, 18, 28, 18),
             engine::TextAnchor::MiddleCenter, kInk);
    player.tutorialPopup = popup->GetComponent<engine::RectTransform>();
    player.tutorialArrow = MakeImage(root, "TutorialArrow", "Sprites/hint_arrow",
                                     Place::At({0.5f, 0.5f}, {0, 0}, {110, 110}))
                               ->GetComponent<engine::RectTransform>();
    player.tutorialCursor = MakeImage(root, "TutorialCursor", "Sprites/hint_hand",
                                      Place::At({0.5f, 0.5f}, {0, 0}, {120, 120}))
                                ->GetComponent<engine::RectTransform>();
    // The arrow and the hand point at the hole and lie over it: a tap there reaches the control.
    for (engine::RectTransform* pointer : {player.tutorialArrow, player.tutorialCursor})
        pointer->GetComponent<engine::Image>()->raycastTarget = false;
    // The popup is left out on purpose: it appears as soon as the panel is switched on, while the
    // arrow, mask and hand have to be switched on separately for a hint that needs them.
    for (engine::RectTransform* part :
         {player.tutorialArrow, player.tutorialBlockMask, player.tutorialCursor})
        part->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(false);
}

// Uses a canvas of its own, so it can be shown or hidden apart from the dialogue. It is built even
// when inactive, so the manager's button and text fields are set either way.
void AddDevPanel(DialogueManager& player, bool active) {
    engine::Canvas* canvas = MakeCanvas("DevPanel", kDevPanelOrder);
    engine::Transform* root = canvas->transform();
    player.buttonTestDialogue =
        MakeButton(root, "NextDialogue", "Sprites/button_blue", "Next dialogue",
                   Place::At({0.5f, 1}, {-110, -54}, {300, 84}));
    player.textCurrentDialogue =
        MakeText(root, "CurrentDialogue", "", 24, Place::At({0.5f, 1}, {150, -34}, {200, 36}),
                 engine::TextAnchor::MiddleLeft);
    player.textBeforeDialogue =
        MakeText(root, "BeforeDialogue", "", 24, Place::At({0.5f, 1}, {150, -74}, {200, 36}),
                 engine::TextAnchor::MiddleLeft);
    canvas->gameObject()->SetActive(active);
}

}  // namespace

DialogueManager* AddDialogueLayer(bool devPanel) {
    // The store gets its own object because a store that finds its kind taken destroys its object,
    // and that must not be the dialogue canvas.
    engine::CreateObject("IOJsonDialogue")->AddComponent<IOJsonDialogue>();
    engine::Canvas* canvas = MakeCanvas("DialogueCanvas", kDialogueOrder);
    engine::GameObject* go = canvas->gameObject();
    // On the same object as the animator, where the fade states look for it; its alpha fades both
    // panels, which are children of this canvas.
    go->AddComponent<engine::CanvasGroup>();
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(PanelController());
    auto* player = go->AddComponent<DialogueManager>();
    player->dialogueAnimator = animator;
    AddBigPanel(*player, canvas->transform());
    AddHintPanel(*player, canvas->transform());
    // Both fields name the same panel. This copy must come after AddBigPanel, which sets the field
    // it reads.
    player->dialoguePanel = player->objectDialoguePanel;
    AddDevPanel(*player, devPanel);
    return player;
}

}  // namespace lastwall::content
