/*
 * Replaces a file by way of a temporary one next to it. The order carries the guarantee: write,
 * flush, close, rename, then flush the folder. A failure before the rename succeeds removes the
 * temporary file and returns the system's reason.
 */
#include "engine/core/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::string Reason() {
    return std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        // One write may take only part of the text, so the loop continues from the count so far;
        // an interrupted call is repeated.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder's entries, so a rename inside it survives a power cut.
std::optional<std::string> SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "save.txt" has no parent path and lies in the working folder.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "cannot open the folder " + folder + ": " + Reason();
    const bool synced = ::fsync(fd) == 0;
    // Read before close, which may overwrite errno.
    const std::string reason = synced ? "" : Reason();
    ::close(fd);
    if (!synced) return "cannot flush the folder " + folder + ": " + reason;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + temporary + ": " + Reason();
    const auto fail = [&temporary](const std::string& what) {
        // Saved before unlink can change errno; for the same reason callers run fail before
        // closing.
        const std::string reason = Reason();
        ::unlink(temporary.c_str());
        return what + temporary + ": " + reason;
    };
    if (!WriteAll(fd, text)) {
        auto failure = fail("cannot write ");
        ::close(fd);
        return failure;
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        auto failure = fail("cannot flush ");
        ::close(fd);
        return failure;
    }
    if (::close(fd) != 0) return fail("cannot close ");
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = Reason();
        ::unlink(temporary.c_str());
        return "cannot replace " + path + ": " + reason;
    }
    return SyncFolder(path);
}

}  // namespace engine
