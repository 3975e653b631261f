// Coin Tree Fortune (ZozoVore) played whole: the wilds' coins fly to the tree and are kept across visits, the
// tree's jackpot game is picked by taps and paid once, and in free spins the tree's coins turn cells wild.

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "jackpots/JackPotCenter.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "outcome/OddsManager.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/QuestOnMachine.h"
#include "themes/zozovore/BonusGameZozoVore.h"
#include "themes/zozovore/BonusGameZozoVoreOver.h"
#include "themes/zozovore/BonusRewardZozoVore.h"
#include "themes/zozovore/ZozoVoreGameLayer.h"
#include "themes/zozovore/ZozoVoreTreeLayer.h"

using namespace machine;
using testing::ElementsAre;

namespace {

constexpr const char* kZozoVore = "ZozoVore";
/// Two wilds, and no line that pays.
const MachineTest::Grid kTwoWilds{"01234", "5W78W", "23456"};

class ZozoVoreTest : public FeatureTest {
public:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kZozoVore));
        // Free spins drop no coins unless a test says so.
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, {1, 1});
        // The rules judge the drawn grid before a test rigs its own: scatters drawn beneath it would start
        // free spins in the jackpot game's place. A test that wants scatters rigs them.
        drawNoScatters();
    }

    static ZozoVoreGameLayer* vore() { return dynamic_cast<ZozoVoreGameLayer*>(GameMainLayer::Instance()); }
    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    /// From now on a spin with fifty coins starts the jackpot game, which plays for this tier.
    static void jackpotForTier(JACKPOT_TYPE tier) {
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 0, 1});
        CsvLevelsInfo::Row tiers(static_cast<std::size_t>(tier) + 1, 0);
        tiers.push_back(1);
        setRow(&CsvLevelsInfo::vecJackpotRaseProb, tiers);
    }
    static std::int64_t pool(JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->valueInPlay(kZozoVore, tier);
    }

    /// Picks coins until the result shows, also tapping in the pause after the last pick. Gives the amount
    /// that the result shows.
    std::int64_t pickUntilResult() {
        if (!waitFor<BonusGameZozoVore>(15)) {
            return -1;
        }
        for (BonusRewardZozoVore* coin : findAll<BonusRewardZozoVore>()) {
            tap(find("touch_sprite", coin));
        }
        EXPECT_TRUE(find<BonusGameZozoVore>()->getReelResultSymbolVec().size() > 3)
            << "no pick before the intro ends";
        wait(BonusGameZozoVore::kIntroSeconds);
        for (BonusRewardZozoVore* coin : findAll<BonusRewardZozoVore>()) {
            tap(find("touch_sprite", coin));
            wait(0.2f);
        }
        if (!waitFor<BonusGameZozoVoreOver>(15)) {
            return -1;
        }
        std::string digits = textOf("labWinCoin");
        std::erase(digits, ',');
        return digits.empty() ? -1 : std::stoll(digits);
    }
    /// The tier coins that the result shows, once its opening has played.
    std::vector<std::string> tiersShown() {
        wait(1);
        std::vector<std::string> shown;
        for (engine::Sprite* sprite : findAll<engine::Sprite>({}, find<BonusGameZozoVoreOver>())) {
            bool visible = true;
            for (const engine::Node* node = sprite; node && visible; node = node->parent()) {
                visible = node->isVisible();
            }
            if (visible && sprite->pictureName().starts_with("ZozoVore_bonus_item")) {
                shown.push_back(sprite->pictureName());
            }
        }
        return shown;
    }
};

TEST(ZozoVoreTree, ShowsMoreCoinsInStepsAsTheCountGrows) {
    const std::pair<int, int> steps[] = {{-1, 0}, {0, 0},   {3, 3},   {4, 4},   {9, 4},   {10, 6},
                                         {17, 6}, {18, 10}, {29, 10}, {30, 16}, {200, 16}};
    for (const auto& [coins, shown] : steps) {
        EXPECT_EQ(ZozoVoreGameLayer::treeCoinsFor(coins), shown) << coins;
    }
}

// The tree stands whole in its own room, between the left pools and the title: the header stands in front of
// it, so that one set behind the title's end showed half of itself behind the plaque. So it does on a wide
// window and on a narrow one, where the header shrinks.
TEST_F(ZozoVoreTest, TheTreeStandsWholeBesideTheTitleAndItsPools) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        quit();
        options.window = {width, 768};
        ASSERT_TRUE(openMachine(kZozoVore));
        engine::Rect tree;
        for (const engine::Sprite* picture : findAll<engine::Sprite>({}, vore()->tree())) {
            // The largest shown, past its beams, which show only as its jackpot game starts.
            if (picture->isVisible() && picture->size().width > tree.size.width) {
                tree = picture->worldBounds();
            }
        }
        ASSERT_GT(tree.size.width, 0) << "the tree has a picture";
        engine::Node* header = find("topNode");
        ASSERT_TRUE(header);
        int checked = 0;
        for (const engine::Node* part : findAll<engine::Node>({}, header)) {
            if (part->size().width > 0 && part->size().height > 0) {
                EXPECT_FALSE(part->worldBounds().intersects(tree)) << part->name() << " " << checked;
                ++checked;
            }
        }
        EXPECT_GT(checked, 4) << "the title and the pools' plates";
        const engine::Rect screen{{}, engine::visibleSize()};
        EXPECT_TRUE(screen.contains(tree.origin) &&
                    screen.contains(tree.origin + engine::Vec2{tree.size.width, tree.size.height}));
    }
}

TEST_F(ZozoVoreTest, TheWildsCoinsFlyToTheTreeWhichKeepsThemAcrossVisits) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 1, 0});
    engine::Settings::shared().setInt(GameModeZozoVore::kCoinNumKey, 0);
    vore()->rules().rules().setCoinNum(2);
    const std::int64_t before = coins();
    startSpin(kTwoWilds);
    ASSERT_TRUE(waitUntil([] {
        return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kWildsFlyToTree;
    })) << describe();
    ASSERT_TRUE(waitUntilIdle());
    wait(1.1f);
    EXPECT_EQ(vore()->rules().coinNum(), 4);
    EXPECT_EQ(engine::Settings::shared().getInt(GameModeZozoVore::kCoinNumKey), 4);
    EXPECT_EQ(vore()->tree()->coinsShown(), 4) << describe(vore()->tree());
    EXPECT_EQ(coins(), before - totalBet() + lastWin());

    ASSERT_TRUE(restart());
    ASSERT_TRUE(openMachine(kZozoVore));
    EXPECT_EQ(vore()->rules().coinNum(), 4) << "the tree keeps its coins";
    wait(1);
    EXPECT_EQ(vore()->tree()->coinsShown(), 4);
}

TEST_F(ZozoVoreTest, TheTreesJackpotGameIsPickedByTapsAndPaysOnceWhatItShows) {
    jackpotForTier(JACKPOT_MINOR);
    vore()->rules().rules().setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    const std::int64_t minor = pool(JACKPOT_MINOR);
    const std::int64_t before = coins() - totalBet();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kTreeJackpot; }))
        << describe();
    EXPECT_EQ(vore()->rules().coinNum(), 0) << "the jackpot spin's wild starts the count again";
    EXPECT_EQ(engine::Settings::shared().getInt(GameModeZozoVore::kCoinNumKey), 0);
    const std::int64_t lineWin = lastWin();
    // From a level whose return the odds pool steers, with no public pool to cover the win, once the game has
    // drawn its tier.
    ASSERT_TRUE(waitFor<BonusGameZozoVore>(15)) << describe();
    gameState().setCurrLevelIdx(36, false);
    engine::Settings::shared().setInt64(OddsManager::kPublicPoolKey, 0);
    const std::int64_t profit = OddsManager::getInstance()->currentPool().profit;

    const std::int64_t shown = pickUntilResult();
    ASSERT_GT(shown, 0) << describe();
    EXPECT_GE(shown, minor);
    EXPECT_LT(OddsManager::getInstance()->currentPool().profit, profit) << "the jackpot feeds the odds pool";
    EXPECT_EQ(find<BonusGameZozoVore>()->winJackpotType(), JACKPOT_MINOR);
    EXPECT_THAT(tiersShown(), ElementsAre("ZozoVore_bonus_itemminor.png")) << "the result shows the tier won";
    EXPECT_EQ(coins(), before + lineWin + shown) << "paid before the button is pressed";
    EXPECT_EQ(savedCoins(), coins());

    ASSERT_TRUE(tapMember("button_star"));
    tapMember("button_star");
    ASSERT_TRUE(waitUntil([] { return vore() != nullptr; }, 10)) << describe();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + lineWin + shown) << "and not again on the return";
    EXPECT_EQ(vore()->tree()->coinsShown(), 0);
}

// Each coin of the result's shower takes its draws in order: its size, its column, its offset in the column,
// its turn and its wait.
TEST_F(ZozoVoreTest, EachShowerCoinDrawsItsColumnBeforeItsOffset) {
    BonusGameZozoVoreOver* over = BonusGameZozoVoreOver::create();
    ASSERT_NE(over, nullptr);
    scene()->addChild(over);
    over->setJackpotWinData(1000, JACKPOT_MINI);
    engine::Random::decoration().script({0, 7, 11, 0, 0});
    step();
    auto* coinNode = find<engine::Node>("coinNode", over);
    ASSERT_NE(coinNode, nullptr);
    ASSERT_EQ(std::ssize(coinNode->children()), BonusGameZozoVoreOver::kShowerCoins);
    const float width = engine::visibleSize().width;
    const engine::Vec2 expected = coinNode->toLocal({width / 20 * 7 + 11 - width / 40, 1100});
    EXPECT_FLOAT_EQ(coinNode->children().front()->position().x, expected.x);
}

// The coins' hints, which come every few seconds for as long as the player takes to pick, and the result's
// shower are look alone: the spins after the game draw as they would have had it been picked at once.
TEST_F(ZozoVoreTest, TheJackpotGamesHintsAndShowerDrawNothingThatTheSpinsAfterItDraw) {
    jackpotForTier(JACKPOT_MINI);
    vore()->rules().rules().setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<BonusGameZozoVore>(15)) << describe();
    step();
    const std::uint32_t next = engine::rng().peek(0);
    // Two rounds of hints over twelve coins still to pick.
    wait(BonusGameZozoVore::kIntroSeconds + 8.5f);
    EXPECT_EQ(engine::rng().peek(0), next) << "the hints";
    for (BonusRewardZozoVore* coin : findAll<BonusRewardZozoVore>()) {
        tap(find("touch_sprite", coin));
        wait(0.2f);
    }
    // The win's report draws its key as the game pays, before the result shows.
    ASSERT_TRUE(waitFor<BonusGameZozoVoreOver>(15)) << describe();
    const std::uint32_t paid = engine::rng().peek(0);
    wait(0.5f);
    ASSERT_EQ(std::ssize(find<engine::Node>("coinNode")->children()), BonusGameZozoVoreOver::kShowerCoins);
    EXPECT_EQ(engine::rng().peek(0), paid) << "the shower";
}

// On a quest of this machine the jackpot counts its coins once, with the spin's, and is no bonus game.
TEST_F(ZozoVoreTest, OnAQuestTheJackpotCountsItsCoinsOnceAndIsNoBonusGame) {
    ASSERT_TRUE(questOnMachine(kZozoVore, {{"BonusGame", 100}, {"WinCoin", 1'000'000'000'000}}));
    jackpotForTier(JACKPOT_MINI);
    vore()->rules().rules().setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kTreeJackpot; }));
    const std::int64_t lineWin = lastWin();
    const std::int64_t shown = pickUntilResult();
    ASSERT_GT(shown, 0) << describe();
    ASSERT_TRUE(tapMember("button_star"));
    ASSERT_TRUE(waitUntil([] { return vore() != nullptr; }, 10)) << describe();
    ASSERT_TRUE(waitUntilIdle());
    wait(1.5f);
    EXPECT_EQ(questProgress("WinCoin"), lineWin + shown);
    EXPECT_EQ(questProgress("BonusGame"), 0);
}

TEST_F(ZozoVoreTest, AKillAfterTheJackpotIsShownLosesNothingAndPaysNothingTwice) {
    jackpotForTier(JACKPOT_MINI);
    vore()->rules().rules().setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    const std::int64_t before = coins() - totalBet();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kTreeJackpot; }));
    const std::int64_t lineWin = lastWin();
    const std::int64_t shown = pickUntilResult();
    ASSERT_GT(shown, 0);
    EXPECT_THAT(tiersShown(), ElementsAre("ZozoVore_bonus_itemmini.png"));

    kill();
    ASSERT_TRUE(openMachine(kZozoVore));
    EXPECT_EQ(coins(), before + lineWin + shown);
    EXPECT_EQ(vore()->rules().coinNum(), 0) << "the count started again with the game";
}

TEST_F(ZozoVoreTest, ScattersCelebrateBeforeTheMachinesOwnBannersOfANewRoundAndOfMoreSpins) {
    vore()->rules().rules().setCoinNum(0);
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kScatters; }))
        << describe();
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() != nullptr; }, 10)) << describe();
    EXPECT_FALSE(find<FreeSpinLayer>()) << "not the common banner";
    EXPECT_FALSE(isFreeSpinning()) << "the new round waits for its button";
    const int awarded = lineLogic().getFreeSpinCount();
    ASSERT_GT(awarded, 0);
    ASSERT_TRUE(tapLabel("START")) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 10)) << describe();

    // Three scatters in the round: the banner of more spins closes by itself and the round goes on.
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    ASSERT_TRUE(waitUntil([this] { return shows("MORE FREE SPINS"); }, 10)) << describe();
    EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(ZozoVoreRules::kMoreScatters));
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 10)) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 15)) << "the round goes on" << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), awarded - 1);
}

TEST_F(ZozoVoreTest, InFreeSpinsTheTreeDropsCoinsThatTurnCellsWildAndPay) {
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, {1, 0, 0, 0, 1});
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil([this] { return tapLabel("START"); }, 8)) << describe();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZozoVoreRules::kCoinsFall; }))
        << describe();
    const std::vector<ZozoVoreFsWildStc> fallen = vore()->rules().getVecFreespinWildInfo();
    ASSERT_EQ(fallen.size(), 3u);
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() != ZozoVoreRules::kCoinsFall; }, 5));
    for (const ZozoVoreFsWildStc& coin : fallen) {
        EXPECT_EQ(reelConfig().symbolAt(coin.pos.x, coin.pos.y), SYMBOL_WILD);
        const SymbolSpriteUnit* shown = screen().getReelCopySymbol(coin.pos);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getCCBName(), coin.ccbName) << "the reel shows the wild that pays";
    }
    EXPECT_EQ(vore()->rules().coinNum(), 0) << "free spins add no coins";
}

} // namespace
