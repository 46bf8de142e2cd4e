/*
 * Builds the energy display and the window for getting more energy on one canvas, then puts the
 * module that runs them on the canvas object. AddEnergyManager first has the two builders create
 * the children, collecting in Parts what must be wired later, then adds the module, hands it its
 * objects and binds the buttons. That order matters, as the module searches its children by name
 * when it wakes. The object names are therefore part of the contract with the module, and changing
 * one here can break its lookup.
 */
#include "content/templates/energy_manager.h"

#include "content/ui/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_ads_energy_button.h"
#include "services/energy/energy_manager.h"

namespace lastwall::content {

namespace {
constexpr const char* kEnergyIcon = "Icons/Currency/currency2";
// Laid over the full canvas behind the buy panel, it darkens the scene by 60 percent while the
// window is open.
const engine::Color kDim{0, 0, 0, 0.6f};
// Texts on the light panels.
const engine::Color kInk{0.25f, 0.16f, 0.08f, 1};

// A label in the panel's ink that shows the text of a localisation key.
engine::Text* MakeLocalizedText(engine::Transform* parent, const std::string& name,
                                const std::string& key, int fontSize, const Place& place,
                                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return MakeKeyText(parent, name, key, fontSize, place, alignment, kInk);
}

// What the module's object gets from the scene, and the buttons bound once it exists.
struct Parts {
    // Plain pointers that own nothing. The two builders fill them and AddEnergyManager uses them
    // without a null check, so both builders must run before the wiring.
    engine::GameObject* window = nullptr;
    engine::GameObject* panelEnergy = nullptr;
    engine::Button* add = nullptr;
    engine::Button* spend = nullptr;
    engine::Button* close = nullptr;
};

// The slider and the count label carry the same names as their counterparts in the buy window, so
// a name alone does not tell the two apart; the parent does.
void MakeEnergyBar(engine::Transform* root, Parts& parts) {
    engine::Image* bar = MakeImage(root, "EnergyBar", "Sprites/panel_frame",
                                   Place::At({0, 1}, {24, -24}, {340, 84}));
    engine::Transform* t = bar->transform();
    MakeImage(t, "Icon", kEnergyIcon, Place::At({0, 0.5f}, {8, 0}, {68, 68}));
    MakeBar(t, "_energySlider", "Sprites/progress_frame", "Sprites/energy_fill",
            Place::At({0, 0.5f}, {84, 12}, {180, 34}));
    // Takes the same place as the slider, so the count is read on top of the bar. The text is a
    // start value that stands until the module writes its own.
    MakeText(t, "_energyCountText", "5/5", 26, Place::At({0, 0.5f}, {84, 12}, {180, 34}),
             engine::TextAnchor::MiddleCenter, kInk);
    MakeText(t, "_energyText", "10:00", 22, Place::At({0, 0.5f}, {84, -22}, {180, 26}),
             engine::TextAnchor::MiddleCenter, kInk);
    parts.add = MakeButton(t, "_addEnergyButton", "Sprites/button_green", "+",
                           Place::At({1, 0.5f}, {-10, 0}, {60, 60}));
    // Relies on MakeButton naming its caption "Text". The result of Find is used unchecked, so a
    // different name there would crash here.
    parts.add->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->fontSize = 44;
    // Anchored to the right edge with an offset of +80, so the button lies outside the frame,
    // beside the bar, while the add button with -10 stays inside it.
    parts.spend = MakeButton(t, "_buttonSpendEnergy", "Sprites/button_red", "-1",
                             Place::At({1, 0.5f}, {80, 0}, {60, 60}));
}

// The three bubbles share this one place on the panel and would cover each other, so no more than
// one should be active at a time. They are created active; the choice is not made here.
engine::Image* MakeBubble(engine::Transform* panel, const std::string& name,
                          const std::string& key) {
    engine::Image* bubble =
        MakeImage(panel, name, "Sprites/panel_frame", Place::At({0.5f, 0.5f}, {0, -78}, {560, 96}),
                  {1, 0.95f, 0.75f, 1});
    MakeLocalizedText(bubble->transform(), "Text", key, 26, Place::Stretch(20, 10, 20, 10))
        ->color = {0.2f, 0.16f, 0.1f, 1};
    return bubble;
}

// One energy point for a rewarded advertisement, on the panel below the bubbles; "..." while it
// waits for one. The advertisement component sits on the window.
void MakeAdButton(engine::Transform* window, engine::Transform* panel) {
    engine::Button* ad = MakeButton(panel, "AdButton", "Sprites/button_green", "+1",
                                    Place::At({0.5f, 0.5f}, {0, -170}, {220, 72}));
    // The icon must not take the press, or a tap on it would miss the button underneath.
    MakeImage(ad->transform(), "Icon", "Sprites/icon_play", Place::At({0, 0.5f}, {16, 0}, {44, 44}))
        ->raycastTarget = false;
    engine::GameObject* label = ad->transform()->Find("Text")->gameObject();
    label->GetComponent<engine::Text>()->fontSize = 36;
    engine::Text* waiting = MakeText(ad->transform(), "Loading", "...", 36, Place::Stretch());
    // Caption and waiting sign share the button's middle, so the sign starts hidden. The
    // advertisement component gets both objects and can swap them.
    waiting->gameObject()->SetActive(false);
    auto* offer = window->gameObject()->AddComponent<RewardedAdsEnergyButton>();
    offer->_showAdButton = ad;
    offer->textButton = label;
    offer->adsLoadingIndicator = waiting->gameObject();
}

// Everything hangs below the window object, so hiding that one object hides the dimming, the panel
// and the advertisement button together.
void MakeBuyWindow(engine::Transform* root, Parts& parts) {
    engine::Image* window = MakeImage(root, "_winBuyEnergy", "", Place::Stretch(), kDim);
    engine::Image* panel = MakeImage(window->transform(), "Panel", "Sprites/panel_frame",
                                     Place::At({0.5f, 0.5f}, {0, 0}, {660, 460}));
    engine::Transform* p = panel->transform();
    MakeLocalizedText(p, "Title", "_ttlWinEnergy", 42, Place::At({0.5f, 1}, {0, -44}, {560, 60}));
    MakeImage(p, "Icon", kEnergyIcon, Place::At({0.5f, 0.5f}, {-220, 70}, {120, 120}));
    MakeBar(p, "_energySlider", "Sprites/progress_frame", "Sprites/energy_fill",
            Place::At({0.5f, 0.5f}, {60, 96}, {340, 48}));
    MakeText(p, "_energyCountText", "5/5", 32, Place::At({0.5f, 0.5f}, {60, 96}, {340, 48}),
             engine::TextAnchor::MiddleCenter, kInk);
    engine::RectTransform* timer =
        MakeRect(p, "_panelTimer2", Place::At({0.5f, 0.5f}, {60, 40}, {340, 40}));
    MakeLocalizedText(timer->transform(), "Label", "_ttlEnergyNextIn", 24,
                      Place::At({0, 0.5f}, {0, 0}, {230, 40}), engine::TextAnchor::MiddleRight);
    MakeText(timer->transform(), "_energyText2", "10:00", 28,
             Place::At({1, 0.5f}, {0, 0}, {100, 40}), engine::TextAnchor::MiddleLeft, kInk);
    // A second time label the layout keeps hidden.
    engine::RectTransform* spare =
        MakeRect(p, "_panelEnergy", Place::At({0.5f, 0.5f}, {0, 40}, {340, 40}));
    // Handed to the module as an object, because it is shown or hidden as a whole with its label.
    parts.panelEnergy = spare->gameObject();
    MakeText(spare->transform(), "_energyText33", "10:00", 24, Place::Stretch());
    MakeBubble(p, "_textEnergyBubble0", "_txtEnergyBubbleEmpty");
    MakeBubble(p, "_textEnergyBubble1", "_txtEnergyBubbleBetween");
    MakeBubble(p, "_textEnergyBubble2", "_txtEnergyBubbleFull");
    parts.close = MakeButton(p, "ButtonClose", "Sprites/icon_close", "",
                             Place::At({1, 1}, {-14, -14}, {64, 64}));
    MakeAdButton(window->transform(), p);
    parts.window = window->gameObject();
}
}  // namespace

// Returns the module, which lives on the new canvas object and goes when that object is destroyed.
EnergyManager* AddEnergyManager(int sortingOrder) {
    engine::Canvas* canvas = MakeCanvas("EnergyManager", sortingOrder);
    engine::Transform* root = canvas->transform();
    Parts parts;
    MakeEnergyBar(root, parts);
    MakeBuyWindow(root, parts);
    // Added after its children, which it looks up by name when it wakes.
    auto* module = canvas->gameObject()->AddComponent<EnergyManager>();
    // These fields are set after AddComponent has returned, so code of the module that runs during
    // that call cannot count on them.
    module->_winBuyEnergy = parts.window;
    module->_panelEnergy = parts.panelEnergy;
    module->_buttonSpendEnergy = parts.spend->gameObject();
    // The buttons are the module's children and go with it.
    parts.add->onClick.AddListener([module] { module->But_OpenWinBuyEnergy(); });
    // Capturing the bare module pointer holds as long as the buttons do not outlive the module; a
    // button moved to another parent would break that.
    parts.spend->onClick.AddListener([module] { module->But_UseEnergy(); });
    parts.close->onClick.AddListener([module] { module->But_CloseWinBuyEnergy(false); });
    return module;
}

}  // namespace lastwall::content
