#include "engine/anim/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

SkeletonAnimationClip& SkeletonData::AddAnimation(std::string name, float duration) {
    animations_.push_back(std::make_unique<SkeletonAnimationClip>(
        SkeletonAnimationClip{std::move(name), duration, {}}));
    return *animations_.back();
}

const SkeletonEventData* SkeletonData::AddEvent(std::string name) {
    events_.push_back(std::make_unique<SkeletonEventData>(SkeletonEventData{std::move(name)}));
    return events_.back().get();
}

const SkeletonAnimationClip* SkeletonData::FindAnimation(const std::string& name) const {
    for (auto& a : animations_)
        if (a->name == name) return a.get();
    return nullptr;
}

const SkeletonEventData* SkeletonData::FindEvent(const std::string& name) const {
    for (auto& e : events_)
        if (e->name == name) return e.get();
    return nullptr;
}

bool SkeletonData::HasSkin(const std::string& name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

TrackEntry* AnimationState::SetAnimation(int track, const SkeletonAnimationClip* animation,
                                         bool loop) {
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = std::make_unique<TrackEntry>();
    t.current->animation = animation;
    t.current->loop = loop;
    return t.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const SkeletonAnimationClip* animation,
                                         bool loop, float delay) {
    Track& t = TrackAt(track);
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->delay = delay;
    TrackEntry* raw = entry.get();
    if (!t.current)
        t.current = std::move(entry);
    else
        t.queue.push_back(std::move(entry));
    return raw;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry* entry = AddAnimation(track, nullptr, false, delay);
    entry->mixDuration = mixDuration;
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    TrackEntry* entry = SetAnimation(track, nullptr, false);
    entry->mixDuration = mixDuration;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= trackCount()) return;
    tracks_[track] = Track{};
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= trackCount()) return nullptr;
    return tracks_[track].current.get();
}

void AnimationState::Update(float deltaTime) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        if (!t.current) continue;
        TrackEntry& entry = *t.current;
        float before = entry.trackTime;
        entry.trackTime += deltaTime * timeScale * entry.timeScale;
        float duration = entry.animation ? entry.animation->duration : 0;
        if (entry.animation) {
            // A looping track's step is looked at within the current cycle; a key just past
            // the loop point lies one duration later in that frame of reference.
            float from = entry.loop && duration > 0 ? std::fmod(before, duration) : before;
            float to = from + (entry.trackTime - before);
            for (auto& key : entry.animation->events) {
                auto within = [&](float t) { return from < t && t <= to; };
                bool passed = within(key.time) || (entry.loop && within(key.time + duration));
                if (passed && onEvent) onEvent(entry, *key.event);
            }
        }
        if (!entry.complete && entry.trackTime >= duration) {
            entry.complete = !entry.loop;
            if (onComplete) onComplete(entry);
            if (entry.loop && duration > 0) entry.complete = false;
        }
        if (!t.queue.empty()) {
            TrackEntry& next = *t.queue.front();
            float startAt =
                next.delay > 0 ? next.delay : std::max(0.0f, duration - next.mixDuration);
            if (entry.trackTime >= startAt) {
                t.current = std::move(t.queue.front());
                t.queue.erase(t.queue.begin());
            }
        } else if (!entry.animation && entry.trackTime >= entry.mixDuration) {
            t.current.reset();  // an empty animation ends the track once mixed out
        }
    }
}

void SkeletonAnimation::Update() {
    state.Update(Time::deltaTime());
}

}  // namespace engine
