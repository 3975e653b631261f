#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "social/FBCommunityLayer.h"
#include "social/FBCommunityMode.h"
#include "social/InboxItem.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "social/InviteItem.h"
#include "social/MailStore.h"
#include "state/DataCenter.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "store/BuyTip.h"
#include "store/StoreMessages.h"
#include "tests/support/MachineTest.h"
#include "tools/dev/ScreenTable.h"
#include "tools/standin/StandinServer.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

#include <set>

using engine::Json;
using testing::ElementsAre;

namespace {

class Social : public MachineTest {
public:
    void bringUp(const char* screen) {
        ASSERT_TRUE(ScreenTable::all().find(screen)->bringUp(*this));
        wait(1);
    }
    void begin() {
        launch();
        wait(1);
        show();
    }

    static InboxMode& inbox() { return *InboxMode::SharedInboxMode(); }
    static FBCommunityMode& community() { return *FBCommunityMode::SharedFBCommunityMode(); }

    static Json mail(int id, const char* type, int coins = 1) {
        return Json::object({{"id", id},
                             {"title", ""},
                             {"content", ""},
                             {"type", type},
                             {"status", ""},
                             {"validStart", 0},
                             {"validEnd", 0},
                             {"awards", Json::object({{"coins", coins}})},
                             {"extra", Json()}});
    }
    static Json update(int id, const char* version, std::int64_t start) {
        return mail(id, "Update")
            .set("extra", Json::object({{"targetVersion", version}}))
            .set("validStart", start)
            .set("validEnd", std::int64_t{1} << 60);
    }
    static std::vector<std::int64_t> listed() {
        std::vector<std::int64_t> ids;
        std::ranges::transform(inbox().getInboxData(), std::back_inserter(ids), &Mail::id);
        return ids;
    }
    Json lastBody(const char* path) { return server().requests(path).back().json(); }
};

TEST_F(Social, MailIsFetchedConfirmedClaimedOnceAndMarkedRead) {
    begin();
    ASSERT_THAT(listed(), ElementsAre(1));
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[1]");
    const std::int64_t start = coins();

    InboxLayer::open(scene());
    wait(1);
    const auto collectAllIsLit = [this] {
        return find<engine::Menu>("menu", find<InboxLayer>())->item(1)->isEnabled();
    };
    EXPECT_TRUE(collectAllIsLit());
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(tapLabel("COLLECT ALL")) << "shielded while the row slides";
    wait(1);
    ASSERT_TRUE(tapLabel("COLLECT ALL"));
    EXPECT_TRUE(shows("NO NEW MAIL"));
    EXPECT_FALSE(collectAllIsLit()) << "an empty inbox has nothing to collect";
    EXPECT_EQ(server().requests("/support/v3/mail/read").size(), 1u);

    kill();
    begin();
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_EQ(coins(), start + 500'000);
}

// Closing the inbox chimes once for each kind of reward that its mails gave: coins, gems, both or neither.
TEST_F(Social, ClosingChimesOnceForEachKindOfRewardTheMailsGave) {
    begin();
    for (const auto& [gaveCoins, gaveGems] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        InboxLayer::open(scene());
        wait(1);
        inbox().updateRewardStatus(gaveCoins, gaveGems);
        engine::Audio::shared().clearHistory();
        ASSERT_TRUE(tap(find<engine::Menu>("menu", find<InboxLayer>())->item(2)));
        wait(1);
        EXPECT_EQ(find<InboxLayer>(), nullptr);
        EXPECT_EQ(engine::Audio::shared().timesPlayed(kRewardSound), int{gaveCoins} + int{gaveGems})
            << "coins " << gaveCoins << ", gems " << gaveGems;
    }
}

// Mail that comes in while the inbox is open shows at its next opening, and collect-all leaves it until then.
TEST_F(Social, CollectAllTakesTheGiftsThatTheListShows) {
    begin();
    ASSERT_THAT(listed(), ElementsAre(1));
    const std::int64_t start = coins();
    InboxLayer::open(scene());
    wait(1);
    inbox().saveData(Json::array({mail(60, "Gift", 7)}).dump());
    ASSERT_TRUE(tapLabel("COLLECT ALL"));
    wait(1);
    EXPECT_EQ(coins(), start + 500'000);
    EXPECT_THAT(listed(), ElementsAre(60));
}

// A short list leaves room under its rows, where a note says that more will come; it never lies on a row,
// and a full list, or an empty one with its own note, shows none.
TEST_F(Social, AShortListHasItsNoteInTheRoomUnderItsRows) {
    begin();
    for (const int gifts : {1, 3, 4, 0}) {
        Json list = Json::array();
        for (int id = 40; id < 40 + gifts; ++id) {
            list.push(mail(id, "Gift"));
        }
        inbox().saveData(list.dump());
        // The video's own row may come first.
        const std::size_t rows = inbox().getInboxData().size();
        InboxLayer::open(scene());
        wait(1);
        auto* layer = find<InboxLayer>();
        ASSERT_TRUE(layer);
        engine::Node* note = find("node_more", layer);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->isShown(), rows >= 1 && rows <= 3) << rows << " rows";
        EXPECT_EQ(find("node_empty", layer)->isShown(), rows == 0) << rows << " rows";
        if (note->isShown()) {
            const std::vector<InboxItem*> shown = findAll<InboxItem>({}, layer);
            EXPECT_EQ(shown.size(), rows);
            for (const engine::Node* part : findAll<engine::Node>({}, note)) {
                if (part->size().isEmpty()) {
                    continue;
                }
                for (InboxItem* row : shown) {
                    EXPECT_FALSE(part->worldBounds().intersects(find("item_bg", row)->worldBounds()))
                        << part->name() << " lies on a row of " << rows;
                }
            }
        }
        layer->removeFromParent();
        wait(1);
    }
}

TEST_F(Social, OnlySoundAndCurrentMailIsListedButAllOfItIsConfirmed) {
    begin();
    const std::int64_t now = GameCalendar::getCurrSystemMsesTime();
    inbox().saveData(Json::array({mail(2, "Gift", 0), mail(3, "Gift", -5), mail(4, "Promo", 0),
                                  mail(5, "Gift").set("title", 7), mail(6, "Gift").set("validStart", 1),
                                  mail(7, "Gift").set("validStart", now + 5000).set("validEnd", now + 9000),
                                  mail(8, "Discount"), update(9, "2.x", 1), update(10, "1.0.0", 1),
                                  update(11, "1.1.0", 3), update(12, "1.2.0", 2), Json("rubbish")})
                         .dump());
    EXPECT_THAT(listed(), ElementsAre(1, 4, 11));
    step();
    // All but mail 3, whose gift cannot be paid: it is refused, and stays with the server.
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].size(), 10u);

    skipTime(6);
    inbox().saveData("[]");
    EXPECT_THAT(inbox().getAllCollectData(), ElementsAre(1, 7));
}

// The welcome mail's id is the game's own: a server's mail under it is refused, so that it neither pays as a
// gift nor, once collected, keeps the welcome mail away for good.
TEST_F(Social, NoServerMailTakesTheWelcomeMailsId) {
    begin();
    inbox().deleteDataById(Mail::kWelcomeId);
    const std::int64_t start = coins();
    inbox().saveData(Json::array({mail(-2, "Gift", 500'000), mail(5, "Gift")}).dump());
    wait(1);
    EXPECT_THAT(listed(), testing::Contains(5));
    EXPECT_EQ(inbox().getDataById(Mail::kWelcomeId), nullptr);
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[5]");
    inbox().collectReward({Mail::kWelcomeId});
    EXPECT_EQ(coins(), start);

    inbox().saveRewardVideo();
    wait(1);
    ASSERT_NE(inbox().getDataById(Mail::kWelcomeId), nullptr);
    EXPECT_EQ(inbox().getDataById(Mail::kWelcomeId)->type, Mail::kRewardVideo);
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[-2]");
}

// A server that answers each confirm with mail, the same or new, has it stored and listed, and confirmed at
// its next get: the confirm's reply asks for no confirm of its own, which would go on as long as the server
// liked.
TEST_F(Social, TheReplyToAConfirmIsTakenInButNotConfirmedAgain) {
    begin();
    std::atomic<int> next = 40;
    server().answer("/support/v3/mail/confirm", [&](const standin::Request&, standin::Context&) {
        return standin::Reply(Json::array({mail(next++, "Gift")}));
    });
    server().answer("/support/v3/mail/get", Json::array({mail(39, "Gift")}));
    server().forgetRequests();
    inbox().setHttpReauestGetData();
    ASSERT_TRUE(waitUntil([] { return inbox().getDataById(40) != nullptr; }));
    for (int frame = 0; frame < 20; ++frame) {
        wait(0.1f);
    }
    EXPECT_EQ(server().requests("/support/v3/mail/confirm").size(), 1u);
}

TEST_F(Social, AMailRowShowsTheFirstThreeLinesOfItsTextEachCutToFiftyBytes) {
    begin();
    const std::string longLine(60, 'x');
    inbox().saveData(
        Json::array({mail(30, "Gift").set("content", "one\r\n" + longLine + "\nthree\tand\x1b a tab\nfour")})
            .dump());
    InboxLayer::open(scene());
    wait(1);
    // No break after the last line: the label centres its lines. A line end of two characters is one, and a
    // tab or another control character is a space, not a letter that draws as nothing.
    EXPECT_EQ(textOf("label_content"), "one\n" + std::string(50, 'x') + "\nthree and  a tab");
}

TEST_F(Social, MailWhoseAwardsCannotBePaidIsRefusedWholeAndNotConfirmed) {
    begin();
    const std::int64_t startCoins = coins();
    const auto awards = [](Json coins, Json gems) {
        return Json::object({{"coins", std::move(coins)}, {"gems", std::move(gems)}});
    };
    inbox().saveData(
        Json::array({mail(20, "Gift").set("awards", awards(1e30, 5)),
                     mail(21, "Gift").set("awards", awards(9.2233720368547758e18, 1)),
                     mail(22, "Gift").set("awards", awards("500000", 1)),
                     mail(23, "Gift").set("awards", awards(5, std::int64_t{1} << 62)),
                     mail(24, "Discount").set("extra", Json::object({{"coins", -5}})), mail(25, "Gift", 7)})
            .dump());
    step();
    EXPECT_THAT(listed(), ElementsAre(1, 25));
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[25]");
    EXPECT_TRUE(logged("Mail 20 is refused"));

    server().setFault(standin::Server::Fault::Hostile);
    for (int each = 0; each < 5; ++each) {
        inbox().setHttpReauestGetData();
        step(2);
    }
    EXPECT_THAT(listed(), ElementsAre(1, 25));
    EXPECT_TRUE(logged("is longer than the inbox keeps"));
    inbox().collectReward(inbox().getAllCollectData());
    EXPECT_EQ(coins(), startCoins + 500'007);
}

// A server that sends more mail than the inbox keeps has the rest wait with it: only what is stored is
// confirmed, and collecting makes room for more at the next get. A text longer than the table's column is
// refused, and not confirmed either.
TEST_F(Social, TheInboxKeepsWhatItHasRoomForAndLeavesTheRestWithTheServer) {
    begin();
    const int before = MailStore::count();
    constexpr int kFirst = 100;
    const auto waiting = [](int from) {
        Json mails =
            Json::array({mail(50, "Gift").set("content", std::string(MailStore::kLongestText, 'x'))});
        for (int id = from; id < kFirst + 3 * MailStore::kMostStored / 2; ++id) {
            mails.push(mail(id, "Gift"));
        }
        return mails.dump();
    };
    const auto confirmedFrom = [&](int first, int last) {
        step();
        const Json ids = lastBody("/support/v3/mail/confirm")["mailIds"];
        EXPECT_EQ(ids.items().front().asInt64(), first) << "mail 50 is not confirmed";
        EXPECT_EQ(ids.items().back().asInt64(), last);
        return last;
    };
    inbox().saveData(waiting(kFirst));
    EXPECT_EQ(MailStore::count(), MailStore::kMostStored);
    const int last = confirmedFrom(kFirst, kFirst + MailStore::kMostStored - before - 1);
    EXPECT_EQ(inbox().getInboxData().size(), 200u);
    EXPECT_FALSE(MailStore::contains(50));
    EXPECT_TRUE(logged("Mail 50 is refused"));
    EXPECT_TRUE(logged("mails are left with the server"));

    // The server sends what was not confirmed.
    inbox().collectReward(inbox().getAllCollectData());
    inbox().saveData(waiting(last + 1));
    EXPECT_EQ(MailStore::count(), MailStore::kMostStored);
    confirmedFrom(last + 1, last + 200);
}

// A reply is read no further than the thousand mails that the store could keep, whatever they turn out to
// be: here mails collected before and sent again, which leave the store its room. What lies beyond them is
// neither kept nor confirmed, and comes in a later reply, which no longer holds the thousand confirmed.
TEST_F(Social, AReplyIsReadNoFurtherThanTheMailsThatTheInboxCouldKeep) {
    begin();
    constexpr int kFirst = 1'000;
    constexpr int kBeyond = kFirst + MailStore::kMostStored;
    Json again = Json::array();
    for (int id = kFirst; id < kBeyond; ++id) {
        MailStore::markUsed(id);
        again.push(mail(id, "Gift"));
    }
    again.push(mail(kBeyond, "Gift"));
    inbox().saveData(again.dump());
    step();
    const Json confirmed = lastBody("/support/v3/mail/confirm")["mailIds"];
    ASSERT_EQ(confirmed.size(), static_cast<std::size_t>(MailStore::kMostStored));
    EXPECT_EQ(confirmed.items().back().asInt64(), kBeyond - 1);
    EXPECT_FALSE(MailStore::contains(kBeyond)) << "the mail after the thousand is not read";

    inbox().saveData(Json::array({mail(kBeyond, "Gift")}).dump());
    step();
    EXPECT_TRUE(MailStore::contains(kBeyond));
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), fmt::format("[{}]", kBeyond));
}

// The server is told that a mail was collected, but a server that sends it again all the same has it
// confirmed and never listed again: it pays once, also after a restart.
TEST_F(Social, ACollectedMailPaysOnceWhateverTheServerSends) {
    begin();
    ASSERT_THAT(listed(), ElementsAre(1));
    const std::int64_t startCoins = coins();
    const std::int64_t startGems = DataCenter::SharedDataCenter()->getTotalDiamondNum();
    inbox().collectReward({1});
    EXPECT_EQ(coins(), startCoins + 500'000);

    server().setFault(standin::Server::Fault::Hostile);
    inbox().setHttpReauestGetData();
    step(2);
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_TRUE(logged("Mail 1 was collected before"));
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[1]");

    kill();
    begin();
    step(2);
    EXPECT_THAT(listed(), ElementsAre());
    inbox().collectReward(inbox().getAllCollectData());
    EXPECT_EQ(coins(), startCoins + 500'000);
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalDiamondNum(), startGems + 5);
}

// A database that was damaged or restored from an older copy may hold a mail that was collected, or one under
// another id than its own, which collecting it would not delete: neither is listed, so that none pays twice.
TEST_F(Social, AStoredMailThatWasUsedOrStandsUnderAnotherIdIsNotListed) {
    begin();
    ASSERT_THAT(listed(), ElementsAre(1));
    const std::int64_t start = coins();
    inbox().collectReward({1});
    SqliteDataCenter& database = *SqliteDataCenter::getInstance();
    for (const auto& [column, record] :
         {std::pair{1, mail(1, "Gift", 500'000)}, std::pair{5, mail(7, "Gift", 9)}}) {
        ASSERT_TRUE(
            database.insertData({"insert into InboxInfo(id, jsonInfo) values(?, ?)", column, record.dump()}));
    }
    for (int each = 0; each < 2; ++each) {
        inbox().saveData("[]");
        EXPECT_THAT(listed(), ElementsAre());
        inbox().collectReward({1, 7});
    }
    EXPECT_EQ(coins(), start + 500'000);
    EXPECT_TRUE(logged("The stored mail 7 is passed over"));
}

TEST_F(Social, TheWelcomeVideoRestsAfterItIsStartedAndADiscountIsBoughtOnce) {
    bringUp("social/inbox-discount");
    ASSERT_TRUE(tap(findAll("menu").front()->child(1)));
    EXPECT_FALSE(inbox().getDataById(Mail::kWelcomeId)) << "off the list while its video plays";
    platform.finishVideo(false);
    step();
    inbox().initInboxIfo();
    EXPECT_FALSE(inbox().getDataById(Mail::kWelcomeId));
    skipTime(600);
    inbox().initInboxIfo();
    EXPECT_TRUE(inbox().getDataById(Mail::kWelcomeId));
    step();
    EXPECT_TRUE(std::ranges::any_of(server().requests("/support/v3/mail/confirm"), [](const auto& request) {
        return request.json()["mailIds"].dump() == "[-2]";
    })) << "the welcome mail is taken in as if the server had sent it";

    const std::int64_t start = coins();
    ASSERT_TRUE(tapLabel("BUY"));
    platform.finishPurchase();
    ASSERT_TRUE(waitFor<BuyTip>());
    EXPECT_EQ(savedCoins(), start + 3'500'000);
    EXPECT_FALSE(inbox().getDataById(4));
    EXPECT_EQ(Purchases::getInappPurchaseCount(), 0);
    wait(1);
    ASSERT_TRUE(tapMember("menu_btn"));
    EXPECT_TRUE(waitUntil([&] { return find<InboxLayer>()->isVisible(); }, 3));
}

// A discount whose item is no package of the store, or a package of the other goods, shows but is not for
// sale: it would be sold at no price, or pay a package's gems as coins.
TEST_F(Social, ADiscountIsForSaleOnlyAsAPackageOfTheGoodsThatItAdds) {
    begin();
    const auto discount = [](int id, const char* item, const char* goods) {
        return mail(id, "Discount", 0)
            .set("extra", Json::object({{"itemId", item}, {goods, 500'000}, {"expire", 3600}}));
    };
    inbox().saveData(Json::array({discount(70, "no_such_package", "coins"),
                                  discount(71, "reelhaven_gem_package_2", "coins"),
                                  discount(72, "reelhaven_coin_package_2", "gems"),
                                  discount(73, "reelhaven_coin_package_2", "coins"),
                                  discount(74, "reelhaven_gem_package_2", "gems")})
                         .dump());
    for (const int id : {70, 71, 72, 73, 74}) {
        ASSERT_TRUE(inbox().getDataById(id)) << id;
        EXPECT_EQ(InboxMode::offerOf(*inbox().getDataById(id)).has_value(), id >= 73) << id;
    }

    InboxLayer::open(scene());
    wait(1);
    // Shown first as a mail for a newer app, as a discount is, the row shows its text in the layout's size.
    const std::vector<InboxItem*> rows = findAll<InboxItem>();
    const auto contentOf = [this](InboxItem* item) { return find<engine::TextLabel>("label_content", item); };
    const auto isMystery = [&](InboxItem* item) {
        return contentOf(item)->text().starts_with("You have a Mystery Gift!");
    };
    const auto mystery = std::ranges::find_if(rows, isMystery);
    const auto gift = std::ranges::find_if_not(rows, isMystery);
    ASSERT_NE(mystery, rows.end());
    ASSERT_NE(gift, rows.end());
    InboxItem* row = *mystery;
    row->setDiscountType(*inbox().getDataById(70));
    EXPECT_EQ(contentOf(row)->fontSize(), contentOf(*gift)->fontSize());
    EXPECT_FALSE(find<engine::Menu>("menu_discount", row)->item(33)->isEnabled());
    ASSERT_TRUE(tapLabel("BUY"));
    step();
    EXPECT_EQ(platform.count("buy"), 0);
    EXPECT_TRUE(inbox().getDataById(70));
}

TEST_F(Social, AFriendGetsOneGiftADayAndOnlyThoseWhoShowAreSentTo) {
    bringUp("social/friends");
    ASSERT_TRUE(tapLabel("Ben Walker"));
    ASSERT_TRUE(tap(find("node_editbox")->childAt(0)));
    type("Wal");
    ASSERT_TRUE(tapMember("menuitem_send_gift"));
    EXPECT_THAT(platform.last("sendGift"), ElementsAre("Coins", "1003,"));
    platform.game().onGiftSent(true);
    step(2);
    EXPECT_EQ(lastBody("/support/v3/facebook/gift")["to"].dump(), R"(["1003"])");

    ASSERT_TRUE(tapMember("menuitem_friends"));
    ASSERT_TRUE(tapLabel("Cleo Walsh"));
    ASSERT_TRUE(tapMember("menuitem_send_gift"));
    EXPECT_THAT(platform.last("sendGift"), ElementsAre("Coins", "1001,1002,1004,1005,"));
    skipTime(TimeUtil::kSecondsPerDay / 2);
    EXPECT_TRUE(InviteMode::isValidFriendSendGift("1003"));

    ASSERT_TRUE(tapMember("menuitem_invite_tab"));
    ASSERT_TRUE(tapLabel("Gia Moretti"));
    ASSERT_TRUE(tapMember("menuitem_invite"));
    EXPECT_THAT(platform.last("inviteFriends"), ElementsAre("1006,1008"));
    platform.game().onFriendsInvited(true);
    step(2);
    EXPECT_EQ(findAll<InviteItem>().size(), 1u);
}

// An outcome of the host's dialog applies to the friends that were handed to it, once: a second one, or one
// that no dialog was asked for, neither stands for gifts or invitations nor tells the server of any.
TEST_F(Social, AnOutcomeOfNoDialogAskedSendsNothing) {
    bringUp("social/friends");
    InviteMode& model = *InviteMode::SharedInviteMode();
    ASSERT_FALSE(model.getSelectData().empty());
    const auto reports = [this](const char* call) {
        return server().requests(std::string("/support/v3/facebook/") + call).size();
    };
    const auto giftable = [&] {
        return std::ranges::count_if(model.getData(), [](const Friend& person) {
            return InviteMode::isValidFriendSendGift(person.id);
        });
    };
    platform.game().onGiftSent(true);
    platform.game().onFriendsInvited(true);
    step(2);
    EXPECT_EQ(giftable(), 5);
    EXPECT_EQ(reports("gift"), 0u);
    EXPECT_EQ(reports("invite"), 0u);
    EXPECT_TRUE(logged("An outcome of the social dialog that was not asked for is ignored"));

    ASSERT_TRUE(tapLabel("Ben Walker"));
    ASSERT_TRUE(tapMember("menuitem_send_gift"));
    for (int each = 0; each < 2; ++each) {
        platform.game().onGiftSent(true);
        step(2);
    }
    EXPECT_EQ(giftable(), 1) << "Ben was not selected";
    EXPECT_EQ(reports("gift"), 1u);

    ASSERT_TRUE(tapMember("menuitem_invite_tab"));
    ASSERT_TRUE(tapMember("menuitem_invite"));
    platform.game().onFriendsInvited(false);
    platform.game().onFriendsInvited(true);
    step(2);
    EXPECT_EQ(reports("invite"), 0u);
    EXPECT_EQ(findAll<InviteItem>().size(), 3u);

    // A log-out while the dialog is open forgets what it was handed.
    ASSERT_TRUE(tapMember("menuitem_friends"));
    ASSERT_TRUE(tapMember("menuitem_send_gift"));
    model.updateInviteMode();
    platform.game().onGiftSent(true);
    step(2);
    EXPECT_EQ(reports("gift"), 1u);
}

// A network that lists a friend twice, a name over lines, an id with a comma in it, members of the wrong kind
// and more than the page it was asked for: each friend shows once, on one line, and the dialog is handed
// exactly the friends that the rows show.
TEST_F(Social, AHostileFriendsListShowsEachFriendOnceOnOneLine) {
    server().setFault(standin::Server::Fault::Hostile, "/me");
    bringUp("social/friends");
    InviteMode& model = *InviteMode::SharedInviteMode();
    for (const InviteModeType tab : {InviteModeType::INVITE_MODE_GIFT, InviteModeType::INVITE_MODE_INVITE}) {
        model.setModeType(tab);
        const InviteMode::Friends shown = model.getData();
        SCOPED_TRACE(static_cast<int>(tab));
        EXPECT_EQ(shown.size(), 50u);
        std::set<std::string> ids;
        for (const Friend& person : shown) {
            EXPECT_TRUE(ids.insert(person.id).second) << person.id;
            EXPECT_FALSE(person.id.empty());
            EXPECT_EQ(person.id.find(','), std::string::npos) << person.id;
            EXPECT_TRUE(std::ranges::none_of(person.name, [](unsigned char c) {
                return c < 0x20 || c == 0x7f;
            })) << person.name;
        }
        EXPECT_EQ(shown.front().name, "Anna Twice");
        EXPECT_EQ(shown[1].name, "Line break and tab");
        model.setSelectAll(true);
        EXPECT_EQ(model.getSelectData().size(), shown.size());
    }
    ASSERT_TRUE(tapMember("menuitem_invite_tab"));
    ASSERT_TRUE(tapMember("menuitem_invite"));
    EXPECT_EQ(StringUtil::split(platform.last("inviteFriends").front(), ',').size(), 50u);
    EXPECT_FALSE(engine::director().hasEnded());
}

// Lists asked for before a log-out that arrive after it are the forgotten account's: they fill nothing, and
// the next log-in's own lists are asked for and shown.
TEST_F(Social, FriendsListsOfAnAccountForgottenMeanwhileAreNotShown) {
    begin();
    InviteMode& model = *InviteMode::SharedInviteMode();
    server().setFault(standin::Server::Fault::Hold, "/me");
    platform.finishLogin();
    step();
    model.initFriends();
    model.initInviteableFriends();
    step();
    ASSERT_GE(server().stalledCount(), 2);
    model.updateInviteMode();
    server().setFault(standin::Server::Fault::None, "/me");
    ASSERT_TRUE(waitUntil([&] { return server().stalledCount() == 0; }));
    step(2);
    for (const InviteModeType tab : {InviteModeType::INVITE_MODE_GIFT, InviteModeType::INVITE_MODE_INVITE}) {
        model.setModeType(tab);
        EXPECT_TRUE(model.getData().empty()) << static_cast<int>(tab);
    }

    server().forgetRequests();
    platform.finishLogin();
    step();
    model.initFriends();
    model.initInviteableFriends();
    EXPECT_TRUE(waitUntil([&] { return !model.getData().empty(); }));
    EXPECT_FALSE(server().requests("/me").empty());
}

TEST_F(Social, FriendsPicturesStayInAFolderOfTheirOwn) {
    bringUp("social/friends");
    EXPECT_TRUE(engine::Files::isFile(profile() + "friend-pictures/friend0.png"));
    EXPECT_EQ(InviteItem::cachePathOf("https://host/a/settings.json?x=1"),
              profile() + "friend-pictures/settings.json");
    EXPECT_EQ(InviteItem::cachePathOf("https://host/..?x"), "");
}

TEST_F(Social, ALinkPaysOnce) {
    bringUp("social/community-present");
    const std::int64_t start = coins();
    EXPECT_TRUE(shows("1,500,000"));
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_FALSE(find<FBCommunityLayer>());

    platform.game().onCommunityLink(server().origin() + "/community/welcome");
    step(2);
    EXPECT_TRUE(community().isHaveReward());
    community().addReward();
    EXPECT_EQ(savedCoins(), start + 1'500'000);
    EXPECT_EQ(server().requests("/community/").size(), 2u);
}

TEST_F(Social, ALinkGrantsOnlyWhatItsOwnTrustedReplySays) {
    begin();
    const auto stranger = standin::Server::start({.keepsRequests = true});
    server().answer("/negative", Json::object({{"type", "coins"}, {"coins", -5}}));
    for (const std::string& link :
         {stranger->origin() + "/community/welcome",
          server().origin() + "@" + stranger->origin().substr(7) + "/x", server().origin() + "/negative",
          server().origin() + "/community/welcome?" + std::string(5000, 'x')}) {
        community().onFBCommunity(link);
        step(2);
        EXPECT_FALSE(community().isHaveReward()) << link;
    }
    EXPECT_TRUE(stranger->requests().empty());

    community().onFBCommunity(server().origin() + "/community/welcome");
    community().onFBCommunity(server().origin() + "/missing");
    step(2);
    EXPECT_FALSE(community().isHaveReward());

    // The confirm of a credited link comes back after a newer link has brought its present.
    server().answer("/other", Json::object({{"type", "gems"}, {"gems", 7}}));
    server().setFault(standin::Server::Fault::Stall, "/community/welcome/confirm");
    community().onFBCommunity(server().origin() + "/community/welcome");
    step(2);
    community().addReward();
    community().onFBCommunity(server().origin() + "/other");
    step(2);
    ASSERT_EQ(server().stalledCount(), 1);
    server().setFault(standin::Server::Fault::None, "/community/welcome/confirm");
    ASSERT_TRUE(waitUntil([&] { return server().stalledCount() == 0; }));
    step(2);
    ASSERT_TRUE(community().getReward());
    EXPECT_EQ(community().getReward()->amount, 7);
}

TEST_F(Social, APresentThatTheRecordCannotHoldIsRefused) {
    begin();
    DataCenter& data = *DataCenter::SharedDataCenter();
    const std::int64_t gems = data.getTotalDiamondNum();
    for (const Json& amount :
         {Json(std::numeric_limits<std::int64_t>::max()), Json(1e30), Json("5"), Json(-1)}) {
        server().answer("/huge", Json::object({{"type", "gems"}, {"gems", amount}}));
        community().onFBCommunity(server().origin() + "/huge");
        step(2);
        EXPECT_FALSE(community().isHaveReward()) << amount.dump();
        EXPECT_TRUE(logged("The present of a community link is refused")) << amount.dump();
    }
    EXPECT_FALSE(engine::director().hasEnded());
    EXPECT_EQ(data.getTotalDiamondNum(), gems);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getDiamond(), gems);
}

} // namespace
