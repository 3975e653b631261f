/*
 * Describes the machine to the shared code as constant data: how its reels move, how wins are
 * shown, which jackpot pools it has and which sounds it plays. Reel motion and pools come from the
 * rapid family's own helpers, so a change there reaches this machine too. Fields left out keep
 * MachineRow's defaults.
 */
#include "themes/razovozuved/RazovoZuvedMachine.h"

#include "machine/MachineRow.h"
#include "themes/rapid/RapidReelMotion.h"
#include "themes/rapid/TwinRapidPools.h"

// As a constexpr object it needs a constant expression for each value, the call to twinRapidPools
// included. File names use two placeholder forms, %s for the anticipation frame and {lower} for
// sounds, so keep the form each field already has.
constexpr MachineRow RazovoZuvedMachine::kRow{
    .levelKey = "RazovoZuved",
    .reels = {.rapidRegistered = true,
              .clearsReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .flashesWildsWithScatters = true,
              .anticipationFrame = "Socre_%s_FastRoll.ccbi",
              .motion = kRapidReelMotion},
    .outcome = {.twentyFiveSixReelLines = true, .reliefByOwnRules = true},
    .screen = {.startsOwnMusic = true,
               .finalMultiplier = true,
               .ownLinePricing = true,
               .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             // Its own small-win celebration, which offers no doubling for a video.
             .noDoubleWinOffer = true,
             .newWinSounds = true,
             .ownNewLevelWinSounds = true},
    .jackpots = {.pools = twinRapidPools(14)},
    .presentation = {.freeSpinMusic = "razovozuved_normal_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3",
                     .entry = {.sound = "{lower}_enterlevel_effect.mp3",
                               .music = "{lower}_normal_bg.mp3",
                               .musicAfter = 2}},
    .state = {.choiceCoins = StateRow::ChoiceCoins::KeyedSum},
    .lobby = {.cover = LobbyRow::Cover::Tall},
};
