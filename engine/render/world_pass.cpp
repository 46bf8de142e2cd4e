/*
 * Turns the live renderers into draw commands, once per camera. For each camera it adds the
 * background if asked for, gathers the enabled renderers its culling mask lets through, sorts them
 * back to front and has each submit itself through that camera's view.
 */
#include "engine/render/world_pass.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/registry.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The sort keys are read once per renderer here, so comparisons need no calls back into the
// objects.
struct SortEntry {
    const Renderer* renderer;
    int layer, order;
    float z;
    int index;
};

void AddBackground(DrawList& list, const Camera& camera, const CameraView& view) {
    ClipRect c = view.clip();
    float x0 = static_cast<float>(c.x), y0 = static_cast<float>(c.y);
    float x1 = x0 + static_cast<float>(c.w), y1 = y0 + static_cast<float>(c.h);
    Color color = camera.backgroundColor;
    // Made opaque so that nothing drawn earlier shows through the background.
    color.a = 1;
    list.AddQuad(nullptr,
                 {{{{x0, y0}, {0, 0}, color},
                   {{x1, y0}, {0, 0}, color},
                   {{x1, y1}, {0, 0}, color},
                   {{x0, y1}, {0, 0}, color}}},
                 BlendMode::Alpha, {}, c);
}

}  // namespace

void SubmitWorld(DrawList& list) {
    std::vector<SortEntry> entries;
    const auto& renderers = Registry<Renderer>::All();
    entries.reserve(renderers.size());
    for (Camera* camera : Camera::allCameras()) {
        CameraView view(*camera);
        if (camera->clearFlags == Camera::ClearFlags::SolidColor)
            AddBackground(list, *camera, view);
        // Emptied but not freed: the vector's storage serves each camera in turn.
        entries.clear();
        int index = 0;
        for (const Renderer* r : renderers) {
            ++index;
            if (!r->isActiveAndEnabled()) continue;
            // The mask keeps the shift within 0 to 31; layer 5 gives bit 32.
            unsigned layerBit = 1u << (r->gameObject()->layer() & 31);
            if (!(camera->cullingMask & layerBit)) continue;
            entries.push_back(
                {r, r->sortingLayerIndex(), r->sortingOrder, r->transform()->position().z, index});
        }
        // std::sort is not stable, so the registry index settles ties and keeps equal renderers
        // from swapping between frames.
        std::sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.index < b.index;
        });
        for (auto& e : entries) e.renderer->Submit(list, view);
    }
}

}  // namespace engine
