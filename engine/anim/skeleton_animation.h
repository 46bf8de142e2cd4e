#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// A named moment of an animation (a footstep, the frame a blow lands).
struct SkeletonEventData {
    std::string name;
};

struct SkeletonAnimationClip {
    std::string name;
    float duration = 0;
    // Events fired when the track time passes `time`.
    struct Key {
        float time;
        const SkeletonEventData* event;
    };
    std::vector<Key> events;
};

// What an animation tool exports for one character: its animations, event list and skins.
class SkeletonData {
public:
    explicit SkeletonData(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    SkeletonAnimationClip& AddAnimation(std::string name, float duration);
    const SkeletonEventData* AddEvent(std::string name);
    void AddSkin(std::string name) { skins_.push_back(std::move(name)); }

    const SkeletonAnimationClip* FindAnimation(const std::string& name) const;
    const SkeletonEventData* FindEvent(const std::string& name) const;
    bool HasSkin(const std::string& name) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<SkeletonAnimationClip>> animations_;
    std::vector<std::unique_ptr<SkeletonEventData>> events_;
    std::vector<std::string> skins_;
};

// One animation playing on one track.
struct TrackEntry {
    const SkeletonAnimationClip* animation = nullptr;  // none: the empty animation
    bool loop = false;
    float mixDuration = 0.2f;
    float attachmentThreshold = 0;
    float trackTime = 0;
    float timeScale = 1;
    // Seconds before a queued entry starts after the one before it began; see AddEmptyAnimation.
    float delay = 0;
    bool complete = false;
    std::string animationName() const { return animation ? animation->name : "<empty>"; }
};

// Tracks of animations with mixing, queued entries and named events: the state of one
// SkeletonAnimation. Higher tracks play over lower ones.
class AnimationState {
public:
    TrackEntry* SetAnimation(int track, const SkeletonAnimationClip* animation, bool loop);
    // Queues an animation after the track's current (or last queued) entry. A delay of 0 or
    // less starts it when the entry before it ends, less the mix duration.
    TrackEntry* AddAnimation(int track, const SkeletonAnimationClip* animation, bool loop,
                             float delay);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track; fires events and completions through the callbacks.
    void Update(float deltaTime);
    float timeScale = 1;

    std::function<void(TrackEntry&, const SkeletonEventData&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    Track& TrackAt(int track);
    std::vector<Track> tracks_;
};

// A skeleton drawn and animated on an object: its data, skin, horizontal scale and animation
// state, advanced every frame in scaled time.
class SkeletonAnimation : public Component {
public:
    std::shared_ptr<const SkeletonData> skeletonData;
    AnimationState state;
    float scaleX = 1;
    std::string skin = "default";
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Update() override;
    const SkeletonAnimationClip* FindAnimation(const std::string& name) const {
        return skeletonData ? skeletonData->FindAnimation(name) : nullptr;
    }
};

}  // namespace engine
