#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/autoplay.h"

namespace lastwall::content {

// The player of --autoplay: it looks at what a person would see (the buttons that can be pressed,
// the tutorial hint's hole, the enemies on the field, the rooms and their objects) and presses
// through the input timeline. It chooses a language when asked, taps through dialogues and
// lessons, fires a charged booster when enemies come near the wall, picks up drops, shoots at the
// enemy nearest the wall, takes the continue offer it can pay for, plays room levels by the
// landing rule, buys the cheapest thing it can afford at home, and goes on to the next level.
//
// It logs a line at every scene change and result panel, and one when ten minutes of game time
// pass with neither and without a kill (a softlock). With `moveTestClock` (headless runs) it waits
// for the energy timer by moving the local test clock on 10 s at each look at the home screen,
// instead of waiting the real minutes.
class AutoplayPlayer : public engine::Autoplayer {
public:
    explicit AutoplayPlayer(bool moveTestClock);

    void Plan(int frame, engine::InputTimeline& timeline) override;

private:
    void WatchProgress(int frame);
    void Act(int frame, engine::InputTimeline& timeline);
    bool PressHintHole(int frame, engine::InputTimeline& timeline);
    bool PressButton(int frame, engine::InputTimeline& timeline);
    // A story dialogue on screen: the reader waits while a line types and taps the text box to
    // go on; a line that never shows its continue (no text in the player's language) is skipped.
    bool ReadDialogue(int frame, engine::InputTimeline& timeline);
    // At home: the shop first (the cheapest things the coins pay for), then the next level.
    bool ShopAndPlay(int frame, engine::InputTimeline& timeline);
    // A charged booster slot that is ready, once enemies come near the wall.
    bool FireBooster(int frame, engine::InputTimeline& timeline);
    // A drop lying on the field: a tap collects it.
    bool PickUpDrop(int frame, engine::InputTimeline& timeline);
    // In the shop: the cheapest card any tab shows that the coins pay for, until none is left.
    bool Shop(int frame, engine::InputTimeline& timeline, engine::GameObject& shopClose);
    bool ShootNearestEnemy(int frame, engine::InputTimeline& timeline);
    bool MoveHeroInRooms(int frame, engine::InputTimeline& timeline);

    engine::Presser finger_;
    std::optional<engine::Vec2> lastHole_;
    int holeTaps_ = 0;
    // A tap went into a hint's hole since the last window closed: the window open now is the
    // one the lesson means.
    bool hintFollowed_ = false;
    // A gem offer in this level opened the window saying gems are missing.
    bool gemsMissing_ = false;
    bool languageChosen_ = false;
    // Looks at a dialogue line that shows no continue yet.
    int dialogueWaits_ = 0;
    bool shopDone_ = false;
    int shopTaps_ = 0;
    // The shop's tabs looked at since the last purchase, the tab shown (-1 before one is
    // chosen) and the cheapest price each tab showed that the coins pay for.
    size_t shopLooked_ = 0;
    int shopTab_ = -1;
    std::vector<std::optional<long long>> tabPrices_;
    // The drop tapped last (compared, never used) and the taps it had.
    const void* lastDrop_ = nullptr;
    int dropTaps_ = 0;
    bool moveTestClock_ = false;
    double clockCarry_ = 0;
    std::string scene_;
    bool resultShown_ = false;
    int lastChangeFrame_ = 0;
    int kills_ = 0;
    bool softlockReported_ = false;
};

}  // namespace lastwall::content
