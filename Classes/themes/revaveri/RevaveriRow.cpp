/*
 * Sets Revaveri's machine row as a compile-time constant, with the reel, outcome and screen
 * settings that its rules and its screen work with.
 */
#include "themes/revaveri/RevaveriMachine.h"

#include "machine/MachineRow.h"

// The npc layer's depth, 17, is above the reel orders 14 to 16 that RevaveriGameLayer sets; that
// layer holds the big wild.
constexpr MachineRow RevaveriMachine::kRow{
    .levelKey = "Revaveri",
    .reels = {.iceCovers = true,
              .clearsReelOverlays = true,
              .clearsMoreReelOverlays = true,
              .scrollingBigWild = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 2}},
    .outcome = {.reliefByScatters = true, .forcesLineOnce = true},
    .screen = {.reelClipAtEntry = true, .npcLayerDepth = 17},
    .wins = {.animatesBlinkingLines = true},
    .freeSpins = {.swallowsInRewardSpins = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_5.mp3"},
};
