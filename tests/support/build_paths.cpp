/*
 * Each string is made on the first call and then handed out by reference, so callers share one
 * object for the program's life.
 */
#include "support/build_paths.h"

#include "engine/core/runtime.h"

namespace lastwall::testing {

const std::string& SourceDir() {
    static const std::string dir = LASTWALL_SOURCE_DIR;
    return dir;
}

const std::string& BinaryDir() {
    static const std::string dir = LASTWALL_BINARY_DIR;
    return dir;
}

const std::string& ResourceDir() {
    static const std::string dir = engine::DefaultResourceDir();
    return dir;
}

}  // namespace lastwall::testing
