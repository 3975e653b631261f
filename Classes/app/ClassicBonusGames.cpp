// The classic bonus games, by the level key of the machine that launches each.
#include "bonus/ClassicBonusGames.h"

#include "bonus/cards/CardDealGames.h"
#include "bonus/cards/CardPairGame.h"
#include "bonus/coins/CoinGames.h"
#include "bonus/covers/BonusCandyGame.h"
#include "bonus/covers/BonusFishGame.h"
#include "bonus/covers/CoverGames.h"
#include "bonus/doors/BonusSpartaGame.h"
#include "bonus/pick/BombGames.h"
#include "bonus/race/IceBonusGame.h"
#include "bonus/race/KangarooGameLayer.h"

namespace {

// Gives the third value of a row a readable name. It ends up in `isLaunched`, which
// `FactoryTables::fillBonusGames` tests before it adds a game.
constexpr bool kNeverLaunched = false;

// Each row pairs a level key with the function that makes the game's scene. The key is passed on
// unchanged when the table is filled, so a spelling such as "Egpyt" is part of the lookup and must
// match the machine's key. A row without a third value takes the default of `ClassicBonusGame`.
constexpr ClassicBonusGame kGames[] = {
    {"Arab", BonusArabGame::scene},
    {"Cat", BonusCatGame::scene},
    {"Christmas", BonusChristmasGame::scene},
    {"CnDragon", BonusCnDragonGame::scene},
    {"Cowboy", BonusCowboyGame::scene},
    {"CrockGold", BonusCrockGoldGame::scene},
    {"Halloween", BonusHalloweenGame::scene},
    {"HolyRing", BonusHolyRingGame::scene},
    {"Vantor", BonusVantorGame::scene},
    {"Oz", BonusOzGame::scene},
    {"Pirates", ShipGameLayer::scene},
    {"Panda", PandaGameLayer::scene},
    {"War", BonusWarGame::scene},
    {"Vuzod", BonusVuzodGame::scene},
    {"Lion", BonusLionGame::scene},
    {"Thor", BonusThorGame::scene},
    {"Jungle", FurorGameLayer::scene},
    {"Monkey", BonusMonKeyGame::scene},
    {"Zeus", BonusZeusGame::scene},
    {"Vovododoz", KangarooGameLayer::scene},
    {"Eskimo", IceBonusGame::scene},
    {"Europe", EuropeBonusGame::scene},
    {"Pharaoh", BonusPharaohGame::scene},
    {"Submarine", BonusFishGame::scene},
    {"Egpyt", BonusEgptyGame::scene},
    {"Japan", BonusJapanGame::scene},
    {"Gorilla", BonusGorillaGame::scene},
    {"Classical", BonusClassicalGame::scene},
    {"India", IndiaBonusGame::scene},
    {"Wolf", BonusWolfGame::scene},
    {"Terracotta", BonusTerracottaGame::scene},
    {"China", TurnCoinLayer::scene},
    {"Maya", BonusMayaGame::scene},
    {"Sparta", BonusSpartaGame::scene},
    {"Candy", BonusCandyGame::scene, kNeverLaunched},
    {"RiVedidir", BonusRiVedidirGame::scene, kNeverLaunched},
    {"NewEgypt", BonusNewEgyptGame::scene, kNeverLaunched},
    {"Cowgirl", BonusCowgirlGame::scene, kNeverLaunched},
};

} // namespace

// The span views the constant array, so it stays valid for the whole run and nothing is copied. It
// includes the rows marked as never launched, so a caller has to test `isLaunched` itself: of the
// 38 rows, `fillBonusGames` leaves out the last four.
std::span<const ClassicBonusGame> classicBonusGames() {
    return kGames;
}
