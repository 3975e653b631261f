#pragma once

#include "tables/JackpotType.h"

#include <cstdint>
#include <map>
#include <vector>

/// The tiers of one machine's jackpots: between which amounts each grows, and how fast. Amounts are kept at
/// the base total bet, and scale by the whole multiples of it that a bet holds. A tier that it lacks reads 0.
class JackpotConfig {
public:
    JackpotConfig(int baseBet, int lineNum, int minLevel)
        : m_baseBet(baseBet), m_lineNum(lineNum), m_minLevel(minLevel) {}

    /// The step of the bet ladder from which a bet plays for the jackpots.
    int getBaseBet() const { return m_baseBet; }
    int getLineNum() const { return m_lineNum; }
    /// The lowest player level whose bets the lobby's figures use.
    int getMinLevel() const { return m_minLevel; }
    const std::vector<JACKPOT_TYPE>& getValidJackpotTypes() const { return m_tiers; }
    /// The bet step of each row of the jackpot table.
    const std::vector<int>& getJackpotBetTables() const { return m_betTable; }

    /// By the ladder of the highest player level. A step beyond it counts as its nearest end.
    std::int64_t getTotalBet(int betIndex) const;
    std::int64_t baseTotalBet() const { return getTotalBet(m_baseBet); }
    /// How many whole base total bets a total bet holds.
    std::int64_t ratioOf(std::int64_t totalBet) const;

    std::int64_t getJackpotMin(JACKPOT_TYPE tier) const { return spanOf(tier).min; }
    std::int64_t getJackpotMax(JACKPOT_TYPE tier) const { return spanOf(tier).max; }
    std::int64_t getJackpotMin(JACKPOT_TYPE tier, std::int64_t totalBet) const;
    std::int64_t getJackpotMax(JACKPOT_TYPE tier, std::int64_t totalBet) const;
    std::int64_t getIncreasementPerSecond(JACKPOT_TYPE tier, std::int64_t totalBet) const;

    /// Has a tier grow from one multiple of the base total bet to another in about that many seconds.
    void setSpanBetAndIncreasementPerSecond(JACKPOT_TYPE tier, int minBets, int maxBets, int seconds);
    void setSpan(JACKPOT_TYPE tier, std::int64_t min, std::int64_t max);
    void setIncreasementPerSecond(JACKPOT_TYPE tier, std::int64_t coins) { m_spans[tier].perSecond = coins; }
    void addValidJackpotTypes(JACKPOT_TYPE tier) { m_tiers.push_back(tier); }
    void addJackpotBetTables(int betIndex) { m_betTable.push_back(betIndex); }

private:
    struct Span {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t perSecond = 0;
    };

    Span spanOf(JACKPOT_TYPE tier) const;

    int m_baseBet;
    int m_lineNum;
    int m_minLevel;
    std::vector<JACKPOT_TYPE> m_tiers;
    std::vector<int> m_betTable;
    std::map<JACKPOT_TYPE, Span> m_spans;
};

/// The line bet at a step of a ladder; a step beyond it counts as its nearest end.
std::int64_t lineBetAt(const std::vector<std::int64_t>& ladder, int betIndex);
