/*
 * Registers the pictures of free spins, respins and bonus features, each on a running machine.
 * addFeature is the usual way in: it writes sample counts and wins into the shared line logic and
 * game state, then hands the machine's GameMainLayer to the entry's opener. An opener either calls
 * the screen's own effects, as play does, or creates a result or choice layer and puts it on the
 * root layer through show. Delays separate moments of one effect that several entries share.
 */
#include "app/SampleMachines.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/freespins/choices/ChooseFsNumLayer.h"
#include "machine/freespins/results/CustomFreeSpinOverLayer.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RespinLayer.h"
#include "machine/screen/MachineExit.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/SamplePickGame.h"

#include <fmt/format.h>

using namespace machine;

namespace {

constexpr int kSpins = 12;
// The two wins differ, so that a result showing both makes clear which figure stands where.
constexpr std::int64_t kWin = 1'284'500;
constexpr std::int64_t kRepeatWin = 3'910'000;

/// Opens over a machine whose features have all just won something.
template <class Open>
Screen& addFeature(ScreenTable& screens, const std::string& name, Open open,
                   std::string key = SampleMachines::kShipped) {
    return screens
        .add("free-spins/" + name,
             [open](Driver&) {
                 // The state is written when the entry is opened, not when it is registered, since
                 // it belongs to the machine then in play.
                 DataCenter& state = gameState();
                 lineLogic().setCurrFreeSpinTimes(kSpins);
                 state.freeSpin.roundCount = kSpins;
                 state.addLastWin(kWin);
                 state.setFreeSpinWinCoinFirst(kWin);
                 state.setFreeSpinWinCoinSecond(kRepeatWin);
                 state.bonus.bonusGameWin = kWin;
                 // The instance is dereferenced, so the machine's screen must already be up;
                 // onMachine below provides it.
                 open(*GameMainLayer::Instance());
             })
        .onMachine(std::move(key));
}

// Hands the layer back under its own type, so that a caller can go on to set a win or a count on
// it once it is on the root layer. The layer must not be null where such a call follows.
template <class Layer>
Layer* show(Layer* layer) {
    rootLayer().addChild(layer);
    return layer;
}

void addRoundScreens(ScreenTable& screens) {
    addFeature(screens, "banner", [](GameMainLayer& screen) { screen.playFreeSpinEffect(); }).shotAfter(1);
    // The same banner on a machine of each family, each in its own look.
    for (std::size_t family = 0; family < SampleMachines::kOneOfEachFamily.size(); ++family) {
        // Names count from 1 and the array from 0, so the machine at index 0 gives
        // "banner-of-family-1".
        addFeature(
            screens, fmt::format("banner-of-family-{}", family + 1),
            [](GameMainLayer& screen) { screen.playFreeSpinEffect(); },
            SampleMachines::kOneOfEachFamily[family])
            .shotAfter(1);
    }
    // The opener is the same as the banner's; only the shot comes later, at 4 seconds instead of
    // 1, further along the same effect.
    addFeature(screens, "round", [](GameMainLayer& screen) { screen.playFreeSpinEffect(); }).shotAfter(4);
    addFeature(screens, "result", [](GameMainLayer& screen) { screen.addFreeSpinOverEffect(); });
    // The same result on each machine, in the window and crest of its own look.
    for (const std::string& key : catalogueKeys()) {
        addFeature(
            screens, "result/" + key, [](GameMainLayer& screen) { screen.addFreeSpinOverEffect(); }, key);
    }
    // The same result, with its RESPIN drawer, dressed in the frame of a machine of each family.
    for (std::size_t family = 0; family < SampleMachines::kOneOfEachFamily.size(); ++family) {
        addFeature(
            screens, fmt::format("result-of-family-{}", family + 1),
            [](GameMainLayer& screen) { screen.addFreeSpinOverEffect(); },
            SampleMachines::kOneOfEachFamily[family]);
    }
    addFeature(screens, "repeat-offer", [](GameMainLayer&) {
        // The sale window is opened before the layer, so that the offer finds it already running.
        RespinBuyLayer::openSaleWindow();
        RespinBuyLayer::open(&rootLayer());
    });
    // The offer that a result's RESPIN opens, in the look of the result it comes from.
    for (std::size_t family = 0; family < SampleMachines::kOneOfEachFamily.size(); ++family) {
        addFeature(
            screens, fmt::format("repeat-offer-of-family-{}", family + 1),
            [](GameMainLayer&) {
                RespinBuyLayer::openSaleWindow();
                RespinBuyLayer::open(&rootLayer(), RespinBuyLayer::AppearType::FromResult);
            },
            SampleMachines::kOneOfEachFamily[family]);
    }
    addFeature(screens, "repeat-result", [](GameMainLayer& screen) {
        show(FreespinOver::create(&screen, FreespinOver::Kind::Repeat));
    }).shotAfter(4);
    addFeature(screens, "counted-result", [](GameMainLayer& screen) {
        // Both values are static state that the result does not get as arguments, so they are set
        // before it is created.
        DataCenter::setIsBuyRepeat(true);
        DataCenter::setRepeatTime(3600);
        show(FreespinOver::create(&screen, FreespinOver::Kind::Single));
    }).shotAfter(4);
    addFeature(screens, "repeat-summary", [](GameMainLayer& screen) { show(RespinLayer::create(&screen)); });
}

void addThemedScreens(ScreenTable& screens) {
    addFeature(screens, "themed-banner", [](GameMainLayer& screen) {
        show(CustomFreeSpinLayer::create(&screen, "Sample_FreeSpinStart"));
    });
    addFeature(screens, "themed-result", [](GameMainLayer& screen) {
        show(CustomFreeSpinOverLayer::create(&screen, "Sample_FreeSpinOver"))->setFreeSpinTotalCount(kSpins);
    });
    addFeature(screens, "respin-result", [](GameMainLayer& screen) {
        show(CustomRespinOverLayer::create(&screen))->setWinCoin(kWin);
    }).shotAfter(2);
    addFeature(screens, "respin-win", [](GameMainLayer& screen) {
        show(CustomRespinWinLayer::create(&screen, "Sample_ReSpinOver"))->setWinNum(kWin);
    });
    addFeature(screens, "count-choice", [](GameMainLayer&) {
        // The text holds three choices parted by semicolons, each a pair of numbers: as the first
        // falls from 15 to 5, the second rises from 2 to 8. The name is built when the entry
        // opens, so its prefix is the key of the machine in play.
        show(ChooseFsNumLayer::createFrom(levelKey() + "_ChooseFsNum", "15,2;10,4;5,8"));
    });
    addFeature(
        screens, "dragon-choice", [](GameMainLayer& screen) { screen.freeSpins().showSelectLayer(); },
        "QDragon");
}

// The unnamed namespace keeps this apart from the global addBonusScreens in BonusScreens.cpp. If
// that one were declared here too, the unqualified call in addFreeSpinScreens would be ambiguous.
void addBonusScreens(ScreenTable& screens) {
    addFeature(screens, "bonus-banner", [](GameMainLayer& screen) { screen.playBonusEffect(); }).shotAfter(1);
    addFeature(screens, "bonus-result", [](GameMainLayer& screen) {
        screen.bonus().displayBonusWinAnima();
    }).shotAfter(2);
    // Pushes a whole scene over the machine, where the other openers stay within the machine's
    // own.
    addFeature(screens, "pick-game",
               [](GameMainLayer&) { engine::director().pushScene(SamplePickGame::createScene()); });
    addFeature(
        screens, "gift-choice", [](GameMainLayer& screen) { screen.playBonusEffect(); }, "Zezi")
        .shotAfter(3.9f);
    // The bell opened, its prize shown and the gift box dimmed with its own.
    screens
        .add("free-spins/gift-opened",
             [](Driver& game) {
                 // Registered without addFeature, whose openers get no Driver and so could neither
                 // wait nor tap. The sample wins are therefore not written here.
                 GameMainLayer::Instance()->playBonusEffect();
                 // Gives the choice time to come up before the tap; the "gift-choice" entry
                 // catches the same effect at 3.9 seconds.
                 game.wait(5);
                 game.tapMember("giftChoice1");
             })
        .onMachine("Zezi")
        .shotAfter(1.8f);
    addFeature(
        screens, "leave-pot",
        [](GameMainLayer& screen) {
            // The coins are booked before the note is asked for, so that there is a collected
            // bonus to leave behind.
            gameState().addBonusCollectCoin(kWin);
            screen.part<MachineExit>().leaveLayerNote();
        },
        "Raze");
}

} // namespace

void addFreeSpinScreens(ScreenTable& screens) {
    addRoundScreens(screens);
    addThemedScreens(screens);
    addBonusScreens(screens);
}
