/*
 * Reads a small record from filePath at Start, or fills in defaults and writes them at once, then
 * writes the record again on pause and quit. With an empty filePath the defaults are still set,
 * but nothing is written.
 */
#include "core/shell/save_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "platform/text/number_text.h"

namespace lastwall {

void SaveSystem::Start() {
    std::ifstream in(filePath);
    if (!filePath.empty() && in) {
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (platform::FromJson(text.str(), data, &error)) {
            engine::Log::Debug("Welcome: ", data.name, " Your Age: ", data.age);
            return;
        }
        // A file that does not parse goes on to the defaults below, and Write then replaces its
        // content.
        engine::Log::Error("SaveSystem:: ", filePath, " cannot be read: ", error);
    }
    engine::Log::Debug("No data");
    SetName("Player");
    SetAge("17");
    Write();
}

void SaveSystem::SetName(const std::string& name) {
    if (name.empty()) {
        engine::Log::Debug("Empty name");
        return;
    }
    data.name = name;
    engine::Log::Debug("Your name ", name);
}

void SaveSystem::SetAge(const std::string& age) {
    if (age.empty()) {
        engine::Log::Debug("Empty age");
        return;
    }
    // Text that ParseInt gives no value for is stored as age 0.
    data.age = platform::ParseInt(age).value_or(0);
    engine::Log::Debug("Your age ", age);
}

// The flag is ignored, so each call writes the record.
void SaveSystem::OnApplicationPause(bool) {
    Write();
}

void SaveSystem::OnApplicationQuit() {
    Write();
}

void SaveSystem::Write() const {
    if (filePath.empty()) return;
    if (auto failure = engine::ReplaceFileAtomically(filePath, platform::ToJson(data)))
        engine::Log::Error("SaveSystem:: ", *failure);
}

}  // namespace lastwall
