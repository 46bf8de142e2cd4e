#pragma once

#include "engine/core/component.h"

namespace lastwall {

// The battle as the tutorial script drives it: the battle manager, which registers itself with
// the tutorial when it is created.
class TutorialBattle : public engine::Component {
public:
    virtual void StartGame() = 0;
};

// The home screen as the tutorial script drives it; it registers itself with the tutorial when it
// is created.
class TutorialHome : public engine::Component {
public:
    virtual void LoadScene() = 0;
    virtual void StartBattle() = 0;
    virtual void SetActiveMenu(bool _act) = 0;
    virtual void SetActiveShopUI(bool _act) = 0;
};

}  // namespace lastwall
