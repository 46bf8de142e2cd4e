#pragma once

#include <string>

#include "core/profile/plr_prof_data.h"

namespace lastwall {

// The save file "gameData.json" in the persistent data folder: line 1 the record's JSON, then
// "\n" and line 2, the Base64 of the AES encryption of line 1's MD5 hex digest (no final line
// feed). A file without a matching line 2 is refused and left where it is.
class PlrProfSaveManager {
public:
    // Full path of the file, set again by every load and save.
    static inline std::string path;
    // A save file that exists but could not be read by the last load; no write replaces it.
    static inline std::string keptFile;

    static std::string GetGameDataPath();
    // Replaces the file atomically (temporary file, flush, rename, folder flush), so a failed write
    // leaves the old file whole. False, with an error line, when the file cannot be written or is
    // the kept file.
    static bool SaveJsonData(const PlrProfData& obj);
    // The saved record, or `obj` when the file is missing, cannot be read or fails its check.
    static PlrProfData LoadJsonData(PlrProfData obj);
    // The legacy profile store: the record kept as JSON under a preference key, else a new one.
    static PlrProfData Load(const std::string& key);
};

}  // namespace lastwall
