#include "app/PlatformCallbacks.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/ui/MessageBox.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Profile.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"
#include "util/JniGameForAndroidNS.h"

#include <sys/stat.h>

using testing::ElementsAre;

namespace {

TEST(Profile, IsPrivateAndHasOneUserAtATime) {
    const TempFolder parent;
    const std::string folder = parent.path() + "new/profile";
    std::string error;
    auto first = Profile::open(folder, error);
    ASSERT_TRUE(first) << error;
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    EXPECT_FALSE(Profile::open(folder, error));
    EXPECT_THAT(error, testing::HasSubstr("already running"));
    first.reset();
    EXPECT_TRUE(Profile::open(folder, error));
    EXPECT_FALSE(Profile::open(folder + "/profile.lock", error));
}

struct Desktop : PreparedGameTest {
    void recordOutcomes(const char* notification) {
        scene()->observe(notification,
                         [this](const engine::Payload& ok) { outcomes.push_back(!ok.isEmpty()); });
    }

    DesktopPlatform host{profile(), "google"};
    PlatformCallbacks callbacks{host};
    std::vector<bool> outcomes;
};

TEST_F(Desktop, TheStoreAsksEvenThroughThePurchaseShield) {
    DataCenter::SharedDataCenter()->purchase.buyKind = BuyKind::CoinStore;
    recordOutcomes("msg_buy");
    host.buy("pack");
    SwallowTouchLayer::raise(scene());
    step();
    EXPECT_TRUE(shows("no money moves"));
    tapLabel("Buy");
    host.buy("pack");
    step();
    pressBack();
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(DataCenter::SharedDataCenter()->purchase.iapReceipt, "sandbox:pack");
}

TEST_F(Desktop, OnlyAVideoWatchedToItsEndCounts) {
    recordOutcomes(JniGameForAndroidNS::kMsgVideoReward);
    host.showRewardVideo(0);
    step();
    tapLabel("Skip");
    host.showMediatedRewardVideo();
    wait(10);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Desktop, TheDeviceAndTheLoginOutliveTheRun) {
    host.logInOrInvite();
    step();
    engine::MessageBox::current()->choose(0);
    DesktopPlatform later(profile(), "google");
    EXPECT_TRUE(later.isLoggedIn());
    EXPECT_EQ(later.info(Platform::Info::DeviceUuid), host.info(Platform::Info::DeviceUuid));
    EXPECT_NE(later.info(Platform::Info::RandomUuid), later.info(Platform::Info::RandomUuid));
}

} // namespace
