// Koi Lanterns played whole: in free spins the lantern cell's symbol spreads and turns wild where the rules
// put it, after the reels have cleared the last spin's overlays, and the grid shown pays; a wild lantern's
// wilds of 2 leave nothing doubled behind; the lantern pick pays the total bet times its kind's multiplier
// once, on the balance in the base game and with the round inside free spins, which keep their spins; on a
// narrow window the lanterns shrink with their board, and no further.

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vezuriz/VezurizGameLayer.h"
#include "themes/vezuriz/VezurizReward.h"
#include "tools/driver/LevelRows.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <regex>

using namespace machine;

namespace {

const MachineTest::Grid kLanternOf4{"01423", "56784", "40567", "12356"};
const MachineTest::Grid kBonusGrid{"12345", "BBB45", "34567", "45678"};
const MachineTest::Grid kPlain{"12345", "23456", "34567", "45678"};

class VezurizTest : public FeatureTest {
protected:
    /// What a panel keeps clear of the window's edge and of its neighbour, in window pixels.
    static constexpr float kEdgeMargin = 24;
    void SetUp() override {
        ASSERT_TRUE(openMachine("Vezuriz"));
        finishDailyWinTasks();
        spreadTo(3);
    }
    static GameModeVezuriz& rules() { return dynamic_cast<VezurizGameLayer&>(screen()).rules(); }
    static void spreadTo(int cells) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [cells](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = always(cells); });
    }
    /// The wilds laid over stopped cells, by the layout they show.
    std::vector<SymbolSpriteUnit*> overlays(const std::string& layout) const {
        std::vector<SymbolSpriteUnit*> found;
        for (SymbolSpriteUnit* unit : findAll<SymbolSpriteUnit>()) {
            if (unit->getCCBName() == layout &&
                (unit->tag() == ReelTag::kRowOverlay || layout.ends_with("2.ccbi"))) {
                found.push_back(unit);
            }
        }
        return found;
    }
    engine::Node* fixFrame() const { return find("fix_frame"); }

    /// Picks lanterns in the board's order until a kind is complete; gives the kind.
    int pickUntilAKindIsFound() {
        EXPECT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
        BonusVezurizGame* game = find<BonusVezurizGame>();
        EXPECT_EQ(game->lanterns().size(), 18U) << "one lantern a placeholder";
        wait(BonusVezurizGame::kCurtainShield + 0.2f);
        std::array<int, VezurizBonusRules::kKinds> picks{};
        for (VezurizReward* lantern : game->lanterns()) {
            EXPECT_TRUE(tap(find("touchSp", lantern)));
            ++picks[static_cast<std::size_t>(lantern->getSymbolType())];
            wait(BonusVezurizGame::kFlight + 0.3f);
            if (game->multiplier() != 0) {
                break;
            }
        }
        const std::optional<int> kind = VezurizBonusRules::completedKind(picks);
        EXPECT_TRUE(kind.has_value());
        EXPECT_EQ(game->multiplier(), VezurizBonusRules::multiplierOf(kind.value_or(0)));
        for (int each = 0; each < VezurizBonusRules::kKinds; ++each) {
            EXPECT_EQ(game->picksOf(each), picks[static_cast<std::size_t>(each)]);
        }
        EXPECT_TRUE(waitUntil([&] { return game->bonusWin() > 0; }, 5));
        wait(BonusVezurizGame::kResultAfter + 0.8f);
        return kind.value_or(0);
    }
};

TEST_F(VezurizTest, AFreeSpinsLanternSpreadsItsSymbolWhichTurnsWildWhereTheRulesPutItAndPays) {
    EXPECT_FALSE(fixFrame()->isVisible());
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_TRUE(fixFrame()->isVisible()) << "the lantern cell is lit through free spins";
    ASSERT_TRUE(playRewritten(kLanternOf4));
    const std::vector<MatrixPos> cells = rules().rules().getvecChangePosStore();
    ASSERT_EQ(cells.size(), 4U) << "the lantern and the three drawn cells";
    EXPECT_EQ(rules().rules().getenumType(), 4);
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD) << "the grid that pays shows the wilds";
    }
    const std::string wild = "Socre_Vezuriz_Wild.ccbi";
    // Laid on the frame after the reels cleared the last overlays, they stay.
    ASSERT_TRUE(waitUntil([&] { return overlays(wild).size() == cells.size(); }, 4)) << describe();
    wait(1.5f);
    EXPECT_EQ(overlays(wild).size(), cells.size());
    EXPECT_EQ(lastWin(), shownGridWin()) << "the pay is that of the grid shown";
}

TEST_F(VezurizTest, AWildLanternsSpreadWildsDoubleTheirLinesAndNothingIsLeftDoubledAfter) {
    spreadTo(2);
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"01W23", "56784", "40567", "12356"}));
    const std::vector<MatrixPos> cells = rules().rules().getvecChangePosStore();
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild().size(), 2U);
    ASSERT_TRUE(waitUntil([&] { return overlays("Socre_Vezuriz_Wild2.ccbi").size() == 2; }, 4)) << describe();
    ASSERT_TRUE(playRewritten(kPlain));
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    ASSERT_TRUE(collect());
    EXPECT_FALSE(fixFrame()->isVisible()) << "and goes dark when they end";
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(kPlain);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->getVecStructMultipleWild().empty())
        << "a base spin doubles no wild of the free spins";
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VezurizTest, ThreeBonusSymbolsOpenTheLanternPickWhichPaysTheBetTimesTheKindOnce) {
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    const int kind = pickUntilAKindIsFound();
    const std::int64_t win = bet * VezurizBonusRules::multiplierOf(kind);
    EXPECT_EQ(find<BonusVezurizGame>()->bonusWin(), win);
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    const std::int64_t paid = coins();
    EXPECT_GE(paid, before - bet + win);
    EXPECT_TRUE(offersMultiplyLeftOfCollect());
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), paid) << "and not again on the return";
}

TEST_F(VezurizTest, AKillAfterTheThirdLanternOfAKindPaysItsWinOnceAtTheNextLaunch) {
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
    BonusVezurizGame* game = find<BonusVezurizGame>();
    wait(BonusVezurizGame::kCurtainShield + 0.2f);
    int picked = 0;
    for (VezurizReward* lantern : game->lanterns()) {
        if (lantern->getSymbolType() == 4 && picked++ < 3) {
            EXPECT_TRUE(tap(find("touchSp", lantern)));
            wait(BonusVezurizGame::kFlight + 0.3f);
        }
    }
    ASSERT_EQ(game->multiplier(), 12);
    ASSERT_EQ(game->bonusWin(), 0) << "the result has not shown the win yet";
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine("Vezuriz"));
    EXPECT_EQ(coins(), stored + bet * 12);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
}

/// The bonus game's layout with its board's first `count` placeholders; past its own, copies of its first.
std::string withPlaceholders(int count) {
    std::string layout = engine::Files::shared().read("BonusGameVezuriz.ccbi").value_or("");
    std::smatch board;
    if (!std::regex_search(layout, board,
                           std::regex(R"("member":\s*"choiceSymbolNode",\s*"children":\s*\[)"))) {
        return {};
    }
    const auto begin = static_cast<std::size_t>(board.position(0) + board.length(0));
    // The board's placeholders hold lists of their own: the board ends where its brackets close.
    std::size_t end = begin;
    for (int depth = 1; end < layout.size() && depth > 0; ++end) {
        depth += layout[end] == '[' ? 1 : layout[end] == ']' ? -1 : 0;
    }
    --end;
    const std::string own = layout.substr(begin, end - begin);
    std::vector<std::string> places;
    const std::regex place(R"(\{[^{}]*\})");
    for (auto found = std::sregex_iterator(own.begin(), own.end(), place); found != std::sregex_iterator();
         ++found) {
        places.push_back(found->str());
    }
    if (places.empty()) {
        return {};
    }
    places.resize(static_cast<std::size_t>(count), places.front());
    return layout.replace(begin, end - begin, fmt::format("{}", fmt::join(places, ", ")));
}

// A damaged board could hold the player for good: one on which no kind has three lanterns to pick, or whose
// lanterns have nothing to take a touch, wins nothing and gives the machine back; placeholders past the
// eighteen lanterns stay empty, so each kind is dealt three times.
TEST_F(VezurizTest, ADamagedBoardNeverHoldsThePlayerAndDealsEachKindThreeTimes) {
    const std::string folder = profile() + "faulty/";
    engine::Files::makeFolders(folder);
    engine::Files::shared().addSearchPath(folder, true);
    std::string lantern = engine::Files::shared().read("VezurizReward.ccbi").value_or("");
    ASSERT_NE(lantern.find(R"("touchSp")"), std::string::npos);
    lantern.replace(lantern.find(R"("touchSp")"), 9, R"("lostSp")");
    struct Damage {
        const char* what;
        std::string board;
        std::string lantern;
        std::size_t lanterns; ///< 0: none is played.
    };
    for (const Damage& damage : {Damage{"two places", withPlaceholders(2), "", 0},
                                 Damage{"untouchable lanterns", withPlaceholders(18), lantern, 0},
                                 Damage{"twenty-four places", withPlaceholders(24), "", 18}}) {
        SCOPED_TRACE(damage.what);
        ASSERT_FALSE(damage.board.empty());
        engine::Files::writeFile(folder + "BonusGameVezuriz.ccbi", damage.board);
        engine::Files::remove(folder + "VezurizReward.ccbi");
        if (!damage.lantern.empty()) {
            engine::Files::writeFile(folder + "VezurizReward.ccbi", damage.lantern);
            expectFault("touchSp");
        }
        engine::purgeLayoutCache();
        if (damage.lanterns == 0) {
            expectFault("lantern");
        }
        const std::int64_t before = coins();
        startSpin(kBonusGrid);
        ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
        if (damage.lanterns == 0) {
            EXPECT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() == nullptr; }, 5)) << describe();
            ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
            ASSERT_TRUE(idlePastBigWins());
            EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
            EXPECT_LE(coins(), before) << "the board pays nothing";
            continue;
        }
        EXPECT_EQ(find<BonusVezurizGame>()->lanterns().size(), damage.lanterns);
        const int kind = pickUntilAKindIsFound();
        EXPECT_EQ(gameState().bonus.bonusGameWin, totalBet() * VezurizBonusRules::multiplierOf(kind));
        ASSERT_TRUE(tapLabel("COLLECT"));
        ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
        ASSERT_TRUE(idlePastBigWins());
    }
}

// The board is shuffled as it opens, each place from the second on swapped with one drawn at or before it,
// and then dealt three of each kind in the shuffled order. On draws of 0 each place in turn takes the first,
// so the last lantern deals first and every other one a place later: its kind is that of the next place.
TEST_F(VezurizTest, TheBoardIsShuffledAndDealtInThreesOnItsDrawsAsItOpens) {
    constexpr std::uint32_t kUnused = 999;
    std::vector<std::uint32_t> draws(VezurizBonusRules::kLanterns - 1, 0);
    draws.push_back(kUnused);
    scriptDraws(draws);
    engine::director().pushScene(BonusVezurizGame::scene());
    ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 5));
    EXPECT_EQ(engine::rng().scriptedLeft(), 1U) << "a draw a place but the first";
    engine::rng().clearScript();
    const BonusVezurizGame* game = find<BonusVezurizGame>();
    const engine::Node* board = find("choiceSymbolNode");
    ASSERT_TRUE(board);
    // The lanterns join the board after its places.
    const std::vector<engine::RefPtr<engine::Node>>& places = board->children();
    ASSERT_GE(std::ssize(places), VezurizBonusRules::kLanterns);
    int place = 0;
    for (; place < VezurizBonusRules::kLanterns; ++place) {
        const engine::Vec2 at = places[static_cast<std::size_t>(place)]->position();
        const auto lantern = std::ranges::find_if(
            game->lanterns(), [&](const VezurizReward* each) { return each->position() == at; });
        ASSERT_NE(lantern, game->lanterns().end()) << place;
        const int dealt =
            place == VezurizBonusRules::kLanterns - 1 ? 0 : (place + 1) / VezurizBonusRules::kPerKind;
        EXPECT_EQ((*lantern)->getSymbolType(), dealt) << "place " << place;
    }
    EXPECT_EQ(place, VezurizBonusRules::kLanterns);
}

// The lanterns' idle shimmer is look alone: however long the player lingers over the board, the game's
// stream stands where the deal left it.
TEST_F(VezurizTest, LingeringOverTheBoardDrawsNothingThatTheGameDraws) {
    engine::director().pushScene(BonusVezurizGame::scene());
    ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 5));
    const std::uint32_t next = engine::rng().peek(0);
    wait(BonusVezurizGame::kShimmerEvery * 4 + 0.5f);
    EXPECT_EQ(engine::rng().peek(0), next);
}

TEST_F(VezurizTest, TheThirdLanternOfAKindEndsThePickAsOthersStandAtTwoAndTheResultClosesOnce) {
    settings().setInt(Privileges::kMultiplierWheelsKey, 0);
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
    BonusVezurizGame* game = find<BonusVezurizGame>();
    wait(BonusVezurizGame::kCurtainShield + 0.2f);
    std::array<std::vector<VezurizReward*>, VezurizBonusRules::kKinds> byKind;
    for (VezurizReward* lantern : game->lanterns()) {
        byKind[static_cast<std::size_t>(lantern->getSymbolType())].push_back(lantern);
    }
    for (const auto& kind : byKind) {
        ASSERT_EQ(kind.size(), 3U) << "three lanterns of each kind";
    }
    constexpr int kWinner = 4;
    // Two goldfish, two lotuses, then three of the fifth kind.
    const std::vector<VezurizReward*> picks{byKind[0][0],      byKind[1][0],       byKind[0][1],
                                            byKind[1][1],      byKind[kWinner][0], byKind[kWinner][1],
                                            byKind[kWinner][2]};
    for (VezurizReward* lantern : picks) {
        ASSERT_EQ(game->multiplier(), 0) << "no kind is complete before its third lantern";
        EXPECT_TRUE(tap(find("touchSp", lantern)));
        wait(BonusVezurizGame::kFlight + 0.3f);
    }
    EXPECT_EQ(game->multiplier(), 12);
    EXPECT_EQ(game->picksOf(0), 2);
    EXPECT_EQ(game->picksOf(1), 2);
    for (VezurizReward* lantern : game->lanterns()) {
        EXPECT_FALSE(lantern->isAllowTouch()) << "nothing is picked once a kind is found";
    }
    VezurizReward* unpicked = byKind[2][0];
    EXPECT_TRUE(tap(find("touchSp", unpicked)));
    EXPECT_FALSE(unpicked->isPlayAlready()) << "a tap after the end picks nothing";

    ASSERT_TRUE(waitUntil([&] { return game->bonusWin() > 0; }, 5));
    EXPECT_EQ(game->bonusWin(), bet * 12);
    EXPECT_EQ(textOf("Vezuriz_bet"), DataCenter::changeNumToString(bet));
    EXPECT_EQ(textOf("Vezuriz_mul"), "12");
    EXPECT_EQ(textOf("Vezuriz_win"), DataCenter::changeNumToString(bet * 12));
    EXPECT_EQ(textOf("lab_wheelnum"), "0");
    EXPECT_FALSE(find("spr_multi")->isVisible()) << "no stored wheel, no badge";
    wait(BonusVezurizGame::kResultAfter + 0.8f);

    // Collecting, and the close that a wheel would send, return to the machine once.
    ASSERT_TRUE(tapLabel("COLLECT"));
    engine::post(FeatureMessage::kBonusOver);
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    wait(0.5f);
    EXPECT_NE(dynamic_cast<VezurizGameLayer*>(GameMainLayer::Instance()), nullptr) << "still on the machine";
    EXPECT_EQ(find<BonusVezurizGame>(), nullptr);
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VezurizTest, TheLanternPickInsideFreeSpinsKeepsTheSpinsAndJoinsTheRoundOnce) {
    const std::int64_t before = coins();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten(kBonusGrid));
    const int left = lineLogic().getFreeSpinCount();
    const int kind = pickUntilAKindIsFound();
    const std::int64_t win = totalBet() * VezurizBonusRules::multiplierOf(kind);
    EXPECT_EQ(coins(), before) << "the round pays it with its own";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    EXPECT_TRUE(isFreeSpinning());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the spins left are kept";
    EXPECT_TRUE(fixFrame()->isVisible());

    ASSERT_TRUE(playRewritten(kPlain));
    ASSERT_TRUE(playRewritten(kPlain));
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    const std::int64_t roundWin = unpaidWin();
    EXPECT_GE(roundWin, win);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + roundWin) << "the pick's win paid once, with the round";
}

TEST_F(VezurizTest, OnANarrowWindowTheLanternsShrinkWithTheirBoardAndNoFurther) {
    kill();
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine("Vezuriz"));
    finishDailyWinTasks();
    startSpin(kBonusGrid);
    ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
    const auto drawnScale = [](const engine::Node* node) {
        return node->worldBounds().size.width / node->size().width;
    };
    const float board = drawnScale(find("scale_node_di")->childrenOf().front());
    EXPECT_NEAR(board, 1024.0f / 1370, 0.01f) << "the board is made to fit the window";
    ASSERT_EQ(find<BonusVezurizGame>()->lanterns().size(), 18U);
    for (VezurizReward* lantern : find<BonusVezurizGame>()->lanterns()) {
        EXPECT_NEAR(drawnScale(find("touchSp", lantern)), board, 0.01f)
            << "a lantern drawn smaller than its board";
    }
}

// The kind table narrows with the window; it stands inside it, a margin from its left edge and clear of the
// board, at either width: on a 4:3 window it lay on the window's edge.
TEST_F(VezurizTest, TheKindTableStandsInsideTheWindowLeftOfTheBoardAtEitherWidth) {
    for (const float width : {1370.0f, 1024.0f}) {
        kill();
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Vezuriz"));
        finishDailyWinTasks();
        startSpin(kBonusGrid);
        ASSERT_TRUE(waitUntil([this] { return find<BonusVezurizGame>() != nullptr; }, 20)) << describe();
        const engine::Rect board = find("scale_node_di")->childrenOf().front()->worldBounds();
        float left = width;
        float right = 0;
        for (const engine::Sprite* plate : findAll<engine::Sprite>({}, find("scale_node_x"))) {
            left = std::min(left, plate->worldBounds().minX());
            right = std::max(right, plate->worldBounds().maxX());
        }
        ASSERT_LT(left, right) << width;
        EXPECT_GE(left, kEdgeMargin) << width;
        EXPECT_LE(right + kEdgeMargin, board.minX()) << width;
    }
}

} // namespace
