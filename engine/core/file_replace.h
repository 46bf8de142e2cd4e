#pragma once

#include <optional>
#include <string>

namespace engine {

// Replaces the file at `path` with `text` so that a crash or power cut at any moment leaves
// either the old file or the new one whole: the text goes to "<path>.tmp", is flushed to the
// disk, renamed over `path`, and the folder is flushed so the rename itself is kept. Returns the
// reason of a failure (the old file is then untouched), or nothing.
std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace engine
