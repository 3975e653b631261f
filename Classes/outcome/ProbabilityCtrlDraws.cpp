// The draws over the weight rows of the level table.

#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "outcome/WeightRow.h"
#include "state/DataCenter.h"
#include "state/OutcomeRow.h"
#include "tables/CsvUtil.h"

namespace {

// Turns rows of the level table into random outcomes, in one of two layouts. A weighted row starts
// with its declared total, followed by the weights, and goes through drawDeclared; a percent row
// holds chances from its first element on and goes through testPercent. The public methods pick a
// row and leave the reading of it to these helpers, so a row must keep the layout its method
// expects. The table is fetched anew for each draw, and the temporary shared pointer keeps the row
// alive until that statement ends, so no reference to a row should be kept longer.
std::shared_ptr<const CsvLevelsInfo> level() {
    return CsvUtil::sharedCsvUtil()->getCsvLevelData();
}

// The empty check must come first, as front() on an empty span is undefined. For {10, 3, 7} the
// weights are 3 and 7 and the total is 10.
std::optional<int> drawDeclared(std::span<const int> row) {
    return row.empty() ? std::nullopt : drawAgainstTotal(row.subspan(1), row.front());
}

/// A table without the row multiplies by 1.
int drawMultiplier(const std::vector<int>& row) {
    // A drawn 0 multiplies by 1 and a drawn 2 by 3. A row that is present but yields no draw gives
    // -1 + 1 = 0, not 1.
    return row.empty() ? 1 : drawDeclared(row).value_or(-1) + 1;
}

/// A reel that the machine lacks counts as a miss.
int drawReel(const std::vector<int>& row) {
    const int reel = ProbabilityCtrl::getRandomInfo(row);
    // With 5 reels a drawn 4 stays and a drawn 5 becomes 0. That is also what getRandomInfo gives
    // for a miss, so callers cannot tell a miss from reel 0.
    return reel < grid::reels() ? reel : 0;
}

// A missing element answers false without drawing, since the bounds test runs before the row is
// read.
bool testPercent(const std::vector<int>& row, std::size_t element = 0) {
    return element < row.size() && Draw::percent(row[element]);
}

} // namespace

int ProbabilityCtrl::randomReplaceSymbol(int low, int high) {
    return Draw::between(low, high);
}

void ProbabilityCtrl::replaceWildSymbol() {
    // Only cells holding a wild are redrawn. The lambda captures nothing, so randomReplaceSymbol
    // has to stay static.
    grid::redraw(grid::holding(grid::byRow(), {SYMBOL_WILD}),
                 [] { return randomReplaceSymbol(SYMBOL_SCORE_9, SYMBOL_SCORE_1); });
}

// This bypasses drawDeclared, so the 0 fallback of getRandomInfo does not apply here.
int ProbabilityCtrl::getRandomVecProb(const std::vector<int>& row) {
    return Draw::weightedAfterFirst(row);
}

// An empty row and a draw without a result both give 0, the same value as a drawn 0.
int ProbabilityCtrl::getRandomInfo(const std::vector<int>& row) {
    return drawDeclared(row).value_or(0);
}

int ProbabilityCtrl::getRandomFixBigWildCol() {
    // Each call also records its reel in the DataCenter, a miss as reel 0, so call it once per
    // decision and keep the result.
    const int reel = drawReel(level()->vecRandomChangeBigPro);
    DataCenter::SharedDataCenter()->addColInfo(reel);
    return reel;
}

bool ProbabilityCtrl::getIsCanReward() {
    // With a row {20, 5}, a free spin tests 5 if the outcome row has its own chance, and every
    // other spin tests 20. If the row has one element, the former is always refused.
    const bool freeSpinChance = spin::inFreeSpins() && outcomeRow().ownFreeSpinRewardChance;
    return testPercent(level()->vecRewardAutoSpinProb, freeSpinChance ? 1 : 0);
}

int ProbabilityCtrl::getFSRandomReelBigPro() {
    return drawReel(level()->vecFSRandomReelBigPro);
}

int ProbabilityCtrl::getRandomReelBigPro() {
    return drawReel(level()->vecRandomReelBigPro);
}

int ProbabilityCtrl::getRandomChoiceSymbol() {
    return getRandomInfo(level()->vecRandomChoiceSymbolProb);
}

int ProbabilityCtrl::getFreeSpinWildNum() {
    return getRandomInfo(level()->vecFreeSpinChangeToWildProb);
}

int ProbabilityCtrl::getFreeSpinAddFixNum() {
    return getRandomInfo(level()->vecFreeSpinAddFixProb);
}

int ProbabilityCtrl::getFreeSpinBigWildAndWildProb() {
    return getRandomInfo(level()->vecFreeBigWildProb);
}

int ProbabilityCtrl::getRewardAutoSpinAddWildProb() {
    return getRandomInfo(level()->vecRewardAutoSpinAddWildProb);
}

int ProbabilityCtrl::getAppearBootersNum() {
    return getRandomInfo(level()->vecBootersAppearProb);
}

int ProbabilityCtrl::getChangeBigWildNum() {
    return getRandomInfo(level()->vecChangeToBigWildProb);
}

int ProbabilityCtrl::getFreeSpinChangeBigWildNum() {
    return getRandomInfo(level()->vecFreeSpinChangeToBigWildProb);
}

int ProbabilityCtrl::getChangeWildNum() {
    return getRandomInfo(level()->vecRandChangeToWildProb);
}

// This draws from the same row as getChangeWildNum, so retuning that row moves both.
int ProbabilityCtrl::getExistBonusChangeBigWild() {
    return getRandomInfo(level()->vecRandChangeToWildProb);
}

int ProbabilityCtrl::getSpecialChangeBigWildNum() {
    return getRandomInfo(level()->vecFreespinChangeSpecialBigwild);
}

int ProbabilityCtrl::randomSpecialShowCol() {
    return getRandomInfo(level()->vecSpecialShowColProb);
}

int ProbabilityCtrl::getEndLineChangeBigWildNum() {
    return getRandomInfo(level()->vecFreeSpinEndLineChangeBigWild);
}

int ProbabilityCtrl::getFSChangeBigWildNum() {
    return getRandomInfo(level()->vecRandomFSBonusChangeBigWild);
}

int ProbabilityCtrl::getExistBonusChangeBigWildNum() {
    return getRandomInfo(level()->vecSpecialChangeToBigWild);
}

int ProbabilityCtrl::getFSApearChangeWildPos() {
    return getRandomInfo(level()->vecFSRandomChangePosPro);
}

int ProbabilityCtrl::getFSAddProb() {
    return getRandomInfo(level()->vecFreeSpinAddProb);
}

int ProbabilityCtrl::getBonusRoundChangeWildNum() {
    return getRandomInfo(level()->vecBonusRoundChangeWildProb);
}

int ProbabilityCtrl::getMoveRowChangeToWild() {
    return getRandomInfo(level()->vecMoveRowChangeToWildProb);
}

int ProbabilityCtrl::getSpecialSymbolNum() {
    return getRandomInfo(level()->vecFreeSpinSpecialProb);
}

int ProbabilityCtrl::getSymbolChangeToWildNum() {
    return getRandomInfo(level()->vecSymbolChangeToWildProb);
}

int ProbabilityCtrl::getSymbolFSChangeToWildNum() {
    return getRandomInfo(level()->vecSymbolFSChangeToWildProb);
}

int ProbabilityCtrl::getTheWildNum() {
    return getRandomInfo(level()->vecShowWildProb);
}

int ProbabilityCtrl::getSetWildColumnNum() {
    return getRandomInfo(level()->vecWildSetColumnProb);
}

int ProbabilityCtrl::getChangeWildProb() {
    return getRandomInfo(level()->vecSymbolChangeWildProb);
}

int ProbabilityCtrl::getFreeSpinRowWildNum() {
    return getRandomInfo(level()->vecFreeSpinWildProb);
}

int ProbabilityCtrl::getRandomAddDragonProb() {
    return getRandomInfo(level()->vecRandomFSAddDragon);
}

int ProbabilityCtrl::getFsWildContMoveNum() {
    return getRandomInfo(level()->vecFsWildContMoveProb);
}

int ProbabilityCtrl::getSmallWildMultiProbCtrl() {
    return drawMultiplier(level()->vecChangeSmallWildMultiProb);
}

int ProbabilityCtrl::getWildMultipProb() {
    return drawMultiplier(level()->vecSamllWildMultiProb);
}

int ProbabilityCtrl::getMoveChangeToWildMulti() {
    return drawMultiplier(level()->vecMoveChangeToWildProb);
}

// The first element is the chance itself here, so a row in the weighted layout would have its
// total tested as a percent.
bool ProbabilityCtrl::getIsFreeSpinCross() {
    return testPercent(level()->vecFreeSpinCrossProb);
}

bool ProbabilityCtrl::getIsChangeBigSymbol() {
    return testPercent(level()->vecChangeBigSymbolProb);
}

bool ProbabilityCtrl::getIsInChangeVaildBigSymbol() {
    return testPercent(level()->vecChangeInvaildBigSymbolProb);
}

bool ProbabilityCtrl::getIsFixFirstReelProb() {
    return testPercent(level()->vecFreeSpinFixFirstReelProb);
}

bool ProbabilityCtrl::getInVaildReward() {
    return testPercent(level()->vecInvaildRewardAutoSpinProb);
}

bool ProbabilityCtrl::getIsRandomWild() {
    return testPercent(level()->vecRandomWildProb);
}

bool ProbabilityCtrl::getIsRandomInvalidWild() {
    return testPercent(level()->vecRandomInvalidWildProb);
}
