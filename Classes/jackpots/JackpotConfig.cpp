/*
 * Turns bet steps into coins and scales a tier's stored amounts to a total bet. The scaled getters
 * multiply a stored amount by `ratioOf`, whose base comes from the ladder at each call. The stored
 * spans are worked out once, when they are set, so a ladder that is still empty then leaves them
 * at 0.
 */
#include "jackpots/JackpotConfig.h"

#include "state/Config.h"
#include "state/LevelMap.h"
#include "util/SafeMath.h"

std::int64_t lineBetAt(const std::vector<std::int64_t>& ladder, int betIndex) {
    // Signed, so that an empty ladder gives -1 and a bet of 0.
    const int last = static_cast<int>(ladder.size()) - 1;
    return last < 0 ? 0 : ladder[static_cast<std::size_t>(std::clamp(betIndex, 0, last))];
}

std::int64_t JackpotConfig::getTotalBet(int betIndex) const {
    return lineBetAt(Config::SharedConfig()->getBetCoinNum(LevelMap::getTotalLevelNum()), betIndex) *
           m_lineNum;
}

std::int64_t JackpotConfig::ratioOf(std::int64_t totalBet) const {
    // With a base of 1,000, a total bet of 2,500 counts as 2, and one of 900 as 0, which makes its
    // minimum, maximum and growth 0.
    return SafeMath::divide(totalBet, baseTotalBet());
}

std::int64_t JackpotConfig::getJackpotMin(JACKPOT_TYPE tier, std::int64_t totalBet) const {
    return spanOf(tier).min * ratioOf(totalBet);
}

std::int64_t JackpotConfig::getJackpotMax(JACKPOT_TYPE tier, std::int64_t totalBet) const {
    return spanOf(tier).max * ratioOf(totalBet);
}

std::int64_t JackpotConfig::getIncreasementPerSecond(JACKPOT_TYPE tier, std::int64_t totalBet) const {
    return spanOf(tier).perSecond * ratioOf(totalBet);
}

void JackpotConfig::setSpanBetAndIncreasementPerSecond(JACKPOT_TYPE tier, int minBets, int maxBets,
                                                       int seconds) {
    constexpr std::int64_t kRoundedTo = 10;
    const std::int64_t bet = baseTotalBet();
    setSpan(tier, minBets * bet, maxBets * bet);
    // Rounded down to tens: from 10 to 20 bets of 1,000 in 300 seconds is 33 a second, kept as 30,
    // so the climb takes about 333 seconds.
    setIncreasementPerSecond(tier,
                             SafeMath::divide((maxBets - minBets) * bet, seconds) / kRoundedTo * kRoundedTo);
}

void JackpotConfig::setSpan(JACKPOT_TYPE tier, std::int64_t min, std::int64_t max) {
    m_spans[tier].min = min;
    m_spans[tier].max = max;
}

JackpotConfig::Span JackpotConfig::spanOf(JACKPOT_TYPE tier) const {
    const auto found = m_spans.find(tier);
    return found != m_spans.end() ? found->second : Span{};
}
