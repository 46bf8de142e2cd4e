// Pictures read from files: a PNG is read for its size at once and decoded when its pixels are
// first asked for; a broken one then gives transparent pixels and an error line.
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace {

using engine::PackRgba;
using engine::Texture;

// A 3 x 2 PNG whose pixels differ in colour and alpha.
std::vector<uint32_t> WritePng(const std::filesystem::path& file) {
    const std::vector<uint32_t> pixels = {PackRgba(255, 0, 0, 255), PackRgba(0, 255, 0, 128),
                                          PackRgba(0, 0, 255, 0),   PackRgba(10, 20, 30, 40),
                                          PackRgba(50, 60, 70, 80), PackRgba(90, 100, 110, 120)};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[y * 3],
                    12);
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return pixels;
}

TEST(Texture, APngHasItsSizeAtOnceAndItsPixelsWhenAskedFor) {
    lastwall::testing::TempDir folder;
    const auto pixels = WritePng(folder / "picture.png");
    const auto texture = Texture::Load((folder / "picture.png").string());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->AlphaAt(1, 0), 128);
    EXPECT_EQ(texture->pixels(), pixels);
}

TEST(Texture, ABrokenPngIsTransparentWithAnErrorLineAndAFileThatIsNoPictureIsRefused) {
    lastwall::testing::TempDir folder;
    WritePng(folder / "picture.png");
    std::filesystem::resize_file(folder / "picture.png", 40);  // the header and no picture
    std::ofstream(folder / "text.png") << "no picture in here";
    engine::LogCapture log;

    const auto broken = Texture::Load((folder / "picture.png").string());
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width(), 3);
    EXPECT_EQ(broken->pixels(), std::vector<uint32_t>(6, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Texture: cannot read"));

    EXPECT_FALSE(Texture::Load((folder / "text.png").string()));
    EXPECT_EQ(log.Count("Texture: cannot read"), 2);
}

}  // namespace
