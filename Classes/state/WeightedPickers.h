#pragma once

#include "state/GameEnums.h"
#include "tables/SymbolType.h"

#include <span>
#include <vector>

/// Feature draws over the weight lists of the machine in play. The first number of a list is not a weight,
/// and a draw gives a position among the numbers after it. A base of `DataCenter`.
class WeightedPickers {
public:
    /// 0 when the list has no weights, or they sum to 0.
    static int getRandomProb(const std::vector<int>& list);
    /// Shuffles in place.
    static void reSortArry(std::span<int> values);
    /// 1, 2, 3, 4, 8, 12, 16 or 20.
    static int getOneSymbolfRase(SYMBOL_ONE_RASE_TAG tag);

    static bool getBFsBonusProb();
    static bool getRandomOneBoolTag();
    static int getFsBigWildFullCol();
    static int getSymbolShowCol();
    static int getSymbolShowColFreespin();
    static TAG_SYMBOL_TYPE getRandomOneSymbolType();
    static int getRandomChangeSymbolNum();
    static int getRandomOneSymbolNum();
    static int getRandomOneSymbolRase();
    static int getRandomBigOneSymbolRase();
    static int getRandomOneSymbolRaseFreespin();
    static int getRandomOnePlayType();
    static int getRandomChangeWildNum();
};
