#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Sprite;

// A bone's setup pose, relative to its parent (the skeleton's origin for a root bone). Parents
// come before their children.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0;
    float rotation = 0;  // degrees, anticlockwise
    float scaleX = 1, scaleY = 1;
};

// A picture fixed to a bone: a sprite stretched to width x height world units, centred at
// (x, y) in the bone's space and turned by `rotation` degrees.
struct Attachment {
    std::string name;
    std::shared_ptr<Sprite> sprite;
    float x = 0, y = 0;
    float rotation = 0;
    float width = 1, height = 1;
};

// A place in the drawing order that shows one attachment of a bone at a time: `attachment`
// names the one shown in the setup pose (empty: none).
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;
};

// Attachments by slot and name: one look of a character (its weapon, its clothes). Skins are
// combined by adding one to another; a later one replaces the same slot and name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    Skin(const Skin&) = default;
    // Counts as a change, like the others below.
    Skin& operator=(const Skin& other);
    const std::string& name() const { return name_; }

    void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> a);
    std::shared_ptr<const Attachment> GetAttachment(int slot, const std::string& name) const;
    void AddSkin(const Skin& other);
    void Clear();
    // Goes up with every change, so what a skeleton resolved from the skin can tell it is stale.
    uint64_t revision() const { return revision_; }

private:
    std::string name_;
    uint64_t revision_ = 0;
    std::vector<std::unordered_map<std::string, std::shared_ptr<const Attachment>>> slots_;
};

// A named moment of an animation (a footstep, the frame a blow lands).
struct SkeletonEventData {
    std::string name;
};

// Keys of one bone, applied over its setup pose: rotations add to it, translations add to it,
// scales multiply it. Values between keys are linear; before the first key and after the last
// the nearest key holds.
struct BoneTimeline {
    struct Key {
        float time;
        float x, y;  // a rotation keeps its angle in x
    };
    int bone = 0;
    std::vector<Key> rotate, translate, scale;
};

// Which attachment a slot shows from each key's time on (empty: none).
struct AttachmentTimeline {
    struct Key {
        float time;
        std::string attachment;
    };
    int slot = 0;
    std::vector<Key> keys;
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
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
};

// What an animation tool exports for one character: bones, slots, skins, animations, events.
// Load one with SkeletonJson; "default" is the skin every other one falls back on.
class SkeletonData {
public:
    explicit SkeletonData(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    Skin& AddSkin(std::string name);
    SkeletonAnimationClip& AddAnimation(std::string name, float duration);
    const SkeletonEventData* AddEvent(std::string name);

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    // -1 when there is none of that name.
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    std::shared_ptr<const Skin> FindSkin(const std::string& name) const;
    bool HasSkin(const std::string& name) const { return FindSkin(name) != nullptr; }
    const Skin* defaultSkin() const { return defaultSkin_; }
    const SkeletonAnimationClip* FindAnimation(const std::string& name) const;
    const SkeletonEventData* FindEvent(const std::string& name) const;

    // Stands in for a file that was missing or invalid.
    bool isPlaceholder() const { return placeholder_; }
    void MarkPlaceholder() { placeholder_ = true; }

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<Skin>> skins_;
    const Skin* defaultSkin_ = nullptr;  // the first skin named "default"
    std::vector<std::unique_ptr<SkeletonAnimationClip>> animations_;
    std::vector<std::unique_ptr<SkeletonEventData>> events_;
    bool placeholder_ = false;
};

}  // namespace engine
