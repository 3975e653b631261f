#include "reels/strip/StripFeed.h"

#include "reels/ReelContext.h"
#include "reels/SymbolSpriteUnit.h"
#include "reels/strip/StripSymbol.h"
#include "reels/window/ReelWindow.h"

using namespace reels;

void StripFeed::ctrlPushSymbolToFIFO(float moved) {
    const float cellHeight = m_strip.cellHeight();
    // How far the next cell's foot still lies above the band of one reel height over the window.
    const float ahead = static_cast<float>(m_pushSymbolIdx) * cellHeight - moved - config().getReelHeigth();
    if (ahead >= 0) {
        return;
    }
    // Once it is inside, so is every cell whose foot lies no higher than the band's top.
    const int cells = static_cast<int>(1 - ahead / cellHeight);
    const int end = std::min(m_pushSymbolIdx + cells, m_strip.rows() * ReelStrip::kBlocks);
    for (; m_pushSymbolIdx < end; ++m_pushSymbolIdx) {
        if (m_strip[m_pushSymbolIdx].showSprite) {
            push(StripSymbol(m_strip, m_window, m_pushSymbolIdx).makeEntering());
        }
    }
}

/// The nodes are in strip order, so the oldest one's cell says how far the pop has come, also after an
/// early stop has sent the push back.
void StripFeed::ctrlPopSymbolForFIFO(float moved) {
    const float popLine = moved - 2 * config().getReelHeigth();
    const float cellHeight = m_strip.cellHeight();
    while (!m_vecPushSymbolSprite.empty() &&
           static_cast<float>(m_vecPushSymbolSprite.front()->getPushBuffIndex()) * cellHeight < popLine) {
        m_vecPushSymbolSprite.front()->removeFromParent();
        m_vecPushSymbolSprite.pop_front();
    }
}

void StripFeed::removeAlreadyPushUnit(int index) {
    while (!m_vecPushSymbolSprite.empty() && m_vecPushSymbolSprite.back()->getPushBuffIndex() >= index) {
        m_vecPushSymbolSprite.back()->removeFromParent();
        m_vecPushSymbolSprite.pop_back();
    }
    m_pushSymbolIdx = std::min(m_pushSymbolIdx, index);
}

void StripFeed::initSymbolToFIFO() {
    constexpr int kSecondWildOdds = 3;
    clear();
    m_vecRestSymbolInfo.clear();
    // One draw for the whole block, so that its wilds look alike.
    const bool secondWild = Draw::below(kSecondWildOdds) == 1 && m_strip.row().secondWildAtRest;
    for (; m_pushSymbolIdx < m_strip.rows(); ++m_pushSymbolIdx) {
        const reelSymbolInfoTag& cell = m_strip[m_pushSymbolIdx];
        if (cell.showSprite) {
            push(StripSymbol(m_strip, m_window, m_pushSymbolIdx).makeResting(secondWild));
        }
        m_vecRestSymbolInfo.push_back(cell.showSprite ? m_vecPushSymbolSprite.back()->getEnumSymbolSel()
                                                      : cell.symbolInfo);
    }
}

void StripFeed::clear() {
    removeAlreadyPushUnit(0);
}

const SymbolInfoTag& StripFeed::shownAt(int index) const {
    return index < std::ssize(m_vecRestSymbolInfo) ? m_vecRestSymbolInfo[static_cast<std::size_t>(index)]
                                                   : m_strip[index].symbolInfo;
}

void StripFeed::push(SymbolSpriteUnit* node) {
    node->setPushBuffIndex(m_pushSymbolIdx);
    m_window.layer().addChild(node);
    m_vecPushSymbolSprite.emplace_back(node);
}
