/*
 * Shows the version and a shortened device identifier, and copies that short code to the clipboard
 * on a tap, with a mark that stays for three seconds.
 */
#include "home/settings/copy_device_id.h"

#include "engine/core/application.h"
#include "engine/core/device_id.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lastwall {

std::string CopyDeviceId::ShortCode(const std::string& identifier) {
    std::string code;
    // Takes indices 0, 4, 8 and so on: "abcdefghij" gives "aei", and 32 characters give 8. An
    // empty identifier gives an empty code.
    for (size_t i = 0; i < identifier.size(); i += 4) code += identifier[i];
    return code;
}

void CopyDeviceId::OnEnable() {
    // Clears a mark left from an earlier showing, whether or not its three-second wait ran to the
    // end.
    if (checkBoxIcon) checkBoxIcon->SetActive(false);
}

void CopyDeviceId::Start() {
    if (versionText) versionText->SetText("v" + engine::Application::version());
    deviceID = ShortCode(engine::DeviceUniqueIdentifier());
    if (textDeviceId) textDeviceId->SetText(deviceID);
    if (button) button->onClick.AddListener([this] { OnButtonClick(); });
}

void CopyDeviceId::OnButtonClick() {
    if (checkBoxIcon) checkBoxIcon->SetActive(true);
    engine::Application::SetClipboardText(deviceID);
    StartCoroutine(HideCheckBoxIcon());
}

engine::Routine CopyDeviceId::HideCheckBoxIcon() {
    co_await engine::WaitForSeconds{3};
    if (checkBoxIcon) checkBoxIcon->SetActive(false);
}

}  // namespace lastwall
