/*
 * Describes a bonus game on point boards purely as data: one constant row names the frame, the
 * prize art, the four boards, the timings and the sounds, and points to the rules it is played by.
 */
#include "themes/vovivuzidari/BonusVovododozGame.h"

#include "themes/vovivuzidari/VovivuzidAriBonusRules.h"

// The entries of the timeline arrays carry no key, so their order counts: pick and reveal names
// run down from 2, while idle names run up from 0. The last three boards are filled by position as
// layout, holder and label, and only the first sets a pulse.
const PointBoardGame::Row BonusVovododozGame::kRow{
    .frame = {.layout = {"vovivuzidAriBonus", "BonusGameVovivuzidAri"},
              .music = "vovivuzidari_bonus_bg.mp3",
              .close = BonusFrameRow::Close::Notification,
              .clicksOnClose = true},
    .rules = &VovivuzidAriBonusRules::kBoard,
    .prize = {.layout = {"vovododozChoice", "VovivuzidAriBonusChoice"},
              .pickTimelines = {"click2", "click1", "click"},
              .revealTimelines = {"over2", "over1", "over0"},
              .showsValue = {true, false, true},
              .idleTimelines = {"actionframe0", "actionframe1", "actionframe2"},
              .idleDelay = 0,
              .idleSpread = 1.4f,
              .hasGrayLabel = false},
    .boards = {{{.layout = {"vovivuzidAriWinBet", "VovivuzidAriPointBoardBet"},
                 .holder = "winBet",
                 .label = "betwin",
                 .pulse = 1.2f},
                {{"vovivuzidAriPick", "VovivuzidAriPointBoardPick"}, "winPick", "totalwin"},
                {{"vovivuzidAriWinMultip", "VovivuzidAriPointBoardMulitip"}, "winMulitip", "multipwin"},
                {{"vovivuzidAriTotle", "VovivuzidAriPointBoardTotle"}, "winTotle", "basewin"}}},
    .manyPicksMember = "complexSp",
    .boardsMember = "scoreNode",
    .nextPickDelay = 1.2f,
    .extraPicksShownAfter = 1,
    .pickSound = "sound_vovivuzidari_click_kang.mp3",
    .landOnBoardSound = "sound_vovivuzidari_board_amplify.mp3",
    .revealAllSound = "sound_vovivuzidari_all_icon_open.mp3",
    .background = "GameScreenAlienbouns1",
};
