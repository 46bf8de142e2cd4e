#pragma once

#include <string>

#include "engine/core/component.h"

namespace lastwall {

// A text on a scene object: what a count-up writes to. Any label with SetText(std::string)
// serves the counter as well.
class TextTarget : public engine::Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace lastwall
