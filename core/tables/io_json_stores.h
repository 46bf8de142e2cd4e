#pragma once

#include "core/tables/io_json_data.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace lastwall {

// A store of one record kind. The first store created becomes the kind's Instance; a later copy
// destroys its own object while the first one lives. `Kind` supplies kFolder and kFile.
template <class Kind>
class SingleInstanceStore : public IOJsonData {
public:
    static inline engine::Handle<Kind> Instance;

    void Awake() override {
        if (!Instance) {
            Instance = static_cast<Kind*>(this);
        } else if (Instance.get() != this) {
            engine::Destroy(gameObject());
        }
        folderStr = Kind::kFolder;
        fileStr = Kind::kFile;
    }
};

class IOJsonWeapon : public SingleInstanceStore<IOJsonWeapon> {
public:
    static constexpr const char* kFolder = "Weapons";
    static constexpr const char* kFile = "weapon";
};

class IOJsonBooster : public SingleInstanceStore<IOJsonBooster> {
public:
    static constexpr const char* kFolder = "Boosters";
    static constexpr const char* kFile = "booster";
};

class IOJsonDefender : public SingleInstanceStore<IOJsonDefender> {
public:
    static constexpr const char* kFolder = "Defenders";
    static constexpr const char* kFile = "defender";
};

class IOJsonUnit : public SingleInstanceStore<IOJsonUnit> {
public:
    static constexpr const char* kFolder = "Units";
    static constexpr const char* kFile = "unit";
};

class IOJsonLocale : public SingleInstanceStore<IOJsonLocale> {
public:
    static constexpr const char* kFolder = "Locale";
    static constexpr const char* kFile = "loc";
};

// The dialogue records and their index (Dialogues/dialogue0_ALL).
class IOJsonDialogue : public SingleInstanceStore<IOJsonDialogue> {
public:
    static constexpr const char* kFolder = "Dialogues";
    static constexpr const char* kFile = "dialogue";
};

// Room levels are plain JSON: "roomLevel" is not an encrypted stem.
class IOJsonRoomLevel : public SingleInstanceStore<IOJsonRoomLevel> {
public:
    static constexpr const char* kFolder = "RoomLevels";
    static constexpr const char* kFile = "roomLevel";
};

// Adds a store of every kind above and the level store to `object`, for a scene that reads the
// data tables (or, at design time, writes them).
void AddDataTableStores(engine::GameObject& object);

}  // namespace lastwall
