#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "rooms/board/level_data.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace lastwall {

class Cell;

// The number label of a room object or of the hero, in its child "HealthBar": a coloured
// plate with the number, dimmed for the second object of a room, without a plate from the
// third one on.
class HealthBar : public engine::Component {
public:
    engine::Handle<engine::Text> healthTxt;
    engine::Handle<engine::Text> healthTxtInActive;
    engine::Handle<engine::GameObject> GO_HealthBarBG;
    engine::Handle<engine::GameObject> GO_HealthBarBG_Color;
    engine::Handle<engine::Image> IMG_HealthBarBG;
    engine::Handle<engine::Image> IMG_HealthBarBG_Color;
    engine::Handle<engine::Image> SET_HealthBarBG_Color;
    engine::Handle<engine::Canvas> canvas;
    bool isColorBgRoomHelthBar = true;
    int order = 0;
    int healthValue = 0;
    engine::Color Color_red{1, 0.3f, 0.3f, 1};
    engine::Color Color_blue{0.3f, 0.3f, 1, 1};
    engine::Color labelColor = engine::Color::White();
    // The plate is as wide as the text it shows and this much on either side, never narrower
    // than the label's own width in the scene.
    float plateMargin = 6;

    void Awake() override;
    void LateUpdate() override;

    // `idItem` of a bonus is its R_B_T kind number.
    void SetHealthBar(int value, C_OBJ_T typeObj, int idItem, bool isFirstObjectInCell,
                      engine::Vec3 offset);
    void SetActiveNextFirstObject();
    void SetSecondObject();
    // From now on the plate stays in the room's inside: where it would stick out of it from where
    // the label was first placed, the label moves in. None: the label stands where it was placed.
    void StayInside(Cell* room);

    // The short number of the labels, from the remote threshold (a threshold below 1 reads
    // as the built-in one, with a warning).
    static std::string FormatNumber(double number, int maxDigits);
    // The remote threshold of the short form and of the help window, guarded.
    static int ShortFormThreshold();
    static std::string GetAlphabetSuffix(int index);

private:
    void SetLabelText(std::string text);
    // Widens or narrows the plate to the text it shows now (a count changes the text each frame).
    void FitPlate();
    void KeepInsideRoom();

    float minPlateWidth_ = -1;
    engine::Handle<Cell> room_;
    std::optional<engine::Vec3> placed_;
};

}  // namespace lastwall
