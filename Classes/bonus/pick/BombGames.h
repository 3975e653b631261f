// The pick-until-bomb games.
#pragma once

#include "bonus/pick/PickUntilBombGame.h"

// Passing the struct itself as the first template argument gives the game a base class of its own,
// shared with no other game.
struct BonusArabGame : NamedBonusGame<BonusArabGame, PickUntilBombGame> {
    // Declared here and defined in the .cpp, so changing a sound, a delay or a look there does not
    // recompile the files that include this header.
    static const Row kRow;
};

struct BonusCatGame : NamedBonusGame<BonusCatGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusChristmasGame : NamedBonusGame<BonusChristmasGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusCnDragonGame : NamedBonusGame<BonusCnDragonGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusCowboyGame : NamedBonusGame<BonusCowboyGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusCrockGoldGame : NamedBonusGame<BonusCrockGoldGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusHalloweenGame : NamedBonusGame<BonusHalloweenGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusHolyRingGame : NamedBonusGame<BonusHolyRingGame, PickUntilBombGame> {
    static const Row kRow;
};

// Its row sets no `item`, since its `look` names a layout for each item.
struct BonusVantorGame : NamedBonusGame<BonusVantorGame, PickUntilBombGame> {
    static const Row kRow;
};

struct BonusOzGame : NamedBonusGame<BonusOzGame, PickUntilBombGame> {
    static const Row kRow;
};

struct ShipGameLayer : NamedBonusGame<ShipGameLayer, PickUntilBombGame> {
    static const Row kRow;
};

struct PandaGameLayer : NamedBonusGame<PandaGameLayer, PickUntilBombGame> {
    static const Row kRow;
};

// Its layouts and its notification go by "Plane", not "War".
struct BonusWarGame : NamedBonusGame<BonusWarGame, PickUntilBombGame> {
    static const Row kRow;
};
