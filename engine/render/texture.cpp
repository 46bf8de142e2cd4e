/*
 * Loads images into 32-bit pixels, putting off the costly part for PNG files. Load reads just the
 * header of a PNG and leaves the pixels empty; the first call to pixels() then runs Decode, which
 * reopens the file through the texture's name. Other formats, and PNGs whose header is not
 * accepted, are decoded at once.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<uint32_t> pixels, std::string name)
    : width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      name_(std::move(name)),
      id_(nextTextureId++) {}

namespace {

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// The file's pixels; none with an error line when unreadable.
std::optional<Decoded> DecodeFile(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("Texture: cannot read ", file, ": ", IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory, which a little-endian uint32_t reads as R | G
    // << 8 | B << 16 | A << 24, the layout of PackRgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture: cannot convert ", file, ": ", SDL_GetError());
        return std::nullopt;
    }
    Decoded out{rgba->w, rgba->h, {}};
    out.pixels.reserve(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
        out.pixels.insert(out.pixels.end(), row, row + rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// The width and height in a PNG file's header; none for another format or a short file.
std::optional<std::pair<int, int>> PngSize(const std::string& file) {
    // Enough for the 8-byte signature, the chunk's length and type, then width at byte 16 and
    // height at byte 20.
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto big = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 |
               static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    const uint32_t width = big(16), height = big(20);
    // Sizes past what a picture of the game has are left to the decoder to judge.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    if (std::optional<std::pair<int, int>> size = PngSize(file)) {
        auto texture =
            std::make_shared<Texture>(size->first, size->second, std::vector<uint32_t>{}, file);
        // The pixel vector is empty until Decode runs, so this flag must be cleared before the
        // texture is handed out.
        texture->decoded_ = false;
        return texture;
    }
    std::optional<Decoded> decoded = DecodeFile(file);
    if (!decoded) return nullptr;
    return std::make_shared<Texture>(decoded->width, decoded->height, std::move(decoded->pixels),
                                     file);
}

void Texture::Decode() const {
    // Set before the attempt, so a file that fails is tried and logged once, not at each pixels()
    // call.
    decoded_ = true;
    std::optional<Decoded> decoded = DecodeFile(name_);
    // The size was already given out from the header, and AlphaAt indexes by it, so pixels of
    // another size are refused.
    if (decoded && decoded->width == width_ && decoded->height == height_) {
        pixels_ = std::move(decoded->pixels);
        return;
    }
    if (decoded) Log::Error("Texture: ", name_, " is not of the size its header gives");
    // Still width * height entries, so indexing stays in range after a failure.
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                        uint8_t a, std::string name) {
    return std::make_shared<Texture>(
        width, height,
        std::vector<uint32_t>(static_cast<size_t>(width) * height, PackRgba(r, g, b, a)),
        std::move(name));
}

}  // namespace engine
