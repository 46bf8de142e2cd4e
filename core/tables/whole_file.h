#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace lastwall {

// Whole-file reads and writes of the design-time record files.

// A record file that cannot be written; its text names the file and the reason. It stops the
// design-time tool that was writing.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces the file with `text`, making missing folders first; throws FileWriteError when it
// cannot.
void WriteWholeFile(const std::string& path, const std::string& text);

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace lastwall
