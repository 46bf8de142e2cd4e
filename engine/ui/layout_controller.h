#pragma once

namespace engine {

// A UI component that places or restyles things once a frame, in the layout pass (layout
// groups, sliders' fill and handle, widgets' state colours). Parents arrange before children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ArrangeLayout() = 0;
};

}  // namespace engine
