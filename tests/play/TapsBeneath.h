// Taps on the machine's own buttons while a popup over it stands: what a tap that the popup lets pass can
// reach.
#pragma once

#include "dialogs/OptionsLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/PayTableLayer.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TouchesBeneath.h"
#include "themes/link/LinkChoicePopup.h"

#include <functional>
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

/// A link machine's choice of free spins or a round over its reels (`choice` finds it, and nothing once it
/// has gone): before its answer it takes every tap, also one beside both pictures; once `answer` is tapped it
/// lets every tap through to the machine, whose buttons wait while the answer is carried out, for as many as
/// `taps` rounds of taps until it goes.
inline void expectTheChoiceLetsTapsThroughOnlyAfterItsAnswer(MachineTest& test,
                                                             const std::function<LinkChoicePopup*()>& choice,
                                                             const char* answer, int taps) {
    ASSERT_NE(choice(), nullptr);
    const engine::RefPtr<TouchesBeneath> beneath = test.scene()->add<TouchesBeneath>();
    beneath->enableTouches(choice()->touchPriority() + 1, false);
    EXPECT_THAT(tapTheMachineBeneath(test), testing::IsEmpty());
    EXPECT_EQ(beneath->touches, 0);
    ASSERT_FALSE(choice()->hasAnswered()) << "a tap beside both pictures answers nothing";

    ASSERT_TRUE(test.tapMember(answer));
    for (int round = 0; round < taps && choice(); ++round) {
        EXPECT_THAT(tapTheMachineBeneath(test), testing::IsEmpty()) << round;
    }
    EXPECT_GT(beneath->touches, 0) << "the taps after the answer passed";
    beneath->removeFromParent();
}
