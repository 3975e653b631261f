// Witch's Brew (Vovaro) played whole: the choice that a bonus grid offers, the bottles picked by taps and
// paid once, in the base game and inside free spins, which keep their spins.

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/AmountText.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/play/TapsBeneath.h"
#include "tests/support/TouchesBeneath.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vovaro/VovaroChooseLayer.h"
#include "themes/vovaro/VovaroGameLayer.h"
#include "tools/driver/LevelRows.h"
#include "tournaments/TournamentManager.h"

#include <algorithm>
#include <set>
#include <span>

using namespace machine;
using testing::ElementsAre;

namespace {

/// Three bonus symbols along the second row from the bottom; reels 1 and 3 have a fourth row.
const MachineTest::Grid kBonusGrid{"12345", "45678", "BBB01", "23456"};

class VovaroTest : public FeatureTest {
public:
    void SetUp() override { ASSERT_TRUE(openMachine("Vovaro")); }

    static VovaroGameLayer* vovaro() { return dynamic_cast<VovaroGameLayer*>(GameMainLayer::Instance()); }

    /// Free spins of rigged grids: none draws a reel that becomes a whole witch's column, whose small wilds
    /// would land on the rigged grid and could cover a bonus symbol.
    static void awardPlainFreeSpins(int spins) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [](CsvLevelsInfo& level) { level.vecFsBonusProb = always(0); });
        awardFreeSpins(spins);
    }

    /// Presses spin and rigs a grid of bonus symbols, with plain big reels: a whole witch's column would
    /// leave small wilds on cells that the rules drew among the ordinary ones of the grid that the spin drew,
    /// and on the rigged grid one of them may hold a bonus symbol, which leaves two and offers no choice.
    void startBonusSpin(const Grid& grid = kBonusGrid) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeSymbolProb = always(VovaroRules::kPlainBigWild);
        });
        startSpin(grid);
    }

    /// Waits for the choice, and for its opening.
    VovaroChooseLayer* waitForChoice() { return waitForPopup<VovaroChooseLayer>(10); }

    /// From the choice, takes the bottles and opens four of them, the four dearest with `dearest`, and waits
    /// for the result. Gives the sum they showed.
    std::int64_t pickFourBottles(bool dearest = false) {
        const std::int64_t sum = openFourBottles(dearest);
        EXPECT_TRUE(waitFor<BonusGameVovaroJiesuan>(10)) << describe();
        return sum;
    }

    /// From the choice, takes the bottles and opens four of them; gives the sum they showed.
    std::int64_t openFourBottles(bool dearest = false) {
        EXPECT_TRUE(tapMember("touch_sprite2"));
        EXPECT_TRUE(waitUntil([this] { return find<BonusGameVovaro>() != nullptr; }, 20)) << describe();
        wait(1);
        std::int64_t sum = 0;
        std::vector<BonusReward*> bottles = findAll<BonusReward>();
        EXPECT_EQ(bottles.size(), 8u);
        if (dearest) {
            std::ranges::sort(bottles, std::greater{}, &BonusReward::getScore);
        }
        for (std::size_t pick = 0; pick < 4 && pick < bottles.size(); ++pick) {
            EXPECT_TRUE(tap(find("touch_sprite", bottles[pick])));
            // A second tap on the next bottle in the pause after a pick takes nothing.
            if (pick + 1 < bottles.size()) {
                tap(find("touch_sprite", bottles[pick + 1]));
            }
            sum += bottles[pick]->getScore();
            EXPECT_EQ(find<BonusGameVovaro>()->total(), sum) << "pick " << pick;
            wait(1.8f);
        }
        EXPECT_EQ(find<BonusGameVovaro>()->total(), sum);
        return sum;
    }
};

TEST_F(VovaroTest, ABonusGridOffersTheChoiceAndTheBottlesPayOnceOnTheBalance) {
    const std::int64_t before = coins() - totalBet();
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    const int offered = find<VovaroChooseLayer>()->freeSpinNum();
    EXPECT_TRUE(offered == 5 || offered == 8) << offered;
    const std::int64_t lineWin = lastWin();

    const std::int64_t sum = pickFourBottles();
    EXPECT_GE(sum, 500);
    EXPECT_LE(sum, 1100);
    const std::int64_t win = ResultSteps::lineBet() * sum;
    EXPECT_EQ(coins(), before + lineWin + win) << "paid when the result opens";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_TRUE(offersMultiplyLeftOfCollect());

    ASSERT_TRUE(tapMember("collect"));
    ASSERT_TRUE(waitUntil([] { return vovaro() != nullptr; }, 10));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + lineWin + win) << "and not again on the return";
    EXPECT_FALSE(isFreeSpinning());
}

// The result writes its total as it writes every amount, grouped, after an "x".
TEST_F(VovaroTest, TheResultShowsTheBottlesSumAndTheirWinGrouped) {
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    ASSERT_EQ(pickFourBottles(true), 1100);
    EXPECT_EQ(textOf("bonus_multy"), "x 1,100");
    EXPECT_EQ(textOf("bonus_win"), AmountText::changeNumToString(ResultSteps::lineBet() * 1100));
}

// The values under the bottles stay dark until their bottle opens: shown at once, they would tell which
// bottle hides what. An opened bottle's value shows for the pause after the pick and goes, rather than stay
// on under the board as a stray copy of the bottle's number.
TEST_F(VovaroTest, EachValueUnderTheBottlesShowsOnlyAsItsBottleOpens) {
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    ASSERT_TRUE(tapMember("touch_sprite2"));
    ASSERT_TRUE(waitUntil([this] { return find<BonusGameVovaro>() != nullptr; }, 20)) << describe();
    wait(1);
    const auto shownValues = [this] {
        std::vector<std::string> shown;
        for (int bottle = 1; bottle <= BonusGameVovaro::kBottles; ++bottle) {
            const engine::Node* value = find(fmt::format("type{}", bottle));
            bool visible = value != nullptr;
            for (const engine::Node* node = value; node && visible; node = node->parent()) {
                visible = node->isVisible();
            }
            if (visible) {
                shown.push_back(textOf(fmt::format("type{}", bottle)));
            }
        }
        return shown;
    };
    EXPECT_THAT(shownValues(), testing::IsEmpty());
    // Of the two bottles of 200 the later one's value lights, whichever was opened; any other lights its own.
    std::vector<BonusReward*> bottles = findAll<BonusReward>();
    const auto single =
        std::ranges::find_if(bottles, [](BonusReward* bottle) { return bottle->getScore() != 200; });
    ASSERT_NE(single, bottles.end());
    ASSERT_TRUE(tap(find("touch_sprite", *single)));
    wait(1);
    EXPECT_THAT(shownValues(), ElementsAre(std::to_string((*single)->getScore())));
    wait(0.7f);
    EXPECT_THAT(shownValues(), testing::IsEmpty()) << "it stayed on once the next bottle could be opened";
}

// Once the picking is over every bottle goes from the board before the result comes. They go up in smoke
// there, where the board stood empty under its title.
TEST_F(VovaroTest, WhenThePickingEndsTheBottlesGoUpInSmokeOnTheBoard) {
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    openFourBottles();
    std::vector<BonusReward*> bottles = findAll<BonusReward>();
    ASSERT_TRUE(waitUntil([&bottles] { return std::ranges::none_of(bottles, &engine::Node::isVisible); }, 10))
        << describe();
    // The first children of "touch_node" mark where the bottles stood; the bottles joined it after them.
    const engine::Node* places = find("touch_node");
    ASSERT_TRUE(places && std::ssize(places->children()) >= BonusGameVovaro::kBottles) << describe();
    const std::span marks(places->children().data(), BonusGameVovaro::kBottles);
    // Anything narrower than the row of places stands over some of them; the board stands behind them all.
    float left = marks.front()->worldPosition().x;
    float right = left;
    for (const auto& mark : marks) {
        left = std::min(left, mark->worldPosition().x);
        right = std::max(right, mark->worldPosition().x);
    }
    const float largest = right - left;
    const auto shown = [](const engine::Node* node) {
        for (; node; node = node->parent()) {
            if (!node->isVisible() || node->opacity() == 0) {
                return false;
            }
        }
        return true;
    };
    // The places that something shows over, the board behind them all aside.
    const auto coveredPlaces = [&] {
        std::set<const engine::Node*> covered;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>({}, places->parent())) {
            const engine::Rect bounds = sprite->worldBounds();
            if (bounds.size.width > largest || !shown(sprite)) {
                continue;
            }
            for (const auto& mark : marks) {
                if (bounds.contains(mark->worldPosition())) {
                    covered.insert(mark.get());
                }
            }
        }
        return covered.size();
    };
    constexpr float kStep = 0.05f;
    constexpr int kMostSteps = 200;
    std::size_t mostCovered = 0;
    for (int step = 0; step < kMostSteps && !find<BonusGameVovaroJiesuan>(); ++step) {
        mostCovered = std::max(mostCovered, coveredPlaces());
        wait(kStep);
    }
    ASSERT_TRUE(find<BonusGameVovaroJiesuan>()) << describe();
    EXPECT_EQ(mostCovered, marks.size()) << "the board stood empty";
}

TEST_F(VovaroTest, ChoosingFreeSpinsStartsTheOfferedRound) {
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    const int offered = find<VovaroChooseLayer>()->freeSpinNum();
    ASSERT_TRUE(tapMember("touch_sprite1"));
    tapMember("touch_sprite2");
    ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() > 0; }, 10)) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), offered);
    EXPECT_FALSE(find<BonusGameVovaro>()) << "one answer only";
}

// A choice whose layout lacks one of its pictures offers no choice: the machine plays on with the free spins
// it offered, as when the layout cannot be read, where the one picture left took every answer.
TEST_F(VovaroTest, AChoiceWithoutBothPicturesStartsTheOfferedFreeSpins) {
    const std::string folder = profile() + "faulty/";
    engine::Files::makeFolders(folder);
    engine::Files::shared().addSearchPath(folder, true);
    const std::string layout = "GameScreenVovaroChoose.ccbi";
    std::string damaged = engine::Files::shared().read(layout).value_or("");
    const std::size_t bottles = damaged.find(R"("member":"touch_sprite2")");
    ASSERT_NE(bottles, std::string::npos);
    damaged.replace(bottles, std::string_view(R"("member":"touch_sprite2")").size(), R"("member":"picture")");
    engine::Files::writeFile(folder + layout, damaged);
    engine::purgeLayoutCache();
    expectFault("lacks the member \"touch_sprite2\"");
    expectFault("lacks one of its pictures");
    startBonusSpin();
    int offered = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            offered = std::max(offered, vovaro()->rules().getNextFreeSpinTime());
            return lineLogic().getFreeSpinCount() > 0;
        },
        10))
        << describe();
    EXPECT_GT(offered, 0);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), offered);
    EXPECT_FALSE(find<VovaroChooseLayer>());
    EXPECT_FALSE(find<BonusGameVovaro>());
    engine::Files::remove(folder + layout);
    engine::purgeLayoutCache();
}

// Once answered, the choice lets every tap through to the machine, whose buttons wait while the answer is
// carried out; before the answer it takes every tap, also one beside both pictures.
class VovaroChoiceTest : public VovaroTest, public testing::WithParamInterface<const char*> {};

TEST_P(VovaroChoiceTest, TapsAfterTheAnswerReachTheMachineWhichWaitsForTheAnswer) {
    startBonusSpin();
    VovaroChooseLayer* choice = waitForChoice();
    ASSERT_TRUE(choice) << describe();
    const int offered = choice->freeSpinNum();
    const engine::RefPtr<TouchesBeneath> beneath = scene()->add<TouchesBeneath>();
    beneath->enableTouches(choice->touchPriority() + 1, false);
    EXPECT_THAT(tapTheMachineBeneath(*this), testing::IsEmpty());
    EXPECT_EQ(beneath->touches, 0);
    ASSERT_FALSE(choice->hasAnswered()) << "a tap beside both pictures answers nothing";

    const std::int64_t balance = coins();
    ASSERT_TRUE(tapMember(GetParam()));
    // Until the popup goes, a second and a half after the answer, as the answer is carried out.
    for (int round = 0; round < 10 && find<VovaroChooseLayer>(); ++round) {
        EXPECT_THAT(tapTheMachineBeneath(*this), testing::IsEmpty()) << round;
    }
    EXPECT_GT(beneath->touches, 0) << "the taps after the answer passed";
    beneath->removeFromParent();
    if (GetParam() == std::string_view("touch_sprite1")) {
        ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() > 0; }, 10)) << describe();
        EXPECT_EQ(lineLogic().getFreeSpinCount(), offered);
    } else {
        ASSERT_TRUE(waitUntil([this] { return find<BonusGameVovaro>() != nullptr; }, 20)) << describe();
    }
    EXPECT_EQ(coins(), balance) << "no tap beneath started a spin that took a bet";
}

INSTANTIATE_TEST_SUITE_P(Answers, VovaroChoiceTest, testing::Values("touch_sprite1", "touch_sprite2"));

TEST_F(VovaroTest, TheBottlesInFreeSpinsJoinTheRoundWhichKeepsItsSpins) {
    awardPlainFreeSpins(3);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(playNextSpin(kBonusGrid));
    ASSERT_TRUE(waitForChoice()) << describe();
    const int left = lineLogic().getFreeSpinCount();
    const std::int64_t before = coins();
    const std::int64_t roundWin = lastWin();

    const std::int64_t win = ResultSteps::lineBet() * pickFourBottles();
    EXPECT_EQ(coins(), before) << "the round's result pays it";
    EXPECT_EQ(lastWin(), roundWin + win);
    ASSERT_TRUE(tapMember("collect"));
    ASSERT_TRUE(waitUntil([] { return vovaro() != nullptr; }, 10));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round keeps its spins";
    EXPECT_EQ(lastWin(), roundWin + win) << "and the bottles join it once";
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(isFreeSpinning());
}

TEST_F(VovaroTest, AWholeWitchsColumnLeavesWildsOnTheCellsThatTheRulesDrewAndTheyPay) {
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(losingGrid());
    // The fourth reel stands the witch's column whole. The spin's draw of the big reels' types keeps the ones
    // they had, where a drawn plain big wild would take her place.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = always(2); });
    gameState().setWildType(3, VovaroRules::kSpecialBigSymbol);
    ProbabilityCtrl::SharedProbaInfo()->setBigSymbolColFull(3);
    screen().getGameMode()->operatNextSpinInfo();
    screen().gameModeOne()->drawReel();
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == VovaroRules::kSmallWilds; }))
        << describe();
    const std::vector<MatrixPos> cells = vovaro()->rules().getChangeWildStore();
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(vovaro()->rules().getThreeColFullWild());

    wait(VovaroGameLayer::kFlight + 0.1f);
    for (const MatrixPos& cell : cells) {
        EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD)
            << "the grid that pays is the one shown";
        const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
        ASSERT_TRUE(wild) << cell.x << "," << cell.y;
        EXPECT_EQ(wild->tag(), ReelTag::kRowOverlay);
        EXPECT_EQ(wild->getCCBName(), "Score_Vovaro_Wild.ccbi") << "the witch leaves small wilds of her own";
    }
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() != VovaroRules::kSmallWilds; }, 5))
        << "the flight hands the queue back";
}

// A free spin's redrawn wild may be the witch, which the reels otherwise show only as her columns: alone at
// the foot of the short middle reel, she lands as the top of a column standing below the window, where she
// once landed as a whole column with the cells above her drawn over it.
TEST_F(VovaroTest, ALoneWitchLandsAsHerColumnsTopWithNothingDrawnOverIt) {
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig({"81234", "71534", "61534", "51034"});
    ASSERT_EQ(grid::at({.x = 0, .y = 2}), SYMBOL_SCORE_9);
    const float cell = Config::SharedConfig()->getOneUnitHeigh();
    bool sawHer = false;
    for (int frame = 0; frame < 600 && reelsTurn(); ++frame) {
        const std::vector<SymbolSpriteUnit*> shown = findAll<SymbolSpriteUnit>({}, screen().reelLayer(2));
        for (const SymbolSpriteUnit* witch : shown) {
            const auto column =
                witch->symbolType() == SYMBOL_SCORE_9 ? engine::drawnArea(witch) : std::nullopt;
            if (!column) {
                continue;
            }
            sawHer = true;
            for (const SymbolSpriteUnit* other : shown) {
                const auto area = other == witch ? std::nullopt : engine::drawnArea(other);
                if (!area || !area->intersects(*column)) {
                    continue;
                }
                const float overlap =
                    std::min(area->maxY(), column->maxY()) - std::max(area->minY(), column->minY());
                EXPECT_LT(overlap, cell / 4) << other->getCCBName() << " over her column at frame " << frame;
            }
        }
        wait(1.0f / 60);
    }
    EXPECT_TRUE(sawHer);
    EXPECT_FALSE(reelsTurn());
}

// The spin that offers the choice has paid its lines and stored the balance before the choice opens; the
// balance and the tournament's box show that win only once the spin's effects are over, which the choice
// holds back. A kill at the unanswered choice pays nothing more at the next launch: the restart shows the
// stored balance and score, which hold the line win once. The feature the spin earned is not kept.
TEST_F(VovaroTest, AKillAtTheUnansweredChoiceLeavesTheSpinsLineWinPaidOnceAndOffersNothing) {
    const int tournament = TournamentManager::instance()->getTournamentId("Vovaro");
    ASSERT_NE(tournament, TournamentManager::kNoTournament);
    const auto score = [tournament] { return TournamentManager::instance()->getPlayerWin(tournament); };
    const std::int64_t scoreBefore = score();
    const std::int64_t before = coins() - totalBet();
    // The lowest symbol three times along the second row from the top, over the bonus grid.
    startBonusSpin({"12345", "88878", "BBB01", "23456"});
    ASSERT_TRUE(waitForChoice()) << describe();
    const std::int64_t lineWin = lastWin();
    ASSERT_GT(lineWin, 0);
    EXPECT_EQ(screen().nodes().m_labelTotalCoin->text(), AmountText::changeNumToString(before))
        << "the balance counts the win with the spin's end";
    EXPECT_EQ(coins(), before + lineWin);
    EXPECT_EQ(savedCoins(), before + lineWin);
    EXPECT_EQ(score(), scoreBefore + lineWin);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0) << "nothing is owed besides";

    kill();
    ASSERT_TRUE(openMachine("Vovaro")) << describe();
    EXPECT_EQ(coins(), before + lineWin) << "the line win, once";
    EXPECT_EQ(screen().nodes().m_labelTotalCoin->text(), AmountText::changeNumToString(before + lineWin));
    EXPECT_EQ(score(), scoreBefore + lineWin);
    EXPECT_FALSE(find<VovaroChooseLayer>());
    startSpin(losingGrid());
    EXPECT_TRUE(waitUntilIdle()) << "the next spin plays: " << describe();
    EXPECT_EQ(coins(), before + lineWin - totalBet());
}

// Inside free spins the spin that offers the choice joins its lines to the round's win, which is owed until
// the round's result; a kill at the choice pays that win once at the next launch.
TEST_F(VovaroTest, AKillAtTheChoiceInsideFreeSpinsPaysTheRoundsWinOnceAtTheNextLaunch) {
    awardPlainFreeSpins(3);
    ASSERT_TRUE(playNextSpin(smallWinGrid()));
    ASSERT_TRUE(playNextSpin({"12345", "88878", "BBB01", "23456"}));
    ASSERT_TRUE(waitForChoice()) << describe();
    const std::int64_t roundWin = lastWin();
    ASSERT_GT(roundWin, 0);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), roundWin);
    const std::int64_t stored = savedCoins();

    kill();
    ASSERT_TRUE(openMachine("Vovaro")) << describe();
    EXPECT_EQ(coins(), stored + roundWin) << "the round's win, once";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_FALSE(isFreeSpinning());
}

} // namespace

// Once the fourth bottle has poured, the four left closed open too, greyed, so that the player sees what they
// held before the witch's smoke takes the board.
TEST_F(VovaroTest, TheBottlesLeftClosedShowTheirValuesGreyedBeforeTheResult) {
    startBonusSpin();
    ASSERT_TRUE(waitForChoice()) << describe();
    ASSERT_TRUE(tapMember("touch_sprite2"));
    ASSERT_TRUE(waitUntil([this] { return find<BonusGameVovaro>() != nullptr; }, 20)) << describe();
    wait(1);
    std::vector<BonusReward*> bottles = findAll<BonusReward>();
    ASSERT_EQ(bottles.size(), 8u);
    for (std::size_t pick = 0; pick < 4; ++pick) {
        ASSERT_TRUE(tap(find("touch_sprite", bottles[pick])));
        wait(1.8f);
    }
    const auto shown = [](const engine::Node* node) {
        for (; node; node = node->parent()) {
            if (!node->isVisible() || node->opacity() == 0) {
                return false;
            }
        }
        return true;
    };
    const auto greyedShown = [&](BonusReward* bottle) {
        const engine::Node* value = find("label_score_hui", bottle);
        return value && shown(value) &&
               textOf("label_score_hui", bottle) == std::to_string(bottle->getScore());
    };
    EXPECT_FALSE(greyedShown(bottles[4])) << "shown before the picking ended";
    wait(1.0f + 1.0f);
    ASSERT_FALSE(find<BonusGameVovaroJiesuan>());
    for (std::size_t closed = 4; closed < bottles.size(); ++closed) {
        EXPECT_TRUE(greyedShown(bottles[closed])) << "bottle " << closed << describe();
    }
    for (std::size_t opened = 0; opened < 4; ++opened) {
        EXPECT_FALSE(greyedShown(bottles[opened])) << "bottle " << opened;
    }
}
