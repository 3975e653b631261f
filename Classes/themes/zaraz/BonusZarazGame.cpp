/*
 * Describes the alien bonus as data for the shared tile game, with no code of its own beyond
 * handing over the rules.
 */
#include "themes/zaraz/BonusZarazGame.h"

#include "themes/zaraz/ZarazBonusRules.h"

// The lists of areas, sprites and pictures share one order, purple, green, red, which is also the
// order of kModes, so they must be reordered together. The best different tiles add up to 11 for
// purple (five at 2 and one at 1), 16 for green and 18 for red. The rules sit behind a function so
// that the tile board is read when asked for, not while this row is being built.
const ChoiceTilesGame::Row BonusZarazGame::kRow{
    .frame = {.layout = {"zaraz_bonus", "GameScreenAlienbouns"},
              .music = "sound_zaraz_bonusgame_select.mp3",
              .close = BonusFrameRow::Close::Notification,
              .clicksOnClose = true},
    .rules = [] { return ZarazBonusRules::kTileBoard; },
    .tile = {"zaraz_choice_symbol", "ZarazBonusSymbol"},
    .tileTouch = "touchSp",
    .tileLabels = {"scoreLable1", "scoreLable2", "scoreLable3"},
    .tileHolders = "choiceSymbolNode",
    .openTimeline = "actionframe{}copy",
    .revealTimeline = "actionframe{}",
    .totalBet = true,
    .betLabel = "initBetNum",
    .sumLabel = "multipNum",
    .winLabel = "totleWin",
    .picksLabel = "stepNum",
    .choiceLayer = {"zaraz_bonus_select", "AlienbounsSelect"},
    .choice = ChoiceTilesGame::Choice::Areas,
    .areas = {"touchPurple", "touchGreen", "touchRed"},
    .areaSprites = {"purpleAlineSp", "greenZarazSp", "redZarazSp"},
    .takenPictures = {"Zaraz_Bonus_Touch_Purple.png", "Zaraz_Bonus_Touch_Green.png",
                      "Zaraz_Bonus_Touch_Red.png"},
    .choiceSprite = "choiceTypeSp",
    .choicePictures = {"Zaraz_Bonusdi27.png", "Zaraz_Bonusdi34.png", "Zaraz_Bonusdi22.png"},
    .pickSound = "sound_zaraz_touch.mp3",
    .boardMusic = "music_zaraz_bonus_bg.mp3",
    .narrowScaled = "first_node",
    .background = "GameScreenAlienbouns1",
};
