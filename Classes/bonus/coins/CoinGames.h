// The coin-level and turn-coin games.
#pragma once

#include "bonus/coins/CoinLevelGame.h"
#include "bonus/coins/TurnCoinGame.h"

// The play comes from CoinLevelGame; this type adds its row.
struct IndiaBonusGame : NamedBonusGame<IndiaBonusGame, CoinLevelGame> {
    // CoinLevelGame keeps a reference to the row, which static storage keeps valid.
    static const Row kRow;
};

struct BonusWolfGame : NamedBonusGame<BonusWolfGame, CoinLevelGame> {
    static const Row kRow;
};

struct BonusTerracottaGame : NamedBonusGame<BonusTerracottaGame, CoinLevelGame> {
    static const Row kRow;
};

// Built like the games above, but on TurnCoinGame.
struct TurnCoinLayer : NamedBonusGame<TurnCoinLayer, TurnCoinGame> {
    static const Row kRow;
};

struct BonusMayaGame : NamedBonusGame<BonusMayaGame, TurnCoinGame> {
    static const Row kRow;
};
