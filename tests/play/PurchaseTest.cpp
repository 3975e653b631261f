#include "dialogs/SwallowTouchLayer.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/LuckyVideoLayer.h"
#include "state/DataCenter.h"
#include "state/Purchases.h"
#include "state/UserDataCenter.h"
#include "store/BuyTip.h"
#include "store/CoinSaleLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/LimitTimeSaleLayer.h"
#include "store/NoCoinProcessManager.h"
#include "store/OutOfCoins.h"
#include "store/Packages.h"
#include "store/PiggyBank.h"
#include "store/PiggyRules.h"
#include "store/SaleDataManager.h"
#include "store/SaleLayer.h"
#include "store/SaleNotices.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"
#include "tables/VipInfoManager.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/Spoil.h"
#include "tools/dev/ScreenCommands.h"
#include "tools/dev/ScreenTable.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TaskTip.h"
#include "util/TimeUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

/// What a purchase changes, as it is saved.
struct Holdings {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    int cents = 0;

    static Holdings saved() {
        UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
        return {std::stoll(user->getCoinNum()), user->getDiamond(), Purchases::getInappPurchaseTotal()};
    }
    Holdings operator+(const Holdings& more) const {
        return {coins + more.coins, gems + more.gems, cents + more.cents};
    }
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << held.coins << " coins, " << held.gems << " gems, " << held.cents << " cents";
    }
};

VipStanding savedStanding() {
    const UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    return {user->getVipLevel(), user->getVipPoints()};
}

struct Sale {
    const char* screen;
    const char* price; ///< The text on its buy button.
    Holdings gain;     ///< At the first VIP level, with the first-purchase bonus on offer.
    int vipPoints;
    const char* buyType;
    bool hasReceipt = true;
    /// The price that the limited-time sale's window is held at, in place of the one drawn for it.
    int windowPrice = 0;
    /// The whole dollars that the purchase record reports as revenue, where the offer says how it counts
    /// them.
    int revenue = 0;

    friend void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.screen; }
};

/// The limited-time sale's window is priced at the ladder's level or at a neighbour of it, drawn once a
/// window: a test that buys a package of it holds the window at one price.
void holdWindowPrice(int cents) {
    engine::Settings::shared().setInt(SalesManager::kWindowPriceKey, cents);
}

class EveryOffer : public GameTest, public testing::WithParamInterface<Sale> {};

TEST_P(EveryOffer, IsGrantedOnceWhenPaidAndNotAtAllWhenCancelled) {
    const Sale& sale = GetParam();
    ASSERT_TRUE(ScreenTable::all().find(sale.screen)->bringUp(*this));
    wait(1);
    if (sale.windowPrice > 0) {
        holdWindowPrice(sale.windowPrice);
        find<SingleOfferLayer>()->removeFromParent();
        ScreenTable::all().find(sale.screen)->open(*this);
        wait(1);
    }
    const Holdings before = Holdings::saved();
    const VipStanding standing = VipInfoManager::getInstance()->addPoints(savedStanding(), sale.vipPoints);

    ASSERT_TRUE(tapLabel(sale.price)) << describe();
    platform.finishPurchase(false);
    wait(2);
    EXPECT_EQ(Holdings::saved(), before);
    EXPECT_TRUE(server().reports("ipadverify").empty());

    if (!shows(sale.price)) {
        ScreenTable::all().find(sale.screen)->open(*this);
        wait(1);
    }
    ASSERT_TRUE(tapLabel(sale.price));
    ASSERT_EQ(platform.count("buy"), 2) << "the cancelled purchase left its shield up";
    platform.finishPurchase();
    platform.finishPurchase();
    EXPECT_EQ(waitFor<BuyTip>(10) != nullptr, sale.hasReceipt);

    const std::vector<engine::Json> records = server().reports("ipadverify");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["buyType"].asString(), sale.buyType);
    EXPECT_EQ(records[0]["price"].asInt(), sale.gain.cents);
    if (sale.revenue > 0) {
        const std::optional<engine::Json> client = engine::Json::parse(records[0]["clientInfo"].asString());
        ASSERT_TRUE(client);
        EXPECT_EQ((*client)["revenue"].asInt(), sale.revenue);
    }

    kill();
    prepare();
    EXPECT_EQ(Holdings::saved(), before + sale.gain);
    EXPECT_EQ(savedStanding(), standing);
    const bool bonusUsedUp = engine::Settings::shared().getBool(Purchases::kFirstBuySaleBonusKey);

    // A settings file turned to garbage still knows the player for one who bought, whom no video is offered,
    // and the first purchase's bonus for used up by the seller that used it.
    kill();
    ASSERT_TRUE(garbleSettings(profile()));
    ASSERT_TRUE(start());
    EXPECT_TRUE(engine::Settings::shared().keptAside());
    EXPECT_TRUE(engine::Settings::shared().getBool(Purchases::kBoughtSomethingKey));
    EXPECT_EQ(engine::Settings::shared().getBool(Purchases::kFirstBuySaleBonusKey), bonusUsedUp);
}

INSTANTIATE_TEST_SUITE_P(
    , EveryOffer,
    testing::Values(
        Sale{"store/coins", "$4.99", {45'000'000, 0, 499}, 500, "storeBuy"},
        Sale{"store/gems", "$1.99", {0, 8, 199}, 200, "storeBuy"},
        Sale{"store/theme-sale", "$19.99", {720'000'000, 0, 1999}, 2000, "saleBuy", true, 0, 20},
        Sale{"store/one-time-sale", "$4.99", {60'000'000, 0, 499}, 500, "saleBuy"},
        Sale{"store/limited-time-sale", "$19.99", {900'000'000, 0, 1999}, 2000, "saleBuy", true, 1999},
        Sale{"store/happy-hour", "$4.99", {21'000'000, 0, 499}, 500, "storeBuy"},
        Sale{"store/first-purchase-sale", "$9.99", {180'000'000, 0, 999}, 1000, "storeBuy"},
        Sale{"store/out-of-coins", "$9.99", {120'000'000, 0, 999}, 1000, "noCoinBuy"},
        Sale{"store/need-more-coins", "$49.99", {1'300'000'000, 0, 4999}, 5000, "storeBuy"},
        Sale{"store/piggy-bank", "$4.99", {120'000'000, 0, 499}, 500, "pigBank"},
        Sale{"store/starter-pack", "$0.99", {10'000'000, 10, 99}, 0, "firstBuy", false},
        Sale{"store/remove-ads", "$4.99", {45'000'000, 0, 499}, 500, "removeads", false},
        Sale{"vip/sale", "$9.99", {198'000'000, 0, 999}, 1000, "VipSale"},
        Sale{"quests/lottery-sale", "BUY NOW", {60'000'000, 0, 499}, 500, "saleBuy", true, 0, 4}));

class StoreTest : public MachineTest {
public:
    void bringUp(const char* screen) {
        ASSERT_TRUE(ScreenTable::all().find(screen)->bringUp(*this));
        wait(1);
    }

    /// Starts the game and opens the coin store over the lobby, the day's greeting put away.
    void openTheStoreInTheLobby() {
        ASSERT_TRUE(start());
        ASSERT_TRUE(find<MainMenuSceneFixLayer>());
        if (auto* greeting = find<DailyBonusLayer>()) {
            greeting->removeFromParent();
        }
        CoinStoreLayer::openOn(Currency::Coins, MainMenuSceneFixLayer::Instance());
    }

    /// With the coin store open, buys the package that lifts a new player's VIP level, and collects it. At
    /// the level-up's popup, `coins` is the saved balance, and the purchase task's toast waits.
    void buyUpToTheVipLevelUp(std::int64_t& coins) {
        wait(1);
        ASSERT_TRUE(tapLabel("$99.99"));
        platform.finishPurchase();
        ASSERT_TRUE(waitFor<BuyTip>());
        wait(CustomerLayer::kArrivalSeconds); // read before it is tapped
        ASSERT_TRUE(tapLabel("COLLECT"));
        ASSERT_TRUE(waitFor<VipLevelUpTip>(2));
        wait(1);
        coins = Holdings::saved().coins;
        EXPECT_FALSE(find<TaskTip>()) << "the toast would pass unseen beneath the popup";
    }

    /// Buys the page that the open sale shows and collects its receipt, under which the sale hides: the page
    /// bought, or null where a step could not be taken.
    SaleItem* buyTheShownSalePage(const SaleLayer* sale) {
        const auto pages = findAll<SaleItem>();
        const auto shown = std::ranges::find_if(pages, &SaleItem::isVisible);
        if (shown == pages.end() || !tap(*shown)) {
            return nullptr;
        }
        platform.finishPurchase();
        if (!waitFor<BuyTip>()) {
            return nullptr;
        }
        EXPECT_FALSE(sale->isVisible()) << "under the receipt";
        wait(CustomerLayer::kArrivalSeconds);
        return tapLabel("COLLECT") ? *shown : nullptr;
    }
};

TEST_F(StoreTest, APurchaseIsGrantedAfterItsPopupHasGone) {
    bringUp("store/one-time-sale");
    const Holdings before = Holdings::saved();
    ASSERT_TRUE(tapLabel("$4.99"));
    show();
    platform.finishPurchase();
    wait(2);
    EXPECT_EQ(Holdings::saved().coins, before.coins + 60'000'000);
    EXPECT_FALSE(SalesManager::getInstance()->getOnlyOneSale());
}

TEST_F(StoreTest, ASaleCountsItsVipPointsInThePlural) {
    bringUp("store/sale");
    ASSERT_TRUE(find<SaleLayer>());
    EXPECT_THAT(textOf("vip_point"), testing::MatchesRegex(R"(\+[1-9][0-9,]* VIP POINTS)"));
}

// The paged sale's arrows stand on its page, not over the lobby around it, and turn its pages.
TEST_F(StoreTest, TheSalesArrowsStayOnItsPage) {
    bringUp("store/sale");
    wait(1);
    const auto page = engine::drawnArea(find("node", find<SaleLayer>()));
    ASSERT_TRUE(page);
    for (const char* arrow : {"menu_prev", "menu_next"}) {
        SCOPED_TRACE(arrow);
        const auto area = engine::drawnArea(find(arrow, find<SaleLayer>()));
        ASSERT_TRUE(area);
        EXPECT_GE(area->minX(), page->minX());
        EXPECT_LE(area->maxX(), page->maxX());
        EXPECT_GE(area->minY(), page->minY());
        EXPECT_LE(area->maxY(), page->maxY());
    }
    const auto shownPage = [this] {
        const auto pages = findAll<SaleItem>();
        return std::ranges::find_if(pages, &SaleItem::isVisible) - pages.begin();
    };
    ASSERT_GT(findAll<SaleItem>().size(), 1U);
    const auto first = shownPage();
    ASSERT_TRUE(tap(find("menu_next", find<SaleLayer>())));
    wait(1);
    EXPECT_NE(shownPage(), first) << "the arrow is served before the page that buys";
    EXPECT_EQ(platform.count("buy"), 0);
}

// A VIP level that a sale's purchase reaches is announced over all of the sale, its close button too.
// The sale stays open under its receipt and the VIP level-up that follows, but does not show its corners and
// its close button around them, as if they were theirs: it comes back when the last of them closes.
TEST_F(StoreTest, TheVipLevelUpAfterASaleCoversAllOfTheSale) {
    bringUp("store/sale");
    SaleLayer* sale = find<SaleLayer>();
    ASSERT_TRUE(sale);
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    user->setVipPoints(VipInfoManager::getInstance()->getVipLevelPoints(user->getVipLevel()) - 1);
    SaleItem* const shown = buyTheShownSalePage(sale);
    ASSERT_TRUE(shown) << describe();
    ASSERT_TRUE(waitFor<VipLevelUpTip>(2));
    wait(1);
    EXPECT_FALSE(sale->isVisible()) << "under the VIP level-up";
    const std::vector<engine::Node*> drawn = nodes();
    const auto at = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    const engine::Node* close = find("menu_close", sale);
    ASSERT_TRUE(close && close->isVisible() && find<SaleLayer>() == sale) << "the sale stays open";
    const auto veil = at(find("shade", find<VipLevelUpTip>()));
    for (engine::Node* part : nodes(sale)) {
        EXPECT_LT(at(part), veil) << part->name() << " is drawn over the VIP level's veil";
    }
    ASSERT_TRUE(tapLabel("GREAT!"));
    wait(1);
    EXPECT_TRUE(sale->isVisible() && find<SaleLayer>() == sale) << "the sale is back, still open";
    EXPECT_EQ(findAll<SaleLayer>().size(), 1U) << "and no second one was opened on top";

    // Back, it offers the same goods again at the new level's bonus: the larger figure it now shows is what
    // buying them once more grants.
    ASSERT_TRUE(shown->isVisible()) << "on the page just bought";
    const std::string offered = textOf("actual_num", shown);
    const std::int64_t before = Holdings::saved().coins;
    ASSERT_TRUE(tap(shown));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(DataCenter::changeNumToString(Holdings::saved().coins - before), offered);
}

// A receipt that no VIP level-up follows gives the sale back as it closes.
TEST_F(StoreTest, ASaleComesBackAsItsReceiptClosesWithoutALevelUp) {
    bringUp("store/sale");
    SaleLayer* sale = find<SaleLayer>();
    ASSERT_TRUE(sale);
    // At the highest VIP level there is none left to reach.
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    user->setVipLevel(VipInfoManager::getInstance()->getVipLevelSize());
    user->setVipPoints(0);
    SaleItem* const shown = buyTheShownSalePage(sale);
    ASSERT_TRUE(shown) << describe();
    wait(1);
    ASSERT_FALSE(find<VipLevelUpTip>()) << "the purchase reached a VIP level";
    EXPECT_TRUE(find<SaleLayer>() == sale && sale->isVisible()) << "the sale is back, still open";
}

TEST_F(StoreTest, TheFirstPurchaseBonusAndTheFreeGiftComeOnce) {
    bringUp("store/coins");
    const Holdings before = Holdings::saved();
    ASSERT_TRUE(tapMember("menu_gift"));
    EXPECT_FALSE(tapMember("menu_gift"));
    EXPECT_EQ(Holdings::saved().coins, before.coins + 1'000'000);
    EXPECT_TRUE(find("gift_taken")->isVisible()) << "the gift says what it gave";
    EXPECT_EQ(textOf("gift_taken"), "+1,000,000");
    wait(3);
    EXPECT_FALSE(find("gift_taken")->isVisible());

    EXPECT_EQ(textOf("coin_vip6"), "+200%");
    ASSERT_TRUE(tapLabel("$99.99"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(textOf("lab_totalcoin"), "6,000,000,000");
    EXPECT_NE(textOf("coin_vip6"), "+200%");
    EXPECT_EQ(server().reports("ipadverify").at(0)["coin"].asString(),
              std::to_string(before.coins + 1'000'000));
}

// The points over the bar are those of the chosen package, written as the store writes them ("+2000"),
// beside a caption that names the package by its price; the bar's own figure is the points the player would
// hold.
TEST_F(StoreTest, TheVipBarSaysWhoseFiguresItShows) {
    bringUp("store/coins");
    ASSERT_EQ(savedStanding(), (VipStanding{1, 0}));
    EXPECT_EQ(textOf("add_ponits"), "+2000");
    EXPECT_EQ(textOf("add_ponits_for"), "VIP POINTS FOR $19.99");

    ASSERT_TRUE(tapLabel("$1.99"));
    EXPECT_EQ(textOf("add_ponits"), "+200");
    EXPECT_EQ(textOf("add_ponits_for"), "VIP POINTS FOR $1.99");
    EXPECT_EQ(textOf("vip_bar_points"), "100") << "the preview: VIP 2 reached with 100 points";
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(textOf("lab_vippoint"), "200");
    EXPECT_EQ(savedStanding(), (VipStanding{2, 100}));
    EXPECT_EQ(textOf("vip_bar_points"), "100") << "after the fill";
}

// The caption reads in either window's shape, beside the points and clear of the info button and the gift:
// squeezed in beside a button that stood further in, a 4:3 window drew it at some 11 pixels.
TEST_F(StoreTest, TheVipBarsCaptionReadsInAnyWindow) {
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        bringUp("store/coins");
        const auto* caption = find<engine::Label>("add_ponits_for");
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), "VIP POINTS FOR $19.99");
        EXPECT_GE(letterPixels(*caption), 14);
        const engine::Rect words = caption->worldBounds();
        EXPECT_GT(words.minX(), find("add_ponits")->worldBounds().maxX()) << "over the points";
        const engine::Rect info = find("vip_info")->worldBounds();
        EXPECT_LT(words.maxX(), info.minX()) << "under the info button";
        // The present stands out of the gift's button at its left end, towards the info button.
        const engine::Node* present = nullptr;
        for (const auto& child : find("gift_rootnode")->children()) {
            if (dynamic_cast<const engine::Sprite*>(child.get())) {
                present = child.get();
            }
        }
        ASSERT_TRUE(present);
        EXPECT_LT(info.maxX(), present->worldBounds().minX()) << "under the gift's present";
        // The badge grows by some 15 percent as it pulses.
        const engine::Rect badge = find("spr_viplevel")->worldBounds();
        EXPECT_LT(find("tab_gems")->worldBounds().maxX(), badge.minX() - badge.size.width * 0.08f)
            << "over the tabs";
        quit();
    }
}

// In the dev tool's window no store answers: the window answers a purchase yes, as the sandbox's BUY would,
// and the purchase's shield lifts and its receipt comes, where the shield stood over the store for good.
TEST_F(StoreTest, TheDevWindowAnswersAPurchaseAsTheSandbox) {
    bringUp("store/coins");
    const engine::RefPtr<engine::Object> answers = answerAsTheSandbox(*this);
    ASSERT_TRUE(tapLabel("$1.99"));
    EXPECT_TRUE(find<SwallowTouchLayer>()) << "the purchase's shield";
    ASSERT_TRUE(waitFor<BuyTip>(5)) << describe();
    EXPECT_FALSE(find<SwallowTouchLayer>());
}

// The receipt comes up over the store, which stays open under it: it grows in whole, where a half-clear
// receipt over the store mixed the two panels' figures.
TEST_F(StoreTest, TheReceiptComesUpWholeOverTheStore) {
    bringUp("store/coins");
    ASSERT_TRUE(tapLabel("$1.99"));
    platform.finishPurchase();
    auto* receipt = waitFor<BuyTip>();
    ASSERT_TRUE(receipt);
    auto* body = find("body", receipt);
    ASSERT_TRUE(body);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(body->opacity(), 255) << "frame " << frame;
        step();
    }
}

// The scratch cards that a purchase adds stand inside the VIP points' well, clear of its rounded end, where
// the card stood taller than the well and over its end.
TEST_F(StoreTest, TheReceiptsScratchCardStandsInsideTheVipPointsWell) {
    bringUp("store/receipt");
    auto* receipt = waitFor<BuyTip>();
    ASSERT_TRUE(receipt);
    auto* card = find("scratch_spr", receipt);
    ASSERT_TRUE(card && card->isVisible()) << describe(receipt);
    // The card's row stands in the group whose first child is the well.
    const engine::Node* row = card->parent();
    ASSERT_TRUE(row && row->parent() && !row->parent()->children().empty());
    const engine::Rect well = row->parent()->children().front()->worldBounds();
    const engine::Rect shown = card->worldBounds();
    EXPECT_GE(shown.minY(), well.minY());
    EXPECT_LE(shown.maxY(), well.maxY());
    EXPECT_LE(shown.maxX(), well.maxX() - well.size.height / 2) << "into the well's rounded end";
}

// The well holds two rewards, and says so: the lotto cards stand named past a rule, clear of the VIP
// points, where a bare ticket beside the points read as a part of them. A purchase that adds no cards shows
// its points alone in the well's middle.
TEST_F(StoreTest, TheReceiptsScratchCardsAreNamedApartFromTheVipPoints) {
    const auto wellOf = [](const engine::Node* line) {
        return line->parent()->children().front()->worldBounds();
    };
    bringUp("store/receipt");
    auto* receipt = waitFor<BuyTip>();
    ASSERT_TRUE(receipt);
    const engine::Node* points = find("vip_line", receipt);
    const engine::Node* cards = find("scratch_add", receipt);
    ASSERT_TRUE(points && cards && cards->isShown()) << describe(receipt);
    const engine::Label* name = nullptr;
    for (const engine::Label* words : findAll<engine::Label>({}, receipt)) {
        if (words->isShown() && words->text().find("LOTTO") != std::string::npos) {
            name = words;
        }
    }
    ASSERT_TRUE(name) << "the cards are not named " << describe(receipt);
    const engine::Rect well = wellOf(points);
    EXPECT_LE(name->worldBounds().maxX(), well.maxX() - well.size.height / 2)
        << "into the well's rounded end";
    EXPECT_LT(points->worldBounds().maxX(), find("scratch_card", receipt)->worldBounds().minX())
        << "the points run into the cards";

    receipt->removeFromParent();
    bringUp("store/coins");
    ASSERT_TRUE(tapLabel("$1.99"));
    platform.finishPurchase();
    receipt = waitFor<BuyTip>();
    ASSERT_TRUE(receipt);
    points = find("vip_line", receipt);
    ASSERT_TRUE(points);
    EXPECT_FALSE(find("scratch_add", receipt)->isShown()) << "no cards come with the smallest package";
    EXPECT_NEAR(points->worldBounds().center().x, wellOf(points).center().x, 1) << "the points stand aside";
}

// The cards that a receipt lists beside the VIP points are in hand once it shows, of the kind its picture
// shows, where the receipt promised cards that nothing granted. A package that lists none adds none.
TEST_F(StoreTest, TheLottoCardsThatAReceiptListsAreInHand) {
    struct Case {
        const char* price;
        int silver, golden;
        const char* picture;
    };
    openTheStoreInTheLobby();
    for (const Case& bought :
         {Case{"$1.99", 0, 0, nullptr}, Case{"$9.99", 2, 0, "receipt_card_silver.png"},
          Case{"$19.99", 4, 0, "receipt_card_silver.png"}, Case{"$49.99", 0, 2, "receipt_card_gold.png"}}) {
        SCOPED_TRACE(bought.price);
        const engine::Settings& settings = engine::Settings::shared();
        const int silver = settings.getInt("lotto_silver_ticket_num");
        const int golden = settings.getInt("lotto_golden_ticket_num");
        wait(1);
        ASSERT_TRUE(tapLabel(bought.price));
        platform.finishPurchase();
        auto* receipt = waitFor<BuyTip>();
        ASSERT_TRUE(receipt);
        EXPECT_EQ(settings.getInt("lotto_silver_ticket_num"), silver + bought.silver);
        EXPECT_EQ(settings.getInt("lotto_golden_ticket_num"), golden + bought.golden);
        const auto* count = dynamic_cast<const engine::Label*>(find("scratch_card", receipt));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->isShown(), bought.picture != nullptr);
        if (bought.picture) {
            EXPECT_EQ(count->text(), std::to_string(bought.silver + bought.golden));
            const auto* picture = dynamic_cast<const engine::Sprite*>(find("scratch_spr", receipt));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->pictureName(), bought.picture);
        }
        wait(CustomerLayer::kArrivalSeconds);
        ASSERT_TRUE(tapLabel("COLLECT"));
        wait(3);
        while (auto* levelUp = find<VipLevelUpTip>()) {
            levelUp->removeFromParent();
            wait(1);
        }
    }
}

// The receipt that a coin purchase on the machine announces lists its package's lotto cards as the store's
// does, and they are in hand once it shows: the bought repeat's offer, from a result and from the sale
// button.
TEST_F(StoreTest, TheLottoCardsOfAReceiptThatAPurchaseOnTheMachineAnnouncesAreInHand) {
    ASSERT_TRUE(openMachine());
    RespinBuyLayer::openSaleWindow();
    engine::Settings& settings = engine::Settings::shared();
    // The offer draws its package, and the smallest lists no cards: each offer here shows one that lists
    // them, silver and golden.
    const struct {
        RespinBuyLayer::AppearType type;
        int tier;
    } offers[] = {{RespinBuyLayer::AppearType::FromResult, 3},
                  {RespinBuyLayer::AppearType::FromSaleButton, 5}};
    for (const auto& [type, tier] : offers) {
        SCOPED_TRACE(type == RespinBuyLayer::AppearType::FromResult ? "from a result"
                                                                    : "from the sale button");
        const int silver = settings.getInt("lotto_silver_ticket_num");
        const int golden = settings.getInt("lotto_golden_ticket_num");
        settings.setInt(Purchases::kSaleBuyTypeKey, tier);
        ASSERT_TRUE(RespinBuyLayer::open(&machine::rootLayer(), type));
        wait(1);
        ASSERT_TRUE(tapMember("menu_btn", 2));
        platform.finishPurchase();
        auto* receipt = waitFor<BuyTip>();
        ASSERT_TRUE(receipt);
        const auto* count = dynamic_cast<const engine::Label*>(find("scratch_card", receipt));
        const auto* picture = dynamic_cast<const engine::Sprite*>(find("scratch_spr", receipt));
        ASSERT_TRUE(count && picture);
        ASSERT_TRUE(count->isShown()) << "the package lists no cards";
        const int listed = std::stoi(count->text());
        const bool gold = picture->pictureName() == "receipt_card_gold.png";
        EXPECT_EQ(settings.getInt("lotto_silver_ticket_num"), silver + (gold ? 0 : listed));
        EXPECT_EQ(settings.getInt("lotto_golden_ticket_num"), golden + (gold ? listed : 0));
        receipt->removeFromParent();
        wait(1);
    }
}

TEST_F(StoreTest, ThePurchaseTaskToastWaitsForTheVipLevelUpAndTheStoreAndPaysWithIt) {
    ASSERT_NO_FATAL_FAILURE(openTheStoreInTheLobby());
    std::int64_t underThePopup = 0;
    ASSERT_NO_FATAL_FAILURE(buyUpToTheVipLevelUp(underThePopup));

    ASSERT_TRUE(tapLabel("GREAT!"));
    wait(3);
    EXPECT_FALSE(find<TaskTip>()) << "nor beneath the store, which is still open";
    EXPECT_EQ(Holdings::saved().coins, underThePopup);

    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitFor<TaskTip>(2));
    wait(1);
    EXPECT_EQ(Holdings::saved().coins, underThePopup + 100'000);
}

// The VIP level-up that a purchase in the store reaches comes up over the store, which stays open under it,
// and darkens it as far as a bare popup darkens the lobby: the store's red ribbon, half again as bright,
// stood over the level-up's own as one more heading of it.
TEST_F(StoreTest, TheVipLevelUpOverTheStoreDarkensTheStoresRibbon) {
    constexpr float kDarkened = 0.35f; // of its brightness in the open store
    ASSERT_NO_FATAL_FAILURE(openTheStoreInTheLobby());
    wait(1);
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const engine::Label* heading = nullptr;
    for (const engine::Label* label : findAll<engine::Label>({}, find<CoinStoreLayer>())) {
        if (label->isShown() && label->text() == "STORE") {
            heading = label;
        }
    }
    ASSERT_TRUE(heading) << "the store's ribbon";
    const engine::Rect ribbon = heading->worldBounds();
    float from = ribbon.minY(); // up to the level-up's own top, which stands over the ribbon's foot
    // The mean of red, green and blue over the ribbon's words, as drawn.
    const auto brightness = [&ribbon, &from](const engine::Image& drawn) {
        double sum = 0;
        int pixels = 0;
        for (int y = static_cast<int>(from); y < static_cast<int>(ribbon.maxY()); ++y) {
            for (int x = static_cast<int>(ribbon.minX()); x < static_cast<int>(ribbon.maxX()); ++x) {
                const engine::Color seen = drawn.pixel(x, drawn.height() - 1 - y);
                sum += seen.r + seen.g + seen.b;
                ++pixels;
            }
        }
        return static_cast<float>(sum / std::max(pixels, 1));
    };
    const engine::Image before = drawScene(*surface);
    std::int64_t coins = 0;
    ASSERT_NO_FATAL_FAILURE(buyUpToTheVipLevelUp(coins));
    ASSERT_TRUE(find<CoinStoreLayer>()) << "the store stays open";
    const auto levelUp = engine::drawnArea(find("body", find<VipLevelUpTip>()));
    ASSERT_TRUE(levelUp);
    from = std::max(from, levelUp->maxY());
    ASSERT_LT(from + 4, ribbon.maxY()) << "the level-up covers the ribbon whole";
    EXPECT_LE(brightness(drawScene(*surface)), kDarkened * brightness(before));
}

// On a machine too the toast, which pays, waits for the store in which the player bought to close: it slides
// out under every popup.
TEST_F(StoreTest, OnAMachineThePurchaseTaskToastWaitsForTheVipLevelUpAndTheStoreToo) {
    ASSERT_TRUE(startMachine("OrchardNew"));
    ASSERT_TRUE(tapMember("coin_store"));
    std::int64_t underThePopup = 0;
    ASSERT_NO_FATAL_FAILURE(buyUpToTheVipLevelUp(underThePopup));

    ASSERT_TRUE(tapLabel("GREAT!"));
    wait(3);
    ASSERT_TRUE(CoinStoreLayer::Instance());
    EXPECT_FALSE(find<TaskTip>()) << "nor beneath the store, which is still open";
    EXPECT_EQ(Holdings::saved().coins, underThePopup);

    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitFor<TaskTip>(2));
    wait(1);
    EXPECT_EQ(Holdings::saved().coins, underThePopup + 100'000);
}

TEST_F(StoreTest, ThePiggyBankTakesNoTouchFromTheBuyPressUntilItLeavesWithItsReceipt) {
    bringUp("store/piggy-bank");
    ASSERT_TRUE(tapLabel("$4.99"));
    for (const auto& press :
         {+[](Driver& game) { game.tapMember("close"); }, +[](Driver& game) { game.tapLabel("$4.99"); },
          +[](Driver& game) {
              game.tap(engine::Vec2{20, 20});
          }}) {
        press(*this);
        wait(1);
    }
    EXPECT_TRUE(find<PiggyBank>()) << "the purchase keeps it up";
    EXPECT_EQ(platform.count("buy"), 1);

    platform.finishPurchase();
    wait(0.5f);
    ASSERT_TRUE(find<PiggyBank>()) << "it breaks first";
    ASSERT_TRUE(tapMember("close"));
    ASSERT_TRUE(waitFor<BuyTip>(3)) << "a close press would have cut the break short";
    EXPECT_FALSE(find<PiggyBank>());
    EXPECT_EQ(server().reports("ipadverify").size(), 1u);
}

TEST_F(StoreTest, ThePiggyBanksButtonsWaitForTheStoreAndComeBackWhenThePurchaseFails) {
    bringUp("store/piggy-bank");
    const auto buttons = [this] { return find<engine::Menu>("menu_btn", find<PiggyBank>()); };
    ASSERT_TRUE(buttons());
    ASSERT_TRUE(tapLabel("$4.99"));
    EXPECT_FALSE(buttons()->isEnabled()) << "off while the store is open";
    platform.finishPurchase(false);
    wait(0.5f);
    ASSERT_TRUE(find<PiggyBank>());
    EXPECT_TRUE(buttons()->isEnabled()) << "on again once it has failed";
    ASSERT_TRUE(tapLabel("$4.99"));
    EXPECT_EQ(platform.count("buy"), 2);
}

TEST_F(StoreTest, RunningOutOfCoinsLeadsFromTheSaleToAFullPiggyBank) {
    ASSERT_TRUE(openMachine());
    TimedOffers::fillPiggyBank(1'000'000'000);
    setCoins(1);
    pressSpin();
    ASSERT_TRUE(waitFor<SaleLayer>(2));
    wait(1);
    ASSERT_TRUE(tapMember("menu_close"));
    ASSERT_TRUE(waitFor<PiggyBank>(2));
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    wait(1);

    EXPECT_FALSE(OutOfCoins::isRunning());
    const engine::Json report = server().reports("nocoin").at(0);
    EXPECT_EQ(report["dialog"].asString(), "random_sale");
    EXPECT_EQ(report["pig"].asString(), "yes");

    engine::Files::remove(SalesManager::folderOf(SalesManager::kRandomSale));
    pressSpin();
    ASSERT_TRUE(waitFor<CoinStoreLayer>(2));
    wait(1);
    ASSERT_TRUE(tapMember("button_close"));
    EXPECT_TRUE(waitFor<PiggyBank>(2)) << "the store hands over to the full piggy bank, too";
    EXPECT_EQ(server().reports("nocoin").size(), 1u) << "the chain reports when it ends";
}

TEST_F(StoreTest, APlayerOutOfCoinsIsOfferedOneVideoADayUntilTheyPay) {
    platform.videoReady = true;
    ASSERT_TRUE(openMachine());
    setCoins(1);
    pressSpin();
    ASSERT_TRUE(waitFor<SaleLayer>(2));
    wait(1);
    ASSERT_TRUE(tapMember("menu_close"));
    EXPECT_TRUE(waitFor<LuckyVideoLayer>(2)) << "the piggy bank is not full";

    const NoCoinProcessManager& chain = *DataCenter::SharedDataCenter()->getNoCoinProcessManager();
    engine::Settings& settings = engine::Settings::shared();
    const std::int64_t tomorrow = TimeUtil::getTimeByFormatedString(
        TimeUtil::getFormatedDateString(TimeUtil::getCurrentTime() + TimeUtil::kSecondsPerDay) + " 00:01:00");
    setTime(tomorrow);
    settings.setInt64(NoCoinProcessManager::kLastVideoTimeKey, tomorrow - 120);
    EXPECT_TRUE(chain.getHasVideo()) << "watched two minutes ago, but yesterday";
    settings.setInt64(NoCoinProcessManager::kLastVideoTimeKey, tomorrow);
    EXPECT_FALSE(chain.getHasVideo()) << "watched today";
    settings.setInt64(NoCoinProcessManager::kLastVideoTimeKey, 0);
    settings.setBool(Purchases::kBoughtSomethingKey, true);
    EXPECT_FALSE(chain.getHasVideo()) << "has paid";
}

TEST_F(StoreTest, ASaleStoreWithoutBonusesCanStillBeLeft) {
    bringUp("store/happy-hour");
    find<SaleStoreLayer>()->removeFromParent();
    SaleDataManager& promoted = *DataCenter::SharedDataCenter()->getSaleDataManager();
    DownLoadSaleCsvInfo bare = promoted.getCurrentSaleInfo();
    bare.saleName = "bare";
    bare.saleType = DownLoadSaleCsvInfo::kNormalSale;
    bare.startTime = bare.endTime = "0";
    bare.goodsList.clear();
    promoted.setDownloadSaleInfo({bare});
    promoted.setCurrLayerID(0);
    ASSERT_TRUE(promoted.isSalePromotion(true));
    ASSERT_TRUE(SaleStoreLayer::open(scene()));
    wait(1);

    ASSERT_TRUE(tapLabel("ALL PACKAGES"));
    EXPECT_FALSE(find<CoinStoreLayer>()) << "a sale of nothing names no tab";
    ASSERT_TRUE(tapLabel("$4.99"));
    EXPECT_EQ(platform.count("buy"), 0);
    ASSERT_TRUE(tapMember("close"));
    wait(1);
    EXPECT_EQ(find<SaleStoreLayer>(), nullptr);
}

TEST_F(StoreTest, PromotedSalesFollowOneAnotherUnderTheOpenersTag) {
    constexpr int kOpenersTag = 504;
    bringUp("store/first-purchase-sale");
    find<SaleStoreLayer>()->removeFromParent();
    SaleDataManager& promoted = *DataCenter::SharedDataCenter()->getSaleDataManager();
    promoted.setCurrLayerID(0);
    ASSERT_TRUE(promoted.isSalePromotion(true));
    ASSERT_TRUE(SaleStoreLayer::open(scene(), kOpenersTag));
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    wait(1);
    const SaleStoreLayer* next = find<SaleStoreLayer>();
    ASSERT_TRUE(next) << "the happy hour follows the welcome deal";
    EXPECT_EQ(next->tag(), kOpenersTag);
    EXPECT_TRUE(shows("HAPPY HOURS"));
    // Each of its cards says what the hour adds to its package.
    const std::vector<SaleGoodsInfo>& bonuses = promoted.getCurrentSaleInfo().goodsList;
    for (int tier = 1; tier <= 3; ++tier) {
        const auto bonus =
            std::ranges::find(bonuses, Package{Currency::Coins, tier}.code(), &SaleGoodsInfo::goodsCode);
        ASSERT_NE(bonus, bonuses.end()) << tier;
        EXPECT_TRUE(shows(fmt::format("+{}% MORE", bonus->goodsValue))) << tier;
    }
}

// The happy hour's cards list what buying their packages there pays, the VIP level's bonus and the hour's
// together, and that is what the purchase pays; the store that its ALL PACKAGES opens lists and pays its own,
// the VIP level's, as a daily sale's bonus stays with its own cards.
TEST_F(StoreTest, TheHappyHoursCardsListWhatBuyingTheirPackagesPays) {
    bringUp("store/happy-hour");
    find<SaleStoreLayer>()->removeFromParent();
    UserDataCenter::ShareUserDataCenter()->setVipLevel(5);
    const int vip = vipBonusPercent(Currency::Coins);
    ASSERT_GT(vip, 0);
    engine::Settings::shared().setBool(Purchases::kFirstBuySaleBonusKey, true);
    SaleDataManager& promoted = *DataCenter::SharedDataCenter()->getSaleDataManager();
    promoted.setCurrLayerID(0);
    ASSERT_TRUE(promoted.isSalePromotion(true));
    ASSERT_TRUE(SaleStoreLayer::open(scene()));
    wait(1);
    ASSERT_TRUE(shows("HAPPY HOURS"));

    const std::vector<SaleGoodsInfo> bonuses = promoted.getCurrentSaleInfo().goodsList;
    const auto percentOf = [&](int tier) {
        const auto bonus =
            std::ranges::find(bonuses, Package{Currency::Coins, tier}.code(), &SaleGoodsInfo::goodsCode);
        return bonus == bonuses.end() ? -1 : vip + bonus->goodsValue;
    };
    for (int tier = 1; tier <= 3; ++tier) {
        ASSERT_GT(percentOf(tier), vip) << tier;
        EXPECT_TRUE(shows(fmt::format("+{}% MORE", percentOf(tier)))) << tier;
    }
    Holdings before = Holdings::saved();
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(Holdings::saved().coins - before.coins, 15'000'000LL * (100 + percentOf(1)) / 100);
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    while (tapLabel("GREAT!")) {
        wait(1);
    }
    ASSERT_TRUE(find<SaleStoreLayer>()) << "the hour stays open after a purchase";

    ASSERT_TRUE(tapLabel("ALL PACKAGES"));
    ASSERT_TRUE(waitFor<CoinStoreLayer>(1));
    wait(1);
    const int storeVip = vipBonusPercent(Currency::Coins);
    for (int tier = 1; tier <= 3; ++tier) {
        EXPECT_EQ(textOf(fmt::format("coin_vip{}", tier + 1)), fmt::format("+{}%", storeVip)) << tier;
    }
    before = Holdings::saved();
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(Holdings::saved().coins - before.coins, 15'000'000LL * (100 + storeVip) / 100);
}

// The flash sale shows the sale's own coins, the same at every VIP level; the purchase adds the VIP level's
// bonus on the store's part of the goods, which the receipt tells, so a player at a higher level gains more
// than the sale shows.
TEST_F(StoreTest, TheFlashSaleShowsItsOwnCoinsAndThePurchaseAddsTheVipBonus) {
    const auto coinsOf = [](std::string text) {
        std::erase(text, ',');
        return std::stoll(text);
    };
    bringUp("store/limited-time-sale");
    find<SingleOfferLayer>()->removeFromParent();
    holdWindowPrice(1999);
    std::string shownAt[2];
    for (const int level : {0, 1}) {
        UserDataCenter::ShareUserDataCenter()->setVipLevel(level == 0 ? 1 : 5);
        ScreenTable::all().find("store/limited-time-sale")->open(*this);
        wait(1);
        SingleOfferLayer* popup = find<SingleOfferLayer>();
        ASSERT_TRUE(popup);
        shownAt[level] = textOf("actual_num", popup);
        if (level == 1) {
            ASSERT_GT(vipBonusPercent(Currency::Coins), 0);
            const Holdings before = Holdings::saved();
            ASSERT_TRUE(tapLabel("$19.99"));
            platform.finishPurchase();
            ASSERT_TRUE(waitFor<BuyTip>());
            EXPECT_GT(Holdings::saved().coins - before.coins, coinsOf(shownAt[level]));
        }
        popup->removeFromParent();
    }
    EXPECT_EQ(shownAt[0], shownAt[1]) << "the sale's coins, whatever the VIP level";
}

// The offers to a player out of coins note on each package what buying it there adds: the offer's own bonus
// on top of the VIP level's, which is what the purchase pays.
template <class Offer>
void expectNotesThatPay(StoreTest& test, const char* screen, int tier, int extra) {
    test.bringUp(screen);
    ASSERT_TRUE(test.find<Offer>());
    test.find<Offer>()->removeFromParent();
    UserDataCenter::ShareUserDataCenter()->setVipLevel(5);
    const int percent = vipBonusPercent(Currency::Coins) + extra;
    ASSERT_GT(percent, extra);
    ScreenTable::all().find(screen)->open(test);
    test.wait(1);
    EXPECT_TRUE(test.shows(fmt::format("+{}% MORE", percent)));
    const Package package{Currency::Coins, tier};
    const Holdings before = Holdings::saved();
    ASSERT_TRUE(test.tapLabel(priceText(package.product().cents)));
    test.platform.finishPurchase();
    ASSERT_TRUE(test.waitFor<BuyTip>());
    EXPECT_EQ(Holdings::saved().coins - before.coins, package.product().amount * (100 + percent) / 100);
}

TEST_F(StoreTest, TheNeedMoreCoinsOfferNotesWhatBuyingItsPackagesPays) {
    expectNotesThatPay<NeedMoreCoinsStoreLayer>(*this, "store/need-more-coins", 4, 100);
}

TEST_F(StoreTest, TheOutOfCoinsOfferNotesWhatBuyingItsPackagesPays) {
    expectNotesThatPay<CoinSaleLayer>(*this, "store/out-of-coins", 2, 100);
}

TEST_F(StoreTest, TheWelcomeDealIsBoughtOnceAndThenLeaves) {
    bringUp("store/first-purchase-sale");
    SaleDataManager& promoted = *DataCenter::SharedDataCenter()->getSaleDataManager();
    ASSERT_TRUE(promoted.offersFirstPurchaseBonus());
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    EXPECT_FALSE(promoted.offersFirstPurchaseBonus()) << "ended at the grant";
    ASSERT_TRUE(waitFor<BuyTip>(3));
    EXPECT_EQ(find<SaleStoreLayer>(), nullptr) << "a once-only sale leaves with its receipt";
}

// A sale's purchase leaves the store's first-purchase bonus on offer, and the welcome deal that still offers
// it speaks to a player who has paid before: it promises the store's next package, never their "first".
TEST_F(StoreTest, TheWelcomeDealAfterASalePurchaseSpeaksOfTheNextPackage) {
    bringUp("store/theme-sale");
    ASSERT_TRUE(tapLabel("$19.99"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>(3));
    ASSERT_TRUE(DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus())
        << "a sale's purchase leaves the store's bonus on offer";
    bringUp("store/first-purchase-sale");
    auto* deal = find<SaleStoreLayer>();
    ASSERT_TRUE(deal);
    bool promisesTheNext = false;
    for (std::string text : texts(deal)) {
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        EXPECT_EQ(text.find("first"), std::string::npos) << text;
        promisesTheNext = promisesTheNext || text.find("next coin package") != std::string::npos;
    }
    EXPECT_TRUE(promisesTheNext);
}

// Breaking the piggy bank is a coin purchase that ends the welcome bonus without paying it: the deal says so
// before the player breaks it, and not only the store's plain percent after.
TEST_F(StoreTest, BreakingThePiggyBankEndsTheWelcomeBonusAsTheDealWarns) {
    bringUp("store/first-purchase-sale");
    auto* deal = find<SaleStoreLayer>();
    ASSERT_TRUE(deal);
    bool warns = false;
    for (std::string text : texts(deal)) {
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        warns = warns || text.find("piggy bank") != std::string::npos;
    }
    EXPECT_TRUE(warns);
    ASSERT_TRUE(tapMember("close"));
    wait(1);

    const auto onOffer = [] {
        return DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus();
    };
    ASSERT_TRUE(onOffer());
    bringUp("store/piggy-bank");
    ASSERT_TRUE(onOffer());
    ASSERT_TRUE(tapLabel("$4.99"));
    platform.finishPurchase();
    wait(0.5f);
    EXPECT_FALSE(onOffer());
}

// The once-only offers stand until they are taken: closed unbought, each comes again, so their words promise
// one purchase, never one showing, and say that they wait.
TEST_F(StoreTest, OnceOnlyOffersComeAgainUntilTakenAndSaySo) {
    const struct {
        const char* screen;
        const char* close;
        std::function<engine::Node*()> popup;
        std::function<bool()> offered;
    } offers[] = {
        {"store/one-time-sale", "menu_close", [this] { return find<OneTimePurchaseLayer>(); },
         [] { return SalesManager::getInstance()->getOnlyOneSale(); }},
        {"store/first-purchase-sale", "close", [this] { return find<SaleStoreLayer>(); },
         [] { return DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus(); }},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.screen);
        bringUp(offer.screen);
        ASSERT_TRUE(offer.popup());
        bool saysItWaits = false;
        for (std::string text : texts(offer.popup())) {
            std::ranges::transform(text, text.begin(),
                                   [](unsigned char letter) { return std::tolower(letter); });
            for (const char* promise : {"once only", "only once", "one-time offer"}) {
                EXPECT_EQ(text.find(promise), std::string::npos) << text;
            }
            saysItWaits = saysItWaits || text.find("waits here until you") != std::string::npos;
        }
        EXPECT_TRUE(saysItWaits);
        ASSERT_TRUE(tapMember(offer.close));
        wait(1);
        EXPECT_TRUE(offer.offered()) << "closed unbought, it stays on offer";
        bringUp(offer.screen);
        EXPECT_TRUE(offer.popup()) << "and comes again";
        ASSERT_TRUE(tapMember(offer.close));
        wait(1);
    }
}

TEST_F(StoreTest, SalePagesWrapAndTakeNoTapWhileTheyTurn) {
    bringUp("store/theme-sale");
    for (int turns = 0; turns < 3; ++turns) {
        wait(0.6f);
        ASSERT_TRUE(tapMember("menu_next"));
    }
    ASSERT_TRUE(tapLabel("$1.99"));
    EXPECT_EQ(platform.count("buy"), 0);
    wait(0.6f);
    ASSERT_TRUE(tapLabel("$1.99"));
    EXPECT_THAT(platform.last("buy"), testing::ElementsAre("reelhaven_coin_package_1"));
}

TEST_F(StoreTest, ASpecialOfferThatOpensLateStillEnds) {
    prepare();
    show();
    DataCenter::SharedDataCenter()->popups.specialOfferRunning = true;
    SaleSpecialOffer::open(scene());
    wait(2);
    EXPECT_FALSE(find<SaleSpecialOffer>());
    EXPECT_FALSE(DataCenter::SharedDataCenter()->popups.specialOfferRunning);
}

} // namespace

// The store's transaction id says which payment a receipt proves. One handed over again, for a purchase that
// the player starts later, in this run or after a restart (also one whose settings file, which lists the ids
// granted, was turned to garbage), pays nothing: the purchase fails as a cancelled one does, and the next one
// with a receipt of its own goes through.
TEST_F(StoreTest, AReceiptHandedOverAgainPaysNothingAlsoAfterARestart) {
    const auto answer = [this](const std::string& order) {
        platform.game().onPurchaseReceipt("receipt", "signature", order);
        platform.game().onPurchaseResult(true);
    };
    const auto buy = [this] {
        if (!shows("$4.99")) {
            bringUp("store/coins");
        }
        const int asked = platform.count("buy");
        return tapLabel("$4.99") && platform.count("buy") == asked + 1;
    };
    bringUp("store/coins");
    ASSERT_TRUE(buy());
    answer("order-1");
    ASSERT_TRUE(waitFor<BuyTip>());
    wait(CustomerLayer::kArrivalSeconds);
    ASSERT_TRUE(tapLabel("COLLECT"));
    wait(1);
    tapLabel("GREAT!");
    wait(1);
    const Holdings paid = Holdings::saved();

    enum class Then { SameRun, Restart, RestartWithGarbageSettings };
    for (const Then then : {Then::SameRun, Then::Restart, Then::RestartWithGarbageSettings}) {
        SCOPED_TRACE(then == Then::SameRun   ? "in the same run"
                     : then == Then::Restart ? "after a restart"
                                             : "after a restart whose settings file was turned to garbage");
        if (then != Then::SameRun) {
            kill();
            if (then == Then::RestartWithGarbageSettings) {
                ASSERT_TRUE(garbleSettings(profile()));
            } else {
                prepare();
            }
            bringUp("store/coins");
        }
        const std::size_t reported = server().reports("ipadverify").size();
        ASSERT_TRUE(buy());
        answer("order-1");
        wait(3);
        EXPECT_EQ(Holdings::saved(), paid);
        EXPECT_EQ(server().reports("ipadverify").size(), reported) << "the refused purchase was recorded";
        std::vector<engine::Json> attempts = server().reports("purchase");
        std::erase_if(attempts,
                      [](const engine::Json& report) { return report["action"].asString() != "Purchase"; });
        ASSERT_FALSE(attempts.empty()) << "the refused attempt was not told";
        EXPECT_EQ(attempts.back()["result"].asString(), "fail") << "a refused attempt is told as a cancel is";
        EXPECT_EQ(attempts.back()["purchaseType"].asString(), "Mall");
        EXPECT_FALSE(find<BuyTip>()) << "a receipt for what was not granted";
        EXPECT_TRUE(logged("The purchase of reelhaven_coin_package_2 is refused: its transaction order-1 was "
                           "granted before"));
    }

    ASSERT_TRUE(buy()) << "the refused purchase left its shield up";
    answer("order-2");
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_GT(Holdings::saved().coins, paid.coins);
}

// The receipt answers the player's own purchase, however long the store took to ask and answer: a tap in its
// first moment is the receipt's, and presses no price of the store beneath it.
TEST_F(StoreTest, ATapAsTheReceiptComesBuysNothingBeneathIt) {
    ASSERT_NO_FATAL_FAILURE(openTheStoreInTheLobby());
    wait(1);
    const engine::Label* otherPrice = findLabel("$4.99");
    ASSERT_TRUE(otherPrice) << describe();
    const engine::Vec2 aim = otherPrice->toWorld(otherPrice->size().center());
    ASSERT_TRUE(tapLabel("$1.99"));
    wait(2); // the player reads the store's question before saying yes
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    tap(aim);
    wait(1);
    EXPECT_EQ(platform.count("buy"), 1) << "the tap bought again";
    EXPECT_TRUE(find<BuyTip>()) << "the tap was the receipt's";
}

namespace {
// A package's coins stand well inside its card (a twelfth of its width from either side, clear of its rim),
// the largest at the highest VIP level too, on a narrow window as on a wide one, where they reached within a
// few pixels of the card's edges.
class StoreCardWindows : public StoreTest, public testing::WithParamInterface<int> {};

TEST_P(StoreCardWindows, EachPackagesCoinsStandWellInsideItsCard) {
    options.window = {GetParam(), 768};
    ASSERT_TRUE(start());
    if (auto* greeting = find<DailyBonusLayer>()) {
        greeting->removeFromParent();
    }
    UserDataCenter::ShareUserDataCenter()->setVipLevel(VipInfoManager::getInstance()->getVipLevelSize());
    CoinStoreLayer::openOn(Currency::Coins, MainMenuSceneFixLayer::Instance());
    wait(1);
    int shown = 0;
    for (int number = 1; number <= 6; ++number) {
        const engine::Rect card = find(fmt::format("coin_spr{}", number))->worldBounds();
        for (const std::string& name :
             {fmt::format("coin_total{}", number), fmt::format("coin_total{}_2", number)}) {
            auto* total = find<engine::Label>(name);
            ASSERT_TRUE(total) << name;
            if (!total->isShown()) {
                continue;
            }
            ++shown;
            const engine::Rect drawn = total->worldBounds();
            const float room = card.size.width / 12;
            EXPECT_GE(drawn.minX() - card.minX(), room)
                << total->text() << " in a card " << card.size.width << " wide";
            EXPECT_GE(card.maxX() - drawn.maxX(), room)
                << total->text() << " in a card " << card.size.width << " wide";
        }
    }
    EXPECT_EQ(shown, 6);
}

INSTANTIATE_TEST_SUITE_P(Widths, StoreCardWindows, testing::Values(1024, 1370));
} // namespace
