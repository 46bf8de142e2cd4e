/*
 * Builds the language chooser in a headless world and checks it from the player's side: a
 * simulated click must reach a button, store its language in the profile, redraw the title and
 * move the check mark. Helpers put the chooser on a screen-sized canvas and turn an object into a
 * click point. The second test needs no chooser, only a single button with a special id.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/templates/language_chooser.h"
#include "core/locale/language_button.h"
#include "core/profile/player_profile.h"
#include "engine/engine.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/core/locale/locale_world.h"

using namespace lastwall;
using lastwall::testing::Entry;
using lastwall::testing::LocaleWorld;
using lastwall::testing::TableOf;

namespace {

LocaleData Table() {
    return TableOf({Entry("_ttlLanguage", "Language", "Язык")});
}

// The chooser over a full-screen overlay canvas, whose units are screen pixels.
engine::GameObject* AddChooser() {
    engine::GameObject* holder = engine::CreateObject("Canvas");
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {static_cast<float>(engine::Screen::width()),
                                   static_cast<float>(engine::Screen::height())};
    holder->AddComponent<engine::GraphicRaycaster>();
    canvas->FitToScreen();
    return engine::Instantiate(content::LanguageChooserTemplate(), holder->transform());
}

// Takes a path with slashes, such as Languages/Language1/Check, and returns null when nothing
// matches.
engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    engine::Transform* found = parent->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Averages two opposite corners: (100, 200) and (300, 260) give (200, 230).
engine::Vec2 CentreOf(engine::GameObject* object) {
    const auto corners = engine::EnsureRectTransform(object)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace

TEST(LanguageChooser, AClickChoosesTheLanguageAndMovesTheCheckMark) {
    LocaleWorld world(Table());
    world.Start();
    engine::GameObject* chooser = AddChooser();
    world.runtime().Step();
    EXPECT_EQ(Child(chooser, "Title")->GetComponent<engine::Text>()->text(), "Language");
    // Only the button whose id equals the stored locale may show its mark.
    for (int id = 0; id < 16; ++id) {
        EXPECT_EQ(
            Child(chooser, "Languages/Language" + std::to_string(id) + "/Check")->activeSelf(),
            id == PlayerProfile::setLocale())
            << id;
    }

    engine::GameObject* russian = Child(chooser, "Languages/Language1");
    auto* front = static_cast<engine::HeadlessFrontEnd*>(world.runtime().frontEnd());
    // The click is scheduled for the next frame, so it needs the frames run below to be delivered
    // and shown.
    front->timeline().Click(engine::Time::frameCount() + 1, CentreOf(russian));
    world.runtime().RunFrames(4);

    EXPECT_EQ(PlayerProfile::setLocale(), 1);
    EXPECT_EQ(Child(chooser, "Title")->GetComponent<engine::Text>()->text(), "Язык");
    EXPECT_TRUE(Child(russian, "Check")->activeSelf());
    EXPECT_FALSE(Child(chooser, "Languages/Language0/Check")->activeSelf());
    // The test's table holds no entry for this label, so a button's language name does not come
    // from the translations.
    EXPECT_EQ(Child(russian, "Label")->GetComponent<engine::Text>()->text(), "Русский");
}

TEST(LanguageChooser, AButtonMarkedAlwaysCheckedShowsItsMarkWhateverTheLanguage) {
    LocaleWorld world(Table());
    LanguageButton* button = nullptr;
    world.Start([&] {
        engine::GameObject* object = engine::CreateObject("Button");
        button = object->AddComponent<LanguageButton>();
        button->id = LanguageButton::kAlwaysChecked;
        button->checkBoxIcon = engine::CreateObject("Check", object->transform());
    });
    for (int language : {0, 5, 16}) {
        PlayerProfile::setLocale(language);
        // Hidden before each step, so a mark left on by the previous language cannot pass the
        // check.
        button->checkBoxIcon->SetActive(false);
        world.runtime().Step();
        EXPECT_TRUE(button->checkBoxIcon->activeSelf()) << language;
    }
}
