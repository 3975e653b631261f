/*
 * Lays one big symbol over the middle reels and later breaks it up. changeBigSymbolCopy stores the
 * start row in the strip's marks and the kind in this object; the carrying reel then adds the
 * symbol, and each middle reel hides its covered cells. The two animations rely on that stored
 * state, so they must come after it.
 */
#include "reels/effects/WideSymbol.h"

#include "engine/actions/Actions.h"
#include "reels/ReelContext.h"
#include "util/SoundEffectControl.h"

using namespace reels;

namespace {
constexpr int kCarryingReel = 1;
constexpr float kGrowBackSeconds = 0.5f;
} // namespace

// Searched by tag in this reel's own layer at each call, so it is null on reels that do not carry
// the symbol and once it has been removed.
SymbolSpriteUnit* WideSymbol::symbol() const {
    return m_window.layer().child<SymbolSpriteUnit>(ReelTag::kHeldSymbol);
}

std::vector<int> WideSymbol::coveredRows() const {
    return coveredRows(m_strip.marks.bigSymbolStartRow);
}

// The symbol is as tall as the strip, and start shifts it. With 4 rows, a start of 1 covers rows 1
// to 3, -1 covers rows 0 to 2, and 0 covers all.
std::vector<int> WideSymbol::coveredRows(int start) const {
    std::vector<int> rows;
    for (int row = std::max(start, 0); row < m_strip.rows() + std::min(start, 0); ++row) {
        rows.push_back(row);
    }
    return rows;
}

void WideSymbol::changeBigSymbolCopy() {
    m_strip.marks.isBigSymbolCopy = true;
    m_strip.marks.bigSymbolStartRow = outcome().getRandomReelLocal();
    m_bigSymbolType = outcome().getRandomBigSymbolType();
    // The marks and the kind are set by now, and addSymbol reads both.
    if (m_strip.reelIndex() == kCarryingReel) {
        addSymbol();
    }
    if (isMiddleReel(m_strip.reelIndex())) {
        for (const int row : coveredRows()) {
            m_window.cell(row).setVisible(false);
        }
    }
}

bool WideSymbol::standsOverThisStop() const {
    const int reel = m_strip.reelIndex();
    if (reel == kCarryingReel || !isMiddleReel(reel) || !gameState().spin.bigSymbolShown) {
        return false;
    }
    // The carrying reel names its symbol for the cells of every middle reel as it lays it; this reel has not
    // drawn its own cells over that name yet.
    const SymbolSpriteUnit* named = gameState().getSprite(reel, 0);
    // The parent test rules out a symbol in this reel's own layer: only one laid by another reel
    // counts.
    return named && named->tag() == ReelTag::kHeldSymbol && named->parent() != &m_window.layer();
}

void WideSymbol::hideCellsUnder() {
    // The start row comes straight from the outcome, because a reel that has not taken the symbol
    // has no current mark for it.
    for (const int row : coveredRows(outcome().getRandomReelLocal())) {
        m_window.cell(row).setVisible(false);
    }
}

void WideSymbol::addSymbol() {
    const SymbolInfoTag info = m_strip.row().wideCoinSymbol
                                   ? SymbolInfoTag::named(keyed(art::kWideCoinSymbol), m_bigSymbolType)
                                   : SymbolInfoTag::named(themed(art::kLargeSymbol));
    // Measured from row 0: with cells 100 high, a start of 1 shifts y by 100 and -1 by -100.
    const engine::Vec2 shift{0, static_cast<float>(m_strip.marks.bigSymbolStartRow) * m_strip.cellHeight()};
    SymbolSpriteUnit* added =
        m_window.addSymbol(info, m_window.cell(0).position() + shift, depth::kHeld, ReelTag::kHeldSymbol);
    if (isMode(MODE_JACKPOT_LIGHTNING_LOCK)) {
        lockOnReels(*added);
    }
}

/// In the lightning-lock mode the symbol carries a value, and stands for every cell under it.
void WideSymbol::lockOnReels(SymbolSpriteUnit& symbol) {
    // The kind is replaced by its timeline number for good, since both later animations build
    // their names from it.
    m_bigSymbolType = wideSymbolNumber(m_bigSymbolType);
    if (m_strip.row().shrunkSymbols) {
        symbol.setScale(kShrunkScale);
    }
    symbol.runAnimationByName(fmt::format("action{}", m_bigSymbolType));
    symbol.setValueText(betText(outcome().getRandomBigOneSymbolRase()));
    // standsOverThisStop on the other reels depends on this flag and on the registration below.
    gameState().spin.bigSymbolShown = true;
    m_window.registerMiddleReels(&symbol);
    if (!inFreeSpin()) {
        outcome().setIsCanChange();
        outcome().setIsInVaildChange();
    }
}

void WideSymbol::showBigSymbolChangeAnima() {
    // The sound sits inside the test too, so a reel without the symbol stays silent when asked.
    if (SymbolSpriteUnit* shown = symbol()) {
        shown->runAnimationByName(fmt::format("action{}", m_bigSymbolType));
        sound().playEffectMusic(themed("%s_bigsymbol_anima.mp3"));
    }
}

void WideSymbol::showBigSymbolToSamllSymbolAnima() {
    if (SymbolSpriteUnit* shown = symbol()) {
        shown->runAnimationThen(fmt::format("change{}", m_bigSymbolType),
                                [shown] { shown->removeFromParent(); });
    }
    // This does not wait for the break-up: the cells start growing at once, while the symbol's
    // timeline plays. Each reel restores only its own cells, from the start row kept in its marks.
    for (const int row : coveredRows()) {
        SymbolSpriteUnit& cell = m_window.cell(row);
        cell.setVisible(true);
        cell.setScale(0);
        cell.run(act::scaleTo(kGrowBackSeconds, 1));
    }
}
