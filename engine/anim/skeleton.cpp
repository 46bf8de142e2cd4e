/*
 * Holds the pose of one character over shared skeleton data. The local bone values and slot
 * attachments start from the setup pose, may then be changed from outside, and
 * UpdateWorldTransform turns the local values into matrices. Sines, cosines and setup attachments
 * are cached, each with a key that tells when to work them out again.
 */
#include "engine/anim/skeleton.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    auto plain = [](float v) { return std::isfinite(v) && !(v == 0 && std::signbit(v)); };
    for (const BoneData& bone : data_->bones()) {
        // Points into the data's own list, which data_ keeps alive.
        bones_.push_back({&bone, 0, 0, 0, 1, 1});
        plainSetupPose_ = plainSetupPose_ && plain(bone.x) && plain(bone.y) &&
                          plain(bone.rotation) && plain(bone.scaleX) && plain(bone.scaleY);
    }
    for (const SlotData& slot : data_->slots()) slots_.push_back({&slot, nullptr});
    SetToSetupPose();
    // One entry per bone must exist before UpdateWorldTransform, which indexes turns_ by bone.
    for (const Bone& bone : bones_) turns_.push_back(TurnOf(bone.rotation));
    UpdateWorldTransform();
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (auto found = skin_->GetAttachment(slot, name)) return found;
    const Skin* fallback = data_->defaultSkin();
    return fallback ? fallback->GetAttachment(slot, name) : nullptr;
}

void Skeleton::SetAttachment(int slot, const std::string& name) {
    if (slot >= 0 && slot < static_cast<int>(slots_.size()))
        slots_[slot].attachment = GetAttachment(slot, name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& setup = *bone.data;
        bone.x = setup.x, bone.y = setup.y, bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX, bone.scaleY = setup.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    SkinStamp skin = StampOf(skin_.get()), fallback = StampOf(data_->defaultSkin());
    // With no skins both stamps equal their initial values, so resolved_ is what forces the first
    // lookup.
    if (!resolved_ || skin != resolvedSkin_ || fallback != resolvedDefault_) {
        setupAttachments_.clear();
        for (size_t i = 0; i < slots_.size(); ++i)
            setupAttachments_.push_back(
                GetAttachment(static_cast<int>(i), slots_[i].data->attachment));
        resolvedSkin_ = skin, resolvedDefault_ = fallback, resolved_ = true;
    }
    Slot* slot = slots_.data();
    for (const std::shared_ptr<const Attachment>& setup : setupAttachments_) {
        // Assigning only on a difference spares the reference counting when the slot already shows
        // its setup attachment.
        if (slot->attachment != setup) slot->attachment = setup;
        ++slot;
    }
}

Skeleton::Turn Skeleton::TurnOf(float rotation) {
    float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    return {std::bit_cast<uint32_t>(rotation), std::cos(radians), std::sin(radians)};
}

// One pass is enough because parents come before their children, so a parent's matrix is already
// this frame's.
void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        Turn& turn = turns_[i];
        // Comparing bits lets a NaN rotation match itself, where a float comparison would
        // recompute it on each call.
        if (std::bit_cast<uint32_t>(bone.rotation) != turn.rotationBits)
            turn = TurnOf(bone.rotation);
        float cos = turn.cos, sin = turn.sin;
        float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
        float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
        // A root bone takes the skeleton's scale as its parent matrix. With scaleX -1, a root
        // turned 90 degrees with scale 2 x 1 goes from (0 -1 / 2 0) to (0 1 / 2 0).
        float pa = scaleX, pb = 0, pc = 0, pd = scaleY, px = 0, py = 0;
        if (bone.data->parent >= 0) {
            const Bone& p = bones_[bone.data->parent];
            pa = p.a, pb = p.b, pc = p.c, pd = p.d, px = p.worldX, py = p.worldY;
        }
        bone.a = pa * la + pb * lc;
        bone.b = pa * lb + pb * ld;
        bone.c = pc * la + pd * lc;
        bone.d = pc * lb + pd * ld;
        bone.worldX = pa * bone.x + pb * bone.y + px;
        bone.worldY = pc * bone.x + pd * bone.y + py;
    }
}

}  // namespace engine
