/*
 * Fills in the constant settings by which the shared machine code treats this theme: its reels,
 * outcome, screen, wins and sounds.
 */
#include "themes/zurozarore/ZurozarOreMachine.h"

#include "machine/MachineRow.h"

// The frame scales match each reel's rows against the five of the middle one: 4 / 5 = 0.8 and 3 /
// 5 = 0.6.
constexpr MachineRow ZurozarOreMachine::kRow{
    .levelKey = "ZurozarOre",
    .reels = {.fourRowBigWild = true,
              .clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.rows = 4, .y = 0.8f},
                              ReelRow::FrameScale{.rows = 3, .y = 0.6f}}},
    .outcome = {.fourRowBigSymbol = true,
                .forcesLineOnce = true,
                .forcedLineSymbols = OutcomeRow::SymbolRange{SYMBOL_SCORE_7, SYMBOL_SCORE_1}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .sevenPayPages = true},
    .presentation = {.freeSpinMusic = "music_vampire_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
