// Cost of a frame with 2,000 sprites and 200 UI elements: headless (the model only: layout,
// no drawing), building the frame's draw list, drawing it with SDL's software renderer, and
// drawing it in a window (needs a display: run under xvfb-run). Then a battle's worth of
// characters: 200 animated skeletons advanced, posed and put in the draw list, and drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/sdl/frame.h"
#include "engine/sdl/headless_front_end.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/window_front_end.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/build_paths.h"

namespace {

using namespace engine;

// The art cycles every 4 sprites and the sorting order every 7. As 4 and 7 share no factor, all 28
// pairs occur, and the sprites of one order use all four images: sprites 0, 7, 14 and 21 are all
// on order 0 with art 0, 3, 2 and 1.
constexpr int kSprites = 2000;
constexpr int kPanels = 50;  // each: a panel image, an icon, a button image and a label

// A battle-like field: sprites spread over the view on a few sorting orders, and a HUD of
// panels with icons and labels.
void BuildScene() {
    GameObject* eye = CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 5;
    const char* art[] = {"Sprites/zombie0", "Sprites/zombie1", "Sprites/hero",
                         "Sprites/blood_splat"};
    // A fixed seed gives the same scatter each time the scene is built, so the benchmarks that
    // share this scene time the same field and their results can be compared.
    Random::InitState(7);
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = CreateObject("Sprite");
        go->transform()->SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 4.5f), 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprites::LoadOrPlaceholder(art[i % 4], {0.6f, 0.6f});
        // Units about 0.6 world units (43 pixels) tall, whatever the art's own size.
        float scale = 0.6f / std::max(r->sprite->size().y, 0.01f);
        // Both axes take one factor, which keeps the art's proportions: a sprite 1.2 units tall
        // gets 0.5. The floor of 0.01 under the height keeps a sprite of no height from dividing
        // by zero and caps the factor at 60.
        go->transform()->SetLocalScale({scale, scale, 1});
        r->sortingOrder = i % 7;
    }
    GameObject* canvasObject = CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    CreateObject("EventSystem")->AddComponent<EventSystem>();
    // Panels fill a grid of ten columns and five rows, left to right. Panel 23 is in column 3, row
    // 2, at offset (395, 280); the last one, 49, is at (1145, 540). Steps of 125 and 130 against a
    // size of 115 by 120 leave a gap of 10 both ways, so panels never overlap.
    for (int p = 0; p < kPanels; ++p) {
        GameObject* panel = CreateObject("Panel", canvasObject->transform());
        panel->AddComponent<RectTransform>()->Set(
            {0, 0}, {0, 0}, {0, 0}, {20.0f + (p % 10) * 125, 20.0f + (p / 10) * 130}, {115, 120});
        panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.15f, 0.8f};
        GameObject* icon = CreateObject("Icon", panel->transform());
        icon->AddComponent<RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8},
                                                 {60, 60});
        icon->AddComponent<Image>()->sprite =
            Sprites::LoadOrPlaceholder("Icons/Currency/currency0");
        GameObject* button = CreateObject("Button", panel->transform());
        // The anchors span the panel's full width, so the width of -12 is relative to it: 115 - 12
        // leaves a button 103 wide and 30 tall, raised 6 from the bottom edge.
        button->AddComponent<RectTransform>()->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-12, 30});
        button->AddComponent<Image>()->sprite = Sprites::LoadOrPlaceholder("Sprites/button_green");
        GameObject* label = CreateObject("Label", button->transform());
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<Text>();
        // The labels run from "x0" to "x490", so no two panels show the same text.
        text->SetText("x" + std::to_string(p * 10));
        text->fontSize = 18;
        text->alignment = TextAnchor::MiddleCenter;
    }
}

void PresentationHeadlessFrame(benchmark::State& state) {
    Runtime runtime;
    runtime.SetFrontEnd(std::make_unique<HeadlessFrontEnd>());
    BuildScene();
    // One untimed step takes the work of the first frame, such as starting the new components, out
    // of the measurement.
    runtime.Step();
    for (auto _ : state) runtime.Step();
}
BENCHMARK(PresentationHeadlessFrame)->Unit(benchmark::kMillisecond);

// No front end is set and the runtime is never stepped: the loop calls the layout and the list
// building directly, so component updates are not part of this time.
void PresentationBuildDrawList(benchmark::State& state) {
    Runtime runtime;
    BuildScene();
    // The first layout of the new scene is done before the timing; the loop then measures repeated
    // layouts of an unchanged interface.
    UiSystem::Layout();
    DrawList list;
    for (auto _ : state) {
        UiSystem::Layout();
        BuildFrame(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    // Both counters describe the list as the last iteration left it, so they are sizes of one
    // frame and not sums over the run.
    state.counters["quads"] = list.quadCount();
    state.counters["batches"] = static_cast<double>(list.items().size());
}
BENCHMARK(PresentationBuildDrawList)->Unit(benchmark::kMillisecond);

// Each iteration repeats the layout and list building of PresentationBuildDrawList and then draws,
// so the drawing alone is roughly the difference between the two results. Nothing is drawn before
// the loop, so the first draw's extra costs are timed too.
void PresentationSoftwareDraw(benchmark::State& state) {
    Runtime runtime;
    BuildScene();
    DrawList list;
    // The target has the size of the screen and is made once, outside the loop, so its creation is
    // not timed.
    OffscreenRenderer screen(Screen::width(), Screen::height());
    for (auto _ : state) {
        UiSystem::Layout();
        BuildFrame(list);
        screen.Render(list);
    }
}
BENCHMARK(PresentationSoftwareDraw)->Unit(benchmark::kMillisecond);

void PresentationWindowFrame(benchmark::State& state) {
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // needed here and after the window check below.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run the benchmarks under xvfb-run");
        return;
    }
    RuntimeOptions options;
    // The option has to be set before the runtime is constructed from it.
    options.headless = false;
    Runtime runtime(options);
    auto window = WindowFrontEnd::Create({});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    // The runtime takes ownership of the window, and the local pointer is empty from here on. The
    // front end is in place before the scene is built and the first, untimed step runs.
    runtime.SetFrontEnd(std::move(window));
    BuildScene();
    runtime.Step();
    // Each iteration passes the same sixtieth of a second, whatever time the frame really took.
    for (auto _ : state) runtime.Step(1.0 / 60);
}
BENCHMARK(PresentationWindowFrame)->Unit(benchmark::kMillisecond);

constexpr int kSkeletons = 200;

// Walkers over the view, a fifth mirrored, each with its own timing: the walk or idle loop on
// track 0, every third one attacking on track 1, all with the weapon skin combined in.
void BuildSkeletonScene() {
    GameObject* eye = CreateObject("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 5;
    // The file is read once and its data and the one combined skin are handed to every walker. The
    // fixture must contain the skin and the animations named below, as the results of the lookups
    // are used directly.
    auto data = SkeletonJson::ReadFile(lastwall::testing::SourceDir() +
                                       "/tests/engine/anim/fixtures/walker.json");
    auto skin = std::make_shared<Skin>("combinedSkin");
    skin->AddSkin(*data->FindSkin("WeaponAssets/fireWeapon"));
    Random::InitState(11);
    for (int i = 0; i < kSkeletons; ++i) {
        GameObject* go = CreateObject("Walker");
        go->transform()->SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 3.5f), 0});
        go->transform()->SetLocalScale({0.35f, 0.35f, 1});
        auto* unit = go->AddComponent<SkeletonAnimation>();
        unit->SetSkeletonData(data);
        unit->skeleton()->SetSkin(skin);
        // The remainders by 5, 4 and 3 mix the cases: 40 walkers are mirrored, 50 idle while 150
        // walk, and 67 also attack. Walker 0 is mirrored, idle and attacking; walker 15 is
        // mirrored, walking and attacking.
        unit->skeleton()->scaleX = i % 5 == 0 ? -1 : 1;
        // Every walker has a sorting order of its own, so no two tie when the frame is sorted.
        unit->sortingOrder = i;
        TrackEntry* base =
            unit->state.SetAnimation(0, data->FindAnimation(i % 4 ? "walk" : "idle"), true);
        // A random start within the first second keeps the loops out of step, so the walkers do
        // not all share one pose. The seed above makes these starts repeat too.
        base->trackTime = Random::Range(0.0f, 1.0f);
        if (i % 3 == 0) unit->state.SetAnimation(1, data->FindAnimation("attack"), true);
    }
}

// The step inside the loop advances the animations, so each list is built from new poses; the time
// therefore covers both animation and list building. There is no canvas in this scene, so no
// layout call is needed.
void PresentationSkeletonsBuildDrawList(benchmark::State& state) {
    Runtime runtime;
    BuildSkeletonScene();
    DrawList list;
    for (auto _ : state) {
        runtime.Step();
        BuildFrame(list);
        benchmark::DoNotOptimize(list.quadCount());
    }
    state.counters["skeletons"] = kSkeletons;
    state.counters["quads"] = list.quadCount();
}
BENCHMARK(PresentationSkeletonsBuildDrawList)->Unit(benchmark::kMillisecond);

// The loop is that of PresentationSkeletonsBuildDrawList with the drawing added, so the two
// results can be subtracted to estimate the drawing.
void PresentationSkeletonsSoftwareDraw(benchmark::State& state) {
    Runtime runtime;
    BuildSkeletonScene();
    DrawList list;
    OffscreenRenderer screen(Screen::width(), Screen::height());
    for (auto _ : state) {
        runtime.Step();
        BuildFrame(list);
        screen.Render(list);
    }
    state.counters["skeletons"] = kSkeletons;
}
BENCHMARK(PresentationSkeletonsSoftwareDraw)->Unit(benchmark::kMillisecond);

}  // namespace
