#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/draw_list.h"

namespace engine {

// Rendered labels kept as device textures (white, tinted when drawn), one per text, size,
// wrap width and alignment; labels unused for a while are dropped. The fonts are the shared
// ones of Font.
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
    // Ends a frame: drops labels not used for a few seconds.
    void EndFrame();
    bool hasFont() const;

private:
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int, int>, Entry> entries_;
    int frame_ = 0;
};

}  // namespace engine
