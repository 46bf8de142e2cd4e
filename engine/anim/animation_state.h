#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"

namespace engine {

class Skeleton;

// One animation playing on one track.
struct TrackEntry {
    const SkeletonAnimationClip* animation = nullptr;  // none: the empty animation
    bool loop = false;
    // Seconds over which this entry takes over from the one it replaces on its track.
    float mixDuration = 0;
    // The replaced entry's attachment keys stay applied while the mix is below this fraction.
    float attachmentThreshold = 0;
    float trackTime = 0;
    float timeScale = 1;
    // Seconds after the entry before it began that a queued entry starts; 0 or less: when the
    // entry before it ends, less this entry's mix duration, plus the delay.
    float delay = 0;
    bool complete = false;
    // Seconds of the mix done so far, and the entry being mixed out (none when done).
    float mixTime = 0;
    const TrackEntry* mixingFrom() const { return from_.get(); }

    std::string animationName() const { return animation ? animation->name : "<empty>"; }
    float duration() const { return animation ? animation->duration : 0; }
    // Time within the animation: looping entries wrap, others hold the last frame.
    float animationTime() const;

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> from_;
    // Loops the entry before it had played when this one was queued.
    float loopsBefore_ = 0;
    // Not advanced yet: an event at the start time fires on the first advance.
    bool fresh_ = true;
};

// Tracks of animations with mixing, queued entries and named events: the state of one
// SkeletonAnimation. Applied to a skeleton, track 0 poses it over the setup pose and each higher
// track poses over the tracks below it the bones its animation keys. An entry that replaces
// another on its track crossfades from it over its mix duration (replacing it again mid-mix
// drops the older one); the entry being mixed out keeps playing and firing its events until
// the mix ends. Events and completions are delivered after every track has advanced, so
// handlers may change any track.
class AnimationState {
public:
    TrackEntry* SetAnimation(int track, const SkeletonAnimationClip* animation, bool loop);
    // Queues an animation after the track's current (or last queued) entry; on an empty track
    // it starts at once.
    TrackEntry* AddAnimation(int track, const SkeletonAnimationClip* animation, bool loop,
                             float delay);
    // The empty animation mixes the track out to the tracks below; the track is empty after.
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track; fires events and completions.
    void Update(float deltaTime);
    // Poses the skeleton's bones and slots (not its world transform).
    void Apply(Skeleton& skeleton) const;
    float timeScale = 1;

    Event<TrackEntry&, const SkeletonEventData&> onEvent;
    Event<TrackEntry&> onComplete;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct Pending {
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEventData* event;  // none: a completion
    };
    Track& TrackAt(int track);
    // When a queued entry starts, in the track time of the entry before it.
    static float StartTime(const TrackEntry& previous, const TrackEntry& next);
    // Makes `entry` the track's current one, mixing from the one before.
    void Start(Track& track, std::shared_ptr<TrackEntry> entry);
    void Advance(Track& track, float deltaTime);
    void CollectEvents(const std::shared_ptr<TrackEntry>& entry, float before);

    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    // The two sides of the mix of the track being applied, and the parts of each bone they key.
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    struct MixSides {
        std::vector<BonePose> from, to;
        std::vector<uint8_t> keyed;  // bits of the parts either side keys, by bone
        std::vector<int> touched;    // the bones either side keys, once each
    };
    mutable MixSides sides_;
};

}  // namespace engine
