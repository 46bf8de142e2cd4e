#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton.h"

namespace engine {
namespace {

// More loops than this in one step fire the events of the last ones only.
constexpr float kMaxLoopsPerStep = 100;

template <class Key>
[[gnu::always_inline]] inline Vec2 Sample(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    if (time >= keys.back().time) return {keys.back().x, keys.back().y};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
    return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f)};
}

// The shorter way round from one angle to another, in degrees. fmod gives back any value
// already within a turn exactly, so only the others pay for it.
float AngleBetween(float from, float to) {
    float d = to - from;
    if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

float TrackEntry::animationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    if (!loop) return std::min(trackTime, d);
    float t = std::fmod(trackTime, d);
    return t < 0 ? t + d : t;
}

float AnimationState::StartTime(const TrackEntry& previous, const TrackEntry& next) {
    if (next.delay > 0) return next.delay;
    float end = previous.duration();
    if (previous.loop) end *= 1 + next.loopsBefore_;
    return std::max(0.0f, end - next.mixDuration + next.delay);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

void AnimationState::Start(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.current) {
        track.current->from_.reset();
        entry->from_ = std::move(track.current);
    }
    entry->mixTime = 0;
    track.current = std::move(entry);
}

TrackEntry* AnimationState::SetAnimation(int track, const SkeletonAnimationClip* animation,
                                         bool loop) {
    Track& t = TrackAt(track);
    t.queue.clear();
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    Start(t, entry);
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, const SkeletonAnimationClip* animation,
                                         bool loop, float delay) {
    Track& t = TrackAt(track);
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->delay = delay;
    if (!t.current) {
        Start(t, entry);
        return entry.get();
    }
    // After a loop, a queued entry without a delay waits for the end of the loop under way.
    if (t.queue.empty() && t.current->loop && t.current->duration() > 0)
        entry->loopsBefore_ = std::floor(t.current->trackTime / t.current->duration());
    t.queue.push_back(entry);
    return entry.get();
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

void AnimationState::CollectEvents(const std::shared_ptr<TrackEntry>& entry, float before) {
    const SkeletonAnimationClip* clip = entry->animation;
    bool inclusive = entry->fresh_;
    entry->fresh_ = false;
    float after = entry->trackTime;
    if (!clip || after < before) return;
    float d = clip->duration;
    auto passed = [&](float t) { return (t > before || (inclusive && t == before)) && t <= after; };
    if (entry->loop && d > 0) {
        float first = std::floor(before / d), last = std::floor(after / d);
        first = std::max(first, last - kMaxLoopsPerStep);
        for (float loop = first; loop <= last; ++loop)
            for (auto& key : clip->events)
                if (passed(loop * d + key.time)) pending_.push_back({entry, key.event});
        if (last > std::floor(before / d)) pending_.push_back({entry, nullptr});
        return;
    }
    for (auto& key : clip->events)
        if (passed(key.time)) pending_.push_back({entry, key.event});
    if (before < d && after >= d) pending_.push_back({entry, nullptr});
}

void AnimationState::Advance(Track& track, float deltaTime) {
    TrackEntry* entry = track.current.get();
    float delta = deltaTime * timeScale * entry->timeScale;
    if (TrackEntry* from = entry->from_.get()) {
        float before = from->trackTime;
        from->trackTime += deltaTime * timeScale * from->timeScale;
        CollectEvents(entry->from_, before);
        entry->mixTime += delta;
    }
    float before = entry->trackTime;
    entry->trackTime += delta;
    CollectEvents(track.current, before);
    if (!entry->loop && entry->animation && entry->trackTime >= entry->duration())
        entry->complete = true;
    if (entry->from_ && entry->mixTime >= entry->mixDuration) entry->from_.reset();

    if (!track.queue.empty()) {
        float startAt = StartTime(*entry, *track.queue.front());
        if (entry->trackTime >= startAt) {
            std::shared_ptr<TrackEntry> next = std::move(track.queue.front());
            track.queue.erase(track.queue.begin());
            next->trackTime += entry->trackTime - startAt;
            Start(track, std::move(next));
        }
    } else if (!entry->animation && !entry->from_) {
        track.current.reset();  // an empty animation ends the track once mixed out
    }
}

void AnimationState::Update(float deltaTime) {
    for (Track& track : tracks_)
        if (track.current) Advance(track, deltaTime);
    if (pending_.empty()) return;
    std::vector<Pending> due;
    due.swap(pending_);
    for (const Pending& p : due) {
        if (p.event)
            onEvent.Raise(*p.entry, *p.event);
        else
            onComplete.Raise(*p.entry);
    }
    // Keeps the storage for the next frame's events.
    due.clear();
    if (pending_.empty()) pending_.swap(due);
}

namespace {

// The parts of a bone a timeline keys.
enum : uint8_t { kTranslate = 1, kRotate = 2, kScale = 4, kAllParts = 7 };

template <class Pose>
Pose PoseOf(const Bone& b) {
    return {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
}

// Sets the parts of the bones the clip keys to their keyed values, over the setup pose, in one
// side of the mix. A bone met for the first time is listed as touched, and both sides start
// from its pose so far.
template <class Sides, class Pose>
void PoseBones(const SkeletonAnimationClip* clip, float time, const Skeleton& skeleton,
               Sides& sides, std::vector<Pose>& pose) {
    if (!clip) return;
    for (const BoneTimeline& timeline : clip->bones) {
        const uint8_t parts = (timeline.translate.empty() ? 0 : kTranslate) |
                              (timeline.rotate.empty() ? 0 : kRotate) |
                              (timeline.scale.empty() ? 0 : kScale);
        if (!parts) continue;
        const int i = timeline.bone;
        const Bone& bone = skeleton.bones()[i];
        if (!sides.keyed[i]) {
            sides.touched.push_back(i);
            sides.from[i] = sides.to[i] = PoseOf<Pose>(bone);
        }
        sides.keyed[i] |= parts;
        const BoneData& setup = *bone.data;
        Pose& p = pose[i];
        if (parts & kRotate) p.rotation = setup.rotation + Sample(timeline.rotate, time).x;
        if (parts & kTranslate) {
            Vec2 offset = Sample(timeline.translate, time);
            p.x = setup.x + offset.x, p.y = setup.y + offset.y;
        }
        if (parts & kScale) {
            Vec2 factor = Sample(timeline.scale, time);
            p.scaleX = setup.scaleX * factor.x, p.scaleY = setup.scaleY * factor.y;
        }
    }
}

void ApplyAttachments(const SkeletonAnimationClip* clip, float time, Skeleton& skeleton) {
    if (!clip) return;
    for (const AttachmentTimeline& timeline : clip->attachments) {
        auto next =
            std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                             [](float t, const AttachmentTimeline::Key& k) { return t < k.time; });
        if (next == timeline.keys.begin()) continue;  // before the first key: as below
        skeleton.SetAttachment(timeline.slot, (next - 1)->attachment);
    }
}

// Takes the bone the mix's way from one side to the other, in the given parts.
template <class Pose>
void Blend(Bone& bone, const Pose& a, const Pose& b, float mix, uint8_t parts) {
    if (parts & kTranslate) {
        bone.x = Lerp(a.x, b.x, mix);
        bone.y = Lerp(a.y, b.y, mix);
    }
    if (parts & kRotate) bone.rotation = a.rotation + AngleBetween(a.rotation, b.rotation) * mix;
    if (parts & kScale) {
        bone.scaleX = Lerp(a.scaleX, b.scaleX, mix);
        bone.scaleY = Lerp(a.scaleY, b.scaleY, mix);
    }
}

}  // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    std::vector<Bone>& bones = skeleton.bones();
    MixSides& sides = sides_;
    sides.from.resize(bones.size());
    sides.to.resize(bones.size());
    sides.keyed.resize(bones.size());
    // Until a track poses them, the bones hold their setup values. Blending a finite value
    // other than -0 with itself by a finite mix gives it back exactly, so on a plain setup
    // pose the first track blends only the parts it keys.
    bool onSetupPose = skeleton.setupPoseIsPlain();
    for (const Track& track : tracks_) {
        const TrackEntry* entry = track.current.get();
        if (!entry) continue;
        const TrackEntry* from = entry->from_.get();
        float mix = !from || entry->mixDuration <= 0
                        ? 1
                        : std::min(1.0f, entry->mixTime / entry->mixDuration);
        const float fromTime = from ? from->animationTime() : 0, time = entry->animationTime();
        // Each side of the mix poses over the tracks below; the bones go the mix's way between.
        const bool everyBone = !onSetupPose || !std::isfinite(mix);
        onSetupPose = false;
        sides.touched.clear();
        if (everyBone)
            for (size_t i = 0; i < bones.size(); ++i)
                sides.from[i] = sides.to[i] = PoseOf<BonePose>(bones[i]);
        if (from) PoseBones(from->animation, fromTime, skeleton, sides, sides.from);
        PoseBones(entry->animation, time, skeleton, sides, sides.to);
        if (everyBone)
            for (size_t i = 0; i < bones.size(); ++i)
                Blend(bones[i], sides.from[i], sides.to[i], mix, kAllParts);
        for (int i : sides.touched) {
            if (!everyBone) Blend(bones[i], sides.from[i], sides.to[i], mix, sides.keyed[i]);
            sides.keyed[i] = 0;
        }
        if (from && mix < from->attachmentThreshold)
            ApplyAttachments(from->animation, fromTime, skeleton);
        ApplyAttachments(entry->animation, time, skeleton);
    }
}

}  // namespace engine
