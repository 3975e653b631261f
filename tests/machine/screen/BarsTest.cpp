#include "dialogs/OptionsLayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "lobby/VipDiamondTip.h"
#include "machine/MachineServices.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/WindowFit.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/screen/progress/ProgressBar.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/PayTableLayer.h"
#include "quests/QuestTaskCompleted.h"
#include "rewards/LevelUp.h"
#include "state/LevelMap.h"
#include "state/RecordBounds.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "tables/CsvUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentTipNoRank.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace machine;

namespace {

/// What a level-up's banner shows, in world points: it is a full-screen layer that draws nothing itself.
std::optional<engine::Rect> cardOf(const LevelUp& banner) {
    std::optional<engine::Rect> card;
    for (const auto& child : banner.children()) {
        if (const auto drawn = engine::drawnArea(child.get())) {
            const float left = std::min(drawn->minX(), card ? card->minX() : drawn->minX());
            const float bottom = std::min(drawn->minY(), card ? card->minY() : drawn->minY());
            const float right = std::max(drawn->maxX(), card ? card->maxX() : drawn->maxX());
            const float top = std::max(drawn->maxY(), card ? card->maxY() : drawn->maxY());
            card = engine::Rect{left, bottom, right - left, top - bottom};
        }
    }
    return card;
}

/// The buttons that `node` shows, in world points.
void collectButtons(const engine::Node& node, std::vector<engine::Rect>& buttons) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) {
            continue;
        }
        if (dynamic_cast<const engine::MenuItem*>(child.get())) {
            buttons.push_back(child->worldBounds());
        }
        collectButtons(*child, buttons);
    }
}

/// The words that `node` shows outside its buttons, in world points.
void collectWords(const engine::Node& node, std::vector<engine::Rect>& words) {
    for (const auto& child : node.children()) {
        if (!child->isVisible() || dynamic_cast<const engine::MenuItem*>(child.get())) {
            continue;
        }
        if (dynamic_cast<const engine::Label*>(child.get())) {
            words.push_back(child->worldBounds());
        } else {
            collectWords(*child, words);
        }
    }
}

class BarsTest : public MachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine()); }
    static int betStep() { return gameState().getLastBetValueIdx(); }
};

TEST_F(BarsTest, TheBetWrapsAroundItsLadderUnlessItIsLocked) {
    const int top = static_cast<int>(reelConfig().getBetCoinNum().size()) - 1;
    ASSERT_GT(top, 0);
    for (const auto& [button, step] : {std::pair{"max_bet", top},
                                       {"raise_bet", 0},
                                       {"raise_bet", 1},
                                       {"lower_bet", 0},
                                       {"lower_bet", top}}) {
        tapMember(button);
        EXPECT_EQ(betStep(), step) << button;
        EXPECT_EQ(textOf("font_total_bet_value"), gameState().getStarLevelCoin(totalBet(), 1));
    }

    screen().setBetBtnStatus(false);
    tapMember("lower_bet");
    EXPECT_EQ(betStep(), top);
    EXPECT_EQ(screen().runningTimeline(), "tip");

    setCoins(1);
    engine::post(ScreenMessage::kLowerTheBet);
    EXPECT_EQ(betStep(), 0);
}

// The bet is not kept: every opening of a machine chooses the step nearest the balance's share, a fortieth
// of it for this new player (an eightieth from level 35 for one who has bought little), whatever step was
// played before the game ended.
TEST_F(BarsTest, EachOpeningChoosesTheBetTheBalanceAffordsNotTheOneLastPlayed) {
    const int top = static_cast<int>(reelConfig().getBetCoinNum().size()) - 1;
    ASSERT_GT(top, 0);
    const auto openWith = [&](std::int64_t balance, int chosen, const std::function<void()>& leave) {
        setCoins(balance);
        gameState().saveTotalCoinNumToXml();
        screen().bets().setBetCoinNum(chosen, false);
        ASSERT_EQ(betStep(), chosen);
        leave();
        ASSERT_TRUE(openMachine());
    };
    const std::int64_t rich = reelConfig().getBetCoinNum().back() * reelConfig().getGameLineNum() * 80;
    for (const auto& [name, leave] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"kill", [&] { kill(); }},
             {"quit", [&] { quit(); }},
         }) {
        SCOPED_TRACE(name);
        openWith(rich, 0, leave);
        EXPECT_EQ(betStep(), top);
        EXPECT_EQ(textOf("font_total_bet_value"), gameState().getStarLevelCoin(totalBet(), 1));
        openWith(99, top, leave);
        EXPECT_EQ(betStep(), 0);
    }
}

TEST_F(BarsTest, TheBetButtonsAnswerALittleRightOfAndAboveTheirPictures) {
    for (const auto& [name, direction] : {std::pair{"raise_bet", 1}, {"lower_bet", -1}}) {
        SCOPED_TRACE(name);
        const engine::Rect picture = find<engine::Sprite>("", find(name))->worldBounds();
        const engine::Vec2 middle = picture.center();
        // The picture stays where the layout put it.
        EXPECT_LT(middle.distanceTo(find(name)->worldPosition()), 0.5f);
        const struct {
            engine::Vec2 at;
            bool answers;
        } taps[] = {
            {{picture.maxX() + 12, middle.y}, true},
            {{middle.x, picture.maxY() + 6}, true},
            {{picture.minX() - 4, middle.y}, false},
            {{middle.x, picture.minY() - 4}, false},
        };
        for (const auto& touch : taps) {
            const int before = betStep();
            const int steps = static_cast<int>(reelConfig().getBetCoinNum().size());
            tap(touch.at);
            EXPECT_EQ(betStep(), touch.answers ? (before + direction + steps) % steps : before)
                << touch.at.x << "," << touch.at.y;
        }
    }
}

TEST_F(BarsTest, ButtonsWaitForTheSpinAndPopupsForTheCoolDown) {
    const int step = betStep();
    startSpin(losingGrid());
    tapMember("raise_bet");
    tapMember("home");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(betStep(), step);

    wait(1);
    screen().onButtonClicked(find("options"));
    screen().onButtonClicked(find("options"));
    EXPECT_EQ(findAll<OptionsLayer>().size(), 1u);
}

// The sale that follows a store closed without a purchase takes the store's place as it goes, whatever the
// hand that closed it does next: a tap on a bar's button right after finds the sale there.
TEST_F(BarsTest, TheSaleThatFollowsTheStoreTakesItsPlaceAsItCloses) {
    const auto popupsUp = [this] {
        return std::ranges::count_if(findAll<CustomerLayer>(),
                                     [](CustomerLayer* popup) { return popup->isRunning(); });
    };
    ASSERT_TRUE(CoinStoreLayer::openOn(Currency::Coins, &rootLayer()));
    wait(1);
    ASSERT_TRUE(tapMember("button_close"));
    step(2);
    EXPECT_FALSE(CoinStoreLayer::Instance());
    EXPECT_EQ(popupsUp(), 1) << "the store's sale did not come as the store went";
    tapMember("pay_table");
    wait(0.5f);
    EXPECT_FALSE(find<PayTableLayer>()) << "the pay table opened over the sale";
    EXPECT_EQ(popupsUp(), 1);
}

TEST_F(BarsTest, ACountUpAlwaysEndsOnTheBalance) {
    struct Case {
        int gain;
        const char* afterOneFrame;
        int frames;
    };
    for (const Case& test : {Case{200, "1,004", 50}, Case{201, "1,004", 51}, Case{30, "1,030", 1}}) {
        setCoins(1000);
        screen().balance().takeSnapshot();
        gameState().addTotalCoinNum(test.gain);
        engine::post(ScreenMessage::kBalanceGained);
        step();
        EXPECT_EQ(textOf("font_total_coin_value"), test.afterOneFrame);
        step(test.frames - 1);
        EXPECT_EQ(textOf("font_total_coin_value"), DataCenter::changeNumToString(1000 + test.gain));
        EXPECT_FALSE(screen().isScheduled(&screen().balance(), &BalanceDisplay::addCoinAnima));
    }
}

// The sparks of a gain stand at the left end of the balance and behind its figure: over it, they hid its
// first digits while it counted up.
TEST_F(BarsTest, TheSparksOfAGainStandBehindTheBalance) {
    setCoins(1000);
    screen().balance().takeSnapshot();
    gameState().addTotalCoinNum(500);
    engine::post(ScreenMessage::kBalanceGained);
    step();
    engine::Node* figure = screen().nodes().m_labelTotalCoin;
    ASSERT_TRUE(figure);
    const engine::Node* sparks = figure->parent()->child(555);
    ASSERT_TRUE(sparks) << "the gain shows its sparks";
    EXPECT_LT(sparks->x(), figure->x());
    const auto& drawn = figure->parent()->children();
    const auto placeOf = [&](const engine::Node* node) {
        return std::ranges::find_if(drawn, [node](const auto& child) { return child.get() == node; }) -
               drawn.begin();
    };
    EXPECT_LT(placeOf(sparks), placeOf(figure)) << "drawn before the figure, so behind it";
    step(60);
    EXPECT_EQ(textOf("font_total_coin_value"), "1,500");
}

// A win lands in the bar's WIN with a swell, from the size that fits it and back to it; a losing spin's 0 and
// the next spin's start do not swell.
TEST_F(BarsTest, TheWinSwellsAsItLandsInTheBar) {
    const auto peakScale = [this](const Grid& grid) {
        const engine::Node& label = *screen().nodes().m_labelLastWin;
        startSpin(grid);
        float peak = 0;
        for (int frame = 0; frame < 30 * engine::kFramesPerSecond && !screen().spinState().areGatesOpen();
             ++frame) {
            step();
            peak = std::max(peak, label.scaleX());
        }
        for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) {
            step();
            peak = std::max(peak, label.scaleX());
        }
        return std::pair{peak, label.scaleX()};
    };
    const auto [winPeak, winRest] = peakScale(smallWinGrid());
    EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(smallWin()));
    EXPECT_GE(winPeak, winRest * 1.25f) << "the win did not swell";
    const auto [lossPeak, lossRest] = peakScale(losingGrid());
    EXPECT_FLOAT_EQ(lossPeak, lossRest) << "a loss swelled";
}

TEST_F(BarsTest, AGemMachineTakesGemsAndLeavesTheCoins) {
    gameState().machine.gemBetMode = true;
    // A gem bet earns the experience of its price in coins: at level 1 it would cross into the level-up
    // bonus.
    gameState().setCurrLevelIdx(100, false);
    gameState().addTotalDiamondNum(100 - gameState().getTotalDiamondNum());
    settings().setBool("first_enter_diamondlevel_" + std::string(kPlainMachine), true);
    engine::director().replaceScene(GameScene::createScene());
    step();
    const std::int64_t before = coins();

    tapMember("lower_bet");
    EXPECT_EQ(textOf("font_total_bet_value"), "50");
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(textOf("font_total_gem_value"), "50");
    EXPECT_EQ(coins(), before);
}

// A gem machine's first-visit notice comes a second after the machine came in, whatever the player's hands
// are doing: a spin tapped before it goes on under it, and the notice comes only once.
TEST_F(BarsTest, AGemMachinesFirstVisitNoticeComesASecondAfterItCameIn) {
    gameState().machine.gemBetMode = true;
    gameState().setCurrLevelIdx(100, false);
    gameState().addTotalDiamondNum(100 - gameState().getTotalDiamondNum());
    engine::director().replaceScene(GameScene::createScene());
    step();
    ASSERT_TRUE(GameMainLayer::Instance());
    EXPECT_FALSE(find<VipDiamondTip>()) << "the notice came with the machine";
    const std::int64_t gems = gameState().getTotalDiamondNum();
    wait(0.2f);
    pressSpin();
    wait(0.6f);
    EXPECT_FALSE(find<VipDiamondTip>()) << "the notice came before its second";
    wait(0.4f);
    EXPECT_TRUE(find<VipDiamondTip>()) << "the notice waited for the player's hands";
    EXPECT_LT(gameState().getTotalDiamondNum(), gems) << "the spin tapped before it was not played";

    engine::director().replaceScene(GameScene::createScene());
    step();
    wait(3);
    EXPECT_FALSE(find<VipDiamondTip>()) << "the notice came on a second visit";
}

// A level-up's banner stands over the reels for a while; a spin started under it sends it away at once rather
// than let the reels turn beneath it.
TEST_F(BarsTest, ALevelUpsBannerMakesWayForTheNextSpin) {
    const auto levelUp = [this] {
        gameState().setCurrLevelIdx(2, false);
        playEffects({EFFECT_LEVELUP});
        return waitFor<LevelUp>(1);
    };
    ASSERT_TRUE(levelUp());
    wait(1.2f);
    EXPECT_TRUE(find<LevelUp>()) << "left alone, it stays its while";
    ASSERT_TRUE(waitUntil([this] { return !find<LevelUp>(); }, 3));

    ASSERT_TRUE(levelUp());
    ASSERT_TRUE(waitUntilIdle(1)) << "the machine is the player's again under the banner";
    ASSERT_TRUE(find<LevelUp>());
    startSpin(losingGrid());
    wait(0.3f);
    EXPECT_FALSE(find<LevelUp>()) << "the reels turn under it";
}

// A level that opens a new group of machines announces it as the banner comes. The banner stood beneath the
// notice's dim, so that the level reached and its reward were never seen: it stays over the notice for its
// while, as it stays over what lies on the machine; also after a bonus game that covered the machine. It
// stood over the notice's buttons too, and then over its title: it takes the band along the reels that leaves
// the buttons and the words in sight.
TEST_F(BarsTest, ALevelUpsBannerStandsOverTheNewMachinesNotice) {
    const DataCenter& state = gameState();
    int opening = 0;
    for (int page = 0; page < state.getLevelMapNum() && opening == 0; ++page) {
        for (int index = 0; index < state.getBigLevelNumForMap(page); ++index) {
            if (state.getBigLevelIdxInfo(page, index) > 1) {
                opening = state.getBigLevelIdxInfo(page, index);
                break;
            }
        }
    }
    ASSERT_GT(opening, 1) << "no level opens a group";
    for (const auto& [window, covered] :
         {std::pair{engine::kDesignSize, false}, std::pair{engine::kDesignSize, true},
          std::pair{engine::Size{1024, 768}, false}}) {
        SCOPED_TRACE(covered ? "under a bonus game" : "on the machine");
        SCOPED_TRACE(window.width);
        if (window.width != engine::visibleSize().width) {
            options.window = window;
            ASSERT_TRUE(openMachine());
        }
        gameState().setCurrLevelIdx(opening, false);
        playEffects({EFFECT_LEVELUP});
        ASSERT_TRUE(waitFor<NewWorldUnlockedLayer>(1)) << "level " << opening << " opened nothing";
        if (covered) {
            // The popups on the machine take their depth anew as it comes back.
            engine::director().pushScene(engine::create<engine::Scene>());
            step();
            engine::director().popScene();
            step();
        }
        step();
        const auto* banner = find<LevelUp>();
        auto* notice = find<NewWorldUnlockedLayer>();
        ASSERT_TRUE(banner && notice);
        ASSERT_EQ(banner->parent(), notice->parent());
        EXPECT_GT(banner->zOrder(), notice->zOrder()) << "the banner lies under the notice's dim";
        // Once both have come, the banner leaves the notice's LATER and GO THERE in sight.
        wait(0.6f);
        const std::optional<engine::Rect> card = cardOf(*banner);
        ASSERT_TRUE(card);
        std::vector<engine::Rect> buttons;
        collectButtons(*notice, buttons);
        ASSERT_EQ(buttons.size(), 2U);
        std::vector<engine::Rect> words;
        collectWords(*notice, words);
        ASSERT_GE(words.size(), 2U) << "the notice's title and message";
        for (const auto& [what, areas] :
             {std::pair{"a button", buttons}, std::pair{"the notice's words", words}}) {
            for (const engine::Rect& area : areas) {
                const engine::Rect overlap = card->intersection(area);
                EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                    << "over " << what << " from " << area.minY() << " to " << area.maxY()
                    << "; the card from " << card->minY() << " to " << card->maxY();
            }
        }
        ASSERT_TRUE(waitUntil([this] { return !find<LevelUp>(); }, 4)) << "the banner stayed";
        EXPECT_TRUE(find<NewWorldUnlockedLayer>()) << "the notice left with it";
        notice->removeFromParent();
        step();
    }
}

// A popup that opens while a level-up's banner shows, such as the LEVEL COMPLETE of a quest's level when the
// spin that met its tasks also reached a new level, keeps its buttons in sight: the banner stood in its band
// along the reels' lower edge, over the popup's COLLECT ON THE MAP, the one way on.
TEST_F(BarsTest, ALevelUpsBannerMakesWayForAPopupThatOpensUnderIt) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        if (window.width != engine::visibleSize().width) {
            options.window = window;
            ASSERT_TRUE(openMachine());
        }
        gameState().setCurrLevelIdx(2, false);
        playEffects({EFFECT_LEVELUP});
        ASSERT_TRUE(waitFor<LevelUp>(1));
        wait(0.3f);
        auto* popup = QuestTaskCompleted::open(&rootLayer());
        ASSERT_TRUE(popup);
        wait(0.6f);
        const auto* banner = find<LevelUp>();
        ASSERT_TRUE(banner) << "the banner left before the popup had come";
        EXPECT_GT(banner->zOrder(), popup->zOrder()) << "the banner lies under the popup's dim";
        const std::optional<engine::Rect> card = cardOf(*banner);
        ASSERT_TRUE(card);
        std::vector<engine::Rect> buttons;
        collectButtons(*popup, buttons);
        ASSERT_EQ(buttons.size(), 2U) << "its close and its COLLECT ON THE MAP";
        for (const engine::Rect& button : buttons) {
            const engine::Rect overlap = card->intersection(button);
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                << "over a button from " << button.minY() << " to " << button.maxY() << "; the card from "
                << card->minY() << " to " << card->maxY();
        }
        popup->removeFromParent();
        ASSERT_TRUE(waitUntil([this] { return !find<LevelUp>(); }, 4)) << "the banner stayed";
    }
}

// A popup that keeps the very top, as a tournament's news does, stays over a banner that comes under it: the
// banner's depth reaches no further than the top (under the sanitizers, reaching past it overflowed).
TEST_F(BarsTest, ALevelUpsBannerStaysUnderAPopupAtTheVeryTop) {
    auto* news = TournamentTipNoRank::create(&screen(), 1);
    ASSERT_TRUE(news);
    rootLayer().addChild(news, std::numeric_limits<int>::max());
    gameState().setCurrLevelIdx(2, false);
    playEffects({EFFECT_LEVELUP});
    ASSERT_TRUE(waitFor<LevelUp>(1));
    wait(0.3f);
    const auto* banner = find<LevelUp>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(news->zOrder(), std::numeric_limits<int>::max());
    EXPECT_LT(banner->zOrder(), news->zOrder());
}

// The queue goes on under a level-up's banner: the spin's win lines and its WIN figure show at once. The
// banner stands over the reels, in the band along their lower edge: over none of the level's bar, which fills
// anew under it, the title, the pools, the tournament's box, the WIN figure, the balances or the sale, nor
// the cells of the reels' middle, on machines of pools beside their title, of panels beside their reels and
// of coins, at the design size and in a narrower window.
using LevelUpBannerTest = MachineTest;

TEST_F(LevelUpBannerTest, LeavesTheLevelBarTitlePoolsAndPanelsInSight) {
    for (const char* key : {kPlainMachine, "OrchardNew", "ViziRirid", "Zezi", "Rovivazad2018"}) {
        for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
            SCOPED_TRACE(key);
            SCOPED_TRACE(window.width);
            options.window = window;
            ASSERT_TRUE(openMachine(key));
            gameState().setCurrLevelIdx(2, false);
            playEffects({EFFECT_LEVELUP});
            ASSERT_TRUE(waitFor<LevelUp>(1));
            wait(0.6f);
            const std::optional<engine::Rect> card = cardOf(*find<LevelUp>());
            ASSERT_TRUE(card);
            const ScreenNodes& nodes = screen().nodes();
            const int rows = reelConfig().getReelRowNum();
            const int reels = reelConfig().getReelColumnNum();
            const auto cell = [this](int row, int reel) {
                return rootLayer().toWorld(screen().geometry().cellCenterIn(&rootLayer(), row, reel));
            };
            EXPECT_GE(card->minX(), cell(0, 0).x - 200) << "it stands over the reels";
            EXPECT_LE(card->maxX(), cell(0, reels - 1).x + 200) << "it stands over the reels";
            EXPECT_GT(card->size.width, (cell(0, reels - 1).x - cell(0, 0).x) / 2) << "too small to read";
            const float lowest = std::min(cell(0, 0).y, cell(rows - 1, 0).y);
            EXPECT_LT(card->minY(), lowest) << "over the reels' lower edge";
            for (int row = 0; row < rows; ++row) {
                for (int reel = 0; reel < reels; ++reel) {
                    if (std::abs(cell(row, reel).y - lowest) > 1) {
                        EXPECT_FALSE(card->contains(cell(row, reel)))
                            << "over the cell of row " << row << ", reel " << reel;
                    }
                }
            }
            const std::pair<const char*, const engine::Node*> others[] = {
                {"the level's bar", nodes.m_nodePowerBar.get()},
                {"the level", nodes.m_labelLevel.get()},
                {"the level's share", nodes.m_labelLevelPro.get()},
                {"the WIN", nodes.m_labelLastWin.get()},
                {"the title", nodes.m_header.get()},
                {"the pools", nodes.m_jackpotLayer.get()},
                {"the tournament", nodes.m_nodeTournament.get()},
                {"the balance", nodes.m_labelTotalCoin.get()},
                {"the gems", nodes.m_labelTotalGem.get()},
                {"the sale", nodes.m_menuSale->item(BarButton::Sale)}};
            for (const auto& [name, node] : others) {
                if (const auto drawn = node ? engine::drawnArea(node) : std::nullopt) {
                    const engine::Rect overlap = card->intersection(*drawn);
                    EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << "over " << name;
                }
            }
        }
    }
}

// The banner stands over no cell of a win on show: its pay and the path of its line. With a win in the lowest
// row it takes the band along the reels' top edge; with wins in both rows, the band across their middle. A
// line that pays in the upper rows but whose path dips to the lowest row on a later reel keeps it off there
// too, and off all but one of its cells where that path crosses every row. With wins in every row it still
// stands over the reels, over one row's wins, and never over the top bar's sale, piggy bank and menu, where
// it once went.
TEST_F(LevelUpBannerTest, StandsOverNoWinOnShow) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    const std::vector<LineTypeTag>& payLines = lineLogic().getLineType();
    const int rows = reelConfig().getReelRowNum();
    const int reels = reelConfig().getReelColumnNum();
    const auto lineWhere = [&](const std::function<bool(const LineTypeTag&)>& test) {
        const auto found = std::ranges::find_if(payLines, test);
        return found == payLines.end() ? -1 : static_cast<int>(found - payLines.begin());
    };
    const auto along = [&](int row) {
        return lineWhere([&](const LineTypeTag& line) {
            return std::all_of(line.rowOnReel.begin(), line.rowOnReel.begin() + reels,
                               [row](int taken) { return taken == row; });
        });
    };
    // Pays on its first three reels above the lowest row, and runs through it after them.
    const int dipping = lineWhere([&](const LineTypeTag& line) {
        const auto first = line.rowOnReel.begin();
        return std::none_of(first, first + 3, [](int row) { return row == 0; }) &&
               std::any_of(first + 3, first + reels, [](int row) { return row == 0; });
    });
    ASSERT_GE(along(0), 0);
    ASSERT_GE(along(rows - 1), 0);
    ASSERT_GE(dipping, 0);
    struct Case {
        const char* name;
        std::vector<int> lines;
        /// The cells of the wins that it may stand over: those of one row at most.
        std::size_t overWins = 0;
    };
    ASSERT_EQ(rows, 3);
    ASSERT_GE(along(1), 0);
    const Case cases[] = {
        {"a win along the lowest row", {along(0)}},
        // Where its path crosses every row, the banner may lie over one cell of it.
        {"a line that dips to the lowest row", {dipping}, 1},
        {"wins along the lowest and the highest row", {along(0), along(rows - 1)}},
        {"wins along every row", {along(0), along(1), along(rows - 1)}, static_cast<std::size_t>(reels)}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<engine::Vec2> shown;
        auto& saved = screen().lines().m_vecSavedValidLine;
        saved.clear();
        for (const int index : test.lines) {
            const LineTypeTag& line = payLines[static_cast<std::size_t>(index)];
            LineInfoTag win;
            win.lineIndex = index;
            win.matchCount = 3;
            for (int reel = 0; reel < reels; ++reel) {
                const int row = line.rowOnReel[static_cast<std::size_t>(reel)];
                win.linePoints.push_back(screen().geometry().cellCenterIn(&rootLayer(), row, reel));
                shown.push_back(
                    rootLayer().toWorld(screen().geometry().cellCenterIn(&rootLayer(), row, reel)));
                if (reel < win.matchCount) {
                    win.winCells.push_back({.x = row, .y = reel});
                }
            }
            saved.push_back(win);
        }
        gameState().setCurrLevelIdx(gameState().getCurrLevelIdx() + 1, false);
        playEffects({EFFECT_LEVELUP});
        ASSERT_TRUE(waitFor<LevelUp>(1));
        wait(0.6f);
        std::optional<engine::Rect> card;
        for (const auto& child : find<LevelUp>()->children()) {
            if (const auto drawn = engine::drawnArea(child.get())) {
                const engine::Rect& had = card ? *card : *drawn;
                const float left = std::min(drawn->minX(), had.minX());
                const float bottom = std::min(drawn->minY(), had.minY());
                card = engine::Rect{left, bottom, std::max(drawn->maxX(), had.maxX()) - left,
                                    std::max(drawn->maxY(), had.maxY()) - bottom};
            }
        }
        ASSERT_TRUE(card);
        const auto covered =
            std::ranges::count_if(shown, [&card](engine::Vec2 cell) { return card->contains(cell); });
        EXPECT_LE(static_cast<std::size_t>(covered), test.overWins) << "over the wins' cells";
        const ScreenNodes& nodes = screen().nodes();
        const auto bar = engine::drawnArea(nodes.m_spriteShotTop.get());
        ASSERT_TRUE(bar);
        EXPECT_LT(card->maxY(), bar->minY() + 1) << "in the top bar";
        // The sale and the piggy bank are one menu's.
        for (const engine::Node* buttons : {nodes.m_menuSale.get(), nodes.m_menuBtnSet.get()}) {
            const auto drawn = engine::drawnArea(buttons);
            ASSERT_TRUE(drawn);
            EXPECT_FALSE(card->intersects(*drawn)) << "over the top bar's buttons";
        }
        find<LevelUp>()->removeFromParent();
        wait(0.1f);
    }
}

// On a window narrower than the design the cabinet reaches further across than the bar: the tournament's box,
// hung from the bar at its left, stands smaller than the bar's scale, but no smaller than its words read. At
// 16:10 and 4:3 the column left of the frame is too slim for that (shrunk into it at 4:3, its name drew under
// 10 pixels and its captions under 11), and it stands over the frame's edge, short of the reels, clear of the
// title and of the rapid ladders beside it, with its top where it hangs on the design's window.
using TournamentBoxTest = MachineTest;

TEST_F(TournamentBoxTest, OnANarrowWindowStandsLeftOfTheReelsWithEveryWordReadable) {
    for (const char* key : {"RazovoZuved", "RuvudArav", "ViziRirid", "Ghost", "Vuzid"}) {
        for (const engine::Size window : {engine::Size{1024, 768}, engine::Size{1280, 800}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", key, window.width, window.height));
            options.window = window;
            ASSERT_TRUE(openMachine(key));
            const ScreenNodes& nodes = screen().nodes();
            ASSERT_TRUE(nodes.m_nodeTournament && nodes.m_nodeTournament->isShown()) << "no tournament";
            const auto box = engine::drawnArea(nodes.m_nodeTournament.get());
            const auto title = engine::drawnArea(nodes.m_header.get());
            const auto reel = engine::drawnArea(nodes.m_spriteReelUnit[0].get());
            ASSERT_TRUE(box && title && reel);
            const engine::Rect overlap = box->intersection(*title);
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                << "the box reaches " << overlap.size.width << " into the title";
            EXPECT_LE(box->maxX(), reel->minX()) << "over the reels";
            EXPECT_GE(box->minX(), 0);
            const float barBottom = nodes.m_spriteShotTop->worldBounds().minY();
            EXPECT_LT(box->maxY(), barBottom) << "it hangs under the bar";
            EXPECT_GT(box->maxY(), barBottom - 20) << "it hangs from the bar";
            EXPECT_GE(expectEachWordLegible(findAll<engine::Label>({}, nodes.m_nodeTournament.get())).size(),
                      6u)
                << "the place, the name, the time, the pool, the win and their captions";
            // A win of every length keeps clear of the box's rim, which the longest drew up to.
            // Added up: 14,160,000, then 1,014,159,999 and 101,014,159,998.
            for (const std::int64_t win : {14'160'000LL, 999'999'999LL, 99'999'999'999LL}) {
                screen().part<TournamentPanel>().countWin(win);
                screen().part<TournamentPanel>().delayUpdateGlobalSchedule();
                // The box's panel is the largest picture in it.
                const engine::Sprite* panel = nullptr;
                for (const engine::Sprite* sprite :
                     findAll<engine::Sprite>({}, nodes.m_nodeTournament.get())) {
                    if (!panel || sprite->size().width * sprite->size().height >
                                      panel->size().width * panel->size().height) {
                        panel = sprite;
                    }
                }
                ASSERT_TRUE(panel);
                const engine::Rect rim = panel->worldBounds();
                const auto figure = engine::drawnArea(nodes.m_labelTourWin.get());
                ASSERT_TRUE(figure);
                const float margin = std::min(figure->minX() - rim.minX(), rim.maxX() - figure->maxX());
                EXPECT_GE(margin, 4) << nodes.m_labelTourWin->text() << " at " << figure->minX() << " to "
                                     << figure->maxX() << ", in a box from " << rim.minX() << " to "
                                     << rim.maxX();
            }
            quit();
        }
    }
}

// A completed challenge's toast drops in just under the top bar: at no moment of its drop does it cover the
// reels' symbols, the bar's balances or its sale, piggy bank and menu, where it once lay across the top row,
// and it is narrow enough to leave the figures beside the title in sight, the pools that flank it on these:
// a short title or wide pools brought them in under its ends, and Pumpkin Hex's, too wide to stand beyond
// them, stood under its foot.
class TaskToastOnMachineTest : public MachineTest,
                               public testing::WithParamInterface<std::pair<const char*, engine::Size>> {};

TEST_P(TaskToastOnMachineTest, LeavesTheReelsTheBarsButtonsAndThePoolsInSight) {
    options.window = GetParam().second;
    ASSERT_TRUE(openMachine(GetParam().first));
    TaskDateManager::getInstance()->updateTaskData("task_purchase");
    engine::post(TaskTip::kMsgShowNext);
    const ScreenNodes& nodes = screen().nodes();
    float reelsTop = 0;
    for (const auto& reel : nodes.m_spriteReelUnit) {
        if (reel && reel->isShown()) {
            reelsTop = std::max(reelsTop, reel->worldBounds().maxY());
        }
    }
    ASSERT_GT(reelsTop, 0);
    std::vector<std::pair<const char*, engine::Rect>> bar;
    // The sale and the piggy bank are one menu's.
    for (const auto& [name, node] :
         {std::pair<const char*, const engine::Node*>{"the sale", nodes.m_menuSale.get()},
          {"the menu", nodes.m_menuBtnSet.get()},
          {"the balance", nodes.m_spriteCoinBg.get()},
          {"the gems", nodes.m_spriteDiamondBg.get()}}) {
        if (const auto drawn = node ? engine::drawnArea(node) : std::nullopt) {
            bar.emplace_back(name, *drawn);
        }
    }
    ASSERT_GE(bar.size(), 3U);
    bool shown = false;
    for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) {
        step();
        const auto drawn = find<TaskTip>() ? engine::drawnArea(find<TaskTip>()) : std::nullopt;
        if (drawn && !drawn->size.isEmpty()) {
            shown = true;
            EXPECT_GE(drawn->minY(), reelsTop) << "over the reels' top row in frame " << frame;
            for (const auto& [name, button] : bar) {
                const engine::Rect overlap = drawn->intersection(button);
                EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                    << "over " << name << " in frame " << frame;
            }
        }
    }
    EXPECT_TRUE(shown);
    auto* toast = find<TaskTip>();
    ASSERT_TRUE(toast) << "it is still up when it has come to rest";
    const auto inToast = [toast](const engine::Node* node) {
        for (; node; node = node->parent()) {
            if (node == toast) {
                return true;
            }
        }
        return false;
    };
    // The figures in the band between the bar and the reels.
    const float barBottom = nodes.m_spriteShotTop->worldBounds().minY();
    std::vector<const engine::Label*> figures;
    for (const engine::Label* figure : findAll<engine::Label>()) {
        const float y = figure->worldBounds().center().y;
        if (figure->isShown() && !figure->text().empty() && !inToast(figure) && y < barBottom &&
            y > barBottom - 160) {
            figures.push_back(figure);
        }
    }
    ASSERT_GE(figures.size(), 4U) << "the pools";
    // And the plate that a figure stands on beside it, where there is one: the narrowest picture beside it
    // under its middle, however much wider than its figure (a wide pool's plate holds a tier's pill too).
    std::vector<std::pair<const engine::Label*, engine::Rect>> plates;
    for (const engine::Label* figure : figures) {
        std::optional<engine::Rect> narrowest;
        for (const auto& sibling : figure->parent()->children()) {
            const engine::Rect plate = sibling->worldBounds();
            if (sibling->isShown() && dynamic_cast<const engine::Sprite*>(sibling.get()) &&
                plate.contains(figure->worldBounds().center()) &&
                plate.size.width < 4 * figure->worldBounds().size.width &&
                (!narrowest || plate.size.width < narrowest->size.width)) {
                narrowest = plate;
            }
        }
        if (narrowest) {
            plates.emplace_back(figure, *narrowest);
        }
    }
    for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
        if (!part->isShown() || part->size().isEmpty()) {
            continue;
        }
        for (const engine::Label* figure : figures) {
            EXPECT_FALSE(part->worldBounds().intersects(figure->worldBounds()))
                << part->name() << " covers the figure " << figure->text();
        }
        for (const auto& [figure, plate] : plates) {
            EXPECT_FALSE(part->worldBounds().intersects(plate))
                << part->name() << " covers the plate of the figure " << figure->text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastOnMachineTest,
                         testing::Values(std::pair{"OrchardNew", engine::kDesignSize},
                                         std::pair{"OrchardNew", engine::Size{1024, 768}},
                                         std::pair{"Ghost", engine::kDesignSize},
                                         std::pair{"Ghost", engine::Size{1024, 768}},
                                         std::pair{"ViziRirid", engine::kDesignSize},
                                         std::pair{"ViziRirid", engine::Size{1024, 768}},
                                         std::pair{"RuzeZirur", engine::kDesignSize},
                                         std::pair{"RuzeZirur", engine::Size{1024, 768}},
                                         std::pair{"VedavoDeduvu", engine::kDesignSize},
                                         std::pair{"VevivOzovivezu", engine::kDesignSize},
                                         std::pair{"VevivOzovivezu", engine::Size{1024, 768}}),
                         [](const auto& info) {
                             return std::string(info.param.first) + "At" +
                                    std::to_string(static_cast<int>(info.param.second.width));
                         });

// At rest it hangs over the bar's rim, its foot above the title's letters, which fill the middle half of its
// plate: on a title that stands high at the frame's corner, as on a wide window, it lay across their tops.
class TaskToastOverTitleTest : public MachineTest,
                               public testing::WithParamInterface<std::pair<const char*, engine::Size>> {};

TEST_P(TaskToastOverTitleTest, RestsAboveTheTitlesLetters) {
    options.window = GetParam().second;
    ASSERT_TRUE(openMachine(GetParam().first));
    TaskDateManager::getInstance()->updateTaskData("task_purchase");
    engine::post(TaskTip::kMsgShowNext);
    wait(1);
    const auto* toast = find<TaskTip>();
    const engine::Node* header = screen().nodes().m_header.get();
    const auto resting = toast ? engine::drawnArea(toast) : std::nullopt;
    const auto title = header ? engine::drawnArea(header) : std::nullopt;
    ASSERT_TRUE(resting && title);
    EXPECT_GE(resting->minY(), title->maxY() - title->size.height / 4)
        << "its foot at " << resting->minY() << ", over a title from " << title->minY() << " to "
        << title->maxY();
}

INSTANTIATE_TEST_SUITE_P(Machines, TaskToastOverTitleTest,
                         testing::Values(std::pair{"Dolphin", engine::kDesignSize},
                                         std::pair{"Vizirad", engine::kDesignSize},
                                         std::pair{"Vizirad", engine::Size{1024, 768}},
                                         std::pair{"Ghost", engine::kDesignSize},
                                         std::pair{"Pharaoh", engine::kDesignSize}),
                         [](const auto& info) {
                             return std::string(info.param.first) + "At" +
                                    std::to_string(static_cast<int>(info.param.second.width));
                         });

// The tip of a higher top bet marks the MAX BET button within the bottom bar: clear of the reels' bottom row,
// whose wins are still on show, and of the bet's own buttons and the win beside it. Its badge's NEW! reads at
// 14 pixels on a 4:3 window too, where it drew under 10, and then at 12.
class MaxBetTipTest : public MachineTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(MaxBetTipTest, MarksTheButtonWithinTheBar) {
    for (const char* key : {"OrchardNew", "Zuvezur", "Vuvuzedoruzur"}) {
        SCOPED_TRACE(key);
        options.window = GetParam();
        ASSERT_TRUE(openMachine(key));
        screen().bets().rememberTopBet();
        gameState().setCurrLevelIdx(60, false);
        screen().bets().addNewMaxBetTip();
        wait(1);
        engine::Node* tip = rootLayer().child(10015);
        ASSERT_TRUE(tip);
        const auto area = engine::drawnArea(tip);
        ASSERT_TRUE(area);
        const engine::Rect button = find<engine::Node>("max_bet")->worldBounds();
        EXPECT_TRUE(area->minX() <= button.minX() && area->maxX() >= button.maxX());
        EXPECT_GT(area->maxY(), button.maxY());
        EXPECT_LE(area->maxY(), find<engine::Node>("game_spr_middle_bg")->worldBounds().maxY());
        // The raise button's box is wider than its disc, to be easier to hit: what counts is what it draws.
        const auto disc = engine::drawnArea(find<engine::Sprite>({}, find<engine::Node>("raise_bet")));
        const auto win = engine::drawnArea(find<engine::Node>("font_last_win_value"));
        ASSERT_TRUE(disc && win);
        EXPECT_FALSE(area->intersects(*disc));
        EXPECT_FALSE(area->intersects(*win));
        const engine::Label* badge = find<engine::Label>({}, tip);
        ASSERT_TRUE(badge);
        EXPECT_GE(letterPixels(*badge), 14) << badge->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MaxBetTipTest,
                         testing::Values(engine::kDesignSize, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

// The piggy bank's FULL badge reads at 14 pixels on a 4:3 window too, where it came down to 11.
class PiggyFullBadgeTest : public MachineTest, public testing::WithParamInterface<engine::Size> {};

TEST_P(PiggyFullBadgeTest, ReadsInAnyWindow) {
    options.window = GetParam();
    ASSERT_TRUE(openMachine());
    settings().setString(DataCenter::kPiggyCoinsKey, std::to_string(DataCenter::getPiggyCapacity()));
    engine::post(ScreenMessage::kBalanceGained);
    wait(0.5f);
    const engine::Label* badge = find<engine::Label>({}, screen().nodes().m_nodePiggyEffect.get());
    ASSERT_TRUE(badge && badge->isShown());
    EXPECT_GE(letterPixels(*badge), 14) << badge->text();
}

INSTANTIATE_TEST_SUITE_P(Windows, PiggyFullBadgeTest,
                         testing::Values(engine::kDesignSize, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(BarsTest, ExperienceCanCrossTwoLevelsAtOnce) {
    const auto neededAt = [](int level) {
        gameState().setCurrLevelIdx(level, false);
        return reelConfig().getPassLevelNeedExperienceVal();
    };
    const std::int64_t second = neededAt(2);
    const std::int64_t first = neededAt(1);
    ProgressBar& bar = *screen().part<ScreenMeters>().levelBar();

    EXPECT_FALSE(bar.updateProgress(999));
    EXPECT_TRUE(bar.updateProgress((first + second + 1) * 1000));
    EXPECT_EQ(gameState().getCurrLevelIdx(), 3);
    EXPECT_EQ(gameState().getCurrLevelExper(), 1);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getCurrLevelNum(), 3);
}

// While double experience runs, its pill stands left of the level's star and ends clear of it, at the star's
// fullest pulse too, on either window: it reached under the star's points. It stays in the bar, and its words
// read: on a 4:3 window they were drawn 7 pixels high.
TEST_F(BarsTest, TheDoubleExperiencePillEndsClearOfTheLevelsStarAndReads) {
    for (const engine::Size window : {engine::kDesignSize, engine::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        options.window = window;
        ASSERT_TRUE(openMachine());
        DataCenter::setDoubleExpTime(1800);
        DataCenter::setIsDoubleExp(true);
        engine::director().replaceScene(GameScene::createScene());
        wait(2.5f);
        const engine::Node* pill = nullptr;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>()) {
            pill = sprite->tag() == 134 ? sprite : pill;
        }
        const engine::Node* number = find("font_level_value");
        ASSERT_TRUE(pill && number && number->parent());
        const auto tip = engine::drawnArea(pill);
        const auto star = engine::drawnArea(number->parent());
        const auto bar = engine::drawnArea(find("shot_top"));
        ASSERT_TRUE(tip && star && bar);
        // The star pulses to a tenth larger about its middle.
        const float starLeft = star->center().x - star->size.width / 2 * 1.1f;
        EXPECT_GE(starLeft - tip->maxX(), 2) << "the pill ends at " << tip->maxX();
        EXPECT_LT(tip->maxX(), star->center().x) << "it stands left of the star";
        EXPECT_GE(tip->minY() - bar->minY(), 2) << "it hangs out of the bar";

        const auto surface = openWindowSurface();
        if (!surface) {
            continue; // This machine cannot draw; the places above still hold.
        }
        // The rows of the pill that its white lettering crosses: capitals of the legible size stand some 8
        // pixels high, 7 inside their outline.
        const engine::Image picture = drawScene(*surface);
        int lettered = 0;
        for (int row = 0; row < picture.height(); ++row) {
            const float y = static_cast<float>(picture.height() - row) - 0.5f;
            bool white = false;
            for (int column = static_cast<int>(tip->minX());
                 y > tip->minY() && y < tip->maxY() && column < static_cast<int>(tip->maxX()); ++column) {
                const engine::Color color = picture.pixel(column, row);
                white = white || std::min({color.r, color.g, color.b}) >= 215;
            }
            lettered += white ? 1 : 0;
        }
        EXPECT_GE(lettered, 7);
    }
}

// A paid spin earns a point for every thousand coins of its total bet, once, against the need of the table's
// first row at level 1: the label climbs by that share a spin, to half after as many spins as half the need.
TEST_F(BarsTest, EachSpinAtLevelOneFillsTheBarByItsTotalBetAgainstTheFirstRow) {
    gameState().setCurrLevelIdx(1, false);
    gameState().setCurrLevelExper(0);
    engine::director().replaceScene(GameScene::createScene());
    step();
    ASSERT_FALSE(DataCenter::getIsDoubleExp());
    const std::int64_t need =
        CsvUtil::sharedCsvUtil()->getVecLevelExperienceValue(LevelMap::getTotalLevelNum()).front().experience;
    const std::int64_t gain = totalBet() / 1000;
    ASSERT_GT(gain, 0);
    const int spins = static_cast<int>(std::min<std::int64_t>((need - 1) / gain, 4));
    ASSERT_GE(spins, 2) << "the opening bet leaves level 1 too soon to watch the bar";
    for (int spin = 1; spin <= spins; ++spin) {
        startSpin(losingGrid());
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(gameState().getCurrLevelExper(), spin * gain);
        EXPECT_EQ(textOf("font_level_pro"), fmt::format("{:.1f}%", 100.0 * static_cast<double>(spin * gain) /
                                                                       static_cast<double>(need)));
    }
    EXPECT_EQ(gameState().getCurrLevelIdx(), 1);
}

// Past the level table every level needs its last row's experience, and the levels that a gain passes there
// are as many as walking them would pass; the walk stops at the highest level, however much is given.
TEST_F(BarsTest, TheLevelBarWalksAnyExperienceAndStopsAtTheHighestLevel) {
    const auto neededAt = [](int level) {
        gameState().setCurrLevelIdx(level, false);
        return reelConfig().getPassLevelNeedExperienceVal();
    };
    const int lastRow = DataCenter::getTotalLevelNum();
    const std::int64_t need = neededAt(lastRow);
    ASSERT_EQ(neededAt(RecordBounds::kMaxLevel), need);
    const std::int64_t beforeLast = neededAt(lastRow - 1);
    gameState().setCurrLevelExper(0);
    engine::director().replaceScene(GameScene::createScene());
    step();
    ProgressBar& bar = *screen().part<ScreenMeters>().levelBar();

    EXPECT_TRUE(bar.updateProgress((beforeLast + 1000 * need + 7) * 1000));
    EXPECT_EQ(gameState().getCurrLevelIdx(), lastRow + 1000);
    EXPECT_EQ(gameState().getCurrLevelExper(), 7);

    EXPECT_TRUE(bar.updateProgress(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(gameState().getCurrLevelIdx(), RecordBounds::kMaxLevel);
    EXPECT_EQ(gameState().getCurrLevelExper(), need - 1);
    EXPECT_FALSE(bar.updateProgress(std::numeric_limits<std::int64_t>::max())) << "it rises no more";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getCurrLevelNum(), RecordBounds::kMaxLevel);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getExperVal(), need - 1);
}

TEST_F(BarsTest, AProfileHoldingExperienceOfTenTo18StartsAndSpins) {
    UserDataCenter::ShareUserDataCenter()->setCurrLevelExperVal(1'000'000'000'000'000'000);
    kill();
    ASSERT_TRUE(openMachine());
    startSpin(losingGrid());
    // The level-up's celebrations follow.
    wait(3);
    EXPECT_GT(gameState().getTotalSpinNum(), 0);
    const RecordBounds bounds = RecordBounds::current();
    const UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
    EXPECT_TRUE(bounds.isLevel(record.getCurrLevelNum())) << record.getCurrLevelNum();
    EXPECT_TRUE(bounds.isExperience(record.getCurrLevelNum(), record.getExperVal())) << record.getExperVal();
}

TEST_F(BarsTest, ThePiggyBankShowsFullFromItsCapacityOn) {
    for (const auto& [shortBy, effects] : {std::pair{1, 0}, {0, 1}, {0, 1}, {1, 0}}) {
        settings().setString(DataCenter::kPiggyCoinsKey,
                             std::to_string(DataCenter::getPiggyCapacity() - shortBy));
        engine::post(ScreenMessage::kBalanceGained);
        EXPECT_EQ(screen().nodes().m_nodePiggyEffect->childCount(), effects);
    }
}

TEST_F(BarsTest, TheSocialLoginIsRewardedOnce) {
    const std::int64_t before = coins();
    engine::post("msg_fb_login_status");
    EXPECT_EQ(coins(), before);
    engine::post("msg_fb_login_status", 1);
    engine::post("msg_fb_login_status", 1);
    EXPECT_EQ(savedCoins(), before + 3'000'000);
}

} // namespace
