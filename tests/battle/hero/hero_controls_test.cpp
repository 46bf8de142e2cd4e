// The hero's controls through the engine: the touch area (aim, fire, follow), the no-shoot zone,
// the joystick modes and the touch listener.
#include <gtest/gtest.h>

#include "battle/hero/dynamic_joystick.h"
#include "battle/hero/hero_scene.h"
#include "battle/hero/moving_player_btn_ui.h"
#include "battle/hero/unit_model.h"
#include "battle/weapons/get_touch_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_space.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/tutorial/tutorial_manager.h"

using namespace lastwall;
using lastwall::testing::Dummy;
using lastwall::testing::HeroScene;

namespace {
// The screen point of a world point for the battle camera (5 units half height, 1280 x 720).
engine::Vec2 ScreenOf(engine::Vec2 world) {
    // The height of 10 units fills 720 pixels, so a unit is 72 pixels in both directions and the
    // world's origin lands at (640, 360). The point (2, 3.6) becomes (784, 619.2).
    const float halfHeight = 5, halfWidth = 5 * 1280.0f / 720.0f;
    return {(world.x / halfWidth + 1) * 640, (world.y / halfHeight + 1) * 360};
}

// The field's touch area and the touch listener, as the battle scene has them.
MovingPlayerBtnUI* AddTouchArea() {
    engine::GameObject* area = engine::CreateObject("MovingPlayerBtnUI");
    // The box of 40 x 20 around the centre is larger than the visible field of about 17.8 x 10, so
    // a press anywhere on the screen meets it.
    area->transform()->SetPosition({0, 0, -5});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize({40, 20});
    // A trigger receives touches without standing in the way of bodies on the field.
    box->SetIsTrigger(true);
    engine::CreateObject("GetTouchListener")->AddComponent<GetTouchListener>();
    return area->AddComponent<MovingPlayerBtnUI>();
}

// Counts the touches that reach its object.
class Touched : public engine::Component, public IGetTouchEvent {
public:
    // Raised once per call, so a touch delivered twice in a frame shows up in the total.
    int count = 0;
    void TouchEvent() override { ++count; }
};
}  // namespace

// The offset stays at -70 up to a height of 576, then runs in a straight line to -140 at 1179. At
// 876 that is -70 - 70 x 300 / 603 = -104.83.
TEST(HeroControls, TheMovementOffsetFollowsTheScreenHeight) {
    struct Case {
        float height, offset;
    };
    for (const Case& c : {Case{480, -70}, Case{576, -70}, Case{876, -104.83f}, Case{1178, -139.88f},
                          Case{1179, -140}})
        EXPECT_NEAR(MovingPlayerBtnUI::ScreenAspectRatio(c.height), c.offset, 0.01f) << c.height;
}

TEST(HeroControls, AHeldTouchAimsAtThePointAboveTheFingerAndSwitchesAimedShotsOn) {
    const engine::Vec2 finger{2, 3.6f};
    engine::InputTimeline input;
    // Held from frame 3 for 30 frames, half a second, which lies within the 36 frames run below.
    input.Hold(3, ScreenOf(finger), 30);
    // The whole input is planned beforehand and moved into the scene, which plays it back frame by
    // frame.
    HeroScene scene({0}, std::move(input));
    Dummy* high = scene.Target(2, 3);
    Dummy* ahead = scene.Target(0);
    PlayerController* hero = scene.Hero();
    AddTouchArea();
    scene.RunSeconds(0.6f);
    EXPECT_TRUE(PlrRemoteSettings::accurateShotToAimPoint);
    // Half a second of holding gives two or three shots: more than one shows that holding repeats
    // the fire, and the upper limit shows that not every frame fires.
    EXPECT_GE(high->hits.size(), 2u) << "holding keeps firing through the fire gate";
    EXPECT_LE(high->hits.size(), 3u);
    EXPECT_TRUE(ahead->hits.empty());
    EXPECT_FLOAT_EQ(hero->targetPercent, 0) << "above its line the hero stays at the top";
}

// A press below the hero's line top sets a target on the line as a share of its length. The hero
// walks there and then stands still.
TEST(HeroControls, APressLowOnTheFieldSendsTheHeroDownItsLine) {
    engine::InputTimeline input;
    input.Tap(3, ScreenOf({2, -1}));
    HeroScene scene({0}, std::move(input));
    PlayerController* hero = scene.Hero();
    AddTouchArea();
    scene.RunSeconds(0.1f);
    // 1 below the top, plus the movement offset of a 720 pixel screen (72 pixels a unit).
    const float offset = -MovingPlayerBtnUI::ScreenAspectRatio(720) / 72;
    // The line's lower end has a negative local y, so the sign is turned to get its length. The
    // target is then about 2.2 / drop.
    const float drop = -hero->localPointB.y;
    EXPECT_NEAR(hero->targetPercent, (1 + offset) / drop, 0.01f);
    EXPECT_EQ(hero->model->state, UnitBodyState::Walking);
    scene.RunSeconds(1);
    EXPECT_NEAR(hero->transform()->position().y, -drop * hero->targetPercent, 0.02f);
    EXPECT_EQ(hero->model->state, UnitBodyState::Idle) << "the walk stops on arrival";
}

// A point behind the muzzle cannot give an aim to the right, so the shot goes straight ahead and
// still meets the target. One tap gives one hit.
TEST(HeroControls, APressLeftOfTheMuzzleShootsStraightRight) {
    engine::InputTimeline input;
    input.Tap(3, ScreenOf({-7.5f, 4}));
    HeroScene scene({0}, std::move(input));
    Dummy* ahead = scene.Target(2);
    scene.Hero();
    AddTouchArea();
    scene.RunSeconds(0.3f);
    EXPECT_EQ(ahead->hits.size(), 1u);
}

TEST(HeroControls, APressOnAFreshDropNeitherFiresNorMoves) {
    const engine::Vec2 drop{1, 2};
    engine::InputTimeline input;
    input.Tap(3, ScreenOf(drop));
    HeroScene scene({0}, std::move(input));
    // Marks the place of the drop before the press comes on frame 3; the press falls exactly on
    // it, so neither the shot nor the move is allowed.
    scene.manager->SetItemSpawnZoneDontShoot({drop.x, drop.y, 0});
    Dummy* ahead = scene.Target(2, -1);
    PlayerController* hero = scene.Hero();
    AddTouchArea();
    scene.RunSeconds(0.3f);
    EXPECT_TRUE(ahead->hits.empty());
    EXPECT_FLOAT_EQ(hero->targetPercent, 0);
}

// While paused, a press fires nothing but shows the hint, which hides itself again after 3 s.
TEST(HeroControls, PressesOutsidePlayOnlyStartTheHintTimer) {
    engine::InputTimeline input;
    input.Tap(3, ScreenOf({2, 1}));
    HeroScene scene({0}, std::move(input));
    Dummy* ahead = scene.Target(2);
    scene.Hero();
    MovingPlayerBtnUI* touch = AddTouchArea();
    touch->HelperTouch_Aim = engine::CreateObject("Hint");
    // The pause goes to the touch area alone, so a missing shot is due to its own check and not to
    // a stopped hero.
    touch->IPause();
    scene.RunSeconds(0.3f);
    EXPECT_TRUE(ahead->hits.empty());
    EXPECT_TRUE(touch->HelperTouch_Aim->activeSelf());
    scene.RunSeconds(3);
    EXPECT_FALSE(touch->HelperTouch_Aim->activeSelf()) << "hidden 3 s after the press";
}

TEST(HeroControls, TheJoystickAtRestStopsTheHeroOnItsLine) {
    HeroScene scene;
    PlayerProfile::IsControlByJoystick(true);
    PlayerController* hero = scene.Hero();
    // Set walking by hand, so that ending up idle is the joystick's doing and not just the state
    // the hero began with.
    hero->model->SetBodyState(UnitBodyState::Walking);
    const engine::Vec3 before = hero->transform()->position();
    scene.RunSeconds(0.2f);
    EXPECT_EQ(hero->model->state, UnitBodyState::Idle);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, before.y);
}

// With horizontal movement unlocked, the A key moves the hero left and mirrors the model through a
// negative x scale.
TEST(HeroControls, FreeMovementWithTheKeysTurnsTheHero) {
    engine::InputTimeline input;
    input.KeyDown(2, engine::KeyCode::A).KeyUp(32, engine::KeyCode::A);
    HeroScene scene({0}, std::move(input));
    PlayerProfile::IsControlByJoystick(true);
    PlayerProfile::isUnlockHorizontalMove = true;
    PlayerController* hero = scene.Hero(GunType::Pistol, {0, 0});
    // These 24 frames end before the key is released on frame 32, so the hero is still walking
    // when it is checked. About 22 frames at 2 units a second give some 0.7 units, more than the
    // 0.5 asked for.
    scene.RunSeconds(0.4f);
    EXPECT_EQ(hero->mainDirectionX, -1);
    EXPECT_FLOAT_EQ(hero->transform()->localScale().x, -1);
    EXPECT_LT(hero->transform()->position().x, -0.5f) << "2 units a second";
    EXPECT_EQ(hero->model->state, UnitBodyState::Walking);
    // A static flag that outlives the scene; later tests expect the hero to stay on its line.
    PlayerProfile::isUnlockHorizontalMove = false;
}

// The joystick's area is anchored at its bottom left, as the battle's is: a press centres the
// ring under the finger, and during a press held over 3 s the ring's picture hides while its
// knob stays under the finger.
TEST(HeroControls, TheRingComesUnderTheFingerAndHidesDuringALongPressButNotItsKnob) {
    engine::Runtime runtime;
    engine::Canvas* canvas = content::MakeCanvas("Canvas", 0);
    engine::RectTransform* area = content::MakeRect(canvas->transform(), "Joystick",
                                                    content::Place::At({0, 0}, {0, 0}, {600, 600}));
    area->SetPivot({0, 0});
    engine::Image* ring = content::MakeImage(area->transform(), "Background", "",
                                             content::Place::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    engine::Image* knob = content::MakeImage(ring->transform(), "Handle", "",
                                             content::Place::At({0.5f, 0.5f}, {0, 0}, {80, 80}));
    auto* joystick = area->gameObject()->AddComponent<DynamicJoystick>();
    joystick->background = ring->GetComponent<engine::RectTransform>();
    joystick->handle = knob->GetComponent<engine::RectTransform>();
    // Lets the joystick start with its ring and knob assigned before the first pointer event
    // reaches it.
    runtime.Step();
    engine::PointerEventData press;
    press.position = {150, 120};
    joystick->OnPointerDown(press);
    // The ring moves to the finger, so the press itself is no deflection.
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0);
    const std::optional<engine::Vec2> centre = engine::ScreenCentreOf(*ring->gameObject());
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 150, 0.5f);
    EXPECT_NEAR(centre->y, 120, 0.5f) << "the ring under the finger";
    engine::PointerEventData drag = press;
    drag.position = {200, 120};
    joystick->OnDrag(drag);
    // 50 pixels to the right of the centre, with a ring radius of 100, is half of the full
    // deflection.
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 0.02f);
    EXPECT_NEAR(joystick->Vertical(), 0, 0.02f);
    // 170 frames are about 2.83 s and the 12 more make 3.03 s, so the two checks lie on either
    // side of the 3 s.
    runtime.RunFrames(170);
    EXPECT_TRUE(ring->enabled());
    runtime.RunFrames(12);
    EXPECT_FALSE(ring->enabled()) << "the ring hidden 3 s into the press";
    EXPECT_TRUE(knob->isActiveAndEnabled()) << "the knob stays under the finger";
    joystick->OnPointerUp(drag);
    // Releasing brings the ring's picture back, so the next press begins with a visible joystick.
    EXPECT_TRUE(ring->enabled());
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0);
}

TEST(HeroControls, AFingerReachesWhatItTouchesOnceAFrame) {
    engine::InputTimeline input;
    const engine::Vec2 at = ScreenOf({0, 0});
    // Two fingers on the same spot over the same 10 frames; the last argument tells the second
    // from the first.
    input.Hold(3, at, 10).Hold(3, at, 10, 1);
    HeroScene scene({0}, std::move(input));
    engine::GameObject* thing = engine::CreateObject("Drop");
    thing->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* touched = thing->AddComponent<Touched>();
    engine::CreateObject("GetTouchListener")->AddComponent<GetTouchListener>();
    scene.RunSeconds(0.5f);
    // 2 fingers x 10 frames = 20 calls, as each finger counts once in each frame it is held.
    EXPECT_EQ(touched->count, 20) << "two fingers for 10 frames, never the mouse as well";
}

TEST(HeroControls, TheAimMarkerShowsOnlyDuringTheFirstBattlesLesson) {
    for (bool lesson : {false, true}) {
        engine::InputTimeline input;
        input.Tap(3, ScreenOf({2, 1}));
        HeroScene scene({0}, std::move(input));
        // The marker depends on the tutorial being at this very step; without a manager the same
        // tap leaves it hidden.
        if (lesson)
            engine::CreateObject("TutorialManager")->AddComponent<TutorialManager>()->todo_now =
                TODO_AFTER_DIALOGUE::TutStep3_LoadLevel;
        scene.Hero();
        MovingPlayerBtnUI* touch = AddTouchArea();
        touch->aimTarget = engine::CreateObject("Aim")->transform();
        // Hidden at the start, so seeing it active means the press switched it on.
        touch->aimTarget->gameObject()->SetActive(false);
        // Four frames are enough to take in the tap on frame 3 and stay well within the 0.5 s
        // before the marker hides.
        scene.runtime.RunFrames(4);
        EXPECT_EQ(touch->aimTarget->gameObject()->activeSelf(), lesson) << "lesson " << lesson;
        scene.RunSeconds(0.6f);
        EXPECT_FALSE(touch->aimTarget->gameObject()->activeSelf()) << "hidden 0.5 s after release";
    }
}
