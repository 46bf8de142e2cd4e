#pragma once

namespace lastwall {
class TutorialManager;
}

namespace lastwall::content {

// The tutorial script with its four full-screen story overlays (hidden), for the start scene's
// managers that live for the whole run.
TutorialManager* AddTutorialManager();

}  // namespace lastwall::content
