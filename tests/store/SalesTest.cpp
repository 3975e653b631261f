/*
 * Checks which sales the game offers, when it offers them and what their goods are worth. The
 * fixture keeps a catalogue of sales in memory, and `offer` hands it afresh to the shared
 * SalesManager before firing a trigger, so a change to the catalogue counts from the next offer
 * on. Tests of promoted sales give a SaleDataManager of their own a list and ask it what is on.
 * The piggy bank is driven through the settings that its rules read.
 */
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "store/Packages.h"
#include "store/PiggyRules.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"
#include "util/TimeUtil.h"

using testing::ElementsAre;

namespace {

constexpr int kHour = TimeUtil::kSecondsPerHour;
constexpr const char* kLongAgo = "2020-01-01 00:00:00";
constexpr const char* kFarAhead = "2099-01-01 00:00:00";

class SalesTest : public PreparedGameTest {
public:
    static SalesManager& sales() { return *SalesManager::getInstance(); }

    /// Adds a sale of six goods to the catalogue, and its folder to the profile.
    EachSaleInfo& addSale(const std::string& name, std::vector<std::string> triggers) {
        // The index is the number of sales added so far and stands for the order of the table. The
        // map sorts by name, which would put LimitTimeSale before ThemeSale whatever the order of
        // adding.
        EachSaleInfo sale{.saleIndex = static_cast<int>(m_catalogue.size()),
                          .saleName = name,
                          .showTime = kHour,
                          .coolingTime = 2 * kHour,
                          .startTime = kLongAgo,
                          .endTime = kFarAhead,
                          .triggerList = std::move(triggers)};
        for (const char* price : {"0.99", "4.99", "9.99", "19.99", "49.99", "99.99"}) {
            sale.goodsList.push_back({.productId = price, .price = price, .pictures = {price}});
        }
        engine::Files::makeFolders(SalesManager::folderOf(name));
        // The reference is to the map's own entry, which stays put as further sales are added, so
        // a test may still change the sale. The manager learns of the change at the next `offer`.
        return m_catalogue[name] = sale;
    }

    void offer(const char* trigger) {
        sales().setAllSaleInfo(m_catalogue);
        sales().updateSalesInfoBy(trigger);
    }

    std::vector<std::string> shownFor(const char* trigger) {
        offer(trigger);
        std::vector<std::string> names;
        // getCurrSaleInfo has to take its sale off the pending ones, or this loop would not end.
        while (sales().haveSale()) {
            names.push_back(sales().getCurrSaleInfo().saleName);
        }
        return names;
    }

    int levelOnNextDay() {
        skipTime(TimeUtil::kSecondsPerDay);
        sales().initEVNum();
        // The second call on the same day must change nothing: the level falls by days, not by the
        // number of calls.
        sales().initEVNum();
        return sales().getCurrEVNum();
    }

private:
    std::map<std::string, EachSaleInfo> m_catalogue;
};

TEST_F(SalesTest, PendingSalesKeepTheirTableOrderAndGiveWayToEachOther) {
    addSale("ThemeSale", {"login"});
    addSale("RandomSale", {"login", "lobby"});
    addSale("OneTimePurchase", {"login", "lobby", "store"}).isOnlyOne = true;
    addSale("LimitTimeSale", {"login"});
    addSale("LottoTicktSale", {"lobby"});

    // All but LottoTicktSale answer to login, yet RandomSale and OneTimePurchase give way there.
    // In the lobby those two are shown together, and it is LottoTicktSale that gives way.
    EXPECT_THAT(shownFor("login"), ElementsAre("ThemeSale", "LimitTimeSale"));
    EXPECT_THAT(shownFor("lobby"), ElementsAre("RandomSale", "OneTimePurchase"));

    // The flag stored under the sale's own name rules out OneTimePurchase, the one sale here with
    // the store trigger. The popup count is set for the lobby check, where RandomSale and
    // LottoTicktSale must stay away too.
    engine::Settings::shared().setBool("OneTimePurchase", true);
    engine::Settings::shared().setInt(SalesManager::kLobbyPopupCountKey, 4);
    EXPECT_THAT(shownFor("store"), ElementsAre());
    EXPECT_THAT(shownFor("lobby"), ElementsAre());

    engine::Files::remove(SalesManager::folderOf("RandomSale"));
    EXPECT_THAT(shownFor("login"), ElementsAre()) << "the theme sale shows the random sale's pages";
}

TEST_F(SalesTest, TheFirstGoodsFollowThePriceLevelAndTheTrigger) {
    addSale("RandomSale", {"nocoin", "store"});
    // `index` counts from 0 through the goods of `addSale`: 2 is the one at 9.99, 3 at 19.99, 4 at
    // 49.99 and 5 at 99.99. The store cases script two draws, the others one.
    const struct {
        const char* trigger;
        std::vector<std::uint32_t> draws;
        int index;
    } cases[] = {{"nocoin", {5}, 3},
                 {"nocoin", {1}, 4},
                 {"nocoin", {4}, 5},
                 {"store", {1, 50}, 4},
                 {"store", {0, 50}, 2}};
    for (const auto& [trigger, draws, index] : cases) {
        offer(trigger);
        SalesManager::chance().script(draws);
        // Called for its effect, not its result: it settles the layer id that is read next, so the
        // draws must be scripted before it.
        sales().getCurrSaleInfo();
        EXPECT_EQ(sales().getCurrLayerID(), index) << trigger << " " << draws.front();
    }
}

TEST_F(SalesTest, ASaleWithTooFewGoodsOrPicturesIsStillShown) {
    EachSaleInfo& sale = addSale("RandomSale", {"login"});
    sale.themePic = "theme";
    // The third goods has no picture, so `themePic` fills its place and the list still has a
    // picture for each goods.
    sale.goodsList = {{.pictures = {"a"}}, {.pictures = {"a"}}, {}};
    offer("login");
    sales().getCurrSaleInfo();
    EXPECT_THAT(sales().getDisplayPic(), ElementsAre("a", "a", "theme"));

    sale.goodsList.assign(9, {.pictures = {"a"}});
    offer("login");
    sales().getCurrSaleInfo();
    EXPECT_EQ(sales().getDisplayPic().size(), 9u);

    sale.goodsList.clear();
    EXPECT_THAT(shownFor("login"), ElementsAre());
}

TEST_F(SalesTest, TheLimitedSaleShowsInWindows) {
    const EachSaleInfo sale = addSale("LimitTimeSale", {});
    EXPECT_TRUE(sales().isHaveLimitTimeSale(sale));
    // Shown for 1 h and resting for 2 h, the sale has a cycle of 3 h. At 1.5 h it rests; 1.75 h
    // later, at 3.25 h, its second window has run for 15 minutes, which leaves 45 minutes or 2700
    // s.
    skipTime(kHour * 3 / 2);
    EXPECT_FALSE(sales().isHaveLimitTimeSale(sale));
    skipTime(kHour * 7 / 4);
    EXPECT_TRUE(sales().isHaveLimitTimeSale(sale));
    EXPECT_EQ(sales().getLeftTime(), 2700);
}

TEST_F(SalesTest, ThePriceLevelHoldsAfterAPurchaseAndThenFalls) {
    sales().initEVNum();
    sales().changeEVNun(4999);
    // One entry for each day after the purchase: five days at its level, three at 2999, and the
    // ninth day brings 1999.
    std::vector<int> levels(9);
    std::ranges::generate(levels, [this] { return levelOnNextDay(); });
    EXPECT_THAT(levels, ElementsAre(4999, 4999, 4999, 4999, 4999, 2999, 2999, 2999, 1999));

    // With these two days 1999 has lasted three, as long as 2999 did, so the next day would be due
    // a fall if nothing were bought.
    levelOnNextDay();
    levelOnNextDay();
    sales().changeEVNun(1499);
    EXPECT_EQ(levelOnNextDay(), 1499) << "a recent cheaper purchase stops the fall";
}

// The level is only ever updated in place: with its row lost from the table, it must still be kept.
TEST_F(SalesTest, APriceLevelWhoseRowWasLostIsKeptAgain) {
    sales().initEVNum();
    SqliteDataCenter::getInstance()->deleteData({"delete from sale_ev_num"});
    sales().initEVNum();
    sales().changeEVNun(4999);
    // One day on is well within the five days for which a level is held, so the daily fall cannot
    // blur the result.
    EXPECT_EQ(levelOnNextDay(), 4999);
}

TEST_F(SalesTest, ADailyCyclePromotesOnlyItselfAndOnlyInItsSlots) {
    CsvUtil::sharedCsvUtil()->setIsUncompress(true);
    engine::Files::writeFile(profile() + "sale.ccbi", "{}");
    const std::vector<SaleGoodsInfo> bonus{{104, 50, "Coin"}, {-1, 70, "Coin"}};
    const DownLoadSaleCsvInfo daily{
        .saleType = DownLoadSaleCsvInfo::kDailyCycleSale,
        .isStoreBonus = true,
        .startTime = kLongAgo,
        .endTime = kFarAhead,
        .dailyList = {
            {.layoutFile = "sale.ccbi", .showSeconds = kHour, .restSeconds = kHour, .goodsList = bonus},
            {.layoutFile = "sale.ccbi", .showSeconds = kHour / 2, .restSeconds = kHour * 3 / 2}}};
    SaleDataManager promoted;
    // The cycle is as long as the two slots together: 1 h shown and 1 h of rest, then 0.5 h shown
    // and 1.5 h of rest.
    promoted.setOnceCycleTime(4 * kHour);
    promoted.setDownloadSaleInfo({daily});

    setTime(kDefaultStartTime + kHour / 2);
    promoted.initSaleBonusArray();
    EXPECT_EQ(promoted.getCoinBonusByID(1), 50);
    EXPECT_EQ(promoted.getTimeLeft(), "00:30:00");
    // At 1:15 the first slot rests, so nothing is promoted. The time left, also 1:15, is the
    // distance to 2:30, where the second slot's half hour ends, and not to 2:00, where it begins.
    setTime(kDefaultStartTime + kHour * 5 / 4);
    EXPECT_FALSE(promoted.isSalePromotion(false));
    EXPECT_EQ(promoted.getTimeLeft(), "01:15:00");

    DownLoadSaleCsvInfo withoutLayout = daily;
    withoutLayout.dailyList[0].layoutFile = "missing.ccbi";
    // Each entry fails for one reason: the slot in play has no layout file, the sale ended long
    // ago, or the path leaves the profile folder and comes back to a file that does exist. The
    // last `/` is cut from the profile path so that `nameOf` yields the folder's name.
    promoted.setDownloadSaleInfo(
        {withoutLayout,
         {.layoutFile = "sale.ccbi", .startTime = kLongAgo, .endTime = kLongAgo},
         {.layoutFile =
              "../" + engine::Files::nameOf(profile().substr(0, profile().size() - 1)) + "/sale.ccbi",
          .startTime = "0",
          .endTime = "0"}});
    setTime(kDefaultStartTime);
    EXPECT_FALSE(promoted.isSalePromotion(false));
}

TEST_F(SalesTest, PromotedSalesAreShownOneAfterAnother) {
    CsvUtil::sharedCsvUtil()->setIsUncompress(true);
    engine::Files::writeFile(profile() + "sale.ccbi", "{}");
    const auto always = [](int id) {
        return DownLoadSaleCsvInfo{.saleId = id, .layoutFile = "sale.ccbi", .startTime = "0", .endTime = "0"};
    };
    SaleDataManager promoted;
    promoted.setDownloadSaleInfo(
        {always(1), {.layoutFile = "missing.ccbi", .startTime = "0", .endTime = "0"}, always(3)});
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        // Asking twice per step shows that asking alone does not move on from a sale; `addLayerID`
        // does. The missing layout is skipped, so 3 follows 1. Past the end the first answer is
        // no, noted as 0, and the second finds sale 1 again.
        shown.push_back(promoted.isSalePromotion(true) ? promoted.getCurrentSaleInfo().saleId : 0);
        shown.push_back(promoted.isSalePromotion(true) ? promoted.getCurrentSaleInfo().saleId : 0);
        promoted.addLayerID();
    }
    EXPECT_THAT(shown, ElementsAre(1, 1, 3, 3, 0, 1, 3, 3)) << "past the last, the search starts again";
}

TEST_F(SalesTest, BonusesRoundCoinsDownAndGemsUp) {
    EXPECT_EQ(Package::fromCode(104)->offer(BuyKind::Sale, 40).coins, 21'000'000);
    // Rounded up, 25 gems at 35% come from 18, as 24.3 becomes 25. The 6 gems at 20% come from 5
    // and are exact, so they must not become 7.
    EXPECT_EQ(Package::fromCode(204)->offer(BuyKind::Sale, 35).gems, 25);
    EXPECT_EQ(Package::fromCode(201)->offer(BuyKind::Sale, 20).gems, 6);
    // A price has digits and at most two decimals, and a single decimal counts as tenths: 4.5 is
    // 450 cents. A word, an exponent, a sign, a third decimal or a lone dot gives 0.
    for (const auto& [price, cents] : {std::pair{"19.99", 1999},
                                       {"0.99", 99},
                                       {"5", 500},
                                       {"4.5", 450},
                                       {"free", 0},
                                       {"1e3", 0},
                                       {"-4.99", 0},
                                       {"4.999", 0},
                                       {".", 0}}) {
        EXPECT_EQ(priceInCents(price), cents) << price;
    }
}

TEST_F(SalesTest, ThePiggyBankIsValuedAndGrowsAtEverySecondBreak) {
    const auto valueOf = [](std::int64_t coins) {
        engine::Settings::shared().setString(TimedOffers::kPiggyCoinsKey, std::to_string(coins));
        return PiggyRules::dollarValue();
    };
    EXPECT_EQ(valueOf(15'000'000), std::nullopt);
    // A single coin above 15,000,000 gives the bank a value; at that amount itself it has none.
    EXPECT_EQ(valueOf(15'000'001), 5);
    EXPECT_EQ(valueOf(120'000'000), 15);

    // The coins, in millions, that the bank starts with after each break. The start rises at the
    // second and fourth break and stays at 30 from there on.
    std::vector<std::int64_t> restarts;
    for (int breaks = 0; breaks < 6; ++breaks) {
        PiggyRules::offer().onGranted();
        restarts.push_back(PiggyRules::savedCoins() / 1'000'000);
    }
    EXPECT_THAT(restarts, ElementsAre(10, 20, 20, 30, 30, 30));
    // This amount is valued after the six breaks because the capacity grows with them: a bank that
    // was never broken is cut to far less.
    EXPECT_EQ(valueOf(360'000'000), 31);
    EXPECT_TRUE(PiggyRules::isFull());
}

// Spins never fill the bank past its capacity: a saved amount beyond it came from a damaged or edited
// settings file, and the bank holds and sells no more than it can, without the VIP bonus over it running past
// 64 bits.
TEST_F(SalesTest, ThePiggyBankHoldsNoMoreThanItsCapacityWhateverTheFileSays) {
    const std::int64_t capacity = TimedOffers::getPiggyCapacity();
    // One coin too many, a large amount, one that fits in 64 bits but leaves little room for a
    // bonus, and one that does not fit at all.
    for (const char* saved : {"120000001", "999999999999", "9000000000000000000", "99999999999999999999"}) {
        engine::Settings::shared().setString(TimedOffers::kPiggyCoinsKey, saved);
        EXPECT_EQ(PiggyRules::savedCoins(), capacity) << saved;
        const PurchaseOffer offer = PiggyRules::offer();
        EXPECT_EQ(offer.baseAmount, capacity) << saved;
        EXPECT_EQ(offer.coins, withBonus(Currency::Coins, capacity, vipBonusPercent())) << saved;
        EXPECT_TRUE(PiggyRules::isFull()) << saved;
    }
}

} // namespace
