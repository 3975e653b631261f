#include "themes/orchard/GameModeOrchard.h"

#include "machine/MachineServices.h"
#include "outcome/OutcomeRecords.h"
#include "outcome/ProbabilityCtrl.h"
#include "util/Draw.h"

using namespace machine;

namespace {

/// In the order of the level table's "random_one_symbol_rase".
constexpr orchardFsWildStc kSpecialWildKinds[] = {
    {.multiple = 1},
    {.multiple = 2},
    {.multiple = 3},
    {.multiple = 5},
    {.multiple = 8},
    {.multiple = 10},
    {.multiple = 2, .addsSpins = true},
    {.multiple = 3, .addsSpins = true},
};

/// A kind that the table lacks is the plainest.
orchardFsWildStc drawSpecialWild(const MatrixPos& cell) {
    const int kind = DataCenter::getRandomOneSymbolRase();
    orchardFsWildStc wild = kSpecialWildKinds[kind < std::ssize(kSpecialWildKinds) ? kind : 0];
    wild.pos = cell;
    return wild;
}

void putWild(const MatrixPos& cell) {
    reelConfig().saveSelValidSymbolType(cell.x, cell.y, SYMBOL_WILD);
}

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

} // namespace

std::string orchardFsWildStc::ccbiName() const {
    return fmt::format("Socre_OrchardNew_Wild_{}{}.ccbi", addsSpins ? "fs_" : "x", multiple);
}

// ---- While the outcome is drawn.

void GameModeOrchard::operatNextSpinInfo() {
    outcome().clearSturctMultipInfo();
    m_specialWilds.clear();
    drawJackpotGame();
    if (isFreeSpinning()) {
        drawSpecialWilds();
        setReelResult();
    }
}

void GameModeOrchard::drawJackpotGame() {
    m_startsJackpotGame = DataCenter::getRandomOneSymbolNum() != 0;
    if (outcome().getIsInBigWinCtrl()) {
        outcome().setIsInBigWinCtrl(false);
        ++gameState().bonus.forcedMajorJackpotCount;
        m_startsJackpotGame = true;
    }
    if (m_startsJackpotGame && !isValidSymbol(SYMBOL_WILD)) {
        std::ranges::for_each(Draw::sample(getNormalSymbolPos(), 1), putWild);
    }
}

void GameModeOrchard::drawSpecialWilds() {
    replaceOneValidToOther(SYMBOL_WILD);
    std::vector<MatrixPos> free = getNormalSymbolPos();
    const int count = std::max(DataCenter::getRandomChangeSymbolNum(), m_startsJackpotGame ? 1 : 0);
    while (std::ssize(m_specialWilds) < count && !free.empty()) {
        m_specialWilds.push_back(drawSpecialWild(Draw::take(free)));
    }
    std::ranges::stable_sort(m_specialWilds, std::greater{},
                             [](const orchardFsWildStc& wild) { return wild.pos.y; });
}

void GameModeOrchard::setReelResult() {
    std::vector<structChangeMultiWild> multipliers;
    for (const orchardFsWildStc& wild : m_specialWilds) {
        putWild(wild.pos);
        if (!wild.addsSpins) {
            multipliers.push_back({wild.pos.x, wild.pos.y, wild.multiple});
        }
    }
    outcome().setVecStructMultipleWild(std::move(multipliers));

    // The round is about to count its last spin down, and would end unless more are announced.
    if (lineLogic().getFreeSpinCount() == 1) {
        lineLogic().setNextFreeTimes(lineLogic().getNextFreeTimes() + extraFreeSpins());
    }
}

int GameModeOrchard::extraFreeSpins() const {
    int spins = 0;
    for (const orchardFsWildStc& wild : m_specialWilds) {
        spins += wild.addsSpins ? wild.multiple : 0;
    }
    return spins;
}

// ---- When the reels have stopped.

void GameModeOrchard::setNowSpinEffect() {
    repeatAddEffect();
    preStoreEffectDate();
    if (!m_stoppedWilds.empty()) {
        lineLogic().addAnimationOrEffectType(kWildsFlyToTree);
    }
    if (std::exchange(m_startsJackpotGame, false)) {
        lineLogic().addAnimationOrEffectType(kJackpotGame);
    }
    if (!m_specialWilds.empty()) {
        lineLogic().setFreeSpinConut(lineLogic().getFreeSpinCount() + extraFreeSpins());
        lineLogic().addAnimationOrEffectType(kSpecialWilds);
        m_specialWilds.clear();
    }
}

void GameModeOrchard::preStoreEffectDate() {
    m_stoppedWilds = getOneSymbolPosVec(SYMBOL_WILD);
    m_stoppedSpecialWilds = m_specialWilds;
}
