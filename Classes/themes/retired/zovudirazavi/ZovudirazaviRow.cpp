/*
 * Describes the machine to the shared code as one compile-time row: how far its reels are shaded,
 * what it keeps between spins, and its two sounds.
 */
#include "themes/retired/zovudirazavi/ZovudirazaviMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZovudirazaviMachine::kRow{
    .levelKey = "Zovudirazavi",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_chilielder_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
