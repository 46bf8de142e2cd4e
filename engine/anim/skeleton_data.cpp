/*
 * Stores the parts of a skeleton and finds them by name with linear searches in which the first
 * match wins. Bones and slots are referred to by their index in the order added; skins, clips and
 * events are allocated one by one, so pointers to them survive later additions. Skins count their
 * changes, which lets a skeleton notice that attachments it resolved are out of date.
 */
#include "engine/anim/skeleton_data.h"

namespace engine {

Skin& Skin::operator=(const Skin& other) {
    name_ = other.name_;
    slots_ = other.slots_;
    // Counts on from this skin's own revision; copying the other's could repeat a number already
    // seen with different contents.
    ++revision_;
    return *this;
}

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> a) {
    if (slot < 0) return;
    // Slots without attachments get empty maps: setting slot 3 in a skin that has two maps grows
    // it to four.
    if (static_cast<int>(slots_.size()) <= slot) slots_.resize(slot + 1);
    slots_[slot][name] = std::move(a);
    ++revision_;
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slot, const std::string& name) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    auto it = slots_[slot].find(name);
    return it == slots_[slot].end() ? nullptr : it->second;
}

void Skin::Clear() {
    slots_.clear();
    ++revision_;
}

void Skin::AddSkin(const Skin& other) {
    for (size_t slot = 0; slot < other.slots_.size(); ++slot)
        for (auto& [name, attachment] : other.slots_[slot])
            SetAttachment(static_cast<int>(slot), name, attachment);
}

int SkeletonData::AddBone(BoneData bone) {
    // A Skeleton keeps pointers into this list and the slot list, so add the bones and slots
    // before building one, as growth can move them.
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    slots_.push_back(std::move(slot));
    return static_cast<int>(slots_.size()) - 1;
}

Skin& SkeletonData::AddSkin(std::string name) {
    skins_.push_back(std::make_shared<Skin>(std::move(name)));
    // A later skin of the same name does not take over as the default.
    if (!defaultSkin_ && skins_.back()->name() == "default") defaultSkin_ = skins_.back().get();
    return *skins_.back();
}

SkeletonAnimationClip& SkeletonData::AddAnimation(std::string name, float duration) {
    auto clip = std::make_unique<SkeletonAnimationClip>();
    clip->name = std::move(name);
    clip->duration = duration;
    animations_.push_back(std::move(clip));
    return *animations_.back();
}

const SkeletonEventData* SkeletonData::AddEvent(std::string name) {
    events_.push_back(std::make_unique<SkeletonEventData>(SkeletonEventData{std::move(name)}));
    return events_.back().get();
}

int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(const std::string& name) const {
    for (auto& s : skins_)
        if (s->name() == name) return s;
    return nullptr;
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

}  // namespace engine
