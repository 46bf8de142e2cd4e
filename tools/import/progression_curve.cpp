/*
 * Evaluates a curve by clamping t to 0 to 1 and calling its shape function; the three built-in
 * shapes run from 0 to 1.
 */
#include "tools/import/progression_curve.h"

#include <algorithm>

namespace lastwall::importer {

float ProgressionCurve::Evaluate(float t) const {
    return shape_(std::clamp(t, 0.0f, 1.0f));
}

ProgressionCurve ProgressionCurve::Line() {
    return ProgressionCurve([](float t) { return t; });
}

ProgressionCurve ProgressionCurve::Smooth() {
    // A t of 0.25 gives 0.0625 * 2.5 = 0.15625.
    return ProgressionCurve([](float t) { return t * t * (3.0f - 2.0f * t); });
}

ProgressionCurve ProgressionCurve::Sharp() {
    return ProgressionCurve([](float t) { return t * t * t; });
}

}  // namespace lastwall::importer
