#include "devtools/SimulatorRow.h"

#include "devtools/TestBonusGames.h"
#include "machine/MachineRow.h"

#include <algorithm>
#include <utility>

namespace TestBonusGames {

Simulator simulatorOf(BonusSimulator game) {
    static constexpr std::pair<BonusSimulator, Simulator> kGames[] = {
        {BonusSimulator::Kangaroo, kangarooBonusGame},
        {BonusSimulator::Ship, shipBonusGame},
        {BonusSimulator::Vezuriz, vezurizBonusGame},
        {BonusSimulator::Dazov, dazovBonusGame},
        {BonusSimulator::Panda, pandaBonusGame},
        {BonusSimulator::Ice, iceBonusGame},
        {BonusSimulator::Furor, furorBonusGame},
        {BonusSimulator::China, chinaBonusGame},
        {BonusSimulator::Vampire, VampireBonusGame},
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
        {BonusSimulator::Sun, sunBonusGame},
        {BonusSimulator::AustruliaNew, austruliaNewBonusGame},
        {BonusSimulator::Vuvuzedoruzur, vuvuzedoruzurBonusGame},
        {BonusSimulator::RivavAvo, rivavavoBonusGame},
        {BonusSimulator::Zaraz, zarazBonusGame},
        {BonusSimulator::Candy, candyBonusGame},
        {BonusSimulator::ZivUdo, zivudoBonusGame},
        {BonusSimulator::Ravo, ravoBonusGame},
        {BonusSimulator::Vezedur, vezedurBonusGame},
        {BonusSimulator::Zevo, zevoBonusGame},
        {BonusSimulator::RereriNew, rererinewBonusGame},
        {BonusSimulator::OrchardJackpot, orchardJackpotBonusGame},
        {BonusSimulator::VovaroBottles, vovaroBonusGame},
        {BonusSimulator::TaobaoBoxes, taobaoBonusGame},
        {BonusSimulator::CollectedPot, dodozadERBonusGame},
        {BonusSimulator::ZozoVoreJackpot, zozovoreJackpotBonusGame},
        {BonusSimulator::ClassicalLadder, jackpotClassicalBonus},
        {BonusSimulator::PharaohLadder, jackpotPharaohBonus},
        {BonusSimulator::VuzodLadder, jackpotVuzodBonus},
        {BonusSimulator::EagleLadder, jackpotEagleBonus},
    };
    const auto* found = std::ranges::find(kGames, game, &std::pair<BonusSimulator, Simulator>::first);
    return found == std::end(kGames) ? nullptr : found->second;
}

Simulator simulatorFor(std::string_view levelKey, bool jackpotBet) {
    const SimulatorRow& row = MachineRows::of(levelKey).simulator;
    return simulatorOf(jackpotBet && row.jackpotGame != BonusSimulator::None ? row.jackpotGame
                                                                             : row.bonusGame);
}

} // namespace TestBonusGames
