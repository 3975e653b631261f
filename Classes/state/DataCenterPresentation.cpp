// What each machine sounds and looks like, from its row.

#include "engine/core/Random.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/PresentationRow.h"
#include "state/StateRow.h"
#include "util/Draw.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

/// A file name of the row, with "{key}" and "{lower}" filled in.
std::string soundOf(std::string_view file, const std::string& key, std::string_view fallback = {}) {
    // An empty file name in the row returns the fallback as it stands, with no placeholder filled
    // in. Callers that pass no fallback get an empty string.
    if (file.empty()) {
        return std::string(fallback);
    }
    // Starting as a copy gives the string its full length, so the transform only overwrites
    // characters. The lambda takes `unsigned char` because `std::tolower` is undefined for
    // negative values.
    std::string lower = key;
    std::ranges::transform(key, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The pattern is known only at run time, hence `fmt::runtime`; a malformed pattern or an
    // unknown placeholder throws `fmt::format_error`. With key "Abc", "{lower}_{key}.mp3" becomes
    // "abc_Abc.mp3".
    return fmt::format(fmt::runtime(file), fmt::arg("key", key), fmt::arg("lower", lower));
}

/// Which of its bursts an exploding symbol plays is look alone: drawn from the decoration's stream, as it is
/// drawn between the replacements that fall into a cascade.
std::string cascadeLayout(std::string_view effect, const std::string& key) {
    constexpr int kVariants = 5;
    // The draw comes before the row is checked, so a machine without layouts uses up the
    // decoration's stream just as one with them does. Moving it below the check would shift later
    // draws on such machines.
    const int variant = Draw::below(engine::Random::decoration(), kVariants);
    if (!presentationRow().cascadeLayouts) {
        return {};
    }
    return fmt::format("symbol_{}_{}_{}.ccbi", effect, key, variant);
}

} // namespace

std::string presentationFile(std::string_view file) {
    return soundOf(file, DataCenter::SharedDataCenter()->getcurrLevelCvsName());
}

std::string DataCenter::getCurrLevelFreeSpinMusic() const {
    return soundOf(presentationRow().freeSpinMusic, getcurrLevelCvsName());
}

std::string DataCenter::getCurrLevelReelStopMusic() const {
    return soundOf(presentationRow().reelStopSound, getcurrLevelCvsName());
}

std::string DataCenter::getCurrLevelReelRunMusic() const {
    return soundOf(presentationRow().reelRunSound, getcurrLevelCvsName(), "Orchard_bonus_two.mp3");
}

engine::Color DataCenter::getCurrLevelFreeSpinReelColor() const {
    return presentationRow().freeSpinReelTint;
}

// Not a plain getter: each call draws again, so two calls may name different files, and the
// smoke's variant is drawn apart from this one.
std::string DataCenter::getCurrFallModeExplodeCCB() const {
    return cascadeLayout("explode", getcurrLevelCvsName());
}

std::string DataCenter::getCurrFallModeSmokeCCB() const {
    return cascadeLayout("smoke", getcurrLevelCvsName());
}

SquareModeInfo DataCenter::getSquareModeInfo() const {
    const PresentationRow& row = presentationRow();
    // The sound decides for the whole record: without one, the row's delay and full-square flag
    // are ignored and a default record is returned.
    if (row.squareSound.empty()) {
        return {};
    }
    return {std::string(row.squareSound), row.squareDelaySeconds, row.fullSquareOnly};
}

bool DataCenter::getCurrIsLightningLockLevelFs() const {
    return freeSpin.isInFreeSpin && Config::SharedConfig()->getSlotMode() == MODE_JACKPOT_LIGHTNING_LOCK &&
           stateRow().lightningLockFreeSpins;
}

bool DataCenter::getCurrIsHaveNewSpecSymbolScore() const {
    return stateRow().newSpecialSymbolScore;
}

bool DataCenter::getCurrIsChangeReelLineCsvLevel() const {
    return stateRow().changesReelLineTable &&
           Config::SharedConfig()->getSlotMode() == MODE_CHANGE_BET_CHANGE_REEL;
}
