#pragma once

#include "state/SpriteGrid.h"

#include <array>
#include <vector>

/// The nodes and cells that the set pieces share with each other and with the rest of the screen:
/// `screen.part<SetPieceState>()`. What only one set piece uses is its own.
struct SetPieceState {
    SpriteGrid m_arrFixUnitMatrix;    ///< Symbols fixed over the reels.
    SpriteGrid m_arrFixWildMatrix;    ///< Wilds held over the reels from one spin or payment to the next.
    SpriteGrid m_flyWildSprite;       ///< Wilds in flight; the screen's update turns them along their paths.
    SpriteGrid m_pFreeSpinWildSymbol; ///< Wilds that free spins lay over cells.
    engine::WeakPtr<SymbolSpriteUnit> m_pFirstReelIce;
    /// The big wild that stands on one reel through a round of free spins, and that reel when it is to go.
    engine::WeakPtr<SymbolSpriteUnit> m_pFixBigWild;
    int m_iFixReelNum = 0;

    /// The wilds that have grown over their reels. The win display marks the reels that it has shown.
    std::vector<MatrixPos> m_vecBigWildCell;
    std::array<bool, kMaxReels> m_bReelWildFlag{};
    std::array<bool, kMaxReels> m_bReelWildReload{};

    // Filled by whoever starts the set piece.
    std::vector<MatrixPos> m_vecSpecialWildPos;        ///< A reward spin's held wilds, or the random wilds.
    std::vector<MatrixPos> m_vecFreespinRandomWildPos; ///< The random wilds of a free spin.
    std::vector<MatrixPos> m_vecChooseLineSymbolPos;   ///< Where the chosen symbol is first revealed.
    std::vector<MatrixPos> m_vecToWildPos;             ///< The targets of the fixed big wild.
};
