#pragma once

namespace lastwall {

// Whole damage: cut toward zero, saturating.
int WholeDamage(float value);
// A unit row's attack damage: below 0 reads 0, with a warning.
float CheckedRowDamage(int dealDamage, int unitId);
// A unit row's percentage held to 0 to 100, with a warning.
int CheckedPercent(int percent, int unitId, const char* field);
// An attack's damage after a spawn group's bonus: grown by damage x bonus when bonus > 0.
float GrownDamage(float damage, float bonus);

}  // namespace lastwall
