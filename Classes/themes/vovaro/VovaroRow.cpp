/*
 * Constant settings that set this machine apart from the defaults, fixed at compile time. The
 * frame scale names three rows and a height factor of 0.75, and the members must keep their
 * declared order.
 */
#include "themes/vovaro/VovaroMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VovaroMachine::kRow{
    .levelKey = "Vovaro",
    .reels = {.chosenBigWild = true,
              .clearsReelOverlays = true,
              .clearsMoreReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4},
              .frameScales = {ReelRow::FrameScale{.rows = 3, .y = 0.75f}}},
    .outcome = {.fiftyStaggeredLines = true},
    .wins = {.noDoubleWinOffer = true},
    .presentation = {.freeSpinMusic = "music_{key}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
