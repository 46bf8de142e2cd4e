#pragma once

#include <string>

#include "engine/core/component.h"

namespace lastwall {

// Logs who disabled its object: the object and the stack at that moment.
class CheckDisable : public engine::Component {
public:
    void OnDisable() override;

    static std::string CurrentStack();
};

}  // namespace lastwall
