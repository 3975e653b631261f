#pragma once

#include <array>

/// What stands on the second and third wheel of the rotary feature, for its draw and for its picture.
namespace rotary {

inline constexpr int kSegments = 6;
using Sectors = std::array<int, kSegments>;

struct AmountWheels {
    Sectors second;
    Sectors third; ///< Even segments add, odd ones multiply.

    int result(int secondIndex, int thirdIndex) const {
        return thirdIndex % 2 == 0 ? second[secondIndex] + third[thirdIndex]
                                   : second[secondIndex] * third[thirdIndex];
    }
};

inline constexpr AmountWheels kCoinWheels{{100, 80, 50, 120, 200, 150}, {200, 3, 300, 4, 400, 5}};
inline constexpr AmountWheels kFreeSpinWheels{{2, 3, 4, 2, 3, 4}, {2, 2, 3, 2, 4, 3}};

} // namespace rotary
