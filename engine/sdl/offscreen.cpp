/*
 * Owns a memory surface, the software renderer that draws into it, and the Painter that turns draw
 * lists into SDL calls. If the surface or renderer cannot be made, the painter stays null and
 * Render does nothing.
 */
#include "engine/sdl/offscreen.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/sdl/painter.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("Offscreen: no software renderer: ", SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The painter's textures belong to the renderer, and the renderer draws into the surface, so
    // they go in this order.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const DrawList& list) {
    if (!painter_) return;
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
    painter_->EndFrame();
}

uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    // Put together byte by byte, so the result does not depend on the machine's byte order: bytes
    // 255, 128, 0, 255 give 0xFF0080FF.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool OffscreenRenderer::SavePng(const std::string& file) const {
    if (!surface_ || IMG_SavePNG(surface_, file.c_str()) != 0) {
        Log::Error("Screenshot: cannot write ", file, ": ", IMG_GetError());
        return false;
    }
    Log::Debug("Screenshot: wrote ", file);
    return true;
}

}  // namespace engine
