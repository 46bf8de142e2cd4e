#pragma once

#include <optional>
#include <string>

namespace platform {

// Small files the service stand-ins keep in the data folder.

// The file's text; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadDataFile(const std::string& path);
// Replaces the file atomically (see engine::ReplaceFileAtomically); the reason of a failure, or
// nothing.
std::optional<std::string> ReplaceDataFile(const std::string& path, const std::string& text);
// Renames a file that could not be used to "<path>.corrupt-<seconds>" and returns that name.
std::string MoveDataFileAside(const std::string& path);

}  // namespace platform
