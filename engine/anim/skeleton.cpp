#include "engine/anim/skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& bone : data_->bones()) bones_.push_back({&bone, 0, 0, 0, 1, 1});
    for (const SlotData& slot : data_->slots()) slots_.push_back({&slot, nullptr});
    SetToSetupPose();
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
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].attachment = GetAttachment(static_cast<int>(i), slots_[i].data->attachment);
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        float radians = bone.rotation * std::numbers::pi_v<float> / 180.0f;
        float cos = std::cos(radians), sin = std::sin(radians);
        float la = cos * bone.scaleX, lb = -sin * bone.scaleY;
        float lc = sin * bone.scaleX, ld = cos * bone.scaleY;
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
