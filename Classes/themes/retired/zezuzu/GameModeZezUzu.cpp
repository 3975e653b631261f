#include "themes/retired/zezuzu/GameModeZezUzu.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>

namespace {

/// The wins get their line points, as every hook that hands them back gives them: only a win that lacks
/// them is written, so the wins are handed back only when one does.
void givePointsToWins(GameLineLogic& lines) {
    if (std::ranges::any_of(lines.getSpinValidLineInfo(),
                            [](const LineInfoTag& win) { return win.linePoints.empty(); })) {
        lines.setSpinValidLineInfo(lines.takeSpinValidLineInfo());
    }
}

/// Whether a cell that the rules wrote now holds another symbol than the window does. The grid was the
/// window's before the rules wrote it, so no other cell can differ; a respin's first written cells mostly do,
/// and the window is asked only of those, where a copy of it would be taken to be compared whole.
bool writesOverWindow(const SymbolGrid& grid) {
    const Config& config = *Config::SharedConfig();
    const SymbolGrid::Table& cells = grid.table();
    for (std::uint64_t written = grid.writtenCells(); written != 0; written &= written - 1) {
        const int bit = std::countr_zero(written);
        const int reel = bit / kMaxRows;
        const int row = bit % kMaxRows;
        if (cells[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] !=
            config.symbolAt(row, reel)) {
            return true;
        }
    }
    return false;
}

} // namespace

void GameModeZezUzu::operatNextSpinInfo() {
    static const CsvLevelsInfo kNoTable;
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    SymbolGrid grid = grid::value();
    rules().redrawRespin(grid, Draw::source());
    // The level's snapshot, whose taking and letting go are two atomic counts, only where a bonus landed.
    if (grid.shows(SYMBOL_BONUS)) {
        const std::shared_ptr<const CsvLevelsInfo> level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
        rules().moveBonus(grid, Draw::source(), level ? *level : kNoTable);
    }
    // Against the grid as drawn, which the window holds until the rewrite goes back.
    const bool priced = writesOverWindow(grid);
    // Every cell that the rules wrote goes back, also one that shows its symbol again.
    grid::writeBack(grid);
    if (priced) {
        // As `GameMode::repeatAddEffect`, of the grid in hand: the window now shows it.
        lines.repetCalcKeepingRoundEffects(grid);
    } else {
        // A pricing gives the wins their line points; the wins as they stand get them here.
        givePointsToWins(lines);
    }
    // A pricing again keeps the wins and the queue unless wilds multiply, the round ends or a level is
    // reached (`rulekit::pricingAgainKeepsSpin`); a grid priced here is kept without asking.
    const auto keeps = [&lines] {
        return ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild().empty() &&
               !lines.checkFreeSpinOverEffect() && !lines.checkLevelUpEffect();
    };
    rules().keepDrawn(grid, priced || keeps());
    const Config& config = *Config::SharedConfig();
    m_drawnEditions = {config.windowEdition(), config.cellsEdition()};
}

void GameModeZezUzu::setNowSpinEffect() {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const bool awards = lines.getNextFreeTimes() != 0 || lines.checkFreeSpinEffect();
    const Config& config = *Config::SharedConfig();
    std::span<const SymbolLinkTypeTag> queued;
    // Where nothing has written the grid since the draw's hook, it is the one that the rules kept.
    if (m_drawnEditions == std::pair{config.windowEdition(), config.cellsEdition()} &&
        rules().stopsAsPriced(awards)) {
        givePointsToWins(lines);
        queued = rules().stoppedAsPriced(lines.getSpinValidLineInfo());
    } else {
        SymbolGrid grid = grid::value();
        rules().rewriteStopped(grid);
        grid::writeBack(grid);
        if (rules().stopPricesAgain(grid, awards)) {
            GameMode::repeatAddEffect();
        } else {
            givePointsToWins(lines);
        }
        queued = rules().settleStop(grid, lines.getSpinValidLineInfo());
    }
    // Each goes after the queue, once, as it would handed back in the whole queue.
    for (const SymbolLinkTypeTag effect : queued) {
        lines.addAnimationOrEffectType(effect);
    }
}
