// The card-deal games.
#pragma once

#include "bonus/cards/CardDealGame.h"

// Gives each card-deal game a type of its own that differs only in `kRow`. `NamedBonusGame` passes
// that row to the family's constructor and takes from it the layout to load, so the member must
// keep this name and stay accessible.
struct BonusVuzodGame : NamedBonusGame<BonusVuzodGame, CardDealGame> {
    static const Row kRow;
};

struct BonusLionGame : NamedBonusGame<BonusLionGame, CardDealGame> {
    static const Row kRow;
};

struct BonusThorGame : NamedBonusGame<BonusThorGame, CardDealGame> {
    static const Row kRow;
};

struct FurorGameLayer : NamedBonusGame<FurorGameLayer, CardDealGame> {
    static const Row kRow;
};

struct BonusMonKeyGame : NamedBonusGame<BonusMonKeyGame, CardDealGame> {
    static const Row kRow;
};

struct BonusZeusGame : NamedBonusGame<BonusZeusGame, CardDealGame> {
    static const Row kRow;
};

struct BonusCowgirlGame : NamedBonusGame<BonusCowgirlGame, CardDealGame> {
    static const Row kRow;
};
