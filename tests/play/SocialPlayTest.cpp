// Mail, friends and a community link, met from the lobby as a player meets them.

#include "engine/io/Settings.h"
#include "social/FBCommunityLayer.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "social/InviteLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/standin/StandinServer.h"

namespace {

class SocialPlay : public LobbyTest {
protected:
    static bool lists(std::int64_t id) { return InboxMode::SharedInboxMode()->getDataById(id) != nullptr; }
    std::size_t requestsTo(const char* path) { return server().requests(path).size(); }
    engine::Json lastBody(const char* path) { return server().requests(path).back().json(); }

    void openInbox() {
        ASSERT_TRUE(tapMember("inbox_item")) << describe();
        ASSERT_TRUE(waitFor<InboxLayer>());
        wait(1);
    }
};

TEST_F(SocialPlay, MailIsClaimedOnceAGiftToFriendsComesBackAndALinkPaysOnce) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(lists(1)) << "the welcome gift of the server";
    EXPECT_EQ(lastBody("/support/v3/mail/confirm")["mailIds"].dump(), "[1]");

    // The gift is claimed once: the row slides away, and the server hears that it was used.
    const std::int64_t coinsBefore = coins();
    const std::int64_t gemsBefore = DataCenter::SharedDataCenter()->getTotalDiamondNum();
    openInbox();
    ASSERT_TRUE(tapLabel("COLLECT"));
    tapLabel("COLLECT");
    wait(1);
    EXPECT_FALSE(lists(1));
    EXPECT_EQ(coins(), coinsBefore + 500'000);
    EXPECT_EQ(DataCenter::SharedDataCenter()->getTotalDiamondNum(), gemsBefore + 5);
    ASSERT_EQ(requestsTo("/support/v3/mail/read"), 1u);
    EXPECT_EQ(lastBody("/support/v3/mail/read")["mailIds"].dump(), "[1]");
    ASSERT_TRUE(tapMember("close"));
    EXPECT_FALSE(find<InboxLayer>());

    // Friends are sent coins; the server mails a gift back, which the next visit of the lobby fetches.
    platform.finishLogin();
    wait(1);
    ASSERT_TRUE(tapMember("m_menuBtnFb"));
    ASSERT_TRUE(waitFor<InviteLayer>());
    wait(1);
    ASSERT_TRUE(tapMember("menuitem_send_gift"));
    EXPECT_THAT(platform.last("sendGift"), testing::ElementsAre("Coins", "1001,1002,1003,1004,1005,"));
    platform.game().onGiftSent(true);
    step(2);
    EXPECT_EQ(lastBody("/support/v3/facebook/gift")["facebookToken"].asString(), "test-token");
    EXPECT_FALSE(InviteMode::isValidFriendSendGift("1001")) << "one gift a day";
    ASSERT_TRUE(tapMember("close"));
    InboxMode::SharedInboxMode()->initInboxIfo();
    step(2);
    EXPECT_TRUE(lists(2)) << "the friends' gift";

    // A community link pays once, and says so when it is opened again.
    const std::string link = server().origin() + "/community/welcome";
    platform.game().onCommunityLink(link);
    ASSERT_TRUE(waitFor<FBCommunityLayer>());
    wait(1);
    EXPECT_TRUE(shows("Fantastic!"));
    const std::int64_t beforeLink = coins();
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_EQ(coins(), beforeLink + 1'500'000);
    platform.game().onCommunityLink(link);
    ASSERT_TRUE(waitFor<FBCommunityLayer>());
    wait(1);
    EXPECT_TRUE(shows("Oops, sorry!"));
    ASSERT_TRUE(tapLabel("OK"));
    EXPECT_EQ(coins(), beforeLink + 1'500'000);

    // What was paid stays paid, and no used mail comes back.
    const std::int64_t kept = coins();
    kill();
    ASSERT_TRUE(start());
    step(2);
    EXPECT_EQ(coins(), kept);
    EXPECT_FALSE(lists(1));
}

} // namespace
