#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// The stand-in's visible advertisement: a window above the whole game that takes every pointer,
// with the kind of advertisement, a countdown and a close button. It closes itself when the
// countdown ends (watched to the end) or earlier by the button (left early).
class PlaceholderAd : public engine::Component {
public:
    // Opens the window for `seconds` of real time; `closed` gets whether it was watched to the end.
    static PlaceholderAd* Open(const std::string& kind, double seconds,
                               std::function<void(bool watched)> closed);

    void Update() override;
    // The close button.
    void Close();

    double remainingSeconds() const { return remaining_; }

private:
    void Finish(bool watched);
    void ShowCountdown();

    std::function<void(bool)> closed_;
    engine::Text* countdown_ = nullptr;
    double remaining_ = 0;
};

}  // namespace platform
