/*
 * Builds the hidden shop panel of the home scene and wires it to the components that run it.
 * AddShopUI makes the frame and ShopManager, then MakeTabs fills shopPanels in the order of kTabs;
 * the later steps fetch those panels by index, so the tabs have to come first. The gun, booster
 * and defender panels get an empty card row and a row of equipment slots, while the coins panel is
 * filled with its cards at once. The button handlers capture plain pointers or references, so what
 * they point to has to live as long as the buttons.
 */
#include "content/scenes/shop_ui.h"

#include <string>

#include "battle/hero/player_controller.h"
#include "content/templates/hero.h"
#include "content/templates/shop_cards.h"
#include "content/ui/ui_builder.h"
#include "core/profile/player_profile.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "home/menu/coins_manager.h"
#include "home/menu/main_menu_home_scene.h"
#include "home/shop/character_manager_in_shop.h"
#include "home/shop/shop_hero_view.h"
#include "home/shop/shop_manager.h"
#include "home/shop/slot_shop.h"
#include "services/ads/rewarded_ads_bank_button.h"

namespace lastwall::content {

namespace {
using engine::Transform;

constexpr float kCardStep = 160;  // card width and spacing
constexpr float kSlotSize = 112;
// A slot's width plus a gap of 12: the slots are placed at 10, 134, 258 and so on.
constexpr float kSlotStep = 124;
// Where the shop's hero models stand: out of the home camera's sight.
constexpr engine::Vec3 kShopHeroAt{-1000, 0, 0};

// One tab. The two member pointers name the ShopManager fields that receive the tab's image and
// its glow, so a single loop in MakeTabs can fill differently named fields.
struct TabInfo {
    const char* panel;
    const char* titleKey;
    engine::Handle<engine::Image> ShopManager::*button;
    engine::Handle<engine::GameObject> ShopManager::*light;
};
// The order sets both the tabs' places from left to right and the panels' indices in shopPanels.
// AddShopUI relies on 0 for guns, 1 for boosters, 2 for defenders and 3 for coins; the count of
// four is also fixed in MakeTabs and TabPlace.
constexpr TabInfo kTabs[] = {
    {"_ShopGuns", "_ttlShopGuns", &ShopManager::upgradeBut, &ShopManager::upgradeLight},
    {"_ShopBoosters", "_ttlShopBoosters", &ShopManager::upgradeBoostersBut,
     &ShopManager::upgradeBoostersLight},
    {"_ShopDefenders", "_ttlShopDefenders", &ShopManager::upgradeDefendersBtn,
     &ShopManager::upgradeDefendersLight},
    {"_ShopCoins", "_ttlShopCoins", &ShopManager::buyCoinBut, &ShopManager::buyCoinLight},
};

// A horizontally scrolling row of `count` cards; returns the cards' parent.
engine::GameObject* MakeCardRow(Transform* panel, int count) {
    // As wide as the panel: a narrower screen shows fewer cards at a time.
    engine::RectTransform* view =
        MakeRect(panel, "Cards", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-10, 330}});
    // Fully transparent, but it gives the view a graphic to hit, so a drag that starts between two
    // cards can still scroll the row.
    view->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // The content is never narrower than 955: 5 cards need 800 and get 955, 8 cards need 1280 and
    // get that.
    engine::RectTransform* content =
        MakeRect(view->transform(), "Content",
                 Place::At({0, 1}, {0, 0}, {std::max(955.0f, count * kCardStep), 330}));
    auto* layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Cards are 150 wide, so a step of 160 leaves 10 between neighbours. A change of the card
    // width has to be made here too.
    layout->spacing = kCardStep - 150;
    layout->padding.left = 5;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    // The caller gets the content and not the view, because cards have to be children of the
    // object that carries the layout group.
    return content->gameObject();
}

// The clear button in a filled slot's top right corner, inside its frame.
Place ClearPlace() {
    return Place::At({1, 1}, {-6, -6}, {30, 30});
}

// Slots are set at fixed steps with no layout group, so a row neither scrolls nor adapts to its
// width. The index is appended to the name, as in "WeaponSlot0".
engine::RectTransform* MakeSlotFrame(Transform* row, const std::string& name, int index) {
    return MakeRect(row, name + std::to_string(index),
                    Place::At({0, 0.5f}, {10 + index * kSlotStep, 0}, {kSlotSize, kSlotSize}));
}

// The unlock group of a locked slot: a lock and the coins price button, or, where gems pay too,
// the price over a coins button and a gems button.
engine::GameObject* MakeSlotBuyGroup(Transform* slot, engine::Handle<engine::Text>& price,
                                     engine::Button** coins, engine::Button** gems) {
    engine::RectTransform* group = MakeRect(slot, "BuyButton", Place::Stretch());
    Transform* t = group->transform();
    engine::Text* label = nullptr;
    // `gems` chooses the layout: null gives one button of 112 - 8 = 104, and the price is that
    // button's own label. `*coins` is set in either case, `*gems` only in the second layout.
    if (!gems) {
        MakeImage(t, "Lock", "Sprites/icon_lock", Place::At({0.5f, 1}, {0, -6}, {44, 44}));
        *coins = MakePriceButton(t, "ButExpandSlot", "Sprites/button_yellow", "",
                                 Place::At({0, 0}, {4, 4}, {kSlotSize - 8, 44}), &label);
        price = label;
        return group->gameObject();
    }
    MakeImage(t, "Lock", "Sprites/icon_lock", Place::At({0.5f, 1}, {0, -4}, {34, 34}));
    // Here the price is a text of its own above the buttons; the labels that MakePriceButton hands
    // back through `label` are dropped.
    price = MakeText(t, "Price", "", 20, Place::At({0.5f, 1}, {0, -38}, {kSlotSize, 24}));
    // (112 - 12) / 2 = 50, so the two buttons take 100 and leave 4 at either edge and 4 between
    // them.
    const float w = (kSlotSize - 12) / 2;
    *coins = MakePriceButton(t, "ButExpandSlot", "Sprites/button_yellow", "",
                             Place::At({0, 0}, {4, 4}, {w, 42}), &label);
    *gems =
        MakePriceButton(t, "ButExpandSlotGems", "Sprites/button_blue", "",
                        Place::At({1, 0}, {-4, 4}, {w, 42}), &label, "Icons/Currency/currency1");
    return group->gameObject();
}

// A slot holds its empty text, its weapon and its buy group all at once, and SlotShop receives a
// handle to each; nothing is hidden here, so which of them shows is left to the component.
void MakeWeaponSlots(Transform* row) {
    for (int i = 0; i < PlayerProfile::countWeaponSlots; ++i) {
        engine::RectTransform* frame = MakeSlotFrame(row, "WeaponSlot", i);
        auto* slot = frame->gameObject()->AddComponent<SlotShop>();
        slot->slotId = i;
        // AddPulse has to come before the next line, which looks up the Animator on the same
        // frame.
        AddPulse(frame->gameObject(), "Highlighted");
        slot->slotAnim = frame->gameObject()->GetComponent<engine::Animator>();
        Transform* t = frame->transform();
        engine::Image* bg = MakeImage(t, "Bg", "Sprites/slot_frame", Place::Stretch());
        slot->bgSlot =
            MakeImage(t, "BgSlot", "", Place::Stretch(6, 6, 6, 6), {0.3f, 0.5f, 0.8f, 0.25f})
                ->gameObject();
        // The button sits on the frame, which has no image of its own, so the background child
        // serves as its target graphic.
        auto* button = frame->gameObject()->AddComponent<engine::Button>();
        button->targetGraphic = bg;
        slot->activeSlotButton = button;
        slot->emptyText =
            MakeKeyText(t, "EmptyText", "_ttlEmptySlot", 15, Place::Stretch())->gameObject();
        engine::RectTransform* inSlot = MakeRect(t, "WeaponInSlot", Place::Stretch());
        slot->weaponInSlot = inSlot->gameObject();
        engine::Image* icon =
            MakeImage(inSlot->transform(), "Icon", "", Place::At({0.5f, 0.5f}, {0, 8}, {256, 256}));
        // A square of 256 at scale 0.34 shows at about 87 units, inside the slot's 112.
        icon->transform()->SetLocalScale({0.34f, 0.34f, 1});
        icon->raycastTarget = false;
        slot->iconWeapon = icon;
        engine::RectTransform* clips =
            MakeRect(inSlot->transform(), "CountClips", Place::At({0.5f, 0}, {0, 4}, {100, 24}));
        slot->countClips = clips->gameObject();
        slot->weaponClips = MakeText(clips->transform(), "WeaponClips", "", 18, Place::Stretch());
        // The clip count and the unlimited sign fill the same rectangle, so showing both would
        // print one over the other.
        slot->GoClipsUnlimit =
            MakeText(clips->transform(), "GoClipsUnlimit", "∞", 24, Place::Stretch())->gameObject();
        // The clear button is a child of WeaponInSlot, so it appears and vanishes with the weapon.
        engine::Button* clear =
            MakeButton(inSlot->transform(), "ButClearSlot", "Sprites/icon_close", "", ClearPlace());
        clear->onClick.AddListener([slot] { slot->ButClearSlot(); });
        slot->iconCleanButton = clear->GetComponent<engine::Image>();
        engine::Button* coins = nullptr;
        // Null for gems picks the coins-only layout.
        slot->buyButton = MakeSlotBuyGroup(t, slot->priceBuy, &coins, nullptr);
        coins->onClick.AddListener([slot] { slot->ButExpandSlot(); });
    }
}

// Serves boosters and defenders alike; `kind` tells SlotShopItem which of them it holds. Unlike a
// weapon slot, the frame isn't a button itself, and the slot can be unlocked with coins or gems.
void MakeItemSlots(Transform* row, TYPE_ITEM kind, int count, const std::string& name) {
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* frame = MakeSlotFrame(row, name, i);
        auto* slot = frame->gameObject()->AddComponent<SlotShopItem>();
        slot->slotId = i;
        AddPulse(frame->gameObject(), "Highlighted");
        slot->slotAnim = frame->gameObject()->GetComponent<engine::Animator>();
        slot->typeItem = kind;
        Transform* t = frame->transform();
        MakeImage(t, "Bg", "Sprites/slot_frame", Place::Stretch());
        slot->emptyInfo =
            MakeKeyText(t, "EmptyInfo", "_ttlEmptySlot", 15, Place::Stretch())->gameObject();
        engine::RectTransform* inSlot = MakeRect(t, "ItemInSlot", Place::Stretch());
        slot->itemInSlot = inSlot->gameObject();
        engine::Image* icon =
            MakeImage(inSlot->transform(), "Icon", "", Place::At({0.5f, 0.5f}, {0, 8}, {256, 256}));
        icon->transform()->SetLocalScale({0.34f, 0.34f, 1});
        icon->raycastTarget = false;
        slot->iconItem = icon;
        engine::Text* ammo = MakeText(inSlot->transform(), "CountAmmo", "", 18,
                                      Place::At({0.5f, 0}, {0, 4}, {100, 24}));
        slot->countAmmo = ammo->gameObject();
        slot->itemAmmo = ammo;
        // This button hangs on the frame and not on ItemInSlot, so hiding the item doesn't hide
        // it; SlotShopItem gets a separate handle for that.
        engine::Button* clear =
            MakeButton(t, "ButClearSlot", "Sprites/icon_close", "", ClearPlace());
        clear->onClick.AddListener([slot] { slot->ButClearSlot(); });
        slot->clearButton = clear->gameObject();
        engine::Button *coins = nullptr, *gems = nullptr;
        slot->buyButton = MakeSlotBuyGroup(t, slot->priceBuy, &coins, &gems);
        coins->onClick.AddListener([slot] { slot->ButExpandSlot(); });
        gems->onClick.AddListener([slot] { slot->ButExpandSlotGems(); });
    }
}

engine::GameObject* MakePanel(Transform* area, const char* name) {
    engine::RectTransform* panel = MakeRect(area, name, Place::Stretch());
    return panel->gameObject();
}

// The strip stands 5 above the panel's bottom edge and is 140 high, while the card row hangs 5
// below the top and is 330 high. They stay apart as long as the panel is at least 5 + 330 + 140 +
// 5 = 480 high.
Transform* MakeSlotRow(engine::GameObject* panel) {
    engine::Image* row =
        MakeImage(panel->transform(), "Slots", "",
                  Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-10, 140}}, {0, 0, 0, 0.25f});
    return row->transform();
}

// Tab i of four sharing the strip between the hero's frame and the close button, which
// follows the shop's width; `grow` widens it (a glow around the tab).
Place TabPlace(int i, float top, float grow, float height) {
    constexpr float kLeft = 260, kRight = 72, kGap = 10;
    // Left edge: i/4 of the shop's width plus kLeft - i/4 of the fixed parts; right edge the
    // same for i + 1, less the gap.
    const float share = (kLeft + kRight) / 4;
    // The share is 83, so tab 0 gets left = 260 and right = 167, and tab 1 gets 177 and 84. In a
    // shop 1200 wide, tab 0 runs from 260 to 300 + 167 = 467 and tab 1 starts at 300 + 177 = 477.
    const float left = kLeft - i * share, right = kLeft - (i + 1) * share - kGap;
    // With the pivot in the middle, the position is the mean of the two offsets and the size their
    // difference: -93 without `grow`, which makes each tab a quarter of the shop's width less 93.
    return Place{{i / 4.0f, 1},
                 {(i + 1) / 4.0f, 1},
                 {0.5f, 1},
                 {(left + right) / 2, top},
                 {right - left + grow, height}};
}

void MakeTabs(ShopManager& shop, Transform* root, Transform* area) {
    shop.buttonActiveImage = engine::Sprites::LoadOrPlaceholder("Sprites/button_yellow");
    shop.buttonInActiveImage = engine::Sprites::LoadOrPlaceholder("Sprites/button_grey");
    for (int i = 0; i < 4; ++i) {
        const TabInfo& tab = kTabs[i];
        engine::GameObject* panel = MakePanel(area, tab.panel);
        shop.shopPanels.emplace_back(panel);
        // The glow is 8 wider than the button and reaches 6 past it above and below: it runs from
        // 2 to 70 under the top edge, the button from 8 to 64.
        engine::Image* light = MakeImage(root, std::string("Light") + tab.panel, "",
                                         TabPlace(i, -2, 8, 68), {1, 0.9f, 0.4f, 0.35f});
        // The table's member pointer selects the field: tab 0 writes upgradeLight, tab 3
        // buyCoinLight.
        shop.*tab.light = light->gameObject();
        engine::Button* button = MakeButton(root, std::string("Tab") + tab.panel,
                                            "Sprites/button_grey", "", TabPlace(i, -8, 0, 56));
        MakeKeyText(button->transform(), "Text", tab.titleKey, 22, Place::Stretch(6, 4, 6, 4));
        shop.*tab.button = button->GetComponent<engine::Image>();
        // `panel` is captured by value, since the local pointer is gone by the time of a click.
        button->onClick.AddListener([&shop, panel] { shop.SwichPanel(panel); });
    }
}

// A coin pack's card: name, icon, coins and description; the buttons are the pack kind's.
CoinsManager* MakeCoinPackCard(Transform* row, int productId) {
    engine::Image* card = MakeImage(row, "CoinsPack" + std::to_string(productId),
                                    "Sprites/slot_frame", Place::At({0, 1}, {0, 0}, {150, 330}));
    auto* pack = card->gameObject()->AddComponent<CoinsManager>();
    pack->productId = productId;
    Transform* t = card->transform();
    pack->TextName = MakeKeyText(t, "TextName", "", 17, Place::At({0.5f, 1}, {0, -8}, {142, 40}));
    MakeImage(t, "Icon", "Icons/Currency/currency0", Place::At({0.5f, 1}, {0, -50}, {84, 84}))
        ->raycastTarget = false;
    pack->TEXTCountCoins =
        MakeText(t, "TEXTCountCoins", "", 28, Place::At({0.5f, 0.5f}, {0, 10}, {140, 40}),
                 engine::TextAnchor::MiddleCenter);
    pack->TextDescription =
        MakeKeyText(t, "TextDescription", "", 14, Place::At({0.5f, 0}, {0, 76}, {142, 34}));
    // CoinsManager sits on the card itself, so callers add their buttons under the returned
    // component's transform.
    return pack;
}

// One coins-for-gems pack: the bonus over the first pack and the gem price button.
void MakeCoinPack(Transform* row, int productId) {
    // The id is the pack's position in coinsCountExchageShop, as MakeCoinPacks passes its loop
    // index.
    CoinsManager* pack = MakeCoinPackCard(row, productId);
    Transform* t = pack->transform();
    engine::Image* bonus = MakeImage(t, "bonusBlock", "Sprites/button_green",
                                     Place::At({0.5f, 0.5f}, {0, -36}, {130, 36}));
    pack->bonusBlock = bonus->gameObject();
    pack->TEXTbonus = MakeText(bonus->transform(), "TEXTbonus", "", 20, Place::Stretch());
    engine::Text* price = nullptr;
    pack->button = MakePriceButton(t, "ButExchangeCoins4Gems", "Sprites/button_blue", "",
                                   Place::At({0.5f, 0}, {0, 10}, {136, 64}), &price,
                                   "Icons/Currency/currency1");
    pack->TextPrice = price;
}

// The pack of coins for a rewarded advertisement: its button asks the ad module for one ("..."
// while it waits); the coins come with the module's reward.
void MakeAdvertisementPack(Transform* row) {
    // This pack has a reserved id in place of a list index. Its bonus, price and exchange button
    // fields aren't assigned here, unlike those of a coins-for-gems pack.
    CoinsManager* pack = MakeCoinPackCard(row, CoinsManager::kAdvertisementPack);
    Transform* t = pack->transform();
    engine::Button* ad = MakeButton(t, "ButShowAd", "Sprites/button_green", "",
                                    Place::At({0.5f, 0}, {0, 10}, {136, 64}));
    MakeImage(ad->transform(), "Icon", "Sprites/icon_play",
              Place::At({0.5f, 0.5f}, {0, 0}, {44, 44}))
        ->raycastTarget = false;
    // The dots share the button with the play icon and start hidden; RewardedAdsBankButton gets
    // both objects and so can swap them.
    engine::Text* waiting = MakeText(ad->transform(), "Loading", "...", 32, Place::Stretch());
    waiting->gameObject()->SetActive(false);
    auto* offer = pack->gameObject()->AddComponent<RewardedAdsBankButton>();
    offer->_showAdButton = ad;
    // Looked up by name, so "Icon" has to match the name of the image made above.
    offer->textButton = ad->transform()->Find("Icon")->gameObject();
    offer->adsLoadingIndicator = waiting->gameObject();
}

// The coins panel: every coins-for-gems pack and the advertisement pack in a scrolling row.
void MakeCoinPacks(Transform* panel) {
    const int count = static_cast<int>(PlayerProfile::coinsCountExchageShop.size());
    // One more than the list's size, for the advertisement card at the end: 6 packs would give 7
    // cards and a width of 1120.
    engine::GameObject* content = MakeCardRow(panel, count + 1);
    for (int i = 0; i < count; ++i) MakeCoinPack(content->transform(), i);
    MakeAdvertisementPack(content->transform());
}

// The shop's hero: one gun-type hero model per weapon under a world holder far from the camera,
// drawn into the hero frame by its view.
void MakeShopHero(Transform* root) {
    engine::Image* frame = MakeImage(root, "ShopHero", "Sprites/slot_frame",
                                     Place::At({0, 0.5f}, {10, -30}, {236, 500}));
    engine::GameObject* holder = engine::CreateObject("CharacterHolder");
    // The holder is switched off before anything is added, so the models come in under an inactive
    // parent.
    holder->SetActive(false);
    holder->transform()->SetPosition(kShopHeroAt);
    auto* hero = holder->AddComponent<CharacterManagerInShop>();
    // Players takes its indices from the order of HeroGunTypes().
    for (GunType type : HeroGunTypes()) {
        engine::GameObject* go = engine::Instantiate(HeroModelTemplate(type), holder->transform());
        // The models share the holder's spot, so they would overlap if more than one were shown.
        go->transform()->SetPosition(kShopHeroAt);
        hero->Players.push_back(go->GetComponent<PlayerController>());
    }
    engine::RectTransform* stage =
        MakeRect(frame->transform(), "Hero", Place::At({0.5f, 0}, {0, 12}, {220, 470}));
    auto* view = stage->gameObject()->AddComponent<ShopHeroView>();
    // The holder is a root object outside the canvas, so hiding the shop panel doesn't by itself
    // hide the models.
    view->heroes = hero;
    engine::Image* icon =
        MakeImage(frame->transform(), "WeaponIcon", "", Place::At({0.5f, 1}, {0, -22}, {256, 256}));
    icon->transform()->SetLocalScale({0.32f, 0.32f, 1});
    icon->raycastTarget = false;
    view->weaponIcon = icon;
}
}  // namespace

void AddShopUI(MainMenuHomeScene& home, Transform* menu) {
    engine::Image* shopUI = MakeImage(menu, "ShopUI", "Sprites/panel_frame",
                                      Place::Stretch(16, 12, 16, 140), {0.85f, 0.9f, 1, 1});
    Transform* root = shopUI->transform();
    auto* shop = shopUI->gameObject()->AddComponent<ShopManager>();
    // Right of the hero's frame, under the tabs, as wide as the shop allows.
    engine::RectTransform* area = MakeRect(root, "Panels", Place::Stretch(262, 8, 21, 70));
    MakeTabs(*shop, root, area->transform());
    MakeShopHero(root);

    engine::GameObject* guns = shop->shopPanels[0].get();
    // The row is handed over empty; the count only sets its width. The same goes for the booster
    // and defender rows.
    shop->gunPanel = MakeCardRow(guns->transform(), PlayerProfile::countWeaponsSetup);
    MakeWeaponSlots(MakeSlotRow(guns));
    engine::GameObject* boosters = shop->shopPanels[1].get();
    shop->boosterPanel = MakeCardRow(boosters->transform(), PlayerProfile::countBoostersSetup);
    MakeItemSlots(MakeSlotRow(boosters), TYPE_ITEM::BOOSTER, PlayerProfile::countBoostersSlots,
                  "BoosterSlot");
    engine::GameObject* defenders = shop->shopPanels[2].get();
    shop->defenderPanel = MakeCardRow(defenders->transform(), PlayerProfile::countDefendersSetup);
    MakeItemSlots(MakeSlotRow(defenders), TYPE_ITEM::DEFENDER, PlayerProfile::countDefendersSlots,
                  "DefenderSlot");
    MakeCoinPacks(shop->shopPanels[3]->transform());

    // Pointers and not copies, so the card templates have to outlive the shop.
    shop->gunItem = &WeaponCardTemplate();
    shop->boosterItem = &BoosterCardTemplate();
    shop->defenderItem = &DefenderCardTemplate();
    shop->shopItemPopup_Weapon = MakeWeaponInfoPopup(root);
    shop->shopItemPopup_Booster = MakeBoosterInfoPopup(root);
    shop->shopItemPopup_Defender = MakeDefenderInfoPopup(root);

    MakeButton(root, "BtnShopClose", "Sprites/icon_close", "",
               Place::At({1, 1}, {-8, -8}, {56, 56}))
        ->onClick.AddListener([&home] { home.BtnShopClose(true); });
    // The home scene keeps this handle to the panel, which is hidden once its whole tree has been
    // built and wired.
    home.shopPanel = shopUI->gameObject();
    shopUI->gameObject()->SetActive(false);
}

}  // namespace lastwall::content
