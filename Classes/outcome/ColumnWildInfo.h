#pragma once

#include "engine/core/RefPtr.h"

class SymbolSpriteUnit;

/// A reel's growing wild. The draw places it; the screen shows, grows and retires it.
struct ColumnWildInfo {
    static constexpr int kPlaced = 0;
    static constexpr int kShown = 1;
    static constexpr int kFullSize = 3;

    bool bHaveWild = false;
    int iRow = -1; ///< Where it first landed.
    int iShowState = kPlaced;
    int iSize = 0; ///< Cells covered.
    engine::WeakPtr<SymbolSpriteUnit> pWildSprite;
};
