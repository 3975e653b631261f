// What each machine sounds and looks like, by its exact level key.

#include "state/Config.h"
#include "state/DataCenter.h"
#include "util/Draw.h"

#include <fmt/format.h>

#include <cctype>

namespace {

using LevelKeys = std::initializer_list<std::string_view>;

/// In a file name, "{key}" stands for the level key and "{lower}" for the key in lower case.
struct SoundRow {
    std::string_view file;
    LevelKeys machines;
};

struct TintRow {
    engine::Color tint;
    LevelKeys machines;
};

struct SquareRow {
    std::string_view machine;
    std::string_view soundFile;
    int delaySeconds;
    bool fullSquareOnly;
};

const SoundRow kFreeSpinMusic[] = {
    {"{lower}_freespin_bg.mp3",
     {"Eskimo",
      "Pirates",
      "Panda",
      "Vovododoz",
      "Zeus",
      "Jungle",
      "War",
      "Arab",
      "Cowboy",
      "Vantor",
      "Maya",
      "Terracotta",
      "CrockGold",
      "Monkey",
      "Thor",
      "HolyRing",
      "Oz",
      "Classical",
      "Christmas",
      "Vuzod",
      "Halloween",
      "Cat",
      "Vedudadora",
      "Dodazezovaro",
      "Vir777",
      "Diamond",
      "Zerod",
      "Dragon",
      "Ox",
      "CnDragon",
      "Lion",
      "Unicorn",
      "Vizirad",
      "Eagle",
      "Zaviriv",
      "Mermaid",
      "Rez",
      "Raze",
      "Roviz",
      "Zudorur",
      "QDragon",
      "Dolphin",
      "ZidaDovud",
      "Zovo",
      "RidUzur",
      "Rereri",
      "ZazEdurev",
      "Vuver",
      "RovozaRedizeVuva",
      "Nilequeen",
      "RiVedidir",
      "Zuvezur",
      "Stoneage",
      "Vuruv",
      "Zezi",
      "Rhino",
      "NewYear",
      "Rureru",
      "Rizozur",
      "Zorev",
      "Vuvizo",
      "Reriredu",
      "Sun",
      "Zoriru",
      "Zazaro",
      "Zombie",
      "VovEveraza",
      "DivuriVivovo_r2",
      "Ravo",
      "Zivevozo",
      "Dragonfist",
      "NilequeenNew",
      "VovivuzidAri",
      "Vuvuzedoruzur",
      "ZivUdo",
      "Voziz",
      "SleepingBeauty",
      "Zevo",
      "ViziRirid",
      "RorovadArurozav",
      "VevivOzovivezu",
      "Rovivazad2018",
      "DoriVezi"}},
    {"music_{lower}_freespin_bg.mp3",
     {"Zizo",       "Vezuriz",  "Dazov",     "Zaraz",      "Revaveri",    "Voltaic",   "DoruZodorUdi",
      "ZizedArora", "Ghost",    "Duvuzi",    "RarovivIra", "Zadadi",      "Zazariro",  "Varozavo",
      "ZezUzu",     "Vodizido", "RereriNew", "Vovur",      "RuzavezaZid", "RuvudArav", "Vuzid"}},
    {"music_{key}_freespin_bg.mp3", {"Vovaro", "Zarer", "Zuverev", "Taobao"}},
    {"sound_{key}_freespin_bg.mp3", {"VedavoDeduvu", "RiduzUvuda", "DodAzezar", "VuvavorovUrura"}},
    {"sound_{lower}_freespin_bg.mp3", {"RidEzore", "DudorEderav", "VuvedIveru", "RuzeZirur", "ZiDozez"}},
    {"sound_engpy_bgm1_bgm.mp3", {"Egpyt"}},
    {"sound_china_bgm.mp3", {"China"}},
    {"sound_fish_bgm2.mp3", {"Submarine"}},
    {"sound_india_bgm.mp3", {"India"}},
    {"sound_japan_bgm.mp3", {"Japan"}},
    {"sound_bonus_eurepo_bgm.mp3", {"Europe"}},
    {"wolf_game_bg.mp3", {"Wolf"}},
    {"gorilla_game_bg.mp3", {"Gorilla"}},
    {"sparta_music_freespin.mp3", {"Sparta"}},
    {"pharaoh_freespin_music.mp3", {"Pharaoh"}},
    {"vavevo_freepsin_bg.mp3", {"Vavevo"}},
    {"werewolf_freespin_bg.mp3", {"ZadavivaDiz"}},
    {"dozudEver_freespin_bg.mp3", {"DozudEver"}},
    {"zazadozuraviz_bg.mp3", {"ZazadozurAviz"}},
    {"music_vade_bg.mp3", {"Vade"}},
    {"wollball_freespin_bg.mp3", {"WoolBall"}},
    {"wolfTotem_freespin_bg.mp3", {"WolfTotem"}},
    {"rivavAvo_bg.mp3", {"RivavAvo"}},
    {"music_wolve_background.mp3", {"Zezodidod"}},
    {"music_candy_background.mp3", {"Candy"}},
    {"music_duzado_bg.mp3", {"Duzado"}},
    {"music_zuzure_bg.mp3", {"ZUZURE"}},
    {"music_vezedur_bg.mp3", {"Vezedur"}},
    {"music_emprorofqing_bg.mp3", {"ZudevivIvEved"}},
    {"music_ziruvidu_bg.mp3", {"ZiruVidu"}},
    {"music_dedad_bg.mp3", {"Dedad"}},
    {"sound_rio_bg.mp3", {"Vav"}},
    {"music_chilielder_freespin_bg.mp3", {"Zovudirazavi"}},
    {"music_zevi_freespin_bg.mp3", {"Zuza"}},
    {"music_icewolf_freespin_bg.mp3", {"RuvUdaz"}},
    {"music_vampire_freespin_bg.mp3", {"ZurozarOre"}},
    {"music_ruzereraveva_freespin.bg.mp3", {"RuzereraVeva"}},
    {"OrchardNew_freespin_bg.mp3", {"OrchardNew"}},
    {"ZozoVore_bg.mp3", {"ZozoVore"}},
    {"razovozuved_normal_bg.mp3", {"RazovoZuved"}},
    {"zivorivovevizidazizo_normal_bg.mp3", {"ZivoRivoveVizidAzizo"}},
};

const SoundRow kReelStopSounds[] = {
    {"Orchard_reel_stop_1.mp3", {"Eskimo",   "Vezuriz",    "Taobao",       "ZurozarOre",   "Vodizido",
                                 "Zazariro", "ZezUzu",     "RuvUdaz",      "DoruZodorUdi", "RereriNew",
                                 "Voltaic",  "ZizedArora", "ZiruVidu",     "RuzovIde",     "RarovivIra",
                                 "Zarer",    "Zuverev",    "Zovudirazavi", "Duvuzi",       "RuzavezaZid",
                                 "Zizo",     "Dedad",      "Vav",          "Ghost",        "SleepingBeauty",
                                 "Zadadi",   "Dazov",      "Varozavo",     "Zuza",         "RuzereraVeva",
                                 "Vovur",    "Zevo",       "Vovaro",       "Pirates",      "Egpyt",
                                 "Panda",    "Vovododoz",  "China",        "Submarine",    "Zeus",
                                 "India",    "Japan",      "Europe",       "Wolf",         "War",
                                 "Gorilla",  "Arab",       "Cowboy",       "Vantor",       "Sparta",
                                 "Maya",     "Terracotta", "Pharaoh",      "Thor",         "Roviz",
                                 "Zudorur",  "QDragon",    "Dolphin",      "ZidaDovud",    "Zovo",
                                 "RidUzur",  "Rereri",     "ZazEdurev",    "Vuver",        "RovozaRedizeVuva",
                                 "Stoneage", "Vuruv",      "Zezi",         "Rureru",       "Zazaro"}},
    {"Orchard_reel_stop_2.mp3",
     {"Jungle", "Dragon",  "ZadavivaDiz", "Ox",      "CnDragon", "Lion",       "Unicorn",      "Vizirad",
      "Eagle",  "Zaviriv", "DozudEver",   "Mermaid", "Rez",      "Raze",       "Nilequeen",    "RiVedidir",
      "Vade",   "Zuvezur", "Rhino",       "Zorev",   "Sun",      "VovEveraza", "ZudevivIvEved"}},
    {"Orchard_reel_stop_3.mp3", {"Halloween", "Zerod", "WoolBall", "Zoriru"}},
    {"Orchard_reel_stop_4.mp3", {"Monkey", "HolyRing", "Oz", "Christmas", "Cat", "Vir777"}},
    {"Orchard_reel_stop_5.mp3",
     {"CrockGold", "Vuzod", "Vedudadora", "Diamond", "NewYear", "Rizozur", "Vuvizo", "Reriredu",
      "DivuriVivovo_r2", "ZUZURE", "Vezedur", "Voziz", "Revaveri", "RidEzore", "OrchardNew",
      "NilequeenPlus"}},
    {"Orchard_reel_stop_6.mp3", {"Classical", "Vavevo", "Zombie"}},
    {"Orchard_reel_stop_8.mp3", {"Dodazezovaro"}},
    {"sound_{lower}_reel_stop.mp3",
     {"ZazadozurAviz", "Ravo", "Zezodidod", "Zivevozo", "WolfTotem", "Dragonfist", "NilequeenNew",
      "VovivuzidAri", "Vuvuzedoruzur", "Duzado", "ZivUdo", "Zaraz", "Candy"}},
    {"music_{lower}_reel_stop.mp3",
     {"VuvedIveru", "RuzeZirur", "ZiDozez", "RavEzeR", "DudorEderav", "VedavoDeduvu", "RiduzUvuda",
      "DodAzezar", "VuvavorovUrura", "DodozadER", "Vuzid"}},
    {"{lower}_reeldown_effect.mp3",
     {"RazovoZuved", "ZivoRivoveVizidAzizo", "ViziRirid", "RorovadArurozav", "VevivOzovivezu",
      "Rovivazad2018", "DoriVezi"}},
    {"ZozoVore_reel_stop.mp3", {"ZozoVore"}},
    {"sound_rivavAvo_reel_stop.mp3", {"RivavAvo"}},
    {"ruvudarav_reel_down.mp3", {"RuvudArav"}},
};

const SoundRow kReelRunSounds[] = {
    {"sound_{lower}_reel_run.mp3", {"Zaraz", "Vuvuzedoruzur"}},
    {"ruvudarav_long_run.mp3", {"RuvudArav"}},
};

/// The reels of all other machines stay white.
const TintRow kFreeSpinTints[] = {
    {{1, 68, 255}, {"Eskimo"}},
    {{28, 43, 138}, {"Pirates"}},
    {{80, 250, 255}, {"Egpyt", "Pharaoh", "Monkey", "Halloween", "Cat"}},
    {{0, 229, 255}, {"Vovododoz"}},
    {{255, 105, 222}, {"China"}},
    {{254, 248, 96}, {"Submarine"}},
    {{254, 251, 0}, {"Zeus"}},
    {{0, 252, 255}, {"India"}},
    {{0, 249, 0}, {"Japan"}},
    {{41, 252, 255}, {"Europe", "Maya", "Sparta"}},
    {{109, 209, 115}, {"Jungle",       "Wolf",       "War",
                       "Gorilla",      "Arab",       "Cowboy",
                       "Vantor",       "Terracotta", "CrockGold",
                       "HolyRing",     "Oz",         "Classical",
                       "Christmas",    "Vuzod",      "Vedudadora",
                       "Dodazezovaro", "Vir777",     "Vavevo",
                       "Diamond",      "Zerod",      "Dragon",
                       "ZadavivaDiz",  "Ox",         "CnDragon",
                       "Rereri",       "ZazEdurev",  "RovozaRedizeVuva",
                       "RiVedidir",    "Rhino",      "DivuriVivovo_r2"}},
    {{255, 250, 255}, {"Thor"}},
    {{102, 121, 145}, {"WolfTotem"}},
};

constexpr SquareRow kSquares[] = {
    {"Pirates", "sound_sequare_ship.mp3", 6, true},
    {"Jungle", "sound_sequare_tiger.mp3", 4, true},
    {"Wolf", "wolf_bray.mp3", 4, false},
    {"Gorilla", "gorilla_bray.mp3", 4, true},
    {"War", "plane_sound.mp3", 3, true},
    {"Arab", "arab_sound.mp3", 3, true},
    {"Cowboy", "sound_sequare_cowboy.mp3", 4, true},
    {"Vantor", "sound_sequare_vantor.mp3", 4, true},
    {"Terracotta", "terracotta_anima_bg.mp3", 3, true},
    {"CrockGold", "crockgold_anima_bg.mp3", 4, true},
    {"Pharaoh", "pharaoh_freespin_music.mp3", 4, true},
    {"Monkey", "plane_sound.mp3", 4, true},
    {"HolyRing", "holyring_square_bg.mp3", 4, true},
    {"Halloween", "pharaoh_freespin_music.mp3", 4, true},
    {"Vir777", "vir777_anima_bg.mp3", 2, true},
    {"Rereri", "crockgold_anima_bg.mp3", 4, true},
    {"DivuriVivovo_r2", "crockgold_anima_bg.mp3", 4, true},
    {"RiVedidir", "wolf_bray.mp3", 4, false},
};

bool isAmong(LevelKeys machines, std::string_view key) {
    return std::ranges::find(machines, key) != machines.end();
}

std::string soundOf(std::span<const SoundRow> rows, const std::string& key, std::string_view fallback = {}) {
    const auto row = std::ranges::find_if(rows, [&](const SoundRow& r) { return isAmong(r.machines, key); });
    if (row == rows.end()) {
        return std::string(fallback);
    }
    std::string lower = key;
    std::ranges::transform(key, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format(fmt::runtime(row->file), fmt::arg("key", key), fmt::arg("lower", lower));
}

std::string cascadeLayout(std::string_view effect, const std::string& key) {
    constexpr int kVariants = 5;
    const int variant = Draw::below(kVariants);
    if (!isAmong({"Egpyt", "Europe", "Maya", "Jungle"}, key)) {
        return {};
    }
    return fmt::format("symbol_{}_{}_{}.ccbi", effect, key, variant);
}

} // namespace

std::string DataCenter::getCurrLevelFreeSpinMusic() const {
    return soundOf(kFreeSpinMusic, getcurrLevelCvsName());
}

std::string DataCenter::getCurrLevelReelStopMusic() const {
    return soundOf(kReelStopSounds, getcurrLevelCvsName());
}

std::string DataCenter::getCurrLevelReelRunMusic() const {
    return soundOf(kReelRunSounds, getcurrLevelCvsName(), "Orchard_bonus_two.mp3");
}

engine::Color DataCenter::getCurrLevelFreeSpinReelColor() const {
    for (const TintRow& row : kFreeSpinTints) {
        if (isAmong(row.machines, getcurrLevelCvsName())) {
            return row.tint;
        }
    }
    return engine::kWhite;
}

std::string DataCenter::getCurrFallModeExplodeCCB() const {
    return cascadeLayout("explode", getcurrLevelCvsName());
}

std::string DataCenter::getCurrFallModeSmokeCCB() const {
    return cascadeLayout("smoke", getcurrLevelCvsName());
}

SquareModeInfo DataCenter::getSquareModeInfo() const {
    for (const SquareRow& row : kSquares) {
        if (row.machine == getcurrLevelCvsName()) {
            return {std::string(row.soundFile), row.delaySeconds, row.fullSquareOnly};
        }
    }
    return {};
}

bool DataCenter::getCurrIsLightningLockLevelFs() const {
    return freeSpin.isInFreeSpin && Config::SharedConfig()->getSlotMode() == MODE_JACKPOT_LIGHTNING_LOCK &&
           isAmong({"VuvedIveru", "RuzeZirur", "RorovadArurozav", "ZiDozez"}, getcurrLevelCvsName());
}

bool DataCenter::getCurrIsHaveNewSpecSymbolScore() const {
    return getcurrLevelCvsName() == "VuvavorovUrura";
}

bool DataCenter::getCurrIsChangeReelLineCsvLevel() const {
    return getcurrLevelCvsName() == "VuvavorovUrura" &&
           Config::SharedConfig()->getSlotMode() == MODE_CHANGE_BET_CHANGE_REEL;
}
