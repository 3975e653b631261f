// What the game relies on in the sample pack's tables.

#include "jackpots/JackPotCenter.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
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
#include "tools/dev/ScreenTable.h"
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

// A run from the first reel, of every symbol that can stand in one and every length up to the reel count, is
// laid across every line and priced as the machine's lines price it: each win that they find pays something,
// by the machine's own counting (its best symbol from two of a kind, a square read as its best symbol, wilds
// leading up to a scatter). The mixed bars of a machine that pays them pay every count from three to its
// reels.
TEST_F(SampleTables, EveryRunThatAMachinesLinesPayHasAPay) {
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const std::vector<std::string> keys = catalogueKeys();
    ASSERT_GE(keys.size(), 158U);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        data().setCurrLevelIdx(40, false);
        data().setCurrLevelCsvName(key);
        // A table keeps the mixed bars of the machine read before it, where it names none.
        tables().editCsvLevelData([](CsvLevelsInfo& level) { level.vecMixBarSymbolScore.clear(); });
        ASSERT_TRUE(tables().getCsvForPayoutCtrlOpenLevel(key));
        lines.updateLineTypeByCsv();
        std::vector<TAG_SYMBOL_TYPE> runners{Config::SharedConfig()->getWildType()};
        for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type <= SYMBOL_SCORE_1; ++type) {
            runners.push_back(type);
        }
        if (data().getCurrIsHaveNewSpecSymbolScore()) {
            runners.insert(runners.end(), {SYMBOL_ADD_1, SYMBOL_ADD_2, SYMBOL_ADD_3});
        }
        const int reels = grid::reels();
        int priced = 0;
        std::set<std::string> unpaid;
        for (const TAG_SYMBOL_TYPE runner : runners) {
            for (int length = 1; length <= reels; ++length) {
                for (const int reel : grid::reelList()) {
                    // A scatter ends the run, and its wilds lead up to it; what follows pays nothing.
                    grid::fillReel(reel, reel < length ? runner : reel == length ? SYMBOL_SCATTER : reel);
                }
                lines.clearAllEffectAndLineInfo();
                lines.lineLogicCalculate();
                for (const LineInfoTag& win : lines.getSpinValidLineInfo()) {
                    if (win.effectType != EFFECT_BONUS && win.effectType != EFFECT_FREE_SPIN) {
                        ++priced;
                        if (data().getSymbolWinRate(win.symbolType, win.matchCount) <= 0) {
                            unpaid.insert(fmt::format("{} of symbol {}", win.matchCount, win.symbolType));
                        }
                    }
                }
            }
        }
        EXPECT_THAT(unpaid, testing::IsEmpty()) << "runs that the lines pay without a pay";
        EXPECT_GT(priced, std::ssize(runners) * (reels - 2)) << "every runner wins from three on some line";
        const auto level = tables().getCsvLevelData();
        if (const std::vector<int>& bars = level->vecMixBarSymbolScore; !bars.empty()) {
            ASSERT_GE(std::ssize(bars), reels);
            for (int count = 3; count <= reels; ++count) {
                EXPECT_GT(bars[static_cast<std::size_t>(count - 1)], 0)
                    << "mixed bars on " << count << " reels";
            }
        }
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
