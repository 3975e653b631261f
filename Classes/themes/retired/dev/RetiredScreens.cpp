#include "themes/retired/RetiredFamily.h"

#include "app/RetiredMachines.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/dedad/GameModeDedad.h"
#include "themes/retired/duvuzi/GameModeDuvuzi.h"
#include "themes/retired/rorovur/RorovurGameLayer.h"
#include "themes/retired/ruvudaz/GameModeRuvUdaz.h"
#include "themes/retired/ruzovide/GameModeRuzovIde.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/taobao/TaobaoGameLayer.h"
#include "themes/retired/varozavo/VarozavoGameLayer.h"
#include "themes/retired/vav/RioGameLayer.h"
#include "themes/retired/voltaic/VoltaicGameLayer.h"
#include "themes/retired/vovur/GameModeVovur.h"
#include "themes/retired/zadadi/ZadadiGameLayer.h"
#include "themes/retired/zarer/GameModeZarer.h"
#include "themes/retired/zazariro/GameModeZazariro.h"
#include "themes/retired/zezuzu/ZezUzuGameLayer.h"
#include "themes/retired/zovudirazavi/GameModeZovudIrazavi.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "themes/retired/zuza/ZuzaBonusGame.h"
#include "themes/retired/zuza/ZuzaGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Spins onto the grid.
void spinOnto(Driver& game, const RiggedGrid& grid) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigAsDrawn(grid);
}

/// The same, and waits until the spin's presentation plays the effect.
void spinUntilEffect(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    spinOnto(game, grid);
    game.waitUntil([effect] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

void riseFruitReel(Driver& game) {
    spinUntilEffect(game, smallWinOnFirstLine(), VovurRules::kFruitRise);
}

void rollDice(Driver& game) {
    spinUntilEffect(game, {"01234", "5B678", "01234"}, ZarerRules::kDice);
}

/// A round of free spins, started without the spin that awards it.
void playFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

/// Free spins whose every spin turns its middle reel into a big wild.
void playWildReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 1, 0, 0};
    });
    playFreeSpins(game);
}

void gatherSymbol(Driver& game) {
    spinUntilEffect(game, {"01234", "5B678", "01234"}, RorovurRules::kChangeToWild);
}

void freezeCells(Driver& game) {
    spinUntilEffect(game, {"01234", "56780", "88834", "12345"}, ZezUzuRules::kFreeze);
}

void bonusReel(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0}; });
    spinUntilEffect(game, {"01234", "5B780", "12345", "23456"}, ZezUzuRules::kBigWildReel);
}

void sendWave(Driver& game) {
    spinUntilEffect(game, {"01234", "88834", "56780"}, DedadRules::kWave);
}

/// A winning free spin, whose wave the badge counts.
void countWaves(Driver& game) {
    playFreeSpins(game);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn({"01234", "88834", "56780"});
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == DedadRules::kMultiplierBadge; },
                   kLongestSpin);
}

void sendBones(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    spinUntilEffect(game, {"01234", "5B678", "01234"}, ZadadiRules::kBones);
}

/// The award whose scatters turn into the lowest symbol, which the free spins then hold.
void chooseSymbol(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolType = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}; });
    spinUntilEffect(game, {"01234", "SSS34", "01234"}, ZadadiRules::kChosenSymbol);
}

void drawRowWilds(Driver& game) {
    spinUntilEffect(game, {"01234", "W123B", "56780"}, ZazariroRules::kBonusWilds);
}

void showTaiji(Driver& game) {
    spinUntilEffect(game, {"01234", "SSS34", "01234"}, ZazariroRules::kChangeType);
}

/// The free spins of an award that draws the first symbol type, three of which land on each free spin and
/// fill their reels.
void fillReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolType = {1, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    showTaiji(game);
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == ZazariroRules::kChangeToSame; }, 60);
}

void gatherWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    spinUntilEffect(game, {"11234", "5B678", "31234"}, RuzovIdeRules::kChangeToWild);
}

/// Free spins whose every spin turns two reels into tall wilds.
void standTallWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    playFreeSpins(game);
}

void runTiger(Driver& game) {
    spinUntilEffect(game, {"01234", "567B8", "12345"}, VarozavoRules::kTigerRun);
}

/// Free spins whose every spin places a pair on the second and third reels.
void placePairs(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecSymbolShowCol = {1, 0, 1, 0, 0, 0};
    });
    playFreeSpins(game);
}

void stoneReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 1};
    });
    spinUntilEffect(game, {"01234", "5B678", "01234"}, DuvuziRules::kBigWilds);
}

/// Free spins that hold the fourth reel and show two statues a spin.
void holdColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 1};
    });
    playFreeSpins(game);
}

/// Free spins whose every wild draws x3.
void multiplyWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    playFreeSpins(game);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn({"0W0W0", "12345", "23456"});
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == ZuzaRules::kWildMultipliers; },
                   kLongestSpin);
}

void discharge(Driver& game) {
    spinUntilEffect(game, {"12345", "5B678", "12345"}, VoltaicRules::kChangeToWild);
}

void valueScatters(Driver& game) {
    spinUntilEffect(game, {"01234", "SSS34", "01234"}, VoltaicRules::kScatterValues);
}

void openZuzaBonus(Driver& game) {
    engine::director().pushScene(ZuzaBonusGame::scene());
    game.step();
}

/// A scatter on the bottom row, whose row the sweep turns wild.
void sweepRow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
    });
    spinUntilEffect(game, {"01234", "56781", "S3456"}, TaobaoRules::kSweep);
}

void openTaobaoBoxes(Driver& game) {
    engine::director().pushScene(TaobaoBonusGame::scene());
    game.step();
}

/// The boxes once the rules have been read, and the first one opened.
void openTaobaoBox(Driver& game) {
    openTaobaoBoxes(game);
    auto* boxes = game.waitFor<TaobaoBonusGame>(5);
    game.wait(TaobaoBonusGame::kIntroSeconds + 0.1f);
    if (boxes && !boxes->boxes().empty()) {
        game.tap(boxes->boxes()[2]->getTouchSprite());
    }
}

void winRuvUdaz(Driver& game) {
    spinOnto(game, {"234567", "222456", "345678"});
}

void winZovudIrazavi(Driver& game) {
    spinOnto(game, {"12345", "00067", "23456"});
}

void burnFirstReel(Driver& game) {
    spinUntilEffect(game, {"078782", "037742", "072782"}, RuvUdazRules::kBigSymbol);
}

void freezeLastReel(Driver& game) {
    spinUntilEffect(game, {"734561", "233461", "783461"}, RuvUdazRules::kBigSymbol);
}

/// Free spins that hold the last reel, which freezes.
void holdIceColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 0, 0, 0, 0, 1}; });
    playFreeSpins(game);
}

/// A bonus symbol that brings two half-shown big wilds.
void bringBigWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    spinUntilEffect(game, {"01234", "5B678", "01234"}, ZovudIrazaviRules::kBonusBigWilds);
}

/// Free spins that turn two bananas a spin wild.
void markBananas(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    playFreeSpins(game);
}

/// The star pick with its first reward turned.
void turnZuverevReward(Driver& game) {
    engine::director().pushScene(BonusZuverevGame::scene());
    auto* stars = game.waitFor<BonusZuverevGame>(5);
    game.wait(BonusZuverevGame::kOpeningSeconds + 0.1f);
    if (stars && !stars->rewards().empty()) {
        game.tap(stars->rewards()[4]->touchSprite());
    }
}

/// Two medals, which fly into the row.
void flyMedals(Driver& game) {
    spinUntilEffect(game, {"B1234", "56781", "2345B"}, RioRules::kMedals);
}

/// Five medals rest in the row, and the sixth fills it.
void fillMedalRow(Driver& game) {
    if (auto* screen = dynamic_cast<RioGameLayer*>(GameMainLayer::Instance())) {
        for (int slot = 0; slot < RioGameLayer::kSlots - 1; ++slot) {
            screen->setInitCreateFixUnit(slot, slot % 2 == 0 ? RIO_GOLD : RIO_SILVER);
        }
    }
    spinUntilEffect(game, {"01234", "5B781", "23456"}, RioRules::kMedals);
}

} // namespace

void RetiredFamily::addDevScreens(ScreenTable& screens) {
    screens.add("vovur/rise", riseFruitReel).onMachine("Vovur").shotAfter(0.7f);
    screens.add("vovur/raised", riseFruitReel).onMachine("Vovur").shotAfter(1.6f);
    screens.add("zarer/dice", rollDice).onMachine("Zarer").shotAfter(2.2f);
    screens.add("zarer/wild-reel", playWildReels).onMachine("Zarer").shotAfter(7.5f);
    screens.add("rorovur/gather", gatherSymbol).onMachine("Rorovur").shotAfter(0.8f);
    screens.add("rorovur/wilds", gatherSymbol).onMachine("Rorovur").shotAfter(2.2f);
    screens.add("rorovur/moving-wilds", playFreeSpins).onMachine("Rorovur").shotAfter(7);
    screens.add("rorovur/moved", playFreeSpins).onMachine("Rorovur").shotAfter(13);
    screens.add("dedad/wave", sendWave).onMachine("Dedad").shotAfter(1);
    screens.add("dedad/moving", sendWave).onMachine("Dedad").shotAfter(4.7f);
    screens.add("dedad/badge", countWaves).onMachine("Dedad").shotAfter(0.6f);
    screens.add("voltaic/discharge", discharge).onMachine("Voltaic").shotAfter(0.8f);
    screens.add("voltaic/wilds", discharge).onMachine("Voltaic").shotAfter(2.2f);
    screens.add("voltaic/scatters", valueScatters).onMachine("Voltaic").shotAfter(0.8f);
    screens.add("voltaic/free-spin", playFreeSpins).onMachine("Voltaic").shotAfter(7);
    screens.add("zazariro/bonus", drawRowWilds).onMachine("Zazariro").shotAfter(0.6f);
    screens.add("zazariro/wilds", drawRowWilds).onMachine("Zazariro").shotAfter(1.6f);
    screens.add("zazariro/taiji", showTaiji).onMachine("Zazariro").shotAfter(1.2f);
    screens.add("zazariro/free-spin", fillReels).onMachine("Zazariro").shotAfter(2.5f);
    screens.add("zezuzu/freeze", freezeCells).onMachine("ZezUzu").shotAfter(1.2f);
    screens.add("zezuzu/respin", freezeCells).onMachine("ZezUzu").shotAfter(4.5f);
    screens.add("zezuzu/big-wild", bonusReel).onMachine("ZezUzu").shotAfter(2.6f);
    screens.add("duvuzi/stone", stoneReels).onMachine("Duvuzi").shotAfter(0.5f);
    screens.add("duvuzi/big-wilds", stoneReels).onMachine("Duvuzi").shotAfter(1.2f);
    screens.add("duvuzi/held-column", holdColumn).onMachine("Duvuzi").shotAfter(7);
    screens.add("zovudirazavi/rest").onMachine("Zovudirazavi").shotAfter(1);
    screens.add("zovudirazavi/win", winZovudIrazavi).onMachine("Zovudirazavi").shotAfter(3.5f);
    screens.add("ruvudaz/rest").onMachine("RuvUdaz").shotAfter(1);
    screens.add("ruvudaz/win", winRuvUdaz).onMachine("RuvUdaz").shotAfter(3.5f);
    screens.add("zovudirazavi/bonus", bringBigWilds).onMachine("Zovudirazavi").shotAfter(0.2f);
    screens.add("zovudirazavi/pushed", bringBigWilds).onMachine("Zovudirazavi").shotAfter(1.6f);
    screens.add("zovudirazavi/free-spins", playFreeSpins).onMachine("Zovudirazavi").shotAfter(7);
    screens.add("ruvudaz/fire", burnFirstReel).onMachine("RuvUdaz").shotAfter(0.8f);
    screens.add("ruvudaz/ice", freezeLastReel).onMachine("RuvUdaz").shotAfter(0.8f);
    screens.add("ruvudaz/held-column", holdIceColumn).onMachine("RuvUdaz").shotAfter(7);
    screens.add("ruzovide/gather", gatherWilds).onMachine("RuzovIde").shotAfter(0.5f);
    screens.add("ruzovide/wilds", gatherWilds).onMachine("RuzovIde").shotAfter(1.8f);
    screens.add("ruzovide/tall-wilds", standTallWilds).onMachine("RuzovIde").shotAfter(7);
    screens.add("varozavo/run", runTiger).onMachine("Varozavo").shotAfter(1);
    screens.add("varozavo/wilds", runTiger).onMachine("Varozavo").shotAfter(2.6f);
    screens.add("varozavo/big-wild", placePairs).onMachine("Varozavo").shotAfter(7);
    screens.add("zuza/bonus-offer", openZuzaBonus).onMachine("Zuza").shotAfter(3.6f);
    screens.add("zuza/multipliers", multiplyWilds).onMachine("Zuza").shotAfter(0.8f);
    screens.add("zadadi/bones", sendBones).onMachine("Zadadi").shotAfter(0.3f);
    screens.add("zadadi/wilds", sendBones).onMachine("Zadadi").shotAfter(1.4f);
    screens.add("zadadi/chosen", chooseSymbol).onMachine("Zadadi").shotAfter(0.5f);
    screens.add("zadadi/held", chooseSymbol).onMachine("Zadadi").shotAfter(25);
    screens.add("taobao/sweep", sweepRow).onMachine("Taobao").shotAfter(0.3f);
    screens.add("taobao/wilds", sweepRow).onMachine("Taobao").shotAfter(1.2f);
    screens.add("taobao/boxes-rules", openTaobaoBoxes).onMachine("Taobao").shotAfter(1);
    screens.add("taobao/boxes", openTaobaoBoxes).onMachine("Taobao").shotAfter(4.5f);
    screens.add("taobao/box-open", openTaobaoBox).onMachine("Taobao").shotAfter(1.2f);
    screens.add("vav/medals", flyMedals).onMachine("Vav").shotAfter(1.8f);
    screens.add("vav/row", flyMedals).onMachine("Vav").shotAfter(3.2f);
    screens.add("vav/reward", fillMedalRow).onMachine("Vav").shotAfter(3.8f);
    screens.add("vav/wild-reel", playFreeSpins).onMachine("Vav").shotAfter(7);
    screens.add("zuverev/big-wild", markBananas).onMachine("Zuverev").shotAfter(5.9f);
    screens.add("zuverev/wilds", markBananas).onMachine("Zuverev").shotAfter(7.5f);
    screens.add("zuverev/star-turned", turnZuverevReward).onMachine("Zuverev").shotAfter(1.2f);
    for (const RetiredBonusGame& game : retiredBonusGames()) {
        screens
            .add(fmt::format("retired/{}", game.name),
                 [&game](Driver& driver) {
                     engine::director().pushScene(game.scene());
                     driver.step();
                 })
            .onMachine(game.levelKey);
    }
    addBonusDevScreens(screens);
    addCatchPickClimbDevScreens(screens);
}
