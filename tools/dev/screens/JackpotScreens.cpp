#include "jackpots/JackpotDisplay.h"
#include "jackpots/JackpotTable.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "themes/rorovadarurozav/JackpotIllustrationBoardLayer.h"
#include "tools/dev/ScreenTable.h"

using namespace machine;

namespace {

constexpr const char* kMachine = "OrchardNew";
constexpr std::int64_t kWin = 24'680'000;

void addCentred(Driver& game, engine::Node* popup) {
    popup->setPosition(engine::screenCenter());
    game.scene()->addChild(popup);
}

/// The plain display on a machine that does not use it.
void showDisplay(Driver&) {
    constexpr float kPitch = 70;
    JackpotDisplay& display = GameMainLayer::Instance()->jackpots();
    engine::Vec2 place = engine::screenCenter();
    const auto holder = [&] {
        auto* node = rootLayer().add<engine::Node>();
        node->setPosition(std::exchange(place, place + engine::Vec2{0, kPitch}));
        return node;
    };
    display.m_tipHolder = holder();
    display.m_labelHolders = {holder(), holder(), holder()};
    display.initJackpotData();
    display.updateJackpotData();
    display.addJackpotTip(false);
}

void showWon(Driver& game, const char* levelKey) {
    gameState().setCurrLevelCsvName(levelKey);
    JackpotWonLayer* popup = JackpotWonLayer::create(nullptr, JACKPOT_MAJOR);
    popup->setWinAndType(kWin, JACKPOT_MAJOR);
    addCentred(game, popup);
}

/// A ladder plays for the pools of the machine in play. Its own themes have none, and no spin there opens it,
/// so one with jackpots is shown with its own art playing for the pools of a machine that has them.
void addLadder(ScreenTable& screens, const char* levelKey, const ladder::Variant& variant) {
    const auto open = [&variant](Driver& game) {
        if (variant.hasJackpots) {
            gameState().setCurrLevelCsvName(kMachine);
        }
        reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
        engine::director().pushScene(JackpotLadderGame::scene(variant));
        game.step();
    };
    screens.add(std::string("jackpots/ladder/") + levelKey, open).onMachine(levelKey);
}

} // namespace

void addJackpotScreens(ScreenTable& screens) {
    screens.popup<JackpotTable>("jackpots/table").onMachine(kMachine);
    screens.popup<JackpotIllustrationBoardLayer>("jackpots/board");
    screens.add("jackpots/display", showDisplay).onMachine(kMachine);
    screens.add("jackpots/won", [](Driver& game) { showWon(game, "ZiDozez"); });
    screens.add("jackpots/won-fitted", [](Driver& game) { showWon(game, "VevivOzovivezu"); });
    screens.add("jackpots/win", [](Driver& game) {
        auto* popup = JackpotWinLayer::create(nullptr, "JackpotWinLayer", "Vuzid_JackpotWin", JACKPOT_MINOR);
        popup->setCoinNum(kWin);
        addCentred(game, popup);
    });
    screens.add("jackpots/win-tip", [](Driver& game) {
        auto* popup = JackpotWinTipLayer::create(nullptr, "jackPotGrandLayer", "Socre_ViziRirid_JackPotWin",
                                                 JACKPOT_MINI);
        popup->setCoinNum(kWin);
        game.scene()->addChild(popup);
    });
    screens
        .add("jackpots/grand",
             [](Driver& game) { JackpotGrandWinLayer::open(game.scene())->setGrandCoinNum(kWin); })
        .shotAfter(3);

    addLadder(screens, "Vuzod", ladder::kVuzod);
    addLadder(screens, "Classical", ladder::kClassical);
    addLadder(screens, "Pharaoh", ladder::kPharaoh);
    addLadder(screens, "Eagle", ladder::kEagle);
    addLadder(screens, "DivuriVivovo_r2", ladder::kGoldenLamps);
    screens.add("jackpots/ladder-result", [](Driver& game) {
        gameState().bonus.bonusGameWin = kWin;
        game.scene()->addChild(JackpotBonusOver::create(nullptr, ladder::kLastJackpot));
    });
}
