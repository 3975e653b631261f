/*
 * Turns a machine's level key into a set of yes-or-no reel traits by searching one constant table.
 * Each row pairs a trait with the level keys that have it, and a key may stand in several rows.
 * The constructor walks the whole table and stores one bit per trait for code that asks often,
 * while the static lookup searches a single row and stores nothing. Both compare keys through the
 * same list search.
 */
#include "reels/ReelTraits.h"

#include <algorithm>
#include <iterator>

namespace {

using enum ReelTrait;

// Keys match in full and by case. Where a list runs over several literals, the compiler joins them
// as they stand, so each piece but the last needs its closing blank, or two keys would merge into
// one that matches neither. The order of the rows is free, as both lookups go by the trait.
constexpr KeyRow<ReelTrait> kTraits[] = {
    {"ViziRirid RorovadArurozav VevivOzovivezu Rovivazad2018 DoriVezi", OrderByLayout},
    {"ViziRirid RorovadArurozav VevivOzovivezu", LayeredSpecials},
    {"ViziRirid RorovadArurozav Rovivazad2018 DoriVezi", CoinOrderByLayout},
    {"ViziRirid RorovadArurozav", RespinOrderByLayout},
    {"DodAzezar ZozoVore", OrderByType},
    {"VedavoDeduvu RiduzUvuda Vuzid", CoinsOnTopRunning},
    {"VedavoDeduvu Vuzid", CoinsOnTopStopped},
    {"VuvedIveru", ShrunkSymbols},

    {"ViziRirid", LightCoins},
    {"ViziRirid VevivOzovivezu", RemembersBlockAbove},
    {"VuvedIveru RuzeZirur RorovadArurozav ZiDozez", WideCoinSymbol},
    {"VedavoDeduvu RiduzUvuda", SuperWilds},
    {"RidEzore VuvedIveru RuzeZirur RorovadArurozav ZiDozez VedavoDeduvu RiduzUvuda ViziRirid",
     ValueOverlayOnCell},
    {"DudorEderav", ValueOverlayOnLabel},
    {"DodozadER", CollectsSpecials},
    {"DodAzezar", HighSymbolBlocks},
    {"Rovivazad2018", FalseSymbolBlocks},

    {"RuvudArav", RapidPlain},
    {"RazovoZuved", RapidRegistered},
    {"ZivoRivoveVizidAzizo", RapidIcons},

    {"ZudevivIvEved", TwoWildFigures},
    {"Vovaro", ChosenBigWild},
    {"ZurozarOre", FourRowBigWild},
    {"RuvUdaz", EdgeBigWilds},
    {"RuzovIde RuvUdaz", NoFixedCopy},
    {"Reriredu", CandidateBigWild},
    {"RovozaRedizeVuva", FirstReelBigWild},
    {"RidUzur", RewardBigWild},
    {"Rereri", TallSpecialWild},
    {"ZazadozurAviz", TwoSpecialWilds},
    {"RavEzeR", SecondWildAtRest},
    {"DivuriVivovo_r2", WholeReelWild},
    {"Vizirad Zaviriv Vuver Vuruv", GrowsListedWilds},
    {"DoriVezi", BordersBigSymbols},

    {"Revaveri Vodizido", IceCovers},
    {"Vodizido", IceBreaks},
    {"Vav", BonusKinds},
    {"ZivoRivoveVizidAzizo ViziRirid DodAzezar VevivOzovivezu Rovivazad2018 DoriVezi", StillScatters},
    {"Zorev Vuvizo", Shade},
    {"Zuvezur", Explosions},
    {"WoolBall Sun RivavAvo ViziRirid", ClearsCellOverlays},
    {"Zezi Rhino Rureru NewYear Zorev Vuvizo Pharaoh Halloween Vuruv Ravo Zezodidod Duzado ZivUdo Zivevozo "
     "Dragonfist NilequeenNew RivavAvo Zaraz ZUZURE Vezedur Voziz Revaveri ZudevivIvEved Vovaro "
     "SleepingBeauty Zizo Vezuriz Dazov Zuverev NilequeenPlus RazovoZuved ZivoRivoveVizidAzizo",
     ClearsReelOverlays},
    {"DoruZodorUdi Ghost SleepingBeauty RuzovIde Zizo ZizedArora Zovudirazavi RuzavezaZid Voltaic ZiruVidu "
     "RuvUdaz Revaveri Duvuzi RarovivIra Vezuriz Zarer Rorovur RereriNew Vovaro Taobao ZurozarOre ZezUzu "
     "Zazariro Vodizido Zadadi Varozavo Zuza RuzereraVeva Vovur RuvudArav DodAzezar ViziRirid "
     "VevivOzovivezu",
     ClearsMoreReelOverlays},
};
// Count closes the enum and so equals the number of traits: a new trait without a row stops the
// build. Only the totals are compared, so keep each trait to a single row.
static_assert(std::size(kTraits) == static_cast<std::size_t>(Count), "every trait has one row");

} // namespace

ReelTraits::ReelTraits(std::string_view levelKey) {
    for (const auto& [keys, trait] : kTraits) {
        // The bit's place comes from the trait, not from the row's position. A key that no row
        // lists leaves all bits off.
        m_traits[static_cast<std::size_t>(trait)] = isKeyListed(keys, levelKey);
    }
}

bool ReelTraits::of(std::string_view levelKey, ReelTrait trait) {
    // The row found is read at once, so the trait must be one that has a row; Count has none.
    return isKeyListed(std::ranges::find(kTraits, trait, &KeyRow<ReelTrait>::value)->keys, levelKey);
}

bool isKeyListed(std::string_view keys, std::string_view key) {
    while (!keys.empty()) {
        // Without a further blank, find gives npos, and the minimum turns that into the length of
        // the last key.
        const std::size_t end = std::min(keys.find(' '), keys.size());
        if (keys.substr(0, end) == key) {
            return true;
        }
        // Drops the key and its blank. From "Zorev Vuvizo" the first round removes 6 characters
        // and leaves "Vuvizo"; the next would remove 7 of 6, which remove_prefix does not allow,
        // so the step is capped and the list ends empty.
        keys.remove_prefix(std::min(end + 1, keys.size()));
    }
    return false;
}
