#include "themes/orchard/GameModeOrchard.h"

#include "machine/MachineServices.h"
#include "outcome/OutcomeRecords.h"
#include "outcome/ProbabilityCtrl.h"
#include "util/Draw.h"

using namespace machine;

namespace {

struct WildKind {
    int multiple;
    bool addsSpins;
};

/// In the order of the level table's "random_one_symbol_rase".
constexpr WildKind kSpecialWildKinds[] = {
    {1, false}, {2, false}, {3, false}, {5, false}, {8, false}, {10, false}, {2, true}, {3, true},
};

void putWild(const MatrixPos& cell) {
    reelConfig().saveSelValidSymbolType(cell.x, cell.y, SYMBOL_WILD);
}

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

} // namespace

bool orchardFsWildStc::addsSpins() const {
    return kSpecialWildKinds[type].addsSpins;
}

void GameModeOrchard::setWildInfo(int kind, orchardFsWildStc& record) {
    record.type = kind >= 0 && kind < std::ssize(kSpecialWildKinds) ? kind : 0;
    const WildKind& looks = kSpecialWildKinds[record.type];
    record.multiple = looks.multiple;
    record.ccbiName = looks.addsSpins ? fmt::format("Socre_OrchardNew_Wild_fs_{}.ccbi", looks.multiple)
                                      : fmt::format("Socre_OrchardNew_Wild_x{}.ccbi", looks.multiple);
}

// ---- While the outcome is drawn.

void GameModeOrchard::operatNextSpinInfo() {
    outcome().clearSturctMultipInfo();
    m_vecMultipleWild.clear();
    m_vecFreespinWildInfo.clear();
    drawJackpotGame();
    if (isFreeSpinning()) {
        drawSpecialWilds();
        setReelResult();
    }
}

void GameModeOrchard::drawJackpotGame() {
    m_isTriggerJackpot = DataCenter::getRandomOneSymbolNum() != 0;
    if (outcome().getIsInBigWinCtrl()) {
        outcome().setIsInBigWinCtrl(false);
        ++gameState().bonus.forcedMajorJackpotCount;
        m_isTriggerJackpot = true;
    }
    if (m_isTriggerJackpot && !isValidSymbol(SYMBOL_WILD)) {
        std::ranges::for_each(Draw::sample(getNormalSymbolPos(), 1), putWild);
    }
}

void GameModeOrchard::drawSpecialWilds() {
    replaceOneValidToOther(SYMBOL_WILD);
    std::vector<MatrixPos> free = getNormalSymbolPos();
    const int count = std::max(DataCenter::getRandomChangeSymbolNum(), m_isTriggerJackpot ? 1 : 0);
    while (std::ssize(m_vecFreespinWildInfo) < count && !free.empty()) {
        orchardFsWildStc record{.pos = Draw::take(free)};
        setWildInfo(DataCenter::getRandomOneSymbolRase(), record);
        m_vecFreespinWildInfo.push_back(std::move(record));
    }
    std::ranges::stable_sort(m_vecFreespinWildInfo, std::greater{},
                             [](const orchardFsWildStc& wild) { return wild.pos.y; });
}

void GameModeOrchard::setReelResult() {
    m_freeSpinAddNum = 0;
    for (const orchardFsWildStc& wild : m_vecFreespinWildInfo) {
        if (wild.addsSpins()) {
            m_freeSpinAddNum += wild.multiple;
        } else {
            m_vecMultipleWild.push_back({wild.pos.x, wild.pos.y, wild.multiple});
        }
        putWild(wild.pos);
    }
    // The round is about to count its last spin down, and would end unless more are announced.
    if (lineLogic().getFreeSpinCount() == 1 && m_freeSpinAddNum > 0) {
        lineLogic().setNextFreeTimes(lineLogic().getNextFreeTimes() + m_freeSpinAddNum);
    }
    if (!m_vecMultipleWild.empty()) {
        outcome().setVecStructMultipleWild(m_vecMultipleWild);
    }
}

// ---- When the reels have stopped.

void GameModeOrchard::setNowSpinEffect() {
    repeatAddEffect();
    m_vecAllWildPos.clear();
    if (isFreeSpinning()) {
        if (m_freeSpinAddNum > 0) {
            lineLogic().setFreeSpinConut(lineLogic().getFreeSpinCount() + std::exchange(m_freeSpinAddNum, 0));
        }
        if (!m_vecFreespinWildInfo.empty()) {
            lineLogic().addAnimationOrEffectType(kSpecialWilds);
        }
    }
    m_vecAllWildPos = getOneSymbolPosVec(SYMBOL_WILD);
    if (!m_vecAllWildPos.empty()) {
        lineLogic().addAnimationOrEffectType(kWildsFlyToTree);
    }
    if (std::exchange(m_isTriggerJackpot, false)) {
        lineLogic().addAnimationOrEffectType(kJackpotGame);
    }
    preStoreEffectDate();
}

void GameModeOrchard::preStoreEffectDate() {
    m_vecAllWildPosStore = m_vecAllWildPos;
    m_vecFreespinWildInfoStore = m_vecFreespinWildInfo;
}
