/*
 * Keeps a level's working record on disk as plain JSON. Saving and loading both have GetPath2 set
 * the shared `path` first, so LoadDataConfigFromFile called alone reads whichever path was built
 * last.
 */
#include "core/tables/save_level_2_cvs.h"

#include <filesystem>

#include "core/tables/whole_file.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace lastwall {

void SaveLevel2CVS::Awake() {
    Instance = this;
    folderStr = "Levels";
    fileStr = "level";
}

void SaveLevel2CVS::GetPath2(int levelNum, bool config) {
    std::string fileName = "level" + std::to_string(levelNum) + ".json";
    // The suffix goes after the extension: level 3 gives "level3.json", or "level3.jsonConfig"
    // with the flag set.
    if (config) fileName += "Config";
    path = (std::filesystem::path(engine::Application::persistentDataPath()) / "Resources" /
            "Levels" / fileName)
               .string();
}

void SaveLevel2CVS::SaveDataConfig2File(const LevelWaveFromFile& obj, int levelNum) {
    GetPath2(levelNum, true);
    WriteWholeFile(path, platform::ToJson(obj));
}

const LevelWaveFromFile& SaveLevel2CVS::LoadDataFromLevelConfigJSON(int levelNum) {
    GetPath2(levelNum, true);
    LoadDataConfigFromFile();
    return obj;
}

bool SaveLevel2CVS::LoadDataConfigFromFile() {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return false;
    // Parsed into a local first, so a text that fails halfway cannot leave `obj` partly
    // overwritten.
    LevelWaveFromFile loaded;
    std::string error;
    if (platform::FromJson(*text, loaded, &error)) {
        obj = std::move(loaded);
    } else {
        engine::Log::Error("SaveLevel2CVS:: Failed to parse the level copy ", path, ": ", error);
    }
    return true;
}

}  // namespace lastwall
