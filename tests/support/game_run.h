#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace lastwall::testing {

// Distinct colours of a PNG (capped at 64), or -1 when it cannot be read.
inline int DistinctColours(const std::filesystem::path& file) {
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

// The pixels of a PNG (none when it cannot be read), for a look at given places.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width_ = rgba->w;
        height_ = rgba->h;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                pixels_.push_back(
                    static_cast<const uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x]);
        SDL_FreeSurface(rgba);
    }
    bool ok() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The colour at (x, y) counted from the bottom left, as the game's screen points are.
    std::array<int, 3> At(int x, int y) const {
        const uint32_t p = pixels_[static_cast<size_t>((height_ - 1 - y) * width_ + x)];
        return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff),
                static_cast<int>(p >> 16 & 0xff)};
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

// Runs the game program with a data folder of its own and a screenshot of its last frame.
struct GameRun {
    std::filesystem::path folder;
    GameRun() {
        static int runs = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("lastwall-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
        std::filesystem::create_directories(folder);
    }
    ~GameRun() { std::filesystem::remove_all(folder); }

    // `prefix` goes before the program (env, xvfb-run); returns the exit status.
    // A run is offline unless the test wrote its own services.json: a network answer arriving
    // at a moment of its own would change what a seeded run does.
    int Start(const std::string& prefix, const std::string& args, int frames = 60,
              const std::string& shotName = "shot.png") {
        if (!std::filesystem::exists(folder / "data" / "services.json")) {
            std::filesystem::create_directories(folder / "data");
            std::ofstream(folder / "data" / "services.json") << R"({"network":"offline"})";
        }
        std::string command = prefix + " " + lastwall::testing::BinaryDir() +
                              "/lastwall --frames " + std::to_string(frames) + " --data-dir " +
                              (folder / "data").string() + " --screenshot " +
                              shot(shotName).string() + " " + args + " > " +
                              (folder / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }
    std::filesystem::path shot(const std::string& name = "shot.png") const { return folder / name; }
    std::string Output() const {
        std::ifstream in(folder / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every log line of the run (a window run prints only warnings and errors to the terminal).
    std::string LogFile() const {
        std::ifstream in(folder / "data" / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The window run under a virtual display, with the suppression of a system library's lifelong
// buffer for the sanitizer build. Tests run in parallel, so each process starts its search for a
// free display number at a place of its own (xvfb-run -a alone races when started together).
// Under the address sanitizer a window run draws with SDL's software renderer: the leak check
// at the end of the run can crash while the GL driver's worker threads wind down.
inline std::string XvfbPrefix() {
#if defined(__SANITIZE_ADDRESS__)
    const std::string renderer = " SDL_RENDER_DRIVER=software";
#else
    const std::string renderer;
#endif
    return "env" + renderer + " LSAN_OPTIONS=suppressions=" + lastwall::testing::SourceDir() +
           "/tests/engine/sdl/lsan_suppressions.txt:print_suppressions=0"
           " xvfb-run -a -n " +
           std::to_string(100 + getpid() % 800) + " -s '-screen 0 1280x720x24'";
}

}  // namespace lastwall::testing
