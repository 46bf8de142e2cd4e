#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue shown by a fill growing from the left (and a handle at
// its end); pressing or dragging sets it from the pointer.
class Slider : public Selectable, public IDragHandler {
public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized) {
        SetValue(minValue + (maxValue - minValue) * normalized);
    }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void ArrangeLayout() override;

private:
    float Clamp(float value) const;
    void SetFromPointer(const PointerEventData& data);
    float value_ = 0;
};

}  // namespace engine
