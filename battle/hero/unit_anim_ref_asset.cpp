/*
 * Sorts a skeleton's animation and event names into the fields of UnitAnimData through a fixed
 * table of known names. UpData runs both lists through the same lookup, once per asset. Names
 * missing from the table are ignored, and fields that no listed name matches keep their value.
 */
#include "battle/hero/unit_anim_ref_asset.h"

#include <string_view>
#include <utility>

namespace lastwall {

namespace {

using Field = std::string UnitAnimData::*;

struct NameToFields {
    std::string_view name;
    Field first;
    Field second;  // null: one field only
};

// Several names may share a field, as the two attack names do. The field then holds whichever
// comes last in the skeleton's list, not in this table.
constexpr NameToFields kFields[] = {
    {"appearance", &UnitAnimData::appearance2, nullptr},
    {"go", &UnitAnimData::walk, &UnitAnimData::run},
    {"idle_stay", &UnitAnimData::idle, nullptr},
    {"aim", &UnitAnimData::aim, nullptr},
    {"attack_stay", &UnitAnimData::attack, nullptr},
    {"hit_stay", &UnitAnimData::attack, nullptr},
    {"shoot", &UnitAnimData::shoot, nullptr},
    {"jump", &UnitAnimData::jump, nullptr},
    {"reload", &UnitAnimData::reload, nullptr},
    {"damage1", &UnitAnimData::hit, nullptr},
    {"die_1.2 (new)", &UnitAnimData::die1, nullptr},
    {"die_headshot_2", &UnitAnimData::die2, nullptr},
    {"die_headshot_3", &UnitAnimData::die2, nullptr},
    {"frozen_idle", &UnitAnimData::freeze, nullptr},
    {"throwing_object", &UnitAnimData::throwAnim, nullptr},
    {"blinded", &UnitAnimData::shoking, nullptr},
    {"eventAttackStart", &UnitAnimData::attackStartLinkEvent, nullptr},
    {"eventAttackStart 1", &UnitAnimData::attackStartLinkEvent, nullptr},
    {"eventAttack", &UnitAnimData::attackLinkEvent, nullptr},
    {"eventAttack 1", &UnitAnimData::attackLinkEvent, nullptr},
    {"eventShoot", &UnitAnimData::shootLinkEvent, nullptr},
    {"eventShoot 1", &UnitAnimData::shootLinkEvent, nullptr},
    {"eventThrow", &UnitAnimData::throwLinkEvent, nullptr},
    {"eventThrow 1", &UnitAnimData::throwLinkEvent, nullptr},
    {"eventFootstep", &UnitAnimData::footstepEvent, nullptr},
    {"eventFootstep 1", &UnitAnimData::footstepEvent, nullptr},
};

// Stores the name itself, since the fields hold skeleton names. Matching is exact, including case
// and spaces, and "go" fills both walk and run.
void Assign(UnitAnimData& data, const std::string& name) {
    for (const NameToFields& entry : kFields) {
        if (entry.name != name) continue;
        data.*entry.first = name;
        if (entry.second) data.*entry.second = name;
    }
}

}  // namespace

void UnitAnimRefAsset::UpData() {
    if (!upData) return;
    // Cleared before the work, so names added to the lists later are not picked up unless the flag
    // is set again.
    upData = false;
    for (const std::string& name : animList) Assign(unitAnims, name);
    for (const std::string& name : eventList) Assign(unitAnims, name);
}

}  // namespace lastwall
