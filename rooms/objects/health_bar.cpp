/*
 * Shows the number beside the hero or a room object and keeps its plate wide enough and within the
 * room. SetHealthBar writes the number, colour and drawing order, and prepares a dimmed twin of
 * the text for an object that is not first in its room. As objects are taken,
 * SetActiveNextFirstObject and SetSecondObject only switch between the two texts. The label's own
 * place is remembered once in placed_, and shifts into the room are worked out from there.
 */
#include "rooms/objects/health_bar.h"

#include <algorithm>

#include "core/feedback/counter.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/color_text.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rooms/board/cell.h"
#include "rooms/objects/bonus_kind.h"

namespace lastwall {

namespace {
constexpr int kDefaultShortFormFrom = 100000;
// The texts stand this far left of the label's point; the scene puts the plate under them.
constexpr float kTextX = -8;
// The alpha of a label whose object is still waiting behind the first one.
constexpr float kDimmed = 0.4f;

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void HealthBar::Awake() {
    Color_red = {1, 0.3f, 0.3f, 1};
    // Plain colours are set first and the hex strings are then parsed over them; #175CFF stands
    // for red 23, green 92, blue 255.
    Color_blue = {0.3f, 0.3f, 1, 1};
    engine::TryParseHtmlString("#175CFF", Color_blue);
    engine::TryParseHtmlString("#FF004B", Color_red);
    // The width set up in the scene becomes the least width, so a short number never shrinks the
    // plate below it.
    if (auto* rect = GetComponent<engine::RectTransform>()) minPlateWidth_ = rect->sizeDelta().x;
}

// The plate is fitted first because the shift into the room is measured from its width. Both run
// each frame, as the text and the hero's position can change without a call to SetHealthBar.
void HealthBar::LateUpdate() {
    FitPlate();
    KeepInsideRoom();
}

// The first call records the label's place, and later ones put it back there before the room
// changes. A null room leaves the label at that place, free to travel with the hero.
void HealthBar::StayInside(Cell* room) {
    if (placed_)
        transform()->SetLocalPosition(*placed_);
    else
        placed_ = transform()->localPosition();
    room_ = room;
    KeepInsideRoom();
}

void HealthBar::KeepInsideRoom() {
    const Cell* room = room_.get();
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!room || !rect || !placed_) return;
    // Undoes the last shift before measuring. Otherwise a label once pushed aside would stay there
    // after the need had passed.
    transform()->SetLocalPosition(*placed_);
    const engine::Vec3 scale = transform()->lossyScale();
    // Sizes are local and the room is in world units, so they are scaled first. With scale 0.01
    // and a plate 60 wide, the centre lies 0.08 left of the label's point and the plate reaches
    // 0.3 to each side of it.
    const engine::Vec3 centre = transform()->position() + engine::Vec3{kTextX * scale.x, 0, 0};
    const engine::Vec3 half{rect->sizeDelta().x * 0.5f * scale.x,
                            rect->sizeDelta().y * 0.5f * scale.y, 0};
    const engine::Vec3 shift = room->ShiftInside(centre - half, centre + half);
    if (shift.x != 0 || shift.y != 0) transform()->SetPosition(transform()->position() + shift);
}

void HealthBar::FitPlate() {
    auto* rect = GetComponent<engine::RectTransform>();
    // A negative least width turns the fitting off.
    if (!rect || minPlateWidth_ < 0) return;
    float widest = 0;
    // Only a text that is switched on counts, so the hidden twin cannot widen the plate. With a
    // least width of 40 and a margin of 5, a line of 36 gives 46, and a line of 20 leaves it at
    // 40.
    for (const engine::Text* text : {healthTxt.get(), healthTxtInActive.get()})
        if (text && text->gameObject()->activeSelf())
            widest = std::max(widest, engine::LineWidth(text->text(), text->fontSize));
    const float width = std::max(minPlateWidth_, widest + 2 * plateMargin);
    if (width != rect->sizeDelta().x) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

// Gives the number from which the short form is used. The remote setting is read at each call, and
// a value below 1 is replaced by the built-in one with a warning.
int HealthBar::ShortFormThreshold() {
    const int from = PlrRemoteSettings::maxPowerObjecsToShortcutsNumber;
    if (from >= 1) return from;
    engine::Log::Warning("HealthBar:: maxPowerObjecsToShortcutsNumber=", from,
                         " is below 1; the built-in ", kDefaultShortFormFrom, " holds");
    return kDefaultShortFormFrom;
}

std::string HealthBar::FormatNumber(double number, int maxDigits) {
    return Counter::FormatNumber(number, maxDigits, ShortFormThreshold());
}

std::string HealthBar::GetAlphabetSuffix(int index) {
    return Counter::GetAlphabetSuffix(index);
}

void HealthBar::SetLabelText(std::string text) {
    if (healthTxt) healthTxt->SetText(std::move(text));
}

void HealthBar::SetHealthBar(int value, C_OBJ_T typeObj, int idItem, bool isFirstObjectInCell,
                             engine::Vec3 offset) {
    Show(healthTxt.get(), true);
    Show(healthTxtInActive.get(), true);
    // The label colour has two homes: the plate image in this mode, the text itself in the other.
    // SET_HealthBarBG_Color points at the image in use, so the later steps and
    // SetActiveNextFirstObject need not choose again.
    if (isColorBgRoomHelthBar) {
        engine::Log::Debug("HealthBar::SetHealthBar >>>> isColorBgRoomHelthBar");
        Show(GO_HealthBarBG, false);
        Show(GO_HealthBarBG_Color, true);
        SET_HealthBarBG_Color = IMG_HealthBarBG_Color;
        Show(SET_HealthBarBG_Color.get(), true);
    } else {
        engine::Log::Debug("HealthBar::SetHealthBar !!!! isColorBgRoomHelthBar");
        Show(GO_HealthBarBG, true);
        Show(GO_HealthBarBG_Color, false);
        SET_HealthBarBG_Color = IMG_HealthBarBG;
        Show(SET_HealthBarBG_Color.get(), false);
    }
    // The plate and texts draw above every room object; deeper objects' labels lower.
    if (canvas) canvas->sortingOrder = order + 100;
    engine::Log::Debug("HealthBar::SetHealthBar value=", value,
                       " type=", platform::EnumName(typeObj), " first=", isFirstObjectInCell);
    for (engine::Text* text : {healthTxt.get(), healthTxtInActive.get()})
        if (text)
            if (auto* rect = text->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({kTextX, offset.y});
    Show(healthTxtInActive.get(), false);
    // Counts from the old number to the new, so it has to run before healthValue is overwritten. A
    // stored 0 or an unchanged value skips the count and the text is simply written.
    if (healthValue != 0 && healthTxt && value != healthValue)
        Counter::IncrementCounterAlphabet(healthTxt.get(), static_cast<float>(healthValue),
                                          static_cast<float>(value), 1);
    labelColor = engine::Color::White();
    healthValue = value;
    const std::string number = FormatNumber(value, 5);
    switch (typeObj) {
        case C_OBJ_T::RoomPlayer:
            labelColor = Color_blue;
            SetLabelText(number);
            break;
        case C_OBJ_T::RoomEnemy:
            labelColor = Color_red;
            SetLabelText(number);
            break;
        case C_OBJ_T::RoomBonus:
            labelColor = Color_blue;
            // For a bonus idItem is read as its R_B_T kind: a value of 2 shows "x2" when it
            // multiplies and "+2" when it adds. Coins and gems write no text here.
            if (idItem == static_cast<int>(R_B_T::MultiplyHealthParam)) SetLabelText("x" + number);
            if (idItem == static_cast<int>(R_B_T::AddHealth)) SetLabelText("+" + number);
            break;
        case C_OBJ_T::RoomWeapon:
            labelColor = Color_blue;
            SetLabelText("+" + number);
            break;
        case C_OBJ_T::RoomTrap:
            labelColor = Color_red;
            SetLabelText("-" + number);
            break;
        default:
            break;
    }
    if (isColorBgRoomHelthBar) {
        if (SET_HealthBarBG_Color) SET_HealthBarBG_Color->color = labelColor;
    } else if (healthTxt) {
        healthTxt->color = labelColor;
    }
    // An object waiting behind the first shows the dimmed twin in place of the bright text. This
    // follows the colouring above, since the twin copies the finished text and, without a coloured
    // plate, its colour. A value of 0 is left as it is.
    if (!isFirstObjectInCell && value != 0) {
        engine::Log::Debug("HealthBar::AlphaText");
        if (healthTxtInActive && healthTxt) {
            engine::Color dim = isColorBgRoomHelthBar ? healthTxtInActive->color : healthTxt->color;
            dim.a = kDimmed;
            healthTxtInActive->color = dim;
            healthTxtInActive->SetText(healthTxt->text());
        }
        if (isColorBgRoomHelthBar && SET_HealthBarBG_Color)
            SET_HealthBarBG_Color->color.a = kDimmed;
        Show(healthTxtInActive.get(), true);
        Show(healthTxt.get(), false);
    }
    // From order -2 down the plates are hidden and just the text remains.
    if (order < -1) {
        Show(GO_HealthBarBG, false);
        Show(GO_HealthBarBG_Color, false);
    }
    // Fits and places the label at once, without waiting for the next LateUpdate.
    FitPlate();
    KeepInsideRoom();
}

// Brings forward the label of an object that has become first: the bright text returns and the
// plate gets back the alpha that SetHealthBar dimmed.
void HealthBar::SetActiveNextFirstObject() {
    engine::Log::Debug("HealthBar::SetActiveNextFirstObject");
    Show(healthTxtInActive.get(), false);
    Show(healthTxt.get(), true);
    if (SET_HealthBarBG_Color) SET_HealthBarBG_Color->color.a = 1;
}

void HealthBar::SetSecondObject() {
    engine::Log::Debug("HealthBar::SetSecondObject");
    Show(healthTxtInActive.get(), true);
    Show(healthTxt.get(), false);
    // SetHealthBar may have hidden this plate because the object lay too deep, so it is switched
    // on again now that the object is second.
    if (isColorBgRoomHelthBar) Show(GO_HealthBarBG_Color, true);
}

}  // namespace lastwall
