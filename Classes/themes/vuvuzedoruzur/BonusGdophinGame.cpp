/*
 * Supplies the data of one pick-a-prize bonus game and adds no logic: the inherited point board
 * game works from this row. What the prizes are worth and how many picks are offered comes from
 * the board that the row points to, while the row itself covers layouts, timelines, timing and
 * sound.
 */
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"

#include "themes/vuvuzedoruzur/VuvuzedoruzurBonusRules.h"

// The board is held by address, not copied, so a change to its prizes or pick counts needs no edit
// here. It has static storage, so the pointer stays valid for the whole run.
const PointBoardGame::Row BonusGdophinGame::kRow{
    .frame = {.layout = {"VuvuzedoruzurBonus", "BonusGameVuvuzedoruzur"},
              .music = "vuvuzedoruzur_bonus_bg.mp3",
              .close = BonusFrameRow::Close::Notification,
              .clicksOnClose = true},
    .rules = &VuvuzedoruzurBonusRules::kBoard,
    .prize = {.layout = {"VuvuzedoruzurChoice", "VuvuzedoruzurBonusChoice"},
              .pickTimelines = {"click0", "click1", "click2"},
              .revealTimelines = {"over0", "over1", "over2"},
              .idleTimelines = {"actionframe"},
              .idleDelay = 1,
              .idleSpread = 1.9f,
              .idleSpreadsEachTime = true},
    .choice = {"VuvuzedoruzurTurtleChoice", "VuvuzedoruzurTurtleChoice"},
    .boards = {{{{"VuvuzedoruzurWinBet", "VuvuzedoruzurPointBoardBet"}, "winBet", "betwin"},
                {{"VuvuzedoruzurPick", "VuvuzedoruzurPointBoardPick"}, "winPick", "totalwin"},
                {{"VuvuzedoruzurWinMultip", "VuvuzedoruzurPointBoardMulitip"}, "winMulitip", "multipwin"},
                {{"VuvuzedoruzurTotle", "VuvuzedoruzurPointBoardTotle"}, "winTotle", "basewin"}}},
    .manyPicksMember = "selectComplex",
    .boardsMember = "scoreNode1",
    .backdrop = "Vuvuzedoruzur_Cloud",
    .flightParticle = "qipao.plist",
    .flightSeconds = 1,
    .flightEmits = 0.9f,
    .nextPickDelay = 0.5f,
    .pickSound = "sound_vuvuzedoruzur_spit_bleb.mp3",
    .choiceSound = "sound_vuvuzedoruzur_click_turtle.mp3",
    .landOnBoardSound = "sound_vuvuzedoruzur_fly_to_bleb.mp3",
    .landOnPicksSound = "sound_vuvuzedoruzur_fly_to_num.mp3",
};
