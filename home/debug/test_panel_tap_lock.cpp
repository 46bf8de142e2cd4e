// The tap lock on two hidden buttons of the settings panel that shows the test panel.
#include "core/settings/plr_remote_settings.h"
#include "engine/core/log.h"
#include "home/menu/main_menu_home_scene.h"

namespace lastwall {

void MainMenuHomeScene::OnButtonDebugSettingsTtlClick() {
    ++countClickButtonDebugSettingsTtl;
    countClickButtonDebugSettingsShadow = 0;
}

void MainMenuHomeScene::ButtonDebugSettingsShadowClick() {
    const int shadowBefore = countClickButtonDebugSettingsShadow++;
    if (countClickButtonDebugSettingsTtl != kTitleTapsToUnlock ||
        shadowBefore != kShadowTapsToUnlock || !PlrRemoteSettings::allowDebugPanel)
        return;
    engine::Log::Debug("MainMenuHomeScene:: the test panel opens");
    SetActiveWin(DebugHelperButtonAndPanel.get(), true);
    ResetTapLock();
}

void MainMenuHomeScene::ResetTapLock() {
    countClickButtonDebugSettingsTtl = 0;
    countClickButtonDebugSettingsShadow = 0;
}

}  // namespace lastwall
