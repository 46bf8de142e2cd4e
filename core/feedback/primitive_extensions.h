#pragma once

namespace lastwall {

class PrimitiveExtensions {
public:
    // Rounds to decimalPlaces decimals, exact halves to even: (2.5, 0) gives 2, (3.5, 0) gives 4.
    static float RoundDecimalPlaces(float value, int decimalPlaces);
};

}  // namespace lastwall
