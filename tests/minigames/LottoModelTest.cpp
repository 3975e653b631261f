/*
 * Checks how a lotto card's prize is chosen, kept and written out, without the lotto's screens. A
 * manager built from a small table turns each tier's weights into a list of prizes, and a draw
 * picks a place in that list. The place is stored in the shared settings until setResultInvalid()
 * clears it, so a test that wants a second prize must call that in between. The first two cards
 * are scripted and pass over the weights unless skipScriptedCards() marks them as given.
 */
#include "engine/io/Settings.h"
#include "minigames/LottoManager.h"
#include "tables/ShippedRecords.h"
#include "tests/support/GameTest.h"

namespace {

using Kind = LottoRewardKind;

class LottoModel : public PreparedGameTest {
public:
    static engine::Settings& settings() { return engine::Settings::shared(); }

    /// A copper tier of coins 100000, the pool 5000000 and one copper card, under these weights.
    static LottoConfigInfo copper(std::vector<int> weights) {
        // The weights follow the order of the prizes, here coins, jackpot and copper card, so {0,
        // 5, 5} leaves out the coins.
        return {.lottoLevelName = "copper",
                .vecCoins = {100'000},
                .vecCopperTicket = {1},
                .pool = 5'000'000,
                .vecRatio = std::move(weights)};
    }
    // Both marks are needed: while one is missing, the next card is a scripted one and not drawn
    // by weight.
    static void skipScriptedCards() {
        settings().setBool(LottoManager::kFirstRewardKey, true);
        settings().setBool(LottoManager::kSecondRewardKey, true);
    }
};

TEST_F(LottoModel, WeightsRepeatPrizesAndLeaveOutThoseOfNoWeight) {
    LottoManager lotto({copper({0, 5, 5})});
    const auto& list = lotto.weightedRewards("copper");
    // A weight is the number of places a prize takes: none for coins, 0 to 4 for the jackpot and 5
    // to 9 for the copper card.
    ASSERT_EQ(list.size(), 10U);
    EXPECT_EQ(std::ranges::count(list, Kind::Jackpot, &LottoRewardInfo::rewardKind), 5);
    EXPECT_EQ(std::ranges::count(list, Kind::CopperCards, &LottoRewardInfo::rewardKind), 5);
    EXPECT_EQ(list.front().picture, "Orchard_lotto_jackpot.png");
    EXPECT_EQ(list.front().rewardValue, 5'000'000);

    skipScriptedCards();
    // The two places on either side of the border between the jackpot and the copper card.
    scriptDraws({4, 5});
    EXPECT_EQ(lotto.getRewardInfo("copper").rewardKind, Kind::Jackpot);
    // Without this the stored jackpot would come again and the second draw would not be used.
    LottoManager::setResultInvalid("copper");
    EXPECT_EQ(lotto.getRewardInfo("copper").rewardKind, Kind::CopperCards);
}

TEST_F(LottoModel, AWeightPastWhatMemoryHoldsIsDamageThatCountsAsTheMost) {
    // Announced before the manager is built, so that the fault is expected wherever it is raised.
    // The message counts prizes from one: prize 2 is the second weight.
    expectFault("weighs prize 2 at 2147483647");
    LottoManager lotto({copper({1, 2'147'483'647, 3})});
    const auto& list = lotto.weightedRewards("copper");
    ASSERT_EQ(list.size(), 1U + LottoManager::kMostWeight + 3U);
    // The weight behind the capped one still counts in full.
    EXPECT_EQ(std::ranges::count(list, Kind::CopperCards, &LottoRewardInfo::rewardKind), 3);
}

TEST_F(LottoModel, TheFirstTwoCardsAreScriptedInEitherOrder) {
    // The respin time of a silver card, 25 minutes, is one of the tier's prizes; the wheel spin is not.
    LottoConfigInfo silver{.lottoLevelName = "silver", .vecRespinTime = {1500}, .multiWheelTime = 2};
    silver.vecRatio = {0, 1, 4};
    LottoManager lotto({silver});

    // This draw only decides which of the two scripted prizes comes first; the other follows
    // without a choice.
    scriptDraws({1});
    const LottoRewardInfo first = lotto.getRewardInfo("silver");
    EXPECT_EQ(first, (LottoRewardInfo{Kind::RespinSeconds, "Orchard_lotto_respintime.png", 1500}));
    EXPECT_EQ(settings().getInt("lotto_silver_card_result"), 4) << "the last entry like it";
    EXPECT_TRUE(settings().getBool(LottoManager::kSecondRewardKey));

    LottoManager::setResultInvalid("silver");
    // The scripted card gives one wheel spin while this tier's own prize is two, so no entry
    // matches and -1 is stored in place of a position.
    const LottoRewardInfo second = lotto.getRewardInfo("silver");
    EXPECT_EQ(second, (LottoRewardInfo{Kind::WheelSpins, "Orchard_lotto_multiplewheel.png", 1}));
    EXPECT_EQ(settings().getInt("lotto_silver_card_result"), -1) << "one spin is not among the prizes";

    // Both scripted cards are given by now, so the prize comes from the list and carries the
    // tier's own value, 2.
    scriptDraws({5});
    EXPECT_EQ(lotto.getRewardInfo("silver").rewardValue, 2) << "from the weights now";
}

TEST_F(LottoModel, AnUncollectedDrawComesAgainUntilItIsHandedOut) {
    LottoManager lotto({copper({1, 1, 1})});
    skipScriptedCards();
    scriptDraws({2});
    const LottoRewardInfo drawn = lotto.getRewardInfo("copper");
    // A fresh draw of 0 would give coins, so getting the same prize again shows that the stored
    // place was used.
    scriptDraws({0});
    EXPECT_EQ(lotto.getRewardInfo("copper"), drawn);
    // The new manager shares nothing with the first but the settings, which makes it stand for a
    // restart.
    EXPECT_EQ(LottoManager(std::vector{copper({1, 1, 1})}).getRewardInfo("copper"), drawn)
        << "after a restart";

    // Three prizes of weight one fill places 0 to 2, so 7 points at none. The draw of 0 scripted
    // above is still unused and now gives the coins.
    settings().setInt("lotto_copper_card_result", 7);
    EXPECT_EQ(lotto.getRewardInfo("copper").rewardKind, Kind::Coins)
        << "a stored place out of range draws anew";
    EXPECT_EQ(settings().getInt("lotto_copper_card_result"), 0);
}

TEST_F(LottoModel, ATierWithoutPrizesGivesNothing) {
    LottoManager lotto({copper({0, 0, 0})});
    // With the scripted cards out of the way, the empty result comes from the weights alone.
    skipScriptedCards();
    EXPECT_EQ(lotto.getRewardInfo("copper"), LottoRewardInfo{});
    EXPECT_EQ(lotto.getRewardInfo("golden"), LottoRewardInfo{});
    EXPECT_EQ(LottoRewardInfo{}.kindName(), "");
    // Asking for a tier that the table does not have must leave no stored result behind.
    EXPECT_FALSE(settings().has("lotto_golden_card_result"));
}

TEST_F(LottoModel, ThePrizeTableWritesRanges) {
    LottoConfigInfo golden{.lottoLevelName = "golden",
                           .vecCoins = {100'000, 2'500'000},
                           .vecDiamond = {8, 24},
                           .vecRespinTime = {1800, 3600},
                           .vecDoubleExpTime = {600},
                           .multiWheelTime = 3,
                           .vecCopperTicket = {5, 10},
                           .vecSilverTicket = {4},
                           .vecGoldenTicket = {1, 3},
                           .pool = 40'000'000};
    LottoManager lotto({golden});
    EXPECT_EQ(lotto.getLottoCoins("golden"), "100K~2.5M");
    EXPECT_EQ(lotto.getLottoDiamonds("golden"), "8~24");
    // Times are stored in seconds and shown in minutes: 1800 and 3600 become 30 and 60.
    EXPECT_EQ(lotto.getLottoRespinTime("golden"), "30~60 min");
    // A single time is written as both ends of the range: 600 seconds give 10 twice.
    EXPECT_EQ(lotto.getLottoDoubleExpTime("golden"), "10~10 min");
    EXPECT_EQ(lotto.getLottoMultiWheelTimes("golden"), 3);
    EXPECT_EQ(lotto.getLottoCopperTickets("golden"), "5~10");
    EXPECT_EQ(lotto.getLottoSilverTickets("golden"), "1") << "a single value";
    EXPECT_EQ(lotto.getLottoGoldenTickets("golden"), "1~3");
    EXPECT_EQ(lotto.getLottoJackpot("golden"), "40M");

    // The manager holds only the golden tier, so each getter is asked here for a tier it does not
    // know and must still return a text.
    const std::vector<std::string> missing = {
        lotto.getLottoCoins("copper"),         lotto.getLottoDiamonds("copper"),
        lotto.getLottoRespinTime("copper"),    lotto.getLottoDoubleExpTime("copper"),
        lotto.getLottoCopperTickets("copper"), lotto.getLottoSilverTickets("copper"),
        lotto.getLottoGoldenTickets("copper"), lotto.getLottoJackpot("copper")};
    EXPECT_EQ(missing, (std::vector<std::string>{"0", "0", "0", "0", "0", "1", "1", "0"}));
    EXPECT_EQ(lotto.getLottoMultiWheelTimes("copper"), 0);
}

TEST_F(LottoModel, TheShippedTableGivesEveryTierPrizes) {
    // The shared manager uses the table that ships with the game; a tier with an empty list there
    // would hand out the empty reward.
    LottoManager& lotto = *LottoManager::getInstance();
    for (const char* tier : {"copper", "silver", "golden"}) {
        EXPECT_FALSE(lotto.weightedRewards(tier).empty()) << tier;
    }
}

} // namespace
