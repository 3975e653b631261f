// What the game relies on in the sample pack's tables.

#include "jackpots/JackPotCenter.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineRow.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/LevelInfoManager.h"
#include "state/LevelMap.h"
#include "store/Packages.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "tables/LobbyTable.h"
#include "tables/PayoutControl.h"
#include "tables/VipInfoManager.h"
#include "tests/tables/TablesFixture.h"
#include "util/SceneManage.h"

#include "engine/core/Random.h"

using SampleTables = TablesFixture;

TEST_F(SampleTables, EveryLobbyMachineHasEveryTierWithTheSamePays) {
    LevelInfoManager machines;
    const std::vector<std::string>& lobby = machines.getLevelInfo(static_cast<int>(eSceneId::Lobby));
    // A world or more, past the empty first place.
    ASSERT_GT(lobby.size(), LevelMap::kBigLevelsPerPage + 1U);
    EXPECT_EQ(machines.getOneTimePassLevelTouchIdx("OrchardNew"), 1);
    EXPECT_EQ(lobby.back(), "ComingSoon");

    for (std::size_t tile = 1; lobby[tile] != "ComingSoon"; ++tile) {
        std::set<int> topPays;
        for (int tier = PAYOUT_0P9; tier <= PAYOUT_1P5; ++tier) {
            const std::string file =
                levelTableFileName(lobby[tile], static_cast<PAYOUT_CTRL_MODE>(tier), false);
            tables().clearCsvLevelInfo();
            ASSERT_TRUE(tables().levelsInfoParser(file)) << file;
            const auto info = tables().getCsvLevelData();
            ASSERT_EQ(info->stcAllSymbol.vecCommonSymbol.size(), 9U) << file;
            EXPECT_EQ(std::ssize(info->vecReelWildProb), info->iColumnNumber) << file;
            topPays.insert(info->stcAllSymbol.vecCommonSymbol[0].iPay5);
        }
        EXPECT_EQ(topPays.size(), 1U) << lobby[tile];
    }
}

TEST_F(SampleTables, EachBetLadderBeginsLikeTheNext) {
    const std::vector<EachLevelInfo> levels =
        tables().getVecLevelExperienceValue(LevelMap::getTotalLevelNum());
    ASSERT_EQ(levels.size(), 269U);
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const std::vector<std::int64_t>& lower = levels[level - 1].vecBetCoin;
        EXPECT_EQ(std::ranges::mismatch(lower, levels[level].vecBetCoin).in1, lower.end()) << level;
        EXPECT_GT(levels[level].experience, levels[level - 1].experience) << level;
    }
    // A smaller base bet would leave the lowest jackpots of a 25-line machine without growth.
    EXPECT_GE(levels.back().vecBetCoin.front() * 25, 14'400);
}

TEST_F(SampleTables, CoverEveryStepThatTheGameCanReach) {
    Config::SharedConfig();
    EXPECT_EQ(VipInfoManager::getInstance()->getVipLevelSize(), 15);
    EXPECT_EQ(tables().getVecRewardInfo().size(), 50U);
    EXPECT_EQ(tables().getLevelUpFixedInfo().size(), 20U);
    for (const LevelUpFixedInfo& band : tables().getLevelUpFixedInfo()) {
        EXPECT_TRUE(tables().getLevelUpProbabilityInfo().contains(band.rewardName2)) << band.rewardName2;
    }
    EXPECT_FALSE(tables().loadTournamentValue().empty());
    for (const LottoConfigInfo& card : tables().loadLottoValue()) {
        const std::size_t poolAndWheel = 2;
        EXPECT_EQ(card.vecRatio.size(), card.vecCoins.size() + card.vecCopperTicket.size() +
                                            card.vecSilverTicket.size() + card.vecGoldenTicket.size() +
                                            card.vecDiamond.size() + card.vecDoubleExpTime.size() +
                                            card.vecRespinTime.size() + poolAndWheel);
    }
}

TEST_F(SampleTables, APlainMachineReturnsWhatItsTierIsNamedAfter) {
    constexpr int kDraws = 24'000;
    engine::rng().seed(1);
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // Machines whose pays are not scaled to make room for features.
    for (const char* key : {"Vade", "Zerod"}) {
        for (const auto& [level, payout] : {std::pair{1, 1.2}, {40, 0.95}}) {
            data().setCurrLevelIdx(level, false);
            data().setCurrLevelCsvName(key);
            ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel(key));
            lines.updateLineTypeByCsv();

            double won = 0;
            int paidSpins = kDraws;
            for (int draw = 0; draw < kDraws; ++draw) {
                ProbabilityCtrl::SharedProbaInfo()->SlotProbabilityCtrl();
                lines.lineLogicCalculate();
                paidSpins -= lines.getNextFreeTimes();
                for (const LineInfoTag& win : lines.getSpinValidLineInfo()) {
                    won += data().getSymbolWinRate(win.symbolType, win.matchCount);
                }
            }
            EXPECT_NEAR(won / tables().getLineTotalNum() / paidSpins, payout, 0.07) << key << " at " << level;
        }
    }
}

TEST_F(SampleTables, EveryTileThatShowsAJackpotHasItsPools) {
    LobbyTable tiles;
    tiles.load(LevelMap::kBigLevelsPerPage, LevelMap::kPages);
    int shown = 0;
    for (const std::string& name : tiles.names()) {
        if (tiles.find(name).isJackpot) {
            ++shown;
            // A machine with two pools names each after itself and the pool's suffix.
            int pools = 0;
            for (const JackpotPool& pool : MachineRows::of(name).jackpots.pools) {
                if (pool.lines > 0) {
                    ++pools;
                    EXPECT_TRUE(JackPotCenter::getInstance()->isLevelJackpot(name + std::string(pool.suffix)))
                        << name << pool.suffix;
                }
            }
            EXPECT_GT(pools, 0) << name;
        }
    }
    EXPECT_GT(shown, 0);
}

// As a real operator's: a sale never gives fewer coins for the money than the store does at its best, which
// is while the first-purchase bonus is on offer, or during a happy hour, on the package of a special offer.
using SampleSales = GameTest;

TEST_F(SampleSales, NoneIsWorseThanTheStoreAtTheSameMoment) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitUntil([] { return !SalesManager::getInstance()->getIsDownload(); }));
    SaleDataManager& store = *DataCenter::SharedDataCenter()->getSaleDataManager();
    store.initSaleBonusArray();
    int storePercent = kFirstPurchasePercent;
    for (int tier = 0; tier < Purchases::kTierCount; ++tier) {
        storePercent = std::max(storePercent, store.getCoinBonusByID(tier));
    }
    storePercent += kSpecialOfferPercent;

    int goodsSeen = 0;
    for (const char* name :
         {SalesManager::kRandomSale, SalesManager::kThemeSale, SalesManager::kOneTimePurchase,
          SalesManager::kLimitTimeSale, SalesManager::kLottoTicketSale}) {
        ASSERT_TRUE(SalesManager::getInstance()->getSaleInfoForTypeExist(name)) << name;
        for (const EachGoodsInfo& goods : SalesManager::getInstance()->getSaleInfoByName(name).goodsList) {
            ++goodsSeen;
            int tier = 0;
            while (tier < Purchases::kTierCount &&
                   Package{Currency::Coins, tier}.product().productId != goods.productId) {
                ++tier;
            }
            ASSERT_LT(tier, Purchases::kTierCount) << name << " sells " << goods.productId;
            const Package package{Currency::Coins, tier};
            EXPECT_EQ(goods.storeAmount, package.product().amount) << name << " " << goods.productId;
            EXPECT_GE(goods.saleAmount, withBonus(Currency::Coins, package.product().amount, storePercent))
                << name << " " << goods.productId;
        }
    }
    EXPECT_GE(goodsSeen, 5);
}

TEST_F(SampleTables, TheBetLadderFollowsTheLevelAndTheCurrencyAskedFor) {
    const std::vector<EachLevelInfo> levels =
        tables().getVecLevelExperienceValue(LevelMap::getTotalLevelNum());
    ASSERT_GE(levels.size(), 60U);
    const Config& config = *Config::SharedConfig();
    data().setLastBetValueIdx(2);
    // Asked again and again between changes, as a spin asks; a level past the table plays its last row.
    const std::tuple<int, bool, std::size_t> cases[] = {
        {1, false, 0},
        {1, false, 0},
        {50, false, 49},
        {50, true, 49},
        {1, true, 0},
        {1, false, 0},
        {LevelMap::getTotalLevelNum() + 5, false, levels.size() - 1}};
    for (const auto& [level, gems, row] : cases) {
        SCOPED_TRACE(testing::Message() << level << (gems ? " in gems" : " in coins"));
        data().setCurrLevelIdx(level, false);
        data().machine.gemBetMode = gems;
        const std::vector<std::int64_t>& expected = gems ? levels[row].vecDiamondBet : levels[row].vecBetCoin;
        ASSERT_GT(expected.size(), 2U);
        EXPECT_EQ(config.getBetCoinNum(), expected);
        EXPECT_EQ(config.getBetCoinNum(level), expected);
        EXPECT_EQ(data().getLineBetNum(), expected[2]);
    }
    data().machine.gemBetMode = false;
}
