/*
 * Checks the rules for money and progress: how amounts are written, when the balance refuses a
 * change, how VIP points turn into levels, and which packages are offered or drawn for a sale.
 * Tests of pure formatting and of the VIP table build what they need themselves. The Economy tests
 * work on the shared data() and settings() of their fixture, so the order of calls inside a test
 * matters: a setting or scripted draw must be in place before the call that reads it. The purchase
 * test goes further, killing the game and reading the results back from a new launch.
 */
#include "engine/core/Clock.h"
#include "store/SalesManager.h"
#include "tables/VipInfoManager.h"
#include "tests/state/StateTest.h"
#include "tools/standin/StandinServer.h"

#include <limits>

namespace {

using Economy = StateTest;

// The short form rounds below ten units but cuts above: with one decimal, 999 is 0.999K and
// becomes "1K", while 25,900,000 stays "25M".
TEST(AmountText, GroupsAndShortens) {
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "0", "0K"},
        {500, "500", "0.5K"},
        {999, "999", "1K"},
        {1'500, "1,500", "1.5K"},
        {123'456, "123,456", "123K"},
        {2'000'000, "2,000,000", "2M"},
        {25'900'000, "25,900,000", "25M"},
        {1'234'567'890, "1,234,567,890", "1.2B"},
        {12'345'678'901, "12,345,678,901", "12B"},
    };
    for (const auto& [amount, grouped, brief] : cases) {
        EXPECT_EQ(AmountText::changeNumToString(amount), grouped);
        EXPECT_EQ(AmountText::shortAmount(amount, 1), brief);
    }
    // With no decimals 9,999,999 rounds up, and the result is "10M" rather than "9M".
    EXPECT_EQ(AmountText::shortAmount(9'999'999, 0), "10M");
    EXPECT_EQ(AmountText::changeNumToString(-123), "-123");
    EXPECT_EQ(AmountText::changeNumToString(-1234), "-1,234");
}

// Result panels and prizes group by thousands; the running win labels of the classic bonus games write plain
// digits. A group never starts at the sign, and balances held as text group past the 64-bit range.
TEST(AmountText, GroupsOrWritesPlainDigitsAtEveryLength) {
    const std::tuple<std::int64_t, const char*> cases[] = {
        {7, "7"},
        {1'000, "1,000"},
        {360'000, "360,000"},
        {400'000, "400,000"},
        {24'680'000, "24,680,000"},
        {-999, "-999"},
        {-100'000, "-100,000"},
        {-1'000'000, "-1,000,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    // The lowest 64-bit value has no positive counterpart, so grouping it by negating the number
    // first would overflow. Its row holds the formatter to all 19 digits.
    for (const auto& [amount, grouped] : cases) {
        EXPECT_EQ(AmountText::changeNumToString(amount), grouped) << amount;
        EXPECT_EQ(AmountText::changeNumToString(std::to_string(amount)), grouped);
    }
    EXPECT_EQ(AmountText::changeNumToString("123456789012345678901234"), "123,456,789,012,345,678,901,234");
    EXPECT_EQ(AmountText::changeNumToString(""), "");
    EXPECT_EQ(AmountText::changeNumberToString(-24'680'000), "-24680000");
}

// One node is used for the three texts, so the expected scales are absolute: multiplying 0.65 onto
// the earlier 0.85 would give 0.5525. Ten nines keep full size, and the next number up already
// shrinks.
TEST_F(Economy, LabelsShrinkAboveTheirThresholds) {
    auto* label = scene()->add<engine::Node>();
    DataCenter::scaleCoinLab(label, "9999999999");
    EXPECT_FLOAT_EQ(label->scaleX(), 1);
    DataCenter::scaleCoinLab(label, "10000000000");
    EXPECT_FLOAT_EQ(label->scaleX(), 0.85f);
    DataCenter::scaleCoinLab(label, std::string(30, '9'));
    EXPECT_FLOAT_EQ(label->scaleX(), 0.65f);
}

TEST_F(Economy, TheBalanceRefusesWhatWouldRuinIt) {
    setCoins("123456");
    EXPECT_FALSE(data().subTotalCoinNum("123457"));
    data().addTotalCoinNum("coin_null");
    data().addTotalCoinNum(-5);
    // The reported figure is the balance divided by 100 with the remainder dropped. 1234 would
    // also fit 123,451, so it does not prove that the -5 was refused; taking exactly 123,456 and
    // landing on "0" does.
    EXPECT_EQ(data().getCoinNumToUmeng(), 1234);
    EXPECT_TRUE(data().subTotalCoinNum("123456"));
    EXPECT_EQ(data().getTotalCoinNum(), "0");
}

TEST_F(Economy, AwardLevelsComeEveryTenUpToTheLast) {
    // The range is (level - 1) / 10, held at 17: level 10 gives 0, level 11 gives 1, and level 200
    // would give 19 but stays at 17. The next award level is 0 once 180 is reached, meaning none
    // is left.
    for (const auto& [level, range, next] :
         {std::tuple{1, 0, 10}, {10, 0, 20}, {11, 1, 20}, {179, 17, 180}, {180, 17, 0}, {200, 17, 0}}) {
        data().setCurrLevelIdx(level, false);
        EXPECT_EQ(DataCenter::getNowLevelRangeIdx(level), range);
        EXPECT_EQ(data().getObjLevelIdx(), next);
        EXPECT_EQ(DataCenter::isMysteryAwardTip(level), level == 10 || level == 180);
    }
}

TEST_F(Economy, DaysTurnAtLocalMidnight) {
    constexpr std::int64_t kEndOf28February2024 = 1'709'164'800;
    // The constant is midnight UTC between 28 and 29 February, so two minutes are enough to count
    // as one day. The result is the second time's day minus the first's, hence the negative answer
    // below.
    EXPECT_EQ(DataCenter::GetDiffDays(kEndOf28February2024 - 60, kEndOf28February2024 + 60), 1);
    EXPECT_EQ(DataCenter::GetDiffDays(kEndOf28February2024 + kDay, kEndOf28February2024 - 60), -2);
    engine::Clock::get().setUtcOffset(3600);
    // An hour east, the same two moments are 00:59 and 01:01 on 29 February, so no day passes
    // between them.
    EXPECT_EQ(DataCenter::GetDiffDays(kEndOf28February2024 - 60, kEndOf28February2024 + 60), 0);
    // Days are counted from 1 January of the year 1, which is itself day 0.
    EXPECT_EQ(DataCenter::GetAbsDays({1970, 1, 1}), 719'162);
}

TEST(VipTable, PointsCarryOverAndStopAtTheTopLevel) {
    VipInfoManager table;
    // Rows arrive in no order and with untidy cells: the space in " 500" and the sign in "10%"
    // must not spoil the numbers. A second row for level 2 is ignored, so its bonuses stay 10, 5
    // and 20.
    table.addVipLevelInfo(VipLevelInfo({"3", "900"}), 3);
    table.addVipLevelInfo(VipLevelInfo({"2", " 500", "10%", "5", "20"}), 2);
    table.addVipLevelInfo(VipLevelInfo({"2", "1", "1", "1", "1"}), 2);
    table.addVipLevelInfo(VipLevelInfo({"1", "100", "0", "0", "0"}), 1);

    EXPECT_EQ(table.getVipLevelCoinBonus(2), 10);
    EXPECT_EQ(table.getVipLevelLoginBonus(2), 5);
    EXPECT_EQ(table.getVipLevelDiamondBonus(2), 20);
    EXPECT_EQ(table.getVipLevelPoints(4), 0);
    EXPECT_EQ(table.addPoints({1, 0}, 99), (VipStanding{1, 99}));
    // Points that already reach the threshold are spent even when nothing is added. Below, 10,050
    // points pay 100 for level 2 and 500 for level 3; the remaining 9,450 stay, because the top
    // level's own 900 buys nothing.
    EXPECT_EQ(table.addPoints({1, 100}, 0), (VipStanding{2, 0}));
    EXPECT_EQ(table.addPoints({1, 50}, 10'000), (VipStanding{3, 9'450}));

    // A level that needs fewer points than the one below it is reached only through that one.
    VipInfoManager steep;
    steep.addVipLevelInfo(VipLevelInfo({"1", "500"}), 1);
    steep.addVipLevelInfo(VipLevelInfo({"2", "50"}), 2);
    steep.addVipLevelInfo(VipLevelInfo({"3", "0"}), 3);
    EXPECT_EQ(steep.addPoints({1, 0}, 100), (VipStanding{1, 100}));
    // 560 pays 500, then 50, and leaves 10 at the top level.
    EXPECT_EQ(steep.addPoints({1, 0}, 560), (VipStanding{3, 10}));
}

TEST_F(Economy, ProductsAreFoundByTheirIds) {
    data().purchase.buyPackageIndex = 3;
    const std::tuple<const char*, std::int64_t, int, int> products[] = {
        {"reelhaven_coin_package_6", 2'000'000'000, 9999, 5},
        {"reelhaven_gem_package_2", 18, 499, 1},
        {"", 60'000'000, 999, 2},
        {"reelhaven_pig_b", 0, 1999, 3},
        {"reelhaven_coin_package_7", 0, 0, 0},
    };
    // Package ids count from one and tiers from zero, so coin package 6 has tier 5. An unknown id
    // such as package 7 still comes back in the record, with amount, price and tier all zero.
    for (const auto& [id, amount, cents, tier] : products) {
        const _INAPP_INFO info = data().getInappInfo(id);
        EXPECT_EQ(std::tie(info.productId, info.amount, info.cents, info.tier),
                  std::tie(id, amount, cents, tier));
    }
}

TEST_F(Economy, OffersLeaveOutPackagesThatAreTooSmallForThePlayer) {
    // Collects the last digit of the ids over 300 draws; the set sorts them and drops repeats.
    // With six equally likely packages, missing one would have a chance of (5/6)^300, so
    // unscripted draws are good enough here.
    const auto offered = [](const auto& draw) {
        std::set<char> packages;
        for (int i = 0; i < 300; ++i) {
            packages.insert(draw().back());
        }
        return std::string(packages.begin(), packages.end());
    };
    EXPECT_EQ(offered([] { return data().getRandomBuyType(29'999'999); }), "123456");
    EXPECT_EQ(offered([] { return data().getRandomBuyType(30'000'000); }), "23456");
    EXPECT_EQ(offered([] { return data().getRandomBuyType(4'000'000'000); }), "56");
    DataCenter::setInappPurchaseTotal(9900);
    EXPECT_EQ(offered([] { return data().getRandomRespinBuyType(); }), "3456");
    // The draws above leave this setting unwritten. The repeat-free-spin draw below stores its
    // choice there, as a zero-based index: 5 for package 6.
    EXPECT_FALSE(settings().has("saleBuyType"));

    data().purchase.buyKind = BuyKind::RepeatFreeSpin;
    EXPECT_EQ(offered([] { return data().getRandomBuyType(4'000'000'001); }), "6");
    EXPECT_EQ(settings().getInt("saleBuyType"), 5);
}

TEST_F(Economy, TheSalePackageIsDrawnOnceADayFromTheLargestBought) {
    settings().setInt("now_sale_buy_product_idx", 3);
    data().updateSaleBetIdx();
    EXPECT_EQ(data().purchase.storeSaleIndex, -1);

    settings().setBool("first_buy_sale_bonus", true);
    // A draw is added to the stored index 3: 2 gives package 5, and 0 gives package 3 a day later.
    // If the second call on the same day drew again, it would use up the 0 and the index would be
    // 3 too early.
    scriptDraws({2, 0});
    data().updateSaleBetIdx();
    data().updateSaleBetIdx();
    EXPECT_EQ(data().purchase.storeSaleIndex, 5);
    skipTime(kDay);
    data().updateSaleBetIdx();
    EXPECT_EQ(data().purchase.storeSaleIndex, 3);

    // A day's package that no store holds came from a damaged settings file: the special offer would name one
    // package and the store raise none. It is drawn again.
    for (const int damaged : {6, 99, -7}) {
        settings().setInt("last_sale_buy_product_idx", damaged);
        scriptDraws({1});
        data().updateSaleBetIdx();
        EXPECT_EQ(data().purchase.storeSaleIndex, 4) << damaged;
        EXPECT_EQ(settings().getInt("last_sale_buy_product_idx"), 4) << damaged;
    }
}

using CoinPurchase = GameTest;

TEST_F(CoinPurchase, IsGrantedSavedCountedAndReported) {
    prepare();
    StateTest::config();
    StateTest::setCoins("1000");
    StateTest::settings().setBool("first_buy_sale_bonus", true);
    DataCenter& data = StateTest::data();
    SalesManager::getInstance()->initEVNum();
    DataCenter::setInappPurchaseTotal(9000);
    data.purchase = {.buyProductId = DataCenter::getBuyType(2),
                     .buyPriceCents = 999,
                     .buyPackageIndex = 2,
                     .iapReceipt = "receipt"};
    data.setBuyCoinNum(66'000'000);
    const VipStanding expected = VipInfoManager::getInstance()->addPoints({}, 1000);
    // Without a rise above level 1 the check of vipLevelUpFlag would prove nothing.
    ASSERT_GT(expected.level, 1);

    data.purchaseCoinSuccess(_INAPP_TYPE::BigWin);
    EXPECT_TRUE(data.vipLevelUpFlag);
    settle();
    const auto reports = server().reports("ipadverify");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].dump(), testing::AllOf(testing::HasSubstr(R"("buyType":"bigWin")"),
                                                  testing::HasSubstr(R"("coin":"66001000")"),
                                                  testing::HasSubstr(R"("receipt":"receipt")")));
    // What follows is read by a new launch after a kill, so it holds only if the purchase was
    // saved. StateTest::data() is asked afresh instead of using the reference taken before the
    // kill.
    kill();
    prepare();
    EXPECT_EQ(StateTest::data().getTotalCoinNum(), "66001000");
    EXPECT_EQ((VipStanding{StateTest::user().getVipLevel(), StateTest::user().getVipPoints()}), expected);
    // 9000 cents from before plus the 999 of this purchase.
    EXPECT_EQ(DataCenter::getInappPurchaseTotal(), 9999);
    EXPECT_EQ(DataCenter::getInappPurchaseCount(), 1);
    EXPECT_TRUE(StateTest::settings().getBool("msg_buy_99_dollar_product"));
    EXPECT_EQ(StateTest::settings().getInt("now_sale_buy_product_idx"), 2);
}

TEST_F(Economy, AFinishedVideoIsReportedUnderItsFeatureOnce) {
    data().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::Inbox);
    data().handleRewardVideoCallBackScene();
    EXPECT_TRUE(platform.tracked("inbox_ads_playfinish_times"));
    EXPECT_FALSE(platform.tracked("unknow_ads_playfinish"));
    // The first call used up the scene, so a repeated callback is filed under the unknown name and
    // not counted for the inbox again. Each call sends two events, which makes four.
    data().handleRewardVideoCallBackScene();
    EXPECT_TRUE(platform.tracked("unknow_ads_playfinish"));
    EXPECT_EQ(platform.count("trackNamedEvent"), 4);
}

} // namespace
