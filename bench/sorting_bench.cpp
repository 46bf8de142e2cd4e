/*
 * Times frames of a crowd moving down the screen, once with SortingOrder2D on every object and
 * once without, so the gap between the two results is the cost of the ordering. Both benchmarks
 * call one function, which builds the scene, steps the runtime once untimed, and then moves every
 * object before each timed step. Renderers and movement are the same in both runs.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/shell/sorting_order_2d.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

using lastwall::SortingOrder2D;

namespace {

constexpr int kObjects = 2000;

// One frame of 2,000 characters walking down the screen: half sprites, half skeletons with a
// helmet. With `ordered` false the same scene runs without draw-order components, as the
// baseline of what the frame costs anyway.
void DrawOrderFrames(benchmark::State& state, bool ordered) {
    engine::Log::SetStderr(false);
    engine::Runtime runtime;
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = engine::CreateObject("Zombie");
        // The columns repeat every 40 objects and the rows every 50, so places repeat every 200:
        // ten objects share each spot, and ties in height are common. Object 45 stands at (5,
        // 4.5).
        object->transform()->SetPosition({static_cast<float>(i % 40), (i % 50) * 0.1f, 0});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
        auto* helmet = object->AddComponent<engine::SpriteRenderer>();
        if (ordered) {
            auto* order = object->AddComponent<SortingOrder2D>();
            order->update = true;
            // Odd objects are ordered by skeleton and even ones by sprite, 1000 each; both targets
            // are set on all of them.
            order->skeletonOrder = i % 2 == 1;
            order->targetRenderer = sprite;
            order->targetSkeleton = skeleton;
            order->helmetRenderer = helmet;
        }
        movers.push_back(object->transform());
    }
    runtime.Step();

    for (auto _ : state) {
        // The move comes before the step so that each frame finds new heights to order by. It is
        // timed, but in the baseline as well.
        for (engine::Transform* mover : movers) mover->Translate({0, -0.01f, 0});
        runtime.Step();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_DrawOrderUpdateOf2000MovingObjects(benchmark::State& state) {
    DrawOrderFrames(state, true);
}
void BM_FrameOf2000MovingObjectsWithoutDrawOrder(benchmark::State& state) {
    DrawOrderFrames(state, false);
}

}  // namespace

BENCHMARK(BM_DrawOrderUpdateOf2000MovingObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf2000MovingObjectsWithoutDrawOrder)->Unit(benchmark::kMicrosecond);
