/*
 * Checks how SkeletonJson turns a JSON description into SkeletonData, from a fixture file on disk
 * and from texts put together here. A fault in the structure gives an error naming the file and
 * field and a placeholder in place of the skeleton, so callers still get something to draw. An
 * entry that refers to an unknown name is only dropped with a warning, and the rest is kept. Parse
 * takes a text, ReadFile a path and Load a resource name.
 */
#include "engine/anim/skeleton_json.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "support/build_paths.h"

using namespace engine;

namespace {

// Built from the source folder, so the fixture is found whatever the working directory is.
const std::string kWalker =
    lastwall::testing::SourceDir() + "/tests/engine/anim/fixtures/walker.json";

// The inside of a skin object without its outer braces, so that a test can append more slots after
// a comma.
const std::string kLegSkin = R"("leg": {"leg": {"sprite": "Skeletons/leg", "width": 0.2,
                                                 "height": 1}})";

// A hip with a leg: the smallest valid description, with the animations given.
std::string Description(const std::string& animations, const std::string& defaultSkin = kLegSkin) {
    // `animations` is inserted as a whole JSON object, while `defaultSkin` is only the members of
    // one. Clips can refer to the bones "hip" and "leg", the slot "leg" and the event "step".
    return R"({"bones": [{"name": "hip", "y": 1}, {"name": "leg", "parent": "hip"}],
               "slots": [{"name": "leg", "bone": "leg", "attachment": "leg"}],
               "skins": {"default": {)" +
           defaultSkin + R"(}}, "events": ["step"], "animations": )" + animations + "}";
}

}  // namespace

TEST(SkeletonJson, ReadsBonesSlotsSkinsAnimationsAndEvents) {
    Runtime runtime;
    auto data = SkeletonJson::ReadFile(kWalker);
    ASSERT_FALSE(data->isPlaceholder());
    // The name is the file's name without its folder and extension.
    EXPECT_EQ(data->name(), "walker");
    EXPECT_EQ(data->bones().size(), 9u);
    // Parents are stored as indices into the bone list, hence the comparison with FindBone.
    EXPECT_EQ(data->bones()[data->FindBone("hand")].parent, data->FindBone("armFront"));
    EXPECT_EQ(data->slots()[data->FindSlot("weapon")].attachment, "weapon");
    EXPECT_TRUE(data->HasSkin("WeaponAssets/fireWeapon"));
    auto flash =
        data->FindSkin("WeaponAssets/fireWeapon")->GetAttachment(data->FindSlot("flash"), "flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->sprite->isPlaceholder()) << "the generated muzzle flash art";
    // Missing art is no fault in the description: the attachment exists with a placeholder sprite,
    // and the skeleton itself is not a placeholder.
    EXPECT_TRUE(data->defaultSkin()
                    ->GetAttachment(data->FindSlot("torso"), "torso")
                    ->sprite->isPlaceholder());
    const SkeletonAnimationClip* walk = data->FindAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_FLOAT_EQ(walk->duration, 0.8f);
    ASSERT_EQ(walk->events.size(), 2u);
    EXPECT_EQ(walk->events[1].event, data->FindEvent("eventFootstep"));
    EXPECT_FLOAT_EQ(data->FindAnimation("die")->duration, 1);

    // Keys are linear and lie over the setup pose.
    Skeleton skeleton(data);
    AnimationState state;
    state.SetAnimation(0, walk, true);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bones()[data->FindBone("legFront")].rotation, 12.5f, 1e-4f);
    // The translation key is added to the hip's setup height of 0.9 and does not replace it.
    EXPECT_NEAR(skeleton.bones()[data->FindBone("hip")].y, 0.9f + 0.025f, 1e-5f);
}

TEST(SkeletonJson, TheDurationDefaultsToTheLastKey) {
    Runtime runtime;
    // The clip gives no duration. Its last rotation key is at 0.2 s and its event at 0.6 s, so
    // events count as keys too and the later one wins.
    auto data = SkeletonJson::Parse(
        Description(R"({"kick": {"bones": {"leg": {"rotate": [{"time": 0.2, "angle": 30}]}},
                                  "events": [{"time": 0.6, "name": "step"}]}})"),
        "kick.json");
    EXPECT_FLOAT_EQ(data->FindAnimation("kick")->duration, 0.6f);
}

namespace {
struct BadFile {
    const char* name;
    std::string text;
    // The start of the message after the file name: the path to the faulty value, in some cases
    // with the reason.
    const char* field;
};
class SkeletonJsonBadFile : public ::testing::TestWithParam<BadFile> {};
}  // namespace

TEST_P(SkeletonJsonBadFile, LogsTheFileAndFieldAndGivesAPlaceholder) {
    Runtime runtime;
    LogCapture log;
    // The second argument is the name used in messages; the text itself comes from the case and no
    // file is read.
    auto data = SkeletonJson::Parse(GetParam().text, "Skeletons/zombie.json");
    EXPECT_TRUE(data->isPlaceholder());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Skeleton 'Skeletons/zombie.json': " + std::string(GetParam().field)))
        << (log.lines().empty() ? "" : log.lines().back().text);
    // The placeholder draws one box named after the file and plays nothing.
    ASSERT_EQ(data->slots().size(), 1u);
    auto box = data->defaultSkin()->GetAttachment(0, data->slots()[0].attachment);
    ASSERT_NE(box, nullptr);
    // "Skeletons/zombie.json" loses its folder and extension.
    EXPECT_EQ(box->sprite->name(), "zombie");
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
}

// Each text has one fault, and the path must lead to it. For keys out of order it is the second
// key, index 1, that is reported, since 0.2 is the time that goes back. The angle case leaves out
// its time, which is allowed, so the angle is what fails. The case names become test names, which
// GoogleTest needs to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    SkeletonJson, SkeletonJsonBadFile,
    ::testing::Values(
        BadFile{"NotJson", "{\"bones\": [", "(top level)"},
        BadFile{"NoBones", R"({"slots": []})", "bones: is missing"},
        BadFile{"BonesNotAList", R"({"bones": {"hip": {}}})", "bones: must be a list"},
        BadFile{"UnknownParent", R"({"bones": [{"name": "leg", "parent": "hip"}]})",
                "bones[0].parent"},
        BadFile{"BoneNameNotText", R"({"bones": [{"name": 3}]})", "bones[0].name"},
        BadFile{"SlotOnNoBone", R"({"bones": [{"name": "hip"}],
                                    "slots": [{"name": "arm", "bone": "arm"}]})",
                "slots[0].bone"},
        BadFile{"NoWidth", R"({"bones": [{"name": "hip"}], "slots": [{"name": "s", "bone": "hip"}],
                               "skins": {"default": {"s": {"a": {"sprite": "x", "height": 1}}}}})",
                "skins.default.s.a.width"},
        BadFile{"KeysOutOfOrder",
                Description(R"({"kick": {"bones": {"leg": {"rotate": [{"time": 0.5},
                                                                        {"time": 0.2}]}}}})"),
                "animations.kick.bones.leg.rotate[1].time"},
        BadFile{"AngleNotANumber",
                Description(R"({"kick": {"bones": {"leg": {"rotate": [{"angle": "up"}]}}}})"),
                "animations.kick.bones.leg.rotate[0].angle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonJson, AMissingFileIsAnErrorAndAPlaceholder) {
    Runtime runtime;
    LogCapture log;
    auto data = SkeletonJson::Load("Skeletons/nobody");
    EXPECT_TRUE(data->isPlaceholder());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skeleton 'Skeletons/nobody': (file)"));
    // Load keeps the failed result as well: the second call returns the same placeholder and logs
    // nothing more.
    EXPECT_EQ(SkeletonJson::Load("Skeletons/nobody"), data) << "read once";
    EXPECT_EQ(log.Count("Skeletons/nobody"), 1);
    // ReadFile goes straight to the path and also answers a missing file with a placeholder.
    EXPECT_TRUE(SkeletonJson::ReadFile("/no/such/dir/walker.json")->isPlaceholder());
}

TEST(SkeletonJson, EntriesOnUnknownBonesSlotsAttachmentsOrEventsAreWarnedAndSkipped) {
    Runtime runtime;
    LogCapture log;
    // Most bad entries stand beside a valid one of the same kind, so the test shows that a bad
    // entry is dropped without taking its neighbours along.
    auto data = SkeletonJson::Parse(
        Description(R"({"kick": {"bones": {"arm": {"rotate": [{"angle": 90}]},
                                        "leg": {"rotate": [{"angle": 45}]}},
                              "slots": {"wing": [{"attachment": "wing"}],
                                        "leg": [{"time": 0, "attachment": "boot"},
                                                {"time": 0.5, "attachment": null}]},
                              "events": [{"time": 0.1, "name": "roar"},
                                         {"time": 0.2, "name": "step"}]}})",
                    kLegSkin + R"(, "tail": {"tail": {"sprite": "t", "width": 1, "height": 1}})"),
        "kick.json");
    ASSERT_FALSE(data->isPlaceholder());
    for (const char* field :
         {"skins.default.tail: no slot 'tail'", "animations.kick.bones.arm: no bone 'arm'",
          "animations.kick.slots.wing: no slot 'wing'",
          "animations.kick.slots.leg[0]: no skin has the attachment 'boot'",
          "animations.kick.events[0]: no event 'roar'"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skeleton 'kick.json': " + std::string(field)))
            << field;
    // Unknown names must stay warnings; an error would mean that the whole skeleton was given up.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "kick.json"));
    const SkeletonAnimationClip* kick = data->FindAnimation("kick");
    ASSERT_EQ(kick->bones.size(), 1u);
    EXPECT_EQ(kick->bones[0].bone, data->FindBone("leg"));
    ASSERT_EQ(kick->attachments.size(), 1u);
    // The "boot" key is dropped because no skin has it, while the null key names no attachment and
    // so has nothing to look up.
    EXPECT_EQ(kick->attachments[0].keys.size(), 1u) << "the hide key stays";
    // "roar" is not in the description's event list and is dropped; "step" is declared there and
    // stays.
    ASSERT_EQ(kick->events.size(), 1u);
    EXPECT_EQ(kick->events[0].event->name, "step");
}
