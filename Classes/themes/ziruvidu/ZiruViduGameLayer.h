#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/ziruvidu/GameModeZiruVidu.h"

/// ZiruVidu's screen: the bonus symbols of a spin play, and a big wild stands over each reel that turned wild
/// (87); the lines wait for them. The big wilds leave with their reels as the next spin starts.
class ZiruViduGameLayer : public OwnEffectsScreenWith<ZiruViduGameLayer, GameModeZiruVidu> {
public:
    static constexpr float kBigWildAfter = 0.5f;
    static constexpr float kLinesAfter = 2;

    /// Its own effects, each holding the spin's lines back until it has played: the big wilds.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override { m_bigWilds.slideOff(); }
    void actionDoneSetGameBgAnima() override { m_bigWilds.clear(); }

    /// The big wild over a reel, or null.
    SymbolSpriteUnit* bigWild(int reel) const { return m_bigWilds.onReel(reel); }

private:
    void playBigWilds();
    void playBonusAnima();
    void addBigWildSp();

    std::vector<MatrixPos> m_bonusCells;
    std::vector<MatrixPos> m_changeCells;
    ReelBigWilds m_bigWilds{*this};
};

using CCbLoaderZiruViduGameLayer = engine::Loader<ZiruViduGameLayer>;
