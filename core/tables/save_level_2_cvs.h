#pragma once

#include <string>

#include "core/tables/io_json_data.h"
#include "core/tables/level_wave_data.h"
#include "engine/core/handle.h"

namespace lastwall {

// The level store ("Levels"/"level", encrypted). Unlike the other stores the newest one created
// is the Instance. At design time it also keeps the level configuration copy, the importer's full
// working record, as plain JSON in the persistent data folder.
class SaveLevel2CVS : public IOJsonData {
public:
    static inline engine::Handle<SaveLevel2CVS> Instance;

    void Awake() override;

    // Path of a level's configuration copy, kept in `path`: "level<N>.json", followed by "Config"
    // when `config` is set, under Resources/Levels of the persistent data folder.
    void GetPath2(int levelNum, bool config);
    // Writes the plain JSON copy of a level (design time); throws FileWriteError when it cannot.
    void SaveDataConfig2File(const LevelWaveFromFile& obj, int levelNum);
    // Reads the copy the importer writes (the "Config" name) into `obj`; when there is none, the
    // previous `obj` is returned.
    const LevelWaveFromFile& LoadDataFromLevelConfigJSON(int levelNum);
    // True when the file at `path` exists; its record then replaces `obj` (a copy that does not
    // parse is logged and leaves `obj` alone).
    bool LoadDataConfigFromFile();

    int tMP_Variable = 11;
    std::string jsonData = "Random text";
    LevelWaveFromFile obj;
    LevelWaveSerialaiseData obj2;
    std::string path;
};

}  // namespace lastwall
