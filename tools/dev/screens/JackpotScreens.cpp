#include "app/SampleMachines.h"
#include "jackpots/JackpotDisplay.h"
#include "jackpots/JackpotTable.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "machine/MachineServices.h"
#include "tools/dev/ScreenTable.h"

using namespace machine;

namespace {

constexpr const char* kMachine = SampleMachines::kShipped;
constexpr std::int64_t kWin = 24'680'000;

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
    screens.add("jackpots/display", showDisplay).onMachine(kMachine);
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
