#pragma once

/// One cell of the reel window. Two cells are equal when row and reel are; the state words only ride along.
struct MatrixPos {
    static constexpr int kDefaultStateA = 8;
    static constexpr int kDefaultStateB = 1;

    int x = 0; ///< Row within the reel, 0 at the bottom.
    int y = 0; ///< Reel, 0 at the left.
    int stateA = kDefaultStateA;
    int stateB = kDefaultStateB;

    constexpr bool operator==(const MatrixPos& other) const { return x == other.x && y == other.y; }
};

/// Two cells that change together.
struct ChangeWildPair {
    MatrixPos first;
    MatrixPos second;

    bool operator==(const ChangeWildPair&) const = default;
};

/// The largest reel window of any machine.
inline constexpr int kMaxReels = 6;
inline constexpr int kMaxRows = 7;

constexpr bool isInsideLargestWindow(int reel, int row) {
    return reel >= 0 && reel < kMaxReels && row >= 0 && row < kMaxRows;
}
