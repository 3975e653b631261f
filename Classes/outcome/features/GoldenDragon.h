#pragma once

#include "outcome/OutcomeFeature.h"

/// One reel of every free spin turns wild at the stop, as do the reels that have been fixed. The reels are
/// kept in the game state, where the screen reads them.
class GoldenDragon : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Picks the reel, and moves scatters and bonuses off it.
    void GameSpinNext_ZORORUZIROVO();
    void GameSpinLast_ZORORUZIROVO();

    static std::vector<int> GetFixReelId();
    static void CleanFixReelIdByID(int reel);

private:
    static void resetSpecialSymbolToVaildLine(TAG_SYMBOL_TYPE symbol, int wildReel);
};
