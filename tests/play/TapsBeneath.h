// Taps on the machine's own buttons while a popup over it stands: what a tap that the popup lets pass can
// reach.
#pragma once

#include "dialogs/OptionsLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/PayTableLayer.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"

#include <string>
#include <vector>

/// Taps the spin button, a bet button, the pay table, the options and the way home, as a player would, and
/// tells what answered: "spin", "bet", "pay table", "options" or "home". Nothing answers while the machine
/// plays a feature.
inline std::vector<std::string> tapTheMachineBeneath(MachineTest& test) {
    std::vector<std::string> answered;
    DataCenter& state = machine::gameState();
    const int spins = state.getTotalSpinNum();
    const int bet = state.getLastBetValueIdx();
    const GameMainLayer* screen = GameMainLayer::Instance();
    test.tapMember("spin_button");
    test.step();
    if (state.getTotalSpinNum() != spins || screen->getSpinStage() != SPIN_STAGE_IDLE) {
        answered.emplace_back("spin");
    }
    test.tapMember("raise_bet");
    test.step();
    if (state.getLastBetValueIdx() != bet) {
        answered.emplace_back("bet");
    }
    for (const auto& [button, name] :
         {std::pair{"pay_table", "pay table"}, std::pair{"options", "options"}}) {
        test.tapMember(button);
        test.wait(0.1f);
        if (!test.findAll<PayTableLayer>().empty() || !test.findAll<OptionsLayer>().empty()) {
            answered.emplace_back(name);
            break;
        }
    }
    test.tapMember("home");
    test.wait(0.1f);
    if (GameMainLayer::Instance() != screen || !screen->isRunning() || state.getIsBackToMap()) {
        answered.emplace_back("home");
    }
    return answered;
}
