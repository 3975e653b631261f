/*
 * Supplies the constant description of one machine as plain data, with no behaviour of its own.
 * Outcome, screen, free spins and sounds start from parts in the linkrow namespace, so a change to
 * one of those parts also reaches this machine. The reel, win, jackpot, state and lobby settings
 * are spelled out here.
 */
#include "themes/vuvediveru/VuvedIveruMachine.h"

#include "machine/MachineRow.h"
#include "themes/common/ReelMotions.h"
#include "themes/link/LinkRowParts.h"

// Designated initialisers must follow the order in which MachineRow declares its fields, and a
// field left out keeps its default.
constexpr MachineRow VuvedIveruMachine::kRow{
    .levelKey = "VuvedIveru",
    .reels = {.shrunkSymbols = true,
              .wideCoinSymbol = true,
              .valueOverlayOnCell = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .coinStopSounds = true,
              .anticipationFrame = "%s_Reel_Run.ccbi",
              .motion = reelmotion::kSteady},
    .outcome = linkrow::kBigSymbolOutcome,
    .screen = linkrow::kRoundScreen,
    .wins = {.noDrawnLines = true,
             .noFramesInTurn = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true,
             .noScatterFramesInBlink = true,
             .lockedSymbolWins = true,
             .newWinSounds = true,
             .sixPayPages = true},
    .freeSpins = linkrow::kRoundFreeSpins,
    .jackpots = {.pools = {JackpotPool{.lines = 30,
                                       .tiers = kTwoFixedJackpotTiers,
                                       .sharesPoolOf = "VedavoDeduvu",
                                       .seedOrder = 7}}},
    // The free spins' look is their music.
    .presentation = linkrow::withFreeSpinLook(linkrow::kSeriesSounds, {}),
    .state = {.lightningLockFreeSpins = true},
    .lobby = {.newJackpotTile = true, .cover = LobbyRow::Cover::Square},
};
