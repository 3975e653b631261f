#pragma once

#include "machine/BonusSimulation.h"

#include <string_view>

/// The classic bonus games that the return-to-player run can play as plain draws (`TestBonusGames`), each for
/// the machines whose rows name it. A row is data, and names a game rather than holding its function; a
/// themed machine's own game comes with its entry (`simulateBonus`).
enum class BonusSimulator {
    None,
    Kangaroo,
    Ship,
    Panda,
    Ice,
    Furor,
    China,
    Egypt,
    Fish,
    Europe,
    Japan,
    India,
    Zeus,
    Wolf,
    War,
    Gorilla,
    Arab,
    Cowboy,
    Vantor,
    Pharaoh,
    Maya,
    Terracotta,
    Sparta,
    Thor,
    CrockGold,
    GoldenLamps,
    Monkey,
    HolyRing,
    Oz,
    Classical,
    Cat,
    Christmas,
    Halloween,
    Vuzod,
    CnDragon,
    Lion,
    Pig,
    Xmas,
    NewYear,
    Candy,
    ClassicalLadder,
    PharaohLadder,
    VuzodLadder,
    EagleLadder,
};

namespace TestBonusGames {

using BonusSimulation::Simulator;
using BonusSimulation::Stake;

/// The function that plays a classic game; null for none.
Simulator simulatorOf(BonusSimulator game);

/// Plays `game` for the machine `levelKey`, in place of what its row names: its entry's own game.
void addOwnSimulator(std::string_view levelKey, Simulator game);

/// The level key's game: at a jackpot bet the ladder that its row names, if any; else its own game, or the
/// classic game that its row names. `jackpotBet` tells the ladders from the plain games on the machines that
/// have both. Null for a key without one.
Simulator simulatorFor(std::string_view levelKey, bool jackpotBet);

} // namespace TestBonusGames

/// What the return-to-player run plays for a machine in place of its scenes (its bonus games as plain
/// draws). A part of its row (machine/MachineRow.h).
struct SimulatorRow {
    /// Played wherever real play would push the bonus scene; none for a machine without a bonus game.
    BonusSimulator bonusGame = BonusSimulator::None;
    /// Played in its place at a bet that reaches the machine's jackpots, on a machine that has both.
    BonusSimulator jackpotGame = BonusSimulator::None;
};
