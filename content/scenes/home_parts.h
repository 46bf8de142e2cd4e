#pragma once

#include <functional>
#include <string>

#include "content/ui/ui_builder.h"
#include "engine/core/game_object.h"

namespace lastwall {
class MainMenuHomeScene;
}

// The builders of the home screen's parts, each in a file of its own, and what they share.
namespace lastwall::content {

inline const engine::Color kHomeDim{0, 0, 0, 0.65f};
// Texts on the light panels.
inline const engine::Color kHomeInk{0.25f, 0.15f, 0.08f, 1};

// A full-screen dimmed window holding a panel frame of `size`; returns the frame.
engine::Transform* MakeHomeWindow(engine::Transform* parent, const std::string& name,
                                  engine::Vec2 size);
// A button bound to `action` (the label may be empty).
engine::Button* MakeHomeButton(engine::Transform* parent, const std::string& name,
                               const std::string& sprite, const std::string& label,
                               const Place& place, std::function<void()> action);
// The round close button at the top right of a frame.
engine::Button* MakeCloseButton(engine::Transform* frame, std::function<void()> action);

// The menu panel: titles, currency counts, the play buttons and the settings button.
void AddHomeMenu(MainMenuHomeScene& home, engine::Transform* safe);
// The level map panel.
void AddHomeMap(MainMenuHomeScene& home, engine::Transform* safe);
// The settings panel with its switches, items, the hidden tap lock and the test panel.
void AddHomeSettings(MainMenuHomeScene& home, engine::Transform* root);
// The hidden test panel under `holder`.
void AddHomeTestPanel(engine::Transform* holder);
// The need-coins, coins-for-gems and need-gems windows, the loading panel and the language
// chooser.
void AddHomeWindows(MainMenuHomeScene& home, engine::Transform* root);
// The gem offer inside the energy module's buy window.
void AddEnergyGemOffer(engine::GameObject* buyWindow);

}  // namespace lastwall::content
