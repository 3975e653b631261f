/*
 * Answers whether the machine in play has a given trait, from a constant table with one row of
 * level keys for each trait. The trait's enum value is the row's index, so the table must keep the
 * order of the enum, which is checked when this is compiled. A query reads the level key afresh
 * and compares it with the keys of that one row; nothing is remembered between calls. One key may
 * stand in several rows, as the traits are independent of each other.
 */
#include "lines/OutcomeTraits.h"

#include "lines/SpinContext.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TraitRow {
    OutcomeTrait trait;
    // Unused places stay empty and end the list early. The `ReliefByScatters` row fills all 21, so
    // one more key there needs a larger array.
    std::array<std::string_view, 21> levelKeys;
};

using enum OutcomeTrait;

constexpr TraitRow kTraits[] = {
    {FiftyStaggeredLines, {"Vovaro"}},
    {TwentyFiveSixReelLines, {"RazovoZuved", "ZivoRivoveVizidAzizo"}},
    {TopSymbolPaysPairs, {"DoriVezi"}},
    {NoFiveOfKindEffect, {"ZazadozurAviz", "ZudevivIvEved"}},
    {SpecialsAreNoFiveOfKind, {"RorovadArurozav", "VevivOzovivezu"}},
    {BonusKeepsReelPace, {"SleepingBeauty"}},
    {RemarksBonusReels, {"Zudorur", "Zovo"}},
    {LinkRespinLines,
     {"VuvedIveru", "RidEzore", "DudorEderav", "RuzeZirur", "RorovadArurozav", "ZiDozez", "VedavoDeduvu",
      "RiduzUvuda", "DodozadER", "ViziRirid", "Vuzid", "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},
    {ListedWildMultipliers,
     {"Dazov", "RarovivIra", "DoruZodorUdi", "Zuza", "OrchardNew", "VedavoDeduvu", "RiduzUvuda", "ZozoVore"}},
    {StackedFill, {"ZizedArora", "RuvUdaz", "Vodizido"}},
    {ClearsBigSymbolsBeforeStacks, {"Vodizido"}},
    {FourRowBigSymbol, {"ZurozarOre"}},
    {NoFreeSpinBigSymbol, {"VedavoDeduvu", "RiduzUvuda", "ViziRirid", "VevivOzovivezu"}},
    {ReliefByScattersOverMode, {"DoriVezi"}},
    {ReliefByScattersOverStacks, {"Dragonfist"}},
    {ReliefByScatters,
     {"Zivevozo", "DoruZodorUdi",  "Zaraz",        "Ravo",        "VovivuzidAri",    "Vezedur",
      "Voziz",    "ZUZURE",        "Revaveri",     "RuzavezaZid", "RereriNew",       "Vodizido",
      "Zoriru",   "Vuvuzedoruzur", "VuvedIveru",   "RuzeZirur",   "RorovadArurozav", "ZiDozez",
      "RavEzeR",  "ViziRirid",     "Rovivazad2018"}},
    {ReliefByOwnRules,
     {"RidEzore", "RuzereraVeva", "OrchardNew", "DudorEderav", "RuvudArav", "RazovoZuved",
      "ZivoRivoveVizidAzizo", "VedavoDeduvu", "RiduzUvuda", "ZozoVore", "VuvavorovUrura", "DodAzezar",
      "Vuzid", "VevivOzovivezu"}},
    {StickyBonusReels, {"Rereri"}},
    {NoBonusGameAfterWildReels, {"Vir777"}},
    {FixedWildFirstReel, {"RovozaRedizeVuva"}},
    {OwnFreeSpinRewardChance, {"RidUzur"}},
    {StickyCellsKeepType, {"ZazadozurAviz"}},
    {CollectsBonuses, {"Raze"}},
    {BonusesSpreadWilds, {"Zuvezur"}},
    {WildMarkers, {"Unicorn"}},
    {NoStrayMarkers, {"Vizirad", "DozudEver"}},
    {TopSymbolMarkers, {"Vuver"}},
    {MarkersFillReels, {"Vuruv", "Vuver", "Zaviriv"}},
    {AddsFreeSpinBonus, {"Vade"}},
    {FixedWildThrowsWilds, {"ZazEdurev"}},
    {FixedWildDropsWilds, {"RuzavezaZid"}},
};

// Row 0 must hold enumerator 0 and so on: `StackedFill`, the tenth enumerator, must be at index 9.
// The closing comparison with `Count` catches rows missing at the end, which the order alone would
// not show.
constexpr bool rowsFollowTheEnum() {
    int next = 0;
    return std::ranges::all_of(kTraits,
                               [&](const TraitRow& row) { return row.trait == OutcomeTrait{next++}; }) &&
           OutcomeTrait{next} == Count;
}
static_assert(rowsFollowTheEnum());

} // namespace

// `trait` must be a real trait, not `Count`, because it indexes the table unchecked.
bool machineHas(OutcomeTrait trait) {
    const std::string_view inPlay = spin::levelKey();
    for (const std::string_view key : kTraits[static_cast<int>(trait)].levelKeys) {
        // Tested before the comparison, so an empty level key matches no trait.
        if (key.empty()) {
            break;
        }
        // Whole keys are compared, case included: `RereriNew` does not match `Rereri`.
        if (key == inPlay) {
            return true;
        }
    }
    return false;
}
