#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/math.h"

namespace engine {

// A bone's pose: local values, and after UpdateWorldTransform its place in the skeleton's
// space as a 2x2 matrix (a b / c d) and an origin.
struct Bone {
    const BoneData* data;
    float x, y, rotation, scaleX, scaleY;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vec2 ToWorld(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

struct Slot {
    const SlotData* data;
    std::shared_ptr<const Attachment> attachment;
};

// One posed copy of a skeleton: what a character shows this frame. Attachments are found by
// name in the skin, else in the data's default skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    // Mirrors (negative) or stretches the whole skeleton about its origin.
    float scaleX = 1, scaleY = 1;

    // None: the default skin alone. Slots keep what they show until the setup pose or an
    // animation is applied again.
    void SetSkin(std::shared_ptr<const Skin> skin) { skin_ = std::move(skin); }
    const Skin* skin() const { return skin_.get(); }
    std::shared_ptr<const Attachment> GetAttachment(int slot, const std::string& name) const;
    // Shows `name` (empty, or in no skin: nothing) in a slot.
    void SetAttachment(int slot, const std::string& name);

    // Every setup value is finite and none is -0.
    bool setupPoseIsPlain() const { return plainSetupPose_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

private:
    // A skin as it was when the setup attachments were resolved from it.
    struct SkinStamp {
        const Skin* skin = nullptr;
        uint64_t revision = 0;
        bool operator==(const SkinStamp&) const = default;
    };
    static SkinStamp StampOf(const Skin* skin) { return {skin, skin ? skin->revision() : 0}; }
    // A bone's rotation and its cosine and sine, worked out again only when the rotation changes.
    struct Turn {
        uint32_t rotationBits;
        float cos, sin;
    };
    static Turn TurnOf(float rotation);

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Turn> turns_;
    // Each slot's setup attachment, looked up by name once per skin change instead of per frame.
    std::vector<std::shared_ptr<const Attachment>> setupAttachments_;
    SkinStamp resolvedSkin_, resolvedDefault_;
    bool resolved_ = false;
    bool plainSetupPose_ = true;
};

}  // namespace engine
