/*
 * Holds the settings of five cascade machines as a constant table and hands it out as a read-only
 * span. It has no logic of its own: whoever reads a row acts on its values. Each row names its
 * free-spin music, its reel-stop sound and the bonus game for the simulator.
 */
#include "themes/generic/CascadeMachines.h"

#include "machine/MachineRow.h"

namespace {

// The key and the simulator's game are set apart and need not match: Jungle names `Furor`. Candy
// sets `candyCascade`, while the other four set `cascadeLayouts`. A name with `{lower}` in it is
// stored as it stands; nothing here fills it in.
constexpr MachineRow kRows[] = {
    {
        .levelKey = "Candy",
        .screen = {.multiplierBar = true,
                   .candyCascade = true,
                   .explosionSound = "sound_delete_candy.mp3",
                   .cascadeBar = true},
        .freeSpins = {.candyPickItems = true},
        .bonus = {.withholdsConsolation = true},
        .presentation = {.freeSpinMusic = "music_candy_background.mp3",
                         .reelStopSound = "sound_{lower}_reel_stop.mp3"},
        .simulator = {.bonusGame = BonusSimulator::Candy},
    },
    {
        .levelKey = "Egpyt",
        .screen = {.cascadeBar = true},
        .presentation = {.freeSpinMusic = "sound_engpy_bgm1_bgm.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {80, 250, 255},
                         .cascadeLayouts = true},
        .simulator = {.bonusGame = BonusSimulator::Egypt},
    },
    {
        .levelKey = "Europe",
        .presentation = {.freeSpinMusic = "sound_bonus_eurepo_bgm.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {41, 252, 255},
                         .cascadeLayouts = true},
        .simulator = {.bonusGame = BonusSimulator::Europe},
    },
    {
        .levelKey = "Maya",
        .screen = {.cascadeBar = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {41, 252, 255},
                         .cascadeLayouts = true},
        .simulator = {.bonusGame = BonusSimulator::Maya},
    },
    {
        .levelKey = "Jungle",
        .screen = {.explosionSound = "jungle_boom.mp3"},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_2.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .cascadeLayouts = true,
                         .squareSound = "sound_sequare_tiger.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::Furor},
    },
};

} // namespace

// The table has static storage, so the span stays valid for as long as the program runs. A caller
// needs `machine/MachineRow.h` to step through it, since the header only declares the type.
std::span<const MachineRow> CascadeMachines::rows() {
    return kRows;
}
