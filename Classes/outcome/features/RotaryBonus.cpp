#include "outcome/features/RotaryBonus.h"

namespace {

constexpr int kSegments = 6;

struct AmountWheels {
    std::array<int, kSegments> second;
    std::array<int, kSegments> third; ///< Even segments add, odd ones multiply.

    int result(int secondIndex, int thirdIndex) const {
        return thirdIndex % 2 == 0 ? second[secondIndex] + third[thirdIndex]
                                   : second[secondIndex] * third[thirdIndex];
    }
};

constexpr AmountWheels kCoinWheels{{100, 80, 50, 120, 200, 150}, {200, 3, 300, 4, 400, 5}};
constexpr AmountWheels kFreeSpinWheels{{2, 3, 4, 2, 3, 4}, {2, 2, 3, 2, 4, 3}};

} // namespace

void RotaryBonus::randomRotaryBonusCtrl() {
    reset();
    if (!lines().checkFreeSpinEffect())
        return;
    for (const MatrixPos& scatter : grid::holding(grid::byReel(), {SYMBOL_SCATTER})) {
        if (m_scatterCells.empty() || m_scatterCells.back().y != scatter.y)
            m_scatterCells.push_back(scatter);
    }
    m_started = true;
    m_shared.bigWinOwed = false;
    queue(EFFECT_ROTARY);
    initRotaryData();
    lines().setNextFreeTimes(m_wheels.freeSpinTotal);
    if (m_wheels.kind == StcRotaryInfo::CoinBonus)
        lines().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN);
}

void RotaryBonus::initRotaryData() {
    m_wheels = {.firstIndex = Draw::below(kSegments),
                .secondIndex = Draw::below(kSegments),
                .thirdIndex = Draw::below(kSegments)};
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
