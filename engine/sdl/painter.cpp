/*
 * Paints a DrawList through an SDL renderer, item by item in list order. Plain quads and text go
 * to SDL as triangles; quads with an active stencil are rasterised here on the CPU against a
 * stencil buffer and then copied over. Device copies of textures are made on first use and kept
 * while they stay in use. EndFrame must follow each Paint, since it advances the frame count by
 * which unused copies age.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A copy last used in frame 100 is dropped when the frame count reaches 701.
constexpr int kKeepFrames = 600;

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        // Clamped first, since a float outside the byte's range cannot be converted; adding 0.5
        // rounds to nearest, so 0.5 gives 128.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The barycentric weights of a triangle as affine functions of the point, worked out once per
// quad so that a pixel costs a few multiplications.
class TriangleWeights {
public:
    TriangleWeights(Vec2 a, Vec2 b, Vec2 c) {
        // Twice the triangle's signed area. Near zero the corners lie on a line and the divisions
        // below would blow up, so such a triangle contains no point.
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        valid_ = std::abs(d) >= 1e-9f;
        if (!valid_) return;
        // For a (0,0), b (10,0), c (10,10), d is 100 and wa = 1 - 0.1x: 1 at a, 0 along the edge
        // from b to c.
        ax_ = (b.y - c.y) / d, ay_ = (c.x - b.x) / d, a0_ = -(ax_ * c.x + ay_ * c.y);
        bx_ = (c.y - a.y) / d, by_ = (a.x - c.x) / d, b0_ = -(bx_ * c.x + by_ * c.y);
    }
    // False when p lies outside.
    bool At(Vec2 p, float& wa, float& wb, float& wc) const {
        if (!valid_) return false;
        wa = ax_ * p.x + ay_ * p.y + a0_;
        wb = bx_ * p.x + by_ * p.y + b0_;
        wc = 1 - wa - wb;
        // A little below zero is let through, so rounding leaves no gap along the diagonal that a
        // quad's two triangles share.
        const float e = -1e-5f;
        return wa >= e && wb >= e && wc >= e;
    }

private:
    bool valid_ = false;
    float ax_ = 0, ay_ = 0, a0_ = 0, bx_ = 0, by_ = 0, b0_ = 0;
};

}  // namespace

// The renderer is borrowed and must outlive the painter, whose destructor frees textures made with
// it. The stencil holds one value per pixel, row by row.
Painter::Painter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      width_(width),
      height_(height),
      text_(renderer),
      stencil_(static_cast<size_t>(width) * height, 0) {}

Painter::~Painter() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

SDL_Texture* Painter::DeviceTexture(const Texture& texture, bool grayscale) {
    // The grey and the coloured copy of one texture are separate entries, so both can be in use in
    // the same frame.
    const std::pair<uint64_t, bool> key{texture.id(), grayscale};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* device =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          texture.width(), texture.height());
    if (!device) {
        Log::Error("Painter: cannot make a texture for ", texture.name(), ": ", SDL_GetError());
        // The failure is stored too, so a texture that is drawn each frame is not retried and
        // logged each time. It is tried again only after the entry has aged out in EndFrame.
        textures_[key] = {nullptr, frame_};
        return nullptr;
    }
    if (grayscale) {
        // Works on a copy because the texture's own pixels are shared and must keep their colours.
        std::vector<uint32_t> grey(texture.pixels());
        for (uint32_t& pixel : grey) pixel = GrayscalePixel(pixel);
        SDL_UpdateTexture(device, nullptr, grey.data(), texture.width() * 4);
    } else {
        SDL_UpdateTexture(device, nullptr, texture.pixels().data(), texture.width() * 4);
    }
    SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
    textures_[key] = {device, frame_};
    return device;
}

void Painter::SetClip(const ClipRect& clip) {
    // Skips the SDL call when the clip is unchanged. This holds only while clip changes made
    // directly through SDL are followed by clearing clipSet_.
    if (clipSet_ && clip == clip_) return;
    clip_ = clip;
    clipSet_ = true;
    if (clip.on()) {
        SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Painter::Paint(const DrawList& list) {
    // Paint sets SDL's clip directly below and at its end, so the remembered one is void and the
    // first SetClip must go through.
    clipSet_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    std::fill(stencil_.begin(), stencil_.end(), 0);
    for (const DrawItem& item : list.items()) {
        if (item.clip.empty()) continue;
        switch (item.kind) {
            case DrawItem::Kind::ClearStencil:
                std::fill(stencil_.begin(), stencil_.end(), 0);
                break;
            case DrawItem::Kind::Quads:
                if (item.stencil.active())
                    DrawStenciled(list, item);
                else
                    DrawQuads(list, item);
                break;
            case DrawItem::Kind::Text:
                DrawText(list, item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::DrawQuads(const DrawList& list, const DrawItem& item) {
    SDL_Texture* texture = item.texture ? DeviceTexture(*item.texture, item.grayscale) : nullptr;
    // A missing device copy skips the item; going on would draw plain coloured quads in place of
    // the picture. Items that have no texture to begin with do go on.
    if (item.texture && !texture) return;
    SetClip(item.clip);
    vertices_.clear();
    indices_.clear();
    const auto& source = list.vertices();
    for (int q = 0; q < item.vertexCount / 4; ++q) {
        // Indices count from the quad's first vertex: the second quad has base 4 and gives 4, 5, 6
        // and 4, 6, 7.
        int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& v = source[item.firstVertex + q * 4 + i];
            SDL_Color colour = ToSdl(v.color);
            if (item.grayscale) {
                // The texture copy is already grey, but a coloured tint would colour it again, so
                // the tint is greyed as well. Its alpha stays as it was.
                const uint32_t grey = GrayscalePixel(PackRgba(colour.r, colour.g, colour.b, 0));
                colour.r = colour.g = colour.b = static_cast<Uint8>(grey & 0xff);
            }
            vertices_.push_back({{v.position.x, v.position.y}, colour, {v.uv.x, v.uv.y}});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It is set at each draw because items with different modes can share a device texture.
    if (texture)
        SDL_SetTextureBlendMode(texture, ToSdl(item.blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(item.blend));
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::DrawText(const DrawList& list, const DrawItem& item) {
    const TextRun& run = list.texts()[item.textIndex];
    Vec2 origin = run.corners[0];
    // Corners 0, 1 and 3 give the box's origin and its two edges, so the text follows a box that
    // is rotated.
    Vec2 right = run.corners[1] - run.corners[0], down = run.corners[3] - run.corners[0];
    float boxWidth = right.Length(), boxHeight = down.Length();
    if (boxWidth <= 0 || boxHeight <= 0) return;
    // Zero stands for no wrapping, so a box narrower than one pixel is raised to 1 to keep
    // wrapping on.
    int wrap = run.wrap ? std::max(1, static_cast<int>(boxWidth)) : 0;
    int size = run.bestFit
                   ? text_.FittedSize(run.text, run.pixelSize, wrap, run.alignment,
                                      static_cast<int>(boxWidth), static_cast<int>(boxHeight))
                   : run.pixelSize;
    const TextCache::Entry* entry = text_.Get(run.text, size, wrap, run.alignment);
    if (!entry) return;
    Vec2 ux = right / boxWidth, uy = down / boxHeight;
    // Alignment values run row by row through a 3 by 3 grid: 4 gives column 1, row 1. Text 80 wide
    // in a box 200 wide then starts at (200 - 80) * 0.5 * 1 = 60.
    int column = static_cast<int>(run.alignment) % 3, row = static_cast<int>(run.alignment) / 3;
    float x = (boxWidth - entry->width) * 0.5f * column;
    float y = (boxHeight - entry->height) * 0.5f * row;
    // Maps a point in box units to the screen along the box's own axes.
    auto at = [&](float px, float py) { return origin + ux * px + uy * py; };
    Vec2 p[4] = {at(x, y), at(x + entry->width, y), at(x + entry->width, y + entry->height),
                 at(x, y + entry->height)};
    SDL_Color color = ToSdl(run.color);
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, color, {0, 0}},
                       {{p[1].x, p[1].y}, color, {1, 0}},
                       {{p[2].x, p[2].y}, color, {1, 1}},
                       {{p[3].x, p[3].y}, color, {0, 1}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SetClip(item.clip);
    SDL_RenderGeometry(renderer_, entry->texture, v, 4, idx, 6);
}

// Draws one quad with the colour of its first vertex: it reads four vertices from firstVertex.
// Passing pixels are gathered in scratchPixels_ and reach the screen as a single copy.
void Painter::DrawStenciled(const DrawList& list, const DrawItem& item) {
    const StencilState& s = item.stencil;
    const DrawVertex* q = &list.vertices()[item.firstVertex];
    float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q[i].position.x), maxX = std::max(maxX, q[i].position.x);
        minY = std::min(minY, q[i].position.y), maxY = std::max(maxY, q[i].position.y);
    }
    // Rounded outward to whole pixels, then held to the target so the stencil index stays in
    // range: x from 10.3 to 20.2 covers columns 10 to 20, with x1 = 21.
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(maxX)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)));
    // Applied by hand because SDL's clip does not reach the stencil writes in the loop.
    if (item.clip.on()) {
        x0 = std::max(x0, item.clip.x), y0 = std::max(y0, item.clip.y);
        x1 = std::min(x1, item.clip.x + item.clip.w), y1 = std::min(y1, item.clip.y + item.clip.h);
    }
    if (x1 <= x0 || y1 <= y0) return;
    int w = x1 - x0, h = y1 - y0;
    bool drawColor = s.colorMask != 0;
    // Starts transparent, so pixels that the loop skips leave the screen as it is when the whole
    // rectangle is copied.
    if (drawColor) scratchPixels_.assign(static_cast<size_t>(w) * h, 0);
    const Texture* texture = item.texture;
    Color tint = q[0].color;
    bool any = false;
    const TriangleWeights first(q[0].position, q[1].position, q[2].position);
    const TriangleWeights second(q[0].position, q[2].position, q[3].position);
    // Scales each colour byte of the texel by the tint: a red of 200 with a tint of 0.5 gives 100.
    // Alpha comes in already multiplied.
    auto shade = [&tint](uint32_t texel, float alpha) {
        auto channel = [texel](int shift, float t) {
            return static_cast<uint32_t>(std::clamp(((texel >> shift) & 255) * t, 0.0f, 255.0f));
        };
        return channel(0, tint.r) | channel(8, tint.g) << 8 | channel(16, tint.b) << 16 |
               static_cast<uint32_t>(alpha * 255.0f) << 24;
    };
    // A quad without a texture has one colour: worked out once, not per pixel.
    const uint32_t solid = shade(0xFFFFFFFFu, tint.a);

    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre, so pixel 3 is tested at 3.5.
            Vec2 p{x + 0.5f, y + 0.5f};
            float wa, wb, wc;
            const bool inFirst = first.At(p, wa, wb, wc);
            // The second triangle is tried only when the first misses, so a pixel on the diagonal
            // changes the stencil once.
            if (!inFirst && !second.At(p, wa, wb, wc)) continue;
            uint32_t texel = 0xFFFFFFFFu;
            if (texture) {
                // The weights belong to whichever triangle matched, so the uv must be mixed from
                // that triangle's corners: 0, 1, 2 or 0, 2, 3.
                const Vec2 uv = inFirst ? q[0].uv * wa + q[1].uv * wb + q[2].uv * wc
                                        : q[0].uv * wa + q[2].uv * wb + q[3].uv * wc;
                // Takes the nearest texel without filtering. The clamp handles the far edge: uv
                // 1.0 on a width of 64 gives 64, held to 63.
                int tx =
                    std::clamp(static_cast<int>(uv.x * texture->width()), 0, texture->width() - 1);
                int ty = std::clamp(static_cast<int>(uv.y * texture->height()), 0,
                                    texture->height() - 1);
                texel = texture->pixels()[static_cast<size_t>(ty) * texture->width() + tx];
            }
            float alpha = static_cast<float>(texel >> 24) / 255.0f * tint.a;
            // Skipped before the stencil is touched, so a mask takes the shape of its picture
            // rather than of its quad.
            if (s.alphaClip && alpha < 0.001f) continue;
            uint8_t& value = stencil_[static_cast<size_t>(y) * width_ + x];
            if (!s.Passes(value)) continue;
            // Updated ahead of the colour check, so a quad with colorMask 0 still marks the
            // stencil for later items.
            value = s.Applied(value);
            if (!drawColor) continue;
            scratchPixels_[static_cast<size_t>(y - y0) * w + (x - x0)] =
                texture ? shade(texel, alpha) : solid;
            any = true;
        }
    }
    if (!any) return;
    // Made once at the full target size, so the rectangle of each later quad fits.
    if (!scratch_) {
        scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     width_, height_);
        if (!scratch_) return;
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect area{x0, y0, w, h};
    // Overwrites the rectangle, zeros included, so nothing of an earlier quad remains inside it.
    SDL_UpdateTexture(scratch_, &area, scratchPixels_.data(), w * 4);
    // The loop has already applied the item's clip to these pixels.
    SetClip({});
    // The same rectangle on both sides copies pixel for pixel, with no scaling.
    SDL_RenderCopy(renderer_, scratch_, &area, &area);
}

void Painter::EndFrame() {
    ++frame_;
    text_.EndFrame();
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Entries of failed textures hold null and have nothing to destroy.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
