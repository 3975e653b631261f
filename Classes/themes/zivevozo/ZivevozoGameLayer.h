#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/fixedreel/FixedBigWild.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/zivevozo/ZivevozoRules.h"

/// The rules in play, on the fixed-reel family's mode.
using GameModeZivevozo = FixedReelGameMode<ZivevozoRules, &ZivevozoRules::present>;

/// Zivevozo's screen: a bonus symbol throws gold coins, each turning the cell it lands on wild; in free
/// spins a big wild stands over the fixed reel.
class ZivevozoGameLayer : public OwnEffectsScreenWith<ZivevozoGameLayer, GameModeZivevozo> {
public:
    /// A coin's jump to its cell.
    static constexpr float kJumpSeconds = 1.7f;

    /// Its own effects, each holding the spin's lines back until it has played: the coins and the big wild.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { m_bigWild.reelsStopped(); }
    void playLineEffectSound(SymbolSpriteUnit* node) override;

    const FixedBigWild& bigWild() const { return m_bigWild; }

private:
    void playBonusAnima();
    void playThrowSound();
    void createThrowCoin();
    void throwCoin();
    static void playCoinAnima(SymbolSpriteUnit& coin);
    static void playChangeSound();
    void changeWildAnima(SymbolSpriteUnit& coin);
    void addBigSymbol();

    FixedBigWild m_bigWild{*this};
    std::vector<MatrixPos> m_changeCells;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_coins;
    std::size_t m_thrown = 0;
    bool m_lineSoundPlayed = false;
};

using CCbLoaderZivevozoGameLayer = engine::Loader<ZivevozoGameLayer>;
