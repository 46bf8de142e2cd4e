/*
 * Plays scripted clicks, drags and keys against a drop-down, a slider and an input field, and
 * checks the values they end with and the listeners they call. Each test fixes its timeline by
 * frame number first, builds the widgets, and then runs frames in batches, so that the checks fall
 * between the scripted events. Pointer positions are screen pixels, which match the canvas units
 * of the scene helper.
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

TEST(Widgets, DropDownOptionsAreReplacedAndAChosenOptionSetsTheValue) {
    // Open the list on frame 1; its third row lies 2.5 rows below the drop-down's centre.
    UiScene scene(InputTimeline().Click(1, {100, 420}).Click(4, {100, 420 - 100}));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    // The box spans y 400 to 440, so its centre is 420. With rows as tall as the box, the third
    // row's centre is 420 - 2.5 * 40 = 320, where the click of frame 4 lands.
    Image* box = scene.AddImage(canvas->transform(), "Language", {0, 400}, {200, 40});
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    GameObject* caption = CreateObject("Caption", box->transform());
    caption->AddComponent<RectTransform>()->Stretch();
    dropdown->captionText = caption->AddComponent<Text>();
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    // These two are thrown away again. If clearing failed, the caption below would read "one"
    // instead of "English".
    dropdown->AddOptions(std::vector<std::string>{"one", "two"});
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"English", "Русский", "中文"});
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText->text(), "English");
    // Three options have indexes 0 to 2, so 7 becomes 2, and the listener hears the clamped value.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the options";
    // Going back to 0 silently makes the later pick of row 2 a real change, while the list of
    // changes still holds just the first 2.
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // The first batch of frames covers the opening click and the second the choice, so the open
    // state can be checked in between.
    scene.runtime.RunFrames(3);
    EXPECT_TRUE(dropdown->isExpanded());
    scene.runtime.RunFrames(3);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text(), "中文");
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));
}

// An open list closes on a click anywhere outside it; the click does not reach the button it
// lands on, and the value stays.
TEST(Widgets, AnOpenDropDownClosesOnAClickOutsideItsList) {
    UiScene scene(InputTimeline().Click(1, {100, 420}).Click(4, {900, 100}).Click(7, {100, 420}));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    Image* box = scene.AddImage(canvas->transform(), "Language", {0, 400}, {200, 40});
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch"});
    std::vector<std::string> clicks;
    // The button spans x 800 to 1000 and y 50 to 150, so the click at (900, 100) hits its middle.
    // An empty list of clicks therefore means that the open list took the click.
    scene.AddButton(canvas->transform(), "Play", {800, 50}, {200, 100}, clicks);
    scene.runtime.RunFrames(3);
    ASSERT_TRUE(dropdown->isExpanded());
    scene.runtime.RunFrames(3);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(dropdown->value(), 0);
    scene.runtime.RunFrames(3);
    EXPECT_TRUE(dropdown->isExpanded()) << "the drop-down opens again";
}

TEST(Widgets, SliderFollowsThePointerAndShowsItsFill) {
    // The drag covers 100 pixels in 4 steps of 25. The press at x 50 is 2.5 on the 0 to 10 scale
    // and rounds up to 3; x 125 is 6.25 and rounds to 6.
    UiScene scene(InputTimeline().Drag(1, {50, 10}, {150, 10}, 4));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    Image* track = scene.AddImage(canvas->transform(), "Slider", {0, 0}, {200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The fill starts with no size, so its later width comes from the slider: 6 of 10 across a 200
    // wide track is 120.
    Image* fill = scene.AddImage(track->transform(), "Fill", {0, 0}, {0, 0});
    slider->fillRect = fill->rectTransform();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    scene.runtime.RunFrames(6);
    EXPECT_FLOAT_EQ(slider->value(), 6) << "the last drag step at x 125 of 200: 6.25, whole";
    EXPECT_EQ(values.front(), 3) << "the press at x 50";
    EXPECT_NEAR(fill->rectTransform()->rect().width, 120, 1e-3f);
    // Turning interactable off must not block SetValue.
    slider->interactable = false;
    slider->SetValue(1);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "code still sets it";
}

TEST(Widgets, InputFieldTakesTypingOnceClickedAndEndsOnReturn) {
    // Text typed before the click on frame 2 is dropped. "Zoë" is three letters but four bytes in
    // UTF-8, and Backspace must take the whole last letter to leave "Zo". The next input then
    // fills the field to "Zoe!". Return ends the edit, so the text of frame 9 is dropped too.
    UiScene scene(InputTimeline()
                      .Type(1, "ignored")
                      .Click(2, {50, 20})
                      .Type(4, "Zoë")
                      .KeyPress(5, KeyCode::Backspace)
                      .Type(6, "e!?")
                      .KeyPress(7, KeyCode::Return)
                      .Type(9, "late"));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    Image* box = scene.AddImage(canvas->transform(), "Name", {0, 0}, {200, 40});
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    scene.runtime.RunFrames(10);
    EXPECT_EQ(field->text(), "Zoe!") << "the limit of 4 letters cut the '?'";
    EXPECT_FALSE(field->isFocused());
    // One entry shows that Return reports the end of the edit once, with the text already cut to
    // the limit.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe!"}));
}
