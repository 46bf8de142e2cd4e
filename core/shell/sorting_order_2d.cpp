/*
 * Derives the draw order and depth of a sprite or skeleton from its height, a smaller y giving a
 * larger order. UpdateOrder applies this once and, when update is set, starts a coroutine that
 * repeats it each frame. SetupSkeletonManual takes the order from its caller instead and leaves
 * the position alone.
 */
#include "core/shell/sorting_order_2d.h"

#include "platform/text/number_text.h"

namespace lastwall {

// One step is a hundredth of a unit: with offsetStep 0, y = -1.5 gives 150 and y = 2 gives -200.
int SortingOrder2D::OrderForHeight(float y) const {
    return platform::SaturatingToInt(static_cast<float>(offsetStep) + y * -100.0f);
}

void SortingOrder2D::Setup() {
    engine::SpriteRenderer* renderer = targetRenderer.get();
    if (!renderer) {
        engine::Log::Error("SortingOrder2D::Setup ", name(), " has no targetRenderer");
        return;
    }
    const engine::Vec3 position = transform()->position();
    renderer->SetSortingLayerName(sortingLayer);
    renderer->sortingOrder = OrderForHeight(position.y);
    transform()->SetPosition({position.x, position.y, position.y / -10.0f});
}

void SortingOrder2D::SetupSkeleton() {
    const engine::Vec3 position = transform()->position();
    if (!targetSkeleton) {
        engine::Log::Error("SortingOrder2D::SetupSkeleton ", name(), " has no targetSkeleton");
        return;
    }
    OrderSkeleton(OrderForHeight(position.y));
    transform()->SetPosition({position.x, position.y, position.y / 10.0f});
}

void SortingOrder2D::SetupSkeletonManual(int sortOrder) {
    engine::Log::Debug("SortingOrder2D::SetupSkeletonManual");
    if (!targetSkeleton) {
        engine::Log::Error("SortingOrder2D::SetupSkeletonManual ", name(),
                           " has no targetSkeleton");
        return;
    }
    OrderSkeleton(sortOrder);
}

// Callers must have checked targetSkeleton, which is used here without a test. The helmet is
// optional and gets the next order up, so that it sorts just above the skeleton.
void SortingOrder2D::OrderSkeleton(int order) {
    targetSkeleton->SetSortingLayerName(sortingLayer);
    targetSkeleton->sortingOrder = order;
    sortingOrder = order;
    if (engine::SpriteRenderer* helmet = helmetRenderer.get()) helmet->sortingOrder = order + 1;
}

void SortingOrder2D::SetupByKind() {
    if (skeletonOrder)
        SetupSkeleton();
    else
        Setup();
}

void SortingOrder2D::UpdateOrder() {
    if (isRoomCharacter) return;
    if (engine::Transform* parent = transform()->parent())
        engine::Log::Debug("SortingOrder2D::Start ", parent->gameObject()->name(),
                           " isRoomCharacter=", isRoomCharacter, " update=", update);
    SetupByKind();
    if (update) StartCoroutine(UpdateCo());
}

// Both flags are read again each frame, so changing either one ends the loop; UpdateOrder must be
// called to start it again.
engine::Routine SortingOrder2D::UpdateCo() {
    while (!isRoomCharacter && update) {
        SetupByKind();
        co_await engine::NextFrame{};
    }
}

}  // namespace lastwall
