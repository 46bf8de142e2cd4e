/*
 * Builds the confirmation window from the outside in: canvas, full-screen shade, panel, message
 * and two buttons, then hands the window and both buttons to an AndroidButtonsHandler. No click
 * listener is attached here. The handler sits on the canvas object rather than on the window, so
 * switching the window off leaves the handler active.
 */
#include "content/templates/minimize_guard.h"

#include "content/ui/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/device/android_buttons_handler.h"

namespace lastwall::content {

AndroidButtonsHandler* AddMinimizeGuard(int sortingOrder) {
    engine::Canvas* canvas = MakeCanvas("MinimizeGuard", sortingOrder);
    // The shade takes the taps around the window while it is open.
    engine::Image* window =
        MakeImage(canvas->transform(), "ConfirmMinimizeApp", "", Place::Stretch(), {0, 0, 0, 0.6f});
    engine::Transform* root = window->transform();
    MakeImage(root, "Panel", "Sprites/panel_frame", Place::At({0.5f, 0.5f}, {0, 0}, {760, 340}));
    // Dark letters on the light panel.
    MakeText(root, "Message", "_minimizeAppConfirm", 34,
             Place::At({0.5f, 0.5f}, {0, 60}, {680, 140}), engine::TextAnchor::MiddleCenter,
             {0.3f, 0.18f, 0.08f, 1});
    // The buttons mirror each other around the panel's centre: 260 wide at offsets of 160, they
    // span 30 to 290 on either side, leaving a gap of 60 and staying inside the panel's half width
    // of 380.
    engine::Button* confirm = MakeButton(root, "Confirm", "Sprites/button_green", "",
                                         Place::At({0.5f, 0.5f}, {160, -80}, {260, 84}));
    engine::Button* close = MakeButton(root, "Close", "Sprites/button_red", "",
                                       Place::At({0.5f, 0.5f}, {-160, -80}, {260, 84}));
    MakeText(confirm->transform(), "Text", "_btnYes", 34, Place::Stretch(8, 4, 8, 4));
    MakeText(close->transform(), "Text", "_btnNo", 34, Place::Stretch(8, 4, 8, 4));

    auto* guard = canvas->gameObject()->AddComponent<AndroidButtonsHandler>();
    guard->confirmMinimizeApp = window->gameObject();
    guard->but_confirmMinimizeApp = confirm;
    guard->but_closeWin = close;
    return guard;
}

}  // namespace lastwall::content
