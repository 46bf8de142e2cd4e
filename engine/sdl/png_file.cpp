/*
 * Copies the renderer's picture into a 32-bit surface and has SDL_image encode it. The read needs
 * the logical size switched off for a moment and put back right after, since later drawing and
 * event mapping depend on it. Each step that fails logs its own reason, and the surface is freed
 * on both outcomes once it exists.
 */
#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("Screenshot: no picture to save: ", SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Screenshot: ", SDL_GetError());
        return false;
    }
    // A logical size limits the read to the letterboxed picture; the file shows the whole
    // window, its bars too.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    // A read without a rectangle covers the current viewport, so the viewport must be the whole
    // output to fill the w by h surface.
    SDL_RenderSetViewport(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    // Put back even when the read failed; 0 by 0 means none was set.
    if (logicalW > 0 && logicalH > 0) SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    if (!ok) Log::Error("Screenshot: cannot read the picture: ", SDL_GetError());
    if (ok && IMG_SavePNG(surface, file.c_str()) != 0) {
        Log::Error("Screenshot: cannot write ", file, ": ", IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(surface);
    if (ok) Log::Debug("Screenshot: wrote ", file);
    return ok;
}

}  // namespace engine
