/*
 * Returns the resource folder path that a build macro fixes.
 */
#include "engine/core/runtime.h"

namespace engine {

const char* DefaultResourceDir() {
    return LASTWALL_DEFAULT_RESOURCE_DIR;
}

}  // namespace engine
