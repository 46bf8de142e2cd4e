// The settings items: the control-mode switch and the device code.
#include <gtest/gtest.h>

#include "core/profile/player_profile.h"
#include "engine/core/application.h"
#include "engine/core/device_id.h"
#include "home/menu/home_world.h"
#include "home/settings/control_button_set.h"
#include "home/settings/copy_device_id.h"

namespace lastwall {
namespace {

using testing::HomeWorld;

// ShortCode keeps the characters at indexes 0, 4, 8 and so on. A last group shorter than four
// still gives its first character, so "abcde" becomes "ae", and an empty identifier gives an empty
// code.
TEST(DeviceCode, EveryFourthCharacterFromTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"0123456789abcdef0123456789abcdef", "048c048c"}, {"abcd", "a"}, {"abcde", "ae"}, {"", ""}};
    for (auto [identifier, code] : cases) EXPECT_EQ(CopyDeviceId::ShortCode(identifier), code);
}

TEST(SettingsItems, TheControlSwitchFlipsTwiceAndTheDeviceCodeIsCopied) {
    HomeWorld world(testing::ReturningPlayer(7), 3);
    world.Frames(30);
    world.Click("/HomeMenu$$/SafeArea/MenuScene/MainMenuUI/Setting", 5);
    // The starting mode is read, not assumed, so both flips are checked against it whichever mode
    // the profile holds.
    const bool first = PlayerProfile::IsControlByJoystick();
    const std::string item = "/HomeWindows/Settings/BG/ControlButtonSet";
    world.Click(item, 3);
    EXPECT_EQ(PlayerProfile::IsControlByJoystick(), !first);
    EXPECT_EQ(HomeWorld::Shown(item + "/OneTouchPanelGuide"), first);
    EXPECT_EQ(HomeWorld::Shown(item + "/JoystickPanelGuide"), !first);
    world.Click(item, 3);
    EXPECT_EQ(PlayerProfile::IsControlByJoystick(), first);
    EXPECT_EQ(world.Events("qn14_SetControlMode"), 2);

    const std::string code = "/HomeWindows/Settings/BG/CopyDeviceId";
    world.Click(code, 3);
    const std::string expected = CopyDeviceId::ShortCode(engine::DeviceUniqueIdentifier());
    // One character for each four begun: a code of eight means an identifier of 29 to 32
    // characters.
    EXPECT_EQ(expected.size(), 8u);
    EXPECT_EQ(engine::Application::GetClipboardText(), expected);
    EXPECT_TRUE(HomeWorld::Shown(code + "/checkBoxIcon"));
    // At 60 frames a second the last check comes about 203 frames after the first press but only
    // 103 after the second, so it passes only if the second press does not restart the 3 seconds.
    world.Frames(100);
    world.Click(code, 3);
    world.Frames(100);
    EXPECT_FALSE(HomeWorld::Shown(code + "/checkBoxIcon")) << "3 s after the first press";
}

}  // namespace
}  // namespace lastwall
