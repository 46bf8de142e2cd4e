#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels of an image in memory, 8-bit RGBA, rows from the top. Front ends upload it to the
// graphics device on first use; the pixels stay for hit tests and stencil masks.
class Texture {
public:
    Texture(int width, int height, std::vector<uint32_t> pixels, std::string name);

    // A PNG file (or any format SDL2_image reads); none with an error line when unreadable. A PNG
    // is read for its size only: its pixels are decoded when first asked for (a headless run
    // never draws most pictures), and a file that fails then gives transparent pixels and an
    // error line.
    static std::shared_ptr<Texture> Load(const std::string& file);
    // One colour, for tests and generated art.
    static std::shared_ptr<Texture> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b,
                                          uint8_t a, std::string name = "solid");

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Each pixel as R | G << 8 | B << 16 | A << 24.
    const std::vector<uint32_t>& pixels() const {
        if (!decoded_) Decode();
        return pixels_;
    }
    uint8_t AlphaAt(int x, int y) const {
        return static_cast<uint8_t>(pixels()[static_cast<size_t>(y) * width_ + x] >> 24);
    }
    // Unique for the run; front ends key their device copies by it.
    uint64_t id() const { return id_; }

private:
    void Decode() const;

    int width_, height_;
    mutable std::vector<uint32_t> pixels_;
    mutable bool decoded_ = true;
    std::string name_;
    uint64_t id_;
};

inline uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// The pixel in the grey of its brightness (Rec. 601 luma), alpha kept.
inline uint32_t GrayscalePixel(uint32_t rgba) {
    const uint32_t r = rgba & 0xff, g = (rgba >> 8) & 0xff, b = (rgba >> 16) & 0xff;
    const uint32_t luma = (299 * r + 587 * g + 114 * b + 500) / 1000;
    return luma | (luma << 8) | (luma << 16) | (rgba & 0xff000000u);
}

}  // namespace engine
