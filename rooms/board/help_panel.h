/*
 * Declares the panel that shows and hides the help window, reached by other code through a static
 * handle.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
}

namespace lastwall {

// The help window of levels with very large numbers.
class HelpPanel : public engine::Component {
public:
    static inline engine::Handle<HelpPanel> Instance;
    engine::Handle<engine::Button> btnOpenHelp;
    engine::Handle<engine::Button> btnCloseHelp;
    engine::Handle<engine::Button> btnCloseHelp2;
    engine::Handle<engine::GameObject> HelpWin;

    // Set in Awake, ahead of Start, so that GridManager's help coroutine finds the panel.
    void Awake() override { Instance = this; }
    void Start() override;
    void OpenHelpWin();
    void CloseHelpWin();
};

}  // namespace lastwall
