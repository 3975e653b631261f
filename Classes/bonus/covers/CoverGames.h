// The four-row cover pick games.
#pragma once

#include "bonus/covers/CoverPickGame.h"

// `CoverPickGame` keeps its row by reference, not as a copy, so a row has to outlive the game that
// plays it. A static member does; a temporary passed to the constructor would not.
struct BonusEgptyGame : NamedBonusGame<BonusEgptyGame, CoverPickGame> {
    static const Row kRow;
};

struct BonusJapanGame : NamedBonusGame<BonusJapanGame, CoverPickGame> {
    static const Row kRow;
};

struct BonusGorillaGame : NamedBonusGame<BonusGorillaGame, CoverPickGame> {
    static const Row kRow;
};

struct BonusClassicalGame : NamedBonusGame<BonusClassicalGame, CoverPickGame> {
    static const Row kRow;
};

struct BonusRiVedidirGame : NamedBonusGame<BonusRiVedidirGame, CoverPickGame> {
    static const Row kRow;
};

struct BonusNewEgyptGame : NamedBonusGame<BonusNewEgyptGame, CoverPickGame> {
    static const Row kRow;
};
