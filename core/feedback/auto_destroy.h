#pragma once

#include "engine/core/component.h"

namespace lastwall {

// Hides its object a fixed time after it was shown; the object stays for reuse.
class AutoDestroy : public engine::Component {
public:
    bool onlyDisactive = false;
    float destroyAfterTime = 3;

    void OnEnable() override;
    void Init(float delay);

private:
    engine::Routine HideCo();
};

}  // namespace lastwall
