// The energy count: regeneration while closed and while playing, spending, refills, the stored
// keys and what other code writes.
#include "services/energy/energy_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/profile/player_profile.h"
#include "services/dialogue/dialogue_manager.h"
#include "services/energy/energy_world.h"

using namespace lastwall;
using engine::Prefs;
using lastwall::testing::EnergyWorld;

namespace {
constexpr double kMinute = 60;

// A reward client that records what the module asks of it.
struct RecordingClient : engine::Component, IRewardGetter {
    // Holds the amounts in the order they were announced; an empty list means that no reward step
    // was shown.
    std::vector<int> energyShown;
    int clicks = 0;
    void SetEnergyReward(int amount, const std::string&) override { energyShown.push_back(amount); }
    void SetGemsReward(int, const std::string&) override {}
    void SetCoinsReward(int, const std::string&) override {}
    void GiveReward(const std::string&, int) override {}
    void CheckAndShowNextTutorial() override {}
    void SoundClick() override { ++clicks; }
    void ClaimRewardSound() override {}
    bool Get_ButtonSpendEnergyStatus() override { return false; }
};

// The client belongs to its scene object. The module gets only a pointer to it, and so does the
// caller.
RecordingClient* AddClient(EnergyManager* module) {
    auto* client = engine::CreateObject("Client")->AddComponent<RecordingClient>();
    module->SetRewardClient(client);
    return client;
}

std::string BarTime(EnergyManager* module) {
    // A missing label gives a text that no expected time equals, so the test fails with a readable
    // message instead of crashing.
    return module->_energyText ? module->_energyText->text() : "<none>";
}
}  // namespace

// ---- The time the game was closed ------------------------------------------------------------

struct ClosedCase {
    const char* name;
    std::optional<int> count;         // stored "EnergyCount"; none: missing
    std::optional<int> maximum;       // stored "MaxEnergy"
    std::optional<int> stopTimer;     // stored "isStopTimer"
    // A negative value puts the stored moment in the future, as after a clock set back.
    std::optional<double> closedFor;  // seconds since the stored "savedDate"
    const char* savedText;            // a stored "savedDate" text instead
    int count_after;
    int max_after;
    float timer_after;  // seconds, before the first frame's own time
    bool stopped_after;
    // A null here means only that the log is not checked, not that the log must be empty.
    const char* logged;  // a warning or error the start reports
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ClosedCase& c, std::ostream* out) {
    *out << c.name;
}

class ClosedGame : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedGame, TheFirstFrameCreditsTheTimeSinceTheStoredMoment) {
    const ClosedCase& c = GetParam();
    EnergyWorld world;
    engine::LogCapture log;
    // Only the values a case has are stored. The others stay missing, which is different from
    // storing 0.
    if (c.count) Prefs::SetInt("EnergyCount", *c.count);
    if (c.maximum) Prefs::SetInt("MaxEnergy", *c.maximum);
    if (c.stopTimer) Prefs::SetInt("isStopTimer", *c.stopTimer);
    if (c.closedFor) Prefs::SetString("savedDate", EnergyWorld::DateSecondsAgo(*c.closedFor));
    if (c.savedText) Prefs::SetString("savedDate", c.savedText);

    // Start also runs the first frame, in which the time away is credited, so the results can be
    // read at once.
    EnergyManager* module = world.Start();
    EXPECT_EQ(module->energyCountPublic(), c.count_after);
    EXPECT_EQ(module->MaxEnergy, c.max_after);
    EXPECT_EQ(module->isStopTimer(), c.stopped_after);
    // A running timer has already gained the 1/60 s of the first frame. A stopped one stays at 0.
    const float frame = c.stopped_after ? 0 : 1.0f / 60;
    EXPECT_NEAR(module->timeSinceLastRecharge(), c.timer_after + frame, 0.01);
    // What the first frame credited is already stored, so a game that ends without its quit is
    // not credited the same time again at its next start.
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), c.count_after);
    // The stored moment is now minus the running timer, not simply now. After 28 minutes away, two
    // points use 1200 s and the moment lies 480 s back, so the partial point survives a restart
    // without the two being paid again.
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), c.stopped_after ? 0 : c.timer_after, 1);
    if (c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

// One point takes 600 s. From 2 points, 28 minutes are 1680 s: two points and 480 s left over. Ten
// hours would give 60 points, but only the four missing ones count and the timer stops at 0. A
// clock set back half an hour leaves the timer at -1800 s. A count below 0 reads 0 and the time
// away is dropped with it, while a maximum out of range is clamped and the time still counts. The
// case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Energy, ClosedGame,
    ::testing::Values(
        ClosedCase{"Closed28MinutesAt2",
                   2,
                   {},
                   0,
                   28 * kMinute,
                   nullptr,
                   4,
                   5,
                   480,
                   false,
                   "2 points credited, energy 4/5"},
        ClosedCase{"ClosedLongerThanTheMissingPoints",
                   1,
                   {},
                   0,
                   10 * 60 * kMinute,
                   nullptr,
                   5,
                   5,
                   0,
                   true,
                   nullptr},
        ClosedCase{"ClockSetBackHalfAnHour",
                   3,
                   {},
                   0,
                   -30 * kMinute,
                   nullptr,
                   3,
                   5,
                   -1800,
                   false,
                   nullptr},
        ClosedCase{"FullAtStart", 5, {}, 0, 120 * kMinute, nullptr, 5, 5, 0, true, nullptr},
        // The stop flag was stored with a full count: the maximum rose since, and the time
        // closed counts.
        ClosedCase{"AMaximumRaisedOverAFullCount", 5, 8, 1, 25 * kMinute, nullptr, 7, 8, 300, false,
                   "2 points credited, energy 7/8"},
        ClosedCase{"NoStoredMoment", 3, {}, {}, {}, nullptr, 3, 5, 0, false, "no saved moment"},
        ClosedCase{"AnUnreadableMomentCountsAsNone",
                   3,
                   {},
                   0,
                   {},
                   "26.12.2026 08:00:00",
                   3,
                   5,
                   0,
                   false,
                   "is not a date"},
        ClosedCase{
            "AStopFlagOtherThan1IsOff", 3, {}, 7, 20 * kMinute, nullptr, 5, 5, 0, true, nullptr},
        ClosedCase{"NoCountReadsTheMaximum", {}, {}, {}, {}, nullptr, 5, 5, 0, true, nullptr},
        ClosedCase{
            "ACountBelow0Reads0", -4, {}, 0, 5 * kMinute, nullptr, 0, 5, 0, false, "is below 0"},
        ClosedCase{"ACountAboveTheMaximumReadsTheMaximum",
                   9,
                   {},
                   0,
                   30 * kMinute,
                   nullptr,
                   5,
                   5,
                   0,
                   true,
                   "is above the maximum"},
        ClosedCase{"AMomentYearsAhead",
                   3,
                   {},
                   0,
                   -2 * 365 * 24 * 60 * kMinute,
                   nullptr,
                   3,
                   5,
                   0,
                   false,
                   "more than a year from now"},
        ClosedCase{"AMomentYearsBehind",
                   3,
                   {},
                   0,
                   3 * 365 * 24 * 60 * kMinute,
                   nullptr,
                   3,
                   5,
                   0,
                   false,
                   "more than a year from now"},
        ClosedCase{"AStoredMaximumOf8", 5, 8, 0, 25 * kMinute, nullptr, 7, 8, 300, false, nullptr},
        ClosedCase{"AMaximumBelow1Reads1", 0, 0, 0, 5 * kMinute, nullptr, 0, 1, 300, false,
                   "MaxEnergy=0 is outside 1..99; reading 1"},
        ClosedCase{"AMaximumAbove99Reads99", 5, 2147483647, 0, 25 * kMinute, nullptr, 7, 99, 300,
                   false, "MaxEnergy=2147483647 is outside 1..99; reading 99"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Energy, QuitAt2With3MinutesAndBack25MinutesLaterGives4And8MinutesShowing0200) {
    // The text is kept outside the block because the first world is gone before the second one is
    // built.
    std::string saved;
    {
        EnergyWorld first;
        EnergyWorld::StoreClosedGame(2, 0);
        EnergyManager* module = first.Start();
        first.Play(3 * kMinute);
        module->OnApplicationQuit();
        EXPECT_EQ(Prefs::GetInt("EnergyCount"), 2);
        // Quitting stores the moment the current point began, three minutes back, so the time
        // already played towards it is kept.
        EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 180, 1);
        saved = Prefs::GetString("savedDate");
    }
    EnergyWorld second;
    platform::LocalClock::AdvanceTestClock(28 * kMinute);
    EnergyWorld::StoreClosedGame(2, 28 * kMinute);
    // Three minutes played plus 25 away make 28. The comparison shows that the moment set up here
    // is the very text the first game saved.
    ASSERT_EQ(Prefs::GetString("savedDate"), saved);
    EnergyManager* module = second.Build();
    // A first frame of zero length adds no time of its own, so the timer is 480 s and the bar
    // shows exactly the remaining 120 s as 02:00.
    second.runtime().Step(0);
    EXPECT_EQ(module->energyCountPublic(), 4);
    EXPECT_NEAR(module->timeSinceLastRecharge(), 8 * kMinute, 0.01);
    EXPECT_EQ(BarTime(module), "02:00");
    EXPECT_EQ(EnergyWorld::TextAt(std::string(EnergyWorld::kBar) + "/_energyCountText"), "4/5");
}

TEST(Energy, PauseStoresNowAndResumeAddsTheTimeInTheBackground) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(2, 0);
    EnergyManager* module = world.Start();
    world.Play(100);
    module->OnApplicationPause(true);
    // A pause stores the present moment itself, unlike a quit, because the timer value stays in
    // memory and must not be counted twice.
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 0, 1);
    platform::LocalClock::AdvanceTestClock(25 * kMinute);
    module->OnApplicationPause(false);
    EXPECT_EQ(module->energyCountPublic(), 4);
    // The timer had 100 s and the background adds 1500 s. Two points take 1200 s of the 1600 s,
    // which leaves 400 s, plus the first frame.
    EXPECT_NEAR(module->timeSinceLastRecharge(), 100 + 1500 - 1200 + 1.0 / 60, 0.5);
}

TEST(Energy, BeforeTheFirstFramePauseAndQuitKeepTheStoredMoment) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(2, 28 * kMinute);
    // Build makes the module without running a frame, so the 28 minutes have not been credited
    // yet.
    EnergyManager* module = world.Build();
    module->OnApplicationPause(true);
    module->OnApplicationQuit();
    // Storing the present moment here would throw away the time the first frame has still to
    // credit.
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 28 * kMinute, 1);
}

// ---- The running game ------------------------------------------------------------------------

TEST(Energy, APointRegeneratesEvery600SecondsUpToTheMaximumThenTheTimerStops) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(3, 0);
    EnergyManager* module = world.Start();
    std::vector<int> changes;
    // The listener refers to a local vector, and the module it is added to belongs to this test's
    // world.
    module->OnEnergyChanged.Add([&](int count) { changes.push_back(count); });
    world.Play(599);
    EXPECT_EQ(module->energyCountPublic(), 3);
    // The first frame counted too, so just under one second remains, and a part of a second is cut
    // off.
    EXPECT_EQ(BarTime(module), "00:00");
    world.Play(1);
    EXPECT_EQ(module->energyCountPublic(), 4);
    // The timer keeps what passed 600 s instead of restarting at 0. About 0.02 s is carried over,
    // so 599.98 s remain and the bar already shows 09:59.
    EXPECT_EQ(BarTime(module), "09:59");
    world.Play(600);
    EXPECT_EQ(module->energyCountPublic(), 5);
    // One more frame of zero length lets the stop at the maximum and the bar settle without adding
    // time.
    world.runtime().Step(0);
    EXPECT_EQ(changes, (std::vector<int>{4, 5}));
    EXPECT_TRUE(module->isStopTimer());
    EXPECT_EQ(module->timeSinceLastRecharge(), 0);
    EXPECT_EQ(Prefs::GetInt("isStopTimer"), 1);
    // At the maximum there is nothing to wait for or to buy, so both the button and the countdown
    // are hidden.
    EXPECT_FALSE(module->_addEnergyButton->activeSelf());
    EXPECT_FALSE(module->_energyText->gameObject()->activeSelf());
}

TEST(Energy, AGamePausedAtTimeScale0RegeneratesLikeAClosedOne) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(3, 0);
    EnergyManager* module = world.Start();
    // At scale 0 the scaled frame time is 0, so a timer fed by it would never move. The point
    // below shows that real time is used.
    engine::Time::SetTimeScale(0);
    world.Play(601);
    EXPECT_EQ(module->energyCountPublic(), 4);
}

TEST(Energy, AMomentAWeekAheadStillLetsEveryFrameMoveTheTimer) {
    EnergyWorld world;
    // The clock was set back a week while the game was closed.
    EnergyWorld::StoreClosedGame(2, -7 * 24 * 60 * kMinute);
    EnergyManager* module = world.Start();
    const double start = module->timeSinceLastRecharge();
    // A week is 604800 s, a size at which neighbouring float values lie 0.0625 s apart. Adding a
    // frame of 1/60 s to such a float would round back to the old value on every frame, so the
    // timer needs the precision of a double.
    EXPECT_NEAR(start, -7 * 24 * 60 * kMinute, 0.1);
    // Single steps matter here: 3600 frames of 1/60 s have to add up to 60 s, whereas one long
    // step would hide the rounding.
    for (int frame = 0; frame < 60 * 60; ++frame) world.runtime().Step();
    EXPECT_NEAR(module->timeSinceLastRecharge() - start, 60, 0.01);
}

// The keys a quit leaves, carried to the next start.
struct StoredEnergy {
    int count = 0, maximum = 0, stopTimer = 0;
    std::string savedDate;
    static StoredEnergy Read() {
        // The values are given by position, so their order must follow the order of the members.
        return {Prefs::GetInt("EnergyCount"), Prefs::GetInt("MaxEnergy"),
                Prefs::GetInt("isStopTimer"), Prefs::GetString("savedDate")};
    }
    void Write() const {
        Prefs::SetInt("EnergyCount", count);
        Prefs::SetInt("MaxEnergy", maximum);
        Prefs::SetInt("isStopTimer", stopTimer);
        Prefs::SetString("savedDate", savedDate);
    }
};

TEST(Energy, AMaximumRaisedOverAFullCountRunsTheTimerAndTheTimeClosedCounts) {
    // Declared outside the block so that the keys outlive the first world and can be written into
    // the second.
    StoredEnergy quit;
    {
        EnergyWorld world;
        EnergyWorld::StoreClosedGame(5, 0);
        EnergyManager* module = world.Start();
        // The timer must really have stopped first, otherwise the test would not show that it
        // starts again.
        world.runtime().Step(0);
        ASSERT_TRUE(module->isStopTimer());
        ASSERT_FALSE(module->_addEnergyButton->activeSelf());
        // A fetched configuration stores its maximum.
        Prefs::SetInt("MaxEnergy", 8);
        // The module is not told of the new maximum; its own frames have to notice the stored
        // value while the timer is stopped.
        world.Play(60);
        EXPECT_FALSE(module->isStopTimer());
        EXPECT_TRUE(module->_addEnergyButton->activeSelf());
        EXPECT_EQ(EnergyWorld::TextAt(std::string(EnergyWorld::kBar) + "/_energyCountText"), "5/8");
        // The timer starts from 0 when the maximum rises, so after 60 s of play 540 s remain.
        EXPECT_EQ(BarTime(module), "09:00");
        module->OnApplicationQuit();
        quit = StoredEnergy::Read();
    }
    // Were the flag still set, the next start could take the timer for stopped and give nothing
    // for the time away.
    EXPECT_EQ(quit.stopTimer, 0);
    EnergyWorld world;
    // The keys go in before Start, because the module reads them while it starts.
    quit.Write();
    // The 61 s cover the minute played before the quit, whose start is the stored moment. Roughly
    // 1560 s then lie between that moment and now: two points, 5 to 7, and about 360 s on the
    // timer.
    platform::LocalClock::AdvanceTestClock(61 + 25 * kMinute);
    EnergyManager* module = world.Start();
    EXPECT_EQ(module->energyCountPublic(), 7);
    EXPECT_NEAR(module->timeSinceLastRecharge(), 6 * kMinute, 2);
    EXPECT_TRUE(module->_addEnergyButton->activeSelf());
    EXPECT_EQ(EnergyWorld::TextAt(std::string(EnergyWorld::kBar) + "/_energyCountText"), "7/8");
}

TEST(Energy, TheEnergyLessonHoldsRegenerationUntilTheTutorialIsOver) {
    EnergyWorld world;
    // The module reads the tutorial state from the profile, which this test has to create itself.
    PlayerProfile::gameData = std::make_unique<PlrProfData>();
    EnergyWorld::StoreClosedGame(3, 0);
    EnergyManager* module = world.Start();
    module->ResetTimeForTorial();
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 0, 1);
    // 1300 s would normally be worth two points, so an unchanged count shows that regeneration is
    // held.
    world.Play(1300);
    EXPECT_EQ(module->energyCountPublic(), 3);

    // The end of each dialogue checks whether the tutorial is over.
    PlayerProfile::gameData->CurrentTutorial = 4;
    // A raised end alone does not release the hold, since the tutorial is now at 4 and still
    // running.
    DialogueManager::OnEndDialogue.Raise(TODO_AFTER_DIALOGUE::None);
    world.Play(700);
    EXPECT_EQ(module->energyCountPublic(), 3);

    // Only -100 means that the tutorial is over. The next end of a dialogue notices it and
    // regeneration resumes, which 601 s then prove.
    PlayerProfile::gameData->CurrentTutorial = -100;
    DialogueManager::OnEndDialogue.Raise(TODO_AFTER_DIALOGUE::None);
    world.Play(601);
    EXPECT_EQ(module->energyCountPublic(), 4);
    // The profile is global, so it is removed again to keep it from reaching the tests that
    // follow.
    PlayerProfile::gameData.reset();
}

// ---- Spending and refills --------------------------------------------------------------------

TEST(Energy, ASpendFromFullStartsTheTimerAndKeepsThePendingStart) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(5, 0);
    EnergyManager* module = world.Start();
    // The clock runs on for ten minutes at a full count. If the spend kept the old moment, that
    // time would pass for a whole point at the next start.
    platform::LocalClock::AdvanceTestClock(10 * kMinute);
    std::vector<int> changes;
    module->OnEnergyChanged.Add([&](int count) { changes.push_back(count); });

    EXPECT_TRUE(module->UseEnergy(1, WAIT_ACTION_AFTER::STARTLEVEL));
    EXPECT_EQ(module->energyCountPublic(), 4);
    // The new count is stored at once and does not wait for a pause or a quit.
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 4);
    EXPECT_EQ(module->timeSinceLastRecharge(), 0);
    EXPECT_FALSE(module->isStopTimer());
    EXPECT_EQ(Prefs::GetInt("isStopTimer"), 0);
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 0, 1);
    EXPECT_EQ(changes, (std::vector<int>{4}));
    // The pending action is kept after a successful spend as well, for whoever starts the level
    // next. The window stays closed because nothing is missing.
    EXPECT_EQ(module->waitActionAfter, WAIT_ACTION_AFTER::STARTLEVEL);
    EXPECT_FALSE(module->isWindowMode);
    EXPECT_TRUE(module->_addEnergyButton->activeSelf());
    EXPECT_EQ(EnergyWorld::TextAt(std::string(EnergyWorld::kBar) + "/_energyCountText"), "4/5");
}

TEST(Energy, AShortSpendSpendsNothingAndOpensTheWindowWithTheStartPending) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(1, 0);
    EnergyManager* module = world.Start();
    // With 1 point and a price of 2 nothing is taken in part: the count stays at 1, the call
    // returns false, and the action waits while the window offers energy.
    EXPECT_FALSE(module->UseEnergy(2, WAIT_ACTION_AFTER::START_ROOMLEVEL));
    EXPECT_EQ(module->energyCountPublic(), 1);
    EXPECT_EQ(module->waitActionAfter, WAIT_ACTION_AFTER::START_ROOMLEVEL);
    EXPECT_TRUE(module->isWindowMode);
    EXPECT_TRUE(EnergyWorld::Shown(EnergyWorld::kWindow));
}

// The count after the refill and the amount shown are separate, because the player sees the amount
// asked for even when the maximum cuts it short.
struct RefillCase {
    const char* name;
    int count;
    int add;
    bool rewardStep;
    int count_after;
    std::vector<int> shown;
};

void PrintTo(const RefillCase& c, std::ostream* out) {
    *out << c.name;
}

class Refills : public ::testing::TestWithParam<RefillCase> {};

TEST_P(Refills, AddUpToTheMaximumAndShowTheAskedAmount) {
    const RefillCase& c = GetParam();
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(c.count, 0);
    EnergyManager* module = world.Start();
    RecordingClient* client = AddClient(module);
    int changes = 0;
    module->OnEnergyChanged.Add([&](int) { ++changes; });
    module->RefillEnergyIfNeeded(c.add, c.rewardStep);
    EXPECT_EQ(module->energyCountPublic(), c.count_after);
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), c.count_after);
    EXPECT_EQ(client->energyShown, c.shown);
    // A refill of 0 or less must leave the listeners alone. One that adds raises the event once,
    // however many points it gives.
    EXPECT_EQ(changes, c.add > 0 ? 1 : 0);
}

// Three points at 4 of 5 leave the count at 5 but announce 3. The huge amount checks the sum: 1 +
// INT32_MAX does not fit an int, so the limit has to be applied without that overflow. Without the
// reward step the points arrive and nothing is announced.
INSTANTIATE_TEST_SUITE_P(Energy, Refills,
                         ::testing::Values(RefillCase{"ThreeAt4", 4, 3, true, 5, {3}},
                                           RefillCase{"NothingToAdd", 2, 0, true, 2, {}},
                                           RefillCase{"WithoutTheRewardStep", 1, 2, false, 3, {}},
                                           RefillCase{"ANegativeAmount", 3, -2, true, 3, {}},
                                           RefillCase{
                                               "AHugeAmount", 1, INT32_MAX, true, 5, {INT32_MAX}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Energy, ADestroyedClientCountsAsNone) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(2, 0);
    EnergyManager* module = world.Start();
    RecordingClient* client = AddClient(module);
    engine::Destroy(client->gameObject());
    // The object goes away with this frame. Until then the client would still answer.
    world.runtime().Step(0);
    engine::LogCapture log;
    // The module must notice that the object is gone; a plain pointer would still be non-null and
    // dangle.
    EXPECT_EQ(module->rewardManagerClient(), nullptr);
    // The points are added even when there is nobody to show the reward, so only the display is
    // lost and the log says so.
    module->RefillEnergyIfNeeded(1, true);
    module->But_OpenWinBuyEnergy();
    EXPECT_EQ(module->energyCountPublic(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no reward client"));
    EXPECT_TRUE(module->isWindowMode);

    // Passing null is reported as an error, unlike a client that has simply been destroyed.
    module->SetRewardClient(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetRewardClient without a client"));
}

TEST(Energy, RefillOneAndTheOpenCountMayPassTheMaximum) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(5, 0);
    EnergyManager* module = world.Start();
    // This refill and the setter below are not cut at the maximum, unlike RefillEnergyIfNeeded, so
    // 5 of 5 becomes 6.
    module->RefillOneEnergy();
    EXPECT_EQ(module->energyCountPublic(), 6);
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 6);
    module->energyCountPublic(9);
    EXPECT_EQ(module->energyCountPublic(), 9);
}

// ---- Writes from outside the module ----------------------------------------------------------

TEST(Energy, ACountSetFromOutsideIsKeptAndRestartsTheTimerWhenItLeavesTheMaximum) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(5, 0);
    EnergyManager* module = world.Start();
    world.Play(30);
    // The clock moves on while the timer stands still at the maximum, so a moment left from before
    // would be five minutes old.
    platform::LocalClock::AdvanceTestClock(5 * kMinute);
    std::vector<int> changes;
    module->OnEnergyChanged.Add([&](int count) { changes.push_back(count); });

    // A static call from outside still has to reach the running module: its count, its event, the
    // timer and the bar all follow.
    EnergyManager::SetEnergyCount(2);
    EXPECT_EQ(module->energyCountPublic(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_FALSE(module->isStopTimer());
    EXPECT_NEAR(EnergyWorld::StoredSecondsAgo(), 0, 1);
    EXPECT_TRUE(module->_addEnergyButton->activeSelf());
    EXPECT_EQ(EnergyWorld::TextAt(std::string(EnergyWorld::kBar) + "/_energyCountText"), "2/5");
    // A pause writes the count from memory. If only the stored key had been changed, the old 5
    // would come back here.
    module->OnApplicationPause(true);
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 2);
    module->OnApplicationPause(false);
    // The point takes 600 s of the 601, so about one second is left on the timer for the check
    // below.
    world.Play(601);
    EXPECT_EQ(module->energyCountPublic(), 3);

    // Below the maximum the running timer goes on.
    EnergyManager::SetEnergyCount(1);
    EXPECT_NEAR(module->timeSinceLastRecharge(), 1, 0.1);
    // A negative count is raised to 0 and not stored as it is.
    EnergyManager::SetEnergyCount(-3);
    EXPECT_EQ(module->energyCountPublic(), 0);
}

TEST(Energy, ACountSetWithoutAModuleIsReadByTheNextOne) {
    EnergyWorld world;
    // No module exists yet, so the count goes only into the stored key, where the next start finds
    // it.
    EnergyManager::SetEnergyCount(3);
    EXPECT_EQ(Prefs::GetInt("EnergyCount"), 3);
    EXPECT_EQ(world.Start()->energyCountPublic(), 3);
}

// ---- One module for the run ------------------------------------------------------------------

TEST(Energy, ALaterCopyDestroysItselfAndNeverAnswersInstance) {
    EnergyWorld world;
    EnergyWorld::StoreClosedGame(3, 0);
    EnergyManager* first = world.Start();
    // The copy is built while the first module lives. It is switched off at once, before its
    // destruction takes effect, so it cannot act in between.
    EnergyManager* copy = world.Build();
    EXPECT_EQ(EnergyManager::Instance(), first);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // The handle turns false when the object is gone, which can be asked without touching the
    // dangling pointer copy.
    engine::Handle<EnergyManager> copyHandle(copy);
    world.runtime().Step(0);
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(EnergyManager::Instance(), first);

    engine::Destroy(first->gameObject());
    world.runtime().Step(0);
    // The destroyed copy does not take over, and Instance answers null instead of a pointer to a
    // dead module.
    EXPECT_EQ(EnergyManager::Instance(), nullptr);
}

TEST(Energy, TheTypewriterTicksOnTheFirstLetterAndEverySixthAfterIt) {
    EnergyWorld world;
    EnergyManager* module = world.Start();
    auto* label = engine::CreateObject("Label")->AddComponent<engine::Text>();
    // Thirteen characters, the Cyrillic ones two bytes each in UTF-8. Typing has to go by whole
    // characters, since a cut after one byte would leave broken text.
    label->SetText("Привет, мир!!");
    int ticks = 0;
    // The address of ticks serves as the owner key under which the listener is removed at the end.
    EnergyManager::OnSpeedDialogueSoundEvent.Add([&] { ++ticks; }, &ticks);
    module->StartCoroutine(module->TypeDialogue(label));
    // The coroutine runs up to its first wait inside StartCoroutine, so the first letter and its
    // tick come before any frame.
    EXPECT_EQ(label->text(), "П");
    EXPECT_EQ(ticks, 1);
    for (int frame = 0; frame < 20; ++frame) world.runtime().Step();
    EXPECT_EQ(label->text(), "Привет, мир!!");
    // The ticks fall on characters 1, 7 and 13. Counting bytes would give more of them.
    EXPECT_EQ(ticks, 3);
    // The event is static and the listener refers to a local variable, so it must be removed
    // before the test returns.
    EnergyManager::OnSpeedDialogueSoundEvent.RemoveOwner(&ticks);
}

TEST(Energy, TheRemainingTimeShowsMinutesAndSecondsWithoutHours) {
    struct Case {
        double seconds;
        const char* shown;
    };
    for (const Case& c :
         {Case{600, "10:00"}, Case{120, "02:00"}, Case{119.9996, "02:00"}, Case{119.4, "01:59"},
          Case{0, "00:00"}, Case{2400, "40:00"}, Case{7800, "10:00"}, Case{-5, "00:05"}})
        EXPECT_EQ(EnergyManager::FormatRemaining(c.seconds), c.shown) << c.seconds;
}
