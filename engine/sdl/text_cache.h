#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/draw_list.h"

namespace engine {

// Rendered labels kept as device textures (white, tinted when drawn), one per text, size,
// wrap width and alignment; labels unused for a while are dropped.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastUsed = 0;
    };
    // None when the font is missing or the text cannot be drawn. wrapWidth 0: one line per
    // line break.
    const Entry* Get(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment);
    // The largest size from `pixelSize` down to half of it at which the text fits a box of
    // `boxWidth` x `boxHeight` pixels: no word wider than the box (a run of Chinese, Japanese or
    // Korean characters may break anywhere) and, when it takes more than one line, its lines no
    // taller than the box. Half the size when none fits.
    int FittedSize(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment,
                   int boxWidth, int boxHeight);
    // Ends a frame: drops labels not used for a few seconds.
    void EndFrame();
    bool hasFont() const { return !fontFile_.empty(); }

private:
    TTF_Font* Font(int pixelSize);
    bool Fits(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment,
              int boxWidth, int boxHeight);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, Entry> entries_;
    struct Fitted {
        int size = 0;
        int lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, int, int, int, int>, Fitted> fitted_;
    int frame_ = 0;
};

}  // namespace engine
