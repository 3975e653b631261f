#include "engine/core/Log.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/DemoLeaveTip.h"
#include "machine/screen/FreeCoinInGameNode.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/screen/progress/DownModeProgressNode.h"
#include "machine/screen/progress/MoveProgressNode.h"
#include "tools/dev/ScreenTable.h"

namespace {

void spinUntilWin(Driver& game) {
    constexpr int kMaxPresses = 100;
    constexpr float kSecondsBetweenPresses = 4;
    const auto hasWon = [] { return DataCenter::SharedDataCenter()->getLastWin() != "0"; };
    for (int press = 0; press < kMaxPresses; ++press) {
        engine::post(ScreenMessage::kSpinPressed);
        if (game.waitUntil(hasWon, kSecondsBetweenPresses)) {
            return;
        }
    }
    engine::log::fault("{} did not win in {} presses of the spin button", game.options.machine, kMaxPresses);
}

void reopenWithGemBets(Driver& game) {
    machine::gameState().machine.gemBetMode = true;
    engine::director().replaceScene(GameScene::createScene());
    game.step();
}

/// Everything that the bars show only now and then.
void showIndicators(Driver& game) {
    constexpr int kBoostSeconds = 600;
    constexpr int kFreeSpins = 12;
    GameMainLayer& screen = *GameMainLayer::Instance();
    DataCenter::setDoubleExpTime(kBoostSeconds);
    DataCenter::setIsDoubleExp(true);
    screen.updateDoubleExpUI();
    machine::settings().setString(DataCenter::kPiggyCoinsKey, std::to_string(DataCenter::getPiggyCapacity()));
    engine::post(ScreenMessage::kBalanceGained);
    game.wait(2);

    screen.nodes().m_nodeTournament->setVisible(true);
    screen.setBetBtnStatus(false);
    screen.bets().getBetBtnStatus();
    screen.bets().addNewMaxBetTip();
    engine::post("lost_network");
    machine::lineLogic().setFreeSpinCount(kFreeSpins);
    engine::post(ScreenMessage::kShowFreeSpins);
}

void showMeters(Driver& game) {
    constexpr float kPitch = 200;
    machine::gameState().progress.downModeProgress = 56;
    machine::gameState().setCandyProgressTimer(4);
    engine::Vec2 place = engine::screenCenter() - engine::Vec2{1.5f * kPitch, 0};
    for (engine::Node* meter : std::initializer_list<engine::Node*>{
             DownModeProgressNode::createDownModeProgressNode(nullptr),
             CandyProgressNode::createCandyProgressNode(), MoveProgressNode::createMoveProgressNode(),
             FreeCoinInGameNode::create()}) {
        meter->setPosition(std::exchange(place, place + engine::Vec2{kPitch, 0}));
        game.scene()->addChild(meter);
    }
}

} // namespace

void addMachineScreens(ScreenTable& screens) {
    for (const std::string& key : catalogueKeys()) {
        screens.add("machine/" + key).onMachine(key);
        screens.add("machine/" + key + "/win", spinUntilWin).onMachine(key).shotAfter(0.6f);
    }
    screens.add("machine-screen/gem-bets", reopenWithGemBets).onMachine("OrchardNew");
    screens.add("machine-screen/indicators", showIndicators).onMachine("OrchardNew").shotAfter(0.5f);
    screens.add("machine-screen/meters", showMeters);
    screens.popup<DemoLeaveTip>("machine-screen/leave-trial");
}
