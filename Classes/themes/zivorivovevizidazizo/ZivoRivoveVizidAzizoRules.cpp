/*
 * Supplies the one record that turns the shared twin rapid rules into this machine: its effects,
 * icon layouts, looks, timings and switches. The code has no behaviour beyond handing that record
 * out.
 */
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRules.h"

namespace {

// The icons form two lists of three layouts, each paired with a number. The lists differ in their
// first two entries and share the last, Wild3 with 103.
constexpr TwinRapidTheme kTheme{
    .bars = {6, 7, 8},
    .yinJackpot = EFFECT_THEME_81,
    .wheel = EFFECT_THEME_83,
    .freeSpinsAdded = EFFECT_THEME_84,
    .lastReelLanding = EFFECT_THEME_85,
    .icons = {{{{{"Socre_ZivoRivoveVizidAzizo_Bonus.ccbi", 10},
                 {"Socre_ZivoRivoveVizidAzizo_Wild1.ccbi", 101},
                 {"Socre_ZivoRivoveVizidAzizo_Wild3.ccbi", 103}}},
               {{{"Socre_ZivoRivoveVizidAzizo_Bonus1.ccbi", 100},
                 {"Socre_ZivoRivoveVizidAzizo_Wild2.ccbi", 102},
                 {"Socre_ZivoRivoveVizidAzizo_Wild3.ccbi", 103}}}}},
    .forcedBigWinShowsSix = true,
    .mixedSymbols = true,
    .scatterCopies = true,
    .twoFreeSpinLayouts = true,
    .rouletteTakesScreenPlace = true,
    .looks = {{{.background = "idleRed", .figure = "longhuhuxi"},
               {.background = "changeBlue", .figure = "bianlong", .sound = "_chagelong_effect.mp3"},
               {.background = "changeRed", .figure = "bianhu", .sound = "_chagehu_effect.mp3"}}},
    .sideMusic = true,
    .jackpotTipSeconds = 2.0f,
    .paysBelowLadderAtOnce = true,
    .ladderReportedIn = rapid::ReportedIn::Features,
    .wheelAfterTip = 4.5f,
    .sidePictures = {"DragonTiger_wild_DragonEye_0.png", "DragonTiger_wild_TigerEye_0.png"},
};

} // namespace

// The record has static storage, so the returned reference stays valid for as long as the program
// runs.
const TwinRapidTheme& zivoRivoveVizidAzizoTheme() {
    return kTheme;
}
