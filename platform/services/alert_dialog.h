#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace platform {

struct AlertButton {
    std::string label;
    std::function<void()> onClick;
};

// What a modal alert shows: a message without a title and one or two buttons.
struct AlertDialogContent {
    std::string message;
    AlertButton positive;
    std::optional<AlertButton> negative;
};

// The system's modal alert, drawn by the engine: above everything else, kept across scene
// loads, not cancellable (outside taps and the back key do nothing); a press on either button
// closes it and then runs that button's handler, on the main thread.
class AlertDialog : public engine::Component {
public:
    // Builds and shows a dialog at once (call on the main thread).
    static void Show(AlertDialogContent content);
    // Dialogs on the screen now.
    static int OpenCount();

    const AlertDialogContent& content() const { return content_; }

private:
    void Press(const AlertButton& button);
    AlertDialogContent content_;
};

}  // namespace platform
