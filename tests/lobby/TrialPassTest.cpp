#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "lobby/MainMenuScene.h"
#include "lobby/OneTimesLevelLayer.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "tests/support/GameTest.h"

#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"
#include <gmock/gmock.h>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;
constexpr const char* kTrial = "Rovivazad2018"; // The pack offers a trial of the machine at its lobby place.

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

class TrialPassTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        ASSERT_TRUE(MainMenuScene::Instance());
        state().lobby.trialMachineName = kTrial;
        m_tag = LevelInfoManager::SharedLevelInfoManager()->getOneTimePassLevelTouchIdx(kTrial);
        // The download status is looked up by this tag, so no test body runs without a positive
        // one.
        ASSERT_GT(m_tag, 0);
    }
    OneTimesLevelLayer* openPass() {
        auto* pass = OneTimesLevelLayer::create(scene());
        pass->setLevelName(kTrial);
        scene()->addChild(pass);
        wait(1);
        return pass;
    }
    LEVEL_DOWNLOAD_STATUS download() const {
        return state().getDownloadStatusForTag(m_tag, static_cast<int>(eSceneId::Lobby));
    }
    bool playEnabled() { return find<engine::Menu>("menu_btn")->child<engine::MenuItem>(2)->isEnabled(); }

    int m_tag = 0;
};

TEST_F(TrialPassTest, DownloadsItsMachineOnceAndThenEntersIt) {
    DataCenter::setOneTimesPassTime(kTrial);
    OneTimesLevelLayer* pass = openPass();
    EXPECT_EQ(textOf("time"), "24:00:00");
    EXPECT_EQ(textOf("m_labContext"), "DOWNLOAD");
    ASSERT_TRUE(tapLabel("DOWNLOAD"));
    EXPECT_EQ(download(), Downloading) << "the lobby's list fetches it";
    EXPECT_FALSE(playEnabled());
    EXPECT_TRUE(pass->isDownloading());
    ASSERT_TRUE(waitUntil([this] { return textOf("m_labContext") == "PLAY NOW"; }, 30));
    // Counted once the download has ended, so a second fetch for the same tap would show here as
    // 2.
    EXPECT_EQ(server().requests("/SlotOrchard/" + std::string(kTrial)).size(), 1u);
    ASSERT_TRUE(tapLabel("PLAY NOW"));
    ASSERT_TRUE(waitUntil([] {
        return SceneManage::GetSceneIdCurr() == eSceneId::Machine && !engine::director().isChangingScene();
    }));
    EXPECT_EQ(state().getcurrLevelCvsName(), kTrial);
}

TEST_F(TrialPassTest, AFailedDownloadCanBeTriedAgain) {
    openPass();
    // Set before the tap, so that the first request already meets the fault.
    server().setFault(standin::Server::Fault::Fail, "/SlotOrchard/" + std::string(kTrial));
    ASSERT_TRUE(tapLabel("DOWNLOAD"));
    ASSERT_TRUE(waitUntil([this] { return download() == NotDownloaded; }));
    // The status falls back first; the half second gives the popup frames to follow it.
    wait(0.5f);
    EXPECT_EQ(textOf("m_labContext"), "DOWNLOAD");
    EXPECT_TRUE(playEnabled());
}

} // namespace
