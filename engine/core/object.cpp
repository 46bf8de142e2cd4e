/*
 * Gives each object its id and the shared life flag that handles read.
 */
#include "engine/core/handle.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

int detail::NextInstanceId() {
    // Raised before it is returned, so ids start at 1.
    return ++nextInstanceId;
}

Object::Object() : alive_(std::make_shared<bool>(true)), id_(detail::NextInstanceId()) {}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
