#include "dialogs/Notices.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "lobby/FavouriteTapLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/VipCards.h"
#include "lobby/VipLevelUpTip.h"
#include "lobby/VipProgressEffect.h"
#include "lobby/VipRoomNoEnoughTip.h"
#include "lobby/VipSales.h"
#include "lobby/VipShow.h"
#include "rewards/Privileges.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "store/BuyTip.h"
#include "store/CoinStoreLayer.h"
#include "tables/VipInfoManager.h"
#include "tests/rewards/RewardTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"

#include <fmt/format.h>
#include <regex>
#include <tuple>

namespace {

class VipViewsTest : public RewardTest {
protected:
    // Writes the level and points straight into the shared user data, without the climb that
    // addPoints works out. Call it before opening a view. A level beyond the table may be stored
    // too, which the tests of the highest level rely on.
    static void standOn(int level, int points) {
        UserDataCenter::ShareUserDataCenter()->setVipLevel(level);
        UserDataCenter::ShareUserDataCenter()->setVipPoints(points);
    }
    // The member must already be in the scene, as the sprite found is used without a check.
    std::string pictureOf(std::string_view member) { return find<engine::Sprite>(member)->pictureName(); }
};

TEST_F(VipViewsTest, TheSalesButtonsAnswerHoweverManyPopupsCameBefore) {
    // Each popup takes a more urgent priority than the last, so a fixed one falls behind in a long run.
    for (int popup = 0; popup < 20; ++popup) {
        // Each popup goes at once, so none is left to take the tap; what may remain is the
        // priority that they used up.
        ComingSoonLayer::open(scene())->remove();
    }
    VipSales::open(scene());
    wait(1);
    ASSERT_TRUE(tapMember("close")) << describe();
    EXPECT_TRUE(closes<VipSales>());
}

TEST_F(VipViewsTest, TheSaleGrantsItsWholeBundleAndTheFirstPurchaseBonusOnce) {
    // The wheels and the repeat time start above zero, so the checks below tell adding to them
    // from overwriting them: 2 wheels become 3, and 600 seconds become 600 + 3,600 = 4,200.
    settings().setInt(Privileges::kMultiplierWheelsKey, 2);
    TimedOffers::setIsBuyRepeat(true);
    TimedOffers::setRepeatTime(600);
    const std::int64_t before = coins();
    // The expected standing is worked out before the purchase, from what the player holds now.
    // Worked out afterwards, it would count the 1,000 points twice.
    const VipStanding standing =
        VipInfoManager::getInstance()->addPoints({UserDataCenter::ShareUserDataCenter()->getVipLevel(),
                                                  UserDataCenter::ShareUserDataCenter()->getVipPoints()},
                                                 1'000);

    // A failed ASSERT in here leaves only this lambda, not the test, so the checks after buy()
    // still run. The BuyTip is removed at the end so that the second purchase has to bring its
    // own.
    const auto buy = [this] {
        VipSales::open(scene());
        wait(1);
        ASSERT_TRUE(tapLabel("$9.99"));
        platform.finishPurchase();
        ASSERT_TRUE(waitFor<BuyTip>());
        EXPECT_TRUE(closes<VipSales>());
        find<BuyTip>()->remove();
    };
    buy();
    EXPECT_EQ(coins(), before + 198'000'000) << "the first purchase's bonus";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getVipLevel(), standing.level);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getVipPoints(), standing.points);
    EXPECT_EQ(settings().getInt(Privileges::kMultiplierWheelsKey), 3);
    // The clock runs on while the popups play, hence the 2 seconds of leeway.
    EXPECT_NEAR(TimedOffers::getRepeatTime(), 4'200, 2);
    EXPECT_TRUE(TimedOffers::getIsBuyRepeat());
    EXPECT_NEAR(TimedOffers::getDoubleExpTime(), 3'600, 2);
    // This mark in the settings records that the bonus is spent, and the second purchase is made
    // with it set.
    EXPECT_TRUE(settings().getBool(Purchases::kFirstBuySaleBonusKey));

    buy();
    // The second purchase adds 78,000,000 alone, so the first one's 198,000,000 held a bonus of
    // 120,000,000. Together they make 276,000,000.
    EXPECT_EQ(coins(), before + 198'000'000 + 78'000'000);
    // One verification report for each of the two purchases.
    EXPECT_EQ(server().reports("ipadverify").size(), 2u);
}

TEST_F(VipViewsTest, ACancelledSaleStaysOpenAndGrantsNothing) {
    const std::int64_t before = coins();
    VipSales::open(scene());
    wait(1);
    ASSERT_TRUE(tapLabel("$9.99"));
    // Passing false ends the purchase as cancelled. The wait after it gives a wrongly granted
    // bundle time to show up in the coins.
    platform.finishPurchase(false);
    wait(1);
    EXPECT_EQ(coins(), before);
    ASSERT_TRUE(find<VipSales>());
    EXPECT_TRUE(tapLabel("$9.99")) << "its buttons answer again";
}

TEST_F(VipViewsTest, TheBenefitsShowTheLevelItsPointsAndTheNextLevel) {
    // What the level needs is read from the table, so the expected "half/needed" text follows the
    // table when it changes.
    const int firstNeeds = VipInfoManager::getInstance()->getVipLevelPoints(1);
    standOn(1, firstNeeds / 2);
    VipShow::open(scene());
    wait(1);
    EXPECT_EQ(textOf("now_viplevel"), "BRONZE(VIP1)");
    EXPECT_EQ(textOf("next_viplevel"), "SILVER(VIP2)");
    EXPECT_EQ(textOf("label_exp"), fmt::format("{}/{}", firstNeeds / 2, firstNeeds));
    // Levels count from 1 but card pictures from 0, so VIP1 shows picture 0 and the next level
    // picture 1.
    EXPECT_EQ(pictureOf("now_vipcard"), "Orchard_vipcard_0.png");
    EXPECT_EQ(pictureOf("next_vipcard"), "Orchard_vipcard_1.png");
    // The scroll container's first child holds the columns, tagged from 0, so level n has tag n -
    // 1. The marker is a child of the same node under its own tag, which lets the two positions be
    // compared directly.
    engine::Node* columns = find<engine::ScrollView>("vip_info")->container()->childAt(0);
    engine::Node* chosen = columns->child(VipShow::kChosenTag);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->position(), columns->child(0)->position()) << "the first level's column is marked";
    find<VipShow>()->remove();

    // Points of four digits and more are grouped as every amount is.
    ASSERT_EQ(VipInfoManager::getInstance()->getVipLevelPoints(5), 2'000);
    // The expected text is written out by hand, so it holds only while level 5 needs the 2,000
    // points asserted above.
    standOn(5, 1'500);
    VipShow::open(scene());
    wait(1);
    EXPECT_EQ(textOf("now_viplevel"), "EMERALD(VIP5)");
    EXPECT_EQ(textOf("label_exp"), "1,500/2,000");
    find<VipShow>()->remove();

    const int levels = VipInfoManager::getInstance()->getVipLevelSize();
    for (const auto& [stored, points, shown] :
         {std::tuple{levels, 77, "77"}, std::tuple{levels + 5, 1'234'567, "1,234,567"}}) {
        // A stored level past the table is shown as the highest one. With no next level to reach,
        // the label gives the points alone, "77" rather than "77/needed".
        standOn(stored, points);
        VipShow::open(scene());
        wait(1);
        EXPECT_EQ(textOf("now_viplevel"), VipCards::titled(levels)) << stored;
        EXPECT_EQ(textOf("next_viplevel"), "comingsoon");
        EXPECT_EQ(textOf("label_exp"), shown);
        EXPECT_EQ(pictureOf("now_vipcard"), VipCards::cardPicture(levels - 1));
        EXPECT_EQ(pictureOf("next_vipcard"), VipCards::kComingSoonCard);
        find<VipShow>()->remove();
    }
}

// The list of benefits shows whole columns only: at its start, centred on a level in the middle, and at its
// end, no column stands cut by the list's edge, and the player's own is among those shown.
TEST_F(VipViewsTest, TheBenefitsListCutsNoColumnAtItsEdges) {
    const int levels = VipInfoManager::getInstance()->getVipLevelSize();
    // Level 1 leaves the list at its start, 6 centres it on a middle column, and the last level
    // takes it to its end.
    for (const int level : {1, 6, levels}) {
        standOn(level, 0);
        VipShow::open(scene());
        wait(1);
        auto* list = find<engine::ScrollView>("vip_info");
        // World bounds put the list and the columns in the same coordinates, however far the
        // container has scrolled.
        const engine::Rect view = list->worldBounds();
        engine::Node* columns = list->container()->childAt(0);
        int shown = 0;
        for (int index = 0; index < levels; ++index) {
            const engine::Rect column = columns->child(index)->child(0)->worldBounds();
            // Half a unit of leeway absorbs rounding in the layout. A column that is neither
            // inside nor outside is cut: in a view from 100 to 700, one from 95 to 245 fails both
            // tests.
            const bool inside = column.origin.x >= view.origin.x - 0.5f &&
                                column.origin.x + column.size.width <= view.origin.x + view.size.width + 0.5f;
            const bool outside = column.origin.x >= view.origin.x + view.size.width ||
                                 column.origin.x + column.size.width <= view.origin.x;
            EXPECT_TRUE(inside || outside) << "level " << level << ", column " << index + 1;
            shown += inside ? 1 : 0;
            if (index == level - 1) {
                EXPECT_TRUE(inside) << "level " << level << "'s own column is in view";
            }
        }
        // Without this floor, a list that showed hardly anything would pass, since columns wholly
        // outside are accepted.
        EXPECT_GE(shown, 3) << level;
        find<VipShow>()->remove();
    }
}

class NarrowVipViewsTest : public VipViewsTest {
protected:
    void SetUp() override {
        // The window size goes into the options before the base SetUp runs, so that the game
        // starts at 4:3 rather than being resized later.
        options.window = {1024, 768};
        VipViewsTest::SetUp();
    }
};

// At the top of the ladder the next level's card says COMING SOON on its ribbon, lettered into the picture,
// in capitals as tall as those of words 14 pixels high on a 4:3 window, where they stood 9 rows high, as
// those of words of 13, shrunk into the ribbon.
TEST_F(NarrowVipViewsTest, TheCardBeyondTheHighestLevelSaysComingSoonAtFourteenPixels) {
    // The two constants ask for 14 * 0.7 = 9.8 rows, so 10 rows of white pass and 9 fail.
    constexpr float kLetters = 14;
    constexpr float kCapitalsOverSize = 0.7f; // of the pack's font
    standOn(VipInfoManager::getInstance()->getVipLevelSize(), 0);
    VipShow::open(scene());
    wait(1);
    // Drawing needs a real surface. Where there is none the test is skipped, not failed.
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    auto* card = find<engine::Sprite>("next_vipcard");
    ASSERT_TRUE(card && card->isShown());
    ASSERT_EQ(card->pictureName(), VipCards::kComingSoonCard);
    const engine::Rect at = card->worldBounds();
    const engine::Image drawn = drawScene(*surface);
    // The rows of white in the card's lower third, where the ribbon stands under the veiled jewel.
    int rows = 0;
    for (int y = static_cast<int>(at.minY()); y < static_cast<int>(at.minY() + at.size.height / 3); ++y) {
        // World heights grow upwards while image rows count from the top, so in an image 768 rows
        // high y = 0 is row 767.
        const int row = drawn.height() - 1 - y;
        for (int x = static_cast<int>(at.minX()); x < static_cast<int>(at.maxX()); ++x) {
            const engine::Color seen = drawn.pixel(x, row);
            // Near white in all three channels counts as lettering. One such pixel is enough for
            // the row, and the break keeps a row from being counted twice.
            if (seen.r > 225 && seen.g > 225 && seen.b > 225) {
                ++rows;
                break;
            }
        }
    }
    EXPECT_GE(static_cast<float>(rows), kLetters * kCapitalsOverSize);
}

TEST_F(VipViewsTest, ClosingTheBenefitsGivesTheStoreItsLookBackOnlyWhenOpenedFromIt) {
    // First the view is opened on the plain scene: closing it must still clear the flag, though no
    // store stands behind it.
    state().popups.storeOpenedForVip = true;
    VipShow::open(scene());
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(closes<VipShow>());
    EXPECT_FALSE(state().popups.storeOpenedForVip);

    CoinStoreLayer::openOn(Currency::Coins, scene());
    wait(1);
    // Now the store is the view's parent and has been switched to its VIP look, so closing the
    // view must run the store's "backstore" timeline.
    CoinStoreLayer::Instance()->setStoreVipInfo(true);
    VipShow::open(CoinStoreLayer::Instance());
    wait(1);
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(closes<VipShow>());
    EXPECT_EQ(CoinStoreLayer::Instance()->lastTimeline(), "backstore");
}

TEST_F(VipViewsTest, TheTabsSwitchBetweenTheBenefitsAndTheQuestions) {
    VipShow::open(scene());
    wait(1);
    VipShow* view = find<VipShow>();
    EXPECT_EQ(view->shownTab(), VipShow::eShowTag::Benefits);
    tap(find("spr_faq")->worldPosition());
    wait(0.5f);
    EXPECT_EQ(view->shownTab(), VipShow::eShowTag::Faq);
    // Both pages stay in the scene and only their visibility changes, so find still returns the
    // hidden one.
    EXPECT_TRUE(find("faq_page")->isVisible());
    EXPECT_FALSE(find("benefits_page")->isVisible());
    tap(find("spr_benefits")->worldPosition());
    wait(0.5f);
    EXPECT_EQ(view->shownTab(), VipShow::eShowTag::Benefits);
    EXPECT_TRUE(find("benefits_page")->isVisible());
}

TEST_F(VipViewsTest, TheLevelUpShowsTheNewCardUpToTheHighest) {
    const int levels = VipInfoManager::getInstance()->getVipLevelSize();
    // Each pair is a stored level and the index of its card: level 2 shows card 1, and a level one
    // past the table is held to the last card, levels - 1.
    for (const auto& [stored, card] : {std::pair{2, 1}, {levels + 1, levels - 1}}) {
        standOn(stored, 0);
        state().vipLevelUpFlag = true;
        state().setIsActivityVipLevelUp(true);
        VipLevelUpTip::open(scene());
        wait(1);
        EXPECT_EQ(pictureOf("spr_vipcard"), VipCards::cardPicture(card)) << stored;
        // The two flags are checked at different moments: this one is gone while the tip still
        // stands, the activity flag once the tip has closed.
        EXPECT_FALSE(state().vipLevelUpFlag);
        ASSERT_TRUE(tapMember("menu_btn"));
        EXPECT_TRUE(closes<VipLevelUpTip>());
        EXPECT_FALSE(state().getIsActivityVipLevelUp());
    }
    // A table that failed to load still shows a card.
    *VipInfoManager::getInstance() = VipInfoManager();
    // The player still stands one level past the old table from the loop's last pass, yet the tip
    // falls back to the first card, index 0.
    VipLevelUpTip::open(scene());
    wait(1);
    EXPECT_EQ(pictureOf("spr_vipcard"), VipCards::cardPicture(0));
}

// "YOU ARE NOW VIP 5": the number follows the words as a word does, at one digit and at two. Its picture is
// as wide as its digits, so that no empty margin of it widens the gap.
TEST_F(VipViewsTest, TheLevelUpsNumberStandsRightAfterItsWords) {
    std::vector<float> widths;
    for (const int level : {5, 12}) {
        standOn(level, 0);
        VipLevelUpTip* tip = VipLevelUpTip::open(scene());
        wait(1);
        const engine::Rect words = findLabel("YOU ARE NOW VIP")->worldBounds();
        const engine::Rect number = find("spr_level", tip)->worldBounds();
        EXPECT_EQ(pictureOf("spr_level"), fmt::format("vip_levelup_font_{}.png", level));
        // The gap must lie between 0 and 20: the number may neither overlap the words nor drift
        // away from them.
        EXPECT_GE(number.minX(), words.maxX()) << level;
        EXPECT_LE(number.minX() - words.maxX(), 20) << level;
        EXPECT_NEAR(number.center().y, words.center().y, 6) << level;
        widths.push_back(number.size.width);
        // The words are found by their text alone, so this tip has to be gone before the next one
        // brings the same words.
        tip->remove();
        step();
    }
    EXPECT_GT(widths[1], widths[0] + 20) << "a second digit widens the number";
}

TEST_F(VipViewsTest, ThePointsEffectKeepsTheNumberItWasMadeWith) {
    // Both effects are alive at once, so a number kept in shared state would show up as "+ 80" on
    // the first. Passing the effect to textOf picks between two labels of the same name.
    VipProgressEffect* first = VipProgressEffect::create(50);
    VipProgressEffect* second = VipProgressEffect::create(80);
    scene()->addChild(first);
    scene()->addChild(second);
    EXPECT_EQ(textOf("add_ponits", first), "+ 50");
    EXPECT_EQ(textOf("add_ponits", second), "+ 80");
}

TEST_F(VipViewsTest, ALowVipLevelLeadsFromTheTipToTheSaleOnlyForTheFirstMachines) {
    // The limit lies between machine tags 3 and 4, and both sides of it are tried.
    for (const auto& [machineTag, offersSale] : {std::pair{1, true}, {3, true}, {4, false}, {5, false}}) {
        VipRoomNoEnoughTip::open(scene())->setMachineTag(machineTag);
        wait(1);
        ASSERT_TRUE(tapLabel("OK"));
        wait(0.5f);
        EXPECT_FALSE(find<VipRoomNoEnoughTip>());
        EXPECT_EQ(find<VipSales>() != nullptr, offersSale) << machineTag;
        if (VipSales* sale = find<VipSales>()) {
            // A sale left standing from tag 3 would be found again at tag 4 and fail that pass.
            sale->remove();
        }
    }
}

class FavouriteTest : public VipViewsTest {
protected:
    static constexpr const char* kMachine = "Vade";

    FavouriteTapLayer* openFor(bool favourite) {
        // Transfers run side by side, so two reports of one frame may arrive in either order: let the last
        // popup's report land before this one's is sent.
        settle();
        auto* popup = FavouriteTapLayer::open(scene());
        popup->setFavouriteLevelName(kMachine);
        popup->setFavouriteStatus(favourite);
        wait(1);
        return popup;
    }
    // Gives the last report a moment to land, then returns the actions in the order in which the
    // server lists them.
    std::vector<std::string> actions() {
        wait(0.1f);
        std::vector<std::string> seen;
        for (const engine::Json& event : server().reports("favorite")) {
            seen.push_back(event["action"].asString());
        }
        return seen;
    }
    // Empty means that the key was never written, which is different from a saved false.
    static std::optional<bool> saved() {
        const std::string key = NormalLevelLayer::favouriteKey(kMachine);
        return settings().has(key) ? std::optional(settings().getBool(key)) : std::nullopt;
    }
};

TEST_F(FavouriteTest, ConfirmingSavesTheShownMarkAndReportsWhetherItChanged) {
    // Stays empty until a message arrives, so "no message" and "a message saying false" can be
    // told apart.
    std::optional<bool> notified;
    auto* listener = engine::create<engine::Node>();
    scene()->addChild(listener);
    listener->observe(FavouriteTapLayer::kMsgStatusChanged,
                      [&](const engine::Payload& mark) { notified = mark.asInt() != 0; });

    // Confirmed without a toggle, the mark is saved as shown, no message goes out, and the report
    // is a plain "Close".
    openFor(true);
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_EQ(saved(), true);
    EXPECT_FALSE(notified);

    // The mark goes from false to true and back, and the button's label follows it. Saving false
    // here replaces the true that the first popup stored, and the report names the final mark,
    // "Remove".
    openFor(false);
    ASSERT_TRUE(tapLabel("ADD TO FAVOURITES"));
    ASSERT_TRUE(tapLabel("REMOVE"));
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_EQ(saved(), false) << "two toggles keep the first mark";
    EXPECT_EQ(notified, false) << "and still count as a change";
    EXPECT_THAT(actions(), testing::ElementsAre("Open", "Close", "Open", "Remove"));
}

TEST_F(FavouriteTest, ClosingSavesNothing) {
    openFor(false);
    ASSERT_TRUE(tapLabel("ADD TO FAVOURITES"));
    ASSERT_TRUE(tapMember("close"));
    // The result is ignored on purpose, as the popup may already be unable to take the tap. What
    // matters is that no second "Close" is reported.
    tapMember("close");
    EXPECT_TRUE(closes<FavouriteTapLayer>());
    EXPECT_EQ(saved(), std::nullopt);
    EXPECT_THAT(actions(), testing::ElementsAre("Open", "Close"))
        << "a second press while it leaves does nothing";
}

} // namespace

// The preselected package brings thousands of points, which the store writes as bare digits: "+2000".
TEST_F(VipViewsTest, TheStorePreviewsAPackagesVipPointsAsBareDigits) {
    CoinStoreLayer::openOn(Currency::Coins, scene());
    wait(1);
    const std::string shown = textOf("add_ponits");
    // The whole text must match: a plus, a digit other than zero, then at least three more digits.
    // "+2000" passes, while "+2,000" and "+500" do not.
    EXPECT_TRUE(std::regex_match(shown, std::regex(R"(\+[1-9]\d{3,})"))) << shown;
}
