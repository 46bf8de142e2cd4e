// The icon registry as the scenes hold it, filled from the packaged pictures: every item the
// packaged data tables define has a drawn icon.
#include "content/templates/icons_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/feedback/icons_items_manager.h"
#include "core/tables/item_types.h"
#include "engine/engine.h"

using lastwall::GunType;
using lastwall::IconsItemsManager;
using lastwall::TYPE_ITEM;

namespace {

// Records <folder>/<stem>0, 1... in the packaged resource folder.
int RecordCount(const std::string& folder, const std::string& stem) {
    int count = 0;
    while (engine::Resources::Find(folder + "/" + stem + std::to_string(count), ".txt")) ++count;
    return count;
}

class PackagedIcons : public ::testing::Test {
protected:
    PackagedIcons() {
        engine::SceneManager::Register("RoomGame", 0, [](engine::Scene&) {});
        runtime.LoadSceneNow("RoomGame");
        engine::Instantiate(lastwall::content::IconsItemsManagerTemplate());
    }
    // Every id below `count` of the kind has a drawn picture.
    static void ExpectDrawn(TYPE_ITEM kind, int count) {
        const std::string kindName(platform::EnumName(kind));
        for (int id = 0; id < count; ++id) {
            auto sprite = IconsItemsManager::Instance->GetIconItemByType(id, kind);
            ASSERT_TRUE(sprite) << kindName << " " << id;
            EXPECT_FALSE(sprite->isPlaceholder()) << kindName << " " << id;
        }
    }

    engine::LogCapture log;
    engine::Runtime runtime;
};

}  // namespace

TEST_F(PackagedIcons, EveryTableItemAndEveryRoomObjectHasADrawnIcon) {
    ASSERT_TRUE(IconsItemsManager::Instance);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Icons: no pictures"));

    const int weapons = RecordCount("Weapons", "weapon");
    const int boosters = RecordCount("Boosters", "booster");
    const int defenders = RecordCount("Defenders", "defender");
    ASSERT_GT(weapons, 0);
    ASSERT_GT(boosters, 0);
    ASSERT_GT(defenders, 0);
    ExpectDrawn(TYPE_ITEM::WEAPON, weapons);
    ExpectDrawn(TYPE_ITEM::BOOSTER, boosters);
    ExpectDrawn(TYPE_ITEM::DEFENDER, defenders);
    // Room weapons look up the weapon list by their GunType value.
    ExpectDrawn(TYPE_ITEM::RoomWeapon, static_cast<int>(platform::EnumCount<GunType>()));
    // Coins 0, gems 1, energy 2.
    ExpectDrawn(TYPE_ITEM::CURRENCY_COINS, 3);

    const IconsItemsManager& icons = *IconsItemsManager::Instance;
    const std::pair<TYPE_ITEM, const IconsItemsManager::SpriteList*> room[] = {
        {TYPE_ITEM::RoomTrap, &icons.iconsRoomTrapList},
        {TYPE_ITEM::RoomAddHealth, &icons.iconsRoomAddHealthList},
        {TYPE_ITEM::RoomMultiplyHealthParam, &icons.iconsRoomMultiplyHealthParamList},
        {TYPE_ITEM::RoomKey, &icons.iconsRoomKeyList},
        {TYPE_ITEM::RoomDoor, &icons.iconsRoomDoorList},
        {TYPE_ITEM::RoomChest, &icons.iconsRoomChestList}};
    for (auto [kind, list] : room) {
        EXPECT_FALSE(list->empty()) << platform::EnumName(kind);
        ExpectDrawn(kind, static_cast<int>(list->size()));
    }
}
