// One frame's drawing of a tutorial hint's full-screen block mask (the hole writer and the
// darkening around it) with SDL's software renderer; the counter x_plain is its time divided by
// that of the same two images drawn without stencil, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprites.h"
#include "engine/sdl/frame.h"
#include "engine/sdl/offscreen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/tutorial/black_mask_ui.h"
#include "services/tutorial/cutout_mask_ui.h"

namespace {

using namespace engine;

template <class Darkening>
GameObject* BuildHint(const char* name, bool stencil) {
    GameObject* root = CreateObject(name);
    root->AddComponent<Canvas>();
    GameObject* hole = CreateObject("Hole", root->transform());
    hole->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, -80},
                                             {760, 440});
    hole->AddComponent<Image>()->sprite = Sprites::LoadOrPlaceholder("Sprites/slot_frame");
    if (stencil) hole->AddComponent<lastwall::BlackMask_UI>();
    GameObject* shade = CreateObject("Shade", root->transform());
    shade->AddComponent<RectTransform>()->Stretch();
    auto* image = shade->AddComponent<Darkening>();
    image->color = {0, 0, 0, 0.7f};
    if (stencil) {
        image->material = std::make_shared<Material>("HintShade");
        image->material->SetInt(shader::kStencil, 1);
    }
    return root;
}

double DrawFrame(DrawList& list, OffscreenRenderer& screen) {
    const auto start = std::chrono::steady_clock::now();
    UiSystem::Layout();
    BuildFrame(list);
    screen.Render(list);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_HintBlockMaskDraw(benchmark::State& state) {
    Runtime runtime;
    GameObject* plain = BuildHint<Image>("Plain", false);
    GameObject* masked = BuildHint<lastwall::CutoutMask_UI>("Masked", true);
    runtime.Step();  // the hole writer prepares its material on its first frame
    DrawList list;
    OffscreenRenderer screen(Screen::width(), Screen::height());

    // The two drawings take turns, so a busy machine slows both alike.
    double plainTime = 0, maskedTime = 0;
    for (auto _ : state) {
        masked->SetActive(false);
        plain->SetActive(true);
        plainTime += DrawFrame(list, screen);
        plain->SetActive(false);
        masked->SetActive(true);
        const double frame = DrawFrame(list, screen);
        maskedTime += frame;
        state.SetIterationTime(frame);
    }
    state.counters["x_plain"] = maskedTime / plainTime;
}
BENCHMARK(BM_HintBlockMaskDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
