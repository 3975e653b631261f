/*
 * After the base step, redoes the bonus and reel-length steps when a scatter met a won bonus game.
 */
#include "themes/retired/taobao/GameModeTaobao.h"

#include "lines/GameLineLogic.h"

void GameModeTaobao::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    if (rules().runsFromBonuses()) {
        GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
        lines.repeatSetBounsAction();
        lines.setReelLenght();
    }
}
