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

    /// The values that leave one remainder, told apart by one multiplication and one comparison where `of`
    /// takes two multiplications: a value leaves it when its fraction lies in that remainder's span.
    class Span {
    public:
        bool holds(std::uint32_t value) const { return m_inverse * value - m_first <= m_last; }

    private:
        friend class Remainder;
        Span(std::uint64_t inverse, std::uint64_t first, std::uint64_t last)
            : m_inverse(inverse), m_first(first), m_last(last) {}

        std::uint64_t m_inverse;
        /// The span's first fraction, and its last counted from it.
        std::uint64_t m_first;
        std::uint64_t m_last;
    };
    /// The values that leave `remainder`, which is below the divisor. Its bounds take divisions of 128 bits,
    /// so a span is made once for the many values that it tells apart.
    Span valuesLeaving(std::uint32_t remainder) const {
        using Wide = unsigned __int128;
        // The remainder is r from the fraction ceil(r * 2^64 / divisor) up to the next one's first; the last
        // remainder's span ends at 2^64, which wraps to 0.
        const auto firstOf = [this](std::uint32_t r) {
            return static_cast<std::uint64_t>(((static_cast<Wide>(r) << 64) + m_divisor - 1) / m_divisor);
        };
        const std::uint64_t first = firstOf(remainder);
        return Span(m_inverse, first, firstOf(remainder + 1) - 1 - first);
    }

private:
    std::uint32_t m_divisor;
    std::uint64_t m_inverse;
};
