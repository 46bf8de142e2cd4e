#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "tools/import/progression_curve.h"

namespace lastwall::importer {

// Splits a whole (a level's length, an enemy row's count) into shares per wave by one of three
// rising curves. A persistent manager: the first one lives for the whole run.
class CalcProgressionEditor : public engine::Component {
public:
    // The share codes of the level table: "LN", "SM", "SH" and "FF" (shares from the table).
    enum class typeCurve : int { Line = 0, Smooth = 1, Sharp = 2, FromFile = 3 };

    void Awake() override;

    // `countStepSet` shares that add up to 1: each the curve's rise over its step, cut to three
    // decimals, the last one taking what the cuts left over.
    std::vector<float> CalcPercent(int countStepSet, typeCurve typeCurve2);
    void CalcIncrement(int i);

    ProgressionCurve smoothCurve = ProgressionCurve::Smooth();
    ProgressionCurve lineCurve = ProgressionCurve::Line();
    ProgressionCurve sharpCurve = ProgressionCurve::Sharp();
    ProgressionCurve calculateCurve = ProgressionCurve::Smooth();
    static inline engine::Handle<CalcProgressionEditor> Instance;
    std::vector<float> percentList;
    int PercentCurve = 1;
    int countStep = 0;
    float calcCheckPercent = 0;
};

}  // namespace lastwall::importer
