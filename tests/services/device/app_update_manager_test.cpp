// The update check and its prompt: store answers, remote versions, test buttons, presses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/templates/analytics_manager.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/profile/profile_test_support.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/event_system.h"
#include "platform/services/alert_dialog.h"
#include "services/device/app_update_manager_my.h"
#include "services/services_test_support.h"

using lastwall::AppUpdateManagerMy;
using lastwall::LocalizationManager;
using lastwall::PlayerProfile;
using lastwall::PlrRemoteSettings;
using platform::AlertDialog;
using platform::StandInMode;
using platform::UpdateAvailability;

namespace {

// Shown tells the two prompts apart by the negative button: an optional prompt has one, a forced
// prompt offers just the positive button.
enum class Prompt { none, forced, optional };

// A test sets the app version, the remote versions and the store's answer, then calls StartCheck
// to add a component that runs the check. Results are read in three places: the dialog on screen,
// the recorded analytics statuses and the log. The inputs are static, so they carry over from one
// check to the next within a test until they are set again.
class UpdateCheck : public ::testing::Test {
protected:
    UpdateCheck() {
        lastwall::testing::ResetServiceStandIns();
        events = lastwall::testing::RecordingAnalytics::Install();
        world.runtime().SetFrontEnd(std::make_unique<engine::HeadlessFrontEnd>());
        world.StartPastFirstLevel();
        engine::Instantiate(lastwall::content::AnalyticsManagerTemplate());
        engine::CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        PlrRemoteSettings::googlePlayLink = "https://store.example/lastwall";
    }

    // Inputs must be in place before the call, since the step after adding the component already
    // lets it run. The engine owns the component, and the pointer is good until its game object is
    // destroyed.
    AppUpdateManagerMy* StartCheck() {
        auto* manager =
            engine::CreateObject("AppUpdateManagerMy")->AddComponent<AppUpdateManagerMy>();
        world.runtime().Step();
        return manager;
    }

    // Time is turned into frames at 60 a second and a fraction of a frame is dropped: 0.5 seconds
    // are 30 frames.
    void RunSeconds(double seconds) { world.runtime().RunFrames(static_cast<int>(seconds * 60)); }

    // More than one dialog counts as a failure, but the first is still classified so that the test
    // can go on and report the rest.
    Prompt Shown() const {
        const auto dialogs = engine::FindObjectsOfType<AlertDialog>();
        if (dialogs.empty()) return Prompt::none;
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs[0]->content().negative ? Prompt::optional : Prompt::forced;
    }
    // Call this only while a dialog is up, because the search result is dereferenced directly. The
    // reference belongs to that dialog and ends with it.
    const platform::AlertDialogContent& Content() const {
        return engine::FindObjectOfType<AlertDialog>()->content();
    }
    // Statuses come back in the order they were reported, with all other analytics events left
    // out. Comparing the whole list therefore catches repeats as well as wrong values.
    std::vector<std::string> Statuses() const {
        std::vector<std::string> statuses;
        for (const auto& event : *events)
            if (event.name == "qn14_showUpdateWindow")
                statuses.push_back(event.Value("qn_upgradeWindowStatus"));
        return statuses;
    }
    // The button is found by its path in the scene and clicked through the running game, so the
    // event system made in the constructor is needed here.
    void Press(const char* button) {
        lastwall::testing::ClickObject(
            world.runtime(),
            engine::GameObject::Find(std::string("/AlertDialog/Window/") + button));
    }

    lastwall::testing::ProfileWorld world;
    std::shared_ptr<std::vector<lastwall::testing::RecordingAnalytics::Event>> events;
    engine::LogCapture log;
};

}  // namespace

// An app below the minimum of 1.0.71 gets the forced prompt, also when the store reports an
// update. At or above the minimum, a store that answers decides whether there is an optional
// prompt, and the remote new version decides when the store fails or hangs.
TEST_F(UpdateCheck, TheStoreAnswerOrTheRemoteVersionsChooseThePrompt) {
    struct Case {
        const char* app;
        StandInMode store;
        UpdateAvailability availability;
        const char* newVersion;
        Prompt prompt;
    };
    const UpdateAvailability unknown = UpdateAvailability::Unknown;
    // The version cases fix how odd strings rank: 1.0.7 is below 1.0.71, 1.1 is above it despite
    // having fewer parts, and 1.0.x counts as below. In the store cases the answer outweighs the
    // remote value: "not available" beats 9.0.0, and "available" prompts although the new version
    // equals the app's own.
    for (const Case& c : {
             Case{"1.0.70", StandInMode::fail, unknown, "1.0.71", Prompt::forced},
             Case{"1.0.71", StandInMode::fail, unknown, "1.0.71", Prompt::none},
             Case{"1.0.7", StandInMode::fail, unknown, "1.0.71", Prompt::forced},
             Case{"1.1", StandInMode::fail, unknown, "1.0.71", Prompt::none},
             Case{"1.0.71", StandInMode::fail, unknown, "9.0.0", Prompt::optional},
             Case{"1.0.71", StandInMode::hang, unknown, "9.0.0", Prompt::optional},
             Case{"1.0.x", StandInMode::fail, unknown, "1.0.71", Prompt::forced},
             Case{"1.0.71", StandInMode::ok, UpdateAvailability::UpdateNotAvailable, "9.0.0",
                  Prompt::none},
             Case{"1.0.71", StandInMode::ok, UpdateAvailability::UpdateAvailable, "1.0.71",
                  Prompt::optional},
             Case{"1.0.70", StandInMode::ok, UpdateAvailability::UpdateAvailable, "1.0.71",
                  Prompt::forced},
         }) {
        SCOPED_TRACE(std::string(c.app) + " " + c.newVersion + " store " +
                     std::string(platform::EnumName(c.store)));
        PlayerProfile::currentVersion = c.app;
        PlrRemoteSettings::minimalCurrentVersion = "1.0.71";
        PlrRemoteSettings::newVersionToUpdate = c.newVersion;
        platform::StoreSettings::Current().update = c.store;
        platform::StoreSettings::Current().availability = c.availability;
        events->clear();
        AppUpdateManagerMy* manager = StartCheck();
        // Without a store answer the check waits about ten seconds before it turns to the remote
        // versions. Nothing may show after 9.8 seconds, and the further 0.5 brings the total to
        // 10.3, past the wait. A failing store is waited for just as long as a silent one.
        if (c.store != StandInMode::ok) {
            RunSeconds(9.8);
            EXPECT_EQ(Shown(), Prompt::none);
        }
        RunSeconds(c.store == StandInMode::ok ? 1 : 0.5);
        ASSERT_EQ(Shown(), c.prompt);
        // The middle line of the message reads 1.0.71 in both kinds of prompt, even in the cases
        // where the new version is 9.0.0.
        if (c.prompt == Prompt::forced) {
            EXPECT_EQ(Content().message,
                      LocalizationManager::GetTranslate("_updateAppNow") + "\n1.0.71\n" +
                          LocalizationManager::GetTranslate("_updateAppSupportTxt"));
            EXPECT_EQ(Content().positive.label, LocalizationManager::GetTranslate("_btnUpdate"));
            EXPECT_EQ(Statuses(), std::vector<std::string>{"UpdateOnly"});
        } else if (c.prompt == Prompt::optional) {
            EXPECT_EQ(Content().message,
                      LocalizationManager::GetTranslate("_updateAppConfirm") + "\n1.0.71\n" +
                          LocalizationManager::GetTranslate("_updateAppSupportTxt"));
            EXPECT_EQ(Content().positive.label, LocalizationManager::GetTranslate("_btnYes"));
            EXPECT_EQ(Content().negative->label, LocalizationManager::GetTranslate("_btnNo"));
            EXPECT_EQ(Statuses(), std::vector<std::string>{"AskConfirm"});
        } else {
            EXPECT_TRUE(Statuses().empty());
        }
        // One check per component.
        RunSeconds(12);
        // Twelve more seconds outlast the ten second wait, so a check that started over would have
        // reported a second status by now.
        EXPECT_EQ(Statuses().size(), c.prompt == Prompt::none ? 0u : 1u);
        // Both the dialogs and the component go before the next case, because Shown looks at every
        // dialog in the game and an old component would run beside the new one.
        for (AlertDialog* dialog : engine::FindObjectsOfType<AlertDialog>())
            engine::Destroy(dialog->gameObject());
        engine::Destroy(manager->gameObject());
        world.runtime().Step();
    }
}

TEST_F(UpdateCheck, AnEmptyNewVersionKeepsTheCheckWaitingUntilOneArrives) {
    PlayerProfile::currentVersion = "1.0.71";
    PlrRemoteSettings::newVersionToUpdate = "";
    StartCheck();
    RunSeconds(15);
    EXPECT_EQ(Shown(), Prompt::none);
    EXPECT_FALSE(log.Contains("AppUpdate::1CompareVersions"));
    // Fifteen seconds have passed without a comparison, so the ten second wait is long over. The
    // prompt then follows within six frames of the value arriving, which shows that the check
    // keeps looking at the setting.
    PlrRemoteSettings::newVersionToUpdate = "2.0";
    RunSeconds(0.1);
    EXPECT_EQ(Shown(), Prompt::optional);
}

TEST_F(UpdateCheck, TheTestButtonsShowTheForcedPromptBelowTheMinimum) {
    struct Case {
        const char* app;
        bool onlyButton;
        Prompt prompt;
    };
    // The first two cases use the same version and differ only in the button, so the button alone
    // picks the prompt. In the third the app is below the minimum, and the confirm button still
    // gives the forced prompt.
    for (const Case& c :
         {Case{"1.0.71", true, Prompt::forced}, Case{"1.0.71", false, Prompt::optional},
          Case{"1.0.70", false, Prompt::forced}}) {
        PlayerProfile::currentVersion = c.app;
        // A new version older than the app gives the remote comparison nothing to offer, which
        // leaves the prompt to the button.
        PlrRemoteSettings::newVersionToUpdate = "1.0.0";
        AppUpdateManagerMy& manager = *StartCheck();
        c.onlyButton ? manager.Button_ShowWinUpdateOnly() : manager.Button_ShowWinUpdateConfirm();
        EXPECT_EQ(Shown(), Prompt::none);  // built in a later frame, never inside the press
        world.runtime().Step();
        EXPECT_EQ(Shown(), c.prompt) << c.app << " " << c.onlyButton;
        for (AlertDialog* dialog : engine::FindObjectsOfType<AlertDialog>())
            engine::Destroy(dialog->gameObject());
        world.runtime().Step();
    }
}

// One component serves both presses, so this also covers showing a prompt again after an earlier
// one was closed.
TEST_F(UpdateCheck, EachPositivePressOpensTheStorePageOnceAndTheNegativeOneNothing) {
    PlayerProfile::currentVersion = "1.0.71";
    AppUpdateManagerMy& manager = *StartCheck();
    for (const char* button : {"Positive", "Negative"}) {
        manager.Button_ShowWinUpdateConfirm();
        world.runtime().Step();
        // Building the prompt writes to the log and reports a status of its own. Clearing both
        // here leaves just what the press causes.
        log.Clear();
        events->clear();
        Press(button);
        EXPECT_EQ(Shown(), Prompt::none);
        // Making a std::string of one side compares the text; two char pointers would compare
        // addresses.
        const bool positive = button == std::string("Positive");
        EXPECT_EQ(log.Count("Application:: open https://store.example/lastwall"), positive ? 1 : 0);
        EXPECT_EQ(Statuses(), positive ? std::vector<std::string>{"GoToUpdateManual"}
                                       : std::vector<std::string>{});
        EXPECT_EQ(log.Contains("AppUpdate::NegativeButtonClickListener22"), !positive);
    }
}

TEST_F(UpdateCheck, ARefusedStoreAddressIsNeverOpened) {
    PlayerProfile::currentVersion = "1.0.70";
    // This replaces the web address from the constructor before the press can use it.
    PlrRemoteSettings::googlePlayLink = "file:///etc/passwd";
    AppUpdateManagerMy& manager = *StartCheck();
    manager.Button_ShowWinUpdateOnly();
    world.runtime().Step();
    events->clear();
    Press("Positive");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused to open 'file:///etc/passwd'"));
    EXPECT_FALSE(log.Contains("Application:: open file"));
    // No status either: a refused address does not count as the player having gone to the store.
    EXPECT_TRUE(Statuses().empty());
}

TEST_F(UpdateCheck, AFailedImmediateUpdateOpensTheStorePage) {
    for (const auto result :
         {platform::AppUpdateError::ErrorInstallNotAllowed, platform::AppUpdateError::NoError}) {
        platform::StoreSettings::Current().immediate = result;
        events->clear();
        log.Clear();
        AppUpdateManagerMy* manager = StartCheck();
        // The confirm callback is called directly, so no dialog is involved. Twelve frames then
        // give the update request time to answer: an error falls back to the store page and
        // reports the manual route, while NoError reports the one click route.
        manager->onConfirm();
        RunSeconds(0.2);
        if (result == platform::AppUpdateError::NoError) {
            EXPECT_TRUE(log.Contains("AppUpdate::Update started."));
            EXPECT_EQ(Statuses(), std::vector<std::string>{"GoToUpdateOneClick"});
        } else {
            EXPECT_TRUE(log.Contains("AppUpdate::Update failed: ErrorInstallNotAllowed"));
            EXPECT_EQ(Statuses(), std::vector<std::string>{"GoToUpdateManual"});
            EXPECT_EQ(log.Count("Application:: open https://store.example/lastwall"), 1);
        }
        engine::Destroy(manager->gameObject());
    }
}
