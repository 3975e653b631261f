#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zorev/ZorevRules.h"

#include <array>
#include <vector>

/// Zorev's rules in play: `ZorevRules` over the game's spin.
using GameModeThief = GameModeWith<ZorevRules, &ZorevRules::present>;

/// Zorev's screen: three row lasers, a column laser per reel and a police car over the reels. In base play
/// the paired thieves run out, steal their golds and come back as wilds (39); in every free spin the car
/// crosses the screen, the lock line's lasers light, the thieves on it are locked and the others escape
/// (40). The win lines wait for the thieves.
class ThiefGameLayer : public ThemeScreenWith<GameModeThief> {
public:
    static constexpr int kRowLasers = 3;
    static constexpr int kMostReels = 6;

    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameAnima() override;
    void playGameAnima() override { playTimeline("hongse"); }
    void actionDoneSetGameBgAnima() override;
    void setDisplayVaildLine() override;

    SymbolSpriteUnit* rowLaser(int row) const { return m_rowLasers.at(static_cast<std::size_t>(row)).get(); }
    SymbolSpriteUnit* reelLaser(int reel) const {
        return m_reelLasers.at(static_cast<std::size_t>(reel)).get();
    }
    SymbolSpriteUnit* policeCar() const { return m_policeCar.get(); }
    /// The thieves and golds of the last steal, and the locks of the last free spin.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& thiefSteals() const { return m_thiefSteals; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& goldSteals() const { return m_goldSteals; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& locks() const { return m_locks; }

private:
    void createGameSceneAnima();
    void setLaserDisableVisable();
    void playLaserAnimation();
    void hidePolicCarCallBack();

    // Effect 39: the thieves run out, take the golds and come back as wilds.
    void showSteal();
    void addPairSymbol();
    void playThiefOutAnima();
    void playgGoldAnima();
    void playThiefBackAnima();

    // Effect 40: the lasers lock the thieves on the line, the others escape.
    void showLock();
    void playChangeAnima();
    void playLockSound();
    void playLockThiefAnima();

    void playBlackBg();
    void removeBlackBg();

    /// Whether an overlay becomes the cell's shown symbol, which a winning line then plays.
    enum class Stands : bool { Over, ForCell };
    /// An overlay of `layout` over the stopped symbol of a cell, which the reel clears at its next stop; null
    /// without the symbol. A steal's overlays stand for their cells; a lock only covers its thief, so that a
    /// line through him plays the stopped symbol beneath and the lock keeps its last frame.
    SymbolSpriteUnit* overlayAt(const MatrixPos& cell, const std::string& layout, Stands stands);
    /// A thief's lock, fat or thin as the reel shows it, running `animation`.
    void lockThief(const MatrixPos& thief, int animation);

    std::array<engine::RefPtr<SymbolSpriteUnit>, kRowLasers> m_rowLasers;
    std::array<engine::RefPtr<SymbolSpriteUnit>, kMostReels> m_reelLasers;
    engine::RefPtr<SymbolSpriteUnit> m_policeCar;

    std::vector<ChangeWildPair> m_pairs;
    std::vector<MatrixPos> m_caught;
    std::vector<MatrixPos> m_escaped;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_thiefSteals;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_goldSteals;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_locks;
};

using CCbLoaderThiefGameLayer = engine::Loader<ThiefGameLayer>;
