/*
 * Turns a posed skeleton into quads for the draw list. Drawing and bounds both go through
 * ForEachQuad, which carries attachment corners through the bone and then the object's transform
 * into world space, and visits nothing until SetSkeletonData has built a skeleton. Submit projects
 * those corners to the screen, drops quads outside the clip rectangle and adds the rest in slot
 * order. Corners are worked out afresh on each call, so a changed pose needs no notice.
 */
#include "engine/anim/skeleton_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/placeholder.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The corners of an attachment in the skeleton's space: top left, top right, bottom right,
// bottom left of the picture.
std::array<Vec2, 4> AttachmentCorners(const Bone& bone, const Attachment& a) {
    float radians = a.rotation * std::numbers::pi_v<float> / 180.0f;
    float cos = std::cos(radians), sin = std::sin(radians);
    float hw = a.width * 0.5f, hh = a.height * 0.5f;
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        // The picture turns about its own centre, then moves by the attachment's x and y, and the
        // bone comes last. With width 2, height 4, rotation 90, x 5 and y 0, the top left (-1, 2)
        // becomes (3, -1) before the bone is applied.
        Vec2 p{a.x + local[i].x * cos - local[i].y * sin,
               a.y + local[i].x * sin + local[i].y * cos};
        out[i] = bone.ToWorld(p);
    }
    return out;
}

}  // namespace

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skeleton_.reset();
    // Null data stops here with no skeleton, which leaves the renderer drawing nothing.
    if (!data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    if (auto skin = data_->FindSkin(initialSkinName)) skeleton_->SetSkin(std::move(skin));
    skeleton_->SetSlotsToSetupPose();
}

template <class Visit>
void SkeletonRenderer::ForEachQuad(Visit visit) const {
    if (!skeleton_) return;
    const Transform* t = transform();
    const Vec3 position = t->position();
    const Quat rotation = t->rotation();
    const Vec3 scale = t->lossyScale();
    for (const Slot& slot : skeleton_->slots()) {
        const Attachment* attachment = slot.attachment.get();
        if (!attachment || !attachment->sprite) continue;
        const Bone& bone = skeleton_->bones()[slot.data->bone];
        std::array<Vec2, 4> local = AttachmentCorners(bone, *attachment);
        std::array<Vec3, 4> world;
        // Scale comes before rotation, so it acts along the object's own axes; a scale.x of -1
        // mirrors the figure.
        for (int i = 0; i < 4; ++i)
            world[i] = position + rotation.Rotate({local[i].x * scale.x, local[i].y * scale.y, 0});
        visit(*attachment, world);
    }
}

Bounds SkeletonRenderer::bounds() const {
    bool any = false;
    Bounds b{transform()->position(), {}};
    ForEachQuad([&](const Attachment&, const std::array<Vec3, 4>& corners) {
        for (const Vec3& c : corners) {
            // The first corner replaces the object's position, which therefore counts only when no
            // attachment is shown.
            if (!any) b = {c, {}};
            b.Encapsulate(c);
            any = true;
        }
    });
    return b;
}

void SkeletonRenderer::Submit(DrawList& list, const CameraView& view) const {
    const Color light = tint();
    if (light.a <= 0) return;
    const Color dark = darkTint();
    const bool hasDark = dark.r > 0 || dark.g > 0 || dark.b > 0;
    const ClipRect clip = view.clip();
    ForEachQuad([&](const Attachment& attachment, const std::array<Vec3, 4>& world) {
        Vec2 screen[4];
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            screen[i] = view.ToScreen(world[i]);
            minX = std::min(minX, screen[i].x), maxX = std::max(maxX, screen[i].x);
            minY = std::min(minY, screen[i].y), maxY = std::max(maxY, screen[i].y);
        }
        // A quad that just touches the edge is kept. This return leaves only the lambda, so later
        // slots are still visited.
        if (maxX < clip.x || minX > clip.x + clip.w || maxY < clip.y || minY > clip.y + clip.h)
            return;
        const Sprite& sprite = *attachment.sprite;
        if (sprite.isPlaceholder()) {
            // A mirrored box keeps its label readable: its corners go round the other way.
            Vec2 across = screen[1] - screen[0], down = screen[3] - screen[0];
            // With corners 0, 1 and 3 at (10, 0), (0, 0) and (10, 10), the cross product is -100,
            // and the swaps put corner 0 at (0, 0) and corner 1 at (10, 0).
            if (across.x * down.y - across.y * down.x < 0) {
                std::swap(screen[0], screen[1]);
                std::swap(screen[2], screen[3]);
            }
            DrawPlaceholder(list, sprite.name(), Multiply(sprite.placeholderColor(), light), screen,
                            clip);
            return;
        }
        const Texture* texture = sprite.texture().get();
        Rect r = sprite.rect();
        float u0 = r.x / texture->width(), u1 = (r.x + r.width) / texture->width();
        float v0 = r.y / texture->height(), v1 = (r.y + r.height) / texture->height();
        std::array<DrawVertex, 4> q{{{screen[0], {u0, v0}, light},
                                     {screen[1], {u1, v0}, light},
                                     {screen[2], {u1, v1}, light},
                                     {screen[3], {u0, v1}, light}}};
        list.AddQuad(texture, q, BlendMode::Alpha, {}, clip);
        if (!hasDark) return;
        // The second quad keeps the light tint's alpha; the dark tint's own alpha is ignored.
        for (auto& v : q) v.color = {dark.r, dark.g, dark.b, light.a};
        list.AddQuad(texture, q, BlendMode::Additive, {}, clip);
    });
}

}  // namespace engine
