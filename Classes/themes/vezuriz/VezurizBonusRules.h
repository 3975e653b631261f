#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

/// The lantern pick: three lanterns of each of six kinds are dealt face down, and the first kind of which
/// three are picked wins the total bet times its multiplier. Every kind is dealt as often, so each wins as
/// often.
namespace VezurizBonusRules {

inline constexpr std::array kMultipliers{3, 5, 7, 9, 12, 15};
inline constexpr int kKinds = static_cast<int>(kMultipliers.size());
/// Lanterns of each kind, and the picks of one kind that win.
inline constexpr int kPerKind = 3;
/// Lanterns on the board.
inline constexpr int kLanterns = kKinds * kPerKind;
/// No kind picked yet.
inline constexpr int kNoKind = kKinds;

/// The kind whose multiplier this is; kind 0 for any other value.
constexpr int getWinEnum(int multiplier) {
    const auto* found = std::ranges::find(kMultipliers, multiplier);
    return found == kMultipliers.end() ? 0 : static_cast<int>(found - kMultipliers.begin());
}

/// The multiplier of a kind; 0 for no kind.
constexpr int multiplierOf(int kind) {
    return kind >= 0 && kind < kKinds ? kMultipliers[static_cast<std::size_t>(kind)] : 0;
}

/// The kind of the lantern dealt in this place of the shuffled board: three of kind 0 first, and so on.
constexpr int dealtKind(int place) {
    return place / kPerKind;
}

/// The first kind, from 0 on, of which three have been picked; none while no kind has.
constexpr std::optional<int> completedKind(std::span<const int, kKinds> picks) {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (picks[static_cast<std::size_t>(kind)] >= kPerKind) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace VezurizBonusRules
