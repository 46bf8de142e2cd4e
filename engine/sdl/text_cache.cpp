#include "engine/sdl/text_cache.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/sdl/font_file.h"

namespace engine {
namespace {

constexpr int kKeepFrames = 300;

int WrappedAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// True when the word holds a Chinese, Japanese or Korean character: those scripts break a line
// between any two characters, so such a word may be wider than its box.
bool BreaksAnywhere(std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
        const auto lead = static_cast<unsigned char>(word[i]);
        if ((lead & 0xF0) != 0xE0 || i + 2 >= word.size()) continue;
        const char32_t point = (char32_t{lead} & 0x0F) << 12 |
                               (static_cast<unsigned char>(word[i + 1]) & 0x3F) << 6 |
                               (static_cast<unsigned char>(word[i + 2]) & 0x3F);
        if ((point >= 0x2E80 && point <= 0xA4CF) || (point >= 0xAC00 && point <= 0xD7AF) ||
            (point >= 0xF900 && point <= 0xFAFF) || (point >= 0xFF00 && point <= 0xFFEF))
            return true;
    }
    return false;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Text: SDL_ttf did not start: ", TTF_GetError());
        return;
    }
    if (auto file = FindFontFile())
        fontFile_ = *file;
    else
        Log::Error(MissingFontMessage());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (fontFile_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 256);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font) {
        Log::Error("Text: cannot open ", fontFile_, ": ", TTF_GetError());
        fontFile_.clear();
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                       TextAnchor alignment) {
    auto key = std::make_tuple(text, pixelSize, wrapWidth, WrappedAlign(alignment));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)));
    Entry entry;
    entry.lastUsed = frame_;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    auto& stored = entries_[key] = entry;
    return stored.texture ? &stored : nullptr;
}

bool TextCache::Fits(const std::string& text, int pixelSize, int wrapWidth, TextAnchor alignment,
                     int boxWidth, int boxHeight) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return true;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string word = text.substr(start, end - start);
        int width = 0;
        if (!word.empty() && !BreaksAnywhere(word) &&
            TTF_SizeUTF8(font, word.c_str(), &width, nullptr) == 0 && width > boxWidth)
            return false;
        start = end + 1;
    }
    const Entry* entry = Get(text, pixelSize, wrapWidth, alignment);
    if (!entry) return true;
    const int lineHeight = std::max(1, TTF_FontLineSkip(font));
    const bool oneLine = entry->height < 2 * lineHeight;
    return entry->width <= boxWidth && (oneLine || entry->height <= boxHeight);
}

int TextCache::FittedSize(const std::string& text, int pixelSize, int wrapWidth,
                          TextAnchor alignment, int boxWidth, int boxHeight) {
    auto key = std::make_tuple(text, pixelSize, wrapWidth, static_cast<int>(alignment), boxWidth,
                               boxHeight);
    if (auto it = fitted_.find(key); it != fitted_.end()) {
        it->second.lastUsed = frame_;
        return it->second.size;
    }
    const int smallest = std::max(4, pixelSize / 2);
    int size = pixelSize;
    while (size > smallest && !Fits(text, size, wrapWidth, alignment, boxWidth, boxHeight))
        size = std::max(smallest, std::min(size - 1, size * 9 / 10));
    fitted_[key] = {size, frame_};
    return size;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(fitted_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
