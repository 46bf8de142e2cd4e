#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Distinct colours of a PNG (capped), or -1 when it cannot be read.
int DistinctColours(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h && colours.size() < 64; y += 2)
        for (int x = 0; x < rgba->w && colours.size() < 64; x += 2)
            colours.insert(static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x]);
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
}

struct GameRun {
    fs::path folder = fs::temp_directory_path() / ("lastwall-e2e-" + std::to_string(getpid()));
    GameRun() { fs::create_directories(folder); }
    ~GameRun() { fs::remove_all(folder); }
    int Start(const std::string& prefix, const std::string& args) {
        std::string command = prefix + " " LASTWALL_BINARY_DIR "/lastwall --frames 60 --data-dir " +
                              (folder / "data").string() + " --screenshot " + shot().string() +
                              " " + args + " > " + (folder / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }
    fs::path shot() const { return folder / "shot.png"; }
    std::string Output() const {
        std::ifstream in(folder / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST(EndToEnd, WindowRunUnderXvfbWritesAScreenshotThatIsNotBlank) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing: scripts/deps.sh installs it";
    GameRun run;
    std::string leaks = "LSAN_OPTIONS=suppressions=" LASTWALL_SOURCE_DIR
                        "/tests/engine/sdl/lsan_suppressions.txt:print_suppressions=0";
    ASSERT_EQ(run.Start("env " + leaks + " xvfb-run -a -s '-screen 0 1280x720x24'", ""), 0)
        << run.Output();
    ASSERT_TRUE(fs::exists(run.shot()));
    EXPECT_GT(DistinctColours(run.shot()), 1) << "the picture is one colour";
}

TEST(EndToEnd, HeadlessRunDrawsItsScreenshotWithoutADisplay) {
    GameRun run;
    ASSERT_EQ(run.Start("env -u DISPLAY", "--headless"), 0) << run.Output();
    EXPECT_GT(DistinctColours(run.shot()), 1);
}
