#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;
class Material;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class BlendMode { Alpha, Additive };

// Stencil settings of a draw, read from the material's stencil properties. Compare functions:
// 0 disabled, 1 never, 2 less, 3 equal, 4 less-equal, 5 greater, 6 not equal, 7 greater-equal,
// 8 always (reference against buffer); operations: 0 keep, 1 zero, 2 replace, 3 increment
// (saturating), 4 decrement (saturating), 5 invert, 6 increment (wrapping), 7 decrement (wrapping).
struct StencilState {
    int comp = 8;
    int ref = 0;
    int op = 0;
    int readMask = 255;
    int writeMask = 255;
    int colorMask = 15;
    bool alphaClip = false;

    bool tests() const { return comp != 8 && comp != 0; }
    bool writes() const { return op != 0 && writeMask != 0; }
    bool active() const { return tests() || writes() || colorMask == 0; }
    static StencilState FromMaterial(const Material* material);
    // The stencil test against a buffer value, and the value after a passing draw (inline: the
    // painter runs them for every pixel of a stencil draw).
    bool Passes(uint8_t value) const {
        const int r = ref & readMask, v = value & readMask;
        switch (comp) {
            case 1:
                return false;
            case 2:
                return r < v;
            case 3:
                return r == v;
            case 4:
                return r <= v;
            case 5:
                return r > v;
            case 6:
                return r != v;
            case 7:
                return r >= v;
            default:
                return true;
        }
    }
    uint8_t Applied(uint8_t value) const {
        int result = value;
        switch (op) {
            case 1:
                result = 0;
                break;
            case 2:
                result = ref;
                break;
            case 3:
                result = std::min(255, value + 1);
                break;
            case 4:
                result = std::max(0, value - 1);
                break;
            case 5:
                result = ~value & 255;
                break;
            case 6:
                result = (value + 1) & 255;
                break;
            case 7:
                result = (value + 255) & 255;
                break;
            default:
                return value;
        }
        return static_cast<uint8_t>((value & ~writeMask) | (result & writeMask));
    }
    bool operator==(const StencilState&) const = default;
};

// A clip rectangle in screen pixels (y down). When on, nothing outside it is drawn (an empty
// one hides everything).
struct ClipRect {
    bool enabled = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool on() const { return enabled; }
    bool empty() const { return enabled && (w <= 0 || h <= 0); }
    bool operator==(const ClipRect&) const = default;
};

// A corner of a quad: screen pixels with the origin at the top left, texture coordinates 0..1.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Corners of a text box in screen pixels: top left, top right, bottom right, bottom left.
struct TextRun {
    std::string text;
    int pixelSize = 16;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    std::array<Vec2, 4> corners;
};

struct DrawItem {
    enum class Kind { Quads, Text, ClearStencil };
    Kind kind = Kind::Quads;
    const Texture* texture = nullptr;  // none: a plain colour
    int firstVertex = 0;
    int vertexCount = 0;  // four per quad
    int textIndex = -1;
    BlendMode blend = BlendMode::Alpha;
    StencilState stencil;
    ClipRect clip;
    bool grayscale = false;  // the texture and colours drawn in shades of grey
};

// Everything one frame draws, in drawing order, in screen pixels. The model fills it (cheaply,
// no device calls); a front end turns it into pixels. Consecutive quads with the same texture
// and settings share one item so they can go to the device in one call.
class DrawList {
public:
    void Clear();
    // Corners in order top left, top right, bottom right, bottom left (any order that goes
    // round the quad works).
    void AddQuad(const Texture* texture, const std::array<DrawVertex, 4>& corners,
                 BlendMode blend = BlendMode::Alpha, const StencilState& stencil = {},
                 const ClipRect& clip = {}, bool grayscale = false);
    void AddText(TextRun run, const StencilState& stencil = {}, const ClipRect& clip = {});
    void ClearStencil();

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<TextRun>& texts() const { return texts_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

private:
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<TextRun> texts_;
};

}  // namespace engine
