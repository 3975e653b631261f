#pragma once

/// A copy of a shared part, of a row or a reel motion, as `change` leaves it: what a machine writes where it
/// differs from its family's part in a field or two, so that it names only those.
///
///     .screen = changed(linkrow::kRoundScreen, [](ScreenRow& screen) { screen.rewardCountInFreeSpins = true;
///     }),
template <class Part, class Change>
constexpr Part changed(Part part, Change change) {
    change(part);
    return part;
}
