#pragma once

#include <vector>

/// A bag of coins, multipliers and extra picks that the player draws from without putting back, starting with
/// a number of picks drawn from `startingPicks`.
struct BagRules {
    struct Item {
        int value;
        int kind;
    };

    std::vector<Item> bag;
    int coinKind;
    int multiplierKind;
    int extraKind;
    std::vector<int> startingPicks;
};
