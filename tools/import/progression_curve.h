#pragma once

namespace lastwall::importer {

// A rising curve over t from 0 to 1 that the level importer reads shares from; outside that
// range it holds its end values, so a step that lands a rounding error past 1 still reads 1.
class ProgressionCurve {
public:
    using Shape = float (*)(float t);

    explicit ProgressionCurve(Shape shape) : shape_(shape) {}

    float Evaluate(float t) const;

    static ProgressionCurve Line();    // t
    static ProgressionCurve Smooth();  // 3t^2 - 2t^3: slow start, fast middle, slow end
    static ProgressionCurve Sharp();   // t^3: most of the rise at the end

private:
    Shape shape_;
};

}  // namespace lastwall::importer
