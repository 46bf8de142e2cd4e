#include "core/feedback/primitive_extensions.h"

#include <cmath>

namespace lastwall {

// Works in float throughout, so values carry the float's own rounding of value x factor.
float PrimitiveExtensions::RoundDecimalPlaces(float value, int decimalPlaces) {
    const float factor = std::pow(10.0f, static_cast<float>(decimalPlaces));
    const float scaled = value * factor;
    const float whole = std::trunc(scaled);
    float rounded;
    if (std::abs(scaled - whole) == 0.5f) {
        const bool even = std::fmod(whole, 2.0f) == 0;
        rounded = even ? whole : whole + (scaled < 0 ? -1.0f : 1.0f);
    } else {
        rounded = scaled >= 0 ? std::floor(scaled + 0.5f) : std::ceil(scaled - 0.5f);
    }
    return rounded / factor;
}

}  // namespace lastwall
