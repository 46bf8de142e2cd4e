/*
 * Checks where rectangles end up on screen when given by anchors, pivot, position and size. Tests
 * build a canvas in a small scene, place elements under it and compare their world corners or
 * positions with numbers worked out by hand. Two kinds of update are covered: a rectangle read
 * straight after it or its parent was set, and changes that take effect in a runtime step, such as
 * layout groups and a new screen size.
 */
#include <gtest/gtest.h>

#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

using namespace engine;

namespace {

// The screen rectangle (origin bottom left) of an element of an overlay canvas.
Rect ScreenRect(const RectTransform& rect) {
    // Corner 0 is the bottom left and corner 2 the one opposite, so their difference is the size.
    // World units on an overlay canvas are screen pixels, and no conversion is needed.
    auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

// The size is added to the span between the anchors, and the position moves the pivot away from
// the anchor point. For the bottom strip the width is 1280 - 40 = 1240, centred on 640, so it
// starts at x = 20. For the top right case the pivot lies at (1270, 700), which puts the lower
// left corner at (1170, 650). On the larger screen every number doubles.
TEST(RectLayout, AnchorsAndPivotPlaceTheRectangleAtTwoScreenSizes) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect at720p, at1440p;
    } cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {540, 310, 200, 100},
         {1080, 620, 400, 200}},
        {"top right corner, pivot at its top right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {1170, 650, 100, 50},
         {2340, 1300, 200, 100}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {-40, 80},
         {20, 30, 1240, 80},
         {40, 60, 2480, 160}},
        {"full screen with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {10, -5},
         {-100, -50},
         {60, 20, 1180, 670},
         {120, 40, 2360, 1340}},
    };
    for (int height : {720, 1440}) {
        int width = height * 16 / 9;
        UiScene scene({}, width, height);
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        canvas->referenceResolution = {1280, 720};
        // The step lets the canvas take its scale for this screen, 1 or 2, before elements are
        // placed under it.
        scene.runtime.Step();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(height));
            GameObject* go = CreateObject(c.name, canvas->transform());
            auto* rect = go->AddComponent<RectTransform>();
            rect->Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
            // Read with no step after Set: the rectangle has to be right at once.
            ExpectRect(ScreenRect(*rect), height == 720 ? c.at720p : c.at1440p);
        }
    }
}

// The margins are left, bottom, right and top. The child starts at (110, 120) and measures 400 -
// 10 - 30 = 360 by 200 - 20 - 40 = 140. Resizing the parent must show in the child immediately,
// without a step.
TEST(RectLayout, ChildrenFollowTheirParentsRectangle) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    GameObject* panel = CreateObject("Panel", canvas->transform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
    GameObject* child = CreateObject("Child", panel->transform());
    auto* childRect = child->AddComponent<RectTransform>();
    childRect->Stretch(10, 20, 30, 40);
    ExpectRect(ScreenRect(*childRect), {110, 120, 360, 140});
    panelRect->SetSizeDelta({600, 300});
    ExpectRect(ScreenRect(*childRect), {110, 120, 560, 240});
}

TEST(RectLayout, SafeAreaAnchorsFitThePanelIntoTheSafeArea) {
    struct Case {
        int width, height;
        Rect safe;
    } cases[] = {{1280, 720, {0, 0, 1280, 720}},
                 {1280, 720, {44, 0, 1192, 700}},
                 {1600, 720, {80, 21, 1440, 678}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        UiScene scene({}, c.width, c.height);
        Screen::SetSafeArea(c.safe);
        Canvas* canvas = scene.AddCanvas("Canvas", 0);
        canvas->referenceResolution = {1280, 720};
        canvas->matchWidthOrHeight = 1;
        scene.runtime.Step();
        GameObject* panel = CreateObject("SafeArea", canvas->transform());
        auto* rect = panel->AddComponent<RectTransform>();
        Rect area = Screen::safeArea();
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // Anchors are fractions of the screen, and with no offset or extra size the panel is
        // exactly the anchored part, whatever the canvas scale. In the last case 80 / 1600 = 0.05
        // is the left anchor and 1520 / 1600 = 0.95 the right one.
        rect->Set({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h},
                  {0.5f, 0.5f}, {0, 0}, {0, 0});
        ExpectRect(ScreenRect(*rect), c.safe);
    }
}

TEST(RectLayout, MovingTheTransformOrReparentingKeepsTheAnchoredPositionInStep) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    GameObject* a = CreateObject("A", canvas->transform());
    a->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    GameObject* item = CreateObject("Item", canvas->transform());
    auto* rect = item->AddComponent<RectTransform>();
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});

    // The item sits at the screen's centre, (640, 360), so the move has to be turned into an
    // anchored position of (60, 40). Otherwise the next step would lay it out at the centre again.
    item->transform()->SetPosition({700, 400, 0});
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{60, 40}));
    scene.runtime.Step();
    EXPECT_EQ(item->transform()->position(), (Vec3{700, 400, 0}));

    // With true the item keeps its place in the world, so its anchored position has to be worked
    // out anew against the new parent.
    item->transform()->SetParent(a->transform(), true);
    scene.runtime.Step();
    EXPECT_EQ(item->transform()->position(), (Vec3{700, 400, 0}));
    // Against A's centre at (200, 200).
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{500, 200}));

    // Made without a parent, put under the canvas and then moved (a copy of a template).
    GameObject* loose = CreateObject("Loose");
    loose->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                              {20, 20});
    loose->transform()->SetParent(canvas->transform(), false);
    // The object's anchors would put it at the centre, so the position set here must survive the
    // first layout under its new canvas.
    loose->transform()->SetPosition({523, 120, 0});
    scene.runtime.Step();
    EXPECT_EQ(loose->transform()->position(), (Vec3{523, 120, 0}));
}

// Positions are those of the slots' centres. The first is at 5 + 25 = 30, the second at 5 + 50 +
// 10 + 25 = 90. Slots are 50 high at the top of a row of 100, which gives y = 75.
TEST(RectLayout, HorizontalLayoutGroupSettlesOneFrameAfterAChange) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    GameObject* row = CreateObject("Row", canvas->transform());
    row->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding.left = 5;
    group->childForceExpandWidth = false;
    auto addSlot = [&](const std::string& name) {
        GameObject* slot = CreateObject(name, row->transform());
        slot->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
        return slot;
    };
    GameObject* first = addSlot("Slot0");
    scene.runtime.Step();
    GameObject* second = addSlot("Slot1");
    // Not laid out yet in the frame it was added.
    EXPECT_NE(second->transform()->position().x, 90.0f);
    scene.runtime.Step();
    EXPECT_FLOAT_EQ(first->transform()->position().x, 30);
    EXPECT_FLOAT_EQ(second->transform()->position().x, 90);
    EXPECT_FLOAT_EQ(second->transform()->position().y, 75);

    // An inactive child takes neither room nor spacing, so the first slot is left alone in the
    // row.
    second->SetActive(false);
    group->childForceExpandWidth = true;
    scene.runtime.Step();
    // One active child in a 390-wide slot, aligned left.
    EXPECT_FLOAT_EQ(first->transform()->position().x, 30);
}

// The bar is set before any step has laid out the canvas, and its anchors must still stretch it
// along the top edge afterwards. The width is 1280 - 20 = 1260, and the bottom edge is at 720 - 10
// - 80 = 630.
TEST(RectLayout, ElementsPlacedBeforeTheCanvasFirstLaidOutKeepTheirAnchors) {
    UiScene scene;
    GameObject* canvasObject = CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* bar = CreateObject("Bar", canvasObject->transform());
    auto* rect = bar->AddComponent<RectTransform>();
    rect->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 80});
    scene.runtime.Step();
    ExpectRect(ScreenRect(*rect), {10, 630, 1260, 80});
}

TEST(RectLayout, APanelHiddenWhileTheScreenChangedSizeIsPlacedForTheNewSizeWhenShown) {
    UiScene scene({}, 1280, 720);
    Canvas* canvas = scene.AddCanvas("Canvas", 0);
    canvas->referenceResolution = {1280, 720};
    GameObject* panel = CreateObject("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    GameObject* corner = CreateObject("Corner", panel->transform());
    auto* rect = corner->AddComponent<RectTransform>();
    rect->Set({1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    scene.runtime.Step();
    ExpectRect(ScreenRect(*rect), {1170, 650, 100, 50});
    // Hidden here, the panel is inactive during the step that handles the new resolution. Showing
    // it and stepping once must bring it and its child up to date, with the corner at twice its
    // former position and size.
    panel->SetActive(false);
    Screen::SetResolution(2560, 1440);
    scene.runtime.Step();
    panel->SetActive(true);
    scene.runtime.Step();
    ExpectRect(ScreenRect(*rect), {2340, 1300, 200, 100});
}
