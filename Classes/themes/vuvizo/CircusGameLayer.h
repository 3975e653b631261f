#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vuvizo/CircusCannon.h"
#include "themes/vuvizo/VuvizoRules.h"

#include <vector>

/// Vuvizo's rules in play.
using GameModeCircus = GameModeWith<VuvizoRules>;

/// Vuvizo's screen: a cannon rises at the left of the reels, turns to each target and fires a ball in an arc.
/// Where a ball lands a cell turns wild (base game) or a reel stands under a big wild (free spins); the
/// lines come after the last landing (61). The next base spin sends the cannon off; big wilds leave with
/// their reels.
class CircusGameLayer : public ThemeScreenWith<GameModeCircus> {
public:
    static constexpr int kCannonZOrder = 129;
    static constexpr float kBonusPause = 1;
    static constexpr float kLinesAfterBase = 0.8f;
    static constexpr float kLinesAfterFreeSpin = 2.5f;
    static constexpr float kWildSettles = 1.5f;

    /// The cannon set piece, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override;
    void setDisplayVaildLine() override;

    /// The cannon's `n`-th shot: the ball flies to target `n`.
    void runBallAnima(int shot);

    /// How high a ball flies over its target's cell, and how long.
    static float getJumpHeightRow(const MatrixPos& target, bool freeSpin);
    static float getBallFlyTime(const MatrixPos& target, bool freeSpin);

    CircusCannon* cannon() const { return m_cannon.get(); }
    engine::Vec2 cannonPoint() const { return m_pointCannon; }
    const std::vector<MatrixPos>& targets() const { return m_targetPos; }
    int landedBallCount() const { return m_landedBallCount; }
    /// The big wild over a reel, or null.
    SymbolSpriteUnit* bigWild(int reel) const { return m_bigWildSprite.onReel(reel); }

private:
    void createCannon();
    void setCannonPos();
    void showCannon();
    void setBonusSymbol();
    void playCannonFire();
    void orderMatrPos();
    engine::Vec2 getHeighestPos(const MatrixPos& target) const;
    void runEndOfBall(SymbolSpriteUnit* ball);
    void runEndOfBallNormal();
    void runEndOfBallFS();
    /// Converts the next target in list order, and goes on once the last has landed.
    void landNextTarget(bool freeSpin);
    void changeWildAnima(const MatrixPos& target);
    void changeCopyWild(SymbolSpriteUnit* overlay, const MatrixPos& target, const SymbolInfoTag& wild);
    void changeBigWildAnima(const MatrixPos& target);
    void setReelShades(bool shown);
    void hideCannon();

    engine::RefPtr<CircusCannon> m_cannon;
    std::vector<MatrixPos> m_targetPos;
    int m_landedBallCount = 0;
    ReelBigWilds m_bigWildSprite{*this};
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_wildOverlays;
    engine::Vec2 m_pointCannon;
    MatrixPos m_bonusPos{};
    engine::WeakPtr<engine::Node> m_clipNpc;
};

using CCbLoaderCircusGameLayer = engine::Loader<CircusGameLayer>;
