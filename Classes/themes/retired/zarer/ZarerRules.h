#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <cstdint>

/// Zarer's rules: a bonus symbol, in any spin, rolls three dice and pays their sum times the total bet; in
/// free spins a reel drawn by weight may turn into a big wild for the spin, seeded by one wild on it.
class ZarerRules : public SpinRules {
public:
    /// The dice panel shows the dice and what they pay.
    static constexpr auto kDice = EFFECT_THEME_87;
    /// The wild reel of a free spin turns into a big wild.
    static constexpr auto kWildReel = EFFECT_THEME_88;
    using Dice = std::array<int, 3>;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's dice and bonus cell become the ones the screen shows.
    void present();

    /// What the stopped spin's dice pay: their sum times the total bet, 0 without a bonus.
    std::int64_t diceWin() const { return m_diceWin; }
    /// The reel held wild in the spin in hand, -1 when none.
    int wildReel() const { return m_wildReel; }
    bool haveBonus() const { return m_haveBonus; }
    const Dice& currentDice() const { return m_dice; }

    const MatrixPos& getWildPos() const { return m_wildPos; }
    void setWildPos(const MatrixPos& cell) { m_wildPos = cell; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const MatrixPos& getBonuPosStore() const { return m_bonusPosStore; }
    void setBonuPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }
    const Dice& getDiceScore() const { return m_diceStore; }

private:
    /// A free spin's wild reel: drawn only while fewer than four scatters show and "fs_bonus_prob" says so.
    void initOnlyWildPos(Spin& spin);
    /// Puts the type on a drawn row of a reel, other than `reel`, that shows no wild, bonus or scatter;
    /// nowhere when there is no such reel.
    static void changeSymbolPos(Spin& spin, int reel, TAG_SYMBOL_TYPE type);
    int rollDie(Spin& spin) const;

    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    MatrixPos m_wildPos = kNoCell;
    MatrixPos m_bonusPosStore = kNoCell;
    Dice m_dice{};
    Dice m_diceStore{};
    bool m_wildReelFlag = false;
    int m_wildReel = -1;
    MatrixPos m_bonusPos = kNoCell;
    bool m_haveBonus = false;
    std::int64_t m_diceWin = 0;
};
