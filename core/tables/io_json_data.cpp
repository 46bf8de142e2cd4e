/*
 * Does the untemplated half of the table store: naming a record, reading its text and writing it
 * back. Loading asks the resource system by name, while saving writes to the file path that
 * GetPath builds. Both ask the cipher about the file stem, so a kind is encrypted and decrypted by
 * the same rule. The folder and stem must be set before any call.
 */
#include "core/tables/io_json_data.h"

#include <filesystem>

#include "core/tables/table_cipher.h"
#include "core/tables/whole_file.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace lastwall {

IOJsonData::IOJsonData() : className("IOJsonData:: ") {}

std::string IOJsonData::ResourceName(int fileNum, const std::string& secondNum) const {
    return folderStr + "/" + fileStr + std::to_string(fileNum) + secondNum;
}

void IOJsonData::GetPath(int fileId, bool config, const std::string& secondNum) {
    std::string extension = table_cipher::CheckWhatFileEncrypt(fileStr)
                                ? std::string(table_cipher::criptExtension)
                                : ".json";
    // This replaces the whole extension, dot included: stem roomLevel with id 4 gives
    // roomLevel4Config instead of roomLevel4.json.
    if (config) extension = "Config";
    std::filesystem::path shortPath = std::filesystem::path(folderStr) /
                                      (fileStr + std::to_string(fileId) + secondNum + extension);
    short_path = shortPath.string();
    path = (std::filesystem::path(engine::Resources::Root()) / shortPath).string();
    engine::Log::Debug(className, "GetPath:: short_path = ", path);
}

std::optional<std::string> IOJsonData::LoadRecordJson(int fileNum, const std::string& secondNum,
                                                      engine::LogLevel missingLevel) {
    // The read below goes by resource name, without an extension; this call only refreshes the
    // paths for the log and for filePath().
    GetPath(fileNum, false, secondNum);
    const std::string name = ResourceName(fileNum, secondNum);
    const bool encrypted = table_cipher::CheckWhatFileEncrypt(fileStr);
    std::optional<std::string> text = engine::Resources::LoadText(name);
    engine::Log::Debug(className, path, encrypted ? "  path   " : "  path ", name);
    if (!text || text->empty()) {
        const std::string failure = className + (encrypted ? "" : "Q9 Check ") +
                                    "Failed to load JSON file at path: " + name;
        // The caller picks the level because some records may be absent; a failed decryption below
        // is an error regardless.
        engine::Log::Write(missingLevel, failure);
        engine::Log::Debug(failure);
        return std::nullopt;
    }
    if (!encrypted) return text;
    std::optional<std::string> json = table_cipher::DecryptString(*text);
    if (!json) {
        engine::Log::Error(className, "Failed to decrypt the resource ", name,
                           ": it is not a text encrypted with this build's key");
    }
    return json;
}

void IOJsonData::ReportUnparsable(int fileNum, const std::string& secondNum,
                                  const std::string& error) {
    engine::Log::Error(className, "Failed to parse the resource ", ResourceName(fileNum, secondNum),
                       ": ", error);
}

void IOJsonData::SaveJson2File(const std::string& json, int numFile, const std::string& secondNum) {
    // Has to run first, since it sets the path that the write uses.
    GetPath(numFile, false, secondNum);
    const std::string text =
        table_cipher::CheckWhatFileEncrypt(fileStr) ? table_cipher::EncryptString(json) : json;
    WriteWholeFile(path, text);
}

}  // namespace lastwall
