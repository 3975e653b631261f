#pragma once

#include "machine/setpieces/SetPiece.h"

/// Whole reels that turn wild behind the overlay of their theme, or under a shower of leaves.
class WildReelPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playChangeToWildEffect();
    /// The same for the reels that hold a bonus symbol, which plays first.
    void playChangeToBigWildAnima();
    /// The reels that a free spin turns wild.
    void playFSReelToBigWildEffect();

private:
    void showBounsSymbolAnima();
    /// A figure flies across the window while the screen shakes.
    void flyOverShaking();
    // One overlay a changed reel, in the order of the changes.
    void playChangeFirstEffect() { showOverlay(0); }
    void playChangeSecondEffect() { showOverlay(1); }
    void playChangeThreeEffect() { showOverlay(2); }
    void playChangeFourEffect() { showOverlay(3); }
    void playChangeFivEffect() { showOverlay(4); }
    void showOverlay(std::size_t step);
    void changeSymbolToWild();

    void playChangeToWildEffectTarTan();
    void playChangeEffect(std::size_t index);
    void changeSympolAndFixSymol();

    std::vector<int> m_bonusReels; ///< Those outside every win, whose wild stays.
    std::size_t m_leavesLeft = 0;
};
