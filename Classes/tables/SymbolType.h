#pragma once

#include "engine/core/Geometry.h"

/// A symbol kind. It is a plain number because the draws and the pay tables compute with it.
using TAG_SYMBOL_TYPE = int;

inline constexpr TAG_SYMBOL_TYPE SYMBOL_UNKNOWN = -1;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_9 = 0; ///< The best paying symbol.
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_8 = 1;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_7 = 2;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_6 = 3;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_5 = 4;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_4 = 5;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_3 = 6;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_2 = 7;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCORE_1 = 8;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SCATTER = 9;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_BONUS = 10;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_WILD = 11;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_NONE = 12; ///< In no symbol table: "no big symbol", "none chosen".
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_1 = 20;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_2 = 21;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_3 = 22;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_ADD_1 = 23;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_ADD_2 = 24;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_ADD_3 = 25;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_JACKPOT_MINI = 1000;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_JACKPOT_MINOR = 1001;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_JACKPOT_MAJOR = 1002;
inline constexpr TAG_SYMBOL_TYPE SYMBOL_SPECIAL_JACKPOT_GRAND = 1003;

inline constexpr int kPaySymbolCount = 9;

constexpr bool isPaySymbol(TAG_SYMBOL_TYPE type) {
    return type >= SYMBOL_SCORE_9 && type <= SYMBOL_SCORE_1;
}

constexpr bool isJackpotSymbol(TAG_SYMBOL_TYPE type) {
    return type >= SYMBOL_SPECIAL_JACKPOT_MINI && type <= SYMBOL_SPECIAL_JACKPOT_GRAND;
}

/// The picture a cell shows: a symbol kind, or a machine's own variant from 100 up.
using TAG_SYMBOLICON_TYPE = int;

/// Asks for the picture of the cell's own symbol kind.
inline constexpr TAG_SYMBOLICON_TYPE ICON_SAME_AS_SYMBOL = 104;

/// One cell of the result grid.
struct ValidSymbolTag {
    TAG_SYMBOL_TYPE symbolType = SYMBOL_WILD;
    TAG_SYMBOLICON_TYPE iconType = SYMBOL_WILD;
    engine::Vec2 position{}; ///< The centre of the cell on the screen.
};
