/*
 * Finds the function that plays a machine's bonus game as plain draws, given its level key. The
 * candidates are tried in a fixed order: the row's ladder at a jackpot bet, then a game registered
 * for the key, then the classic game that the row names. Registrations sit in one map in the
 * engine's registry, which addOwnSimulator writes and simulatorFor reads, so a machine must
 * register before its game is looked up.
 */
#include "devtools/SimulatorRow.h"

#include "devtools/TestBonusGames.h"
#include "machine/MachineRow.h"

#include "engine/core/Registry.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace TestBonusGames {

// None has no pair here, which is how it comes out as null. A new enumerator needs its own pair,
// or it gives null as well.
Simulator simulatorOf(BonusSimulator game) {
    // Searched by enumerator, so the order of the pairs is free.
    static constexpr std::pair<BonusSimulator, Simulator> kGames[] = {
        {BonusSimulator::Kangaroo, kangarooBonusGame},
        {BonusSimulator::Ship, shipBonusGame},
        {BonusSimulator::Panda, pandaBonusGame},
        {BonusSimulator::Ice, iceBonusGame},
        {BonusSimulator::Furor, furorBonusGame},
        {BonusSimulator::China, chinaBonusGame},
        {BonusSimulator::Egypt, egyptBonusGame},
        {BonusSimulator::Fish, fishBonusGame},
        {BonusSimulator::Europe, europeBonusGame},
        {BonusSimulator::Japan, japanBonusGame},
        {BonusSimulator::India, indiaBonusGame},
        {BonusSimulator::Zeus, zeusBonusGame},
        {BonusSimulator::Wolf, wolfBonusGame},
        {BonusSimulator::War, warBonusGame},
        {BonusSimulator::Gorilla, gorillaBonusGame},
        {BonusSimulator::Arab, arabBonusGame},
        {BonusSimulator::Cowboy, cowboyBonusGame},
        {BonusSimulator::Vantor, vantorBonusGame},
        {BonusSimulator::Pharaoh, pharahBonusGame},
        {BonusSimulator::Maya, mayaBonusGame},
        {BonusSimulator::Terracotta, terracottaBonusGame},
        {BonusSimulator::Sparta, spartaBonusGame},
        {BonusSimulator::Thor, thorBonusGame},
        {BonusSimulator::CrockGold, crockgoldBonusGame},
        {BonusSimulator::GoldenLamps, zororuZirovoV2BonusGame},
        {BonusSimulator::Monkey, monkeyBonusGame},
        {BonusSimulator::HolyRing, holyringBonusGame},
        {BonusSimulator::Oz, ozBonusGame},
        {BonusSimulator::Classical, classicalBonusGame},
        {BonusSimulator::Cat, catBonusGame},
        {BonusSimulator::Christmas, christmasBonusGame},
        {BonusSimulator::Halloween, halloweenBonusGame},
        {BonusSimulator::Vuzod, vuzodBonusGame},
        {BonusSimulator::CnDragon, cnDragonBonusGame},
        {BonusSimulator::Lion, lionBonusGame},
        {BonusSimulator::Pig, pigBonusGame},
        {BonusSimulator::Xmas, xmasBonusGame},
        {BonusSimulator::NewYear, newyearBonusGame},
        {BonusSimulator::Candy, candyBonusGame},
        {BonusSimulator::ClassicalLadder, jackpotClassicalBonus},
        {BonusSimulator::PharaohLadder, jackpotPharaohBonus},
        {BonusSimulator::VuzodLadder, jackpotVuzodBonus},
        {BonusSimulator::EagleLadder, jackpotEagleBonus},
    };
    const auto* found = std::ranges::find(kGames, game, &std::pair<BonusSimulator, Simulator>::first);
    return found == std::end(kGames) ? nullptr : found->second;
}

namespace {

/// The machines' own games, by level key, for the run.
struct OwnSimulators {
    // The keys are owned strings, so a registration does not depend on the life of the caller's
    // view.
    std::unordered_map<std::string, Simulator> byKey;
};

} // namespace

// A second registration for the same key replaces the first.
void addOwnSimulator(std::string_view levelKey, Simulator game) {
    engine::Registry::get<OwnSimulators>().byKey[std::string(levelKey)] = game;
}

Simulator simulatorFor(std::string_view levelKey, bool jackpotBet) {
    const SimulatorRow& row = MachineRows::of(levelKey).simulator;
    // Tested before the registered games, so a ladder wins over a machine's own game at a jackpot
    // bet. Without a ladder in the row, the same bet falls through to the plain game.
    if (jackpotBet && row.jackpotGame != BonusSimulator::None) {
        return simulatorOf(row.jackpotGame);
    }
    const auto& own = engine::Registry::get<OwnSimulators>().byKey;
    if (const auto found = own.find(std::string(levelKey)); found != own.end()) {
        return found->second;
    }
    // A row that names no game ends here with None, and so with null.
    return simulatorOf(row.bonusGame);
}

} // namespace TestBonusGames
