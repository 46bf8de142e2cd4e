#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound loaded from a WAV resource. Its length is known whether or not a sound device is
// open; the device copy (and its pitched variants) are made when the clip is first played.
class AudioClip {
public:
    AudioClip(std::string name, std::string file, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "Sounds/Click" is <resources>/Sounds/Click.wav; none with an error line when the file is
    // missing or unreadable. Clips are loaded once and shared.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip without a file (tests, generated sounds): it plays silently for its length.
    static std::shared_ptr<AudioClip> Silent(std::string name, float length);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

    // The device sound at this pitch (1: as recorded); none without a device or a file.
    Mix_Chunk* Chunk(float pitch);

private:
    std::string name_, file_;
    float length_;
    Mix_Chunk* chunk_ = nullptr;
    bool loadTried_ = false;
    std::map<int, Mix_Chunk*> pitched_;  // keyed by pitch in hundredths
};

}  // namespace engine
