// The moments of the second set of wild-transform machines, for ./dev shots: each feature as it plays, its
// free spins, and Leaf Spirit's cards.

#include "themes/common/TransformFamily.h"

#include "machine/MachineServices.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/GameMode.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/sun/GameModeSun.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

using moments::enterFreeSpins;
using moments::spinOnto;

/// Free spins in which every spin draws this many of the machine's feature.
void freeSpinsWith(Driver& game, int count) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [count](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(count); });
    enterFreeSpins(game);
}

void woolBalls(Driver& game) {
    freeSpinsWith(game, 2);
}

void zombieBite(Driver& game) {
    spinOnto(game, {"34567", "0W345", "3456W"}, EFFECT_THEME_50);
}

void werewolves(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 1};
    });
    spinOnto(game, {"12345", "2B456", "34567"}, EFFECT_WILD_CHANGE_TO_BIGWILD);
}

void tigers(Driver& game) {
    spinOnto(game, {"00345", "00456", "00567"}, EFFECT_THEME_87);
}

void twoReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0};
    });
    enterFreeSpins(game);
}

void leafCards(Driver& game) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigSpin({"12345", "BBB45", "34567"});
    game.waitFor<BonusGameRereriNew>(kLongestSpin);
}

void pickCards(Driver& game) {
    leafCards(game);
    game.wait(1);
    for (BonusReward* card : game.findAll<BonusReward>()) {
        const BonusGameRereriNew* cards = game.find<BonusGameRereriNew>();
        if (!cards || cards->picksLeft() <= 0) {
            break;
        }
        game.tap(game.find("touch_sprite", card));
        game.wait(0.6f);
    }
}

/// The first free spin lands low symbols that alternate, and two figures drop onto it: its small wins let
/// the drop be seen rather than a celebration over it.
void giants(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(2); });
    enterFreeSpins(game);
    GameMainLayer& screen = *GameMainLayer::Instance();
    game.waitUntil([&screen] { return screen.getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn({"85858", "67676", "58585", "76767"});
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == EFFECT_THEME_88; }, kLongestSpin);
}

/// Every rose finds its kiss; in free spins one rose comes on each spin.
void rosesPaired() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
}

void roses(Driver& game) {
    rosesPaired();
    spinOnto(game, {"12345", "2B456", "B4567"}, EFFECT_THEME_87);
}

void rosesInFreeSpins(Driver& game) {
    rosesPaired();
    enterFreeSpins(game);
}

void multipliedWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    spinOnto(game, {"0W045", "34567", "345W7"}, EFFECT_THEME_87);
}

/// Free spins whose wild reel is the middle one.
void drumColumn(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBigWildFullCol = {1, 0, 0, 1, 0, 0}; });
    enterFreeSpins(game);
}

/// Free spins whose three suns start on the last reel, as a series that scatters start.
void suns(Driver& game) {
    if (auto* rules = dynamic_cast<GameModeSun*>(GameMainLayer::Instance()->getGameMode())) {
        for (int row = 0; row < SunRules::kTravellers; ++row) {
            rules->rules().setSpecialSymbolPos({.x = row, .y = reelConfig().getReelColumnNum() - 1}, row);
        }
    }
    enterFreeSpins(game);
}

/// Free spins with five wolves on each.
void wolves(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 0, 1}; });
    enterFreeSpins(game);
}

/// A bonus symbol whose drake turns the first and the last reel into big wilds.
void drakes(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 0, 0, 1};
    });
    spinOnto(game, {"12345", "23B56", "34567"}, EFFECT_THEME_87);
}

/// A base spin of 9s: the one wild that lands wins, and its reel grows a big wild.
void foxWild(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
    spinOnto(game, {"00000", "01230", "00000"}, EFFECT_THEME_111);
}

/// Free spins whose wild reel is the middle one, with two foxes on every spin.
void foxFreeSpins(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1, 0, 0};
        level.vecSymbolFSChangeToWildProb = {1, 0, 0, 1};
    });
    enterFreeSpins(game);
}

/// A spin that starts one of Lava Peak's two features: 0 the fire ball, 1 the volcano (of twelve 9s).
void lavaPeak(Driver& game, int play) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([play](CsvLevelsInfo& level) {
        level.vecRandomOnePlayType = {1, play == 0 ? 1 : 0, play == 1 ? 1 : 0};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 1};
        level.vecRandomOneSymbolNum = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    // The spin drawn before the grid is rigged may have started a feature: the rigged one starts it afresh.
    gameState().respin.rewardSpinNum = 0;
    rigAsDrawn({"12345", "23456", "34567"});
    const SymbolLinkTypeTag effect = play == 0 ? EFFECT_THEME_130 : EFFECT_THEME_88;
    game.waitUntil([=] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

void fireBall(Driver& game) {
    lavaPeak(game, 0);
}

void volcano(Driver& game) {
    lavaPeak(game, 1);
}

/// Two bonus symbols, on reels 1 and 3, which call their sharks.
void sharks(Driver& game) {
    spinOnto(game, {"1B345", "23456", "345B7"}, EFFECT_THEME_111);
}

/// Free spins in which the sharks leap over reels 1 and 3.
void sharkStorm(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
        level.vecSymbolChangeToWildProb = {1, 0, 1, 0, 1, 0};
    });
    enterFreeSpins(game);
}

/// A paw print that moves to the middle reel, which turns wild with two cells beside it.
void claws(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreespinChangeSpecialBigwild = {1, 0, 0, 1, 0, 0};
        level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
    });
    spinOnto(game, {"1B345", "23456", "34567"}, EFFECT_THEME_43);
}

} // namespace

void TransformFamily::addDevScreens(ScreenTable& screens) {
    const auto add = [&screens](const std::string& machine, const std::string& name, void (*open)(Driver&),
                                float seconds) { moments::addMoment(screens, machine, name, open, seconds); };
    add("WoolBall", "balls", woolBalls, 8);
    add("WoolBall", "copies", woolBalls, 10.5f);
    add("Zombie", "bite", zombieBite, 1.2f);
    add("Zombie", "free-spin", enterFreeSpins, 8);
    add("ZadavivaDiz", "moon", werewolves, 1);
    add("ZadavivaDiz", "werewolves", werewolves, 4);
    add("ZizedArora", "tigers", tigers, 0.6f);
    add("ZizedArora", "big-wilds", tigers, 1.8f);
    add("ZizedArora", "free-spin", enterFreeSpins, 8);
    add("RereriNew", "two-reels", twoReels, 8.3f);
    add("RereriNew", "cards", leafCards, 1.5f);
    add("RereriNew", "cards-result", pickCards, 4);
    add("RuzavezaZid", "giant", giants, 0.3f);
    add("RuzavezaZid", "drop", giants, 1.2f);
    add("RuzavezaZid", "wilds", giants, 2.4f);
    add("SleepingBeauty", "roses", roses, 0.5f);
    add("SleepingBeauty", "kisses", roses, 1.4f);
    add("SleepingBeauty", "wilds", roses, 3.2f);
    add("SleepingBeauty", "free-spin-big-wild", rosesInFreeSpins, 9);
    add("DoruZodorUdi", "wilds", multipliedWilds, 0.8f);
    add("DoruZodorUdi", "free-spin", drumColumn, 5);
    add("DoruZodorUdi", "free-spin-lines", drumColumn, 6);
    add("Sun", "free-spin", suns, 7.5f);
    add("Sun", "rolling", suns, 9);
    add("Sun", "second-free-spin", suns, 14);
    add("WolfTotem", "howl", wolves, 5);
    add("WolfTotem", "gold", wolves, 7.5f);
    add("ZiruVidu", "bonus", drakes, 0.3f);
    add("RarovivIra", "big-wild", foxWild, 0.6f);
    add("Zezodidod", "claw", claws, 0.7f);
    add("Zezodidod", "wolf", claws, 2.5f);
    add("Zezodidod", "scratches", claws, 5);
    add("Zezodidod", "free-spin", enterFreeSpins, 8);
    add("Voziz", "sharks", sharks, 1.4f);
    add("Voziz", "big-wilds", sharks, 2.4f);
    add("Voziz", "free-spin", sharkStorm, 6.5f);
    add("Voziz", "free-spin-big-wilds", sharkStorm, 8.5f);
    add("RuzereraVeva", "fire-ball", fireBall, 0.5f);
    add("RuzereraVeva", "stones", fireBall, 1.6f);
    add("RuzereraVeva", "volcano", volcano, 1.2f);
    add("RuzereraVeva", "collection", volcano, 6);
    add("RuzereraVeva", "volcano-end", volcano, 24);
    add("RarovivIra", "free-spin", foxFreeSpins, 5);
    add("RarovivIra", "multiplier", foxFreeSpins, 5.6f);
    add("ZiruVidu", "big-wilds", drakes, 1.5f);
}
