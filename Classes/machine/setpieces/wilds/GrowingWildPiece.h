#pragma once

#include "machine/setpieces/SetPiece.h"

/// A wild that stands on its reel and grows by a cell each spin, until it wins or fills the reel. The bet is
/// locked while one stands.
class GrowingWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playWildAniChange();
    /// Moves the reels' records on in the same way, and shows nothing.
    static void moveRecordsOn();

private:
    struct Block {
        int reel = 0;
        int size = 0;
        int anchor = 0;
        engine::WeakPtr<SymbolSpriteUnit> sprite;
    };
    /// What a spin does to the wilds.
    struct Changes {
        std::vector<Block> grown; ///< At their new size.
        std::vector<Block> retired;
        std::vector<Block> placed;
    };

    static Changes advanceRecords();
    void getWildInfoAndPlayAni();
    void stand(const Block& block);
    void grow(const Block& block);
    void replaceWildAfterPlayAni(const Block& block);
    void removeAndCopyInfo();

    std::vector<Block> m_copyInfo; ///< Retired wilds that their reels are about to take over.
};
