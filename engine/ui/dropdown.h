#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class GameObject;
class Image;
class TextGraphic;

// A list of options showing the chosen one in its caption. A click opens the list below it
// (drawn above every canvas); choosing an option sets the value and closes it, and a click
// anywhere else closes it too.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    TextGraphic* captionText = nullptr;
    Image* captionImage = nullptr;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; a change shows the new option and runs the listeners.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // Shows the current option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return list_.get() != nullptr; }

    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    int Clamp(int value) const;
    int value_ = 0;
    Handle<GameObject> list_;
    // A clear screen-wide layer just below the open list that takes the clicks around it.
    Handle<GameObject> blocker_;
};

}  // namespace engine
