#include "themes/rapid/TwinRapidRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSides = 2;

bool inFreeSpins(const Spin& spin) {
    return spin.mode.inFreeSpins;
}

} // namespace

const TwinRapidTheme::Icon& TwinRapidRules::icon(int side, int icon) const {
    static const TwinRapidTheme::Icon kNone;
    if (side < 0 || side >= kSides || icon < 0 || icon >= std::ssize(m_theme.icons[0])) {
        return kNone;
    }
    return m_theme.icons[side][icon];
}

rapid::RapidCount TwinRapidRules::drawCount(Spin& spin) {
    // A machine that shows no forced big win of its own leaves it owed, for the next machine that builds one.
    m_tookBigWin = m_theme.forcedBigWinShowsSix && std::exchange(spin.bigWinOwed, false);
    return rapid::drawCount(spin, m_tookBigWin ? std::optional(kForcedCount) : std::nullopt);
}

int TwinRapidRules::drawIcon(Spin& spin, bool fromFreeSpinTable) const {
    const int drawn = Draw::weightedAfterFirst(spin.random, spin.level.vecJackpotIcontypeProb);
    return drawn == 0 && fromFreeSpinTable ? Draw::below(spin.random, 3) : drawn;
}

RapidSymbol TwinRapidRules::record(const MatrixPos& cell, int side, int iconDrawn) const {
    const TwinRapidTheme::Icon& shown = icon(side, iconDrawn);
    const TAG_SYMBOL_TYPE type = iconDrawn == 0 ? SYMBOL_BONUS : SYMBOL_WILD;
    return RapidSymbol{.symbolType = type,
                       .iconType = shown.file.empty() ? type : shown.kind,
                       .ccbName = std::string(shown.file),
                       .pos = {.x = cell.x, .y = cell.y}};
}

void TwinRapidRules::drawn(Spin& spin) {
    m_counting.clear();
    m_mixed.clear();
    // The stop prices the grid again only when it is not the one priced here, or by the game as drawn where
    // a pricing again would give the spin back as it stands (no wild multiplied, and no round's end or
    // level-up queued, which a pricing again moves behind what it finds).
    m_pricedGrid.reset();
    const rapid::RapidCount count = drawCount(spin);
    if (count.count < 1) {
        if (rulekit::pricingAgainKeepsSpin(spin)) {
            m_pricedGrid = spin.grid;
        }
        return;
    }
    place(spin, count.count, count.fromFreeSpinTable);
    spin.evaluateLines();
    m_pricedGrid = spin.grid;
}

void TwinRapidRules::place(Spin& spin, int count, bool fromFreeSpinTable) {
    // Every symbol draws its side and icon first; only then are the cells chosen.
    const bool oneSide = count >= 3;
    if (oneSide) {
        m_side = Draw::weightedAfterFirst(spin.random, spin.level.vecJackpotTypeProb);
    }
    const int mixedQuota = oneSide && m_theme.mixedSymbols && !m_tookBigWin
                               ? Draw::weightedAfterFirst(spin.random, spin.level.vecMixJackpotIcontypeProb)
                               : 0;
    struct Drawn {
        int side;
        int icon;
        bool otherSide;
    };
    std::vector<Drawn> drawn;
    int mixedBonusOrWild = 0;
    int mixedShared = 0;
    for (int symbol = 0; symbol < count; ++symbol) {
        const int side =
            oneSide ? m_side : Draw::weightedAfterFirst(spin.random, spin.level.vecJackpotTypeProb);
        int iconDrawn = drawIcon(spin, fromFreeSpinTable);
        bool mixed = false;
        if (mixedQuota > 0 && mixedBonusOrWild + mixedShared < mixedQuota) {
            mixed = true;
            ++(iconDrawn == 2 ? mixedShared : mixedBonusOrWild);
        } else if (mixedQuota > 0 && iconDrawn == 2) {
            // Once the quota is used up no symbol shows the shared wild.
            iconDrawn = static_cast<int>(Draw::raw(spin.random) & 1U);
        }
        // A mixed symbol that shows a side's own icon shows the other side's; one with the shared wild
        // counts.
        drawn.push_back({.side = side, .icon = iconDrawn, .otherSide = mixed && iconDrawn != 2});
    }

    // The wild cells first, in the grid's order; what is left goes onto ordinary cells drawn at random, and
    // when none are left the rest stay unplaced.
    std::vector<MatrixPos> cells = spin.grid.holding({SYMBOL_WILD});
    if (std::ssize(cells) > count) {
        cells.resize(count);
    }
    std::vector<MatrixPos> candidates = spin.grid.notHolding({SYMBOL_WILD, SYMBOL_SCATTER});
    while (std::ssize(cells) < count && !candidates.empty()) {
        cells.push_back(Draw::take(spin.random, candidates));
    }
    for (std::size_t place = 0; place < cells.size(); ++place) {
        const Drawn& each = drawn[place];
        RapidSymbol symbol =
            record(cells[place], each.otherSide ? (each.side + 1) % kSides : each.side, each.icon);
        spin.grid.put(cells[place], symbol.symbolType);
        (each.otherSide ? m_mixed : m_counting).push_back(std::move(symbol));
    }
}

void TwinRapidRules::stopped(Spin& spin) {
    m_presented = m_counting;
    m_presentedMixed = m_mixed;
    m_addedFreeSpins = 0;
    rulekit::repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    m_pricedGrid.reset();
    queueJackpot(spin);
    if (m_theme.lastReelLanding != EFFECT_IDLE && m_lastReelLanding) {
        spin.effects.add(m_theme.lastReelLanding);
    }
    countScatters(spin);

    std::erase_if(spin.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_BONUS; });
    spin.effects.remove(EFFECT_BONUS);
    spin.effects.remove(EFFECT_FIVE_OF_KIND);
    m_special = rapid::specialLines(spin.grid, spin.lines.payLines(), m_theme.bars);
    rapid::recordSpecialLines(spin.wins, m_special);
}

void TwinRapidRules::queueJackpot(Spin& spin) const {
    const auto counting = std::ssize(m_presented);
    if (counting < 3) {
        return;
    }
    spin.effects.add(static_cast<SymbolLinkTypeTag>(m_theme.yinJackpot + m_side));
    if (counting <= rapid::kMostBelowLadder) {
        spin.effects.add(kNormalWin);
    }
}

void TwinRapidRules::countScatters(Spin& spin) {
    // The scatters past the first reel, reel by reel from the bottom up, into the list of the spin before.
    m_scatters.clear();
    for (int reel = 1; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            if (spin.grid.at({row, reel}) == SYMBOL_SCATTER) {
                m_scatters.push_back({row, reel});
            }
        }
    }
    const auto scatters = std::ssize(m_scatters);
    if (scatters < 3) {
        return;
    }
    // Scatters in free spins add spins, whether or not a pay line shows them; only outside free spins do they
    // open the wheel.
    if (inFreeSpins(spin)) {
        addFreeSpins(spin.freeSpins, scatters == 3 ? kThreeScattersAdd : kFourScattersAdd);
        spin.effects.add(m_theme.freeSpinsAdded);
    } else {
        spin.effects.add(m_theme.wheel);
    }
}

void TwinRapidRules::addFreeSpins(FreeSpinCounts& counts, int spins) {
    m_addedFreeSpins = spins;
    counts.left += spins;
    counts.awarded = spins;
}
