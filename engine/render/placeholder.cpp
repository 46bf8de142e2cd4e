/*
 * Adds a dark quad, a smaller one in the full colour and then a label to the draw list. That order
 * alone makes the dark quad show as a frame and keeps the label on top; all three share the
 * caller's clip and stencil.
 */
#include "engine/render/placeholder.h"

#include <algorithm>

namespace engine {
namespace {

// Counted in characters, not bytes: twelve three-byte characters keep 36 bytes.
constexpr size_t kLabelLength = 12;

// Cuts at a character boundary so a UTF-8 name is never split inside a letter.
std::string ShortLabel(const std::string& name) {
    size_t letters = 0, i = 0;
    while (i < name.size() && letters < kLabelLength) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++letters;
    }
    // A name that stops inside a character can leave i past the end.
    return name.substr(0, std::min(i, name.size()));
}

}  // namespace

void DrawPlaceholder(DrawList& list, const std::string& name, Color color, const Vec2 corners[4],
                     const ClipRect& clip, const StencilState& stencil) {
    Color frame{color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, color.a};
    std::array<DrawVertex, 4> outer;
    for (int i = 0; i < 4; ++i) outer[i] = {corners[i], {0, 0}, frame};
    list.AddQuad(nullptr, outer, BlendMode::Alpha, stencil, clip);

    Vec2 center = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // Measured along the edges, so a rotated shape keeps its true size.
    float width = (corners[1] - corners[0]).Length(), height = (corners[3] - corners[0]).Length();
    // At most a fifth of the shorter side: a 10 by 40 shape gets 2 pixels, not 3.
    float inset = std::min(3.0f, std::min(width, height) * 0.2f);
    std::array<DrawVertex, 4> inner;
    std::array<Vec2, 4> innerCorners;
    for (int i = 0; i < 4; ++i) {
        Vec2 toCenter = center - corners[i];
        float length = toCenter.Length();
        // The corner moves along the diagonal, so the inset grows by about the square root of 2:
        // on a square, 3 pixels from each side is 4.23 towards the centre. A shape of no size has
        // length 0 and takes the centre, which avoids dividing by zero.
        innerCorners[i] =
            length > inset ? corners[i] + toCenter * (inset * 1.41f / length) : center;
        inner[i] = {innerCorners[i], {0, 0}, color};
    }
    list.AddQuad(nullptr, inner, BlendMode::Alpha, stencil, clip);

    if (height < 8 || width < 8) return;
    TextRun label;
    label.text = ShortLabel(name);
    // A height of 60 gives 13.2, cut to 13.
    label.pixelSize = static_cast<int>(std::clamp(height * 0.22f, 9.0f, 20.0f));
    label.color = {0.08f, 0.08f, 0.08f, color.a};
    label.alignment = TextAnchor::MiddleCenter;
    label.wrap = true;
    label.corners = innerCorners;
    list.AddText(std::move(label), stencil, clip);
}

}  // namespace engine
