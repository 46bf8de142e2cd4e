/*
 * Plays scripted pointer input through a small scene and checks which UI element receives it. A
 * timeline lists presses, moves, releases or wheel turns by frame number, counted from 1, and goes
 * into the scene when the scene is made. Canvases and buttons are then added before the first
 * step, because that step already plays frame 1. Running frames sends the input through hit
 * testing to the handlers, and buttons record their clicks by name in one shared list, so its
 * order and length show who was clicked and how often.
 */
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

// Clicks with the mouse at `at` on frame 1 (press) and frame 2 (release).
InputTimeline ClickAt(Vec2 at) {
    return InputTimeline().Click(1, at);
}

}  // namespace

// Below covers 0 to 200 on both axes and Above 100 to 300, so (160, 160) lies in both and the
// later sibling wins, while (60, 60) lies in Below alone. The clicks take frames 1-2 and 4-5, and
// six frames play both.
TEST(UiHitTest, TopmostOfOverlappingImagesTakesThePress) {
    UiScene scene(InputTimeline().Click(1, {160, 160}).Click(4, {60, 60}));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    std::vector<std::string> clicks;
    scene.AddButton(canvas->transform(), "Below", {0, 0}, {200, 200}, clicks);
    scene.AddButton(canvas->transform(), "Above", {100, 100}, {200, 200}, clicks);
    scene.runtime.RunFrames(6);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

// The press at (150, 150) lies inside both buttons. Only blocksRaycasts = false takes the group
// out of hit testing and lets Below have the press. An element that is merely not interactable
// still swallows it, so neither button clicks and the expected list is empty.
TEST(UiHitTest, CanvasGroupsAndInteractableFlags) {
    struct Case {
        const char* name;
        bool groupBlocks;
        bool groupInteractable;
        bool aboveInteractable;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain", true, true, true, {"Above"}},
        {"group lets pointers through", false, true, true, {"Below"}},
        {"group not interactable still blocks", true, false, true, {}},
        {"button not interactable still blocks", true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene(ClickAt({150, 150}));
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        std::vector<std::string> clicks;
        scene.AddButton(canvas->transform(), "Below", {0, 0}, {300, 300}, clicks);
        GameObject* group = CreateObject("Group", canvas->transform());
        group->AddComponent<RectTransform>()->Stretch();
        auto* canvasGroup = group->AddComponent<CanvasGroup>();
        canvasGroup->blocksRaycasts = c.groupBlocks;
        canvasGroup->interactable = c.groupInteractable;
        Button* above =
            scene.AddButton(group->transform(), "Above", {100, 100}, {100, 100}, clicks);
        above->interactable = c.aboveInteractable;
        scene.runtime.RunFrames(3);
        EXPECT_EQ(clicks, c.expected);
    }
}

// Both buttons cover the same square, so the canvas order alone decides. Front is created first
// yet wins with order 5 against 0.
TEST(UiHitTest, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    UiScene scene(InputTimeline().Click(1, {50, 50}).Click(4, {50, 50}));
    Canvas* front = scene.AddCanvas("Front", 5);
    Canvas* back = scene.AddCanvas("Back", 0);
    std::vector<std::string> clicks;
    scene.AddButton(back->transform(), "BackButton", {0, 0}, {100, 100}, clicks);
    scene.AddButton(front->transform(), "FrontButton", {0, 0}, {100, 100}, clicks);
    scene.runtime.RunFrames(3);
    // Changed between the two clicks: frames 1-3 have played the first one, and the second, on
    // frame 4, must already see the new order, 10 against 5.
    back->sortingOrder = 10;
    scene.runtime.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"FrontButton", "BackButton"}));
}

// The last argument leaves the canvas without a raycaster. Its order of 10 puts it in front, so
// the press reaches the lower canvas only if the front one is skipped altogether.
TEST(UiHitTest, CanvasWithoutRaycasterTakesNoPointer) {
    UiScene scene(ClickAt({50, 50}));
    Canvas* silent = scene.AddCanvas("NoRaycaster", 10, false);
    Canvas* below = scene.AddCanvas("Below", 0);
    std::vector<std::string> clicks;
    scene.AddButton(silent->transform(), "Unreachable", {0, 0}, {100, 100}, clicks);
    scene.AddButton(below->transform(), "Reached", {0, 0}, {100, 100}, clicks);
    scene.runtime.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Reached"}));
}

// The decoration is a later sibling covering the whole button, so it would take the press if it
// were still a raycast target.
TEST(UiHitTest, RaycastTargetOffLetsThePressThrough) {
    UiScene scene(ClickAt({50, 50}));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    std::vector<std::string> clicks;
    scene.AddButton(canvas->transform(), "Button", {0, 0}, {100, 100}, clicks);
    scene.AddImage(canvas->transform(), "Decoration", {0, 0}, {100, 100})->raycastTarget = false;
    scene.runtime.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST(UiDispatch, PressHoldDragAndReleaseReachTheirHandlers) {
    UiScene scene(InputTimeline().Drag(1, {20, 20}, {80, 20}, 6));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    auto* area = scene.AddImage(canvas->transform(), "TouchArea", {0, 0}, {200, 200});
    auto* trigger = area->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> events;
    // The returned listener runs long after this call has ended, so it holds its own copy of the
    // label pointer, which stays valid because the labels are string literals. The event list is
    // held by reference and has to outlive the frames run below.
    auto record = [&](const char* what) {
        return [&events, what](PointerEventData&) { events.push_back(what); };
    };
    trigger->pointerDown.AddListener(record("down"));
    trigger->pointerHold.AddListener(record("hold"));
    trigger->beginDrag.AddListener(record("begin"));
    trigger->drag.AddListener(record("drag"));
    trigger->endDrag.AddListener(record("end"));
    trigger->pointerUp.AddListener(record("up"));
    trigger->pointerClick.AddListener(record("click"));
    // The press is at x = 20 and the moves reach 30, 40, 50, 60 and 70, which gives five drag and
    // hold pairs. The release then gives up, click and end in that order: a drag on the pressed
    // object itself does not cancel its click.
    scene.runtime.RunFrames(8);
    // 10 px a frame: the drag begins on the first move that reaches the 10 px threshold.
    std::vector<std::string> expected{"down", "begin", "drag", "hold",  "drag",
                                      "hold", "drag",  "hold", "drag",  "hold",
                                      "drag", "hold",  "up",   "click", "end"};
    EXPECT_EQ(events, expected);
}

// The row starts at screen y 0 to 100, so the press at y = 80 lands on the button while the drag
// goes to the scroll view around it. That hand-over must drop the click, even though the row moves
// along with the pointer.
TEST(UiDispatch, DraggingAScrollViewMovesItsContentAndCancelsTheButtonClick) {
    UiScene scene(InputTimeline().Drag(1, {100, 80}, {100, 140}, 6));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    auto* view = scene.AddImage(canvas->transform(), "ScrollView", {0, 0}, {200, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = CreateObject("Content", view->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    // Anchor and pivot are both at the top edge, so an anchored y of 0 shows the start of the
    // content and a larger y means it has moved up.
    contentRect->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    scroll->content = contentRect;
    std::vector<std::string> clicks;
    scene.AddButton(content->transform(), "Row", {0, 0}, {0, 0}, clicks)
        ->GetComponent<RectTransform>()
        ->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 100});
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
    // This step is frame 1 and already plays the press. Nothing has moved yet, so the view still
    // reports 1, its top.
    scene.runtime.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scene.runtime.RunFrames(8);
    EXPECT_TRUE(clicks.empty());
    // The content follows the pointer from where the drag began (10 px after the press) to its
    // last move before the release (130).
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, 40);
    // 40 of the 400 hidden units scrolled: 1 - 40 / 400.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.9f, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.9f, 1e-4f);
}

// If the touch and the mouse it drives were both dispatched as presses, the list would hold the
// button twice.
TEST(UiDispatch, TouchTapClicksOnceEvenThoughItDrivesTheMouseToo) {
    UiScene scene(InputTimeline().Tap(1, {50, 50}));
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    std::vector<std::string> clicks;
    scene.AddButton(canvas->transform(), "Button", {0, 0}, {100, 100}, clicks);
    scene.runtime.RunFrames(4);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

// A press belongs to what it began on until its release: one the UI took stays the UI's when the
// finger leaves the button, one that began beside the UI stays the world's over the button.
TEST(UiDispatch, APressIsTheUisOnlyWhenItBeganOnARaycastTarget) {
    // The finger goes down on the button, leaves it and lifts outside; the mouse goes down outside
    // and is released over the button. Neither press both begins and ends on the button, so no
    // click may come.
    InputTimeline input;
    input.TouchDown(1, {50, 50}).TouchMove(2, {400, 400}).TouchUp(3, {400, 400});
    input.MouseDown(5, {400, 400}).MouseMove(6, {50, 50}).MouseUp(7, {50, 50});
    UiScene scene(input);
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    std::vector<std::string> clicks;
    scene.AddButton(canvas->transform(), "Button", {0, 0}, {100, 100}, clicks);
    std::vector<bool> finger, mouse;
    for (int frame = 1; frame <= 8; ++frame) {
        scene.runtime.Step();
        // Pointer 0 is the finger and -1 the mouse. The finger's flag holds on frames 1 and 2 and
        // is already false on frame 3, the frame of its release. The mouse's flag stays false even
        // while the finger is down.
        finger.push_back(EventSystem::current()->IsPressTakenByUi(0));
        mouse.push_back(EventSystem::current()->IsPressTakenByUi(-1));
    }
    EXPECT_EQ(finger, (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(mouse, (std::vector<bool>(8, false)));
    EXPECT_TRUE(clicks.empty());
}

// A wheel turn scrolls the view under the mouse pointer, also when a button inside its content is
// what the pointer is over; a view that scrolls sideways only takes the turn sideways, towards
// the player showing what lies to the right.
TEST(UiDispatch, TheWheelScrollsTheViewUnderThePointer) {
    struct Case {
        const char* line;
        bool verticalEnabled;
        Vec2 verticalContent, sidewaysContent;  // anchored positions after the turn
    };
    // A script line gives the frame, then a position or an object's path, then the turn. One unit
    // of turn moves the content 80 units, so -2.5 gives 200. The vertical view hides 600 - 200 =
    // 400 units, which is where a turn of -9, worth 720, stops.
    const Case cases[] = {
        {"1 wheel 100 150 -1", true, {0, 80}, {0, 0}},
        {"1 wheel 100 150 1", true, {0, 0}, {0, 0}},  // already at the top
        {"1 wheel /Canvas/Vertical -2.5", true, {0, 200}, {0, 0}},
        {"1 wheel 100 150 -9", true, {0, 400}, {0, 0}},  // held at the bottom
        {"1 wheel 400 50 -2", true, {0, 0}, {-160, 0}},
        {"1 wheel 700 600 -1", true, {0, 0}, {0, 0}},  // over neither
        {"1 wheel 100 150 -1", false, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.verticalEnabled ? "" : " (disabled)"));
        InputTimeline timeline;
        ReadInputScript(c.line, "wheel", timeline);
        UiScene scene(std::move(timeline));
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        auto view = [&](const char* name, Vec2 corner, Vec2 size, Vec2 contentSize) {
            Image* frame = scene.AddImage(canvas->transform(), name, corner, size);
            auto* scroll = frame->gameObject()->AddComponent<ScrollRect>();
            auto* content =
                CreateObject("Content", frame->transform())->AddComponent<RectTransform>();
            // Content hangs from the view's top left corner, so (0, 0) is the start, scrolling
            // down raises y and scrolling right makes x negative.
            content->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, contentSize);
            scroll->content = content;
            return scroll;
        };
        ScrollRect* vertical = view("Vertical", {0, 0}, {200, 200}, {200, 600});
        vertical->horizontal = false;
        // A disabled view ignores the turn, and the turn must not go to the sideways view instead.
        vertical->SetEnabled(c.verticalEnabled);
        std::vector<std::string> clicks;
        // The row fills the top 100 units of the content, screen y 100 to 200. The pointer at
        // (100, 150) is therefore over a button, and the turn has to travel up from it to the
        // scroll view.
        scene.AddButton(vertical->content->transform(), "Row", {0, 0}, {0, 0}, clicks)
            ->GetComponent<RectTransform>()
            ->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
        ScrollRect* sideways = view("Sideways", {300, 0}, {200, 100}, {800, 100});
        sideways->vertical = false;
        scene.runtime.RunFrames(3);
        EXPECT_EQ(vertical->content->anchoredPosition(), c.verticalContent);
        EXPECT_EQ(sideways->content->anchoredPosition(), c.sidewaysContent);
        EXPECT_TRUE(clicks.empty());
    }
}
