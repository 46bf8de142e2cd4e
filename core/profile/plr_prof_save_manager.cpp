/*
 * Moves the profile record between memory and its save file, with an optional integrity line after
 * the JSON. Saving turns the record into text, appends the encrypted digest and replaces the file
 * in one step; loading reads the whole file, checks the digest and only then parses. The two
 * directions share keptFile: a load that meets a read error sets it, and saves to that path are
 * refused until another load clears it. A load therefore has to come before the first save for
 * this protection to work.
 */
#include "core/profile/plr_prof_save_manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "core/profile/player_profile.h"
#include "engine/core/file_replace.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "platform/json/record.h"

namespace lastwall {

namespace {

// What reading the save file found: no file at all, the reason it could not be read, or its
// text.
struct ReadResult {
    bool missing = false;
    std::optional<std::string> failure;
    std::string text;
};

ReadResult ReadSaveFile(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is kept apart from other errors because it is the normal first start:
        // saving may then create the file, while any other error blocks saving.
        if (errno == ENOENT) return {.missing = true};
        return {.failure = std::strerror(errno)};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Copied before close, which may itself change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            return {.failure = reason};
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return {.text = std::move(text)};
}

// The record read from a checked text over a new-game record; `fallback` when it is no record.
PlrProfData ParseChecked(const std::string& json, PlrProfData fallback) {
    PlrProfData record;
    std::string error;
    if (!platform::FromJson(json, record, &error)) {
        engine::Log::Error("LoadJsonData::The saved profile cannot be read: ", error);
        return fallback;
    }
    // Done after a successful parse only; the fallback is returned just as the caller passed it.
    record.PadShortLists();
    return record;
}

}  // namespace

std::string PlrProfSaveManager::GetGameDataPath() {
    return PlayerProfile::GetFilePath("", "gameData", ".json");
}

bool PlrProfSaveManager::SaveJsonData(const PlrProfData& obj) {
    path = GetGameDataPath();
    if (path == keptFile) {
        engine::Log::Error("PlrProfSaveManager::SaveJsonData:: the profile was not saved: ", path,
                           " could not be read when the game started, so this run keeps it");
        return false;
    }
    std::string text = platform::ToJson(obj);
    if (PlayerProfile::isEncriptHash) {
        text += "\n" + PlayerProfile::EncryptString(PlayerProfile::CalculateMD5Hash(text));
    }
    if (auto failure = engine::ReplaceFileAtomically(path, text)) {
        engine::Log::Error("PlrProfSaveManager::SaveJsonData:: the profile was not saved: ",
                           *failure);
        return false;
    }
    return true;
}

PlrProfData PlrProfSaveManager::LoadJsonData(PlrProfData obj) {
    path = GetGameDataPath();
    // Cleared first, so a block left by an earlier load does not outlast a load that can read the
    // file.
    keptFile.clear();
    const ReadResult read = ReadSaveFile(path);
    if (read.missing) {
        engine::Log::Debug("LoadJsonData::File.IsNotExists ", path);
        return obj;
    }
    if (read.failure) {
        engine::Log::Error("LoadJsonData::The save file ", path, " cannot be read: ", *read.failure,
                           "; this run plays a new game and leaves the file as it is");
        keptFile = path;
        return obj;
    }
    const std::string& text = read.text;
    engine::Log::Debug("LoadJsonData::File.Exists ", path);
    if (!PlayerProfile::isEncriptHash) {
        engine::Log::Debug("LoadJsonData::File dont have shifr");
        return ParseChecked(text, std::move(obj));
    }
    engine::Log::Debug("LoadJsonData::File is shifred");
    const size_t firstBreak = text.find('\n');
    const std::string line1 = text.substr(0, firstBreak);
    // A file of one line only, as written with isEncriptHash off, has no digest and falls through
    // to the integrity error.
    if (firstBreak != std::string::npos) {
        const size_t secondBreak = text.find('\n', firstBreak + 1);
        // Without a second break the count wraps to a huge number and substr stops at the end of
        // the text. In "{}\nabc\n" the breaks are at 2 and 6, so the count is 6 - 2 - 1 = 3 and
        // gives "abc".
        const std::string line2 = text.substr(firstBreak + 1, secondBreak - firstBreak - 1);
        std::optional<std::string> hash = PlayerProfile::DecryptString(line2);
        if (hash && *hash == PlayerProfile::CalculateMD5Hash(line1)) {
            engine::Log::Debug("LoadJsonData::Hashes is ravny");
            return ParseChecked(line1, std::move(obj));
        }
    }
    engine::Log::Error("LoadJsonData::Data integrity check failed. Hashes do not match.");
    return obj;
}

PlrProfData PlrProfSaveManager::Load(const std::string& key) {
    PlrProfData record;
    if (engine::Prefs::HasKey(key)) {
        std::string error;
        if (!platform::FromJson(engine::Prefs::GetString(key), record, &error)) {
            engine::Log::Error("PlrProfSaveManager::Load:: the profile under ", key,
                               " cannot be read: ", error);
        }
    }
    return record;
}

}  // namespace lastwall
