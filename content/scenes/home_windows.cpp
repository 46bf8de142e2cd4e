// The currency windows, the energy window's gem offer, the loading panel and the language
// chooser of the home screen.
#include "content/scenes/home_parts.h"
#include "content/templates/language_chooser.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "home/menu/win_buy_energy.h"
#include "home/shop/shop_windows.h"

namespace lastwall::content {

namespace {
// Shared by the price buttons and the need-gems window, so they show the same gem.
constexpr const char* kGemIcon = "Icons/Currency/currency1";

// A green button with a gem price: the price label sits in its child "Panel" (or "_Panel").
engine::Button* PriceButton(engine::Transform* parent, const std::string& name,
                            const std::string& panelName, const Place& place) {
    // The button is returned without a click: the coin window adds its own, and the energy offer
    // leaves it to WinBuyEnergy. The panel name is a parameter because the two use different child
    // names.
    engine::Button* button = MakeButton(parent, name, "Sprites/button_green", "", place);
    engine::Transform* panel =
        MakeRect(button->transform(), panelName, Place::Stretch())->transform();
    MakeImage(panel, "Gem", kGemIcon, Place::At({0, 0.5f}, {18, 0}, {50, 50}))->raycastTarget =
        false;
    // The price starts at 70, just past the gem, which spans 18 to 68.
    MakeText(panel, "Price", "0", 36, Place::Stretch(70, 4, 10, 4));
    return button;
}

// A coin window: the missing coins under "BG/PopupWindow/Panel/needCoinsText", and with a price,
// the buy button "BG/ButtonBuyGreen_Gem".
engine::GameObject* CoinWindow(MainMenuHomeScene& home, engine::Transform* root,
                               const std::string& name, bool withPrice) {
    // The returned window is where the paths above begin, and "BG" is the name MakeHomeWindow
    // gives its frame. Renaming or regrouping any object on those paths breaks the lookup, because
    // the missing-coins text is not stored in a field.
    engine::Transform* frame = MakeHomeWindow(root, name, {620, 400});
    MakeText(frame, "Title", "_ttlNotEnoughCoins", 40, Place::At({0.5f, 1}, {0, -50}, {520, 60}),
             engine::TextAnchor::MiddleCenter, kHomeInk);
    engine::Transform* popup = MakeRect(frame, "PopupWindow", Place::Stretch())->transform();
    engine::Transform* panel =
        MakeRect(popup, "Panel", Place::At({0.5f, 0.5f}, {0, 30}, {400, 80}))->transform();
    MakeImage(panel, "Coin", "Icons/Currency/currency0", Place::At({0, 0.5f}, {40, 0}, {64, 64}));
    MakeText(panel, "needCoinsText", "0", 52, Place::Stretch(120, 0, 0, 0),
             engine::TextAnchor::MiddleLeft, kHomeInk);
    // The same layout serves both coin windows; only the one that sells coins for gems gets the
    // button.
    if (withPrice)
        PriceButton(frame, "ButtonBuyGreen_Gem", "Panel", Place::At({0.5f, 0}, {0, 50}, {260, 90}))
            ->onClick.AddListener([&home] { home.ButBuyCoinsForGems(); });
    // Both coin windows and the need-gems window close through this one method, so it takes no
    // argument to say which is open.
    MakeCloseButton(frame, [&home] { home.ButCloseNeedCurrency(); });
    return frame->parent()->gameObject();
}

void AddNeedGemsWindow(MainMenuHomeScene& home, engine::Transform* root) {
    engine::Transform* frame = MakeHomeWindow(root, "NeedGemsWin", {560, 360});
    MakeText(frame, "Title", "_ttlNotEnoughGems", 40, Place::At({0.5f, 1}, {0, -50}, {500, 60}),
             engine::TextAnchor::MiddleCenter, kHomeInk);
    MakeImage(frame, "Gem", kGemIcon, Place::At({0.5f, 0.5f}, {-90, -10}, {72, 72}));
    // Unlike the coin count, this text is stored in a field, so the home component reaches it
    // without a path.
    home.needGemsText =
        MakeText(frame, "needGemsText", "0", 56, Place::At({0.5f, 0.5f}, {50, -10}, {200, 80}),
                 engine::TextAnchor::MiddleLeft, kHomeInk);
    MakeCloseButton(frame, [&home] { home.ButCloseNeedCurrency(); });
    home.NeedGemsWin = frame->parent()->gameObject();
}

// A plain full-screen picture instead of a dimmed window, and without a close button: the player
// cannot dismiss it.
void AddLoadingPanel(MainMenuHomeScene& home, engine::Transform* root) {
    engine::Image* panel =
        MakeImage(root, "Loading", "Sprites/splash_background", Place::Stretch());
    engine::Transform* t = panel->transform();
    MakeImage(t, "Logo", "Sprites/logo", Place::At({0.5f, 0.5f}, {0, 60}, {520, 260}));
    home.slider = MakeBar(t, "slider", "Sprites/progress_frame", "Sprites/progress_fill",
                          Place::At({0.5f, 0}, {0, 90}, {720, 44}));
    home.progressText =
        MakeText(t, "progressText", "0%", 28, Place::At({0.5f, 0}, {0, 150}, {300, 40}));
    home.loadingPanel = panel->gameObject();
}

void AddLanguagePanel(MainMenuHomeScene& home, engine::Transform* root) {
    engine::Transform* frame = MakeHomeWindow(root, "SetLanguage", {1000, 640});
    // Margins of 30 leave the chooser 940 by 580 of the frame. The template is instantiated under
    // this area, so it is the area that sets the chooser's place.
    engine::RectTransform* area = MakeRect(frame, "Chooser", Place::Stretch(30, 30, 30, 30));
    engine::Instantiate(LanguageChooserTemplate(), area->transform());
    MakeCloseButton(frame, [&home] { home.ButShowSetLanguage(false); });
    home.SetLanguage = frame->parent()->gameObject();
}

// The shop's cards and slots open these windows; through a weak handle, so a request after the
// home scene is gone opens nothing.
void BindShopWindows(MainMenuHomeScene& home) {
    engine::Handle<MainMenuHomeScene> weak = &home;
    // The hook belongs to ShopWindows, not to the scene, so it outlives the home screen. Building
    // the scene again replaces it with one bound to the new component. The handle is resolved at
    // each call, never kept as a raw pointer between calls.
    ShopWindows::openNeedCoinsWin_buyForGems = [weak](engine::Component& caller, int needCoins) {
        if (MainMenuHomeScene* live = weak.get())
            live->OpenNeedCoinsWin_buyForGems(needCoins, caller);
        else
            engine::Log::Warning("Shop:: the home scene is gone; no coins-for-gems window");
    };
    ShopWindows::openWinNeedGems = [weak](int needGems, NEED_GEMS_FOR needGemsFor) {
        if (MainMenuHomeScene* live = weak.get())
            live->OpenWinNeedGems(needGems, needGemsFor);
        else
            engine::Log::Warning("Shop:: the home scene is gone; no need-gems window");
    };
}
}  // namespace

// Creation order is drawing order on this canvas, so the loading panel comes last in order to
// cover the windows made before it.
void AddHomeWindows(MainMenuHomeScene& home, engine::Transform* root) {
    BindShopWindows(home);
    home.NeedCoinsWin = CoinWindow(home, root, "NeedCoinsWin", false);
    home.NeedCoinsWin_buyForGems = CoinWindow(home, root, "NeedCoinsWin_buyForGems", true);
    AddNeedGemsWindow(home, root);
    AddLanguagePanel(home, root);
    AddLoadingPanel(home, root);
}

void AddEnergyGemOffer(engine::GameObject* buyWindow) {
    // Without a window or its "Panel" child the function returns before creating anything, so no
    // half-built offer is left behind. A missing advertisement button is fine too: only the move
    // is skipped.
    if (!buyWindow) return;
    engine::Transform* frame = buyWindow->transform()->Find("Panel");
    if (!frame) return;
    // The advertisement offer moves left to make room.
    if (engine::Transform* ad = frame->Find("AdButton"))
        ad->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-150, -170});
    // The whole offer hangs under one stretched parent, so its button and badge can be found by a
    // single path and share the panel's coordinates.
    engine::Transform* offer = MakeRect(frame, "_PanelEnergyBuy", Place::Stretch())->transform();
    PriceButton(offer, "_ButtonBuyGreen_GemBig", "_Panel",
                Place::At({0.5f, 0.5f}, {100, -170}, {220, 72}));
    // The energy bought, on a badge beside the button, inside the window's border.
    const Place badge = Place::At({0.5f, 0.5f}, {254, -170}, {76, 40});
    // The button is centred on 100 and 220 wide, so it ends at 210; the badge is centred on 254
    // and 76 wide, so it starts at 216. The text below uses the same place to lie exactly on it.
    MakeImage(offer, "_Badge", "Sprites/button_yellow", badge)->raycastTarget = false;
    MakeText(offer, "_Text_numEnergy", "+0", 26, badge, engine::TextAnchor::MiddleCenter, kHomeInk)
        ->raycastTarget = false;
    // Added once the children it works with are in place.
    auto* window = buyWindow->AddComponent<WinBuyEnergy>();
    // The path starts from the buy window and must match the names used above. It ends in a slash
    // so that a child's name can be appended directly.
    window->pathButtonBuyGems = "Panel/_PanelEnergyBuy/";
}

}  // namespace lastwall::content
