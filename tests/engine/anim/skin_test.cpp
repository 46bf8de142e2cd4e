/*
 * Checks which attachment each slot shows as skins are combined, replaced or changed in place.
 * Walker loads the skeleton data and puts it on an animated view; Combine refills one shared skin,
 * hands it to the skeleton, resets the slots and applies the animation state again. Shows and
 * Showing then read the slot by name or by pointer. Setting a skin alone does not refill an empty
 * slot: that takes a setup pose or a later frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_json.h"
#include "engine/engine.h"
#include "support/build_paths.h"

using namespace engine;

namespace {

// The walker as a unit's view builds it: a combined skin laid over the default one.
struct Walker {
    Walker() {
        data = SkeletonJson::ReadFile(lastwall::testing::SourceDir() +
                                      "/tests/engine/anim/fixtures/walker.json");
        view = CreateObject("Walker")->AddComponent<SkeletonAnimation>();
        view->SetSkeletonData(data);
    }
    // What the slot shows now ("" for nothing).
    std::string Shows(const std::string& slot) const {
        // Slots in the skeleton stand in the same order as in the data, so an index found in the
        // data is used for both.
        const Slot& s = view->skeleton()->slots()[data->FindSlot(slot)];
        return s.attachment ? s.attachment->name : "";
    }
    const Attachment* Showing(const std::string& slot) const {
        return view->skeleton()->slots()[data->FindSlot(slot)].attachment.get();
    }
    // Refills the same Skin object on each call, so nothing from the previous combination stays. A
    // name the data lacks is skipped, and an empty list leaves just the default skin to show
    // through.
    void Combine(std::initializer_list<const char*> names) {
        combined->Clear();
        for (const char* name : names)
            if (auto skin = data->FindSkin(name)) combined->AddSkin(*skin);
        view->skeleton()->SetSkin(combined);
        // Order matters: the setup pose looks attachments up in the new skin, then the state lays
        // the running animations' keys over it. Applied the other way round, the reset would wipe
        // out what the animations keyed.
        view->skeleton()->SetSlotsToSetupPose();
        view->ApplyState();
    }

    Runtime runtime;
    std::shared_ptr<const SkeletonData> data;
    SkeletonAnimation* view;
    std::shared_ptr<Skin> combined = std::make_shared<Skin>("combinedSkin");
};

}  // namespace

TEST(CombinedSkins, AddOverTheDefaultSkinAndShowAtOnce) {
    Walker w;
    EXPECT_EQ(w.Shows("torso"), "torso");
    EXPECT_EQ(w.Shows("weapon"), "") << "only the weapon skin has it";
    EXPECT_EQ(w.Shows("hat"), "");

    w.Combine({"WeaponAssets/fireWeapon", "Helmets/hardHat"});
    EXPECT_EQ(w.Shows("weapon"), "weapon");
    EXPECT_EQ(w.Shows("hat"), "hat");
    EXPECT_EQ(w.Shows("torso"), "torso") << "the default skin still fills the rest";

    // A shot keys the flash; taking the weapon skin off removes both at once.
    w.view->state.SetAnimation(1, w.view->FindAnimation("shoot"), false);
    w.view->ApplyState();
    EXPECT_EQ(w.Shows("flash"), "flash");
    // The shot is still set on track 1 and is applied again here, but the flash now has no
    // attachment to be found under its name.
    w.Combine({"Helmets/hardHat"});
    EXPECT_EQ(w.Shows("weapon"), "");
    EXPECT_EQ(w.Shows("flash"), "");
    EXPECT_EQ(w.Shows("hat"), "hat");
    w.Combine({});
    EXPECT_EQ(w.Shows("hat"), "");
}

TEST(CombinedSkins, ALaterSkinReplacesTheSameSlotAndName) {
    Walker w;
    Skin gold("WeaponAssets/goldWeapon");
    auto golden =
        std::make_shared<Attachment>(*w.data->FindSkin("WeaponAssets/fireWeapon")
                                          ->GetAttachment(w.data->FindSlot("weapon"), "weapon"));
    golden->width = 0.3f;
    gold.SetAttachment(w.data->FindSlot("weapon"), "weapon", golden);
    w.combined->AddSkin(*w.data->FindSkin("WeaponAssets/fireWeapon"));
    // Added second under the same slot and name, so it takes the place of the first weapon.
    w.combined->AddSkin(gold);
    w.view->skeleton()->SetSkin(w.combined);
    w.view->skeleton()->SetSlotsToSetupPose();
    // Compared by pointer because both weapons are named "weapon"; it also shows that AddSkin
    // shares attachments and does not copy them.
    EXPECT_EQ(w.Showing("weapon"), golden.get());
}

TEST(CombinedSkins, ASkinChangeWithoutTheSetupPoseWaitsForTheNextPose) {
    Walker w;
    w.view->skeleton()->SetSkin(w.data->FindSkin("Helmets/hardHat"));
    EXPECT_EQ(w.Shows("hat"), "");
    w.runtime.Step();
    EXPECT_EQ(w.Shows("hat"), "hat");
}

TEST(CombinedSkins, ASkinAssignedInPlaceShowsAtTheNextSetupPose) {
    Walker w;
    const int weapon = w.data->FindSlot("weapon"), hat = w.data->FindSlot("hat");
    auto worn = std::make_shared<Skin>("worn");
    worn->SetAttachment(
        weapon, "weapon",
        w.data->FindSkin("WeaponAssets/fireWeapon")->GetAttachment(weapon, "weapon"));
    Skin helmet("helmet");  // as many changes as the worn one
    helmet.SetAttachment(hat, "hat",
                         w.data->FindSkin("Helmets/hardHat")->GetAttachment(hat, "hat"));
    w.view->skeleton()->SetSkin(worn);
    w.view->skeleton()->SetSlotsToSetupPose();
    // Makes sure the worn skin has been looked up once before its contents change.
    ASSERT_EQ(w.Shows("weapon"), "weapon");
    *worn = helmet;
    // The skeleton still holds the same Skin pointer, and both skins were built with one change. A
    // lookup remembered by pointer or by number of changes would go on showing the weapon.
    w.view->skeleton()->SetSlotsToSetupPose();
    EXPECT_EQ(w.Shows("weapon"), "");
    EXPECT_EQ(w.Shows("hat"), "hat");
}
