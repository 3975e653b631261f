// What the reels' collaborators ask of the rest of the game, in short words. For their source files only.
#pragma once

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelRow.h"
#include "reels/SymbolArt.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/SymbolInfoTag.h"
#include "util/Draw.h"

#include <fmt/printf.h>

#include <algorithm>

class ReelStrip;

namespace reels {

inline Config& config() {
    return *Config::SharedConfig();
}
inline DataCenter& gameState() {
    return *DataCenter::SharedDataCenter();
}
inline ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}
inline GameLineLogic& lineLogic() {
    return *GameLineLogic::SharedLineInfo();
}

template <class Value, class... Others>
constexpr bool isOneOf(Value value, Others... others) {
    return ((value == others) || ...);
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

// ---- The machine in play.

inline const std::string& levelKey() {
    return gameState().getcurrLevelCvsName();
}
std::string levelName();

/// A file name whose first "%s" is the name in the level table.
template <class... More>
std::string themed(const char* pattern, const More&... more) {
    return fmt::sprintf(pattern, levelName(), more...);
}
/// One whose first "%s" is the level key.
template <class... More>
std::string keyed(const char* pattern, const More&... more) {
    return fmt::sprintf(pattern, levelKey(), more...);
}

template <class... Modes>
bool isMode(Modes... modes) {
    return isOneOf(config().getSlotMode(), modes...);
}
/// The modes whose coins lock and respin.
bool isLinkMode();
/// The modes whose free spins hold a big wild on one reel.
bool isFixedWildMode();

inline int windowRows() {
    return std::clamp(config().getReelRowNum(), 1, kMaxRows);
}
inline int lastReel() {
    return config().getReelColumnNum() - 1;
}
/// Whether a reel is one of the three that a wide big symbol spans.
constexpr bool isMiddleReel(int reel) {
    return reel >= 1 && reel <= 3;
}
/// The reel that scrolls only coins in the free spins of the machine with lit coins.
inline int coinReel() {
    return lastReel() - 2;
}

// ---- The spin.

inline bool inFreeSpin() {
    return gameState().freeSpin.isInFreeSpin;
}
inline bool inFreeSpinMode() {
    return gameState().getCurrSpinMode() == SPIN_MODE::Free;
}
/// Whether the spin that stopped last ended the free spins.
inline bool freeSpinsEndNow() {
    return lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER);
}
/// Whether a reward spin holds its big wild over the first reel.
bool holdsRewardBigWild(const ReelStrip& strip);
/// The cells that show a special wild.
std::vector<MatrixPos> specialWildCells();
std::vector<MatrixPos> bonusDirectionCells();
/// The rapid symbols on this reel, in the order they are applied; none on other machines.
SepcialSymbolList rapidSpecials(const ReelStrip& strip);
/// The value records of a cell.
std::vector<specialSymbolRaseInfo> valuesAt(const MatrixPos& cell);
/// The multiplier of the wild in a cell, if it has one.
std::optional<int> wildMultiplierAt(const MatrixPos& cell);

// ---- Symbols.

/// Scatter, bonus and wild, which close the symbol table.
inline constexpr int kSpecialKinds = 3;

inline SymbolInfoTag symbolInfo(TAG_SYMBOL_TYPE type) {
    return config().seachSymbolTypeInfo(type);
}
/// The machine's record of a kind, showing another layout.
SymbolInfoTag symbolInfo(TAG_SYMBOL_TYPE type, std::string layout);
/// A record of the symbol table; the nearest one for an index outside it.
const SymbolInfoTag& tableEntry(int index);

constexpr bool isScatterOrBonus(TAG_SYMBOL_TYPE type) {
    return isOneOf(type, SYMBOL_SCATTER, SYMBOL_BONUS);
}
constexpr bool isCoinOrJackpot(TAG_SYMBOL_TYPE type) {
    return type == SYMBOL_SPECIAL_1 || isJackpotSymbol(type);
}
/// A kind's number in the timeline names of a wide big symbol.
constexpr int wideSymbolNumber(TAG_SYMBOL_TYPE type) {
    return type == SYMBOL_SPECIAL_1 ? SYMBOL_BONUS : type;
}
/// On a strip of tall wilds, the two best kinds stand for them.
constexpr bool isTallWild(TAG_SYMBOL_TYPE type) {
    return isOneOf(type, SYMBOL_SCORE_9, SYMBOL_SCORE_8);
}

/// The short coin text of the total bet times `multiple`, over `divisor`: what a coin worth that multiple
/// pays, as "1.2M".
std::string betText(int multiple, int divisor = specialSymbolRaseInfo::iBase);

namespace art {
/// The wild that is pushed into an empty cell.
std::string pushedWild();
/// What a machine shows in place of the big symbol's own layout on this reel, if anything.
std::optional<std::string> chosenBigWild(const ReelStrip& strip);
/// The big wild of the first or the sixth reel, on the machine that has both.
std::optional<std::string> edgeBigWild(const ReelStrip& strip);
} // namespace art

/// Z-orders on a reel.
namespace depth {
inline constexpr int kPlain = 0;
inline constexpr int kRaised = 1;
inline constexpr int kOverlay = 2; ///< inside a cell
inline constexpr int kHeld = 1000;
inline constexpr int kCoins = 10000;
inline constexpr int kGunshot = 10001;
inline constexpr int kWild = 10002;
inline constexpr int kExplosion = 10003;
inline constexpr int kCollected = 10100;
inline constexpr int kTop = 99999;
inline constexpr int kAboveTop = 100000;
inline constexpr int kMultiWild = 100010;
} // namespace depth

/// The scale of the symbols on the machine whose art is oversized.
inline constexpr float kShrunkScale = 0.75f;
/// The vertical scale of the symbols on a reel that has doubled its rows.
inline constexpr float kTallReelScale = 0.5f;

} // namespace reels
