#include "themes/retired/dedad/GameModeDedad.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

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
    GameModeWith::operatNextSpinInfo();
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
    outcome.cleanSpecialVec();
    const Config& config = *Config::SharedConfig();
    rules().setStopsOnDrawnGrid(m_drawnEditions == std::pair{config.windowEdition(), config.cellsEdition()});
    GameModeWith::setNowSpinEffect();
    if (rules().keptGrid()) {
        outcome.setVecValidSymbolInfo();
    }
}
