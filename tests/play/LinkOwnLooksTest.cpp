// What some link machines show in their own way: free spins that open with a banner of their own, which
// stands with its opening sound until its button closes it and begins them; symbols that lie in their reels
// by the depth of their layouts, the scatters over the plain symbols; a round's win popup that waits for the
// queue to play its panel away; a stop's tall wild that covers the cells of its run; and, on the machines
// whose bets lock no pool, no word of a lock as the bet climbs and falls.

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/GameMainBgLayer.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/LevelMap.h"
#include "util/Draw.h"

#include "tests/play/LinkMachineTest.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>

using namespace machine;

namespace {

struct BannerCase {
    const char* key;
    /// Played as the banner opens; null: none is checked.
    const char* sound;
};

class LinkFreeSpinBannerTest : public LinkMachineTest, public testing::WithParamInterface<BannerCase> {};

TEST_P(LinkFreeSpinBannerTest, FreeSpinsOpenWithTheMachinesOwnBannerAndBeginAsItsButtonClosesIt) {
    const BannerCase& banner = GetParam();
    open(banner.key);
    const int heard = banner.sound ? engine::Audio::shared().timesPlayed(banner.sound) : 0;
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() || find<FreeSpinLayer>(); }, 20));
    EXPECT_FALSE(find<FreeSpinLayer>()) << "not the common banner";
    ASSERT_TRUE(find<CustomFreeSpinLayer>());
    if (banner.sound) {
        EXPECT_EQ(engine::Audio::shared().timesPlayed(banner.sound), heard + 1);
    }
    wait(5);
    EXPECT_TRUE(find<CustomFreeSpinLayer>()) << "it waits for its button";
    EXPECT_NE(gameState().getCurrSpinMode(), SPIN_MODE::Free);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(find<CustomFreeSpinLayer>());
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Free);
    EXPECT_GT(lineLogic().getFreeSpinCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkFreeSpinBannerTest,
    testing::Values(BannerCase{"ViziRirid", "viziririd_popupstart_effect.mp3"},
                    BannerCase{"RorovadArurozav", "rorovadarurozav_popupstart_effect.mp3"},
                    BannerCase{"RuzeZirur", nullptr}),
    [](const testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.key); });

struct FreeSpinLookCase {
    const char* key;
    /// As free spins start, and as they end.
    const char* music;
    const char* musicBack;
    /// The timelines of the backdrop, the screen and the pools' panel, as they start and as they end; null:
    /// none is played.
    std::array<const char*, 2> backdrop;
    std::array<const char*, 2> screen;
    std::array<const char*, 2> pools;
    /// Its layouts have those timelines; without, only the music is held.
    bool drawn = true;
    /// Its free spins' reels run to their end, untouched by a tap, and those after them stop at a tap again.
    bool blocksQuickStop = false;
};

class LinkFreeSpinLookTest : public LinkMachineTest, public testing::WithParamInterface<FreeSpinLookCase> {};

TEST_P(LinkFreeSpinLookTest, FreeSpinsTurnTheMachineToItsLookWithTheirMusicAndTheirEndTurnsItBack) {
    const FreeSpinLookCase& look = GetParam();
    open(look.key);
    engine::Node* backdrop = GameMainBgLayer::Instance();
    engine::Node* pools = linkScreen().jackpotLabels().panel();
    ASSERT_TRUE(backdrop && pools);
    const std::array<engine::Node*, 3> nodes{backdrop, &screen(), pools};
    const auto shown = [](const engine::Node* node) {
        return node->runningTimeline() + "/" + node->lastTimeline();
    };
    for (const int end : {0, 1}) {
        SCOPED_TRACE(end ? "as free spins end" : "as free spins start");
        std::array<std::string, 3> before;
        std::ranges::transform(nodes, before.begin(), shown);
        end ? screen().setFsOverEffectChange() : screen().setFsEffectChange();
        EXPECT_EQ(engine::Audio::shared().currentMusic(), end ? look.musicBack : look.music);
        if (look.blocksQuickStop) {
            EXPECT_EQ(gameState().spin.isQuickStopBlocked, !end);
        }
        const std::array<const char*, 3> timelines{look.backdrop[end], look.screen[end], look.pools[end]};
        for (std::size_t node = 0; look.drawn && node < nodes.size(); ++node) {
            const engine::Node& played = *nodes[node];
            if (!timelines[node]) {
                EXPECT_EQ(shown(&played), before[node]) << "node " << node << " plays nothing";
                continue;
            }
            // One that ends at once is the last one played.
            EXPECT_TRUE(played.runningTimeline() == timelines[node] ||
                        (played.lastTimeline() == timelines[node] && shown(&played) != before[node]))
                << "node " << node << ": " << shown(&played);
        }
    }
}

// Lotus Storm, Pharaoh's Bolt, Pumpkin Hex (whose own layer style turns its backdrop and screen), Thunder
// Coins (whose layer style turns its backdrop, and back with the next spin), Mermaid's Pearls (whose free
// spins turn its backdrop alone), Olympus Bolts, Red Dragon Coins and Diamond Strike (whose free spins' music
// goes by its key in lower case, where its row's goes by its key as written). Their end fades the machine's
// own music back in.
INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkFreeSpinLookTest,
                         testing::Values(FreeSpinLookCase{"RuzeZirur",
                                                          "sound_ruzezirur_freespin_bg.mp3",
                                                          "music_ruzezirur_bg.mp3",
                                                          {"freespin", "normal"},
                                                          {"freespin", "normal"},
                                                          {"freespin", "normal"}},
                                         FreeSpinLookCase{"ZiDozez",
                                                          "sound_zidozez_freespin_bg.mp3",
                                                          "music_zidozez_bg.mp3",
                                                          {"freespin", "normal"},
                                                          {"freespin_action", "normal"},
                                                          {"freespin", "normal"}},
                                         FreeSpinLookCase{"VevivOzovivezu",
                                                          "vevivozovivezu_freespin_bg.mp3",
                                                          "vevivozovivezu_normal_bg.mp3",
                                                          {"change_freespin", "change_normal"},
                                                          {"change_freespin", "change_normal"}},
                                         FreeSpinLookCase{"DudorEderav",
                                                          "sound_dudorederav_freespin_bg.mp3",
                                                          "music_dudorederav_bg.mp3",
                                                          {"tofreespin", "tozhengchang"},
                                                          {"ChangtaiToFreespin", "FreespinToChangtai"},
                                                          {"freespin_show", "freespin_hide"}},
                                         FreeSpinLookCase{"ViziRirid",
                                                          "viziririd_freespin_bg.mp3",
                                                          "viziririd_normal_bg.mp3",
                                                          {"change_freespin", nullptr}},
                                         FreeSpinLookCase{"RorovadArurozav",
                                                          "rorovadarurozav_freespin_bg.mp3",
                                                          "rorovadarurozav_normal_bg.mp3",
                                                          {"change_freespin", "change_normal"},
                                                          {},
                                                          {},
                                                          true,
                                                          true},
                                         FreeSpinLookCase{"VuvedIveru", "sound_vuvediveru_freespin_bg.mp3",
                                                          "music_vuvediveru_bg.mp3"},
                                         FreeSpinLookCase{"RiduzUvuda",
                                                          "sound_riduzuvuda_freespin_bg.mp3",
                                                          "music_riduzuvuda_bg.mp3",
                                                          {"change_freespin", "change_normal"},
                                                          {"change_freespin", "change_normal"},
                                                          {"freespin", "normal"}},
                                         FreeSpinLookCase{"VedavoDeduvu",
                                                          "sound_vedavodeduvu_freespin_bg.mp3",
                                                          "music_vedavodeduvu_bg.mp3",
                                                          {"change_freespin", "change_normal"},
                                                          {"freespin", "normal"},
                                                          {"freespin", "normal"}}),
                         [](const testing::TestParamInfo<FreeSpinLookCase>& info) {
                             return std::string(info.param.key);
                         });

class LinkLayoutDepthTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkLayoutDepthTest, AScatterInTheMiddleOfItsReelLiesOverThePlainSymbolsAboveAndBelowIt) {
    open(GetParam());
    startSpin({"01234", "S1234", "01234"});
    ASSERT_TRUE(waitUntilIdle());
    const SlotReelLayer* reel = screen().reelLayer(0);
    ASSERT_TRUE(reel);
    const SymbolSpriteUnit* top = reel->getSpUnitInRow(0);
    const SymbolSpriteUnit* scatter = reel->getSpUnitInRow(1);
    const SymbolSpriteUnit* bottom = reel->getSpUnitInRow(2);
    ASSERT_TRUE(top && scatter && bottom);
    ASSERT_EQ(scatter->symbolType(), SYMBOL_SCATTER);
    EXPECT_GT(scatter->zOrder(), top->zOrder());
    EXPECT_GT(scatter->zOrder(), bottom->zOrder());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkLayoutDepthTest,
                         testing::Values("ViziRirid", "RorovadArurozav", "VevivOzovivezu"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

class LinkCoinDepthTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkCoinDepthTest, CoinsThatLandOutsideARoundLieOverEveryOtherSymbolOfTheirReels) {
    open(GetParam());
    landCoins(4);
    pressSpin();
    // The coins land on a drawn grid, whose big win celebrates until it is collected.
    ASSERT_TRUE(finishTheRound());
    landCoins(0);
    int coins = 0;
    for (int reel = 0; const SlotReelLayer* layer = screen().reelLayer(reel); ++reel) {
        std::vector<int> coinDepths;
        std::vector<int> otherDepths;
        for (int row = 0; row < 3; ++row) {
            if (const SymbolSpriteUnit* cell = layer->getSpUnitInRow(row)) {
                (cell->symbolType() == SYMBOL_SPECIAL_1 ? coinDepths : otherDepths).push_back(cell->zOrder());
            }
        }
        coins += static_cast<int>(coinDepths.size());
        for (int coin : coinDepths) {
            for (int other : otherDepths) {
                EXPECT_GT(coin, other) << "reel " << reel;
            }
        }
    }
    EXPECT_EQ(coins, 4);
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkCoinDepthTest, testing::Values("VuvedIveru", "RuzeZirur"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

struct LockDepthCase {
    const char* key;
    /// A locked coin's z in the npc layer on this row.
    int (*depth)(int row);
};

class LinkLockDepthTest : public LinkMachineTest, public testing::WithParamInterface<LockDepthCase> {};

TEST_P(LinkLockDepthTest, EachLockedCoinStandsAtItsMachinesDepthForItsRow) {
    open(GetParam().key);
    landCoins(6);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().round().coins().size() >= 6; }, 60));
    landCoins(0);
    const auto& coins = linkScreen().round().coins();
    const auto& cells = linkScreen().round().lockedSpecials();
    ASSERT_EQ(coins.size(), cells.size());
    std::set<int> rows;
    for (std::size_t k = 0; k < coins.size(); ++k) {
        ASSERT_TRUE(coins[k]);
        EXPECT_EQ(coins[k]->parent(), screen().getNpcLayer());
        EXPECT_EQ(coins[k]->zOrder(), GetParam().depth(cells[k].pos.x)) << "row " << cells[k].pos.x;
        rows.insert(cells[k].pos.x);
    }
    EXPECT_GT(rows.size(), 1U) << "coins on more than one row";
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkLockDepthTest,
    testing::Values(LockDepthCase{"ViziRirid", [](int row) { return 1000 - row + 1; }},
                    LockDepthCase{"RorovadArurozav", [](int row) { return 5000 - row + 1; }},
                    LockDepthCase{"VevivOzovivezu", [](int row) { return 5000 - row + 1; }},
                    LockDepthCase{"VuvedIveru", [](int row) { return row; }},
                    LockDepthCase{"RuzeZirur", [](int row) { return 1000 - row; }}),
    [](const testing::TestParamInfo<LockDepthCase>& info) { return std::string(info.param.key); });

class LinkScatterCopyTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkScatterCopyTest, EveryScatterHasOneCopyAtTheDepthOfTheSymbolItCoversAndAllOfThemPlayTheShow) {
    open(GetParam());
    // Three scatters on three rows, the top one first: each copy lies at the depth of the stopped symbol it
    // covers.
    const std::vector<MatrixPos> scatters{{.x = 2, .y = 0}, {.x = 1, .y = 1}, {.x = 0, .y = 2}};
    startSpin({"S1234", "0S234", "01S34"});
    const auto copies = [this] {
        std::vector<const SymbolSpriteUnit*> found;
        for (const SymbolSpriteUnit* copy : findAll<SymbolSpriteUnit>({}, screen().getNpcLayer())) {
            if (copy->getCCBName().ends_with("_Scatter.ccbi")) {
                found.push_back(copy);
            }
        }
        return found;
    };
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == LinkRules::kScatterShow; }, 20))
        << describe();
    step();
    const std::vector<const SymbolSpriteUnit*> shown = copies();
    ASSERT_EQ(shown.size(), scatters.size()) << "one copy a scatter";
    for (const MatrixPos& cell : scatters) {
        const SymbolSpriteUnit* stopped = screen().getReelCopySymbol(cell);
        ASSERT_TRUE(stopped);
        const auto copy = std::ranges::find_if(shown, [&](const SymbolSpriteUnit* each) {
            return (each->worldPosition() - stopped->worldPosition()).length() < 1;
        });
        ASSERT_NE(copy, shown.end()) << cell.x << "," << cell.y;
        // The reels order a stopped symbol by its layout's depth less its row: 1800 less it for a scatter.
        EXPECT_EQ(stopped->zOrder(), 1800 - cell.x);
        EXPECT_EQ((*copy)->zOrder(), stopped->zOrder()) << "row " << cell.x;
        ASSERT_TRUE((*copy)->getFirstNode());
        EXPECT_EQ((*copy)->getFirstNode()->runningTimeline(), "actionframe") << "row " << cell.x;
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkScatterCopyTest,
                         testing::Values("ViziRirid", "RorovadArurozav", "VevivOzovivezu"));

class LinkScatterShowTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

// The scatters' show plays its lightning lines from its start and holds the queue for its time: the lines are
// not shown again before the queue goes on.
TEST_P(LinkScatterShowTest, TheScattersShowHoldsTheQueueWithTheLinesItStartedAndShowsThemNoMore) {
    open(GetParam());
    startSpin({"S1234", "0S234", "01S34"});
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == LinkRules::kScatterShow; }, 20))
        << describe();
    step();
    EXPECT_TRUE(screen().isScheduled(&GameMainLayer::showNewAllEffect)) << "the queue goes on later";
    EXPECT_FALSE(screen().isScheduled(&GameMainLayer::displayValidLine)) << "no second line show";
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkScatterShowTest,
                         testing::Values("RiduzUvuda", "VedavoDeduvu", "ZiDozez"));

struct TypeDepthCase {
    const char* key;
    int scatter;
};

class LinkTypeDepthTest : public LinkMachineTest, public testing::WithParamInterface<TypeDepthCase> {};

TEST_P(LinkTypeDepthTest, EveryReelTakesTheMachinesDepthsOfItsSymbolsAsItOpens) {
    const TypeDepthCase& machine = GetParam();
    open(machine.key);
    int reels = 0;
    for (int reel = 0; const SlotReelLayer* layer = screen().reelLayer(reel); ++reel, ++reels) {
        EXPECT_EQ(layer->getSymbolTypeZoderMap(SYMBOL_SCATTER), machine.scatter) << "reel " << reel;
        for (TAG_SYMBOL_TYPE coin : {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2, SYMBOL_SPECIAL_3}) {
            EXPECT_EQ(layer->getSymbolTypeZoderMap(coin), 210) << "reel " << reel;
        }
        for (TAG_SYMBOL_TYPE plain : {SYMBOL_SCORE_9, SYMBOL_SCORE_1, SYMBOL_BONUS, SYMBOL_WILD}) {
            EXPECT_EQ(layer->getSymbolTypeZoderMap(plain), 190) << "reel " << reel;
        }
    }
    EXPECT_EQ(reels, 5);
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkTypeDepthTest,
                         testing::Values(TypeDepthCase{"ViziRirid", 211},
                                         TypeDepthCase{"RorovadArurozav", 220},
                                         TypeDepthCase{"VuvedIveru", 190}, TypeDepthCase{"RuzeZirur", 190}),
                         [](const testing::TestParamInfo<TypeDepthCase>& info) {
                             return std::string(info.param.key);
                         });

struct BarCase {
    const char* key;
    /// Played by the bar as each value lands on it; null: none is checked.
    const char* landing;
};

class LinkCollectBarTest : public LinkMachineTest, public testing::WithParamInterface<BarCase> {};

TEST_P(LinkCollectBarTest, TheRoundsBarPlaysItsCollectAsTheRoundIsPaidAndItsLandingAsEachValueArrives) {
    const BarCase& bar = GetParam();
    open(bar.key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const auto playing = [this](std::string_view timeline) {
        const engine::Node* host = find<engine::Node>("winMoney");
        const engine::Node* shown = host ? host->child<engine::Node>(112) : nullptr;
        return shown && shown->timelines() && shown->timelines()->running() == timeline;
    };
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    ASSERT_TRUE(waitUntil([&] { return playing("jiesuan"); }, 2)) << "the bar plays its collect";
    if (bar.landing) {
        ASSERT_TRUE(waitUntil([&] { return playing(bar.landing); }, 30)) << "a value lands on the bar";
        EXPECT_GT(linkScreen().counterBar().shownWin(), 0);
    }
    ASSERT_TRUE(finishTheRound());
}

TEST_P(LinkCollectBarTest, TheRoundsBarCountsInItsThreeRespinsWithTheFirstOnesTimeline) {
    open(GetParam().key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const auto bar = [this] {
        const engine::Node* host = find<engine::Node>("winMoney");
        return host ? host->child<engine::Node>(112) : nullptr;
    };
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return bar() != nullptr; }, 60));
    landCoins(0);
    EXPECT_EQ(linkScreen().counterBar().shownCount(), 0);
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().shownCount() == 1; }, 2));
    ASSERT_TRUE(bar()->timelines());
    EXPECT_EQ(bar()->timelines()->running(), "freespinnum");
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkCollectBarTest,
                         testing::Values(BarCase{"VuvedIveru", nullptr}, BarCase{"RuzeZirur", "jiesuan2"}),
                         [](const testing::TestParamInfo<BarCase>& info) {
                             return std::string(info.param.key);
                         });

struct BoltCase {
    const char* key;
    /// The long and the short bolt's lengths, which a bolt is stretched by, and how long each stands.
    float length;
    float shortLength;
    float seconds;
    /// Whether a bolt stands in the round's bar, or else on the screen; and its depth there.
    bool inTheBar;
    int z;
};

/// The machines whose count-up strikes a bolt from the bar to each coin.
class LinkBoltTest : public LinkMachineTest, public testing::WithParamInterface<BoltCase> {};

TEST_P(LinkBoltTest, EachBoltIsStretchedByItsLengthTurnedToItsCoinAndStandsItsTime) {
    const BoltCase& bolt = GetParam();
    open(bolt.key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    struct Seen {
        engine::WeakPtr<engine::Node> node;
        std::int64_t from;
        std::int64_t gone = -1;
    };
    std::vector<Seen> seen;
    const engine::Node* bar = find<engine::Node>("winMoney");
    ASSERT_TRUE(bar);
    // Bolts stand on the round's win, wherever the bar lays it.
    const engine::Node* landing = linkScreen().counterBar().landing();
    ASSERT_TRUE(landing);
    const engine::Clock& clock = engine::Clock::get();
    const auto coinsAt = lockedCoins();
    ASSERT_TRUE(finishTheRound([&] {
        for (Seen& shown : seen) {
            if (shown.gone < 0 && !shown.node) {
                shown.gone = clock.frame();
            }
        }
        engine::Node* flight = linkScreen().lastFlight();
        if (flight &&
            std::ranges::none_of(seen, [&](const Seen& shown) { return shown.node.get() == flight; })) {
            const engine::Node* holder = bolt.inTheBar ? bar : static_cast<const engine::Node*>(&screen());
            EXPECT_EQ(flight->parent(), holder);
            EXPECT_EQ(flight->zOrder(), bolt.z);
            // It stands on the bar's win and reaches its coin: stretched along its height by the way's length
            // over its art's, short or long, and turned clockwise from the upright by atan2 of the way.
            // (A bolt raised above the bar is reckoned from the bar all the same.) In the space of what holds
            // it.
            const engine::Vec2 atBar = holder->toLocal(landing->worldPosition());
            EXPECT_NEAR(flight->x(), atBar.x, 0.5f);
            const float art = flight->children().front()->bounds().maxY();
            const bool isShort = std::abs(art - bolt.shortLength) < 1;
            EXPECT_TRUE(isShort || std::abs(art - bolt.length) < 1) << art;
            const engine::Vec2 tip = holder->toLocal(flight->toWorld({0, art}));
            const auto coin = std::ranges::min_element(
                coinsAt, {}, [&](const auto& at) { return (holder->toLocal(at.first) - tip).length(); });
            const engine::Vec2 way = holder->toLocal(coin->first) - atBar;
            EXPECT_NEAR(flight->scaleY(), way.length() / (isShort ? bolt.shortLength : bolt.length), 0.01);
            EXPECT_NEAR(flight->rotation(), std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>, 0.5);
            EXPECT_EQ(isShort, LinkCollectWalk::nearBar(coin->second, 5));
            seen.push_back({.node = flight, .from = clock.frame()});
        }
    })) << describe();
    ASSERT_FALSE(seen.empty());
    for (const Seen& shown : seen) {
        EXPECT_NEAR(static_cast<double>(shown.gone - shown.from) / 60, bolt.seconds, 0.05)
            << "it stands its time";
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkBoltTest,
                         testing::Values(BoltCase{"VuvedIveru", 430, 230, 1.0f, true, 9999999},
                                         BoltCase{"RuzeZirur", 300, 130, 1.0f, false, 123},
                                         BoltCase{"ZiDozez", 300, 130, 1.0f, false, 123}),
                         [](const testing::TestParamInfo<BoltCase>& info) {
                             return std::string(info.param.key);
                         });

struct StrikeCase {
    const char* key;
    /// The strikes of a plain coin, by the lowest bit of its draw (clear, set), and of a jackpot coin.
    const char* clear;
    const char* set;
    const char* jackpot;
};

/// The machines whose count-up strikes each coin with one of two sounds, by a coin flip, and a jackpot coin
/// with a third.
class LinkStrikeSoundTest : public LinkMachineTest, public testing::WithParamInterface<StrikeCase> {};

TEST_P(LinkStrikeSoundTest,
       APlainCoinStrikesWithTheSoundThatItsDrawsLowestBitNamesAndAJackpotCoinWithItsOwn) {
    const StrikeCase& strike = GetParam();
    open(strike.key);
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    // The landed coins are plain, and the round's own coins are each the Major, so that both kinds strike.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() != LinkRules::Phase::Base; }, 30)) << describe();
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(8));
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    const engine::Audio& audio = engine::Audio::shared();
    const auto played = [&] {
        return std::array{audio.timesPlayed(strike.clear), audio.timesPlayed(strike.set),
                          audio.timesPlayed(strike.jackpot)};
    };
    auto before = played();
    std::uint32_t next = engine::Random::decoration().peek(0);
    // Each strike that played, as the bit of the decoration's next value before it: 0 or 1 for a
    // plain coin's, 2 for a jackpot coin's.
    std::vector<int> strikes;
    std::vector<std::uint32_t> bits;
    ASSERT_TRUE(finishTheRound([&] {
        const auto now = played();
        for (int sound = 0; sound < 3; ++sound) {
            for (int k = before[sound]; k < now[sound]; ++k) {
                strikes.push_back(sound);
                bits.push_back(sound == 2 ? 2 : next & 1U);
            }
        }
        before = now;
        next = engine::Random::decoration().peek(0);
    })) << describe();
    const auto& coins = linkRules().roundSpecials();
    const auto jackpots = std::ranges::count_if(coins, [](const auto& coin) { return coin.isJackpot; });
    ASSERT_GT(jackpots, 0);
    ASSERT_LT(jackpots, std::ssize(coins));
    EXPECT_EQ(std::ranges::count(strikes, 2), jackpots) << "a jackpot coin strikes once, with its own sound";
    EXPECT_EQ(std::ssize(strikes), std::ssize(coins)) << "each coin strikes once";
    EXPECT_EQ(strikes, std::vector<int>(bits.begin(), bits.end()))
        << "set, the second sound; clear, the first: " << testing::PrintToString(strikes);
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkStrikeSoundTest,
    testing::Values(StrikeCase{"VuvedIveru", "music_vuvediveru_linghtning_1.mp3",
                               "music_vuvediveru_linghtning_2.mp3", "music_vuvediveru_linghtning_3.mp3"},
                    StrikeCase{"RuzeZirur", "music_ruzezirur_linghtning_1.mp3",
                               "music_ruzezirur_linghtning_2.mp3", "music_ruzezirur_linghtning_3.mp3"},
                    StrikeCase{"ZiDozez", "music_zidozez_linghtning_1.mp3", "music_zidozez_linghtning_2.mp3",
                               "music_zidozez_linghtning_3.mp3"}),
    [](const testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.key); });

/// The chip machines: the count-up's end queues an effect of its own, which plays the round's panel away
/// before the round's win popup opens.
class LinkChipResultTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkChipResultTest, TheCountUpsEndQueuesTheEffectThatPlaysThePanelAwayBeforeTheWinPopup) {
    open(GetParam());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const auto panel = [this] {
        const engine::Node* host = find<engine::Node>("winMoney");
        return host ? host->child<engine::Node>(112) : nullptr;
    };
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    ASSERT_TRUE(tapPopupsUntil([] { return lineLogic().getNowPlayEffectType() == LinkScreen::kCountedUp; }))
        << describe();
    EXPECT_EQ(linkScreen().walk().left(), 0U) << "every coin has been counted";
    EXPECT_FALSE(find<CustomRespinWinLayer>()) << "the popup waits for the queue";
    ASSERT_TRUE(waitUntil(
        [&] { return panel() && panel()->timelines() && panel()->timelines()->running() == "remove"; }, 2));
    ASSERT_TRUE(waitUntil([&] { return find<CustomRespinWinLayer>() != nullptr; }, 10));
    const CustomRespinWinLayer* popup = find<CustomRespinWinLayer>();
    // Its depth is the popups' stack's, as every popup's.
    EXPECT_EQ(popup->tag(), CustomFreeSpinLayer::kZOrder);
    EXPECT_EQ(panel(), nullptr) << "the panel goes as the popup opens";
    ASSERT_TRUE(finishTheRound());
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkChipResultTest, testing::Values("RiduzUvuda", "VedavoDeduvu"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

/// Red Dragon Coins' music fades out as its round is collected and its round's music comes back as the win
/// popup closes; Diamond Strike stays quiet until the next spin.
TEST_F(LinkMachineTest, RedDragonCoinsRoundMusicComesBackAsItsWinPopupCloses) {
    for (const auto& [key, music] :
         {std::pair{"RiduzUvuda", "music_riduzuvuda_lightning_bg.mp3"}, std::pair{"VedavoDeduvu", ""}}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(openOnARoundsWinPopup(key));
        engine::Audio& audio = engine::Audio::shared();
        const std::string faded = audio.currentMusic();
        EXPECT_NE(faded, "music_riduzuvuda_lightning_bg.mp3")
            << "the collect has faded the round's music out";
        const int before = audio.timesPlayed("music_riduzuvuda_lightning_bg.mp3");
        // The queue goes on at once, and a celebration that it plays next takes the music over in its turn.
        ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinWinLayer>() == nullptr; })) << describe();
        EXPECT_EQ(audio.timesPlayed("music_riduzuvuda_lightning_bg.mp3") - before, *music ? 1 : 0);
        ASSERT_TRUE(finishTheRound());
    }
}

// On the chip machines the queue goes on as soon as the round's win popup has closed, with no ending of the
// coins before it.
TEST_F(LinkMachineTest, TheChipMachinesQueueGoesOnAtOnceAsTheRoundsWinPopupCloses) {
    for (const char* key : {"RiduzUvuda", "VedavoDeduvu"}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(openOnARoundsWinPopup(key));
        const SymbolLinkTypeTag result = lineLogic().getNowPlayEffectType();
        ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinWinLayer>() == nullptr; })) << describe();
        step(3);
        EXPECT_NE(lineLogic().getNowPlayEffectType(), result) << "the queue has gone on";
        EXPECT_NE(lineLogic().getNowPlayEffectType(), LinkRules::kRoundShown)
            << "past no ending of the coins";
        ASSERT_TRUE(finishTheRound());
    }
}

struct RuleCase {
    const char* key;
    const char* layout;
};

class LinkRoundRuleTest : public LinkMachineTest, public testing::WithParamInterface<RuleCase> {};

// The line that tells a round's rule as the round opens stands over the coins that opened it: it has a plate
// of its own under it, close round it, or it cannot be read over them (the light behind the whole banner is
// no plate).
TEST_P(LinkRoundRuleTest, TheRuleAsTheRoundOpensStandsOnAPlate) {
    open(GetParam().key);
    const engine::RefPtr<engine::Node> banner{engine::loadLayout(GetParam().layout)};
    ASSERT_TRUE(banner);
    const std::vector<engine::Node*> drawn = nodes(banner.get());
    const auto rule = std::ranges::find_if(drawn, [](const engine::Node* node) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label && label->text().find("RESETS THEM") != std::string::npos;
    });
    ASSERT_NE(rule, drawn.end());
    const engine::Rect words = (*rule)->worldBounds();
    EXPECT_TRUE(std::any_of(drawn.begin(), rule, [&words](const engine::Node* node) {
        const engine::Rect plate = node->worldBounds();
        return dynamic_cast<const engine::Sprite*>(node) && plate.minX() <= words.minX() &&
               plate.maxX() >= words.maxX() && plate.minY() <= words.minY() && plate.maxY() >= words.maxY() &&
               plate.size.height <= 3 * words.size.height;
    }));
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkRoundRuleTest,
                         testing::Values(RuleCase{"ViziRirid", "Socre_ViziRirid_BonusStart"},
                                         RuleCase{"RorovadArurozav", "RorovadArurozav_CustomRespinStart"}),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.key);
                         });

/// The stop's tall wild of a run of wilds, while it stands over its reel: its art from the lowest of its
/// edges to the highest. Each machine shows it at its own size, Olympus Bolts' at three quarters of its art.
class LinkTallWildTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {
protected:
    std::pair<float, float> artSpan(SymbolSpriteUnit& tall) const {
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        for (engine::Sprite* art : findAll<engine::Sprite>("", &tall)) {
            if (art->isVisible() && art->opacity() > 0) {
                bottom = std::min(bottom, art->worldBounds().minY());
                top = std::max(top, art->worldBounds().maxY());
            }
        }
        return {bottom, top};
    }
};

TEST_P(LinkTallWildTest, CoversEveryCellOfItsRun) {
    open(GetParam());
    // As drawn: the rules join the run as it lands.
    pressSpin();
    rigAsDrawn({"W0012", "W0034", "W0056"});
    SymbolSpriteUnit* tall = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (SymbolSpriteUnit* unit : findAll<SymbolSpriteUnit>("", screen().getNpcLayer())) {
                if (unit->getCCBName().find("_Wild3") != std::string::npos) {
                    tall = unit;
                }
            }
            return tall != nullptr;
        },
        20));
    // Its cells, from the reel's sprites at their centres: the lowest and the highest edge of the three.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int row = 0; row < 3; ++row) {
        const SymbolSpriteUnit* cell = screen().getReelCopySymbol({row, 0});
        ASSERT_TRUE(cell);
        lowest = std::min(lowest, cell->worldPosition().y);
        highest = std::max(highest, cell->worldPosition().y);
    }
    const float half = (highest - lowest) / 4;
    // Once it has grown in, for as long as the queue waits on it.
    wait(0.3f);
    for (int frame = 0; frame < 60; ++frame) {
        const auto [bottom, top] = artSpan(*tall);
        EXPECT_LE(bottom, lowest - half * 0.8f) << frame;
        EXPECT_GE(top, highest + half * 0.8f) << frame;
        wait(1.0f / 30);
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkTallWildTest, testing::Values("RuzeZirur", "VuvedIveru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

/// A machine and the sound of its stop's tall wilds, and how often one tall wild plays it.
struct TallWildSoundCase {
    const char* key;
    const char* sound;
    int plays;

    friend void PrintTo(const TallWildSoundCase& machine, std::ostream* out) { *out << machine.key; }
};

class LinkTallWildSoundTest : public LinkMachineTest,
                              public testing::WithParamInterface<TallWildSoundCase> {};

// Lotus Storm and Olympus Bolts sound their change with the first tall wild that shows; Thunder Coins sounds
// its strip for the stop's changes, and Mermaid's Pearls once more with each tall wild.
TEST_P(LinkTallWildSoundTest, OneTallWildSoundsAsItsMachineDoes) {
    const TallWildSoundCase& machine = GetParam();
    open(machine.key);
    const int before = engine::Audio::shared().timesPlayed(machine.sound);
    pressSpin();
    rigAsDrawn({"W0012", "W0034", "W0056"});
    const auto changing = [] { return lineLogic().getNowPlayEffectType() == LinkRules::kBigWild; };
    ASSERT_TRUE(waitUntil(changing, 20)) << describe();
    ASSERT_TRUE(waitUntil([&] { return !changing(); }, 10));
    EXPECT_EQ(engine::Audio::shared().timesPlayed(machine.sound) - before, machine.plays);
}

INSTANTIATE_TEST_SUITE_P(
    LinkScreens, LinkTallWildSoundTest,
    testing::Values(TallWildSoundCase{"ViziRirid", "viziririd_variablestrip_effect.mp3", 1},
                    TallWildSoundCase{"RorovadArurozav", "rorovadarurozav_variablestrip_effect.mp3", 2},
                    TallWildSoundCase{"RuzeZirur", "music_ruzezirur_wild_change.mp3", 1},
                    TallWildSoundCase{"VuvedIveru", "music_vuvediveru_wild_change.mp3", 1}),
    [](const testing::TestParamInfo<TallWildSoundCase>& info) { return std::string(info.param.key); });

/// A machine and the timeline with which its stop's tall wild comes in over its reel.
struct TallWildEntryCase {
    const char* key;
    const char* timeline;

    friend void PrintTo(const TallWildEntryCase& machine, std::ostream* out) { *out << machine.key; }
};

class LinkTallWildEntryTest : public LinkMachineTest,
                              public testing::WithParamInterface<TallWildEntryCase> {};

// Thunder Coins' tall wild comes in by its opening, "actionframestart"; the others' by their third timeline.
// Each layout has it, so the wild pops up over its reel rather than standing still.
TEST_P(LinkTallWildEntryTest, ComesInByItsMachinesTimeline) {
    const TallWildEntryCase& machine = GetParam();
    open(machine.key);
    pressSpin();
    rigAsDrawn({"W0012", "W0034", "W0056"});
    SymbolSpriteUnit* tall = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (SymbolSpriteUnit* unit : findAll<SymbolSpriteUnit>("", screen().getNpcLayer())) {
                if (unit->getCCBName().find("_Wild") != std::string::npos &&
                    unit->getCCBName().ends_with('3')) {
                    tall = unit;
                }
            }
            return tall != nullptr;
        },
        20))
        << describe();
    const engine::Node* layout = tall->getFirstNode();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->hasTimeline(machine.timeline)) << tall->getCCBName();
    EXPECT_EQ(layout->runningTimeline(), machine.timeline);
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkTallWildEntryTest,
                         testing::Values(TallWildEntryCase{"ViziRirid", "actionframestart"},
                                         TallWildEntryCase{"RorovadArurozav", "actionframe2"},
                                         TallWildEntryCase{"RuzeZirur", "actionframe2"},
                                         TallWildEntryCase{"VuvedIveru", "actionframe2"}),
                         [](const testing::TestParamInfo<TallWildEntryCase>& info) {
                             return std::string(info.param.key);
                         });

class LinkNoLockPromptTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkNoLockPromptTest, NoBetChangeTellsOfALockThatTheMachineHasNot) {
    open(GetParam());
    gameState().setCurrLevelIdx(LevelMap::getTotalLevelNum(), false);
    const int steps = static_cast<int>(Config::SharedConfig()->getBetCoinNum().size());
    ASSERT_GT(steps, 2);
    // Up the whole ladder and down again.
    std::vector<int> walk(static_cast<std::size_t>(2 * steps - 1));
    std::iota(walk.begin(), walk.begin() + steps, 0);
    std::reverse_copy(walk.begin(), walk.begin() + steps - 1, walk.begin() + steps);
    for (const int step : walk) {
        screen().setBetCoinNum(step, true);
        for (int frame = 0; frame < 30; ++frame) {
            wait(1.0f / 60);
            ASSERT_FALSE(shows("BET MORE") || shows("UNLOCKED")) << "at a total bet of " << totalBet();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkNoLockPromptTest,
                         testing::Values("ViziRirid", "ZiDozez", "RorovadArurozav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
