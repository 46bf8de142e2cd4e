/*
 * Turns a rising curve into shares per step. CalcPercent resets the running sum and the list,
 * picks a curve and calls CalcIncrement once per step. The two work through these shared fields,
 * so CalcIncrement needs the step count and the curve set first, and its calls in ascending order.
 */
#include "tools/import/calc_progression_editor.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall::importer {

void CalcProgressionEditor::Awake() {
    // A later duplicate destroys its own object and leaves Instance as it is.
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

std::vector<float> CalcProgressionEditor::CalcPercent(int countStepSet, typeCurve typeCurve2) {
    percentList.clear();
    calcCheckPercent = 0;
    countStep = countStepSet;
    switch (typeCurve2) {
        case typeCurve::Line:
            calculateCurve = lineCurve;
            break;
        case typeCurve::Sharp:
            calculateCurve = sharpCurve;
            break;
        // FromFile has no curve of its own and gets the smooth one.
        default:
            calculateCurve = smoothCurve;
            break;
    }
    for (int i = 0; i < countStepSet; ++i) CalcIncrement(i);
    return percentList;
}

void CalcProgressionEditor::CalcIncrement(int i) {
    engine::Log::Debug("**************************************");
    const float step = 1.0f / static_cast<float>(countStep);
    const float t = static_cast<float>(i) / static_cast<float>(countStep);
    const float a = calculateCurve.Evaluate(t);
    const float b = calculateCurve.Evaluate(t + step);
    // The last share depends on the sum so far: three steps on the line give 0.333 twice and leave
    // 0.334. A single step takes the whole 1.
    const float share =
        i == countStep - 1 ? 1.0f - calcCheckPercent : std::trunc((b - a) * 1000.0f) / 1000.0f;
    calcCheckPercent += share;
    engine::Log::Debug("i = ", i, " curCount = ", t, "  countStep=", countStep,
                       "   previosPercent=", a, "  nextPercent=", b, " PercentItrator=", share,
                       "  remainingPercentrience=", b - step,
                       "     calcCheckPercent = ", calcCheckPercent);
    percentList.push_back(share);
}

}  // namespace lastwall::importer
