/*
 * Holds the theme's one constant record and lends it out by reference; the twin rapid code does
 * the work from it.
 */
#include "themes/razovozuved/RazovoZuvedRules.h"

namespace {

// The icons are found by position: two sets of three, which differ in their first two pictures and
// share the third, Wild3.
constexpr TwinRapidTheme kTheme{
    .bars = {5, 6, 7},
    .yinJackpot = EFFECT_THEME_76,
    .wheel = EFFECT_THEME_78,
    .freeSpinsAdded = EFFECT_THEME_79,
    .icons = {{{{{"Socre_RazovoZuved_Bonus.ccbi", ICON_SAME_AS_SYMBOL},
                 {"Socre_RazovoZuved_Wild1.ccbi", ICON_SAME_AS_SYMBOL},
                 {"Socre_RazovoZuved_Wild3.ccbi", ICON_SAME_AS_SYMBOL}}},
               {{{"Socre_RazovoZuved_Bonus1.ccbi", ICON_SAME_AS_SYMBOL},
                 {"Socre_RazovoZuved_Wild2.ccbi", ICON_SAME_AS_SYMBOL},
                 {"Socre_RazovoZuved_Wild3.ccbi", ICON_SAME_AS_SYMBOL}}}}},
    .looks = {{{.screen = "idleBlueRed", .background = "idleRed"},
               {.screen = "changeBlue", .background = "changeBlue"},
               {.screen = "changeRed", .background = "changeRed"}}},
    .sidePictures = {"RazovoZuved_tips_cold.png", "RazovoZuved_tips_flame.png"},
};

} // namespace

// The record has static storage, so the reference stays valid for the whole run.
const TwinRapidTheme& razovoZuvedTheme() {
    return kTheme;
}
