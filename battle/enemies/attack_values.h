#pragma once

namespace lastwall {

// Whole damage: cut toward zero, saturating.
int WholeDamage(float value);
// A unit row's attack damage: 0 or below reads `fallback` (the attack's own), with a warning
// naming the unit and the field.
float CheckedRowDamage(int dealDamage, int unitId, float fallback);
// A unit row's percentage held to 0 to 100, with a warning.
int CheckedPercent(int percent, int unitId, const char* field);
// An attack's damage after a spawn group's bonus: grown by damage x bonus when bonus > 0.
float GrownDamage(float damage, float bonus);

}  // namespace lastwall
