/*
 * Lays the active children out in one row from left to right, inside the padding. A first pass
 * adds up the widths to find the spare room, which goes into wider slots or shifts the row as a
 * block; a second pass places each child in its slot. The alignment fractions say what share of
 * any spare room goes before a child or the row.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float HorizontalFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// 0 at the top, 1 at the bottom.
float VerticalFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void HorizontalLayoutGroup::ArrangeLayout() {
    RectTransform* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* r = child->gameObject()->GetComponent<RectTransform>()) children.push_back(r);
    // With no children, size() - 1 would wrap around and the shares below would divide by zero.
    if (children.empty()) return;

    Rect area = self->rect();
    float innerWidth = area.width - padding.left - padding.right;
    float innerHeight = area.height - padding.top - padding.bottom;
    float gaps = spacing * static_cast<float>(children.size() - 1);
    float used = gaps;
    // The children's rectangles stand in `area`: setting one child's leaves the others' as they
    // are.
    for (auto* c : children) used += childControlWidth ? 0 : c->RectIn(area).width;

    // Spare width is shared equally: two children 100 wide with spacing 20 in 300 leave 80, so
    // each slot gains 40. Children too wide for the room gain nothing.
    float slotExtra = 0;
    if (childForceExpandWidth)
        slotExtra = std::max(0.0f, innerWidth - used) / static_cast<float>(children.size());
    // Controlled children ignore their own widths and split what the gaps leave: 300 with one gap
    // of 20 gives two children 140 each.
    float slotWidthControlled =
        childControlWidth ? std::max(0.0f, innerWidth - gaps) / static_cast<float>(children.size())
                          : 0;
    float totalWidth = used + (childControlWidth ? slotWidthControlled * children.size()
                                                 : slotExtra * children.size());
    // Without expansion or width control the row moves as a block: 220 used of 300, centred,
    // starts 40 past the padding.
    float x = padding.left + (innerWidth - totalWidth) * HorizontalFraction(childAlignment);
    // Here the slots already share out the width, so the row starts at the padding and alignment
    // acts inside each slot instead.
    if (childForceExpandWidth || childControlWidth) x = padding.left;

    for (auto* c : children) {
        Rect own = c->RectIn(area);
        float width = childControlWidth ? slotWidthControlled : own.width;
        float slot = childControlWidth ? width : width + slotExtra;
        // Filling the height takes both flags; with either one off the child keeps its own height.
        float height = childControlHeight && childForceExpandHeight ? innerHeight : own.height;
        float left = x + (slot - width) * HorizontalFraction(childAlignment);
        float top = padding.top + (innerHeight - height) * VerticalFraction(childAlignment);
        Vec2 pivot = c->pivot();
        // Measured to the child's pivot from the parent's top left corner, with y negative
        // downwards.
        Vec2 position{left + pivot.x * width, -(top + (1 - pivot.y) * height)};
        Vec2 size{width, height};
        // Skips Set when nothing would change, so a settled row is not written again on later
        // passes.
        if (c->anchorMin() != Vec2{0, 1} || c->anchorMax() != Vec2{0, 1} ||
            c->anchoredPosition() != position || c->sizeDelta() != size)
            c->Set({0, 1}, {0, 1}, pivot, position, size);
        x += slot + spacing;
    }
}

}  // namespace engine
