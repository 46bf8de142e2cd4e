/*
 * Checks how structs registered with the LASTWALL_RECORD macros are written to JSON and read back.
 * FilledProfile and kFilledJson are the same record as object and as text, so a change to one
 * needs the same change in the other. Reading is lenient inside a record, where a missing or
 * unusable field keeps its default, and strict about the whole text, where broken JSON or a wrong
 * top-level type makes FromJson return false with an error message.
 */
#include "platform/json/record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace outside {
struct Point {
    float x = 0;
    float y = 0;
};
}  // namespace outside
// Stands at global scope and takes the qualified name, so a type can be registered from outside
// its own namespace.
LASTWALL_RECORD_EXTERNAL(outside::Point, x, y)

namespace shop {

enum class Gun { Pistol, Shotgun, Sniper };

struct Item {
    // A default other than 0 lets the tests tell a field that kept its default from one that was
    // zeroed.
    int itemId = -100;
    bool isNew = false;
};
LASTWALL_RECORD(Item, itemId, isNew)

struct Weapon : Item {
    int clipsCount = 0;
    float accuracy = 0.008f;
};
LASTWALL_RECORD_DERIVED(Weapon, Item, clipsCount, accuracy)

struct Profile {
    std::string name = "hero";
    double playTime = 0;
    // A short holds at most 32767, which is why 70000 counts as an unusable value below.
    short userAge = 14;
    Gun gun = Gun::Pistol;
    std::vector<Weapon> weapons;
    std::vector<float> curve;
    std::vector<std::string> tags;
    Item favourite;
    outside::Point aim;
};
// The order of the names here is the order of the fields in kFilledJson.
LASTWALL_RECORD(Profile, name, playTime, userAge, gun, weapons, curve, tags, favourite, aim)

}  // namespace shop

namespace {

using shop::Profile;

// Some fields stay unset, such as the pistol's accuracy, the rifle's clipsCount and favourite, so
// the expected text also shows that defaults are written out.
Profile FilledProfile() {
    Profile profile;
    profile.name = "Жанна";
    profile.playTime = 0.1;
    profile.userAge = 20;
    profile.gun = shop::Gun::Sniper;
    shop::Weapon pistol;
    pistol.itemId = 0;
    pistol.isNew = true;
    pistol.clipsCount = 3;
    shop::Weapon rifle;
    rifle.itemId = 1;
    rifle.accuracy = 1.5f;
    profile.weapons = {pistol, rifle};
    profile.curve = {0.008f, 1.5f, 100.0f};
    profile.tags = {"levelsCorrectParamsA"};
    profile.aim = {2.5f, -0.25f};
    return profile;
}

// The pieces join into one line without spaces. The comparison is exact, so the enum must appear
// as its number, 2 for Sniper, and 100 as 100.0.
const char* const kFilledJson =
    R"({"name":"Жанна","playTime":0.1,"userAge":20,"gun":2,)"
    R"("weapons":[{"itemId":0,"isNew":true,"clipsCount":3,"accuracy":0.008},)"
    R"({"itemId":1,"isNew":false,"clipsCount":0,"accuracy":1.5}],)"
    R"("curve":[0.008,1.5,100.0],"tags":["levelsCorrectParamsA"],)"
    R"("favourite":{"itemId":-100,"isNew":false},"aim":{"x":2.5,"y":-0.25}})";

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithBaseFieldsFirst) {
    EXPECT_EQ(platform::ToJson(FilledProfile()), kFilledJson);
}

TEST(JsonRecord, WritesFloatsInTheirShortestText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.008f, "0.008"}, {1.5f, "1.5"},     {100.0f, "100.0"},
                 {0.1f, "0.1"},     {-2.75f, "-2.75"}, {16777216.0f, "16777216.0"},
                 {1e20f, "1e+20"},  {1e-7f, "1e-07"},  {3.4028235e38f, "3.4028235e+38"}};
    // The float must be formatted as a float: widened to double first, 0.008f would show extra
    // digits. Whole numbers keep ".0".
    for (const auto& c : cases) EXPECT_EQ(platform::ToJson(c.value), c.text) << c.text;
    EXPECT_EQ(platform::ToJson(0.1), "0.1");
    EXPECT_EQ(platform::ToJson(1.0 / 3.0), "0.3333333333333333");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Profile read;
    std::string error;
    ASSERT_TRUE(platform::FromJson(kFilledJson, read, &error)) << error;
    // Writing the record again compares all its fields at once.
    EXPECT_EQ(platform::ToJson(read), kFilledJson);
    ASSERT_EQ(read.weapons.size(), 2u);
    EXPECT_EQ(read.weapons[0].accuracy, 0.008f);
    EXPECT_EQ(read.curve, (std::vector<float>{0.008f, 1.5f, 100.0f}));
    EXPECT_EQ(read.userAge, 20);
    EXPECT_EQ(read.gun, shop::Gun::Sniper);
    EXPECT_EQ(read.name, "Жанна");
}

TEST(JsonRecord, MissingFieldsKeepTheirDefaults) {
    Profile read;
    // The nested object is filled in the same way: favourite gets isNew but keeps itemId at -100.
    ASSERT_TRUE(platform::FromJson(R"({"userAge":30,"favourite":{"isNew":true}})", read));
    Profile expected;
    expected.userAge = 30;
    expected.favourite.isNew = true;
    EXPECT_EQ(platform::ToJson(read), platform::ToJson(expected));
}

// Numbers are not bent to fit: 1.5 and 70000 are refused for a short instead of being cut, and an
// enum given by name is refused too. FromJson still returns true for each text.
TEST(JsonRecord, FieldsOfTheWrongTypeKeepTheirDefaults) {
    const char* const texts[] = {
        R"({"name":5})",           R"({"name":null})",    R"({"playTime":"1"})",
        R"({"userAge":"20"})",     R"({"userAge":1.5})",  R"({"userAge":70000})",
        R"({"userAge":true})",     R"({"gun":"Sniper"})", R"({"weapons":{}})",
        R"({"weapons":"none"})",   R"({"favourite":[]})", R"({"favourite":{"itemId":false}})",
        R"({"aim":{"x":"left"}})", R"({"curve":1.5})",    R"({"tags":"a,b"})",
    };
    const std::string defaults = platform::ToJson(Profile{});
    for (const char* text : texts) {
        Profile read;
        EXPECT_TRUE(platform::FromJson(text, read)) << text;
        EXPECT_EQ(platform::ToJson(read), defaults) << text;
    }
}

TEST(JsonRecord, ListElementsOfTheWrongTypeBecomeDefaultElements) {
    Profile read;
    ASSERT_TRUE(platform::FromJson(R"({"curve":[1,"x",2.5],"weapons":[7,{"itemId":4}]})", read));
    // The bad element keeps its place as 0, so the later ones do not shift. In weapons, the 7
    // likewise becomes a default Weapon.
    EXPECT_EQ(read.curve, (std::vector<float>{1.0f, 0.0f, 2.5f}));
    ASSERT_EQ(read.weapons.size(), 2u);
    EXPECT_EQ(read.weapons[0].itemId, -100);
    EXPECT_EQ(read.weapons[1].itemId, 4);
    EXPECT_EQ(read.weapons[1].accuracy, 0.008f);
}

TEST(JsonRecord, OtherFieldsAreStillReadAroundBadAndUnknownOnes) {
    Profile read;
    ASSERT_TRUE(platform::FromJson(R"({"extra":{"deep":[1]},"name":false,"userAge":33})", read));
    EXPECT_EQ(read.userAge, 33);
    EXPECT_EQ(read.name, "hero");
}

// The texts include a second value after a complete one and a number too large for a double.
TEST(JsonRecord, RejectsInvalidJsonAndLeavesTheRecordAlone) {
    const char* const texts[] = {"",      "{",   R"({"userAge":})",  R"({"userAge":1,})",
                                 "{} {}", "nul", R"({'userAge':1})", "[1,2",
                                 "1e400"};
    for (const char* text : texts) {
        Profile read;
        // Differs from the default 14 and from the 1 that one broken text contains, so a partial
        // read or a reset would show.
        read.userAge = 99;
        std::string error;
        EXPECT_FALSE(platform::FromJson(text, read, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(read.userAge, 99) << text;
    }
}

TEST(JsonRecord, RejectsATopLevelValueOfTheWrongType) {
    // All four are valid JSON, so it is the type check that refuses them and not the parser.
    for (const char* text : {"[]", "5", R"("profile")", "null"}) {
        Profile read;
        std::string error;
        EXPECT_FALSE(platform::FromJson(text, read, &error)) << text;
        EXPECT_NE(error.find("wrong type"), std::string::npos) << error;
    }
}

TEST(JsonRecord, WritesInvalidUtf8WithoutThrowing) {
    Profile profile;
    // The byte 0xff cannot occur in UTF-8. It is written as U+FFFD, the three bytes EF BF BD, and
    // the text around it stays.
    profile.name = "bad \xff byte";
    EXPECT_NE(platform::ToJson(profile).find("\"bad \xEF\xBF\xBD byte\""), std::string::npos);
}

TEST(JsonRecord, GivesTheValueTreeInFieldOrder) {
    const platform::Json value = platform::ToJsonValue(shop::Weapon{});
    std::vector<std::string> keys;
    for (const auto& [key, field] : value.items()) keys.push_back(key);
    // Sorted keys would start with accuracy, so this order shows that the tree keeps the fields as
    // registered, base first.
    EXPECT_EQ(keys, (std::vector<std::string>{"itemId", "isNew", "clipsCount", "accuracy"}));
}

}  // namespace
