/*
 * Connects the drawn rules to the game's shared outcome and keeps the medal row in the settings as
 * text. The two overrides let the base class do its work first and then read what the rules
 * decided: a wild reel, and which bonus schedule applies. The remaining functions map a medal's
 * kind to its layouts and its share of the reward, and turn the row into digits and back.
 */
#include "themes/retired/vav/GameModeRio.h"

#include "engine/io/Settings.h"
#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"

#include <fmt/format.h>

namespace {

struct MedalLayouts {
    const char* onReel;
    const char* flying;
    double share;
};

// Indexed by medal kind, so the entries must stay in the order of `RIO_BONUS_TYPE`: gold 0, silver
// 1, copper 2.
constexpr std::array<MedalLayouts, 3> kMedalLayouts{{
    {"Socre_Riogold.ccbi", "Socre_Riogold2.ccbi", 0.3},
    {"Socre_Riosilver.ccbi", "Socre_Riosilver2.ccbi", 0.2},
    {"Socre_Riocopper.ccbi", "Socre_Riocopper2.ccbi", 0.1},
}};

// Guards the table lookups: `RIO_EMPTY` is 3, one past the last entry.
bool isMedal(int kind) {
    return kind >= RIO_GOLD && kind <= RIO_COPPER;
}

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

} // namespace

void GameModeRio::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    // A negative reel means that this spin has no wild reel.
    if (rules().wildReel() >= 0) {
        outcome().setBigSymbolColFull(rules().wildReel());
        // The measuring tools count the reels that the draw made wild.
        machine::gameState().addColInfo(rules().wildReel());
    }
}

void GameModeRio::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    switch (rules().schedule()) {
    case RioRules::Schedule::FreeSpins:
        outcome().updataRioFsBonusProb();
        break;
    case RioRules::Schedule::Normal:
        outcome().updataRioNormalBonusProb();
        break;
    case RioRules::Schedule::Kept:
        break;
    }
}

SymbolInfoTag GameModeRio::getReloadBonusSymbolType(SymbolInfoTag medal) {
    if (isMedal(medal.variantIndex)) {
        medal.ccbName = kMedalLayouts.at(static_cast<std::size_t>(medal.variantIndex)).onReel;
    }
    return medal;
}

SymbolInfoTag GameModeRio::getFlyBonusSymbolType(SymbolInfoTag medal) {
    if (isMedal(medal.variantIndex)) {
        medal.ccbName = kMedalLayouts.at(static_cast<std::size_t>(medal.variantIndex)).flying;
    }
    return medal;
}

double GameModeRio::rewardShare(int kind) {
    return isMedal(kind) ? kMedalLayouts.at(static_cast<std::size_t>(kind)).share : 0;
}

const GameModeRio::MedalRow& GameModeRio::getMedalCollectInfo() {
    const std::string saved = machine::settings().getString(kRowKey, "333333");
    for (std::size_t slot = 0; slot < m_savedKinds.size(); ++slot) {
        const char digit = slot < saved.size() ? saved[slot] : '0';
        // Anything but a digit also reads 0, which is the gold kind: a saved "31" gives 3, 1, 0,
        // 0, 0, 0. `restoreRow` checks the text itself for that reason.
        m_savedKinds[slot] = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    }
    // A reference to the member, which the next call fills anew.
    return m_savedKinds;
}

std::string GameModeRio::rowText(const MedalRow& kinds) {
    std::string row;
    for (const int kind : kinds) {
        // One character a slot, so a kind has to stay a single digit; gold followed by five empty
        // slots becomes "033333".
        row += fmt::format("{}", kind);
    }
    return row;
}

void GameModeRio::saveMedalCollectInfo(const MedalRow& kinds) {
    machine::settings().setString(kRowKey, rowText(kinds));
}
