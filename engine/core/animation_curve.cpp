/*
 * Builds curves from keys and evaluates them. The constructor and AddKey both keep the keys
 * ordered by time, and Evaluate relies on that order for its end checks and its binary search.
 * EaseInOut and Linear differ only in the slopes they give their two keys.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two equal times would divide by zero, so the slope is then 0.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve(
        {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

void AnimationCurve::AddKey(Key key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above guarantee a key on each side of this position.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time, so span scales them to the 0 to 1 range of t. EaseInOut(0, 0,
    // 2, 10) at 0.5 has t = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
