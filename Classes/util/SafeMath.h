#pragma once

#include <type_traits>

/// Arithmetic on divisors that come from tables, saves or servers and may be 0.
namespace SafeMath {

/// value / divisor, for whole and floating numbers; 0 for a divisor of 0.
template <class A, class B>
constexpr std::common_type_t<A, B> divide(A value, B divisor) {
    using Result = std::common_type_t<A, B>;
    return divisor == 0 ? Result{0} : static_cast<Result>(value) / static_cast<Result>(divisor);
}

/// value % divisor; 0 for a divisor of 0.
template <class A, class B>
constexpr std::common_type_t<A, B> remainder(A value, B divisor) {
    using Result = std::common_type_t<A, B>;
    return divisor == 0 ? Result{0} : static_cast<Result>(value) % static_cast<Result>(divisor);
}

/// The place of `value` on a ring of `size` places, 0 to size - 1 also for negative values; 0 on an empty
/// ring.
template <class T>
constexpr T wrap(T value, std::type_identity_t<T> size) {
    return size <= 0 ? T{0} : (value % size + size) % size;
}

} // namespace SafeMath
