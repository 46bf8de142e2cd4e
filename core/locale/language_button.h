#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace lastwall {

// The check mark of a language button: shown while its language is the chosen one.
class LanguageButton : public engine::Component {
public:
    // The button's LOCALE_LIST index; kAlwaysChecked shows the mark whatever the language.
    static constexpr int kAlwaysChecked = -100;
    int id = 0;
    engine::Handle<engine::GameObject> checkBoxIcon;

    void Update() override;
};

}  // namespace lastwall
