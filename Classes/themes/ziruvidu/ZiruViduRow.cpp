/*
 * Declares ZiruVidu's settings as one compile-time row; the line forced once draws on the symbols
 * from `SYMBOL_SCORE_9` to `SYMBOL_SCORE_2`, and the cell lists are kept between spins.
 */
#include "themes/ziruvidu/ZiruViduMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZiruViduMachine::kRow{
    .levelKey = "ZiruVidu",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.forcesLineOnce = true,
                .forcedLineSymbols = OutcomeRow::SymbolRange{SYMBOL_SCORE_9, SYMBOL_SCORE_2}},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_ziruvidu_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
