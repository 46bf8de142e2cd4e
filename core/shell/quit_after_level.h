#pragma once

#include <string>

#include "engine/core/component.h"

namespace lastwall {

// The end of a run started with --quit-after-level: once the level is over (a result panel has
// shown its results, or a button has left the level) and no save is pending, the run ends.
class QuitAfterLevel : public engine::Component {
public:
    // Makes the watcher, which lives for the whole run.
    static void Install();
    // The battle's word that the level is over; `how` names the way for the log. The first word
    // counts; without a watcher it does nothing.
    static void LevelOver(const std::string& how);
    // The watcher has ended the run.
    static bool HasQuit() { return quit_; }

    void Update() override;

private:
    static inline bool installed_ = false;
    static inline std::string over_;
    static inline bool quit_ = false;
};

}  // namespace lastwall
