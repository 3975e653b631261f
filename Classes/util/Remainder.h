#pragma once

#include <cstdint>

/// The remainder of 32-bit values by one divisor, taken with two multiplications where `%` divides: a draw
/// takes hundreds of remainders a spin by the same few counts, and a division costs several times as much.
/// The same remainder as `%` for every value and every divisor from 1 up.
class Remainder {
public:
    explicit Remainder(std::uint32_t divisor)
        : m_divisor(divisor), m_inverse(divisor == 0 ? 0 : ~std::uint64_t{0} / divisor + 1) {}

    std::uint32_t of(std::uint32_t value) const {
        using Wide = unsigned __int128;
        // The fraction value / divisor, held in 64 bits, scaled back up by the divisor: its whole part is
        // the remainder.
        const std::uint64_t fraction = m_inverse * value;
        // The divisor is hidden from the optimiser at each use, so that the product is one widening
        // multiplication: a draw's loop otherwise hoists it as a 128-bit constant and multiplies by both
        // halves, in a register more than the loop has.
        std::uint64_t divisor = m_divisor;
        asm("" : "+r"(divisor));
        return static_cast<std::uint32_t>((static_cast<Wide>(fraction) * divisor) >> 64);
    }

    std::uint32_t divisor() const { return m_divisor; }

private:
    std::uint32_t m_divisor;
    std::uint64_t m_inverse;
};
