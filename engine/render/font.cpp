/*
 * Opens one font file at each pixel size asked for and measures text with it. At does the search,
 * the opening and the caching in one shared static; LineWidth and LineSkip go through it and fall
 * back to estimates when it returns null.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/font_file.h"

namespace engine {
namespace {

// Owns the opened fonts until the program ends, so callers of At must not close what they get.
struct Fonts {
    bool looked = false;
    std::string file;  // empty: no font to open
    std::map<int, TTF_Font*> bySize;
    ~Fonts() {
        for (auto& [size, font] : bySize) TTF_CloseFont(font);
    }
};

Fonts& Shared() {
    static Fonts fonts;
    return fonts;
}

// Code points of UTF-8 text, counting wide (CJK) ones double, for the estimate without a font.
float EstimatedEms(std::string_view text) {
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the character's length in bytes. One ASCII letter and one three-byte
        // character make 0.55 + 1 = 1.55 ems, or 24.8 pixels at size 16.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ems += length >= 3 ? 1.0f : 0.55f;
        i += length;
    }
    return ems;
}

}  // namespace

TTF_Font* Font::At(int pixelSize) {
    Fonts& fonts = Shared();
    if (!fonts.looked) {
        // Set before the search, so a failed one is neither repeated nor logged again.
        fonts.looked = true;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error("Text: SDL_ttf did not start: ", TTF_GetError());
        } else if (std::optional<std::string> file = FindFontFile()) {
            fonts.file = *file;
        }
    }
    if (fonts.file.empty()) return nullptr;
    // Clamped before the lookup, so sizes 1 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    if (auto it = fonts.bySize.find(pixelSize); it != fonts.bySize.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fonts.file.c_str(), pixelSize);
    if (!font) {
        Log::Error("Text: cannot open ", fonts.file, ": ", TTF_GetError());
        // With the path empty, later calls return null at the check above, even for sizes already
        // open, and the error is logged once.
        fonts.file.clear();
        return nullptr;
    }
    fonts.bySize[pixelSize] = font;
    return font;
}

float Font::LineWidth(std::string_view text, int pixelSize) {
    if (text.empty()) return 0;
    if (TTF_Font* font = At(pixelSize)) {
        int width = 0, height = 0;
        // SDL_ttf needs a zero-terminated string, which a string_view does not promise, hence the
        // copy.
        if (TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) == 0)
            return static_cast<float>(width);
    }
    return EstimatedEms(text) * static_cast<float>(pixelSize);
}

float Font::LineSkip(int pixelSize) {
    if (TTF_Font* font = At(pixelSize)) return static_cast<float>(TTF_FontLineSkip(font));
    return 1.2f * static_cast<float>(pixelSize);
}

}  // namespace engine
