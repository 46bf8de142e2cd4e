#include "engine/ui/overlay.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_scene.h"

namespace {

// A component that draws one overlay button each frame and counts its clicks.
class OverlayButtonUser : public engine::Component {
public:
    engine::Rect rect{100, 100, 200, 80};  // top-left origin: screen y 540..620 from the bottom
    int clicks = 0;
    void Update() override {
        if (engine::Overlay::Button(rect, "Press", {})) ++clicks;
    }
};

int ClicksWith(engine::InputTimeline timeline, bool coveredFromFrame3 = false) {
    UiScene scene(std::move(timeline));
    auto* user = engine::CreateObject("Panel")->AddComponent<OverlayButtonUser>();
    scene.runtime.RunFrames(2);
    if (coveredFromFrame3) {
        engine::Canvas* cover = scene.AddCanvas("Cover", -100);
        cover->aboveOverlay = true;
        scene.AddImage(cover->transform(), "Backdrop", {0, 0}, {1280, 720});
    }
    scene.runtime.RunFrames(20);
    return user->clicks;
}

TEST(OverlayButton, ClicksOnReleaseOverItAfterAPressOverIt) {
    EXPECT_EQ(ClicksWith(engine::InputTimeline().Click(5, {200, 580})), 1);
    // Down and up in different frames, still one click, on the release.
    EXPECT_EQ(ClicksWith(engine::InputTimeline()
                             .MouseDown(5, {200, 580})
                             .MouseMove(8, {250, 570})
                             .MouseUp(10, {250, 570})),
              1);
    // Pressed outside, released over it; pressed over it, released outside; a miss.
    EXPECT_EQ(ClicksWith(engine::InputTimeline().MouseDown(5, {600, 300}).MouseUp(6, {200, 580})),
              0);
    EXPECT_EQ(ClicksWith(engine::InputTimeline().MouseDown(5, {200, 580}).MouseUp(6, {600, 300})),
              0);
    EXPECT_EQ(ClicksWith(engine::InputTimeline().Click(5, {90, 580})), 0);
}

TEST(OverlayButton, AWindowAboveTheOverlayTakesItsClicks) {
    EXPECT_EQ(ClicksWith(engine::InputTimeline().Click(6, {200, 580}), true), 0);
}

TEST(OverlayButton, DrawsItsFillAndLabelBelowWindowsAboveTheOverlay) {
    UiScene scene;
    scene.frontEnd->SetDrawEveryFrame(true);
    auto* user = engine::CreateObject("Panel")->AddComponent<OverlayButtonUser>();
    engine::Canvas* below = scene.AddCanvas("Below", 500);
    scene.AddImage(below->transform(), "Image", {0, 0}, {10, 10});
    engine::Canvas* above = scene.AddCanvas("Above", -500);
    above->aboveOverlay = true;
    scene.AddImage(above->transform(), "Image", {0, 0}, {10, 10});
    scene.runtime.RunFrames(2);
    ASSERT_NE(user, nullptr);
    const engine::DrawList& list = scene.frontEnd->drawList();
    // Order: the canvas below and the button's fill (one batch of plain quads), its label, the
    // canvas above.
    std::vector<std::pair<engine::DrawItem::Kind, int>> items;
    for (const auto& item : list.items())
        if (item.kind != engine::DrawItem::Kind::ClearStencil)
            items.emplace_back(item.kind, item.vertexCount);
    using K = engine::DrawItem::Kind;
    EXPECT_EQ(items, (std::vector<std::pair<K, int>>{{K::Quads, 8}, {K::Text, 0}, {K::Quads, 4}}));
    ASSERT_EQ(list.quadCount(), 3);
    EXPECT_EQ(list.vertices()[4].color, engine::OverlayStyle{}.backgroundColor);
    ASSERT_EQ(list.texts().size(), 1u);
    EXPECT_EQ(list.texts()[0].text, "Press");
}

}  // namespace
