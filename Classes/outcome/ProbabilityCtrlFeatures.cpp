// The controller's operations that are simply a feature's.

#include "outcome/OutcomeFeatures.h"
#include "outcome/ProbabilityCtrl.h"
#include "outcome/StackedColumns.h"
#include "outcome/SymbolDraw.h"
#include "tables/SymbolInfoTag.h"

// Forwards the controller's public calls to the feature objects behind m_features, to the free
// functions for symbol and stacked draws, or to the grid. Features leave common results in the
// shared record, which several getters read directly, while other getters ask the feature that
// owns the list. Many calls that change a feature go through own(), whereas none of the const
// methods does, and some changing calls also go straight to m_features. The route is part of the
// behaviour, so keep it when editing a forward. The methods neither check their arguments nor call
// one another, so the order of steps is up to the caller.
TAG_SYMBOL_TYPE ProbabilityCtrl::oneSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type) {
    return symbolDraw::oneSymbolProbCtrl(reel, type);
}

TAG_SYMBOL_TYPE ProbabilityCtrl::invalidSpecSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type) {
    return symbolDraw::invalidSpecSymbolProbCtrl(reel, type);
}

TAG_SYMBOL_TYPE ProbabilityCtrl::getStackedSymbolProb() {
    return stackedColumns::getStackedSymbolProb();
}

int ProbabilityCtrl::getCtrlBigSymLocalData(int reel) const {
    return m_features->bigSymbols.startRow(reel);
}

// The reel comes first and the row second. Both are plain ints, so swapped arguments compile
// without complaint.
void ProbabilityCtrl::setBigSymbolPos(int reel, int row) {
    m_features->bigSymbols.setStartRow(reel, row);
}

void ProbabilityCtrl::ctrlBigSymbol(int reel) {
    m_features->bigSymbols.ctrlBigSymbol(reel);
}

void ProbabilityCtrl::updataCtrlBigSymbolAfter() {
    m_features->bigSymbols.updataCtrlBigSymbolAfter();
}

// The result is a yes or no in the form of a count: 1 when the reel may take a filler, otherwise
// 0, and never more.
int ProbabilityCtrl::getCtrlInvalidSymbolNum(int reel) const {
    return m_features->bigSymbols.fillerAllowed(reel) ? 1 : 0;
}

void ProbabilityCtrl::backBigWildSymPorb() {
    m_features->bigSymbols.backBigWildSymPorb();
}

void ProbabilityCtrl::updataBigWildSymNewPorb() {
    m_features->bigSymbols.updataBigWildSymNewPorb();
}

bool ProbabilityCtrl::getBigWildIsWoman(int reel) const {
    return m_features->bigSymbols.isWoman(reel);
}

void ProbabilityCtrl::setBigWildIsWoman(int reel, bool woman) {
    m_features->bigSymbols.setWoman(reel, woman);
}

void ProbabilityCtrl::randomChangeBigSymbolType(bool useGiven, TAG_SYMBOL_TYPE type) {
    m_features->randomBigSymbol.randomChangeBigSymbolType(useGiven, type);
}

// This flag, the invalid flag, the start row, the type and the rate all come from the one record
// that current() returns. Read them together, with no randomChangeBigSymbolType call in between,
// if they have to match.
bool ProbabilityCtrl::getIsCanChange() const {
    return m_features->randomBigSymbol.current().canChange;
}

bool ProbabilityCtrl::getIsInVaildChange() const {
    return m_features->randomBigSymbol.current().invalidChange;
}

// This takes no value and only clears the flag. Nothing in this group of forwards can raise it
// directly.
void ProbabilityCtrl::setIsCanChange() {
    m_features->randomBigSymbol.clearCanChange();
}

// Like setIsCanChange, this only clears, and it does so for the invalid flag alone. A caller that
// wants both flags down has to make both calls.
void ProbabilityCtrl::setIsInVaildChange() {
    m_features->randomBigSymbol.clearInvalidChange();
}

int ProbabilityCtrl::getRandomReelLocal() const {
    return m_features->randomBigSymbol.current().startRow;
}

TAG_SYMBOL_TYPE ProbabilityCtrl::getRandomBigSymbolType() const {
    return m_features->randomBigSymbol.current().type;
}

int ProbabilityCtrl::getRandomBigOneSymbolRase() const {
    return m_features->randomBigSymbol.current().rate;
}

// The 3 is fixed here. The call leaves an order for the next spin and does not itself return or
// place any symbols.
void ProbabilityCtrl::addThreeScatter() {
    m_features->scatters.forceNextSpin(3);
}

// The list is handed out by reference, so take a copy if it has to outlast a later
// setScatterShowCol.
const std::vector<int>& ProbabilityCtrl::getScatterShowCol() const {
    return m_features->scatters.allowedReels();
}

// The list is taken by value and moved on, so a caller may move its own vector in, while a named
// vector passed plainly is copied once.
void ProbabilityCtrl::setScatterShowCol(std::vector<int> reels) {
    m_features->scatters.setAllowedReels(std::move(reels));
}

void ProbabilityCtrl::resetExperienceKeyValue() {
    m_features->experienceBoost.resetExperienceKeyValue();
}

void ProbabilityCtrl::ctrlOnceBigMegaWin() {
    m_features->forcedWins.ctrlOnceBigMegaWin();
}

bool ProbabilityCtrl::getIsReliefFunds() const {
    return m_features->forcedWins.isRelief();
}

void ProbabilityCtrl::setIsReliefFunds(bool relief) {
    m_features->forcedWins.setRelief(relief);
}

// The limit is text, so it must not be ranked as a string: there "90" sorts above "100".
std::string ProbabilityCtrl::getReliefFundsLimit() const {
    return m_features->forcedWins.reliefLimit();
}

// The flag lives in the shared record and not in forcedWins, so it is separate from the relief
// state that isRelief() reports.
bool ProbabilityCtrl::getIsInBigWinCtrl() const {
    return m_features->shared.bigWinOwed;
}

// This writes the flag and nothing else. Setting it true does not start ctrlOnceBigMegaWin, and
// setting it false does not undo anything already arranged.
void ProbabilityCtrl::setIsInBigWinCtrl(bool owed) {
    m_features->shared.bigWinOwed = owed;
}

void ProbabilityCtrl::freespinAddVaildLine() {
    m_features->guaranteedLines.freespinAddVaildLine();
}

void ProbabilityCtrl::freespinAddVadldLineDownMode() {
    m_features->guaranteedLines.freespinAddVadldLineDownMode();
}

void ProbabilityCtrl::respinAddVaildLine() {
    m_features->guaranteedLines.respinAddVaildLine();
}

void ProbabilityCtrl::setSymbolZorder(std::map<std::string, int> table) {
    m_features->symbolTables.setSymbolZorder(std::move(table));
}

// Unlike getSymbolMaxZorder this is not const, so it cannot be called through a const controller.
int ProbabilityCtrl::getSymbolZorder(const std::string& name) {
    return m_features->symbolTables.getSymbolZorder(name);
}

int ProbabilityCtrl::getSymbolMaxZorder() const {
    return m_features->symbolTables.getSymbolMaxZorder();
}

// This and the two lookups below are static members of SymbolTables, called without the instance
// in m_features that setSymbolZorder fills.
std::string ProbabilityCtrl::getBonusTypeName(int kind) {
    return SymbolTables::getBonusTypeName(kind);
}

SymbolInfoTag ProbabilityCtrl::changeBonusCCBName(const SymbolInfoTag& info) {
    return SymbolTables::changeBonusCCBName(info);
}

SymbolInfoTag ProbabilityCtrl::getBonusCCBNameByType(int kind) {
    return SymbolTables::getBonusCCBNameByType(kind);
}

bool ProbabilityCtrl::getIsChangedSymbol() const {
    return m_features->shared.changedSymbol;
}

// This returns a recorded flag, so it reflects the moment the flag was last written, not what the
// grid shows now.
bool ProbabilityCtrl::getIsHaveBonus() const {
    return m_features->shared.haveBonus;
}

// This asks the grid at the time of the call, so the answer can change as soon as a wild is placed
// or redrawn, for instance by replaceWildSymbol.
bool ProbabilityCtrl::isHaveWildSymbol() {
    return grid::shows(SYMBOL_WILD);
}

TAG_SYMBOL_TYPE ProbabilityCtrl::getEnumChooseSymbolType() const {
    return m_features->shared.m_eChooseSymbolType;
}

std::vector<int> ProbabilityCtrl::getChangeReelIdx() const {
    return m_features->shared.changedReels;
}

// These are the bonus cells of the shared record. getVecBonusPos sounds alike but reads the list
// held by wildReels, so the two are not interchangeable.
Cells ProbabilityCtrl::getVecMatrixBonusSymbolPos() const {
    return m_features->shared.bonusCells;
}

Cells ProbabilityCtrl::getVecSpecialSymbolPos() const {
    return m_features->shared.specialCells;
}

Cells ProbabilityCtrl::getVecSymbolChangeToWildPos() const {
    return m_features->shared.cellsToTurnWild;
}

Cells ProbabilityCtrl::getVecBonusRoundChangeBigWild() const {
    return m_features->shared.bonusNeighbours;
}

// The wild cells come from the shared record, whereas getVecMatrixWildPos returns the wilds
// carried by bonusCollect.
Cells ProbabilityCtrl::getVecMatrixWildSymbolPos() const {
    return m_features->shared.wildCells;
}

// Only the recorded positions go. The symbols on the grid and the other cell lists of the shared
// record are left as they are.
void ProbabilityCtrl::clearVecMatrixWildSymbolPos() {
    m_features->shared.wildCells.clear();
}

// This and the next two calls run on own(), while the snapshot further down is taken on the
// moveAllSymbols reached directly, so the two routes must not be merged.
void ProbabilityCtrl::adjustCurrHasValidLine() {
    m_features->own().moveAllSymbols.adjustCurrHasValidLine();
}

void ProbabilityCtrl::repeatValidSymbolToNextData() {
    m_features->own().moveAllSymbols.repeatValidSymbolToNextData();
}

void ProbabilityCtrl::copyLastValidSymbol() {
    m_features->own().moveAllSymbols.copyLastValidSymbol();
}

void ProbabilityCtrl::setVecValidSymbolInfo() {
    // The snapshot goes to the shared record alone, which every clearing empties.
    m_features->moveAllSymbols.setVecValidSymbolInfo();
}

// The list is read from the shared record and returned by value, so a copy taken before a clearing
// keeps its entries.
std::vector<ValidSymbolTag> ProbabilityCtrl::getVecValidSymbolInfo() const {
    return m_features->shared.m_vecValidSymbolInfo;
}

void ProbabilityCtrl::changeToWildProbCtrl() {
    m_features->own().wildReels.changeToWildProbCtrl();
}

void ProbabilityCtrl::randomChangeToWildCtrlIdx() {
    m_features->own().wildReels.randomChangeToWildCtrlIdx();
}

// This and the next three forwards each run one rule and pass its answer back. Nothing here moves
// on from one to the next, so choosing or chaining them is the caller's task.
bool ProbabilityCtrl::ctrlOneChangeWild() {
    return m_features->own().wildReels.ctrlOneChangeWild();
}

bool ProbabilityCtrl::ctrlTwoChangeWild() {
    return m_features->own().wildReels.ctrlTwoChangeWild();
}

bool ProbabilityCtrl::ctrlThreeChangeWild() {
    return m_features->own().wildReels.ctrlThreeChangeWild();
}

bool ProbabilityCtrl::ctrlFourChangeWild() {
    return m_features->own().wildReels.ctrlFourChangeWild();
}

void ProbabilityCtrl::changeToBigWildProbCtrl() {
    m_features->own().wildReels.changeToBigWildProbCtrl();
}

// This reads the list of wildReels directly, although the calls that change wildReels go through
// own().
Cells ProbabilityCtrl::getVecBonusPos() const {
    return m_features->wildReels.bonusCells();
}

void ProbabilityCtrl::freeSpinBonusChangeBigWild() {
    m_features->own().stickyBonusReels.freeSpinBonusChangeBigWild();
}

void ProbabilityCtrl::setbonusReelNotInLine() {
    m_features->own().stickyBonusReels.setbonusReelNotInLine();
}

std::vector<int> ProbabilityCtrl::getVecBonusNotInLine() const {
    return m_features->stickyBonusReels.heldReels();
}

// This asks the same feature as getVecBonusNotInLine about a single reel, which spares the caller
// a copy of the whole list.
bool ProbabilityCtrl::iColIsInVecBonus(int reel) const {
    return m_features->stickyBonusReels.holds(reel);
}

// The reels go to stickyBonusReels, not to wildReels, bigWildMarkers or another of the big wild
// features.
void ProbabilityCtrl::setBigWildCol(std::vector<int> reels) {
    m_features->own().stickyBonusReels.setBigWildCol(std::move(reels));
}

// All the goldenDragon calls, changing and reading alike, skip own() and so work on the same
// object. Moving only some of them to own() would break that pairing.
void ProbabilityCtrl::GameSpinNext_ZORORUZIROVO() {
    m_features->goldenDragon.GameSpinNext_ZORORUZIROVO();
}

void ProbabilityCtrl::GameSpinLast_ZORORUZIROVO() {
    m_features->goldenDragon.GameSpinLast_ZORORUZIROVO();
}

// The list is a copy, so a caller can walk through it while CleanFixReelIdByID changes the one
// that is held. After such a change it has to be fetched again.
std::vector<int> ProbabilityCtrl::GetFixReelId() const {
    return m_features->goldenDragon.GetFixReelId();
}

void ProbabilityCtrl::CleanFixReelIdByID(int reel) {
    m_features->goldenDragon.CleanFixReelIdByID(reel);
}

void ProbabilityCtrl::changeToMultiWildProbCtrl() {
    m_features->multiplierWilds.changeToMultiWildProbCtrl();
}

void ProbabilityCtrl::randomWildMultiCtrl() {
    m_features->multiplierWilds.randomWildMultiCtrl();
}

// The row comes first here, the reverse of setBigSymbolPos. Row 2 on reel 4 is (2, 4) in this call
// but (4, 2) in that one.
int ProbabilityCtrl::getStructWildMulti(int row, int reel) const {
    return m_features->multiplierWilds.getStructWildMulti(row, reel);
}

// The placed wilds and the list of getVecStructMultipleWild are two vectors with the same element
// type. The setter and the clearing call below touch only the second.
const std::vector<structChangeMultiWild>& ProbabilityCtrl::getVecStructChangeMultiWild() const {
    return m_features->shared.placedMultiWilds;
}

// This is a reference into the shared record, so copy the list first if it is still needed after
// clearSturctMultipInfo or a new assignment.
const std::vector<structChangeMultiWild>& ProbabilityCtrl::getVecStructMultipleWild() const {
    return m_features->shared.m_vecSymbolWild;
}

// The whole list is replaced, not extended. As the parameter is a value, passing the result of
// getVecStructMultipleWild back in works: the copy is made before the assignment.
void ProbabilityCtrl::setVecStructMultipleWild(std::vector<structChangeMultiWild> wilds) {
    m_features->shared.m_vecSymbolWild = std::move(wilds);
}

void ProbabilityCtrl::clearSturctMultipInfo() {
    m_features->shared.m_vecSymbolWild.clear();
}

void ProbabilityCtrl::randomMoveChangeTowildCtrl() {
    m_features->own().movingWildBonus.randomMoveChangeTowildCtrl();
}

// The records are given by reference, while the special symbols and winning bonuses below are
// returned by value.
const std::vector<MoveLineInfo>& ProbabilityCtrl::getVecMoveLineInfo() const {
    return m_features->movingWildBonus.records();
}

std::vector<MoveLineInfo> ProbabilityCtrl::getVecSpecialSymbolInfo() const {
    return m_features->movingWildBonus.specialSymbols();
}

Cells ProbabilityCtrl::getVecValidBonusSymbol() const {
    return m_features->movingWildBonus.winningBonuses();
}

// These wilds belong to the fixedWilds feature. getFixAllFixWildPos returns a list of the same
// kind from bonusChoice, and clearReelIdxVec does not reach that one.
std::vector<structFreeSpinFixWild> ProbabilityCtrl::getVecStructFreeSpinFixWild() const {
    return m_features->fixedWilds.wilds();
}

void ProbabilityCtrl::clearReelIdxVec() {
    m_features->own().fixedWilds.clearReelIdxVec();
}

void ProbabilityCtrl::randomFixSymbolCtrl() {
    m_features->own().fixedSymbols.randomFixSymbolCtrl();
}

void ProbabilityCtrl::replaceFixSymbolInfo() {
    m_features->own().fixedSymbols.replaceFixSymbolInfo();
}

void ProbabilityCtrl::cleanFreeSpinFixVec() {
    m_features->own().fixedSymbols.cleanFreeSpinFixVec();
}

Cells ProbabilityCtrl::getVecFreeSpinFirstFixSymbol() const {
    return m_features->fixedSymbols.firstReelCells();
}

Cells ProbabilityCtrl::getVecFreeSpinFixSymbol() const {
    return m_features->fixedSymbols.fixedCells();
}

// The joined answer comes from fixedSymbols itself, so how first-reel cells and fixed cells
// combine is decided there and not by this forward.
Cells ProbabilityCtrl::getAllFixSymbolPos() const {
    return m_features->fixedSymbols.allFixedCells();
}

// The value is a static member of FixedSymbols and names a reel, not a number of columns. It does
// not depend on any draw or on the cells held at present.
int ProbabilityCtrl::getFixColNum() const {
    return FixedSymbols::kFixedReel;
}

void ProbabilityCtrl::randomFreeSpinFirstUpSymbol() {
    m_features->own().raisedSymbol.randomFreeSpinFirstUpSymbol();
}

void ProbabilityCtrl::replaceChooseLineSymbol() {
    m_features->own().raisedSymbol.replaceChooseLineSymbol();
}

void ProbabilityCtrl::clearChooseLineSymol() {
    m_features->own().raisedSymbol.clearChooseLineSymol();
}

Cells ProbabilityCtrl::getVecChooseFirstSymbolPos() const {
    return m_features->raisedSymbol.firstCells();
}

Cells ProbabilityCtrl::getVecChooseLineSymbolPos() const {
    return m_features->raisedSymbol.keptCells();
}

void ProbabilityCtrl::randomFreeSpinChangeSymbolCtrl() {
    m_features->own().changedSymbols.randomFreeSpinChangeSymbolCtrl();
}

void ProbabilityCtrl::cleanFreeSpinChangeVec() {
    m_features->own().changedSymbols.cleanFreeSpinChangeVec();
}

// Turned cells and held cells are separate answers of changedSymbols. Use getVecNeedFixSymbolPos
// for the ones to keep in place.
Cells ProbabilityCtrl::getVecAllChangeSymbolPos() const {
    return m_features->changedSymbols.turnedCells();
}

Cells ProbabilityCtrl::getVecNeedFixSymbolPos() const {
    return m_features->changedSymbols.heldCells();
}

void ProbabilityCtrl::randomFreespinSelectType() {
    m_features->own().selectedSymbol.randomFreespinSelectType();
}

Cells ProbabilityCtrl::getVecCollectSymbol() const {
    return m_features->selectedSymbol.collectedCells();
}

// The entries are symbol types, not numbers, despite the name. A caller that needs a count has to
// work it out from the list.
std::vector<TAG_SYMBOL_TYPE> ProbabilityCtrl::getVecCollectNum() const {
    return m_features->selectedSymbol.collectedTypes();
}

void ProbabilityCtrl::randomFreeSpinBigWildAllReelSymbolData() {
    m_features->own().allReelBigWild.randomFreeSpinBigWildAllReelSymbolData();
}

// True means that allReelBigWild has strips, so this is the question to ask before relying on
// getReelSymbolType.
bool ProbabilityCtrl::getIsOtherDataCtrl() const {
    return m_features->allReelBigWild.hasStrips();
}

// The strip is a reference into the feature. Copy it if it must survive a later
// setVecReelSymbolTypeToSlotReelLayer or a new random draw.
const std::vector<FreeSpinBigWildIndex>& ProbabilityCtrl::getReelSymbolType(int reel) const {
    return m_features->allReelBigWild.strip(reel);
}

void ProbabilityCtrl::setVecReelSymbolTypeToSlotReelLayer(std::vector<FreeSpinBigWildIndex> parts, int reel) {
    m_features->own().allReelBigWild.carry(std::move(parts), reel);
}

// This only reads a stored flag and may be asked repeatedly with the same answer.
// getInVaildReward, in contrast, makes a fresh percent draw on each call.
bool ProbabilityCtrl::getInVaildRewardAutoSpin() const {
    return m_features->rewardAutoSpin.teases();
}

void ProbabilityCtrl::setInVaildRewardAutoSpinState(bool teases) {
    m_features->own().rewardAutoSpin.setTeases(teases);
}

void ProbabilityCtrl::randomRewardAutoSpinCtrl() {
    m_features->own().rewardAutoSpin.randomRewardAutoSpinCtrl();
}

// This is a second way into the same feature, next to randomRewardAutoSpinCtrl. No test here picks
// between the two, so the caller must choose the one that fits its machine.
void ProbabilityCtrl::randomRewardAutoSpinCtrlRidUzur() {
    m_features->own().rewardAutoSpin.randomRewardAutoSpinCtrlRidUzur();
}

void ProbabilityCtrl::repeatVecSpecialWildToNextData() {
    m_features->own().rewardAutoSpin.repeatVecSpecialWildToNextData();
}

void ProbabilityCtrl::specialWildToNextDataInRidUzur() {
    m_features->own().rewardAutoSpin.specialWildToNextDataInRidUzur();
}

void ProbabilityCtrl::clearVecSpecialWildSymbolPos() {
    m_features->own().rewardAutoSpin.clearVecSpecialWildSymbolPos();
}

Cells ProbabilityCtrl::getVecSpecialWildSymbolPos() const {
    return m_features->rewardAutoSpin.stickyCells();
}

void ProbabilityCtrl::randomChoiceRewardAutoSpinInfo() {
    m_features->own().bonusChoice.randomChoiceRewardAutoSpinInfo();
}

void ProbabilityCtrl::randomChoiceAddWildTypeInfo() {
    m_features->own().bonusChoice.randomChoiceAddWildTypeInfo();
}

void ProbabilityCtrl::setFixWildEffect() {
    m_features->own().bonusChoice.setFixWildEffect();
}

void ProbabilityCtrl::clearFixWildPosVec() {
    m_features->own().bonusChoice.clearFixWildPosVec();
}

void ProbabilityCtrl::resetMatrixThenRepeatCalculate() {
    m_features->own().bonusChoice.resetMatrixThenRepeatCalculate();
}

// The fixed wilds of bonusChoice are meant here, not those of the fixedWilds feature that
// getVecStructFreeSpinFixWild reads.
Cells ProbabilityCtrl::getFixAllFixWildPos() const {
    return m_features->bonusChoice.fixedWilds();
}

void ProbabilityCtrl::randomRotaryBonusCtrl() {
    m_features->own().rotaryBonus.randomRotaryBonusCtrl();
}

bool ProbabilityCtrl::getIsRotaryMode() const {
    return m_features->rotaryBonus.isStarted();
}

StcRotaryInfo ProbabilityCtrl::getStcRotaryInfo() const {
    return m_features->rotaryBonus.wheels();
}

// The cells are the ones rotaryBonus holds. The scatters feature, which has the allowed reels and
// the forced scatters, is not asked.
Cells ProbabilityCtrl::getVecScatterPos() const {
    return m_features->rotaryBonus.scatterCells();
}

void ProbabilityCtrl::randomBootersAppear() {
    m_features->own().booters.randomBootersAppear();
}

Cells ProbabilityCtrl::getVecMatrixDropBooters() const {
    return m_features->booters.dropCells();
}

Cells ProbabilityCtrl::getVecMatrixCatchBooters() const {
    return m_features->booters.catchCells();
}

Cells ProbabilityCtrl::getVecAllBooters() const {
    return m_features->booters.allCells();
}

// The general name hides one particular variant, randomChangeInVuzod. The other variant of
// plantedWilds has its own forward, randomChangeInDididAved, so a change meant for both has to be
// made in both.
void ProbabilityCtrl::randomChangeBigWildCtrl() {
    m_features->own().plantedWilds.randomChangeInVuzod();
}

Cells ProbabilityCtrl::getVecMatrixChangeWildPos() const {
    return m_features->plantedWilds.planted();
}

// This resets the whole plantedWilds feature and not a single list, so read the markers and small
// wilds beforehand if they are still needed.
void ProbabilityCtrl::clearVecMatrixChangeWildPos() {
    m_features->own().plantedWilds.reset();
}

Cells ProbabilityCtrl::getRandomSymboPos() const {
    return m_features->plantedWilds.markers();
}

Cells ProbabilityCtrl::getVecRandomChangeWildPos() const {
    return m_features->plantedWilds.smallWilds();
}

void ProbabilityCtrl::randomChangeInDididAved() {
    m_features->own().plantedWilds.randomChangeInDididAved();
}

void ProbabilityCtrl::randomFreespinChangeSpecialBigwild() {
    m_features->own().bigWildMarkers.randomFreespinChangeSpecialBigwild();
}

void ProbabilityCtrl::randomFreeSpinBigWildChangeWild() {
    m_features->own().bigWildMarkers.randomFreeSpinBigWildChangeWild();
}

void ProbabilityCtrl::randomFreeSpinBigWildChangeInfo() {
    m_features->own().bigWildMarkers.randomFreeSpinBigWildChangeInfo();
}

Cells ProbabilityCtrl::getVecFreespinChangeBigWild() const {
    return m_features->bigWildMarkers.markers();
}

// As with plantedWilds, the clearing goes through the feature's reset(), so more than the marker
// list may be affected.
void ProbabilityCtrl::clearVecFreespinChangeBigWildPos() {
    m_features->own().bigWildMarkers.reset();
}

void ProbabilityCtrl::randomFreeSpinEndLineChangeBigWild() {
    m_features->own().endLineBigWild.randomFreeSpinEndLineChangeBigWild();
}

// This and the next three getters each pick one list, wolf, turning, wood or grass, from the same
// cells() record of endLineBigWild.
Cells ProbabilityCtrl::getVecMatrixEndLineBigWild() const {
    return m_features->endLineBigWild.cells().wolf;
}

Cells ProbabilityCtrl::getVecExistBigWildChangeWild() const {
    return m_features->endLineBigWild.cells().turning;
}

Cells ProbabilityCtrl::getVecExistBigWildChangeWildWood() const {
    return m_features->endLineBigWild.cells().wood;
}

Cells ProbabilityCtrl::getVecExistBigWildChangeWildGrass() const {
    return m_features->endLineBigWild.cells().grass;
}

void ProbabilityCtrl::randomFSWildSetPos() {
    m_features->own().seededWilds.randomFSWildSetPos();
}

void ProbabilityCtrl::randomWildInfo() {
    m_features->own().columnWilds.randomWildInfo();
}

void ProbabilityCtrl::setAnimaInfo() {
    m_features->own().columnWilds.setAnimaInfo();
}

// The array is returned as a mutable reference, so writes through it change the feature; a caller
// that stores it in a plain auto edits a copy and loses the changes. It has kMaxReels entries
// whatever the machine shows, so loops should stop at the reels in use. Being a writable view, it
// goes through own() although it reads like a getter.
std::array<ColumnWildInfo, kMaxReels>& ProbabilityCtrl::getWildInfo() {
    return m_features->own().columnWilds.records();
}

Cells ProbabilityCtrl::getNewWildPos() const {
    return m_features->columnWilds.newWilds();
}

bool ProbabilityCtrl::isHaveNewPos(const MatrixPos& cell) const {
    return m_features->columnWilds.isNew(cell);
}

// The wins are those kept by columnWilds, returned by value, so they do not follow later changes
// to the feature.
std::vector<LineInfoTag> ProbabilityCtrl::getLastLineInfo() const {
    return m_features->columnWilds.lastWins();
}

void ProbabilityCtrl::randomChangeWildInfo() {
    m_features->own().fixedReelWilds.randomChangeWildInfo();
}

void ProbabilityCtrl::randomFreeSpinChangeWild() {
    m_features->own().fixedReelWilds.randomFreeSpinChangeWild();
}

void ProbabilityCtrl::changeSymbolWildInfo() {
    m_features->own().fixedReelWilds.changeSymbolWildInfo();
}

Cells ProbabilityCtrl::getToWildPosVec() const {
    return m_features->fixedReelWilds.shownCells();
}

void ProbabilityCtrl::randomFreeSpinMoveBigWild() {
    m_features->own().movingBigWild.randomFreeSpinMoveBigWild();
}

void ProbabilityCtrl::changeFreeSpinMoveBigWildData() {
    m_features->own().movingBigWild.changeFreeSpinMoveBigWildData();
}

// The result is the reel of movingBigWild, not how many columns change.
int ProbabilityCtrl::getFreeSpinChangeColNum() const {
    return m_features->movingBigWild.reel();
}

void ProbabilityCtrl::randomExistBonusChange() {
    m_features->own().existingBonus.randomExistBonusChange();
}

void ProbabilityCtrl::randomExistBonusFixSymbolCtrl() {
    m_features->own().existingBonus.randomExistBonusFixSymbolCtrl();
}

Cells ProbabilityCtrl::getVecMatrixExistBonusChangeBigWild() const {
    return m_features->existingBonus.bigWildCells();
}

Cells ProbabilityCtrl::getVecExistBonusChangeBigWildPos() const {
    return m_features->existingBonus.markers();
}

// This hands over the markers only. The list behind getVecMatrixExistBonusChangeBigWild has no
// setter here.
void ProbabilityCtrl::setVecExistBonusChangeBigWildPos(Cells cells) {
    m_features->own().existingBonus.setMarkers(std::move(cells));
}

void ProbabilityCtrl::randomBonusChangeBigWild() {
    m_features->own().bonusBigWilds.randomBonusChangeBigWild();
}

// Plain and multiplied cells are kept apart, so a caller that needs the full set has to read this
// list and getVecMatrixChangeBigWildMuilt.
Cells ProbabilityCtrl::getVecMatrixChangeBigWild() const {
    return m_features->bonusBigWilds.plainCells();
}

Cells ProbabilityCtrl::getVecMatrixChangeBigWildMuilt() const {
    return m_features->bonusBigWilds.multipliedCells();
}

// The triggeredWilds calls go straight to m_features, and no getter in this class's forwards reads
// that feature, so a caller has to look elsewhere for their effect.
void ProbabilityCtrl::randomBonusRoundChangeToWild() {
    m_features->triggeredWilds.randomBonusRoundChangeToWild();
}

void ProbabilityCtrl::randomBonusSymbolChangeWild() {
    m_features->triggeredWilds.randomBonusSymbolChangeWild();
}

void ProbabilityCtrl::randomFreeSpinSpecialSymbolAppear() {
    m_features->triggeredWilds.randomFreeSpinSpecialSymbolAppear();
}

void ProbabilityCtrl::randomMoveRowChangeToWildSymbolCtrl() {
    m_features->own().movingRows.randomMoveRowChangeToWildSymbolCtrl();
}

std::vector<int> ProbabilityCtrl::getVecMoveRows() const {
    return m_features->movingRows.rows();
}

Cells ProbabilityCtrl::getVecChangeToWild() const {
    return m_features->movingRows.wildCells();
}

void ProbabilityCtrl::randomChangeWildPos() {
    m_features->own().rotatingSymbols.randomChangeWildPos();
}

void ProbabilityCtrl::changeSymbolAndAddEffect() {
    m_features->own().rotatingSymbols.changeSymbolAndAddEffect();
}

// The result is a single position and not a list, so there is no empty result to show that no
// bonus was found.
MatrixPos ProbabilityCtrl::getBonusPos() const {
    return m_features->rotatingSymbols.bonusCell();
}

void ProbabilityCtrl::randomChangeWildCtrl() {
    m_features->own().randomWilds.randomChangeWildCtrl();
}

void ProbabilityCtrl::replaceFreeSpinRandomWild() {
    m_features->own().randomWilds.replaceFreeSpinRandomWild();
}

void ProbabilityCtrl::cleanRandomWildModeInfo() {
    m_features->own().randomWilds.cleanRandomWildModeInfo();
}

// This is a separate cleaning from cleanRandomWildModeInfo, and neither forward calls the other,
// so a full clean-up needs both.
void ProbabilityCtrl::cleanFreespinRandomWildInfo() {
    m_features->own().randomWilds.cleanFreespinRandomWildInfo();
}

// In spite of the name this is a const query: it reports on one cell through the return value.
bool ProbabilityCtrl::adjustVecCtrlRandomWildPos(const MatrixPos& cell) const {
    return m_features->randomWilds.adjustVecCtrlRandomWildPos(cell);
}

Cells ProbabilityCtrl::getVecRandomWildPos() const {
    return m_features->randomWilds.sequenceWilds();
}

Cells ProbabilityCtrl::getVecInValidRandomWildPos() const {
    return m_features->randomWilds.teaserWilds();
}

Cells ProbabilityCtrl::getVecFreeSpinRandomWildPos() const {
    return m_features->randomWilds.freeSpinWilds();
}

void ProbabilityCtrl::changeWildNotLineWildPos() {
    m_features->own().offLineWilds.changeWildNotLineWildPos();
}

void ProbabilityCtrl::addChangeWildEffect() {
    m_features->own().offLineWilds.addChangeWildEffect();
}

Cells ProbabilityCtrl::getVecNotLineWildPos() const {
    return m_features->offLineWilds.sources();
}

Cells ProbabilityCtrl::getVecWillChangeWildPos() const {
    return m_features->offLineWilds.targets();
}

// Despite the name, no copy of the targets is made here: the feature returns its owed targets, a
// separate answer from targets(), so the two may differ.
Cells ProbabilityCtrl::getVecWillChangeWildPosCopy() const {
    return m_features->offLineWilds.owedTargets();
}

void ProbabilityCtrl::randomBonusCollect() {
    m_features->own().bonusCollect.randomBonusCollect();
}

void ProbabilityCtrl::changeBonusCollectData() {
    m_features->own().bonusCollect.changeBonusCollectData();
}

// Carried, staying and moving wilds have no clearing call of their own here, unlike the pushed and
// the last carried ones.
Cells ProbabilityCtrl::getVecMatrixWildPos() const {
    return m_features->bonusCollect.carriedWilds();
}

Cells ProbabilityCtrl::getVecStayWildPos() const {
    return m_features->bonusCollect.stayingWilds();
}

Cells ProbabilityCtrl::getVecMoveWildPos() const {
    return m_features->bonusCollect.movingWilds();
}

Cells ProbabilityCtrl::getVecPushSpaceWild() const {
    return m_features->bonusCollect.pushedWilds();
}

void ProbabilityCtrl::clearVecPushSpaceWild() {
    m_features->own().bonusCollect.clearVecPushSpaceWild();
}

Cells ProbabilityCtrl::getVecCopyMatrixWildPos() const {
    return m_features->bonusCollect.lastCarriedWilds();
}

// This clears the last carried wilds. The pushed wilds need clearVecPushSpaceWild as well.
void ProbabilityCtrl::clearVecCopyMatrixWildPos() {
    m_features->own().bonusCollect.clearVecCopyMatrixWildPos();
}
