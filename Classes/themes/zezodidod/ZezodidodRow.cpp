/*
 * Fills in Zezodidod's constant machine row: the level key, the reels' overlay and shade settings,
 * screen and win flags, music and reel-stop sound.
 */
#include "themes/zezodidod/ZezodidodMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZezodidodMachine::kRow{
    .levelKey = "Zezodidod",
    .reels = {.clearsReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_wolve_background.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3"},
};
