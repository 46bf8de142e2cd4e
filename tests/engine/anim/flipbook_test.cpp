/*
 * Checks that a Flipbook swaps the sprite of its object's SpriteRenderer at a fixed rate and sends
 * frame events to a component beside it. One fixture builds the object with four named placeholder
 * sprites, so a test can tell the shown frame by its name and the fired events by the counter's
 * list. The last test puts a ParticleEffect over the flipbook, which then decides when it plays
 * and whether it is visible.
 */
#include "engine/anim/flipbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/particle_effect.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// Accepts every event name, so `calls` is the full list of what was fired, in order.
class Counter : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    bool OnAnimationEvent(const std::string& function) override {
        calls.push_back(function);
        return true;
    }
};

// Four frames at 10 frames a second (0.4 s a pass) on 1/60 s frames.
struct Explosion {
    explicit Explosion(bool loop, bool deactivateAtEnd = false) {
        object = CreateObject("Explosion");
        renderer = object->AddComponent<SpriteRenderer>();
        counter = object->AddComponent<Counter>();
        book = object->AddComponent<Flipbook>();
        for (int i = 0; i < 4; ++i)
            book->frames.push_back(Sprite::Placeholder("frame" + std::to_string(i)));
        book->framesPerSecond = 10;
        book->loop = loop;
        book->deactivateAtEnd = deactivateAtEnd;
        // Events are tied to frame indices: at 10 frames a second Boom falls at 0 s and Smoke at
        // 0.2 s of each pass.
        book->events = {{0, "Boom"}, {2, "Smoke"}};
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name() : "none"; }

    Runtime runtime;
    GameObject* object;
    SpriteRenderer* renderer;
    Counter* counter;
    Flipbook* book;
};

}  // namespace

TEST(Flipbook, PlaysItsFramesAtItsRateAndFiresFrameEventsOncePerPass) {
    Explosion e(true);
    e.runtime.Step();
    EXPECT_EQ(e.Shown(), "frame0");
    EXPECT_EQ(e.counter->calls, (std::vector<std::string>{"Boom"}));
    e.runtime.RunFrames(12);  // 0.217 s
    EXPECT_EQ(e.Shown(), "frame2");
    // 49 frames less two passes of 0.4 s leave 0.017 s, so the first frame shows again and its
    // Boom has already fired a third time.
    e.runtime.RunFrames(36);  // 0.817 s: into the third pass
    EXPECT_EQ(e.Shown(), "frame0");
    EXPECT_EQ(e.counter->calls,
              (std::vector<std::string>{"Boom", "Smoke", "Boom", "Smoke", "Boom"}));
}

TEST(Flipbook, AOneShotHoldsItsLastFrameOrTurnsItsObjectOff) {
    for (bool deactivate : {false, true}) {
        Explosion e(false, deactivate);
        e.runtime.RunFrames(30);  // 0.5 s
        EXPECT_FALSE(e.book->isPlaying());
        // The renderer keeps the last sprite even when the object has been turned off.
        EXPECT_EQ(e.Shown(), "frame3");
        EXPECT_EQ(e.object->activeSelf(), !deactivate);
        EXPECT_EQ(e.counter->calls, (std::vector<std::string>{"Boom", "Smoke"}));
    }
}

TEST(Flipbook, EnablingStartsAgainFromTheFirstFrame) {
    Explosion e(false, true);
    // 15 frames are 0.25 s, the middle of frame2 and before the pass ends.
    e.runtime.RunFrames(15);
    EXPECT_EQ(e.Shown(), "frame2");
    e.object->SetActive(false);
    e.object->SetActive(true);
    // The first sprite is back as soon as the object is enabled, before any frame has run.
    EXPECT_EQ(e.Shown(), "frame0");
    EXPECT_TRUE(e.book->isPlaying());
    e.runtime.Step();
    EXPECT_EQ(e.counter->calls, (std::vector<std::string>{"Boom", "Smoke", "Boom"}));
}

TEST(Flipbook, AParticleEffectShowsItsFlipbookOnlyWhilePlaying) {
    // Looping and turning the object off are both set here because the effect must override both:
    // it plays one pass and leaves the object active.
    Explosion e(true, true);
    auto* effect = e.object->AddComponent<ParticleEffect>();
    // The effect has not been played yet, so the flipbook must stay hidden although its object is
    // active.
    e.runtime.Step();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(e.renderer->enabled());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(e.renderer->enabled());
    e.runtime.RunFrames(12);
    EXPECT_EQ(e.Shown(), "frame2");
    effect->Play();  // again while playing: from the start
    EXPECT_EQ(e.Shown(), "frame0");
    // 0.5 s is longer than the 0.4 s pass, counted from the second Play.
    e.runtime.RunFrames(30);
    EXPECT_FALSE(effect->isPlaying()) << "one pass, whatever the flipbook was set to";
    EXPECT_FALSE(e.renderer->enabled());
    EXPECT_TRUE(e.object->activeSelf());
    effect->Play();
    e.runtime.Step();
    // Stopped after a single frame, so hiding here comes from Stop and not from the end of the
    // pass.
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(e.renderer->enabled());
}
