#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/sdl/text_cache.h"

namespace engine {

class Texture;

// Turns a frame's draw list into pixels on an SDL renderer (a window's or a software one).
// Quads go to the device in batches; draws with stencil settings are composed on the CPU
// against a stencil buffer of the screen's size, so masks work on every renderer.
class Painter {
public:
    Painter(SDL_Renderer* renderer, int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Paint(const DrawList& list);
    // Textures and labels unused for a while leave the device.
    void EndFrame();

private:
    // The device copy of a texture, or of its grey version (made once from its pixels).
    SDL_Texture* DeviceTexture(const Texture& texture, bool grayscale = false);
    void DrawQuads(const DrawList& list, const DrawItem& item);
    void DrawText(const DrawList& list, const DrawItem& item);
    void DrawStenciled(const DrawList& list, const DrawItem& item);
    void SetClip(const ClipRect& clip);

    SDL_Renderer* renderer_;
    int width_, height_;
    TextCache text_;
    struct DeviceEntry {
        SDL_Texture* texture;
        int lastUsed;
    };
    // Keyed by texture id and grey flag.
    std::map<std::pair<uint64_t, bool>, DeviceEntry> textures_;
    int frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint8_t> stencil_;
    std::vector<uint32_t> scratchPixels_;
    SDL_Texture* scratch_ = nullptr;
    ClipRect clip_;
    bool clipSet_ = false;
};

}  // namespace engine
