// The hint masks on a small render: the hole writer, the two darkening kinds, what the player
// sees and where a tap goes.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/sdl/offscreen.h"
#include "services/tutorial/black_mask_ui.h"
#include "services/tutorial/cutout_mask_ui.h"
#include "tests/engine/ui/ui_scene.h"

namespace lastwall {
namespace {

using engine::Vec2;

// Fully opaque with the alpha in the top byte, so a pixel matches only when all four channels do.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
// Points of the 64x64 screen (origin bottom left): the hole covers 16..48 and its sprite is
// clear on its left half.
constexpr Vec2 kOutside{4, 4}, kOpaqueHole{40, 32}, kClearHole{20, 32};

// Block builds a CutoutMask_UI, which stops taps wherever it darkens; NotBlock builds a
// CutoutMask_UI_NotBlock, which looks the same but lets taps through everywhere.
enum class Darkening { Block, NotBlock };

// The three zero pairs tie the rectangle to the parent's bottom left corner, so `corner` and
// `size` read directly as screen pixels on the 64x64 canvas.
template <class T>
T* AddGraphic(engine::Transform* parent, const char* name, Vec2 corner, Vec2 size) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, corner, size);
    return go->AddComponent<T>();
}

// A white button under the whole screen, the hole and a black darkening over all of it.
struct HintScene : UiScene {
    // The children are added in drawing order: the button, the hole, then the darkening. The hole
    // has to come before the darkening, which tests the stencil that the hole has written.
    HintScene(Darkening kind, engine::InputTimeline taps = {}, bool raycaster = true)
        : UiScene(std::move(taps), 64, 64) {
        frontEnd->SetDrawEveryFrame(true);
        engine::Canvas* canvas = AddCanvas("Canvas", 0, raycaster);
        below = AddButton(canvas->transform(), "Below", {0, 0}, {64, 64}, clicks);
        hole = AddImage(canvas->transform(), "Hole", {16, 16}, {32, 32});
        std::vector<uint32_t> pixels(32 * 32);
        // The 32x32 sprite fills the hole pixel for pixel: kClearHole at x 20 falls on sprite
        // column 4, which has alpha 0, and kOpaqueHole at x 40 on column 24, which has alpha 255.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pixels[y * 32 + x] = engine::PackRgba(255, 255, 255, x < 16 ? 0 : 255);
        hole->sprite = engine::Sprite::FromTexture(
            std::make_shared<engine::Texture>(32, 32, pixels, "half"), "half");
        hole->gameObject()->AddComponent<BlackMask_UI>();
        // The base carries only the stencil reference; the comparison is left unset so that a test
        // can tell whether the mask wrote to this shared material or to a copy.
        base = std::make_shared<engine::Material>("shade");
        base->SetInt(engine::shader::kStencil, 1);
        if (kind == Darkening::Block)
            darkening =
                AddGraphic<CutoutMask_UI>(canvas->transform(), "Darkening", {0, 0}, {64, 64});
        else
            darkening = AddGraphic<CutoutMask_UI_NotBlock>(canvas->transform(), "Darkening", {0, 0},
                                                           {64, 64});
        // Full alpha makes a darkened pixel exactly kBlack instead of a blend with the white
        // button.
        darkening->color = {0, 0, 0, 1};
        darkening->material = base;
        runtime.RunFrames(2);
    }
    // Points count y from the bottom and picture rows from the top, so y 4 reads row 59.
    uint32_t Pixel(Vec2 p) const {
        return frontEnd->picture()->PixelAt(static_cast<int>(p.x), 63 - static_cast<int>(p.y));
    }

    std::vector<std::string> clicks;
    engine::Button* below = nullptr;
    engine::Image* hole = nullptr;
    // Both mask classes are held as an Image, so the tests need no branch on the kind.
    engine::Image* darkening = nullptr;
    std::shared_ptr<engine::Material> base;
};

TEST(HintMasks, TheScreenDarkensEverywhereButTheOpaquePartOfTheHole) {
    for (Darkening kind : {Darkening::Block, Darkening::NotBlock}) {
        HintScene scene(kind);
        EXPECT_EQ(scene.Pixel(kOutside), kBlack);
        // The hole itself is coloured black, yet white is expected: it marks the stencil without
        // showing, and the button below appears.
        EXPECT_EQ(scene.Pixel(kOpaqueHole), kWhite);
        EXPECT_EQ(scene.Pixel(kClearHole), kBlack) << "clear sprite pixels write no hole";
        EXPECT_FALSE(scene.hole->raycastTarget);
        EXPECT_EQ(scene.hole->color, engine::Color::Black());
    }
}

// The clear half lies inside the hole's rectangle but still blocks under Block, so the tap rule
// must follow the sprite's alpha and not the rectangle.
TEST(HintMasks, ATapReachesTheControlBelowOnlyWhereTheMaskLetsIt) {
    struct Case {
        Darkening kind;
        Vec2 tap;
        bool reaches;
    };
    for (const Case& c :
         {Case{Darkening::Block, kOpaqueHole, true}, Case{Darkening::Block, kClearHole, false},
          Case{Darkening::Block, kOutside, false}, Case{Darkening::NotBlock, kOpaqueHole, true},
          Case{Darkening::NotBlock, kClearHole, true}, Case{Darkening::NotBlock, kOutside, true}}) {
        SCOPED_TRACE(testing::Message() << (c.kind == Darkening::Block ? "block " : "not block ")
                                        << c.tap.x << "," << c.tap.y);
        HintScene scene(c.kind, engine::InputTimeline().Click(4, c.tap));
        scene.runtime.RunFrames(4);
        EXPECT_EQ(scene.clicks.size(), c.reaches ? 1u : 0u);
    }
}

// Asking for the rendering material repeatedly must keep giving a derived one with the comparison
// added and the base's reference of 1 kept, however often the graphic is drawn.
TEST(HintMasks, TheBaseMaterialIsNeverChanged) {
    HintScene scene(Darkening::Block);
    for (int i = 0; i < 1000; ++i) {
        auto drawn = scene.darkening->materialForRendering();
        ASSERT_NE(drawn, scene.base);
        ASSERT_EQ(drawn->GetInt(engine::shader::kStencilComp), 6);
        ASSERT_EQ(drawn->GetInt(engine::shader::kStencil), 1);
    }
    EXPECT_FALSE(scene.base->HasProperty(engine::shader::kStencilComp));
    EXPECT_EQ(scene.darkening->material, scene.base);
}

// The mask must neither switch off a raycaster it finds nor depend on one: without it the tap
// reaches no button, but the screen still darkens.
TEST(HintMasks, MarkingTheMaterialDirtyKeepsTheTouchRulesWithOrWithoutARaycaster) {
    for (bool raycaster : {true, false}) {
        SCOPED_TRACE(raycaster);
        HintScene scene(Darkening::Block, engine::InputTimeline().Click(4, kOpaqueHole), raycaster);
        scene.darkening->SetMaterialDirty();
        scene.runtime.RunFrames(4);
        auto* found =
            scene.darkening->gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
        EXPECT_EQ(found != nullptr, raycaster);
        EXPECT_TRUE(!found || found->enabled());
        EXPECT_EQ(scene.clicks.size(), raycaster ? 1u : 0u);
        EXPECT_EQ(scene.Pixel(kOutside), kBlack);
    }
}

}  // namespace
}  // namespace lastwall
