#include "engine/core/handle.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

Object::Object() : alive_(std::make_shared<bool>(true)), id_(++nextInstanceId) {}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
