/*
 * Plays a generated half-second sound through an AudioSource and checks its state against frame
 * time and the mixer's history. AudioScene writes the WAV into a temporary resource folder, starts
 * a runtime on that folder and clears the history, which is shared by the whole process. Tests
 * that need a working mixer open it first with the dummy driver. Playing time advances with the
 * runtime's frames, so the checks need no real waiting.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// Writes a 16-bit mono WAV of `seconds` of a square wave.
void WriteWav(const std::filesystem::path& file, float seconds) {
    // At 22050 frames a second, 0.5 seconds makes 11025 frames, or 22050 bytes of samples. The
    // wave changes sign every 50 frames.
    const int rate = 22050;
    const int frames = static_cast<int>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes as they lie in memory, which fits the WAV layout on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16((i / 50) % 2 ? 8000 : static_cast<uint16_t>(-8000));
}

struct AudioScene {
    // The process id keeps test processes running side by side out of each other's folders.
    AudioScene()
        : folder(std::filesystem::temp_directory_path() /
                 ("lastwall-audio-" + std::to_string(getpid()))),
          runtime(Options(folder)) {
        Mixer::ClearHistory();
        source = CreateObject("SoundManager")->AddComponent<AudioSource>();
    }
    ~AudioScene() { std::filesystem::remove_all(folder); }
    static RuntimeOptions Options(const std::filesystem::path& folder) {
        // Runs while the runtime member is being initialised, so the sound is on disk before the
        // runtime starts.
        std::filesystem::create_directories(folder / "Sounds");
        WriteWav(folder / "Sounds" / "Click.wav", 0.5f);
        RuntimeOptions o;
        o.resourceDir = folder.string();
        return o;
    }
    // Must stay declared before the runtime: members are built in this order, and the runtime's
    // options read the folder.
    std::filesystem::path folder;
    Runtime runtime;
    AudioSource* source = nullptr;
};

}  // namespace

TEST(AudioSource, ClipsFromWavResourcesPlayForTheirLength) {
    ASSERT_TRUE(Mixer::Open(true)) << "the dummy driver needs no sound card";
    AudioScene scene;
    auto clip = AudioClip::Load("Sounds/Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->name(), "Click");
    scene.source->clip = clip;
    scene.source->Play();
    EXPECT_TRUE(scene.source->isPlaying());
    // At 60 frames a second, 27 frames are 0.45 s, still inside the clip; 5 more make about 0.53
    // s, past its end.
    scene.runtime.RunFrames(27);
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_NEAR(scene.source->time(), 0.45f, 1e-3f);
    scene.runtime.RunFrames(5);
    EXPECT_FALSE(scene.source->isPlaying());

    scene.source->loop = true;
    scene.source->pitch = 2;
    scene.source->Play();
    // One second at double pitch is four times the 0.25 s the clip would last, so only looping
    // keeps it playing.
    scene.runtime.RunFrames(60);
    EXPECT_TRUE(scene.source->isPlaying()) << "a loop plays on";
    scene.source->Stop();
    EXPECT_FALSE(scene.source->isPlaying());
}

TEST(AudioSource, OneShotsAndPlaysUseTheSourcesVolumeAndMute) {
    Mixer::Open(true);
    AudioScene scene;
    auto clip = AudioClip::Load("Sounds/Click");
    scene.source->SetVolume(0.5f);
    scene.source->PlayOneShot(clip, 0.4f);
    scene.source->SetMute(true);
    // A muted shot is still recorded, with volume 0, which is why the history holds three entries.
    scene.source->PlayOneShot(clip, 1);
    scene.source->SetMute(false);
    scene.source->clip = clip;
    scene.source->loop = true;
    scene.source->Play();
    const auto& history = Mixer::history();
    ASSERT_EQ(history.size(), 3u);
    // The source's volume times the shot's own: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(history[0].volume, 0.2f);
    EXPECT_TRUE(history[0].oneShot);
    EXPECT_FLOAT_EQ(history[1].volume, 0);
    EXPECT_FLOAT_EQ(history[2].volume, 0.5f);
    EXPECT_TRUE(history[2].loop);
    EXPECT_EQ(history[2].clip, "Click");
    EXPECT_EQ(history[2].source, "SoundManager");
}

TEST(AudioSource, MissingResourceIsAnErrorAndNoClip) {
    AudioScene scene;
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sounds/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/Nothing"));
}

TEST(AudioSource, WithoutADeviceTheGameGoesOnSilently) {
    // Stays set for the rest of the process, beyond the end of this test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(Mixer::Open(false));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio: no sound device"));
    AudioScene scene;
    scene.source->clip = AudioClip::Load("Sounds/Click");
    scene.source->Play();
    EXPECT_TRUE(scene.source->isPlaying());
    // 31 frames are about 0.52 s: the clip ends on time although no device plays it.
    scene.runtime.RunFrames(31);
    EXPECT_FALSE(scene.source->isPlaying());
    EXPECT_EQ(Mixer::history().size(), 1u);
}
