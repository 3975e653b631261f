/*
 * Adds bonus symbols before the stop and keeps a list of wild reels from one free spin to the
 * next. freeSpinBonusChangeBigWild shapes an owed big win, clears bonuses away from awarding
 * scatters, adds new ones and fills the held reels. setbonusReelNotInLine then decides at the stop
 * which reels stay held, using the reels recorded in m_shared.changedReels.
 */
#include "outcome/features/StickyBonusReels.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

/// Two bonuses on the first three reels, and top symbols on the reel between and the one after.
void StickyBonusReels::writeBigWin() {
    constexpr int kMatchingReel = 3;
    placement::removeAll(SYMBOL_BONUS);
    std::vector<int> leading{0, 1, 2};
    grid::putAll(placement::onDistinctReels(leading, 2), SYMBOL_BONUS);

    std::vector<TAG_SYMBOL_TYPE> drawn;
    // The placement has taken the two bonus reels out of the list, so front() is the one left:
    // bonuses on 0 and 2 leave 1. Its new symbols are remembered, and the fourth reel draws from
    // them so that the two match.
    grid::redraw(grid::notHolding(grid::ofReel(leading.front()), {SYMBOL_SCATTER}),
                 [&] { return drawn.emplace_back(symbolDraw::highPay()); });
    grid::redraw(grid::notHolding(grid::ofReel(kMatchingReel), {SYMBOL_SCATTER}),
                 [&] { return Draw::pick(drawn); });
}

void StickyBonusReels::freeSpinBonusChangeBigWild() {
    if (m_shared.takeBigWin()) {
        writeBigWin();
    }

    // A wild reel must not cover a scatter that has awarded free spins. Only then are the symbols counted.
    const bool awards = awardsFreeSpins();
    const int scatterCount = awards ? lists::count(grid::holding(grid::byReel(), {SYMBOL_SCATTER})) : 0;
    const int bonusCount = awards ? lists::count(grid::holding(grid::byReel(), {SYMBOL_BONUS})) : 0;
    std::vector<int> openReels;
    bool bonusRemoved = false;
    for (const int reel : grid::reelList()) {
        const Cells bonuses = grid::holding(grid::ofReel(reel), {SYMBOL_BONUS});
        const bool spared = awards && grid::reelShows(reel, SYMBOL_SCATTER);
        if (!spared && bonuses.empty()) {
            openReels.push_back(reel);
        }
        // A reel with both an awarding scatter and a bonus gives up its last bonus and is not open
        // to new ones.
        if (spared && !bonuses.empty()) {
            grid::put(bonuses.back(), symbolDraw::anyPay());
            bonusRemoved = true;
        }
    }

    const auto addBonuses = [&](int count) {
        // The reels used are taken out of openReels, so a second call cannot choose them again.
        grid::putAll(placement::onDistinctReels(openReels, count), SYMBOL_BONUS);
    };
    if (spin::inFreeSpins()) {
        // Without an award bonusCount is 0 and the cap is the number of reels. With an award, five
        // reels and 2 bonuses allow at most 3 more.
        addBonuses(std::min(m_ctrl.getFSChangeBigWildNum(), grid::reels() - bonusCount));
    }
    if (bonusRemoved && !lines().getFreeSpinBeginFlag()) {
        // Makes up for removed bonuses on reels without a scatter: with five reels, 3 scatters and
        // 2 bonuses, min(2, 2) asks for 2.
        addBonuses(std::min(grid::reels() - scatterCount, bonusCount));
    }
    if (spin::inFreeSpins()) {
        for (const int reel : m_heldReels) {
            grid::fillReel(reel, SYMBOL_WILD);
        }
    }
    // The lines, reel actions and lengths are worked out only after the last write to the grid.
    lines().repetCalcLineInfo();
    lines().repeatRerEriBonusAction();
    lines().repeatScatterAction();
    lines().setReelLenght();
}

void StickyBonusReels::setbonusReelNotInLine() {
    if (spin::isFreeSpin()) {
        // Must run before m_heldReels is replaced, since it needs the reels held before this spin.
        // The reels turned wild on this spin join only the second list.
        m_bigWildReels = lines().getBonusNotInLine(m_heldReels);
        std::vector<int> wildReels = m_shared.changedReels;
        lists::append(wildReels, m_heldReels);
        m_heldReels = lines().getBonusNotInLine(wildReels);
    } else {
        m_heldReels.clear();
    }
    lines().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_BONUS);
}

void StickyBonusReels::reset() {
    m_heldReels.clear();
    m_bigWildReels.clear();
}
