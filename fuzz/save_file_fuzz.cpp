// The save file gameData.json (the record's line and its integrity line) through the game's
// loader; a file that loads is saved and must load again to the same record.
#include "core/profile/player_profile.h"
#include "core/profile/plr_prof_save_manager.h"
#include "fuzz_support.h"
#include "platform/json/record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using lastwall::PlrProfSaveManager;
    auto& scratch = lastwall::fuzz::Scratch::Get();
    const std::filesystem::path file = PlrProfSaveManager::GetGameDataPath();
    scratch.WriteFile(file, bytes, size);
    const lastwall::PlrProfData loaded = PlrProfSaveManager::LoadJsonData({});
    if (!PlrProfSaveManager::keptFile.empty()) return 0;
    if (!PlrProfSaveManager::SaveJsonData(loaded)) abort();
    const lastwall::PlrProfData again = PlrProfSaveManager::LoadJsonData({});
    if (platform::ToJson(again) != platform::ToJson(loaded)) abort();
    return 0;
}
