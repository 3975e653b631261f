#pragma once

#include "themes/retired/RetiredScreen.h"
#include "themes/retired/zarer/GameModeZarer.h"

class SpecialSymbolUnit;

/// Zarer's screen: the dice panel that a bonus symbol rolls, and the big wild over a free spin's wild reel.
class ZarerGameLayer : public RetiredScreenWith<ZarerGameLayer, GameModeZarer> {
public:
    /// The dice and the wild reel: its own effects, which hold its lines back.
    static std::vector<RetiredEffect> ownEffects();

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
