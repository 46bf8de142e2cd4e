/*
 * Checks how IconsItemsManager answers a pair of id and kind with a sprite, and how its room lists
 * come and go with the scene. A small registry is built from a template, with one child object of
 * pictures for each list, and the sprite names tell which list and index an answer came from. The
 * main lists are there from the start, while the room lists change when CheckLoadRoomIcons runs
 * after a scene change. The registry is reached through its static Instance and stays in use
 * across scene loads.
 */
#include "core/feedback/icons_items_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/feedback/icons_item.h"
#include "engine/engine.h"

using lastwall::IconsItem;
using lastwall::IconsItemsManager;
using lastwall::TYPE_ITEM;

namespace {

// A registry with five pictures per list, named after the list and the id ("booster3").
void BuildRegistry(engine::GameObject& root) {
    using Manager = IconsItemsManager;
    // Each entry pairs a name stem with a pointer to the manager's field for that list, so one
    // loop can build and assign all ten holders.
    const std::pair<const char*, engine::Handle<engine::GameObject> Manager::*> holders[] = {
        {"weapon", &Manager::iconsWeaponGO},
        {"booster", &Manager::iconsBoosterGO},
        {"defender", &Manager::iconsDefenderGO},
        {"currency", &Manager::iconsCurrencyGO},
        {"trap", &Manager::iconsRoomTrapGO},
        {"addHealth", &Manager::iconsRoomAddHealthGO},
        {"multiply", &Manager::iconsRoomMultiplyHealthParamGO},
        {"key", &Manager::iconsRoomKeyGO},
        {"door", &Manager::iconsRoomDoorGO},
        {"chest", &Manager::iconsRoomChestGO}};
    auto* manager = root.AddComponent<IconsItemsManager>();
    for (auto [stem, holder] : holders) {
        engine::GameObject* object = engine::CreateObject(stem, root.transform());
        auto* icons = object->AddComponent<IconsItem>();
        // Ids run from 0 to 4 and are also the index in the list, so 5 is the first id with no
        // picture.
        for (int id = 0; id < 5; ++id)
            icons->sprites.push_back(engine::Sprite::Placeholder(stem + std::to_string(id)));
        manager->*holder = object;
    }
}

// Instantiating the template runs BuildRegistry on a new root, which lets a test create a second
// registry just like the first.
const engine::Template kRegistry{"Icons", BuildRegistry};

// Starts every test in the Menu scene with one registry that has lived through a frame, so its
// main lists are ready and its room lists still empty.
class Icons : public ::testing::Test {
protected:
    Icons() {
        int buildIndex = 0;
        // The empty scenes are told apart by name alone; the registry does not come from them but
        // is created once by hand.
        for (const char* scene : {"Menu", "Playing", "RoomGame"})
            engine::SceneManager::Register(scene, buildIndex++, [](engine::Scene&) {});
        runtime.LoadSceneNow("Menu");
        engine::Instantiate(kRegistry);
        runtime.Step();
    }
    static IconsItemsManager& Registry() { return *IconsItemsManager::Instance; }
    // Turns a missing sprite into "none", so that hits and misses can be compared as plain text.
    static std::string NameOf(int id, TYPE_ITEM kind) {
        auto sprite = Registry().GetIconItemByType(id, kind);
        return sprite ? sprite->name() : "none";
    }
    // LoadScene only requests the change and the step carries it out. CheckLoadRoomIcons has to
    // come last, because it decides by the name of the scene that is current when it runs.
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        runtime.Step();
        Registry().CheckLoadRoomIcons();
    }

    engine::Runtime runtime;
};

}  // namespace

TEST_F(Icons, EachKindAnswersFromItsList) {
    struct Case {
        int id;
        TYPE_ITEM kind;
        const char* sprite;
        const char* logKind;
    };
    // Energy, gems and coins share the currency list and differ only by id, yet each logs under
    // its own kind.
    const Case cases[] = {{1, TYPE_ITEM::WEAPON, "weapon1", "WEAPON"},
                          {3, TYPE_ITEM::BOOSTER, "booster3", "BOOSTER"},
                          {4, TYPE_ITEM::DEFENDER, "defender4", "DEFENDER"},
                          {2, TYPE_ITEM::ENERGY, "currency2", "ENERGY"},
                          {1, TYPE_ITEM::CURRENCY_GEM, "currency1", "CURRENCY_GEM"},
                          {0, TYPE_ITEM::CURRENCY_COINS, "currency0", "CURRENCY_COINS"},
                          // Room weapons take the weapon pictures and log as weapons.
                          {2, TYPE_ITEM::RoomWeapon, "weapon2", "WEAPON"}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(NameOf(c.id, c.kind), c.sprite);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                                 std::string("GetIconItemByType typeItem == TYPE_ITEM.") +
                                     c.logKind +
                                     " currentSlotInfo.itemIdSlot=" + std::to_string(c.id)))
            << c.sprite;
    }
}

// There are two kinds of miss. A kind that has no list gives no icon and logs nothing, while a bad
// id for a known kind gives no icon and logs an error with the id, the kind and the length of the
// list.
TEST_F(Icons, NoIconForAKindOutsideTheItemsOrAnIdOutsideTheList) {
    engine::LogCapture log;
    EXPECT_EQ(NameOf(0, TYPE_ITEM::NONE), "none");
    EXPECT_EQ(NameOf(0, static_cast<TYPE_ITEM>(14)), "none");
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(NameOf(5, TYPE_ITEM::BOOSTER), "none");
    // A negative id must be caught as well as one past the end, or it would read in front of the
    // list.
    EXPECT_EQ(NameOf(-1, TYPE_ITEM::WEAPON), "none");
    EXPECT_EQ(log.Count("GetIconItemByType: no icon "), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no icon 5 for BOOSTER among 5"));
}

TEST_F(Icons, RoomListsAreFilledInTheRoomSceneOnlyAndTheMainListsStay) {
    EXPECT_EQ(NameOf(1, TYPE_ITEM::RoomTrap), "none");  // created outside the room scene

    engine::LogCapture log;
    Enter("RoomGame");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "CheckLoadRoomIcons::Scene.name=RoomGame =True= "
                             "RoomGame.ToString=RoomGame"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "CheckLoadRoomIcons::LOAD ROOM ICONS"));
    // Used twice: all six kinds must answer inside the room scene, and none of them after leaving
    // it.
    const std::pair<TYPE_ITEM, const char*> room[] = {
        {TYPE_ITEM::RoomTrap, "trap1"},
        {TYPE_ITEM::RoomAddHealth, "addHealth1"},
        {TYPE_ITEM::RoomMultiplyHealthParam, "multiply1"},
        {TYPE_ITEM::RoomKey, "key1"},
        {TYPE_ITEM::RoomDoor, "door1"},
        {TYPE_ITEM::RoomChest, "chest1"}};
    for (auto [kind, sprite] : room) EXPECT_EQ(NameOf(1, kind), sprite);

    log.Clear();
    Enter("Playing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug,
                             "CheckLoadRoomIcons::Scene.name=Playing =False= "
                             "RoomGame.ToString=RoomGame"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "CheckLoadRoomIcons::CLEAR ROOM ICONS"));
    for (auto [kind, sprite] : room) EXPECT_EQ(NameOf(1, kind), "none") << sprite;
    // Leaving the room clears the room lists only; boosters still answer.
    EXPECT_EQ(NameOf(3, TYPE_ITEM::BOOSTER), "booster3");
}

TEST_F(Icons, ALaterRegistryDestroysItselfAndTheFirstStaysInUse) {
    IconsItemsManager* first = &Registry();
    Enter("RoomGame");
    // A handle, unlike a raw pointer, can be tested after its object is destroyed, which is what
    // the check after the next step relies on.
    engine::Handle<engine::GameObject> second = engine::Instantiate(kRegistry);
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Registry(), first);
    EXPECT_EQ(NameOf(3, TYPE_ITEM::BOOSTER), "booster3");
    // The room lists filled before the second registry appeared must survive its removal too.
    EXPECT_EQ(NameOf(0, TYPE_ITEM::RoomKey), "key0");
}
