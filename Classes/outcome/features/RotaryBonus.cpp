/*
 * Turns an award of free spins into a draw of three wheels. The whole result is fixed as soon as
 * the award is found, and the getters then hand out the wheels and the scatter cells. Each call of
 * randomRotaryBonusCtrl starts with a reset, so a spin without an award leaves the feature not
 * started.
 */
#include "outcome/features/RotaryBonus.h"

#include "engine/core/Log.h"
#include "outcome/RotaryTables.h"
#include "tables/CsvUtil.h"

using namespace rotary;

void RotaryBonus::randomRotaryBonusCtrl() {
    reset();
    if (!lines().checkFreeSpinEffect()) {
        return;
    }
    for (const MatrixPos& scatter : grid::holding(grid::byReel(), {SYMBOL_SCATTER})) {
        // Comparing with the last cell alone is enough, because the cells come reel by reel.
        if (m_scatterCells.empty() || m_scatterCells.back().y != scatter.y) {
            m_scatterCells.push_back(scatter);
        }
    }
    m_started = true;
    queue(EFFECT_ROTARY);
    initRotaryData();
    lines().setNextFreeTimes(m_wheels.freeSpinTotal);
    if (m_wheels.kind == StcRotaryInfo::CoinBonus) {
        lines().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN);
    }
    // The wheels pay what they pay: an owed big win is not shaped here.
    if (m_shared.takeBigWin()) {
        engine::log::info("{}", CsvUtil::sharedCsvUtil()->getCsvLevelData()->sLevelName);
    }
}

void RotaryBonus::initRotaryData() {
    // Assigning a whole new value also clears the kind and the totals of the previous draw.
    m_wheels = {.firstIndex = Draw::below(kSegments),
                .secondIndex = Draw::below(kSegments),
                .thirdIndex = Draw::below(kSegments)};
    // Even segments of the first wheel give free spins, odd ones coins: 4 leads to freeSpinTotal,
    // 5 to totalWin.
    if (m_wheels.firstIndex % 2 == 0) {
        m_wheels.freeSpinTotal = kFreeSpinWheels.result(m_wheels.secondIndex, m_wheels.thirdIndex);
    } else {
        m_wheels.kind = StcRotaryInfo::CoinBonus;
        m_wheels.totalWin = kCoinWheels.result(m_wheels.secondIndex, m_wheels.thirdIndex);
    }
}

void RotaryBonus::reset() {
    m_scatterCells.clear();
    m_started = false;
}
