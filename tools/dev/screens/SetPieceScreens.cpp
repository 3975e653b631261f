/*
 * Registers pictures of the machines' set pieces, each on its own machine and mostly shot a given
 * time after it opens. Most come from one table: a restless player keeps acting on the machine
 * until the wanted effect is playing. The rest are staged by hand, by filling a meter, laying
 * outcome data over a stopped spin or adding a finished animation to the scene. The open functions
 * run later than the registration, so whatever they capture has to outlive addSetPieceScreens.
 */
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/setpieces/bigwilds/GrownBigWildPiece.h"
#include "machine/setpieces/layers/ColectProgress.h"
#include "machine/setpieces/layers/QDragonCollectPro.h"
#include "machine/setpieces/layers/RotaryWheels.h"
#include "outcome/OutcomeFeatures.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"
#include "tools/driver/soak/RestlessPlayer.h"

namespace {

/// A set piece, and the moment of it that makes the best picture.
struct Moment {
    const char* name;
    const char* machine;
    SymbolLinkTypeTag effect;
    // Passed to shotAfter. playUntil returns as soon as the effect is playing, so this is roughly
    // how far into the effect the picture falls.
    float seconds;
};

// The name has to be unique, since it becomes the screen's name; machine and effect may repeat.
// Rhino's EFFECT_ROTATE_SMALL_SYMBOL stands here twice, as "card-flips" at 2.8 seconds and as
// "rhino" at 1.9.
constexpr Moment kMoments[] = {
    {"beans", "Zovo", EFFECT_EXIST_BONUS_CHNAGE_WILD, 1.2f},
    {"bells", "Classical", EFFECT_MULTI_WILD, 1.5f},
    {"big-symbol", "Cat", EFFECT_BIG_SYMBOL_CHANGE, 0.3f},
    {"card-flips", "Rhino", EFFECT_ROTATE_SMALL_SYMBOL, 2.8f},
    {"coin-throw", "ZazEdurev", EFFECT_CHANGE_BIG_SYMBOL, 1.8f},
    {"crowns", "Pharaoh", FREE_SPIN_CHANGET_TO_WILD, 1.5f},
    {"diamond", "Diamond", EFFECT_SYMBOL_CHANGE, 1.5f},
    {"dolphins", "Dolphin", EFFECT_CHANGE_RANDOM_WILD, 5},
    {"dragon", "QDragon", EFFECT_COLLECT_SAME_SYMBOL, 2.2f},
    {"duel", "Vuver", EFFECT_FREESPIN_BIG_WILD_CHANGE_WILD, 1.5f},
    {"eagle", "Eagle", EFFECT_RANDOM_CHANGE_TO_WILD, 2.5f},
    {"fireworks", "NewYear", EFFECT_SMALL_WILD_CHANG_BIG_WILD, 2.3f},
    {"gold-pot", "CrockGold", EFFECT_CHANGE_TO_BIG_WILD, 3.5f},
    {"ice", "Stoneage", EFFECT_FIX_SYMBOL, 1},
    {"leaves", "Rereri", EFFECT_CHANGE_TO_BIG_WILD, 1.4f},
    {"mermaid", "Mermaid", EFFECT_FREESPIN_MOVE_BIG_WILD, 1.5f},
    {"move-all", "Panda", EFFECT_MOVE_ALL_SYMBOL, 1},
    {"mystery", "Lion", EFFECT_FIRST_SYMBOL_UP, 2.9f},
    {"oxen", "Ox", EFFECT_MOVE_ROW_CHANGE_TO_WILD, 3.2f},
    {"phoenix", "Zudorur", EFFECT_BONUS_CHANGE_BIG_WILD_MULTI, 1.5f},
    {"planes", "War", CHANGET_TO_WILD, 1.5f},
    {"sevens", "Vir777", EFFECT_CHANGE_TO_BIG_WILD, 3.4f},
    {"rhino", "Rhino", EFFECT_ROTATE_SMALL_SYMBOL, 1.9f},
    {"rockets", "Roviz", EFFECT_CHANGE_TWO_BIG_WILD, 2.5f},
    {"royal-wilds", "Zezi", EFFECT_REWARD_AUTO_FIX_SMALL_WILD, 1.5f},
    {"sled", "Christmas", EFFECT_BONUS, 9},
    {"square", "Wolf", ANIMATION_SQUARE, 1},
    {"tornado", "Rez", EFFECT_FREESPIN_END_LINE_CHANGE_BIG_WILD, 3.2f},
    {"train", "Zuvezur", EFFECT_ROLL_BALL, 1.8f},
    {"valkyrie", "RidUzur", EFFECT_REWARD_AUTOSPIN, 1.5f},
    {"warrior", "Sparta", CHANGET_TO_MULTI_WILD, 1.8f},
    {"wheels", "Vavevo", EFFECT_ROTARY, 7},
    {"witch", "Vedudadora", EFFECT_WILD_CHANGE_TO_BIGWILD, 1.8f},
    {"wolf", "RovozaRedizeVuva", EFFECT_FIX_SYMBOL, 2.5f},
};

// Plays the machine by chance rather than by a rigged grid, so how many acts it takes differs with
// the effect. It returns with the effect still playing, ready for the shot.
void playUntil(Driver& game, SymbolLinkTypeTag effect) {
    constexpr int kMostActs = 50'000;
    constexpr std::int64_t kStake = 1'000'000'000;
    // A billion coins up front, so that a long run of losing spins does not end the search for
    // want of a stake.
    machine::gameState().addTotalCoinNum(kStake);
    RestlessPlayer player(game);
    for (int act = 0; act < kMostActs; ++act) {
        // Checked before acting, so an effect that is already playing is left alone and no further
        // act cuts into it.
        if (machine::lineLogic().getNowPlayEffectType() == effect) {
            return;
        }
        player.act(kMostActs);
    }
    // Reached only when 50,000 acts went by without a return. The effect is logged as its enum
    // number.
    engine::log::fault("{} did not play effect {}", game.options.machine, static_cast<int>(effect));
}

/// The hoard's prompt as the game shows it: once the dragons have filled the meter, with what they hold.
void showFullHoard(Driver& game) {
    constexpr int kDragonsToFill = 20;
    constexpr std::int64_t kPerDragon = 64'000;
    auto* meter = game.find<ColectProgress>();
    if (!meter) {
        engine::log::fault("QDragon has no dragon meter");
        return;
    }
    // Twenty calls of 64,000 pass the meter 1,280,000 in all. The prompt is created from the
    // meter, so the filling comes first.
    for (int dragon = 0; dragon < kDragonsToFill; ++dragon) {
        meter->addCollectCount(kPerDragon);
    }
    if (QDragonCollectPro* prompt = QDragonCollectPro::create(meter)) {
        machine::rootLayer().addChild(prompt);
    }
}

/// Velvet Masquerade's bonus, whose sparks fly to two cells that grow into big wilds as the cabinet shakes.
/// Its level table draws no such spin, so the moment lays the bonus and the cells that it feeds over a
/// stopped spin.
void growVelvetWilds(Driver& game) {
    spinOntoRigged(game, fittedToMachine({"13572", "24B81", "35684"}));
    // The grid is read below, so the reels get up to ten seconds to come to rest first.
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, 10);
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    Cells bonuses;
    for (int reel = 0; reel < machine::reelConfig().getReelColumnNum(); ++reel) {
        // The row count is asked for reel by reel, as reels need not be equally tall. Cells are
        // written row first, though the scan runs down one reel after another.
        for (int row = 0; row < machine::reelConfig().getReelSymbolNum(reel); ++row) {
            if (grid::at({row, reel}) == SYMBOL_BONUS) {
                bonuses.push_back({row, reel});
            }
        }
    }
    // Without a bonus on the grid there is nothing for the sparks to fly from, so the moment stops
    // before it touches the outcome.
    if (bonuses.empty()) {
        engine::log::fault("Vade's rigged spin shows no bonus");
        return;
    }
    // playWildChangeToBigWild takes no arguments, so the bonus cells and the two cells they feed
    // must both be in the outcome before it is called.
    outcome.features().shared.bonusCells = bonuses;
    outcome.setVecExistBonusChangeBigWildPos({{1, 1}, {1, 3}});
    GameMainLayer::Instance()->part<GrownBigWildPiece>().playWildChangeToBigWild();
}

} // namespace

void addSetPieceScreens(ScreenTable& screens) {
    for (const Moment& moment : kMoments) {
        screens
            .add(std::string("set-piece/") + moment.name,
                 [&moment](Driver& game) { playUntil(game, moment.effect); })
            .onMachine(moment.machine)
            .shotAfter(moment.seconds);
    }
    // One staging shot at three times: the sparks at 0.6 seconds, the wilds at 1.1 and the grown
    // wilds at 2.6.
    for (const auto& [name, seconds] : {std::pair{"velvet-sparks", 0.6f}, std::pair{"velvet-wilds", 1.1f},
                                        std::pair{"velvet-grown", 2.6f}}) {
        screens.add(std::string("set-piece/") + name, growVelvetWilds).onMachine("Vade").shotAfter(seconds);
    }
    screens.add("set-piece/dragon-prompt", showFullHoard).onMachine("QDragon").shotAfter(3.5f);
    screens
        .add("set-piece/wheel-win",
             [](Driver& game) {
                 constexpr std::int64_t kWin = 450'000;
                 game.scene()->addChild(VavevoRotaryBonusAnima::create(kWin));
             })
        .onMachine("Vavevo");
}
