/*
 * Registers the inbox, friends and community screens, fed with made-up data in place of a
 * server's. Mail is built as JSON and saved through InboxMode before the inbox layer opens. The
 * friend list needs a finished login first, and the community present needs its request made and a
 * step taken before its layer opens.
 */
#include "engine/scene/Scene.h"
#include "social/FBCommunityLayer.h"
#include "social/FBCommunityMode.h"
#include "social/InboxItem.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "social/InviteLayer.h"
#include "tools/dev/ScreenTable.h"

using engine::Json;

namespace {

// Only the id, type, text and awards differ between mails. The extra block is the same in all of
// them, whatever their type; its 500,000 coins match the figure in the discount mail's text.
Json sampleMail(int id, const char* type, const char* content, int coins, int gems) {
    return Json::object({{"id", id},
                         {"title", ""},
                         {"content", content},
                         {"type", type},
                         {"status", ""},
                         {"validStart", 0},
                         {"validEnd", 0},
                         {"awards", Json::object({{"coins", coins}, {"gems", gems}})},
                         {"extra", Json::object({{"targetVersion", "9.0.0"},
                                                 {"expire", 3600},
                                                 {"coins", 500'000},
                                                 {"itemId", "reelhaven_coin_package_1"}})}});
}

void openInbox(Driver& game) {
    InboxMode* inbox = InboxMode::SharedInboxMode();
    // The video is marked ready before saveRewardVideo is called, so that the inbox can offer it
    // along with the mails.
    game.platform.videoReady = true;
    inbox->saveRewardVideo();
    // saveData takes JSON text, not a Json value, hence the dump. The discount mail stays last,
    // because the inbox-discount screen picks it with back().
    inbox->saveData(
        Json::array({sampleMail(2, "FriendGiftGems", "Cleo sent you gems.", 0, 3),
                     sampleMail(3, "Update", "A new version is out.", 1, 0),
                     sampleMail(4, "Discount", "500,000 extra coins with a small package!", 0, 0)})
            .dump());
    InboxLayer::open(game.scene());
}

// A step follows finishLogin so the game can handle the login before the friend lists are asked
// for, and another follows to let those settle.
void logIn(Driver& game) {
    game.platform.finishLogin();
    game.step();
    InviteMode::SharedInviteMode()->initFriends();
    InviteMode::SharedInviteMode()->initInviteableFriends();
    game.step();
}

} // namespace

void addSocialScreens(ScreenTable& screens) {
    screens.add("social/inbox", openInbox);
    screens.add("social/inbox-empty", [](Driver& game) {
        // An empty array as text stands for no mail. The button is then tapped after a second, and
        // three more seconds let the result play out.
        InboxMode::SharedInboxMode()->saveData("[]");
        InboxLayer::open(game.scene());
        game.wait(1);
        game.tapLabel("COLLECT ALL");
        game.wait(3);
    });
    screens.add("social/inbox-discount", [](Driver& game) {
        openInbox(game);
        game.find<InboxItem>()->setDiscountType(InboxMode::SharedInboxMode()->getInboxData().back());
    });
    screens.add("social/friends", [](Driver& game) {
        logIn(game);
        InviteLayer::open(game.scene());
    });
    screens.add("social/community-present", [](Driver& game) {
        FBCommunityMode::SharedFBCommunityMode()->onFBCommunity(AppSettings::current().communityServer +
                                                                "/community/welcome");
        game.step();
        FBCommunityLayer::open(game.scene());
    });
}
