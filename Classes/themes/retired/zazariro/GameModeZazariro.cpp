/*
 * Gives the rules the forced line flag before the base prepares the next spin.
 */
#include "themes/retired/zazariro/GameModeZazariro.h"

#include "outcome/ProbabilityCtrl.h"

void GameModeZazariro::operatNextSpinInfo() {
    rules().setGuaranteedFirstFreeSpin(ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
}
