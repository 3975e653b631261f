/*
 * Holds the machine's constant settings for reels, screen, wins, music and free-spin look; fields
 * not named here keep MachineRow's defaults, and the named ones must follow its declaration order.
 */
#include "themes/retired/duvuzi/DuvuziMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DuvuziMachine::kRow{
    .levelKey = "Duvuzi",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3",
                     .freeSpinLook = {.backdrop = "freespin", .backdropBack = "normal"}},
};
