/*
 * Passes what the rules decided to the shared objects that the reels and lines read, after the
 * base class has done its own step.
 */
#include "themes/ruvudarav/GameModeRuvudArav.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"

#include <memory>

GameModeRuvudArav::~GameModeRuvudArav() {
    // The multiplier sits in the shared game state, which outlives this mode, so it goes back to 1
    // here.
    machine::gameState().setFinalMulty(1);
}

void GameModeRuvudArav::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    SepcialSymbolList looks;
    for (const SepcialSymbolInfo& look : rules().looks()) {
        looks.push_back(std::make_shared<SepcialSymbolInfo>(look));
    }
    ProbabilityCtrl::SharedProbaInfo()->setSepcialSymbolInfo(std::move(looks));
    machine::gameState().setFinalMulty(rules().finalMultiplier());

    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // Reels count from 0, so with five columns this names reel 4, the last.
    lines.setReelNotHaveEffectIdx(Config::SharedConfig()->getReelColumnNum() - 1);
    lines.repeatScatterActionByColLimt();
    lines.setReelLenght();
}

void GameModeRuvudArav::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    GameMainLayer* screen = getOwner();
    if (!rules().getThreeScatterPos().empty() && screen && screen->gameModeOne()) {
        screen->gameModeOne()->setControlNextReelData(true);
    }
}
