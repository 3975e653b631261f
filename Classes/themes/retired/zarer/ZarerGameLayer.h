#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/zarer/GameModeZarer.h"

class SpecialSymbolUnit;

/// Zarer's screen: the dice panel that a bonus symbol rolls, and the big wild over a free spin's wild reel.
class ZarerGameLayer : public OwnEffectsScreenWith<ZarerGameLayer, GameModeZarer> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the dice and the wild reel.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// The dice are part of the spin's win, credited with its lines: to the balance, or in free spins to the
    /// round, once either way.
    std::int64_t winBeforeLines() const override { return rules().rules().diceWin(); }

    SpecialSymbolUnit* dicePanel() const { return m_dicePanel.get(); }

private:
    void playDice();
    void playWildReel();

    void playBonusAni();
    void playDiceAni();
    void playDiceAniChu();
    void disPlaySpecialSymbol();
    void playWildAni();
    void createBigSymbol();

    ZarerRules::Dice m_dice{};
    MatrixPos m_bonusPos{};
    MatrixPos m_wildPos{};
    /// The reels clear it as their next spin stops.
    engine::WeakPtr<SymbolSpriteUnit> m_bigWild;
    engine::WeakPtr<SpecialSymbolUnit> m_dicePanel;
};

using CCbLoaderZarerGameLayer = engine::Loader<ZarerGameLayer>;
