/*
 * Builds the shop's cards and info popups for weapons, boosters and defenders. A shared builder
 * lays out the parts and stores handles to them in the card component; the kind-specific code then
 * binds the buttons and adds, renames or removes parts. The builder has to run first, since the
 * later steps work through the handles it filled. Cards come as templates to instantiate, while
 * popups are built at once under a given parent and returned inactive. Both kinds share one
 * grayscale material and the same helpers for rows, dots, icons and pulses.
 */
#include "content/templates/shop_cards.h"

#include <functional>

#include "core/locale/localized_text.h"
#include "engine/anim/animator.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/shop/shop_item_booster.h"
#include "home/shop/shop_item_defender.h"
#include "home/shop/shop_item_weapon.h"

namespace lastwall::content {

namespace {
using engine::Color;
using engine::TextAnchor;
using engine::Transform;

// Card parts are placed by hand against this size, mostly from the centre, where y runs from -165
// to 165. Changing the height means revisiting those offsets.
constexpr engine::Vec2 kCardSize{150, 330};
// The smallest text size of the shop: 14 pixels at 720p.
constexpr int kSmallestText = 14;
// Ink on the light card frames.
const Color kInk{0.22f, 0.16f, 0.1f, 1};
const Color kSoftInk{0.45f, 0.36f, 0.26f, 1};
const Color kGain{0.1f, 0.55f, 0.12f, 1};
const Color kHint{0.85f, 0.45f, 0.05f, 1};

// Offsets are from the parent's centre with y upwards, so a negative y lies in the lower half.
Place Centre(float x, float y, float w, float h) {
    return Place::At({0.5f, 0.5f}, {x, y}, {w, h});
}

// A short grow-and-back pulse on `trigger`, around the object's own scale.
std::shared_ptr<const engine::AnimatorController> PulseController(const std::string& trigger,
                                                                  float scale) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState idle;
    idle.name = "Idle";
    engine::AnimatorState pulse;
    pulse.name = "Pulse";
    pulse.length = 0.3f;
    pulse.next = "Idle";
    // The curve treats t as a fraction from 0 to 1: the factor is 1 at 0, 1.1 at 0.25, 1.2 at 0.5
    // and 1 again at the end. The scale is captured by value because the function outlives this
    // call. It is written outright rather than multiplied onto the current one, so a pulse
    // restarted halfway does not build up.
    pulse.animate = [scale](engine::GameObject& go, float t) {
        const float s = scale * (1 + 0.2f * (t < 0.5f ? t * 2 : (1 - t) * 2));
        go.transform()->SetLocalScale({s, s, 1});
    };
    controller->AddState(idle).AddState(pulse).AddTransition("", trigger, "Pulse");
    return controller;
}

// A title, a value and its gain in one row; the row object is returned.
engine::GameObject* MakeRow(Transform* parent, const std::string& name, const std::string& titleKey,
                            const Place& place, int fontSize, engine::Handle<engine::Text>& title,
                            engine::Handle<engine::Text>& value,
                            engine::Handle<engine::Text>& gain) {
    // The row is split by width into a half for the title and a quarter each for value and gain: a
    // 136-unit row gives 68, 34 and 34. The three text handles are the caller's own card fields,
    // filled through the references.
    engine::RectTransform* row = MakeRect(parent, name, place);
    const float w = place.size.x;
    title = MakeKeyText(row->transform(), "Title", titleKey, fontSize,
                        Place::At({0, 0.5f}, {0, 0}, {w * 0.5f, place.size.y}));
    title->alignment = TextAnchor::MiddleLeft;
    title->color = kSoftInk;
    value = MakeText(row->transform(), "Value", "", fontSize,
                     Place::At({0, 0.5f}, {w * 0.5f, 0}, {w * 0.25f, place.size.y}),
                     TextAnchor::MiddleRight, kInk);
    gain = MakeText(row->transform(), "Gain", "", fontSize,
                    Place::At({1, 0.5f}, {0, 0}, {w * 0.25f, place.size.y}),
                    TextAnchor::MiddleRight, kGain);
    return row->gameObject();
}

// A null button is skipped quietly, so a card that lacks one of the buttons can still go through
// the common binding.
void Bind(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

// The dots row with its first dot; the card copies the dot for its other levels.
void MakeDots(Transform* parent, ShopItemGeneric& card, const Place& place) {
    // Dots are 14 wide with gaps of 4, so eight of them fill a card's 140 units exactly (8 * 14 +
    // 7 * 4), and a popup's 300 units hold sixteen.
    engine::RectTransform* holder = MakeRect(parent, "DotHolder", place);
    auto* layout = holder->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 4;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The pulse sits on the holder, so the whole row swells together and dots copied later need no
    // animator of their own.
    AddPulse(holder->gameObject(), "update");
    static const engine::Template kDot{"Dot", [](engine::GameObject& go) {
                                           go.AddComponent<engine::RectTransform>()->Set(
                                               {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                               {14, 14});
                                           go.AddComponent<engine::Image>()->raycastTarget = false;
                                       }};
    card.dot = engine::Instantiate(kDot, holder->transform());
    card.dotHoder = holder->gameObject();
    card.dotImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/star_full");
    card.dotImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/star_empty");
}

// The icon at its native size, scaled to fit the card.
void MakeIcon(Transform* parent, ShopItemGeneric& card, const Place& place, float scale) {
    // The same scale goes to the object and to its pulse. If they differed, the first pulse would
    // snap the icon to another size. A 256-unit icon at 0.36 measures about 92 units on a card,
    // and at 0.7 about 179 in a popup.
    engine::Image* icon = MakeImage(parent, "Icon", "", place);
    icon->raycastTarget = false;
    icon->transform()->SetLocalScale({scale, scale, 1});
    AddPulse(icon->gameObject(), "upgrade", scale);
    card.iconItem = icon;
}

// What every card shows: frame, name plate, icon, info button, badges, dots, rows, buttons and
// the lock overlay.
void BuildCard(engine::GameObject& go, ShopItemGeneric& card, const std::string& ammoKey) {
    // Anchors and pivot are all the top left corner, so a card's position is that of its top left
    // corner and its size stays fixed whatever the parent's size.
    go.AddComponent<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, kCardSize);
    Transform* root = go.transform();
    card.grayscaleMaterial = ShopGrayscaleMaterial();
    card.bgItem = MakeImage(root, "Bg", "Sprites/panel_frame", Place::Stretch());
    card.plateItem =
        MakeImage(root, "Plate", "Sprites/label_plate", Place::At({0.5f, 1}, {0, -4}, {146, 36}));
    card.nameItem =
        MakeKeyText(card.plateItem->transform(), "Name", "", 17, Place::Stretch(2, 2, 2, 2));
    card.nameItem->color = kInk;

    // From the bottom: the buy or upgrade button, the ammunition button and its count, the
    // parameter rows, the level dots, the equip state and the icon under the name plate.
    engine::Button* equip = MakeButton(root, "ButtonEquip", "", "", Centre(0, 79, 130, 88));
    // Zero alpha hides the button's own image while keeping it as the tap area. The icon on top
    // does not take taps, so pressing the picture presses this button.
    equip->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    card.buttonEquip = equip;
    MakeIcon(equip->transform(), card, Centre(0, 0, 256, 256), 0.36f);
    // This label and the equipped label below use the same rectangle; they are meant to be seen
    // one at a time.
    card.selectedIndicator =
        MakeKeyText(root, "SelectedIndicator", "_ttlEquip", kSmallestText, Centre(0, 23, 140, 20))
            ->gameObject();
    card.selectedIndicator->GetComponent<engine::Text>()->color = kHint;
    card.checkboxEquip =
        MakeKeyText(root, "CheckboxEquip", "_ttlEquipped", kSmallestText, Centre(0, 23, 140, 20))
            ->gameObject();
    card.checkboxEquip->GetComponent<engine::Text>()->color = kGain;
    engine::Image* fresh = MakeImage(root, "IndicatorNew", "Sprites/button_red",
                                     Place::At({0, 1}, {6, -46}, {50, 22}));
    MakeText(fresh->transform(), "Text", "_ttlNew", kSmallestText, Place::Stretch(2, 0, 2, 0));
    card.indicatorNew = fresh->gameObject();

    MakeDots(root, card, Centre(0, 4, 140, 14));
    // The rows are 20 high and 20 apart, so they touch without overlapping: the damage row covers
    // -5 to -25 and the clip row -25 to -45. The ammunition pill starts just beneath, at -47.
    card.damage_info = MakeRow(root, "DamageInfo", "_damage", Centre(0, -15, 136, 20),
                               kSmallestText, card.currentRangeDamageDescription,
                               card.currentRangeDamage, card.upgradeRangeDamageStep);
    card.clipSize_info = MakeRow(root, "ClipSizeInfo", "_clipSize", Centre(0, -35, 136, 20),
                                 kSmallestText, card.currentRangeClipSizeDescription,
                                 card.currentRangeClipSize, card.upgradeRangeClipSize);
    // A dark pill, so the count reads in its white or red.
    engine::Image* ammo = MakeImage(root, "AmmoCountObj", "Sprites/button_grey",
                                    Centre(0, -59, 136, 24), {0.3f, 0.32f, 0.38f, 1});
    card.ammoCountObj = ammo->gameObject();
    MakeKeyText(ammo->transform(), "Title", ammoKey, kSmallestText,
                Place::At({0, 0.5f}, {6, 0}, {84, 22}))
        ->alignment = TextAnchor::MiddleLeft;
    card.ammoCount = MakeText(ammo->transform(), "AmmoCount", "", 16,
                              Place::At({1, 0.5f}, {-6, 0}, {40, 22}), TextAnchor::MiddleRight);
    AddPulse(card.ammoCount->gameObject(), "upgrade");

    // One local receives the price text of each button in turn. Every call overwrites it, so it
    // has to be stored in the card before the next button is made.
    engine::Text* price = nullptr;
    card.buttonAmmo = MakePriceButton(root, "ButtonAmmo", "Sprites/button_blue", ammoKey,
                                      Place::At({0.5f, 0}, {0, 50}, {140, 40}), &price);
    card.priceAmmo = price;
    // Upgrade and buy take the same place at the bottom of the card, so only one of them should be
    // active at a time.
    card.buttonUpgrade =
        MakePriceButton(root, "ButtonUpgrade", "Sprites/button_green", "_btnUpgrade",
                        Place::At({0.5f, 0}, {0, 6}, {140, 40}), &price);
    card.priceUp = price;
    card.buttonBuy = MakePriceButton(root, "ButtonBuy", "Sprites/button_green", "_btnBuy",
                                     Place::At({0.5f, 0}, {0, 6}, {140, 40}), &price);
    card.priceBuy = price;

    // Made after the parts it has to cover, since later siblings draw on top. The lock picture,
    // the level texts and the unlock button are its children, so switching this one object shows
    // or hides them all.
    engine::Image* locked =
        MakeImage(root, "LockedObj", "", Place::Stretch(2, 2, 2, 42), {0.05f, 0.06f, 0.1f, 0.82f});
    card.lockedObj = locked->gameObject();
    MakeImage(locked->transform(), "Lock", "Sprites/icon_lock", Centre(0, 60, 64, 64));
    card.unlockAtLevelTitle = MakeKeyText(locked->transform(), "UnlockAtLevelTitle",
                                          "_level_needed", 16, Centre(0, 8, 140, 24));
    card.unlockAtLevelTxt = MakeText(locked->transform(), "UnlockAtLevelTxt", "", 30,
                                     Centre(0, -26, 140, 40), TextAnchor::MiddleCenter, kHint);
    card.buttonUnlock =
        MakePriceButton(locked->transform(), "ButtonUnlock", "Sprites/button_yellow", "_btnUnlock",
                        Place::At({0.5f, 0}, {0, 4}, {140, 40}), &price);
    card.priceUnlock = price;
    // Above the lock overlay: locked items show their details too.
    card.butInfoShow = MakeButton(root, "ButInfoShow", "Sprites/button_round", "i",
                                  Place::At({1, 1}, {-6, -44}, {36, 36}));
}

// Call this after BuildCard: before it the button handles are empty and Bind would skip them
// without a sign. The ammunition button is left to the callers, because weapons buy through
// BuyAmmo and the other two kinds through ButBuyAmmo. The handlers hold a reference to the card,
// which sits on the root above these buttons.
template <class Card>
void BindCardButtons(Card& card) {
    Bind(card.buttonBuy.get(), [&card] { card.ButBuyItem(); });
    Bind(card.buttonUnlock.get(), [&card] { card.ButUnlockItem(); });
    Bind(card.buttonUpgrade.get(), [&card] { card.ButUpgrade(); });
    Bind(card.buttonEquip.get(), [&card] { card.ButEquipItem(); });
}

// ---- Info popups -----------------------------------------------------------------------------

// The popup frame over a dimmed screen; the card component sits on the dimmed root, so closing
// deactivates the whole popup.
template <class Card>
Card* BuildPopup(Transform* parent, const std::string& name, const std::string& ammoKey) {
    // The dimmed image covers the whole parent, and the frame with all the contents hangs beneath
    // it. Unlike a card, a popup gets no buy, upgrade, unlock or equip button, only the one that
    // closes it.
    engine::Image* dim = MakeImage(parent, name, "", Place::Stretch(), {0, 0, 0, 0.6f});
    auto* card = dim->gameObject()->AddComponent<Card>();
    card->isPopupWindow = true;
    card->isInfoItemPopup = true;
    card->grayscaleMaterial = ShopGrayscaleMaterial();
    engine::Image* frame =
        MakeImage(dim->transform(), "Frame", "Sprites/panel_frame", Centre(0, 0, 620, 400));
    Transform* f = frame->transform();
    card->nameItem = MakeKeyText(f, "Name", "", 30, Place::At({0.5f, 1}, {0, -16}, {440, 40}));
    card->nameItem->color = kInk;
    card->levelWeaponCountText =
        MakeText(f, "Level", "", 20, Place::At({0.5f, 1}, {0, -56}, {300, 26}),
                 TextAnchor::MiddleCenter, kSoftInk);
    engine::Button* close = MakeButton(f, "ButClose", "Sprites/icon_close", "",
                                       Place::At({1, 1}, {-10, -10}, {48, 48}));
    Bind(close, [card] { card->ButInfoClose(); });
    MakeIcon(f, *card, Place::At({0, 1}, {30, -90}, {256, 256}), 0.7f);
    card->TextInfoItem =
        MakeKeyText(f, "Description", "", 18, Place::At({0, 0}, {20, 20}, {580, 60}));
    card->TextInfoItem->alignment = TextAnchor::UpperLeft;
    card->TextInfoItem->color = kInk;
    MakeDots(f, *card, Place::At({1, 1}, {-40, -96}, {300, 16}));
    // The rows and the ammunition pill share this right-hand offset and width. They step down by
    // 32 units, from -124 to -220, which leaves gaps of 4 between the 28-unit rows.
    const float x = -30, w = 330;
    card->damage_info = MakeRow(f, "DamageInfo", "_damage", Place::At({1, 1}, {x, -124}, {w, 28}),
                                20, card->currentRangeDamageDescription, card->currentRangeDamage,
                                card->upgradeRangeDamageStep);
    card->clipSize_info =
        MakeRow(f, "ClipSizeInfo", "_clipSize", Place::At({1, 1}, {x, -156}, {w, 28}), 20,
                card->currentRangeClipSizeDescription, card->currentRangeClipSize,
                card->upgradeRangeClipSize);
    card->accurance_info =
        MakeRow(f, "AccuranceInfo", "_ttlAccuracy", Place::At({1, 1}, {x, -188}, {w, 28}), 20,
                card->currentRangeAccuranceDescription, card->currentRangeAccurance,
                card->upgradeRangeAccurance);
    engine::Image* ammo = MakeImage(f, "AmmoCountObj", "Sprites/button_grey",
                                    Place::At({1, 1}, {x, -220}, {w, 30}), {0.3f, 0.32f, 0.38f, 1});
    // Both handles point at the same object, so switching either one switches the whole pill.
    card->ammoCountObj = ammo->gameObject();
    card->clipCount_info = ammo->gameObject();
    MakeKeyText(ammo->transform(), "Title", ammoKey, 20,
                Place::At({0, 0.5f}, {8, 0}, {w * 0.3f, 28}))
        ->alignment = TextAnchor::MiddleLeft;
    // The count is moved in from the right by a quarter of the width, 82.5 units, leaving the last
    // quarter free just as the rows above keep theirs for the gain.
    card->ammoCount =
        MakeText(ammo->transform(), "AmmoCount", "", 20,
                 Place::At({1, 0.5f}, {-w * 0.25f, 0}, {w * 0.25f, 28}), TextAnchor::MiddleRight);
    // Hidden only after everything is wired; whoever opens the popup activates this root.
    dim->gameObject()->SetActive(false);
    return card;
}
}  // namespace

// Each call makes a controller of its own, because the scale is fixed inside the animation. Pass
// the scale the object already has, since the pulse overwrites it.
void AddPulse(engine::GameObject* go, const std::string& trigger, float scale) {
    go->AddComponent<engine::Animator>()->SetController(PulseController(trigger, scale));
}

// Created on the first call and shared from then on, so changing a value on it would affect all
// the cards and popups that hold it.
std::shared_ptr<engine::Material> ShopGrayscaleMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Grayscale");
        m->SetFloat(engine::shader::kGrayscale, 1);
        return m;
    }();
    return material;
}

// The price pointer must not be null: it is written without a check. For a 140 x 40 button the
// inner height is 36, the title takes max(16, 15.12) = 16 with font 14, the price gets the other
// 20 with font 15, and the coin is 18 wide, so the price text starts at 28. With an empty title
// key no title is made and the price panel takes all 36.
engine::Button* MakePriceButton(Transform* parent, const std::string& name,
                                const std::string& sprite, const std::string& titleKey,
                                const Place& place, engine::Text** price,
                                const std::string& currencyIcon) {
    engine::RectTransform* rect = MakeRect(parent, name, place);
    engine::Image* bg = MakeImage(rect->transform(), "ButtonBgGreen", sprite, Place::Stretch());
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The picture is on a child rather than on the button's own object, so the button has to be
    // told which graphic is its own.
    button->targetGraphic = bg;
    engine::RectTransform* group =
        MakeRect(rect->transform(), "VerticalGroup", Place::Stretch(4, 2, 4, 2));
    // The 4 here and the 8 taken from the widths are the group's insets, 2 above and below and 4
    // at either side.
    const float h = place.size.y - 4;
    // The title takes the smallest readable size; the price what height is left.
    const float titleHeight = titleKey.empty() ? 0 : std::max(kSmallestText + 2.0f, h * 0.42f);
    if (!titleKey.empty())
        MakeKeyText(group->transform(), "Title", titleKey,
                    std::max(kSmallestText, static_cast<int>(h * 0.32f)),
                    Place::At({0.5f, 1}, {0, 0}, {place.size.x - 8, titleHeight}));
    const float priceHeight = h - titleHeight;
    engine::RectTransform* panel = MakeRect(
        group->transform(), "Panel", Place::At({0.5f, 0}, {0, 0}, {place.size.x - 8, priceHeight}));
    const float icon = std::min(h * 0.5f, priceHeight);
    MakeImage(panel->transform(), "iconCurrencyCoin", currencyIcon,
              Place::At({0, 0.5f}, {8, 0}, {icon, icon}))
        ->raycastTarget = false;
    *price = MakeText(
        panel->transform(), "Price", "",
        std::max(kSmallestText, static_cast<int>(std::min(priceHeight * 0.75f, h * 0.42f))),
        Place::Stretch(icon + 10, 0, 4, 0));
    return button;
}

const engine::Template& WeaponCardTemplate() {
    static const engine::Template kTemplate{
        "WeaponCard", [](engine::GameObject& go) {
            auto* card = go.AddComponent<ShopItemWeapon>();
            BuildCard(go, *card, "_ttlClips");
            BindCardButtons(*card);
            Bind(card->buttonAmmo.get(), [card] { card->BuyAmmo(); });
            Transform* ammo = card->ammoCountObj->transform();
            // The sign stands exactly where BuildCard put the clip count, so one should be hidden
            // while the other shows.
            card->GoClipsUnlimit =
                MakeText(ammo, "GoClipsUnlimit", "∞", 22, Place::At({1, 0.5f}, {-6, 0}, {40, 22}),
                         TextAnchor::MiddleRight)
                    ->gameObject();
            card->ttlUnlimitAmmo = MakeKeyText(card->buttonAmmo->transform(), "TtlUnlimitAmmo",
                                               "_ttlUnlimit", 15, Place::Stretch(4, 2, 4, 16));
        }};
    return kTemplate;
}

// Boosters use the common card as it is; only the caption key and the ammunition handler are their
// own.
const engine::Template& BoosterCardTemplate() {
    static const engine::Template kTemplate{"BoosterCard", [](engine::GameObject& go) {
                                                auto* card = go.AddComponent<ShopItemBooster>();
                                                BuildCard(go, *card, "_ttlCharges");
                                                BindCardButtons(*card);
                                                Bind(card->buttonAmmo.get(),
                                                     [card] { card->ButBuyAmmo(); });
                                            }};
    return kTemplate;
}

const engine::Template& DefenderCardTemplate() {
    static const engine::Template kTemplate{
        "DefenderCard", [](engine::GameObject& go) {
            auto* card = go.AddComponent<ShopItemDefender>();
            BuildCard(go, *card, "_ttlHires");
            BindCardButtons(*card);
            Bind(card->buttonAmmo.get(), [card] { card->ButBuyAmmo(); });
            // The path depends on the names MakePriceButton gives its children, so renaming them
            // there makes this lookup fail and leaves textActionBuy unset. The new name is given
            // only after the search, since the old one is what finds the object.
            if (Transform* title = card->buttonAmmo->transform()->Find("VerticalGroup/Title")) {
                title->gameObject()->SetName("TextActionBuy");
                card->textActionBuy = title->gameObject()->GetComponent<engine::Text>();
            }
            // Defenders have no clips: the row goes.
            engine::Destroy(card->clipSize_info.get());
            // Cleared at once, so the card holds no row from here on, whenever the destroyed
            // object really goes.
            card->clipSize_info = nullptr;
        }};
    return kTemplate;
}

engine::GameObject* MakeWeaponInfoPopup(Transform* parent) {
    auto* card = BuildPopup<ShopItemWeapon>(parent, "WeaponInfoPopup", "_ttlClips");
    Transform* ammo = card->ammoCountObj->transform();
    // From the right: the gain, the unlimited marker, the clips (or the unlimited pistol's
    // title) and the sign before them, each in a place of its own.
    card->upgradeRangeClipsCount =
        MakeText(ammo, "Gain", "", 20, Place::At({1, 0.5f}, {-8, 0}, {56, 28}),
                 TextAnchor::MiddleRight, kGain);
    // Each offset is the previous offset plus that text's width and a small gap: 8 + 56 + 4 = 68,
    // 68 + 40 + 4 = 112, 112 + 100 + 2 = 214. Widening one text means moving those to its left.
    card->GoClipsUnlimit =
        MakeText(ammo, "GoClipsUnlimit", "∞", 26, Place::At({1, 0.5f}, {-68, 0}, {40, 28}))
            ->gameObject();
    card->currentRangeClipsCount =
        MakeText(ammo, "ClipsCount", "", 20, Place::At({1, 0.5f}, {-112, 0}, {100, 28}),
                 engine::TextAnchor::MiddleRight);
    card->currentRangeClipsCountX =
        MakeText(ammo, "X", "x", 20, Place::At({1, 0.5f}, {-214, 0}, {20, 28}));
    // The common count from BuildPopup would lie under the texts just added, so the weapon popup
    // drops it and shows its clips through currentRangeClipsCount. The object is destroyed before
    // the handle is cleared, because the handle is the way to reach it.
    engine::Destroy(card->ammoCount->gameObject());
    card->ammoCount = nullptr;
    return card->gameObject();
}

engine::GameObject* MakeBoosterInfoPopup(Transform* parent) {
    return BuildPopup<ShopItemBooster>(parent, "BoosterInfoPopup", "_ttlCharges")->gameObject();
}

// As on the defender card, the clip row is removed after the common build. The remaining rows have
// fixed offsets, so they do not move up to fill its place.
engine::GameObject* MakeDefenderInfoPopup(Transform* parent) {
    auto* card = BuildPopup<ShopItemDefender>(parent, "DefenderInfoPopup", "_ttlHires");
    engine::Destroy(card->clipSize_info.get());
    card->clipSize_info = nullptr;
    return card->gameObject();
}

}  // namespace lastwall::content
