/*
 * Compares the saved language with the button's id each frame, without subscribing to language
 * changes.
 */
#include "core/locale/language_button.h"

#include "core/profile/player_profile.h"

namespace lastwall {

void LanguageButton::Update() {
    if (checkBoxIcon)
        checkBoxIcon->SetActive(id == kAlwaysChecked || PlayerProfile::setLocale() == id);
}

}  // namespace lastwall
