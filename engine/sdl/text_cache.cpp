/*
 * Renders each label once through SDL_ttf and hands out the same texture until nobody has asked
 * for it for a while. Get looks up the key, renders on a miss and stamps the entry with the
 * current frame; EndFrame advances that frame count and drops entries whose stamp is too old. The
 * textures belong to the renderer, so the cache must be destroyed before it.
 */
#include "engine/sdl/text_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/font_file.h"

namespace engine {
namespace {

// A label last used at frame 10 is still kept at 310 and goes at 311.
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

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!Font::At(16)) Log::Error(MissingFontMessage());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

bool TextCache::hasFont() const {
    return Font::At(16) != nullptr;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                       TextAnchor alignment) {
    // The key holds the line alignment, not the anchor, so UpperCenter and LowerCenter share one
    // texture.
    auto key = std::make_tuple(text, pixelSize, wrapWidth, WrappedAlign(alignment));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // A stored entry without a texture is a remembered failure, which spares rendering the
        // text again on each call.
        return it->second.texture ? &it->second : nullptr;
    }
    TTF_Font* font = Font::At(pixelSize);
    if (!font) return nullptr;
    // The alignment is a setting of the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    // A negative width becomes 0 first, as the unsigned cast would turn -1 into a huge wrap width.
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

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            // erase returns the next entry, so only the other branch steps on.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
