/*
 * Holds the machine's settings as compile-time data: a reel motion table and the row that takes it
 * in along with the reel, win, jackpot, sound and lobby settings. Nothing here runs during a spin.
 * Settings left out keep the defaults of their row types.
 */
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoMachine.h"

#include "machine/MachineRow.h"
#include "state/ReelMotion.h"
#include "themes/rapid/TwinRapidPools.h"

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 1600,
    .normalRunTimes = 5,
    .maxEffectRunTimes = 31,
    .effectRunIntervalReel = 6,
    .beginJumpTime = 0,
    .beginJumpHeight = 0,
    .downJumpTime = 0.25f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.25f,
    .quickStopDownJumpHeight = 15,
};

} // namespace

// Because the row is constexpr, each initializer must be a constant expression, including
// kReelMotion and the twinRapidPools call. Designated initializers must also follow the order in
// which the members are declared, so a new setting goes in its declared place, not at the end.
constexpr MachineRow ZivoRivoveVizidAzizoMachine::kRow{
    .levelKey = "ZivoRivoveVizidAzizo",
    .reels = {.rapidIcons = true,
              .stillScatters = true,
              .clearsReelOverlays = true,
              .lastOpening = ReelRow::Opening::PaySymbols,
              .shadeReach = ReelRow::ShadeReach{.reelsWide = 1},
              .silentScatterHits = true,
              .ownScatterLanding = true,
              .ownBonusLanding = true,
              .flashesWildsWithScatters = true,
              .anticipationFrame = "Socre_%s_FastRoll.ccbi",
              .motion = kReelMotion},
    .outcome = {.twentyFiveSixReelLines = true, .reliefByOwnRules = true},
    .screen = {.sitsLower = true,
               .startsOwnMusic = true,
               .finalMultiplier = true,
               .ownLinePricing = true,
               .keepsCellListsBetweenSpins = true},
    .wins = {.lightningLines = true,
             .lightningLinesInFreeSpins = true,
             .noDrawnLines = true,
             .animatesAllLines = true,
             .noScatterFramesInLightningBlink = true,
             .noScatterFramesInLightningTurn = true,
             // Its own small-win celebration, which offers no doubling for a video.
             .noDoubleWinOffer = true,
             .newWinSounds = true,
             .ownNewLevelWinSounds = true},
    .jackpots = {.pools = twinRapidPools(16)},
    .presentation = {.freeSpinMusic = "zivorivovevizidazizo_normal_bg.mp3",
                     .reelStopSound = "{lower}_reeldown_effect.mp3",
                     .entry = {.sound = "{lower}_enterlevel_effect.mp3",
                               .music = "{lower}_normal_bg.mp3",
                               .musicAfter = 1}},
    .state = {.releaseSuffix = "_v2", .choiceCoins = StateRow::ChoiceCoins::KeyedSum},
    .lobby = {.vipRoomPlace = 6, .cover = LobbyRow::Cover::Tall},
};
