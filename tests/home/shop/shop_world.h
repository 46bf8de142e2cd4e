#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/scenes/scene_registry.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "home/shop/shop_item_booster.h"
#include "home/shop/shop_item_defender.h"
#include "home/shop/shop_item_weapon.h"
#include "home/shop/shop_manager.h"
#include "home/shop/shop_windows.h"
#include "home/shop/slot_shop.h"
#include "platform/text/number_text.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

inline const std::string kShop = "/HomeMenu$$/SafeArea/MenuScene/ShopUI";

// The real game from its first scene to the home scene, headless, over a saved profile that
// `prepare` shapes (a played game: 7 levels passed, 20000 coins). Each request for a currency
// window is recorded with its amount.
class ShopWorld {
public:
    using Prepare = std::function<void(PlrProfData&)>;

    // `onHomeLoaded` runs on the frame the home scene arrives, before its shop's first frame.
    explicit ShopWorld(const Prepare& prepare = {},
                       const std::function<void()>& onHomeLoaded = {}) {
        ResetProfileStatics();
        PlrProfData saved;
        saved.LevelReached = 7;
        saved.Coins = 20000;
        saved.firstStartMode = false;
        saved.onDeviceVersion = engine::Application::version();
        if (prepare) prepare(saved);
        WriteText(data_.path() / "gameData.json", SaveFileText(platform::ToJson(saved)));
        auto front = std::make_unique<engine::HeadlessFrontEnd>();
        frontEnd_ = front.get();
        runtime_->SetFrontEnd(std::move(front));
        content::RegisterScenes();
        runtime_->LoadSceneNow("Start");
        EXPECT_TRUE(runtime_->RunUntil(
            [&] {
                if (engine::SceneManager::GetActiveScene().name != "Menu") return false;
                if (onHomeLoaded) onHomeLoaded();
                return true;
            },
            10));
        // The home scene has bound its windows: each request is recorded on its way there.
        ShopWindows::openNeedCoinsWin_buyForGems =
            [this, open = ShopWindows::openNeedCoinsWin_buyForGems](engine::Component& caller,
                                                                    int coins) {
                needCoins.push_back(coins);
                if (open) open(caller, coins);
            };
        ShopWindows::openWinNeedGems = [this, open = ShopWindows::openWinNeedGems](
                                           int gems, NEED_GEMS_FOR needGemsFor) {
            needGems.push_back(gems);
            if (open) open(gems, needGemsFor);
        };
        runtime_->RunFrames(3);
    }
    ~ShopWorld() {
        runtime_.reset();
        ShopWindows::openNeedCoinsWin_buyForGems = nullptr;
        ShopWindows::openWinNeedGems = nullptr;
        for (auto* event :
             {&SlotShop::OnReturnItemFromSlot, &SlotShop::OnClearSlot, &SlotShopItem::OnClearSlot})
            event->Clear();
        SlotShop::OnGetItemToSlot.Clear();
        SlotShopItem::OnGetItemToSlotShopItem.Clear();
        ShopItemGeneric::OnItemBuyAmmo.Clear();
        ShopItemGeneric::OnItemSetSlot.Clear();
        ShopItemWeapon::OnItemBuyClip.Clear();
        ResetProfileStatics();
    }

    // Taps the centre of an active object, as a player would, and lets the frames run.
    void Tap(const std::string& path, int frames = 3) {
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        frontEnd_->timeline().Click(
            engine::Time::frameCount() + 1,
            {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        runtime_->RunFrames(frames);
    }
    // Opens the shop on its first (weapons) tab and lets the cards load.
    void OpenShop() { Tap("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/BtnShop", 4); }
    void Run(int frames) { runtime_->RunFrames(frames); }
    void LoadScene(const std::string& name) {
        runtime_->LoadSceneNow(name);
        runtime_->RunFrames(2);
    }
    // Scrolls a panel's card row to its far end, as a drag would.
    void ScrollToEnd(const std::string& panel) {
        auto* scroll = Find<engine::ScrollRect>(kShop + "/Panels/" + panel + "/Cards");
        ASSERT_NE(scroll, nullptr) << panel;
        scroll->SetHorizontalNormalizedPosition(1);
        runtime_->RunFrames(2);
    }

    static std::string CardPath(const std::string& panel, const std::string& card) {
        return kShop + "/Panels/" + panel + "/Cards/Content/" + card;
    }
    template <class Card>
    static Card* Find(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<Card>() : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        auto* label = go ? go->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // The price shown on a price button ("1,200" reads 1200); -1 when it shows none.
    static int PriceOn(const std::string& buttonPath) {
        std::string digits;
        for (char c : TextOf(buttonPath + "/VerticalGroup/Panel/Price"))
            if (c != ',') digits += c;
        return platform::ParseInt(digits).value_or(-1);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // The events sent so far, as {"event": name, "parameters": {...}}.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream file(data_.path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == name) found.push_back(event);
        }
        return found;
    }
    PlrProfData& data() { return *PlayerProfile::gameData; }
    engine::HeadlessFrontEnd& frontEnd() { return *frontEnd_; }

    std::vector<int> needCoins, needGems;

private:
    TempDir data_;
    std::unique_ptr<engine::Runtime> runtime_ =
        std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = data_.str()});
    engine::HeadlessFrontEnd* frontEnd_ = nullptr;
};

}  // namespace lastwall::testing
