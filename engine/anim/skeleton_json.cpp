/*
 * Builds skeleton data from a JSON file, or a placeholder box when that fails. Load looks in the
 * cache, finds the file and hands it to ReadFile, then Parse, where a Reader fills the data
 * section by section. A malformed field throws a FieldError and drops the whole result, while an
 * animation key or skin entry that names something unknown is skipped with a warning. Either way
 * the caller gets a skeleton to show, and the log names the field at fault.
 */
#include "engine/anim/skeleton_json.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprites.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A field that breaks the form; caught where the file is read.
struct FieldError {
    std::string field;
    std::string problem;
};

// Fills one SkeletonData from a parsed document and is used for a single Read. The path strings
// handed down through the methods serve only to name the field in messages.
class Reader {
public:
    Reader(std::string file, SkeletonData& data) : file_(std::move(file)), data_(data) {}

    void Read(const Json& root) {
        if (!root.is_object()) throw FieldError{"(top level)", "must be an object"};
        // The order matters, as names are resolved against what is already in the data: slots look
        // up bones, skins look up slots, and animations look up bones, slots, skins and events.
        ReadBones(Get(root, "bones", "", Json::value_t::array, true));
        ReadSlots(Get(root, "slots", "", Json::value_t::array, false));
        ReadSkins(Get(root, "skins", "", Json::value_t::object, false));
        ReadEvents(Get(root, "events", "", Json::value_t::array, false));
        ReadAnimations(Get(root, "animations", "", Json::value_t::object, false));
    }

private:
    // Builds paths such as "skins.default.hand"; with Index, a bone's field becomes
    // "bones[2].parent".
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }
    static const char* TypeName(Json::value_t type) {
        switch (type) {
            case Json::value_t::array:
                return "a list";
            case Json::value_t::object:
                return "an object";
            case Json::value_t::string:
                return "a text";
            default:
                return "a number";
        }
    }

    // The member `key` of `object` when it has the type (absent: null, or an error when
    // required).
    const Json& Get(const Json& object, const std::string& key, const std::string& path,
                    Json::value_t type, bool required) {
        // Static because it is returned by reference. A null has size 0 and no items, so callers
        // can loop over an absent section without a check.
        static const Json none;
        auto it = object.find(key);
        // An explicit null in the file counts as absent.
        if (it == object.end() || it->is_null()) {
            if (required) throw FieldError{Join(path, key), "is missing"};
            return none;
        }
        // number_float stands for any number here, so a whole number such as 90 is accepted for an
        // angle.
        bool ok = type == Json::value_t::number_float ? it->is_number() : it->type() == type;
        if (!ok) throw FieldError{Join(path, key), std::string("must be ") + TypeName(type)};
        return *it;
    }
    float Number(const Json& object, const std::string& key, const std::string& path,
                 float fallback) {
        const Json& v = Get(object, key, path, Json::value_t::number_float, false);
        return v.is_null() ? fallback : v.get<float>();
    }
    std::string Text(const Json& object, const std::string& key, const std::string& path,
                     bool required) {
        const Json& v = Get(object, key, path, Json::value_t::string, required);
        return v.is_null() ? std::string() : v.get<std::string>();
    }
    // Unlike Get, this does not let a null pass: an entry in a list must have the type asked for.
    // The index must be below the list's size.
    const Json& Entry(const Json& list, size_t i, const std::string& path, Json::value_t type) {
        const Json& v = list[i];
        bool ok = type == Json::value_t::number_float ? v.is_number() : v.type() == type;
        if (!ok) throw FieldError{Index(path, i), std::string("must be ") + TypeName(type)};
        return v;
    }
    void Skipped(const std::string& field, const std::string& what) {
        Log::Warning("Skeleton '", file_, "': ", field, ": ", what, ", skipped");
    }

    void ReadBones(const Json& bones) {
        if (bones.empty()) throw FieldError{"bones", "must hold at least one bone"};
        for (size_t i = 0; i < bones.size(); ++i) {
            std::string path = Index("bones", i);
            const Json& b = Entry(bones, i, "bones", Json::value_t::object);
            BoneData bone;
            bone.name = Text(b, "name", path, true);
            // Animations and slots refer to bones by name, so a repeated name would be ambiguous.
            if (data_.FindBone(bone.name) >= 0)
                throw FieldError{Join(path, "name"), "repeats the bone '" + bone.name + "'"};
            std::string parent = Text(b, "parent", path, false);
            if (!parent.empty()) {
                // Only bones already added can be found, so a bone naming itself or a later one
                // fails. This keeps parents before children, which Skeleton::UpdateWorldTransform
                // relies on.
                bone.parent = data_.FindBone(parent);
                if (bone.parent < 0)
                    throw FieldError{Join(path, "parent"), "no earlier bone '" + parent + "'"};
            }
            bone.x = Number(b, "x", path, 0);
            bone.y = Number(b, "y", path, 0);
            bone.rotation = Number(b, "rotation", path, 0);
            bone.scaleX = Number(b, "scaleX", path, 1);
            bone.scaleY = Number(b, "scaleY", path, 1);
            data_.AddBone(std::move(bone));
        }
    }

    void ReadSlots(const Json& slots) {
        for (size_t i = 0; i < slots.size(); ++i) {
            std::string path = Index("slots", i);
            const Json& s = Entry(slots, i, "slots", Json::value_t::object);
            SlotData slot;
            slot.name = Text(s, "name", path, true);
            if (data_.FindSlot(slot.name) >= 0)
                throw FieldError{Join(path, "name"), "repeats the slot '" + slot.name + "'"};
            std::string bone = Text(s, "bone", path, true);
            slot.bone = data_.FindBone(bone);
            if (slot.bone < 0) throw FieldError{Join(path, "bone"), "no bone '" + bone + "'"};
            // The name cannot be checked yet because the skins are read later; ReadSkins does it
            // at its end.
            slot.attachment = Text(s, "attachment", path, false);
            data_.AddSlot(std::move(slot));
        }
    }

    void ReadSkins(const Json& skins) {
        for (auto& [skinName, slots] : skins.items()) {
            std::string skinPath = Join("skins", skinName);
            if (!slots.is_object()) throw FieldError{skinPath, "must be an object"};
            Skin& skin = data_.AddSkin(skinName);
            skinNames_.push_back(skinName);
            for (auto& [slotName, attachments] : slots.items()) {
                std::string slotPath = Join(skinPath, slotName);
                if (!attachments.is_object()) throw FieldError{slotPath, "must be an object"};
                int slot = data_.FindSlot(slotName);
                // The attachments under an unknown slot are not read at all, so mistakes inside
                // them are not reported.
                if (slot < 0) {
                    Skipped(slotPath, "no slot '" + slotName + "'");
                    continue;
                }
                for (auto& [name, a] : attachments.items())
                    skin.SetAttachment(slot, name, ReadAttachment(name, a, Join(slotPath, name)));
            }
        }
        // Runs once all skins are in, since any one of them may supply the attachment. A name
        // found nowhere is only a warning, and the slot keeps it.
        for (size_t i = 0; i < data_.slots().size(); ++i) {
            const SlotData& slot = data_.slots()[i];
            if (!slot.attachment.empty() && !HasAttachment(static_cast<int>(i), slot.attachment))
                Log::Warning("Skeleton '", file_, "': ", Index("slots", i),
                             ".attachment: no skin has '", slot.attachment,
                             "', the slot starts empty");
        }
    }

    std::shared_ptr<const Attachment> ReadAttachment(const std::string& name, const Json& a,
                                                     const std::string& path) {
        if (!a.is_object()) throw FieldError{path, "must be an object"};
        auto attachment = std::make_shared<Attachment>();
        attachment->name = name;
        std::string sprite = Text(a, "sprite", path, true);
        // Width and height fall back to 0, so leaving one out ends in the "must be above 0" error
        // below.
        attachment->width = Number(a, "width", path, 0);
        attachment->height = Number(a, "height", path, 0);
        if (!(attachment->width > 0)) throw FieldError{Join(path, "width"), "must be above 0"};
        if (!(attachment->height > 0)) throw FieldError{Join(path, "height"), "must be above 0"};
        attachment->x = Number(a, "x", path, 0);
        attachment->y = Number(a, "y", path, 0);
        attachment->rotation = Number(a, "rotation", path, 0);
        attachment->sprite =
            Sprites::LoadOrPlaceholder(sprite, {attachment->width, attachment->height});
        return attachment;
    }

    // Looks through all the skins read, not just the default one, because the skin a skeleton
    // wears is chosen later. FindSkin cannot return null here, as each name was noted when its
    // skin was added.
    bool HasAttachment(int slot, const std::string& name) const {
        for (const std::string& skin : skinNames_)
            if (data_.FindSkin(skin)->GetAttachment(slot, name)) return true;
        return false;
    }

    void ReadEvents(const Json& events) {
        for (size_t i = 0; i < events.size(); ++i) {
            std::string name = Entry(events, i, "events", Json::value_t::string).get<std::string>();
            // A repeated event name is harmless and keeps the first entry.
            if (!data_.FindEvent(name)) data_.AddEvent(name);
        }
    }

    void ReadAnimations(const Json& animations) {
        for (auto& [name, a] : animations.items()) {
            std::string path = Join("animations", name);
            if (!a.is_object()) throw FieldError{path, "must be an object"};
            // The duration is not known until the keys have been read, so it starts at 0 and is
            // set below.
            SkeletonAnimationClip& clip = data_.AddAnimation(name, 0);
            // Collects the latest key time over the bones, slots and events of this animation.
            float last = 0;
            ReadBoneKeys(clip, Get(a, "bones", path, Json::value_t::object, false),
                         Join(path, "bones"), last);
            ReadSlotKeys(clip, Get(a, "slots", path, Json::value_t::object, false),
                         Join(path, "slots"), last);
            ReadEventKeys(clip, Get(a, "events", path, Json::value_t::array, false),
                          Join(path, "events"), last);
            // With keys up to 1.2 s and an event at 1.5 s, a missing duration becomes 1.5. A
            // duration given in the file wins, even when it is shorter than the last key.
            clip.duration = Number(a, "duration", path, last);
            if (clip.duration < 0) throw FieldError{Join(path, "duration"), "must not be negative"};
        }
    }

    // Calls `read` with each key of a list, its path and its time; times must not go back.
    template <class Read>
    void ForEachKey(const Json& keys, const std::string& path, float& last, Read read) {
        // Starts afresh for each list, so separate channels need not be in step. Equal times are
        // allowed: 0, 0.5, 0.5 passes, while 0.5, 0.2 is an error.
        float previous = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string keyPath = Index(path, i);
            const Json& key = Entry(keys, i, path, Json::value_t::object);
            float time = Number(key, "time", keyPath, 0);
            if (time < 0) throw FieldError{Join(keyPath, "time"), "must not be negative"};
            if (time < previous)
                throw FieldError{Join(keyPath, "time"), "comes before the key before"};
            previous = time;
            // Raised before the key is handed on, so a key that `read` then skips still counts
            // towards the default duration.
            last = std::max(last, time);
            read(key, keyPath, time);
        }
    }

    void ReadBoneKeys(SkeletonAnimationClip& clip, const Json& bones, const std::string& path,
                      float& last) {
        for (auto& [boneName, channels] : bones.items()) {
            std::string bonePath = Join(path, boneName);
            if (!channels.is_object()) throw FieldError{bonePath, "must be an object"};
            BoneTimeline timeline;
            timeline.bone = data_.FindBone(boneName);
            // Describes how one list of keys is read: its member name, where its keys go, the
            // fields holding the values and the value used when a field is absent. A null `y`
            // means the channel has one value.
            struct Channel {
                const char* name;
                std::vector<BoneTimeline::Key>* keys;
                const char* x;
                const char* y;
                float fallback;
            };
            // The fallbacks are the values that change nothing: 0 for the channels that add, 1 for
            // scale, which multiplies. A scale key with only x = 2 at 0.5 s is stored as {0.5, 2,
            // 1}, and a rotate key of 30 degrees as {0.5, 30, 0}.
            for (const Channel& c : {Channel{"rotate", &timeline.rotate, "angle", nullptr, 0},
                                     Channel{"translate", &timeline.translate, "x", "y", 0},
                                     Channel{"scale", &timeline.scale, "x", "y", 1}}) {
                const Json& keys = Get(channels, c.name, bonePath, Json::value_t::array, false);
                ForEachKey(keys, Join(bonePath, c.name), last,
                           [&](const Json& key, const std::string& keyPath, float time) {
                               float x = Number(key, c.x, keyPath, c.fallback);
                               float y = c.y ? Number(key, c.y, keyPath, c.fallback) : 0;
                               c.keys->push_back({time, x, y});
                           });
            }
            // Tested after the keys were read, so a malformed key under an unknown bone still
            // fails the file, and its times still count towards the duration.
            if (timeline.bone < 0) {
                Skipped(bonePath, "no bone '" + boneName + "'");
                continue;
            }
            clip.bones.push_back(std::move(timeline));
        }
    }

    void ReadSlotKeys(SkeletonAnimationClip& clip, const Json& slots, const std::string& path,
                      float& last) {
        for (auto& [slotName, keys] : slots.items()) {
            std::string slotPath = Join(path, slotName);
            if (!keys.is_array()) throw FieldError{slotPath, "must be a list"};
            AttachmentTimeline timeline;
            timeline.slot = data_.FindSlot(slotName);
            ForEachKey(keys, slotPath, last,
                       [&](const Json& key, const std::string& keyPath, float time) {
                           std::string attachment = Text(key, "attachment", keyPath, false);
                           // An empty name is kept, since it is how a key hides the slot. For an
                           // unknown slot this test is passed over, which leaves the single
                           // warning below instead of one for each key.
                           if (timeline.slot >= 0 && !attachment.empty() &&
                               !HasAttachment(timeline.slot, attachment))
                               Skipped(keyPath, "no skin has the attachment '" + attachment + "'");
                           else
                               timeline.keys.push_back({time, std::move(attachment)});
                       });
            if (timeline.slot < 0) {
                Skipped(slotPath, "no slot '" + slotName + "'");
                continue;
            }
            clip.attachments.push_back(std::move(timeline));
        }
    }

    void ReadEventKeys(SkeletonAnimationClip& clip, const Json& events, const std::string& path,
                       float& last) {
        ForEachKey(events, path, last,
                   [&](const Json& key, const std::string& keyPath, float time) {
                       // A key without a name is an error, but a name missing from the events list
                       // only loses that key.
                       std::string name = Text(key, "name", keyPath, true);
                       if (const SkeletonEventData* event = data_.FindEvent(name))
                           clip.events.push_back({time, event});
                       else
                           Skipped(keyPath, "no event '" + name + "'");
                   });
    }

    std::string file_;
    // Not owned: Parse keeps the data alive while the Reader runs.
    SkeletonData& data_;
    // SkeletonData offers no list of its skins, so the names are noted here for HasAttachment.
    std::vector<std::string> skinNames_;
};

// Gives the skeleton's name: "anim/hero.json" becomes "hero".
std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Keyed by the path given to Load, not by the file found for it, so two spellings of one path are
// held separately.
std::map<std::string, std::shared_ptr<const SkeletonData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
    return skeletons;
}

}  // namespace

// The slot, the attachment and the default skin's entry share one name, which is how the setup
// pose finds the box. There are no animations, so FindAnimation returns null on a placeholder.
std::shared_ptr<const SkeletonData> SkeletonJson::Placeholder(const std::string& file) {
    auto data = std::make_shared<SkeletonData>(Stem(file));
    data->AddBone({"root"});
    data->AddSlot({"placeholder", 0, "placeholder"});
    auto box = std::make_shared<Attachment>();
    box->name = "placeholder";
    box->width = 1;
    box->height = 2;
    box->y = 1;  // standing on the object's position
    box->sprite = Sprite::Placeholder(data->name(), {box->width, box->height});
    data->AddSkin("default").SetAttachment(0, "placeholder", std::move(box));
    data->MarkPlaceholder();
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonJson::Parse(const std::string& text,
                                                        const std::string& file) {
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Skeleton '", file, "': (top level): not valid JSON; using a placeholder");
        return Placeholder(file);
    }
    auto data = std::make_shared<SkeletonData>(Stem(file));
    try {
        // The reader may throw with the data half filled. That object is then dropped and a new
        // placeholder returned, so no partial skeleton gets out.
        Reader(file, *data).Read(root);
    } catch (const FieldError& e) {
        Log::Error("Skeleton '", file, "': ", e.field, ": ", e.problem, "; using a placeholder");
        return Placeholder(file);
    } catch (const Json::exception& e) {
        // Errors raised by the JSON library carry no field path, so they are logged against the
        // top level.
        Log::Error("Skeleton '", file, "': (top level): ", e.what(), "; using a placeholder");
        return Placeholder(file);
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonJson::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Skeleton '", file, "': (file): cannot be read; using a placeholder");
        return Placeholder(file);
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse rejects as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file);
}

std::shared_ptr<const SkeletonData> SkeletonJson::Load(const std::string& path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto file = Resources::Find(path, ".json");
    std::shared_ptr<const SkeletonData> data;
    if (file) {
        data = ReadFile(*file);
    } else {
        Log::Error("Skeleton '", path, "': (file): missing in the resources; using a placeholder");
        data = Placeholder(path);
    }
    // Placeholders are cached too, so a missing or broken file is logged once and not tried again
    // until ClearCache.
    cache()[path] = data;
    return data;
}

// Skeletons already built keep their data through their own shared pointers; a later Load reads
// the file again and gives a separate object.
void SkeletonJson::ClearCache() {
    cache().clear();
}

}  // namespace engine
