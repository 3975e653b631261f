#include "themes/retired/zezuzu/GameModeZezUzu.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

#include <memory>

void GameModeZezUzu::operatNextSpinInfo() {
    static const CsvLevelsInfo kNoTable;
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const std::shared_ptr<const CsvLevelsInfo> level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    SymbolGrid grid = grid::value();
    const SymbolGrid drawn = grid;
    rules().rewriteDrawn(grid, Draw::source(), level ? *level : kNoTable);
    // Every cell that the rules wrote goes back, also one that shows its symbol again.
    grid::writeBack(grid);
    const bool priced = grid != drawn;
    if (priced) {
        GameMode::repeatAddEffect();
    } else {
        // The wins get their line points, as every hook that hands them back gives them; a pricing gives
        // them its own.
        lines.setSpinValidLineInfo(lines.takeSpinValidLineInfo());
    }
    // A pricing again keeps the wins and the queue unless wilds multiply, the round ends or a level is
    // reached (`rulekit::pricingAgainKeepsSpin`).
    const bool keeps = ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild().empty() &&
                       !lines.checkFreeSpinOverEffect() && !lines.checkLevelUpEffect();
    rules().keepDrawn(grid, priced || keeps);
}

void GameModeZezUzu::setNowSpinEffect() {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    SymbolGrid grid = grid::value();
    rules().rewriteStopped(grid);
    grid::writeBack(grid);
    if (rules().stopPricesAgain(grid, lines.getNextFreeTimes() != 0 || lines.checkFreeSpinEffect())) {
        GameMode::repeatAddEffect();
    } else {
        lines.setSpinValidLineInfo(lines.takeSpinValidLineInfo());
    }
    EffectQueue effects(lines.getQueuedEffects());
    rules().settleStop(effects, grid, lines.getSpinValidLineInfo());
    if (effects.list() != lines.getQueuedEffects()) {
        lines.setQueuedEffects(effects.list());
    }
}
