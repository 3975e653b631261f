// A gift code as a player redeems it from the lobby's settings: it pays its coins and gems once, they are
// kept over a restart, and the same code is refused after it.

#include "engine/io/Settings.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/PromCodeLayer.h"
#include "rewards/PromCodeRewardLayer.h"
#include "state/UserDataCenter.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/standin/StandinServer.h"

namespace {

class GiftCodePlay : public LobbyTest {
protected:
    static constexpr int kOptionsTag = 2;
    static constexpr int kVipRoomTag = 17;

    static std::int64_t gems() { return UserDataCenter::ShareUserDataCenter()->getDiamond(); }

    /// The round button beside the VIP room's.
    engine::MenuItem* optionsButton() const {
        for (engine::Menu* menu : findAll<engine::Menu>()) {
            if (menu->item(kVipRoomTag) && menu->item(kOptionsTag)) {
                return menu->item(kOptionsTag);
            }
        }
        return nullptr;
    }

    void redeem(const char* code) {
        ASSERT_TRUE(tap(optionsButton())) << describe();
        wait(0.5f);
        ASSERT_TRUE(tapLabel("SETTINGS"));
        wait(0.5f);
        ASSERT_TRUE(tapLabel("GIFT CODE"));
        ASSERT_TRUE(waitFor<PromCodeLayer>());
        wait(0.5f);
        tap(find<engine::EditBox>());
        type(code);
        pressReturn();
        ASSERT_TRUE(tapLabel("REDEEM"));
        wait(1);
    }
};

TEST_F(GiftCodePlay, PaysOnceAndIsKeptOverARestart) {
    ASSERT_TRUE(enterLobby());
    const std::int64_t coinsBefore = savedCoins(), gemsBefore = gems();
    redeem("welcome1");
    ASSERT_TRUE(find<PromCodeRewardLayer>());
    EXPECT_EQ(textOf("lab_coin"), "2,000,000");
    EXPECT_EQ(textOf("lab_diamond"), "10");
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_TRUE(waitUntil([this] { return !find<PromCodeRewardLayer>(); }));
    EXPECT_EQ(savedCoins(), coinsBefore + 2'000'000);
    EXPECT_EQ(gems(), gemsBefore + 10);

    ASSERT_TRUE(restart());
    greet();
    EXPECT_EQ(savedCoins(), coinsBefore + 2'000'000);
    EXPECT_EQ(gems(), gemsBefore + 10);
    redeem("WELCOME1");
    EXPECT_TRUE(find<InvaildSerialNumLayer>());
    EXPECT_FALSE(find<PromCodeRewardLayer>());
    EXPECT_EQ(savedCoins(), coinsBefore + 2'000'000);
    EXPECT_EQ(gems(), gemsBefore + 10);
}

// A gift that the record cannot take is refused as such: nothing is paid, and the code is not dropped, so
// that it pays once the server answers soundly.
TEST_F(GiftCodePlay, AGiftOutOfRangeIsRefusedAndTheCodeKept) {
    ASSERT_TRUE(enterLobby());
    const std::int64_t coinsBefore = savedCoins(), gemsBefore = gems();
    server().setFault(standin::Server::Fault::Hostile);
    redeem("WELCOME1");
    EXPECT_TRUE(find<ReplyRefusedLayer>());
    EXPECT_FALSE(find<PromCodeRewardLayer>());
    EXPECT_FALSE(find<InvaildSerialNumLayer>());
    EXPECT_EQ(savedCoins(), coinsBefore);
    EXPECT_EQ(gems(), gemsBefore);
    EXPECT_TRUE(server().requests("/codeserver/code/delCode").empty());
    ASSERT_TRUE(tapLabel("OK"));
    wait(0.5f);

    server().setFault(standin::Server::Fault::None);
    ASSERT_TRUE(restart());
    greet();
    redeem("WELCOME1");
    ASSERT_TRUE(find<PromCodeRewardLayer>());
    EXPECT_EQ(savedCoins(), coinsBefore + 2'000'000);
    EXPECT_EQ(gems(), gemsBefore + 10);
}

// Only the server's acceptance of the drop lets the device forget a paid code: a server that refuses the drop
// still holds the code as unused, and would pay it again. A second code paid meanwhile does not make the
// device forget the first.
TEST_F(GiftCodePlay, APaidCodeWhoseDropTheServerRefusesIsNotPaidAgain) {
    ASSERT_TRUE(enterLobby());
    const std::int64_t coinsBefore = savedCoins(), gemsBefore = gems();
    constexpr std::int64_t kBothCodes = 2'000'000 + 500'000;
    server().setFault(standin::Server::Fault::Hostile, "/codeserver/code/delCode");
    for (const char* code : {"WELCOME1", "ORCHARD1"}) {
        redeem(code);
        ASSERT_TRUE(tapLabel("COLLECT")) << code;
        EXPECT_TRUE(waitUntil([this] { return !find<PromCodeRewardLayer>(); }));
    }
    EXPECT_EQ(savedCoins(), coinsBefore + kBothCodes);

    for (const char* code : {"WELCOME1", "ORCHARD1"}) {
        redeem(code);
        EXPECT_TRUE(find<InvaildSerialNumLayer>()) << code;
        EXPECT_FALSE(find<PromCodeRewardLayer>()) << code;
        ASSERT_TRUE(tapLabel("OK"));
        wait(0.5f);
    }
    EXPECT_EQ(savedCoins(), coinsBefore + kBothCodes);
    EXPECT_EQ(gems(), gemsBefore + 10);

    // The drops are sent again at the next start, and forgotten once the server accepts them.
    server().setFault(standin::Server::Fault::None);
    server().forgetRequests();
    ASSERT_TRUE(restart());
    EXPECT_TRUE(waitUntil(
        [] { return engine::Settings::shared().getString(DataUploadAndDownload::kPaidCodeKey).empty(); }));
    EXPECT_EQ(server().requests("/codeserver/code/delCode").size(), 2U);
}

} // namespace
