/*
 * Builds the resource names of speaker portraits and repairs the hint layouts of a loaded dialogue
 * record in place. CleanLayouts goes through the four layouts of the record and then the four of
 * each line, and hands each to CleanLayout with a text saying where it sits, so that a warning can
 * point to the element. No state is kept between calls, and a record that has been cleaned once
 * passes a second time unchanged.
 */
#include "services/dialogue/dialogue_records.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"

namespace lastwall::dialogue_names {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // std::tolower accepts only the range of unsigned char and EOF, so a negative char, such as a
    // byte of UTF-8 text, has to be cast first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

// Only the expression is lowercased and the speaker keeps its case: "Default" with "Mask_full"
// gives "CharactersEmotions/Default_mask_full".
std::string PortraitPath(const std::string& speaker, std::string_view expression) {
    return "CharactersEmotions/" + speaker + "_" + LowerCase(expression);
}

std::string DefaultPortraitPath(std::string_view expression) {
    return PortraitPath("Default", expression);
}

}  // namespace lastwall::dialogue_names

namespace lastwall {
namespace {

// Fixes one layout; `where` names the dialogue, line and element for the warnings. Inactive
// layouts (a layout missing from the text reads as zeros) are fixed without a warning, and so is
// the zero rotation of a block mask, whose text carries no rotation.
void CleanLayout(TutorPosition& layout, const std::string& where, bool rotated = true) {
    const bool warn = layout.active;
    // Collects the result of all the numbers, so a layout with several bad ones gives a single
    // warning.
    bool fixed = false;
    auto clean = [&fixed](float& value) {
        if (std::isfinite(value)) return;
        value = 0;
        fixed = true;
    };
    for (engine::Vec2* v : {&layout.anchoredPosition, &layout.size, &layout.anchorMin,
                            &layout.anchorMax, &layout.pivot}) {
        clean(v->x);
        clean(v->y);
    }
    for (float* f :
         {&layout.localScale.x, &layout.localScale.y, &layout.localScale.z, &layout.rotation.x,
          &layout.rotation.y, &layout.rotation.z, &layout.rotation.w})
        clean(*f);
    if (fixed && warn) engine::Log::Warning(where, ": a number that is not finite reads 0");
    const engine::Quat& r = layout.rotation;
    // Comes after the numbers are cleaned: a rotation of four NaN values is all zeros by now and
    // becomes the identity here.
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 0) {
        layout.rotation = engine::Quat::Identity();
        if (warn && rotated)
            engine::Log::Warning(where, ": a rotation of length 0 reads as no rotation");
    }
}

}  // namespace

void CleanLayouts(DialogueMain& record) {
    const std::string name =
        "Dialogue " + std::to_string(record.levelDialogue) + "_" + std::to_string(record.id);
    CleanLayout(record.tutorialPopup, name + " first layout of the popup");
    CleanLayout(record.tutorialArrow, name + " first layout of the arrow");
    CleanLayout(record.tutorialBlockMask, name + " first layout of the block mask", false);
    CleanLayout(record.tutorialCursor, name + " first layout of the cursor");
    for (size_t i = 0; i < record.dialogueLines.size(); ++i) {
        DialogueLine& line = record.dialogueLines[i];
        const std::string where = name + " line " + std::to_string(i);
        CleanLayout(line.tutorialCharacterPosition, where + " popup");
        CleanLayout(line.tutorialArrowPosition, where + " arrow");
        CleanLayout(line.tutorialBlockMaskPosition, where + " block mask", false);
        CleanLayout(line.tutorialCursorPosition, where + " cursor");
    }
}

}  // namespace lastwall
