#include "themes/retired/dedad/GameModeDedad.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

#include <algorithm>

GameModeDedad::GameModeDedad() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setMoveCount(0);
    outcome.cleanSpecialVec();
}

void GameModeDedad::operatNextSpinInfoBeforeLine() {
    if (rules().wavePending()) {
        runOnGrid([this](SymbolGrid& grid, engine::Random& random) { rules().pushWave(grid, random); });
    }
    const Config& config = *Config::SharedConfig();
    m_pricedEditions = {config.windowEdition(), config.cellsEdition()};
}

void GameModeDedad::operatNextSpinInfo() {
    const bool followsAWave = rules().wavePending();
    const Config& config = *Config::SharedConfig();
    rules().setReelsMarkedOnGrid(m_pricedEditions ==
                                 std::pair{config.windowEdition(), config.cellsEdition()});
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const auto queued = [&lines](SymbolLinkTypeTag effect) {
        return std::ranges::find(lines.getQueuedEffects(), effect) != lines.getQueuedEffects().end();
    };
    // A spin that awards no free spins, multiplies no wild and queues neither the round's end nor a level
    // reached stands as the game priced it, and hands the rules only its grid.
    if (lines.getNextFreeTimes() == 0 && !queued(EFFECT_FREE_SPIN) && !queued(EFFECT_FREE_SPIN_OVER) &&
        !queued(EFFECT_LEVELUP) && ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild().empty()) {
        // The wins get their line points, as every hook that hands them back gives them.
        lines.setSpinValidLineInfo(lines.takeSpinValidLineInfo());
        if (rules().drawnAsPriced(grid::value()) == ReelRuns::FromScatters) {
            lines.repeatScatterAction();
            lines.setReelLenght();
        }
    } else {
        GameModeWith::operatNextSpinInfo();
    }
    m_drawnEditions = {config.windowEdition(), config.cellsEdition()};
    // The spin that awards free spins shows no big symbol either.
    if (!followsAWave && GameLineLogic::SharedLineInfo()->getNextFreeTimes() > 0) {
        for (int reel = 0; reel < Config::SharedConfig()->getReelColumnNum(); ++reel) {
            ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(reel);
        }
    }
}

void GameModeDedad::setNowSpinEffect() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    // The clean puts back what the spin leaves for the next one, the relief mark among it; but the mark is
    // the screen's to count at the next spin request. Cleared here, only a quick stop, which requests before
    // the reels stop, counted it: a player who let the reels run out was never counted, and had relief wins
    // without end, beyond the six of an installation.
    const bool relief = outcome.getIsReliefFunds();
    outcome.cleanSpecialVec();
    outcome.setIsReliefFunds(relief);
    const Config& config = *Config::SharedConfig();
    rules().setStopsOnDrawnGrid(m_drawnEditions == std::pair{config.windowEdition(), config.cellsEdition()});
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    EffectQueue effects(lines.getQueuedEffects());
    if (rules().stopPricesAgain(lines.getNextFreeTimes() != 0 || effects.contains(EFFECT_FREE_SPIN))) {
        GameModeWith::setNowSpinEffect();
    } else {
        // A spin that stands as priced hands the rules only what its stop reads and writes.
        // The grid is read only for a win, which keeps it for the wave.
        const bool won = !lines.getSpinValidLineInfo().empty();
        rules().stoppedAsPriced(effects, won ? grid::value() : SymbolGrid{}, won, spin::inFreeSpins());
        if (effects.list() != lines.getQueuedEffects()) {
            lines.setQueuedEffects(effects.list());
        }
    }
    if (rules().keptGrid()) {
        outcome.setVecValidSymbolInfo();
    }
}
