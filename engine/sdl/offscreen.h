#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DrawList;
class Painter;

// Draws frames into memory with SDL's software renderer: screenshots of headless runs and
// pictures for tests, with no display needed.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Render(const DrawList& list);
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel at (x, y) from the top left, as R | G << 8 | B << 16 | A << 24.
    uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::string& file) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
