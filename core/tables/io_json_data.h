#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "platform/json/record.h"

namespace lastwall {

// The data-table store: turns a record kind and a number into a resource name, reads that
// resource (decrypting the encrypted kinds) and parses it into a record; at design time it writes
// a record back as a file under the resource folder. Each kind derives from it and only fixes the
// folder and the file stem. Nothing is cached: every read goes to the resource again.
class IOJsonData : public engine::Component {
public:
    IOJsonData();

    // Builds the file path of a record ("Config" takes the extension's place when `config`).
    void GetPath(int fileId, bool config, const std::string& secondNum);

    // One record, or nothing when the resource is missing, empty, does not decrypt or does not
    // parse (each logged as an error).
    template <class T>
    std::optional<T> GetDataForNum(int UnitNum, const std::string& secondNum) {
        return LoadDataFromJSON<T>(UnitNum, secondNum);
    }

    // GetDataForNum for a record that may not exist (a level without a dialogue of that id): a
    // missing resource is a debug line; one that does not decrypt or parse is still an error.
    template <class T>
    std::optional<T> FindDataForNum(int UnitNum, const std::string& secondNum) {
        return LoadDataFromJSON<T>(UnitNum, secondNum, engine::LogLevel::Debug);
    }
    template <class T>
    std::optional<T> LoadDataFromJSON(int fileNum, const std::string& secondNum,
                                      engine::LogLevel missingLevel = engine::LogLevel::Error) {
        std::optional<std::string> json = LoadRecordJson(fileNum, secondNum, missingLevel);
        if (!json) return std::nullopt;
        T record;
        std::string error;
        if (!platform::FromJson(*json, record, &error)) {
            ReportUnparsable(fileNum, secondNum, error);
            return std::nullopt;
        }
        return record;
    }

    // Writes one record file, replacing any file there and making missing folders (design time);
    // throws FileWriteError when the file cannot be written.
    template <class T>
    void SaveData2File(const T& obj, int numFile, const std::string& secondNum) {
        SaveJson2File(platform::ToJson(obj), numFile, secondNum);
    }
    // The same for a record that writes its own JSON text (the room levels).
    void SaveJson2File(const std::string& json, int numFile, const std::string& secondNum);

    // The resource name of a record: folder, "/", stem, number and second part.
    std::string ResourceName(int fileNum, const std::string& secondNum) const;

    // Paths of the record addressed last.
    const std::string& filePath() const { return path; }
    const std::string& shortFilePath() const { return short_path; }

    std::string folderStr;
    std::string fileStr;

private:
    std::optional<std::string> LoadRecordJson(int fileNum, const std::string& secondNum,
                                              engine::LogLevel missingLevel);
    void ReportUnparsable(int fileNum, const std::string& secondNum, const std::string& error);

    std::string path;
    std::string short_path;
    std::string className;
};

}  // namespace lastwall
