/*
 * Tests the gifts that the game hands out: daily bonus, daily reward, level-up, mystery award,
 * reward ladder, review, questionnaire and gift codes. A test usually sets level, streak or clock,
 * opens the layer, presses its buttons by their labels, and compares coins, gems and settings with
 * the values from before. The main concern is that a gift is paid once, even if its layer is
 * closed, reopened or interrupted by the end of the game. Random draws are scripted and server
 * replies are set by the test where an amount depends on them.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/ui/EditBox.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "rewards/CRewardLayer.h"
#include "rewards/CRewardRecordLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DailyBonusRoulette.h"
#include "rewards/DailyRewardLayer.h"
#include "rewards/LevelUp.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/LevelUpBonusNode.h"
#include "rewards/MysteryAwardTip.h"
#include "rewards/NewReviewLayer.h"
#include "rewards/PromCodeLayer.h"
#include "rewards/PromCodeRewardLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "tables/ShippedRecords.h"
#include "tables/VipInfoManager.h"
#include "tests/lobby/LobbyTest.h"
#include "tests/rewards/RewardTest.h"
#include "tools/driver/MissRecord.h"
#include "tools/standin/StandinServer.h"
#include "util/TimeUtil.h"

namespace {

using BonusTest = RewardTest;

TEST_F(BonusTest, TheDailyWheelKeepsItsSegmentAllDayAndPaysItRaisedOnce) {
    settings().setInt(DailyBonusLayer::kStreakKey, 3);
    user().setVipLevel(3);
    const auto vipPercent = static_cast<int>(VipInfoManager::getInstance()->getVipLevelCoinBonus(3));
    // Read before the loop, as neither opening may change it: the wheel pays on collect and not
    // when it stops.
    const std::int64_t before = coins();
    // The bonus is opened twice without being paid. The 0 is no draw but marks the second opening,
    // which has to show the segment won in the first.
    for (const std::uint32_t draw : {999, 0}) {
        show();
        open<DailyBonusLayer>();
        ASSERT_TRUE(tapLabel("COLLECT"));
        if (draw != 0) { // The second time it starts by itself.
            DailyBonusRoulette::chance().script({draw});
            tapLabel("SPIN");
        }
        wait(15);
        // The twenty labels turn with the wheel, so the one that ends up highest is the segment
        // that was won.
        EXPECT_EQ(topmost("lab_coin", 20)->name(), "lab_coin19");
        EXPECT_EQ(textOf("lab_coin19"), "4M");
        EXPECT_EQ(coins(), before);
    }
    tapLabel("COLLECT");
    tapLabel("COLLECT");
    EXPECT_TRUE(closes<DailyBonusLayer>());
    // The wheel's 4,000,000 raised by the VIP percentage and then by 2.5. Taking 40,000 times the
    // percentage keeps this in whole numbers: 10 percent gives 40,000 * 110 * 5 / 2 = 11,000,000.
    // Two presses were made, but this is added once.
    EXPECT_EQ(savedCoins(), before + 40'000 * (100 + vipPercent) * 5 / 2);
    EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), 4);
    EXPECT_TRUE(platform.tracked("c2w9sm"));
}

// The VIP factor that the daily bonus shows is the one that raised the total, also where the bonus is no
// whole tenth: 15 % shows as 1.15, where one decimal said 1.1 over a total raised by 15 %.
TEST_F(BonusTest, TheDailyBonusShowsTheVipFactorThatRaisedItsTotal) {
    constexpr std::int64_t kWheel = 4'000'000; // Segment 7, which draw 270 wins.
    struct Case {
        int vipLevel;
        const char* factor;
    };
    for (const Case& stand : {Case{1, "1.0"}, Case{3, "1.1"}, Case{4, "1.15"}, Case{12, "2.25"}}) {
        SCOPED_TRACE(stand.vipLevel);
        user().setVipLevel(stand.vipLevel);
        show();
        open<DailyBonusLayer>();
        // No pass collects, so a segment kept from the pass before is the same one that this draw
        // wins.
        DailyBonusRoulette::chance().script({270});
        tapLabel("SPIN");
        wait(15);
        EXPECT_EQ(textOf("lab_todaywin"), "4,000,000");
        // An assertion, because the text is parsed as a number below.
        ASSERT_EQ(textOf("lab_vipbonus"), stand.factor);
        EXPECT_EQ(textOf("lab_multip"), "1.0");
        // Rounded and not cut off, since 1.15 has no exact binary form and its product may fall
        // just short of 4,600,000.
        const auto raised = static_cast<std::int64_t>(std::llround(std::stod(stand.factor) * kWheel));
        EXPECT_EQ(textOf("lab_totalwin"), DataCenter::changeNumToString(raised));
    }
}

// The daily bonus greets the player with its voice as it opens, a call of its layout's opening.
TEST_F(BonusTest, TheDailyBonusIsHeardAsItOpens) {
    show();
    // Emptied along with the sound history, so that both hold just what the opening causes.
    MissRecord::find()->take();
    engine::Audio::shared().clearHistory();
    open<DailyBonusLayer>();
    wait(1);
    EXPECT_EQ(engine::Audio::shared().timesPlayed("Tomorrow_duang.mp3"), 1);
    // A sound that was asked for but could not be found would be listed here, even if the greeting
    // itself was heard.
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_NE(missed.miss.kind, engine::misses::Kind::Sound) << missed.describe();
    }
}

TEST_F(BonusTest, ADamagedCountOfWheelSpinsNeitherWrapsNorHoldsTheWheelBack) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each day's reward adds spins: a count below none reads as none, and one at the most stays there.
    for (const int stored : {-1'000'000, kMost}) {
        // Written straight into the settings, past the code that adds spins, to stand for a
        // damaged profile.
        engine::Settings::shared().setInt(DataCenter::kTurnTableSpinsKey, stored);
        open<DailyRewardLayer>();
        tapLabel("COLLECT");
        EXPECT_TRUE(closes<DailyRewardLayer>());
        EXPECT_GT(DataCenter::getTurnTableSpinTimes(), 0) << stored;
        // A negative count has to become positive through the reward, while the full one must
        // remain exactly at the limit.
        EXPECT_TRUE(stored < 0 || DataCenter::getTurnTableSpinTimes() == kMost) << stored;
        DataCenter::addTurnTableSpinTimes(1);
        EXPECT_GT(DataCenter::getTurnTableSpinTimes(), 0) << "adding wrapped, " << stored;
        // Moves on by a day, so that the second pass has a reward to collect too.
        skipTime(86'400);
    }
}

TEST_F(BonusTest, TheCalendarRunsThroughNewYearAndRestartsAfterAWeekOrAGap) {
    const auto collectOn = [this](const char* date) {
        // An hour past the parsed date keeps the clock off the boundary between two days.
        setTime(TimeUtil::getTimeByFormatedString(date) + 3600);
        open<DailyRewardLayer>();
        const std::string day = textOf("total_days");
        tapLabel("COLLECT");
        EXPECT_TRUE(closes<DailyRewardLayer>());
        return day;
    };
    const std::int64_t coinsBefore = coins(), gemsBefore = user().getDiamond();
    std::string days;
    for (const char* date :
         {"2028-12-29", "2028-12-30", "2028-12-31", "2029-01-01", "2029-01-02", "2029-01-03", "2029-01-04"}) {
        days += collectOn(date);
    }
    // Checked here because the first seven days form one full calendar; the dates that follow
    // would add to the sums.
    EXPECT_EQ(coins(), coinsBefore + 31'000'000);
    EXPECT_EQ(user().getDiamond(), gemsBefore + 40);
    EXPECT_EQ(DataCenter::getTurnTableSpinTimes(), 56);
    // The eighth day in a row starts again at 1, and so does each date after a gap; 2030-01-01
    // follows its neighbour and gives 2. The last pair skips a day at the end of a leap year:
    // 2032-12-30 is day 365 of 366, so counting every year as 365 days would wrongly take January
    // 1 for the next day.
    for (const char* date :
         {"2029-01-05", "2029-01-07", "2029-12-31", "2030-01-01", "2032-12-30", "2033-01-01"}) {
        days += collectOn(date);
    }
    EXPECT_EQ(days, "1234567111211");
}

TEST_F(BonusTest, TheLevelUpBannerCreditsEveryLevelPassedOnce) {
    state().setCurrLevelIdx(14, false);
    // From level 12 to 14 the levels 12 and 13 have been passed, and the rewards of both are due
    // together.
    state().setLastLevel(12);
    const Config& config = *Config::SharedConfig();
    // Worked out before the banner exists, as it may credit the coins at any point after that.
    const std::int64_t expected =
        coins() + config.getPassLevelHaveRewrad(12) + config.getPassLevelHaveRewrad(13);
    scene()->addChild(LevelUp::create());
    // Another scene on top makes the banner leave the stage, and the pop brings it back. Entering
    // a second time must not credit the levels again.
    engine::director().pushScene(engine::create<engine::Scene>());
    step(2);
    engine::director().popScene();
    step(2);
    EXPECT_TRUE(closes<LevelUp>());
    EXPECT_EQ(coins(), expected);
}

// Each place that the banner is given fits its card anew from the size it was laid out at: a smaller place
// shrinks it, a larger one brings it back, never beyond, and the same place twice gives the same card.
TEST_F(BonusTest, TheLevelUpCardFitsEachPlaceFromItsLaidOutSize) {
    auto* banner = LevelUp::create();
    ASSERT_TRUE(banner);
    scene()->addChild(banner);
    step();
    const auto card = [banner] {
        std::optional<engine::Rect> drawn;
        // Takes the last child that draws something; if none does, the result is empty and the
        // assertions below catch it.
        for (const auto& child : banner->children()) {
            if (const auto area = engine::drawnArea(child.get())) {
                drawn = area;
            }
        }
        return drawn;
    };
    // Measured before the first standOver, as this is the size that later scales refer to.
    const std::optional<engine::Rect> laidOut = card();
    ASSERT_TRUE(laidOut);
    const engine::Size size = laidOut->size;
    const engine::Rect small{100, 80, size.width / 2, size.height / 2};
    // Three times the room, yet the expected scale is 1: the card grows back to its own size and
    // no further.
    const engine::Rect large{40, 60, size.width * 3, size.height * 3};
    const struct {
        const char* place;
        engine::Rect area;
        float scale;
    } places[] = {{"small", small, 0.5f},
                  {"large", large, 1},
                  {"small again", small, 0.5f},
                  {"small once more", small, 0.5f},
                  {"large again", large, 1}};
    // The order matters, because each place is fitted after another one. A scale applied to the
    // current size would give a quarter at "small once more" and could not return to full size
    // afterwards.
    for (const auto& each : places) {
        SCOPED_TRACE(each.place);
        banner->standOver(each.area);
        const std::optional<engine::Rect> shown = card();
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->size.width, size.width * each.scale, 1);
        EXPECT_NEAR(shown->size.height, size.height * each.scale, 1);
        // Across the place; up it stands where the card's slide from above has brought it.
        EXPECT_NEAR(shown->center().x, each.area.center().x, 1);
    }
}

// The hand that points at PLAY on the first level's bonus stands clear of every prize of the ring.
TEST_F(BonusTest, TheFirstLevelBonusesHandPointsAtPlayOverNoPrize) {
    state().setCurrLevelIdx(9, false);
    auto* board = LevelUpBonusLayer::create(nullptr, false);
    scene()->addChild(board);
    wait(2);
    const engine::Node* hand = board->child(rewards::kGuideTag);
    ASSERT_TRUE(hand);
    // The area as drawn, which takes in the hand's own scale and place on the screen.
    const auto pointing = engine::drawnArea(hand);
    ASSERT_TRUE(pointing);
    const auto tiles = findAll<LevelUpBonusNode>();
    // With no tiles the loop below would pass without checking anything.
    ASSERT_EQ(tiles.size(), 18U);
    for (const LevelUpBonusNode* tile : tiles) {
        const auto area = engine::drawnArea(tile);
        ASSERT_TRUE(area);
        EXPECT_FALSE(area->intersects(*pointing))
            << "a tile at " << area->minX() << ", " << area->minY() << " under the hand at "
            << pointing->minX() << ", " << pointing->minY();
    }
}

TEST(LevelUpRewardsTest, EveryNamedRewardIsOnTheRingAndTenMillionAreCoins) {
    const LevelUpReward& large =
        LevelUpDataManager::reward(LevelUpDataManager::findRewardIndexByName("Coins10000000"));
    EXPECT_EQ(large.kind, PrizeKind::Coins);
    EXPECT_EQ(large.value, 10'000'000);
    // An unknown name gives the marker for no reward instead of an index.
    EXPECT_EQ(LevelUpDataManager::findRewardIndexByName("multipwheel"), kNoLevelUpReward);
    EXPECT_EQ(LevelUpDataManager::findRewardIndexByName(""), kNoLevelUpReward);
    for (int kind = 0; kind < 18; ++kind) {
        // Each kind either has both a place on the ring and a value to pay, or neither.
        EXPECT_EQ(LevelUpBonusNode::positionOf(kind) >= 0, LevelUpDataManager::reward(kind).value > 0)
            << kind;
    }
}

TEST_F(BonusTest, AMysteryAwardIsThatOfTheLevelOrOfTheOneThatWasMissed) {
    struct Case {
        int level, granted;
        const char* shown;
        int stored;
    };
    // Level 35 with 10 granted is given and stores 30, whereas level 185 with 160 granted stores
    // 170 and not 180. At 180 with 170 granted it is the award of the level itself.
    for (const Case& row : {Case{10, 0, "30 min", 10}, Case{20, 0, "+1", 20}, Case{35, 10, "3,000,000", 30},
                            Case{180, 170, "18,000,000", 180}, Case{185, 160, "18,000,000", 170}}) {
        state().setCurrLevelIdx(row.level, false);
        settings().setInt(MysteryAwardTip::kGrantedLevelKey, row.granted);
        open<MysteryAwardTip>();
        EXPECT_EQ(textOf("label_awardnum"), row.shown);
        // The level is stored before COLLECT is pressed, so opening the tip again would not offer
        // the same award.
        EXPECT_EQ(settings().getInt(MysteryAwardTip::kGrantedLevelKey), row.stored);
        tapLabel("COLLECT");
        EXPECT_TRUE(closes<MysteryAwardTip>());
    }
    // The first row's 30 minutes are 1800 seconds; the tolerance covers the time that the other
    // rows have taken since.
    EXPECT_NEAR(DataCenter::getRepeatTime(), 1800, 10);
}

using MysteryAwardInLobby = LobbyTest;

TEST_F(MysteryAwardInLobby, PaysItsGemsAndHandsOverToADueQuestionnaire) {
    ASSERT_TRUE(enterLobby());
    DataCenter& state = *DataCenter::SharedDataCenter();
    state.setCurrLevelIdx(40, false);
    engine::Settings::shared().setInt(MysteryAwardTip::kGrantedLevelKey, 30);
    // The level of 40 makes an award due over the stored 30, and this flag puts the questionnaire
    // in line behind it.
    state.popups.questionnairePending = true;
    const std::int64_t gems = state.getTotalDiamondNum();
    MysteryAwardTip::open(engine::director().runningScene());
    wait(0.5f);
    // The gems are there before the press, which just closes the tip.
    EXPECT_EQ(state.getTotalDiamondNum(), gems + 4);
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitFor<QuestionNaireLayer>());
    EXPECT_FALSE(find<MysteryAwardTip>());
    // The questionnaire belongs to the lobby's layer and not to the tip, so it stays when the tip
    // goes.
    EXPECT_EQ(find<QuestionNaireLayer>()->parent(), MainMenuSceneFixLayer::Instance());
}

TEST_F(BonusTest, TheLadderClimbsAndANewBestPaysMore) {
    const Config& config = *Config::SharedConfig();
    CRewardLayer* ladder = CRewardLayer::createLayer(nullptr);
    scene()->addChild(ladder);
    SqlBatch batch;
    for (int spin = 0; spin < 50; ++spin) {
        // Adding nothing still counts as a spin. Fifty of them use up the run, and the counter
        // then has to read as full again.
        ladder->addGoldNum(0, batch);
    }
    EXPECT_EQ(textOf("timesLabel"), "50/50") << "a run without a step starts again";

    // One amount carries the ladder over two levels: the targets of levels 1 and 2 are used up,
    // and the remaining 5 count towards the next.
    ladder->addGoldNum(config.getRewardLevelInfo(1).target + config.getRewardLevelInfo(2).target + 5, batch);
    EXPECT_EQ(user().getRewardNowLevel(), 2);
    EXPECT_EQ(user().getRewardNowGold(), 5);
    // The same level is collected twice. The first time it is a new best and pays reward2; the
    // second time it pays reward1.
    for (const std::int64_t pay :
         {config.getRewardLevelInfo(2).reward2, config.getRewardLevelInfo(2).reward1}) {
        const std::int64_t before = coins();
        scene()->addChild(CRewardRecordLayer::create(nullptr, 2));
        wait(1);
        tapLabel("COLLECT");
        EXPECT_EQ(coins(), before + pay);
        // The collected run has to be refreshed before the next pass collects again.
        ladder->refreshRewardDate();
    }
    // An amount far beyond the targets has to stop at level 49. The shift is made on a 64-bit
    // value, as an int could not hold it.
    ladder->addGoldNum(std::int64_t{1} << 60, batch);
    EXPECT_EQ(user().getRewardNowLevel(), 49);
}

TEST_F(BonusTest, TheReviewRollsToItsGiftAndPaysIt) {
    state().setCurrLevelIdx(30, false);
    settings().setInt(DailyBonusLayer::kStreakKey, 5);
    settings().setInt("rate_read_times", 99);
    const std::int64_t before = coins();
    open<NewReviewLayer>();
    ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
    const std::vector<std::string> strip = texts(find("roll_bg"));
    // Once the roll has ended, a single amount is left on the strip, and this is the gift to be
    // paid.
    ASSERT_EQ(strip.size(), 1u);
    tapLabel("COLLECT");
    EXPECT_TRUE(closes<NewReviewLayer>());
    // The strip counts in thousands and stoi stops at the first character that is no digit. A
    // strip of 20 would pay 20 * 1000 * 30 * 2 = 1,200,000, where 30 is the level; the factor 2 is
    // absent at the streak of 1 in the next test.
    EXPECT_EQ(savedCoins(), before + std::stoi(strip[0]) * 1000 * 30 * 2);
    EXPECT_EQ(settings().getInt("rate_read_times"), 1);
}

// The banner closes only by its collect: a game ended before it shows the same gift again, however the
// next opening would draw, and the next review draws afresh.
TEST_F(BonusTest, AReviewsGiftLeftUncollectedIsTheGiftOfItsNextOpening) {
    state().setCurrLevelIdx(30, false);
    settings().setInt(DailyBonusLayer::kStreakKey, 1);
    const auto collectDrawing = [this](std::uint32_t gift) {
        // The gift, which an opening that shows the gift drawn before leaves: the opening's one draw of the
        // game's, where the amounts that roll by on the strip are look alone.
        engine::rng().clearScript();
        scriptDraws({gift});
        open<NewReviewLayer>();
        EXPECT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
        const std::int64_t before = savedCoins();
        tapLabel("COLLECT");
        EXPECT_TRUE(closes<NewReviewLayer>());
        // Divided by the level, which leaves the gift for one level: 600,000 coins come out as
        // 20,000.
        return (savedCoins() - before) / 30;
    };
    scriptDraws({0});
    open<NewReviewLayer>();
    wait(1);
    find<NewReviewLayer>()->removeFromParent(); // the game ended before the collect
    show();
    // The draw of 99 would give 60,000, so 20,000 can only come from the first opening's draw of
    // 0.
    EXPECT_EQ(collectDrawing(99), 20'000) << "the gift drawn before";
    EXPECT_EQ(collectDrawing(99), 60'000) << "the next review's own draw";
}

TEST_F(BonusTest, TheQuestionnairePaysOnceAndSendsAnUnhappyPlayerToSupport) {
    state().setCurrLevelIdx(18, false);
    ASSERT_TRUE(QuestionNaireLayer::isDue());
    const std::int64_t before = coins();
    open<QuestionNaireLayer>();
    tapLabel("START");
    tapMember("menu_star", 2);
    tapMember("menu_star", 4);
    wait(1.2f);
    tapLabel("YES");
    tapMember("best_spr2");
    wait(1);
    tapMember("lucky_spr1");
    // The gift is saved with the last answer, before the final button is pressed.
    EXPECT_EQ(savedCoins(), before + 5'000'000);
    tapLabel("SURE");
    step(2);

    EXPECT_EQ(platform.count("openSupportEmail"), 1);
    // The press that opens the support mail must not pay a second time.
    EXPECT_EQ(coins(), before + 5'000'000);
    EXPECT_FALSE(QuestionNaireLayer::isDue());
    ASSERT_EQ(server().reports("invest").size(), 1u);
    // One report was asserted just above, so the first element exists.
    const engine::Json report = server().reports("invest")[0];
    EXPECT_EQ(report["star"].asInt(), 3);
    EXPECT_EQ(report["luckiesGame"].asString(), "OrchardNew");
}

TEST_F(BonusTest, LaterPutsTheQuestionnaireOffToTheNextThreshold) {
    state().setCurrLevelIdx(40, false);
    open<QuestionNaireLayer>();
    tapLabel("LATER");
    // Putting it off at level 40 moves the next date to 48; 47 is the last level at which it still
    // has to keep quiet.
    for (const int level : {47, 48}) {
        state().setCurrLevelIdx(level, false);
        EXPECT_EQ(QuestionNaireLayer::isDue(), level == 48);
    }
}

class GiftCodeTest : public RewardTest {
protected:
    static constexpr const char* kUsePath = "/codeserver/code/useCode";

    void redeem(const char* code) {
        // A new stage for each code, so that a dialog left by the code before cannot be found in
        // its place.
        show();
        open<PromCodeLayer>();
        tap(find<engine::EditBox>());
        type(code);
        pressReturn();
        tapLabel("REDEEM");
        // Gives the reply time to arrive and its dialog time to open.
        wait(1);
    }
};

TEST_F(GiftCodeTest, PaysOnceEvenIfTheGameDiesBeforeThePress) {
    const std::int64_t coinsBefore = coins(), gemsBefore = user().getDiamond();
    redeem("welcome1");
    ASSERT_TRUE(find<PromCodeRewardLayer>());
    // The game ends with the gift on the screen and its button not pressed; the coins must already
    // have been saved.
    kill();
    ASSERT_TRUE(start());
    // The same code in capitals counts as the one already used, so the total below holds a single
    // gift.
    redeem("WELCOME1");
    EXPECT_TRUE(find<InvaildSerialNumLayer>());
    EXPECT_EQ(coins(), coinsBefore + 2'000'000);
    EXPECT_EQ(user().getDiamond(), gemsBefore + 10);
}

TEST_F(GiftCodeTest, TheLargestGiftThatTheRecordHoldsIsPaidWhole) {
    const std::int64_t coinsBefore = coins();
    // Code 1 is the reply that grants a gift, and the amount comes as text. It still fits a signed
    // 64-bit number, whose limit is about 9.2 times as large.
    server().answer(kUsePath, engine::Json::object({{"errorCode", 1}, {"moneyNum", "1000000000000000000"}}));
    redeem("WELCOME1");
    ASSERT_TRUE(find<PromCodeRewardLayer>());
    EXPECT_EQ(textOf("lab_coin"), "1,000,000,000,000,000,000");
    EXPECT_EQ(coins(), coinsBefore + 1'000'000'000'000'000'000);
}

TEST_F(GiftCodeTest, NothingElsePays) {
    const std::int64_t coinsBefore = coins(), gemsBefore = user().getDiamond();
    // One character short of the valid code: it is refused in the game itself, and no request
    // reaches the server.
    redeem("WELCOME");
    EXPECT_TRUE(find<InvaildSerialNumLayer>());
    EXPECT_TRUE(server().requests(kUsePath).empty());

    // Amounts that cannot be paid refuse the gift, as such, and leave the code with the server.
    for (const char* amount : {"-5", "12x", "99999999999999999999"}) {
        server().answer(kUsePath,
                        engine::Json::object({{"errorCode", 1}, {"moneyNum", amount}, {"gemNum", amount}}));
        redeem("WELCOME1");
        EXPECT_TRUE(find<ReplyRefusedLayer>()) << amount;
        EXPECT_FALSE(find<PromCodeRewardLayer>()) << amount;
    }
    // The code is not deleted for a refused gift, so the player can still use it.
    EXPECT_TRUE(server().requests("/codeserver/code/delCode").empty());
    // A server that fails leads to a dialog of its own, distinct from those for a wrong code and a
    // refused gift.
    server().setFault(standin::Server::Fault::Fail, kUsePath);
    redeem("WELCOME1");
    EXPECT_TRUE(find<RestoreFailLayer>());
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(user().getDiamond(), gemsBefore);
}

} // namespace
