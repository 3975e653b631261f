#include "themes/ravezer/RavEzeRMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RavEzeRMachine::kRow{
    .levelKey = "RavEzeR",
    .reels = {.secondWildAtRest = true,
              .firstOpening = ReelRow::Opening::NoBonus,
              .silentScatterHits = true,
              .ownScatterLanding = true},
    .outcome = {.reliefByScatters = true},
    .screen = {.startsOwnMusic = true,
               .winStartsFromCollected = true,
               .keepsCellListsBetweenSpins = true,
               .grantedSpinsRunReels = true},
    .wins = {.lightningLines = true,
             .lightningWildsShowValue = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .animatesBlinkingLines = true},
    .freeSpins = {.noPauseBetweenFreeSpins = true, .ownMusicAfterFreeSpins = true},
    .banner = {.timelines = BannerRow::kShowAndQuit,
               .sound = BannerRow::OpeningSound::None,
               .watchesOpening = true,
               .screenEntersRound = true},
    .presentation = {.reelStopSound = "music_{lower}_reel_stop.mp3"},
};
