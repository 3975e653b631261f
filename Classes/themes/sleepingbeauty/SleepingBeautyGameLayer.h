#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/sleepingbeauty/GameModeSleepingBeauty.h"

/// SleepingBeauty's screen. The bonus symbols of a spin light up, a copy of the bonus pulses over each one's
/// partner, and the partner becomes a wild (87), or in free spins its reel becomes a big wild (88) that
/// slides away with the next spin; the bonus cell gets a wild of its own. The lines wait for the change. The
/// screen wears its free-spin look through the free spins.
class SleepingBeautyGameLayer : public OwnEffectsScreenWith<SleepingBeautyGameLayer, GameModeSleepingBeauty> {
public:
    static constexpr float kPulseAfter = 1;
    static constexpr float kBonusWildAfter = 2.2f;
    static constexpr float kPulseGrow = 0.1f;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseHold = 0.8f;
    static constexpr float kLinesAfterChange = 1;
    static constexpr float kNextAfterWild = 1;
    static constexpr float kNextAfterBigWild = 1.5f;

    /// Its own effects, each holding the spin's lines back until it has played: the pairs' change.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { m_bigWilds.clear(); }

    /// The big wild over a reel, or null.
    SymbolSpriteUnit* bigWild(int reel) const { return m_bigWilds.onReel(reel); }
    /// The background laid under the machine when it first entered the scene.
    const engine::Node* background() const { return m_background.get(); }

private:
    void playPairWilds();
    void playPairBigWilds();
    void startChange(SymbolLinkTypeTag effect);
    void playBonusAnima();
    void playChangeWildAnima();
    void removeHeatAddWild(SymbolSpriteUnit* node);
    void removeHeatAddBigWild(SymbolSpriteUnit* node);
    /// The kiss's wild over its cell, or its reel's big wild in free spins; the queue then goes on.
    void addKissWild(const MatrixPos& cell);
    void addKissBigWild(const MatrixPos& cell);
    void addBonusChangeWildSp();

    std::vector<ChangeWildPair> m_pairs;
    SymbolLinkTypeTag m_effect = SleepingBeautyRules::kPairWilds;
    bool m_freeSpinLook = false;
    engine::RefPtr<engine::Node> m_background;
    ReelBigWilds m_bigWilds{*this};
};

using CCbLoaderSleepingBeautyGameLayer = engine::Loader<SleepingBeautyGameLayer>;
