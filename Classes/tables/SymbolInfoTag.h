#pragma once

#include "tables/SymbolType.h"

#include <array>
#include <string>
#include <utility>

/// The timelines of a symbol layout, by their index in `SymbolInfoTag::animName`.
enum SymbolAnim : int {
    ANIM_IDLE = 0,     ///< "idleframe"; plays when a symbol is created or reloaded
    ANIM_ACTION = 1,   ///< "actionframe"; the symbol is part of a win
    ANIM_ACTION_1 = 2, ///< "actionframe1"
    ANIM_ACTION_2 = 3, ///< "actionframe2"
    ANIM_IDLE_1 = 4,   ///< "idleframe1"
    ANIM_IDLE_2 = 5,   ///< "idleframe2"
    ANIM_BULING = 6,   ///< "buling"; a scatter or bonus has landed
    ANIM_ACTION_0 = 7, ///< "actionframe0"
    ANIM_ACTION_3 = 8, ///< "actionframe3"
    ANIM_COUNT = 9,
};

/// How one symbol kind of a machine looks and pays.
struct SymbolInfoTag {
    static constexpr int kNoVariant = -1;

    std::string ccbName; ///< The layout file; ".ccbi" may be left off.
    TAG_SYMBOL_TYPE symbolType = SYMBOL_WILD;
    TAG_SYMBOLICON_TYPE secondType = SYMBOL_WILD; ///< The icon kind; only the rapid machines set it apart.
    std::array<int, 4> payValue{};                ///< Pay per line for a run of 3, 4, 5 and 6.
    std::array<std::string, ANIM_COUNT> animName{"idleframe",    "actionframe",  "actionframe1",
                                                 "actionframe2", "idleframe1",   "idleframe2",
                                                 "buling",       "actionframe0", "actionframe3"};
    int specialValue = 0;
    int variantIndex = kNoVariant; ///< The bonus kind drawn for a bonus symbol.

    /// The default record showing another layout.
    static SymbolInfoTag named(std::string layout, TAG_SYMBOL_TYPE type = SYMBOL_WILD) {
        SymbolInfoTag info;
        info.ccbName = std::move(layout);
        info.symbolType = type;
        return info;
    }
};
