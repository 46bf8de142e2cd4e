/*
 * Pins down the arithmetic of a hero landing on an object, without a scene. ResolveLanding
 * receives the object's kind, its number and the hero's power, and returns the power to show at
 * once, the move to play and the power once that move is over. A table covers each kind against a
 * smaller, an equal and a larger number, and the later tests cover bonuses, the limits of int,
 * shot damage and the drop rule of the first levels.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rooms/hero/landing_rule.h"
#include "rooms/hero/tutorial_rule.h"

using namespace lastwall;

namespace {
// Melee and firearm enemies are the same object type on the board; they are separate here because
// the rule takes that difference as a flag.
enum class Kind { MeleeEnemy, FirearmEnemy, Trap, Weapon, Chest, Key, Bonus };

// One landing with its expected outcome in two phases: powerNow holds before the move and
// powerAfterMove once it has ended. An empty effect goes with a landing that has no move.
struct Case {
    Kind kind;
    int e;  // against P = 10
    int powerNow;
    LandingMove move;
    std::optional<TODO_ROOMS> effect;
    int powerAfterMove;
    bool countsDown;
    bool defeat;
};

C_OBJ_T KindOf(Kind k) {
    switch (k) {
        case Kind::MeleeEnemy:
        case Kind::FirearmEnemy:
            return C_OBJ_T::RoomEnemy;
        case Kind::Trap:
            return C_OBJ_T::RoomTrap;
        case Kind::Weapon:
            return C_OBJ_T::RoomWeapon;
        case Kind::Chest:
            return C_OBJ_T::RoomChest;
        case Kind::Key:
            return C_OBJ_T::RoomKey;
        case Kind::Bonus:
            return C_OBJ_T::RoomAddHealth;
    }
    // Every enumerator returns inside the switch; this value ends the function for anything else.
    return C_OBJ_T::RoomDoor;
}

using M = LandingMove;
using T = TODO_ROOMS;
// An equal number already beats the hero for enemies and traps, so 10 and 30 give the same rows.
// Lost power stops at 0: a trap of 30 leaves 0, not -20. A weaker melee enemy pays after the move,
// 10 then 14, while a weaker firearm enemy pays at once and has no move.
const Case kCases[] = {
    {Kind::MeleeEnemy, 4, 10, M::HeroToObject, T::killEnemy, 14, true, false},
    {Kind::MeleeEnemy, 10, 10, M::ObjectToHero, T::diePlayer, 0, false, true},
    {Kind::MeleeEnemy, 30, 10, M::ObjectToHero, T::diePlayer, 0, false, true},
    {Kind::FirearmEnemy, 4, 14, M::None, std::nullopt, 14, true, false},
    {Kind::FirearmEnemy, 10, 10, M::ObjectToHero, T::diePlayer, 0, false, true},
    {Kind::FirearmEnemy, 30, 10, M::ObjectToHero, T::diePlayer, 0, false, true},
    {Kind::Trap, 4, 10, M::ObjectToHero, T::hitPlayer, 6, true, false},
    {Kind::Trap, 10, 0, M::None, std::nullopt, 0, false, true},
    {Kind::Trap, 30, 0, M::None, std::nullopt, 0, false, true},
    {Kind::Weapon, 4, 10, M::HeroWalk, T::getWeapon, 14, true, false},
    {Kind::Weapon, 10, 10, M::HeroWalk, T::getWeapon, 20, true, false},
    {Kind::Weapon, 30, 10, M::HeroWalk, T::getWeapon, 40, true, false},
    {Kind::Chest, 4, 10, M::HeroWalk, T::getChest, 10, true, false},
    {Kind::Chest, 10, 10, M::HeroWalk, T::getChest, 10, true, false},
    {Kind::Chest, 30, 10, M::HeroWalk, T::getChest, 10, true, false},
    {Kind::Key, 4, 10, M::HeroWalk, T::getKey, 10, true, false},
    {Kind::Key, 10, 10, M::HeroWalk, T::getKey, 10, true, false},
    {Kind::Key, 30, 10, M::HeroWalk, T::getKey, 10, true, false},
    {Kind::Bonus, 4, 10, M::HeroWalk, T::getBonus, 14, true, false},
    {Kind::Bonus, 10, 10, M::HeroWalk, T::getBonus, 20, true, false},
    {Kind::Bonus, 30, 10, M::HeroWalk, T::getBonus, 40, true, false},
};
}  // namespace

TEST(RoomLandingRule, EachKindAgainstAWeakerEqualOrStrongerNumber) {
    for (const Case& c : kCases) {
        const Landing l = ResolveLanding(KindOf(c.kind), c.e, 10, c.kind == Kind::MeleeEnemy);
        // The kind is printed as its number, because a scoped enum has no stream output of its
        // own.
        const std::string name =
            std::to_string(static_cast<int>(c.kind)) + " E=" + std::to_string(c.e);
        EXPECT_EQ(l.powerNow, c.powerNow) << name;
        EXPECT_EQ(l.move, c.move) << name;
        EXPECT_EQ(l.effect, c.effect) << name;
        EXPECT_EQ(l.powerAfterMove, c.powerAfterMove) << name;
        EXPECT_EQ(l.countsDown, c.countsDown) << name;
        EXPECT_EQ(l.defeat, c.defeat) << name;
        // Of all the cases, just the weaker enemy met with a firearm is taken at the moment of
        // landing.
        EXPECT_EQ(l.takenNow, c.kind == Kind::FirearmEnemy && c.e < 10) << name;
    }
}

TEST(RoomLandingRule, BonusesAddMultiplyOrPayWithoutChangingThePower) {
    EXPECT_EQ(ResolveLanding(C_OBJ_T::RoomMultiplyHealthParam, 3, 7, false).powerAfterMove, 21);
    EXPECT_EQ(ResolveLanding(C_OBJ_T::RoomCoins, 50, 7, false).powerAfterMove, 7);
    EXPECT_EQ(ResolveLanding(C_OBJ_T::RoomGems, 5, 7, false).powerAfterMove, 7);
    // The last argument says what the bonus does; with the multiplying type, 5 times 7 is 35.
    EXPECT_EQ(
        ResolveLanding(C_OBJ_T::RoomBonus, 5, 7, false, R_B_T::MultiplyHealthParam).powerAfterMove,
        35);
}

TEST(RoomLandingRule, PowerSaturatesAtTheIntRange) {
    EXPECT_EQ(
        ResolveLanding(C_OBJ_T::RoomMultiplyHealthParam, 1000, INT_MAX / 10, false).powerAfterMove,
        INT_MAX);
    // The plain sum would be almost twice INT_MAX, and signed overflow is undefined, so the result
    // has to stop at the limit.
    EXPECT_EQ(ResolveLanding(C_OBJ_T::RoomEnemy, INT_MAX - 1, INT_MAX, false).powerNow, INT_MAX);
    EXPECT_EQ(ResolveLanding(C_OBJ_T::RoomWeapon, INT_MAX, 2, false).powerAfterMove, INT_MAX);
    EXPECT_EQ(SaturatingSub(INT_MIN, 1), INT_MIN);
}

// One bullet against 19 does 20 and two do 10 each, so the shots together always exceed 19 here.
// Counts of 0 and -3 behave like one bullet, which avoids a division by zero, and INT_MAX stays
// where it is instead of overflowing.
TEST(RoomLandingRule, TheShotDividesByAtLeastOneBulletAndRoundsUp) {
    EXPECT_EQ(ShotDamage(19, 1), 20);
    EXPECT_EQ(ShotDamage(19, 2), 10);
    EXPECT_EQ(ShotDamage(19, 0), 20);
    EXPECT_EQ(ShotDamage(19, -3), 20);
    EXPECT_EQ(ShotDamage(INT_MAX, 1), INT_MAX);
}

// Level 0 accepts 1 with 1 and refuses 2; on level 1 the numbers no longer have to match, as 4
// goes with 3 and 5 with 4. Level 2 accepts even 9 with 0, so the restriction is gone there.
TEST(RoomTutorialRule, TheFirstTwoLevelsTakeOnlyTheRoomOfTheLesson) {
    EXPECT_TRUE(TutorialAcceptsDrop(0, 1, 1));
    EXPECT_FALSE(TutorialAcceptsDrop(0, 1, 2));
    EXPECT_FALSE(TutorialAcceptsDrop(0, 3, 2));  // a drop back: the hero snaps back
    EXPECT_TRUE(TutorialAcceptsDrop(1, 3, 3));
    EXPECT_TRUE(TutorialAcceptsDrop(1, 4, 3));
    EXPECT_FALSE(TutorialAcceptsDrop(1, 4, 4));
    EXPECT_TRUE(TutorialAcceptsDrop(1, 5, 4));
    EXPECT_TRUE(TutorialAcceptsDrop(2, 9, 0));
}
