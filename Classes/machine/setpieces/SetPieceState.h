#pragma once

#include "state/SpriteGrid.h"

#include <vector>

/// The nodes and cells that the set pieces share with each other and with the rest of the screen:
/// `screen.part<SetPieceState>()`.
struct SetPieceState {
    SpriteGrid m_arrFixUnitMatrix;    ///< Symbols fixed over the reels.
    SpriteGrid m_arrFlyWildUnit;      ///< Wilds in flight; the screen's update turns them along their paths.
    SpriteGrid m_pFreeSpinWildSymbol; ///< Wilds that free spins lay over cells.

    // Copied for a set piece when its effect starts.
    std::vector<MatrixPos> m_vecRotateSymbolPos;
    std::vector<MatrixPos> m_vecRotateChangeWildPos;
    MatrixPos m_bonusPos;
    std::vector<MatrixPos> m_vecToWildPos;
    std::vector<MatrixPos> m_vecSmallWildPos;
    std::vector<int> m_vecFreeSpinWildReels;
    /// The reel whose big wild goes at the end of a free-spin round.
    int m_iFixReelNum = 0;
    engine::WeakPtr<SymbolSpriteUnit> m_pFirstReelIce;
    std::vector<MatrixPos> m_vecBigWildCell;
    std::array<bool, kMaxReels> m_bReelBigWild{};
    std::array<bool, kMaxReels> m_bReelBigWildShown{};
    std::vector<MatrixPos> m_vecFreespinRandomWildPos;
    std::vector<MatrixPos> m_vecChooseLineSymbolPos;
};
