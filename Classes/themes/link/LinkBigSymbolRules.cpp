#include "themes/link/LinkBigSymbolRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kFreeSpinsOfABigScatter = 3;
/// Full reels from which the round wins a jackpot: three the Minor, four the Major, five the Grand.
constexpr int kFullReelsForAJackpot = 3;

} // namespace

void LinkBigSymbolRules::afterSpecials(Spin& spin, int specials) {
    m_rows = spin.grid.rows();
    m_reels = spin.grid.reels();
    if (phase() == Phase::Base) {
        // A spin outside a round, which may start one: with a big coin, the round shows and pays it. Only
        // then, so that a round of six small coins pays no coin that is not there.
        m_bigCoinRound = spin.respins.left > 0 && bigCoin(spin);
        m_bigCoinMultiple = m_bigCoinRound ? game().bigCoinMultiple() : 0;
    }
    m_bigWilds.clear();
    if (m_bigRow.tallWilds && spin.respins.left == 0 && !spin.mode.inFreeSpins &&
        specials < row().specialsToStart && !roundRunning()) {
        m_bigWilds.make(spin);
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    writeBigSymbol(spin);
    // A losing last free spin with nothing won in the round shows the big pay symbol once more, on the first
    // reel, unless the grid as it now stands awards free spins: the drawn scatters have given way to the big
    // symbol, so the award is priced again.
    const TAG_SYMBOL_TYPE big = game().bigSymbol();
    if (game().lastWin() != 0 || spin.freeSpins.left != 1 || big < SYMBOL_SCORE_9 || big > SYMBOL_SCORE_1) {
        return;
    }
    if (spin.freeSpins.awarded != 0) {
        spin.evaluateLines();
    }
    if (spin.freeSpins.awarded == 0) {
        spin.grid.put({.x = Draw::below(spin.random, spin.grid.rowsOn(0)), .y = 0}, big);
    }
}

void LinkBigSymbolRules::writeBigSymbol(Spin& spin) const {
    const TAG_SYMBOL_TYPE big = game().bigSymbol();
    if (big == SYMBOL_NONE) {
        return;
    }
    for (int reel = 1; reel < spin.grid.reels() - 1; ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            spin.grid.put({.x = row, .y = reel}, big);
        }
    }
}

void LinkBigSymbolRules::afterPricing(Spin& spin) {
    m_bigScatterDrawn = bigScatter(spin);
    if (m_bigScatterDrawn && spin.freeSpins.left == 1) {
        // On the last free spin the three more are also pending, so that the round goes on.
        spin.freeSpins.awarded += kFreeSpinsOfABigScatter;
    }
}

void LinkBigSymbolRules::present() {
    LinkRules::present();
    m_bigWilds.present();
}

void LinkBigSymbolRules::stopping(Spin& spin) {
    if (!m_bigWilds.presented().empty()) {
        spin.effects.add(kBigWild);
    }
    if (bigScatter(spin)) {
        spin.evaluateLines();
        spin.freeSpins.left += kFreeSpinsOfABigScatter;
        if (m_bigRow.bigScatterBanner) {
            // The banner tells the new count as it closes, and the queue goes on once it is shown.
            spin.effects.add(kMoreFreeSpins);
        } else {
            game().freeSpinsAdded();
        }
    }
}

int LinkBigSymbolRules::valueAtBet(int value, const Spin& spin) const {
    constexpr int kMini = 7;
    constexpr int kMajor = 9;
    constexpr int kGrand = 10;
    const std::int64_t bet = spin.bet.total;
    if (value >= kMajor && bet < m_bigRow.majorFrom) {
        return kMini;
    }
    if (value == kGrand && bet < m_bigRow.grandFrom) {
        // A Grand that the bet has not opened is the highest tier it has.
        return kMajor;
    }
    return value;
}

LinkFullReels linkFullReels(const std::vector<specialSymbolRaseInfo>& coins, int rows, int reels,
                            bool middleFull) {
    std::map<int, int> coinsOfReel;
    for (const specialSymbolRaseInfo& coin : coins) {
        ++coinsOfReel[coin.pos.y];
    }
    if (middleFull) {
        for (int reel = 1; reel < reels - 1; ++reel) {
            coinsOfReel[reel] = rows;
        }
    }
    LinkFullReels best;
    LinkFullReels run;
    for (int reel = 0; reel < reels; ++reel) {
        const auto held = coinsOfReel.find(reel);
        if (rows > 0 && held != coinsOfReel.end() && held->second >= rows) {
            run.first = run.count == 0 ? reel : run.first;
            ++run.count;
            if (run.count > best.count) {
                best = run;
            }
        } else {
            run = {};
        }
    }
    return best;
}

std::vector<LinkExtra> LinkBigSymbolRules::roundExtras() const {
    std::vector<LinkExtra> extras;
    if (m_bigCoinRound) {
        extras.push_back({.multiple = m_bigCoinMultiple});
    }
    if (m_bigRow.fullReelJackpot) {
        if (const LinkFullReels full = fullReels(); full.count >= kFullReelsForAJackpot) {
            extras.push_back({.tier = static_cast<JACKPOT_TYPE>(full.count - 2)});
        }
    }
    return extras;
}
