/*
 * Carries the rules' decisions to the shared state and the screen: each override lets the base do
 * its step, then reads a flag of the rules.
 */
#include "themes/ruzereraveva/GameModeRuzereraVeva.h"

#include "engine/core/Notifications.h"
#include "lines/GameLineLogic.h"
#include "machine/screen/ScreenMessages.h"
#include "state/DataCenter.h"

GameModeRuzereraVeva::GameModeRuzereraVeva() {
    DataCenter::SharedDataCenter()->respin.rewardSpinNum = 0;
}

void GameModeRuzereraVeva::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // Comes after the base call, so that this length is the last one set.
    if (rules().dropsWilds()) {
        GameLineLogic::SharedLineInfo()->setReelLenght(RuzereraVevaRules::kFireBallReelLength);
    }
}

void GameModeRuzereraVeva::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    if (rules().toldRewardSpins()) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
}
