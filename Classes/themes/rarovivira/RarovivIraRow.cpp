/*
 * Describes the machine as one constant row of settings, which holds data and no behaviour.
 */
#include "themes/rarovivira/RarovivIraMachine.h"

#include "machine/MachineRow.h"

// Built at compile time, so static initialisers elsewhere can read it in any order. The forced
// line's range begins and ends at SYMBOL_WILD, so it holds that one symbol.
constexpr MachineRow RarovivIraMachine::kRow{
    .levelKey = "RarovivIra",
    .reels = {.clearsMoreReelOverlays = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .outcome = {.listedWildMultipliers = true,
                .forcesLineOnce = true,
                .forcedLineSymbols = OutcomeRow::SymbolRange{SYMBOL_WILD, SYMBOL_WILD}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .setPieces = {.growth = SetPieceRow::Growth::Plain},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
