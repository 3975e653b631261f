#include "outcome/RulesAdapter.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

#include <memory>

namespace {

GameLineLogic& lineLogic() {
    return *GameLineLogic::SharedLineInfo();
}

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

SpinMode modeInPlay() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    SpinKind kind = SpinKind::Paid;
    if (data.getCurrSpinMode() == SPIN_MODE::Free) {
        kind = SpinKind::Free;
    } else if (data.respin.isInRespinMode) {
        kind = SpinKind::Respin;
    } else if (spin::rewardSpinsLeft() > 0) {
        kind = SpinKind::Reward;
    }
    return {.kind = kind, .slotMode = spin::slotMode(), .inFreeSpins = spin::inFreeSpins()};
}

/// Hands what the rules changed to the game's state.
void writeBack(Spin& spin) {
    grid::writeBack(spin.grid);
    spin.grid.settle();
    GameLineLogic& lines = lineLogic();
    if (spin.effects.list() != lines.getQueuedEffects()) {
        lines.setQueuedEffects(spin.effects.list());
    }
    if (spin.wins != lines.getSpinValidLineInfo()) {
        lines.setSpinValidLineInfo(spin.wins);
    }
    lines.setFreeSpinCount(spin.freeSpins.left);
    lines.setNextFreeTimes(spin.freeSpins.awarded);
    if (spin.multipliedWilds != outcome().getVecStructMultipleWild()) {
        outcome().setVecStructMultipleWild(spin.multipliedWilds);
    }
    RespinFields& respins = DataCenter::SharedDataCenter()->respin;
    respins.rewardSpinNum = spin.respins.left;
    respins.isRespinReelMode = spin.respins.specialsLocked;
    respins.spinSpecialInfo = spin.respins.specials;
    if (outcome().getIsInBigWinCtrl() != spin.bigWinOwed) {
        outcome().setIsInBigWinCtrl(spin.bigWinOwed);
    }
}

/// Prices the game's own grid, with the game's wild multipliers and the link machines' exceptions.
class GameLines final : public LineEvaluator {
public:
    const std::vector<LineTypeTag>& payLines() const override { return lineLogic().getLineType(); }

    void evaluate(Spin& spin) const override {
        writeBack(spin);
        GameMode::repeatAddEffect();
        const GameLineLogic& lines = lineLogic();
        spin.effects = EffectQueue(lines.getQueuedEffects());
        spin.wins = lines.getSpinValidLineInfo();
        spin.freeSpins.awarded = lines.getNextFreeTimes();
    }
};

/// The lists that each hook copies into its spin, kept between hooks so that their copies reuse the room
/// that the last spin's took. A hook within a hook finds them taken and makes its own. Main thread only, as
/// the game's state that they copy.
struct HookLists {
    std::vector<LineInfoTag> wins;
    std::vector<specialSymbolRaseInfo> specials;
};

HookLists& hookLists() {
    static HookLists lists;
    return lists;
}

template <class Item>
std::vector<Item> copyInto(std::vector<Item>&& room, const std::vector<Item>& items) {
    room.assign(items.begin(), items.end());
    return std::move(room);
}

void followReelRuns(ReelRuns runs) {
    if (runs == ReelRuns::Kept) {
        return;
    }
    GameLineLogic& lines = lineLogic();
    if (runs == ReelRuns::FromScatters) {
        lines.repeatScatterAction();
    } else {
        lines.repeatScatterAndBonusAction();
    }
    lines.setReelLenght();
}

} // namespace

void RulesAdapter::operatNextSpinInfoBeforeLine() {
    run(&SpinRules::beforeLines);
}

void RulesAdapter::operatNextSpinInfo() {
    run(&SpinRules::drawn);
}

void RulesAdapter::setNowSpinEffect() {
    run(&SpinRules::stopped);
}

void RulesAdapter::run(void (SpinRules::*step)(Spin&)) {
    SpinRules& rules = spinRules();
    runOnSpin([&rules, step](Spin& spin) { (rules.*step)(spin); });
}

void RulesAdapter::runOnSpin(const std::function<void(Spin&)>& step) {
    static const CsvLevelsInfo kNoTable;
    const std::shared_ptr<const CsvLevelsInfo> level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    const GameLines gameLines;
    const GameLineLogic& lines = lineLogic();
    const DataCenter& data = *DataCenter::SharedDataCenter();
    HookLists& kept = hookLists();
    Spin spin{
        .grid = grid::value(),
        .effects = EffectQueue(lines.getQueuedEffects()),
        .level = level ? *level : kNoTable,
        .levelData = getLevelData(),
        .random = Draw::source(),
        .lines = gameLines,
        .mode = modeInPlay(),
        .bet = {.index = data.getLastBetValueIdx(), .total = data.getTotalBetNum()},
        .freeSpins = {.left = lines.getFreeSpinCount(), .awarded = lines.getNextFreeTimes()},
        .respins = {.left = data.respin.rewardSpinNum,
                    .specialsLocked = data.respin.isRespinReelMode,
                    .specials = copyInto(std::move(kept.specials), data.respin.spinSpecialInfo)},
        .wins = copyInto(std::move(kept.wins), lines.getSpinValidLineInfo()),
        .multipliedWilds = outcome().getVecStructMultipleWild(),
        .bigWinOwed = outcome().getIsInBigWinCtrl(),
    };
    step(spin);
    writeBack(spin);
    followReelRuns(spin.reelRuns);
    kept.wins = std::move(spin.wins);
    kept.specials = std::move(spin.respins.specials);
}
