#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ThemeScreen.h"
#include "themes/woolball/WoolBallRules.h"

#include <array>

/// The rules in play: `WoolBallRules` over the game's spin, which keep the lists that the division plays.
using GameModeWoolBall = GameModeWith<WoolBallRules>;

/// WoolBall's screen. In free spins the wool balls open and each sends its copies to their cells, where they
/// stay on the layer over the reels while the reels spin under them, as the fixed wilds do (128); a copy
/// whose wild has won goes back into its cell. When the round ends every copy left becomes a wild in its
/// cell.
class WoolBallGameLayer : public ThemeScreenWith<GameModeWoolBall> {
public:
    static constexpr float kOpenAfter = 1;
    static constexpr float kLandAfter = 1;
    static constexpr float kBallOverlayAfter = 1.5f;
    static constexpr float kNextEffectAfter = 2;
    static constexpr float kShortPathNext = 0.5f;

    /// The division, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// The copies stand on the layer over the reels ("npclayer"): a screen layout without it is reported.
    void bind(engine::LayoutBinder& layout) override;
    void clearFixUnitFreeSpinOver() override;

    /// The copy standing over a cell, or null.
    SymbolSpriteUnit* copyOver(const MatrixPos& cell) const;

private:
    void playDivide();
    void playWildDivideAni();
    void playDivideWildAni();
    void addWildCopy();
    /// Puts back into their cells the copies of the fixed wilds that have won.
    void removeInLineWild();
    void playWoolBallDownMusic();
    /// Lays a wild into the stopped cell, over its symbol, and gives it.
    SymbolSpriteUnit* wildIntoCell(const MatrixPos& cell, const std::string& layout);
    void removeCopy(int reel, int row);

    std::vector<MatrixPos> m_vecNotInLineCopy;
    std::vector<MatrixPos> m_vecWildPosCopy;
    std::vector<MatrixPos> m_vecDivideWildCopy;
    std::array<std::array<engine::RefPtr<SymbolSpriteUnit>, kMaxRows>, kMaxReels> m_copyUnits;
};

using CCbLoaderWoolBallGameLayer = engine::Loader<WoolBallGameLayer>;
