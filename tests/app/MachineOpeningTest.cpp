#include "app/MachineLauncher.h"
#include "app/TransitionLayer.h"
#include "engine/io/Files.h"
#include "machine/screen/GameMainLayer.h"
#include "tests/support/GameTest.h"
#include "util/SceneManage.h"

namespace {

using MachineOpening = GameTest;

// The transition parses the machine's layouts, the bars' and the fonts that they name before the frame that
// builds its screen: files spoilt in front of them afterwards, unannounced, are not what the build reads.
TEST_F(MachineOpening, TheScreenIsBuiltFromWhatTheTransitionParsed) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(MachineLauncher::select("OrchardNew"));
    SceneManage::switchThroughTransition(eSceneId::Machine);
    wait(1.2f);
    ASSERT_TRUE(TransitionLayer::Instance());
    ASSERT_FALSE(GameMainLayer::Instance());
    const char* spoilt[] = {"GameScreenOrchardNew.ccbi", "Orchard_GameMainUp.ccbi", "Fonts/20_ffffff.fnt"};
    for (const char* file : spoilt) {
        ASSERT_TRUE(engine::Files::writeFile(profile() + file, "{"));
    }
    EXPECT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 5));
    for (const char* file : spoilt) {
        engine::Files::remove(profile() + file);
    }
    engine::Files::shared().contentChanged();
}

} // namespace
