#pragma once

#include <string>

namespace lastwall::testing {

// Folders of this build, compiled into one object only: compiles of everything else stay the same
// in every clone and worktree, so they share the compile cache.
const std::string& SourceDir();
const std::string& BinaryDir();
// The packaged resource folder the game reads by default.
const std::string& ResourceDir();

}  // namespace lastwall::testing
