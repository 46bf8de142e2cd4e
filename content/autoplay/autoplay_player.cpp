#include "content/autoplay/autoplay_player.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "battle/enemies/enemy.h"
#include "battle/weapons/coin_item.h"
#include "core/profile/player_profile.h"
#include "core/shell/scenes_names.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/time/local_clock.h"
#include "rooms/board/cell.h"
#include "rooms/hero/landing_rule.h"
#include "rooms/hero/room_player.h"
#include "rooms/objects/room_bonus.h"

namespace lastwall::content {

namespace {

// A person's pace: a look at the screen every few frames, a short pause after each tap.
constexpr int kLookEveryFrames = 12;
constexpr int kPauseAfterTapFrames = 20;
constexpr int kShotHoldFrames = 30;
constexpr int kDragFrames = 12;
constexpr int kDragSettleFrames = 10;
constexpr int kPauseAfterMoveFrames = 90;
constexpr int kTapsBeforeLookingAround = 3;
// Ten minutes of game time at 60 frames a second.
constexpr int kSoftlockFrames = 10 * 60 * 60;
// How far the test clock moves on at each look at the home screen.
constexpr double kIdleClockSeconds = 10;
// The panels that end a level, in the defence and the room scenes.
constexpr std::array<std::string_view, 2> kResultPanels{"VictotyUI", "FailUI"};

// The buttons that move the game on, most urgent first: the reward window, the dialogue's next
// line, the continue offers that cost no advertisement, the result panels' next level, and after
// a lost level the way home, to the shop, before trying again.
constexpr std::array<std::string_view, 7> kButtonsInOrder{
    "ButtonClaim",   "ContinueButton", "FreeButton", "ContinueForGems",
    "NextRoomLevel", "Next",           "HomeButton"};
// The shop cards' buttons that spend coins: a weapon, an upgrade, a booster charge, an unlock.
constexpr std::array<std::string_view, 4> kShopBuyButtons{"ButtonBuy", "ButtonUpgrade",
                                                          "ButtonAmmo", "ButtonUnlock"};
// The shop's tabs a purchase may come from, in the order they are looked at.
constexpr std::array<std::string_view, 2> kShopTabs{"Tab_ShopGuns", "Tab_ShopBoosters"};
// Enemies this share of the screen's width from the wall or nearer are near it.
constexpr float kNearWallShare = 0.3f;
// Looks a reader waits for a dialogue line's continue before skipping the dialogue (3 s).
constexpr int kLooksBeforeSkip = 15;
// Purchases tried in one visit of the shop at most (a tap that buys nothing is not repeated
// forever).
constexpr int kShopTapsPerVisit = 12;

std::optional<engine::Vec2> CentreOf(engine::GameObject& object) {
    if (auto* collider = object.GetComponent<engine::Collider2D>())
        return engine::ScreenPointOf(collider->bounds().center);
    return engine::ScreenPointOf(object.transform()->position());
}

// The number the first text with digits on `object` or under it shows (its digits run together,
// so "1 200" reads 1200); none without one.
std::optional<long long> NumberShown(const engine::GameObject& object) {
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
        long long number = 0;
        bool digits = false;
        for (char c : text->text())
            if (c >= '0' && c <= '9' && number < std::numeric_limits<long long>::max() / 10) {
                number = number * 10 + (c - '0');
                digits = true;
            }
        if (digits) return number;
    }
    return std::nullopt;
}

// The count shown on the object named `bank` covers the price on `button`.
bool BankPaysFor(std::string_view bank, const engine::GameObject& button) {
    engine::GameObject* count = engine::GameObject::Find(bank);
    std::optional<long long> price = NumberShown(button);
    return count && price && NumberShown(*count).value_or(0) >= *price;
}

// The screen point of the leftmost enemy still standing; with `touchable`, only one no window or
// button lies over.
std::optional<engine::Vec2> LeftmostEnemy(bool touchable) {
    std::optional<engine::Vec2> leftmost;
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        if (enemy->isDead || enemy->defenderType || enemy->isRoomUnit) continue;
        std::optional<engine::Vec2> at = CentreOf(*enemy->gameObject());
        if (!at || (touchable && engine::InterfaceCovers(*at))) continue;
        if (!leftmost || at->x < leftmost->x) leftmost = at;
    }
    return leftmost;
}

bool EnemiesNearTheWall() {
    std::optional<engine::Vec2> enemy = LeftmostEnemy(false);
    if (!enemy) return false;
    engine::GameObject* wall = engine::GameObject::Find("TheFortrest");
    std::optional<engine::Vec2> wallAt = wall ? CentreOf(*wall) : std::nullopt;
    return enemy->x - (wallAt ? wallAt->x : 0) <=
           kNearWallShare * static_cast<float>(engine::Screen::width());
}

// The button of a booster slot on the battle HUD that fires now: it takes taps, its cooldown
// overlay has run out, and its count shows charges left.
std::optional<engine::Vec2> ReadyBoosterSlot() {
    engine::GameObject* row = engine::GameObject::Find("BoosterSlots");
    if (!row) return std::nullopt;
    for (int i = 0; i < row->transform()->childCount(); ++i) {
        engine::Transform* slot = row->transform()->GetChild(i);
        engine::Transform* item = slot->Find("Item");
        engine::Transform* count = slot->Find("CountAmmo");
        std::optional<engine::Vec2> at =
            item ? engine::LiveWidgetCentre(*item->gameObject()) : std::nullopt;
        if (!at || !count || NumberShown(*count->gameObject()).value_or(0) <= 0) continue;
        engine::Transform* cooldown = slot->Find("Cooldown");
        const engine::Image* overlay = cooldown && cooldown->gameObject()->activeInHierarchy()
                                           ? cooldown->gameObject()->GetComponent<engine::Image>()
                                           : nullptr;
        if (overlay && overlay->fillAmount > 0) continue;
        return at;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> HintHole() {
    engine::GameObject* mask = engine::GameObject::Find("BlackMaskMain");
    engine::Transform* hole = mask ? mask->transform()->Find("CutOut") : nullptr;
    if (!hole || !hole->gameObject()->activeInHierarchy()) return std::nullopt;
    return engine::ScreenCentreOf(*hole->gameObject());
}

}  // namespace

AutoplayPlayer::AutoplayPlayer(bool moveTestClock) : moveTestClock_(moveTestClock) {
    if (moveTestClock_) platform::LocalClock::SetTestNow(platform::LocalClock::Now());
}

void AutoplayPlayer::Plan(int frame, engine::InputTimeline& timeline) {
    WatchProgress(frame);
    if (moveTestClock_) {
        // The clock counts whole seconds: game time is carried until it makes one.
        clockCarry_ += engine::Time::unscaledDeltaTime();
        if (clockCarry_ >= 1) {
            platform::LocalClock::AdvanceTestClock(1);
            clockCarry_ -= 1;
        }
    }
    if (frame % kLookEveryFrames != 0) return;
    // Energy is spent and waited for at home; elsewhere time runs as it is played.
    if (moveTestClock_ && scene_ == platform::EnumName(SCENES_NAMES::Menu))
        platform::LocalClock::AdvanceTestClock(kIdleClockSeconds);
    if (!finger_.Busy(frame)) Act(frame, timeline);
}

void AutoplayPlayer::WatchProgress(int frame) {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    bool result = false;
    for (std::string_view panel : kResultPanels)
        if (engine::GameObject::Find(panel)) result = true;
    // A level that goes on killing is long, not stuck.
    if (PlayerProfile::levelKilledZombie != kills_) {
        kills_ = PlayerProfile::levelKilledZombie;
        lastChangeFrame_ = frame;
        softlockReported_ = false;
    }
    if (scene != scene_ || (result && !resultShown_)) {
        engine::Log::Debug("Autoplay: frame ", frame, " scene ", scene,
                           result ? " result panel" : "");
        lastChangeFrame_ = frame;
        softlockReported_ = false;
        if (scene != scene_) hintFollowed_ = false;
        gemsMissing_ = false;
    }
    scene_ = scene;
    resultShown_ = result;
    if (!softlockReported_ && frame - lastChangeFrame_ > kSoftlockFrames) {
        engine::Log::Error(
            "Autoplay: softlock: no scene change, result panel or kill for 10 minutes of "
            "game time in scene ",
            scene, " (frame ", frame, ")");
        softlockReported_ = true;
    }
}

void AutoplayPlayer::Act(int frame, engine::InputTimeline& timeline) {
    if (!engine::FindObjectsOfType<RoomPlayer>().empty()) {
        // In the rooms a lesson's hole shows where to drag the hero.
        if (!PressButton(frame, timeline)) MoveHeroInRooms(frame, timeline);
        return;
    }
    if (PressHintHole(frame, timeline) || PressButton(frame, timeline) ||
        ShopAndPlay(frame, timeline))
        return;
    if (FireBooster(frame, timeline) || PickUpDrop(frame, timeline)) return;
    ShootNearestEnemy(frame, timeline);
}

bool AutoplayPlayer::PressHintHole(int frame, engine::InputTimeline& timeline) {
    std::optional<engine::Vec2> hole = HintHole();
    if (!hole) return false;
    // A hole that a few taps did not move on asks for something else: look around every other
    // time.
    holeTaps_ = lastHole_ && lastHole_->x == hole->x && lastHole_->y == hole->y ? holeTaps_ + 1 : 0;
    lastHole_ = hole;
    if (holeTaps_ >= kTapsBeforeLookingAround && holeTaps_ % 2 == 1) return false;
    finger_.Tap(timeline, frame, *hole, kPauseAfterTapFrames);
    hintFollowed_ = true;
    return true;
}

bool AutoplayPlayer::PressButton(int frame, engine::InputTimeline& timeline) {
    // The language window: a language once, then its close button.
    if (engine::FindLiveWidget("Language0")) {
        engine::GameObject* close = engine::FindLiveWidget("ButtonClose");
        engine::GameObject* button =
            languageChosen_ && close ? close : engine::FindLiveWidget("Language0");
        languageChosen_ = true;
        finger_.Tap(timeline, frame, *engine::LiveWidgetCentre(*button), kPauseAfterTapFrames);
        return true;
    }
    // A window saying gems are missing closes, and its offer is not tried again in this level.
    if (engine::GameObject* missing = engine::GameObject::Find("NeedGemsWin");
        missing && missing->activeInHierarchy()) {
        gemsMissing_ = true;
        for (engine::Selectable* widget : missing->GetComponentsInChildren<engine::Selectable>())
            if (std::optional<engine::Vec2> at = engine::LiveWidgetCentre(*widget->gameObject())) {
                finger_.Tap(timeline, frame, *at, kPauseAfterTapFrames);
                return true;
            }
    }
    if (ReadDialogue(frame, timeline)) return true;
    for (std::string_view name : kButtonsInOrder) {
        engine::GameObject* button = engine::FindLiveWidget(name);
        if (!button ||
            (name == "ContinueForGems" && (gemsMissing_ || !BankPaysFor("BankGems", *button))))
            continue;
        finger_.Tap(timeline, frame, *engine::LiveWidgetCentre(*button), kPauseAfterTapFrames);
        return true;
    }
    return false;
}

bool AutoplayPlayer::ReadDialogue(int frame, engine::InputTimeline& timeline) {
    engine::GameObject* skip = engine::FindLiveWidget("SkipButton");
    if (!skip) {
        dialogueWaits_ = 0;
        return false;
    }
    engine::GameObject* next = engine::FindLiveWidget("ContinueButton");
    if (!next && ++dialogueWaits_ < kLooksBeforeSkip) return true;
    dialogueWaits_ = 0;
    finger_.Tap(timeline, frame, *engine::LiveWidgetCentre(next ? *next : *skip),
                kPauseAfterTapFrames);
    return true;
}

bool AutoplayPlayer::ShopAndPlay(int frame, engine::InputTimeline& timeline) {
    auto tap = [&](engine::GameObject& button) {
        finger_.Tap(timeline, frame, *engine::LiveWidgetCentre(button), kPauseAfterTapFrames);
        return true;
    };
    engine::GameObject* play = engine::FindLiveWidget("ButPlayBattle");
    engine::GameObject* shopClose = engine::FindLiveWidget("BtnShopClose");
    if (!play && !shopClose) return false;
    // A window over the home screen or the shop comes first. The energy window a lesson's hint
    // opened takes the gem offer it asks for when the gems pay; any other window closes (the
    // energy window when there was none to play).
    engine::GameObject* close = engine::FindLiveWidget("ButtonClose");
    engine::GameObject* gemOffer = engine::FindLiveWidget("_ButtonBuyGreen_GemBig");
    const bool lessonOffer = hintFollowed_ && gemOffer && BankPaysFor("Gems", *gemOffer);
    if (lessonOffer || close) {
        hintFollowed_ = false;
        return tap(lessonOffer ? *gemOffer : *close);
    }
    if (shopClose && !play) return Shop(frame, timeline, *shopClose);
    if (!play) return false;
    if (!shopDone_) {
        if (engine::GameObject* shop = engine::FindLiveWidget("BtnShop")) return tap(*shop);
    }
    shopDone_ = false;
    shopTaps_ = 0;
    shopLooked_ = 0;
    shopTab_ = -1;
    return tap(*play);
}

bool AutoplayPlayer::Shop(int frame, engine::InputTimeline& timeline,
                          engine::GameObject& shopClose) {
    auto tap = [&](engine::GameObject& button) {
        finger_.Tap(timeline, frame, *engine::LiveWidgetCentre(button), kPauseAfterTapFrames);
        return true;
    };
    // The cheapest card button on the shown tab that the coins pay for.
    engine::GameObject* coinsText = engine::GameObject::Find("Coins");
    const long long coins = coinsText ? NumberShown(*coinsText).value_or(0) : 0;
    engine::GameObject* cheapest = nullptr;
    long long cheapestPrice = coins + 1;
    for (engine::Selectable* widget : engine::FindObjectsOfType<engine::Selectable>()) {
        engine::GameObject* button = widget->gameObject();
        if (std::find(kShopBuyButtons.begin(), kShopBuyButtons.end(), button->name()) ==
                kShopBuyButtons.end() ||
            !engine::LiveWidgetCentre(*button))
            continue;
        std::optional<long long> price = NumberShown(*button);
        if (price && *price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = *price;
        }
    }
    // Each tab in turn, then the tab with the cheapest of all; after a purchase the tabs are
    // looked at again, as the coins left have changed.
    tabPrices_.resize(kShopTabs.size());
    if (shopTab_ >= 0)
        tabPrices_[static_cast<size_t>(shopTab_)] =
            cheapest ? std::optional<long long>(cheapestPrice) : std::nullopt;
    while (shopLooked_ < kShopTabs.size()) {
        const size_t tab = shopLooked_++;
        tabPrices_[tab].reset();
        if (engine::GameObject* button = engine::FindLiveWidget(kShopTabs[tab])) {
            shopTab_ = static_cast<int>(tab);
            return tap(*button);
        }
    }
    // Without tabs the shop shows all it sells on the one panel.
    if (shopTaps_ >= kShopTapsPerVisit) {
        cheapest = nullptr;
    } else if (shopTab_ >= 0) {
        size_t best = static_cast<size_t>(shopTab_);
        for (size_t tab = 0; tab < tabPrices_.size(); ++tab)
            if (tabPrices_[tab] && (!tabPrices_[best] || *tabPrices_[tab] < *tabPrices_[best]))
                best = tab;
        if (best != static_cast<size_t>(shopTab_) && tabPrices_[best]) {
            shopTab_ = static_cast<int>(best);
            return tap(*engine::FindLiveWidget(kShopTabs[best]));
        }
    }
    if (!cheapest) {
        shopDone_ = true;
        return tap(shopClose);
    }
    ++shopTaps_;
    shopLooked_ = 0;
    return tap(*cheapest);
}

bool AutoplayPlayer::FireBooster(int frame, engine::InputTimeline& timeline) {
    std::optional<engine::Vec2> slot = ReadyBoosterSlot();
    if (!slot || !EnemiesNearTheWall()) return false;
    finger_.Tap(timeline, frame, *slot, kPauseAfterTapFrames);
    return true;
}

bool AutoplayPlayer::PickUpDrop(int frame, engine::InputTimeline& timeline) {
    const std::vector<CoinItem*> drops = engine::FindObjectsOfType<CoinItem>();
    if (std::find(drops.begin(), drops.end(), lastDrop_) == drops.end()) dropTaps_ = 0;
    for (CoinItem* drop : drops) {
        std::optional<engine::Vec2> at = CentreOf(*drop->gameObject());
        // A drop that a few taps did not collect is left where it lies.
        if (!at || engine::InterfaceCovers(*at) ||
            (drop == lastDrop_ && dropTaps_ >= kTapsBeforeLookingAround))
            continue;
        dropTaps_ = drop == lastDrop_ ? dropTaps_ + 1 : 1;
        lastDrop_ = drop;
        finger_.Tap(timeline, frame, *at, kPauseAfterTapFrames);
        return true;
    }
    return false;
}

bool AutoplayPlayer::ShootNearestEnemy(int frame, engine::InputTimeline& timeline) {
    // The wall stands on the left: the nearest enemy is the leftmost one on the screen (one behind
    // a window or a button cannot be touched).
    std::optional<engine::Vec2> target = LeftmostEnemy(true);
    if (!target) return false;
    finger_.Hold(timeline, frame, *target, kShotHoldFrames);
    return true;
}

bool AutoplayPlayer::MoveHeroInRooms(int frame, engine::InputTimeline& timeline) {
    std::vector<RoomPlayer*> heroes = engine::FindObjectsOfType<RoomPlayer>();
    if (heroes.empty()) return false;
    RoomPlayer& hero = *heroes.front();
    std::optional<engine::Vec2> from = CentreOf(*hero.gameObject());
    if (!from) return false;
    const bool melee = static_cast<int>(hero.weaponType) > PlayerProfile::countAvalableFireWeapon;

    // The nearest room (its own too) whose first object the landing rule lets the hero take; when
    // every landing loses, the nearest room with an object.
    std::optional<engine::Vec2> best;
    bool bestWins = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (Cell* room : engine::FindObjectsOfType<Cell>()) {
        if (room->isLockedByEmpty || !room->cellObjects) continue;
        const CellObject* first = nullptr;
        for (const CellObject& entry : *room->cellObjects)
            if (entry.isActive && entry.objectGO && entry.objectGO->activeSelf()) {
                first = &entry;
                break;
            }
        if (!first) continue;
        std::optional<engine::Vec2> to = CentreOf(*room->gameObject());
        if (!to) continue;
        const RoomBonus* bonus = first->objectGO->GetComponent<RoomBonus>();
        const bool wins = !ResolveLanding(first->type, first->value, hero.power, melee,
                                          bonus ? bonus->bonusType : R_B_T::AddHealth)
                               .defeat;
        const engine::Vec2 way = *to - *from;
        const float distance = way.x * way.x + way.y * way.y;
        if ((wins && !bestWins) || (wins == bestWins && distance < bestDistance)) {
            best = to;
            bestWins = wins;
            bestDistance = distance;
        }
    }
    if (std::optional<engine::Vec2> hole = HintHole()) best = hole;
    if (!best) return false;
    finger_.Drag(timeline, frame, *from, *best, kDragFrames, kDragSettleFrames,
                 kPauseAfterMoveFrames);
    return true;
}

}  // namespace lastwall::content
