/*
 * Turns weight lists of the shared level data into random choices. Each picker without parameters
 * hands one list to drawFrom and returns the position it gets, or a bool or symbol type made from
 * it. The pickers with parameters work on what the caller passes and never touch the table. No
 * state is kept here, so every draw looks the table up anew.
 */
#include "state/WeightedPickers.h"

#include "tables/CsvUtil.h"
#include "util/Draw.h"

namespace {

// The pointer to member selects the list, so a picker has to name only its column.
int drawFrom(CsvLevelsInfo::Row CsvLevelsInfo::*row) {
    return Draw::weightedAfterFirst((*CsvUtil::sharedCsvUtil()->getCsvLevelData()).*row);
}

} // namespace

int WeightedPickers::getRandomProb(const std::vector<int>& list) {
    return Draw::weightedAfterFirst(list);
}

void WeightedPickers::reSortArry(std::span<int> values) {
    Draw::shuffleBySweep(values);
}

int WeightedPickers::getOneSymbolfRase(SYMBOL_ONE_RASE_TAG tag) {
    constexpr std::array kSteps{1, 2, 3, 4, 8, 12, 16, 20};
    // Clamping keeps the index inside the table: tag 5 gives 12, a tag below 0 gives 1 and one
    // above 7 gives 20.
    return kSteps[std::clamp<int>(tag, 0, kSteps.size() - 1)];
}

TAG_SYMBOL_TYPE WeightedPickers::getRandomOneSymbolType() {
    const int position = drawFrom(&CsvLevelsInfo::vecRandomOneSymbolType);
    // Positions past SYMBOL_WILD all fall back to SYMBOL_SCORE_9.
    return position <= SYMBOL_WILD ? position : SYMBOL_SCORE_9;
}

// Position 0 means false and any other true, so a list whose weights sum to 0 gives false.
bool WeightedPickers::getBFsBonusProb() {
    return drawFrom(&CsvLevelsInfo::vecFsBonusProb) != 0;
}

bool WeightedPickers::getRandomOneBoolTag() {
    return drawFrom(&CsvLevelsInfo::vecRandomOneBoolTag) != 0;
}

int WeightedPickers::getFsBigWildFullCol() {
    return drawFrom(&CsvLevelsInfo::vecFsBigWildFullCol);
}

int WeightedPickers::getSymbolShowCol() {
    return drawFrom(&CsvLevelsInfo::vecSymbolShowCol);
}

int WeightedPickers::getSymbolShowColFreespin() {
    return drawFrom(&CsvLevelsInfo::vecSymbolShowColFreeSpin);
}

int WeightedPickers::getRandomChangeSymbolNum() {
    return drawFrom(&CsvLevelsInfo::vecRandomChangeSymbolProb);
}

int WeightedPickers::getRandomOneSymbolNum() {
    return drawFrom(&CsvLevelsInfo::vecRandomOneSymbolNum);
}

int WeightedPickers::getRandomOneSymbolRase() {
    return drawFrom(&CsvLevelsInfo::vecRandomOneSymbolRase);
}

int WeightedPickers::getRandomBigOneSymbolRase() {
    return drawFrom(&CsvLevelsInfo::vecRandomBigOneSymbolRase);
}

int WeightedPickers::getRandomOneSymbolRaseFreespin() {
    return drawFrom(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin);
}

int WeightedPickers::getRandomOnePlayType() {
    return drawFrom(&CsvLevelsInfo::vecRandomOnePlayType);
}

int WeightedPickers::getRandomChangeWildNum() {
    return drawFrom(&CsvLevelsInfo::vecRandChangeToWildProb);
}
