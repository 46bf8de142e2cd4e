// The settings panel: sound and music switches, the control mode, the language, the device code,
// the social pages and quitting; its title and a hidden corner are the test panel's tap lock.
#include "content/scenes/home_parts.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/menu/main_menu_home_scene.h"
#include "home/settings/control_button_set.h"
#include "home/settings/copy_device_id.h"

namespace lastwall::content {

namespace {
// Returns the icon instead of the button: the click is already bound here, and what the caller
// still needs is the image that shows the state.
engine::Image* SwitchButton(engine::Transform* frame, const std::string& name, engine::Vec2 at,
                            std::function<void()> action) {
    engine::Button* button =
        MakeHomeButton(frame, name, "Sprites/button_round", "",
                       Place::At({0.5f, 0.5f}, at, {100, 100}), std::move(action));
    engine::Image* icon =
        MakeImage(button->transform(), "Icon", "", Place::Stretch(20, 20, 20, 20));
    icon->raycastTarget = false;
    return icon;
}

void AddSoundSwitches(MainMenuHomeScene& home, engine::Transform* frame) {
    // The buttons are 100 wide with centres 120 apart, so a gap of 20 stays between sound and
    // music.
    home.soundImage = SwitchButton(frame, "TurnSound", {-250, 100}, [&home] { home.TurnSound(); });
    home.musicImage = SwitchButton(frame, "TurnMusic", {-130, 100}, [&home] { home.TurnMusic(); });
    // Both states of each switch are loaded up front and stored beside its icon, so a change of
    // state needs no loading.
    home.soundImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_on");
    home.soundImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_sound_off");
    home.musicImageOn = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_on");
    home.musicImageOff = engine::Sprites::LoadOrPlaceholder("Sprites/icon_music_off");
}

// Binds no click itself: ControlButtonSet receives the button along with the objects that show the
// mode. It needs nothing from the home component, which is why none is passed in.
void AddControlSwitch(engine::Transform* frame) {
    engine::Button* button = MakeButton(frame, "ControlButtonSet", "Sprites/button_blue", "",
                                        Place::At({0.5f, 0.5f}, {150, 100}, {300, 100}));
    engine::Transform* t = button->transform();
    auto* item = button->gameObject()->AddComponent<ControlButtonSet>();
    item->button = button;
    engine::Image* box =
        MakeImage(t, "CheckBox", "Sprites/slot_frame", Place::At({0, 0.5f}, {14, 0}, {60, 60}));
    box->raycastTarget = false;
    item->checkBoxIcon2 = MakeImage(box->transform(), "checkBoxIcon2", "Sprites/star_full",
                                    Place::Stretch(8, 8, 8, 8))
                              ->gameObject();
    // The texts start at 84 to clear the check box, which ends at 74. Of the button's 100 units of
    // height, this title takes 46 to 94 and the guide lines below it 8 to 46.
    item->text_joustic =
        MakeText(t, "text_joustic", "_ttlJoystick", 30, Place::Stretch(84, 46, 10, 6))
            ->gameObject();
    // The two guides fill the same rectangle, so no more than one of them may be active at a time
    // or their texts overlap.
    item->JoystickPanelGuide =
        MakeText(t, "JoystickPanelGuide", "_ttlJoystickGuide", 22, Place::Stretch(84, 8, 10, 54))
            ->gameObject();
    item->OneTouchPanelGuide =
        MakeText(t, "OneTouchPanelGuide", "_ttlOneTouchGuide", 22, Place::Stretch(84, 8, 10, 54))
            ->gameObject();
}

// The whole plate is the button, and as with the control switch the component gets it without a
// click bound here.
void AddDeviceCode(engine::Transform* frame) {
    engine::Button* button = MakeButton(frame, "CopyDeviceId", "Sprites/label_plate", "",
                                        Place::At({0.5f, 0.5f}, {0, -40}, {620, 80}));
    engine::Transform* t = button->transform();
    auto* item = button->gameObject()->AddComponent<CopyDeviceId>();
    item->button = button;
    // The three texts divide the plate's 620 units into columns: the version from 20 to 190, the
    // device code from 190 to 500 and the copied mark from 500 to 610. Widening one means moving
    // the margins of its neighbour too.
    item->versionText = MakeText(t, "versionText", "", 26, Place::Stretch(20, 0, 430, 0),
                                 engine::TextAnchor::MiddleLeft, kHomeInk);
    item->textDeviceId = MakeText(t, "textDeviceId", "", 30, Place::Stretch(190, 0, 120, 0),
                                  engine::TextAnchor::MiddleCenter, kHomeInk);
    // Kept as an object and not as a text, since it is a mark to be switched on and off; its
    // wording stays the same.
    item->checkBoxIcon =
        MakeText(t, "checkBoxIcon", "_ttlCopied", 22, Place::Stretch(500, 0, 10, 0),
                 engine::TextAnchor::MiddleCenter, kHomeInk)
            ->gameObject();
}

// The tap lock: the panel title and an invisible corner, and the hidden test panel holder.
void AddTapLock(MainMenuHomeScene& home, engine::Transform* frame, engine::Transform* window) {
    engine::Button* title = MakeButton(frame, "ButtonDebugSettingsTtl", "", "",
                                       Place::At({0.5f, 1}, {0, -20}, {360, 70}));
    // Only the colour is made transparent. The image itself stays, because it is the surface that
    // takes the taps; removing or disabling it would leave the button with nothing to hit. The
    // title text is a separate child and remains visible.
    title->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    MakeText(title->transform(), "Text", "_ttlSettings", 44, Place::Stretch(),
             engine::TextAnchor::MiddleCenter, kHomeInk);
    engine::Button* shadow = MakeButton(frame, "ButtonDebugSettingsShadow", "", "",
                                        Place::At({0, 0}, {0, 0}, {110, 110}));
    shadow->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
    home.ButtonDebugSettingsTtl = title;
    home.ButtonDebugSettingsShadow = shadow;
    // Placed under the window and not the frame, so the test panel can use the full screen instead
    // of 760 by 520.
    engine::RectTransform* holder = MakeRect(window, "DebugHelperButtonAndPanel", Place::Stretch());
    home.DebugHelperButtonAndPanel = holder->gameObject();
    AddHomeTestPanel(holder->transform());
    // Switched off only after its contents are built. This hides the toggle button as well as the
    // panel, so nothing of it shows until the holder is activated.
    holder->gameObject()->SetActive(false);
}
}  // namespace

void AddHomeSettings(MainMenuHomeScene& home, engine::Transform* root) {
    engine::Transform* frame = MakeHomeWindow(root, "Settings", {760, 520});
    // The window is needed twice: as the object that opens and closes, and as the parent of the
    // test panel holder.
    engine::Transform* window = frame->parent();
    home.Settings = window->gameObject();
    AddSoundSwitches(home, frame);
    AddControlSwitch(frame);
    AddDeviceCode(frame);
    // The three buttons along the bottom span -310 to -90, -70 to 130 and 150 to 350 around the
    // middle, with gaps of 20, inside a frame that reaches 380 to either side.
    home.setLanguageButton =
        MakeHomeButton(frame, "ButShowSetLanguage", "Sprites/button_yellow", "_ttlLanguage",
                       Place::At({0.5f, 0}, {-200, 50}, {220, 70}),
                       [&home] { home.ButShowSetLanguage(true); })
            ->gameObject();
    MakeHomeButton(frame, "Facebook", "Sprites/button_blue", "Facebook",
                   Place::At({0.5f, 0}, {30, 50}, {200, 70}), [&home] { home.Facebook(); });
    MakeHomeButton(frame, "Twitter", "Sprites/button_blue", "Twitter",
                   Place::At({0.5f, 0}, {250, 50}, {200, 70}), [&home] { home.Twitter(); });
    MakeHomeButton(frame, "ExitGame", "Sprites/button_red", "_btnQuit",
                   Place::At({0, 1}, {24, -24}, {140, 56}), [&home] { home.ExitGame(); });
    MakeCloseButton(frame, [&home] { home.Setting(false); });
    // Also adds the panel's visible title, so the call cannot be dropped without losing the
    // heading.
    AddTapLock(home, frame, window);
}

}  // namespace lastwall::content
