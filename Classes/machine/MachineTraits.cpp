/*
 * Answers whether a machine has a trait, from one table of level keys per trait. The table is
 * written by trait, since that is how it is maintained, but questions come by level key, so
 * traitsByKey() turns it round into one bit set per key. machineHas() builds that map on its first
 * call and afterwards only reads it: one map search and one bit test. The overload without a key
 * takes the key in play from DataCenter and goes the same way. To change a machine's behaviour,
 * edit its key in the lists; nothing else here needs to follow.
 */
#include "machine/MachineTraits.h"

#include <bitset>
#include <map>
#include <vector>

#include "state/DataCenter.h"

namespace {

using enum MachineTrait;

// One trait with the machines that have it. Rows exist only while the map is being built and are
// gone afterwards.
struct TraitRow {
    MachineTrait trait;
    // Views of string literals, which live as long as the program. The map keeps these views after
    // the rows are destroyed, so a key taken from a temporary string would dangle.
    std::vector<std::string_view> levelKeys;
};

// The lists look alike but differ by single keys, so none is derived from another.
std::vector<TraitRow> traitRows() {
    // Row order does not matter, because each row names its trait. A trait without a row still
    // compiles and is then false for every machine, so a new enumerator needs a row to have an
    // effect. Keys must match the level key exactly, including case and suffix: "Rereri",
    // "RereriNew" and "Reriredu" are three different machines, and a misspelt key goes unnoticed
    // because it simply never matches.
    return {
        {BindsPayline, {"Raze"}},
        {BindsProgressNode, {"QDragon"}},
        {SitsLower, {"ZivoRivoveVizidAzizo"}},
        {StretchesReelBackground, {"Panda"}},
        {BackgroundBehindReels, {"Vade"}},
        {FillsReelsAtLoad, {"Vodizido"}},
        {StartsOwnMusic,
         {"VuvedIveru", "RuzeZirur", "RorovadArurozav", "ZiDozez", "RavEzeR", "DudorEderav", "RazovoZuved",
          "ZivoRivoveVizidAzizo", "RuvudArav", "VedavoDeduvu", "RiduzUvuda", "ViziRirid", "DodAzezar",
          "Vuzid", "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},

        {MultiplierBar, {"Candy"}},
        {BonusCollectMeter, {"Raze"}},
        {Fireworks, {"NewYear"}},
        {Rhino, {"Rhino"}},

        {AnimatesScreenOnSpin, {"Vav"}},
        {FlagsReelsForIdle, {"Vedudadora"}},
        {FixedReelUnitInFreeSpins, {"ZazEdurev"}},
        {DropsSymbolCompletion, {"Vuzid"}},
        {RewardCountInFreeSpins, {"ViziRirid"}},
        {FinalMultiplier, {"Vovur", "RazovoZuved", "ZivoRivoveVizidAzizo"}},
        {WinStartsFromCollected, {"RavEzeR"}},
        {ChainsOnSecondStepEffect, {"Dedad"}},
        {ChainsOnRespinEffect, {"RuzereraVeva", "DodAzezar"}},
        {RewardSpinsFeedOddsPool, {"ZudevivIvEved"}},

        {OwnRotateEffect, {"VovEveraza"}},
        {OwnBigWildEffect, {"ZadavivaDiz"}},
        {FreeSpinReelWilds, {"DivuriVivovo_r2"}},
        {Train, {"Zuvezur"}},
        {ClearsFixedSymbolsAfterFreeSpins, {"RovozaRedizeVuva"}},
        {ClearsFixedUnitsAfterFreeSpins, {"Raze", "Zuvezur"}},
        {ClearsSpecialWildsAfterFreeSpins, {"Rereri"}},
        {RemovesFixedBigWildAfterFreeSpins, {"Reriredu"}},

        {LightningLines,
         {"RuzeZirur", "RorovadArurozav", "ZiDozez", "RavEzeR", "DudorEderav", "RazovoZuved",
          "ZivoRivoveVizidAzizo", "VedavoDeduvu", "RiduzUvuda", "DodAzezar", "ViziRirid", "Vuzid", "ZozoVore",
          "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},
        {LightningLinesInFreeSpins, {"ZivoRivoveVizidAzizo", "ViziRirid"}},
        {SlowLightningLines, {"ViziRirid"}},
        {LightningWildsShowValue, {"RavEzeR"}},
        {NoDrawnLines,
         {"RidEzore", "NilequeenPlus", "DudorEderav", "VuvedIveru", "RuzeZirur", "RorovadArurozav", "ZiDozez",
          "RavEzeR", "RazovoZuved", "ZivoRivoveVizidAzizo", "VedavoDeduvu", "RiduzUvuda", "DodAzezar",
          "ViziRirid", "Vuzid", "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},
        {NoDrawnLinesInTurn, {"Zerod"}},
        {NoDrawnLinesInBlink, {"ZozoVore"}},
        {NoFramesInTurn, {"RidEzore", "VuvedIveru", "DudorEderav"}},
        {AnimatesAllLines,
         {"RidEzore", "DudorEderav", "Zoriru", "Zizo", "Rizozur", "Vuvuzedoruzur", "Zevo", "ZUZURE",
          "Zuvezur", "Roviz", "Vedudadora", "Vuvizo", "ZadavivaDiz", "DodozadER", "Vuzid"}},
        {AnimatesBlinkingLines,
         {"Zivevozo", "Dragonfist", "NilequeenNew", "RuzavezaZid", "ZizedArora", "Vodizido", "Unicorn",
          "ZiruVidu", "Ghost", "RereriNew", "NilequeenPlus"}},
        {AnimatesBlinkingBigWildLines, {"Rereri"}},
        {NoScatterFramesInBlink,
         {"RidEzore", "VuvedIveru", "DudorEderav", "ViziRirid", "RorovadArurozav", "VevivOzovivezu"}},
        {NoScatterFramesInLightningBlink,
         {"ZivoRivoveVizidAzizo", "DodAzezar", "ViziRirid", "RorovadArurozav", "ZozoVore", "VevivOzovivezu"}},
        {NoScatterFramesInLightningTurn,
         {"ZivoRivoveVizidAzizo", "DodAzezar", "ViziRirid", "RorovadArurozav", "ZozoVore", "VevivOzovivezu",
          "Vuzid"}},
        {NoFramesOnLandedScatters, {"Rovivazad2018", "DoriVezi"}},
        {ReloadsBigWildsAfterBlink, {"Vedudadora"}},
        {NoDoubleWinOffer, {"Vovaro"}},
        {NewWinSounds, {"VuvedIveru", "RuzeZirur", "RazovoZuved"}},
        {NumberedWinSounds,
         {"ZiDozez", "DudorEderav", "VedavoDeduvu", "RiduzUvuda", "ZozoVore", "VuvavorovUrura", "DodAzezar"}},
        {SixPayPages,
         {"VuvedIveru", "RuzeZirur", "RorovadArurozav", "ZiDozez", "DudorEderav", "VedavoDeduvu",
          "RiduzUvuda", "VevivOzovivezu"}},
        {SevenPayPages, {"ZurozarOre", "Vuzid"}},

        {NewJackpotPopup, {"RorovadArurozav", "VevivOzovivezu"}},
        {JackpotCountSound, {"VevivOzovivezu"}},
        {WideJackpotAmount, {"Vuzid"}},
        {OwnJackpotButtonSound, {"ViziRirid"}},

        {LateFreeSpinBanner, {"ZozoVore"}},
        {OwnFreeSpinBannerSound, {"RuvudArav"}},
        {FreeSpinReelPictures, {"Zeus",      "Vantor",      "Vuzod",   "Cat",       "Christmas",
                                "Halloween", "Vir777",      "Vavevo",  "Diamond",   "Zerod",
                                "Dragon",    "ZadavivaDiz", "Ox",      "CnDragon",  "Lion",
                                "Eagle",     "Vizirad",     "Zaviriv", "DozudEver", "Mermaid",
                                "Rez",       "Raze",        "Rhino",   "NewYear",   "DivuriVivovo_r2",
                                "Zaraz",     "Dedad",       "Vav",     "Voltaic"}},
        {ReloadsReelsAfterFreeSpins, {"Zezi"}},
        {FreeSpinMiddleReelPicture, {"Vezuriz"}},
        {WaitsForSmallWilds, {"NewYear"}},
        {NoPauseBetweenFreeSpins, {"RavEzeR", "DodozadER"}},
        {ClearsMovingBigWildAfterFreeSpins, {"Mermaid", "Nilequeen"}},
        {NoFreeSpinRepeat, {"ZozoVore", "VevivOzovivezu", "Rovivazad2018", "DoriVezi", "Vuzid", "RuvudArav"}},
        {RepeatsChosenFreeSpins, {"Rizozur"}},
        {OwnMusicAfterFreeSpins,
         {"VuvedIveru", "RuzeZirur", "RorovadArurozav", "ZiDozez", "RavEzeR", "DudorEderav", "VedavoDeduvu",
          "RiduzUvuda", "DodozadER", "DodAzezar", "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},
        {AnimatedRespinWin, {"VedavoDeduvu", "RiduzUvuda", "VuvavorovUrura", "Vuzid"}},
        {NarrowResultLabels, {"Vuzid"}},
        {FittedFreeSpinResult,
         {"RorovadArurozav", "ZozoVore", "VevivOzovivezu", "Rovivazad2018", "DoriVezi"}},
        {OwnResultButtonSound, {"Rovivazad2018"}},
        {SwallowsInRewardSpins,
         {"Ghost", "RuvUdaz", "RidEzore", "VuvedIveru", "RuzeZirur", "RorovadArurozav", "DudorEderav",
          "ZiDozez", "VedavoDeduvu", "RiduzUvuda", "ViziRirid", "Vuzid", "VevivOzovivezu", "RuzereraVeva",
          "DodAzezar", "Revaveri"}},
        {NoPauseBetweenRewardSpins, {"DodAzezar"}},
        {QuietRewardSpins, {"ZazadozurAviz"}},
        {CountsTestRewardSpins,
         {"Ghost", "RuvUdaz", "RuzereraVeva", "RidEzore", "DudorEderav", "VuvedIveru", "RuzeZirur",
          "RorovadArurozav", "ZiDozez", "ZudevivIvEved", "ZazadozurAviz", "VedavoDeduvu", "Vuzid"}},
        {RewardSpinHook, {"RuzereraVeva"}},
    };
}

using TraitSet = std::bitset<static_cast<size_t>(Count)>;

// Turns the table round, from keys per trait to traits per key. "Raze", for example, stands in
// four rows and ends up with one entry that has four bits set, among them bit 0 for BindsPayline
// and bit 8 for BonusCollectMeter.
std::map<std::string_view, TraitSet> traitsByKey() {
    std::map<std::string_view, TraitSet> traits;
    // The loop keeps the returned vector alive until it ends, so the references to its rows are
    // good throughout.
    for (const TraitRow& row : traitRows()) {
        for (std::string_view key : row.levelKeys) {
            // The first mention of a key creates an entry with no bits set, and later rows add to
            // it. A key repeated within a row sets the same bit again and changes nothing. The
            // enumerator's value is the bit's position, so Count must stay last in the enum: it
            // sizes the set, and a trait placed after it would be out of range.
            traits[key].set(static_cast<size_t>(row.trait));
        }
    }
    return traits;
}

} // namespace

bool machineHas(std::string_view levelKey, MachineTrait trait) {
    // Built on the first call and constant from then on. The language makes this initialisation
    // happen once even when several threads arrive together.
    static const auto kTraits = traitsByKey();
    const auto found = kTraits.find(levelKey);
    // find, unlike the map's index operator, adds no entry for an unlisted key. The end check must
    // come first, since the test reads through the iterator; a machine in no list has no traits.
    return found != kTraits.end() && found->second.test(static_cast<size_t>(trait));
}

bool machineHas(MachineTrait trait) {
    // The key is read afresh at each call, so the answer follows a change of level without
    // anything to reset.
    return machineHas(DataCenter::SharedDataCenter()->getcurrLevelCvsName(), trait);
}
