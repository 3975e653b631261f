#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/zezodidod/GameModeZezodidod.h"

#include <array>
#include <vector>

/// Zezodidod's screen: over the bonus reel a claw rips from the bonus symbol's row, the reel shows one wild
/// standing over it, and the extra cells are scratched wild (43); the lines wait for it. The reel is put back
/// as the next spin stops, before its symbols are shown again.
class ZezodidodGameLayer : public ThemeScreenWith<GameModeZezodidod> {
public:
    static constexpr float kExtraWildsAfter = 4.0f;
    static constexpr float kHideCellAfter = 0.5f;
    static constexpr float kNextAfterExtraWilds = 2.5f;
    static constexpr float kNextWithoutBonus = 1.5f;
    static constexpr float kFirstPaw = 0.5f;
    static constexpr float kPawInterval = 1.0f;
    static constexpr int kChangeZOrder = 200;
    static constexpr int kOverlayZOrder = 100;
    static constexpr int kBonusReelZOrder = 99;
    static constexpr int kOtherReelZOrder = 98;

    /// The bonus reel's effect, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    /// The bonus reel of the last spin shows all its rows again, and lies among its neighbours as before.
    void actionDoneSetGameBgAnima() override;
    void setDisplayVaildLine() override;

    /// The bonus-change sprite of a reel, for tests and the screen tools.
    SymbolSpriteUnit* bonusChange(int reel) const;

private:
    void playBonusEffect();
    void createBonusAni();
    void playBonusAnimation();
    void playAddBigWildAnimation();
    void changeAniCompletedCallBack();
    void playWavePawEffect();
    void playRandomChangeWildAnima();

    std::array<engine::RefPtr<SymbolSpriteUnit>, 6> m_bonusChangeUnit{};
    MatrixPos m_playBonusPos{};
    std::vector<MatrixPos> m_changeWildPos;
    /// The reel whose rows the effect hid, and the reels' z-orders from before it; none when nothing is
    /// changed.
    int m_changedReel = -1;
    std::vector<int> m_reelZOrders;
};

using CCbLoaderZezodidodGameLayer = engine::Loader<ZezodidodGameLayer>;
