#pragma once

#include <optional>
#include <string>

namespace lastwall {

// Whole-file reads and writes of the design-time record files.

// Replaces the file with `text`, making missing folders first; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& text);

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace lastwall
