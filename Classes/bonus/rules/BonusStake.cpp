/*
 * Reads the bet on a line and the number of lines from the shared game state.
 */
#include "bonus/rules/BonusStake.h"

#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"

BonusStake BonusStake::ofSpin(LineBet lineBet) {
    const DataCenter& state = *DataCenter::SharedDataCenter();
    const int lines = Config::SharedConfig()->getGameLineNum();
    if (lineBet == LineBet::SharesGems && state.machine.gemBetMode) {
        const int tableLines = CsvUtil::sharedCsvUtil()->getLineTotalNum();
        // Whole division drops the remainder: 1000 over 30 lines gives 33. A table without lines
        // gives 0.
        return {tableLines == 0 ? 0 : state.getTotalBetNum() / tableLines, lines};
    }
    return {state.getLineBetNum(), lines};
}
