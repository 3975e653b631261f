#pragma once

#include <cstdint>
#include <string_view>

/// The bonus games that the return-to-player run can play as plain draws (`TestBonusGames`), each for the
/// machines whose rows name it. A row is data, and names a game rather than holding its function.
enum class BonusSimulator {
    None,
    Kangaroo,
    Ship,
    Vezuriz,
    Dazov,
    Panda,
    Ice,
    Furor,
    China,
    Vampire,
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
    Sun,
    AustruliaNew,
    Vuvuzedoruzur,
    RivavAvo,
    Zaraz,
    Candy,
    ZivUdo,
    Ravo,
    Vezedur,
    Zevo,
    RereriNew,
    OrchardJackpot,
    VovaroBottles,
    TaobaoBoxes,
    CollectedPot,
    ZozoVoreJackpot,
    ClassicalLadder,
    PharaohLadder,
    VuzodLadder,
    EagleLadder,
};

namespace TestBonusGames {

/// What a bonus game is played for.
struct Stake {
    std::int64_t lineBet = 0;
    int lines = 0;      ///< Of the machine's reels.
    int tableLines = 0; ///< As its level table counts them.
    int betIndex = 0;   ///< For the jackpot tiers.
};

/// A bonus game as plain draws, with no screen: the coins it wins.
using Simulator = std::int64_t (*)(const Stake&);

/// The function that plays a game; null for none.
Simulator simulatorOf(BonusSimulator game);

/// The level key's game, as its machine's row names it; `jackpotBet` tells the ladders from the plain games
/// on the machines that have both. Null for a key without one.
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
