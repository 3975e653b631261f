#pragma once

#include "engine/core/Geometry.h"
#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The start row of a reel that has no big symbol.
inline constexpr int kNoBigSymbol = -100;
inline constexpr int kNoReel = -1;

/// A wild that multiplies the lines through it.
struct structChangeMultiWild {
    int row = 0;
    int reel = 0;
    int symbolMulti = 1;

    bool operator==(const structChangeMultiWild&) const = default;
};

/// A wild that stays for the rest of the free spins.
struct structFreeSpinFixWild {
    int row = 0;
    int reel = 0;

    bool operator==(const structFreeSpinFixWild&) const = default;
};

/// One strip position of the all-reel big wild.
struct FreeSpinBigWildIndex {
    int ibody = 0; ///< Which third of a block this is; 0 for a single cell.
    TAG_SYMBOL_TYPE type = SYMBOL_WILD;

    bool operator==(const FreeSpinBigWildIndex&) const = default;
};

/// The wild that one reel gets from the moving-wild bonus.
struct MoveLineInfo {
    std::vector<engine::Vec2> vecLinePoints;
    std::vector<MatrixPos> vecLinePos;
    bool bChangeWild = false;
    int iWildMulti = 1;
};

/// Where the three wheels of the rotary bonus stop, and what that wins.
struct StcRotaryInfo {
    enum Kind : int { FreeSpins = 0, CoinBonus = 1 };

    Kind kind = FreeSpins;
    std::int64_t totalWin = 0; ///< In bet values.
    int freeSpinTotal = 0;
    int firstIndex = 0;
    int secondIndex = 0;
    int thirdIndex = 0;
};

/// One rapid symbol of the rapid machines. Their rules make it; the reels draw it and fill in `point`.
struct SepcialSymbolInfo {
    TAG_SYMBOL_TYPE symbolType = SYMBOL_BONUS;
    TAG_SYMBOLICON_TYPE iconType = SYMBOL_BONUS;
    std::string ccbName;
    engine::Vec2 point{};
    MatrixPos pos;
};
using SepcialSymbolList = std::vector<std::shared_ptr<SepcialSymbolInfo>>;

/// The option that the player took in a bonus choice.
using BONUS_CHOICE_TYPE = int;

/// The names under which the features leave cells and reels in `DataCenter` for the screens.
namespace featureKey {
inline constexpr char kChangeWildPos[] = "changeWildPos";
inline constexpr char kRotateSymbolPos[] = "rotateSymbolPos";
inline constexpr char kChoiceSymbolPos[] = "choiceSymbolPosVec";
inline constexpr char kDropBooters[] = "dropBooters";
inline constexpr char kCatchBooters[] = "catchBooters";
inline constexpr char kBonusChangeBigWild[] = "bonusChangeBigWild";
inline constexpr char kBonusChangeBigWildMulti[] = "bonusChangeBigWildMulti";
inline constexpr char kExistBonusChangeWild[] = "existBonusChangeWild";
inline constexpr char kExistBonusChangeBigWild[] = "existBonusChangeBigWild";
inline constexpr char kWildPos[] = "wild_pos";
inline constexpr char kWillWildPos[] = "will_wild_pos";
inline constexpr char kMoveAndStayWild[] = "moveAndStayWild";
inline constexpr char kStayWild[] = "stayWild";
inline constexpr char kMoveWild[] = "moveWild";
inline constexpr char kCollectBonus[] = "collectBonus";
inline constexpr char kChangeBonus[] = "changeBonus";
inline constexpr char kSpecialChangeWild[] = "specialChangeWild";
inline constexpr char kChangeSpaceWild[] = "changeSpaceWild";
inline constexpr char kWildReels[] = "vecVaildReel";
inline constexpr char kWildReelsNext[] = "vecVaildReel_Next";
inline constexpr char kFreeSpinWildReels[] = "vecVaildReel_FS";
inline constexpr char kFreeSpinWildReelsNext[] = "vecVaildReel_Next_FS";
inline constexpr char kAutoWildReelsNext[] = "vecVaildReel_Auto_Next_FS";
inline constexpr char kFixedReels[] = "vecFixReelIdx";
} // namespace featureKey

/// Settings: relief wins granted so far, and the most after which one more may come.
inline constexpr char kReliefFundsTimesKey[] = "relief_funds_times";
inline constexpr int kLastReliefFundsTime = 5;
inline constexpr int kReliefColumnCount = 5;
