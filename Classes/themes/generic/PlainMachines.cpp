/*
 * Describes sixteen machines by data alone: sounds, tints, screen and lobby settings, and the
 * bonus game that the simulator is to use. The table is built at compile time and `rows` gives a
 * read-only view of it, so nothing here runs per machine or changes during play. A machine's row
 * states only where it departs from the defaults of `MachineRow`, and code elsewhere reads those
 * values and acts on them. A change to a default therefore reaches each row that does not set the
 * value itself.
 */
#include "themes/generic/PlainMachines.h"

#include "machine/MachineRow.h"

namespace {

// Members must be named in the order in which `MachineRow` declares them, or the row does not
// compile; Vade shows a long run of it, from `reels` and `outcome` to `state` and `lobby`. Each
// value has to be a compile-time constant, because the table is `constexpr`. The six rows from
// Wolf to HolyRing set `preloadsSquareSymbol`, `squareCelebrations`, a square sound and a delay of
// 4 together, so a row copied from them brings all four along. Pirates has only the sound and the
// delay, which is 6 there. Wolf alone writes `fullSquareOnly`.
constexpr MachineRow kRows[] = {
    {
        .levelKey = "Eskimo",
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {1, 68, 255}},
        .simulator = {.bonusGame = BonusSimulator::Ice},
    },
    {
        .levelKey = "China",
        // Its six reels leave its mascot little room beside the frame on a narrow window, where it shrank
        // to less than two thirds of its size: the reels stand a little smaller there instead.
        .screen = {.narrowWindowScale = 0.78f},
        .presentation = {.freeSpinMusic = "sound_china_bgm.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {255, 105, 222}},
        .simulator = {.bonusGame = BonusSimulator::China},
    },
    {
        .levelKey = "Submarine",
        .presentation = {.freeSpinMusic = "sound_fish_bgm2.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {254, 248, 96}},
        .simulator = {.bonusGame = BonusSimulator::Fish},
    },
    {
        .levelKey = "India",
        .presentation = {.freeSpinMusic = "sound_india_bgm.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {0, 252, 255}},
        .simulator = {.bonusGame = BonusSimulator::India},
    },
    {
        .levelKey = "Japan",
        // Its six reels leave its mascot little room beside the frame on a narrow window, where it shrank
        // to less than two thirds of its size: the reels stand a little smaller there instead.
        .screen = {.narrowWindowScale = 0.78f},
        .presentation = {.freeSpinMusic = "sound_japan_bgm.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {0, 249, 0}},
        .simulator = {.bonusGame = BonusSimulator::Japan},
    },
    {
        .levelKey = "Zerod",
        .wins = {.noDrawnLinesInTurn = true},
        .freeSpins = {.freeSpinReelPictures = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_3.mp3",
                         .freeSpinReelTint = {109, 209, 115}},
        .lobby = {.cover = LobbyRow::Cover::Square},
    },
    {
        .levelKey = "Vade",
        .reels = {.bigWildEntry = ReelRow::BigWildEntry::PlaysNextFrame},
        .outcome = {.addsFreeSpinBonus = true},
        .screen = {.backgroundBehindReels = true},
        .setPieces = {.growth = SetPieceRow::Growth::ExistingBonus},
        .presentation = {.freeSpinMusic = "music_vade_bg.mp3", .reelStopSound = "Orchard_reel_stop_2.mp3"},
        .state = {.experienceFreeSpinControl = true},
        .lobby = {.vipRoomPlace = 4},
    },
    {
        .levelKey = "Pirates",
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {28, 43, 138},
                         .squareSound = "sound_sequare_ship.mp3",
                         .squareDelaySeconds = 6},
        .simulator = {.bonusGame = BonusSimulator::Ship},
    },
    {
        .levelKey = "Zeus",
        .screen = {.preloads = {ScreenRow::Preload{"zeus_{}.jpg", 1, 13}}},
        .freeSpins = {.freeSpinReelPictures = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {254, 251, 0}},
        .simulator = {.bonusGame = BonusSimulator::Zeus},
    },
    {
        .levelKey = "Vovododoz",
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {0, 229, 255}},
        .simulator = {.bonusGame = BonusSimulator::Kangaroo},
    },
    {
        .levelKey = "Wolf",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .presentation = {.freeSpinMusic = "wolf_game_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .squareSound = "wolf_bray.mp3",
                         .squareDelaySeconds = 4,
                         .fullSquareOnly = false},
        .simulator = {.bonusGame = BonusSimulator::Wolf},
    },
    {
        .levelKey = "Gorilla",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .presentation = {.freeSpinMusic = "gorilla_game_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .squareSound = "gorilla_bray.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::Gorilla},
    },
    {
        .levelKey = "Cowboy",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .squareSound = "sound_sequare_cowboy.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::Cowboy},
    },
    {
        .levelKey = "Vantor",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .freeSpins = {.freeSpinReelPictures = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_1.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .squareSound = "sound_sequare_vantor.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::Vantor},
    },
    {
        .levelKey = "Monkey",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_4.mp3",
                         .freeSpinReelTint = {80, 250, 255},
                         .squareSound = "plane_sound.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::Monkey},
    },
    {
        .levelKey = "HolyRing",
        .screen = {.preloadsSquareSymbol = true},
        .setPieces = {.squareCelebrations = true},
        .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                         .reelStopSound = "Orchard_reel_stop_4.mp3",
                         .freeSpinReelTint = {109, 209, 115},
                         .squareSound = "holyring_square_bg.mp3",
                         .squareDelaySeconds = 4},
        .simulator = {.bonusGame = BonusSimulator::HolyRing},
    },
};

} // namespace

// The span takes its length from the array, whose size the compiler counts from the rows: sixteen
// now, seventeen after one more is added, with no number to keep in step. It refers to the table
// and copies nothing, so it is cheap to return by value, and pointers into it hold until the
// program ends. The rows come in the order written above. `kRows` sits in an unnamed namespace,
// which is why the other machine tables can use the same name without a clash at link time.
std::span<const MachineRow> PlainMachines::rows() {
    // Zerod and Vade set no `simulator` game, so a reader of these rows has to cope with the
    // default there. Vade also leaves out the free-spin tint that the other fifteen give. The
    // music and the reel-stop sound are set in all sixteen.
    return kRows;
}
