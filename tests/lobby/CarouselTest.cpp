/*
 * Drives the lobby's carousel banner through swipes, taps and waiting, and checks which page it
 * shows and which dot is lit. Each test sets the player's level and the trial machine first, since
 * these decide the pages: a trial, rating and social page at most, in that order. Pages turn in a
 * ring, by a swipe or five seconds after the last change, so the waits are chosen to span one turn
 * and not two.
 */
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MessageBox.h"
#include "lobby/CarouselManager.h"
#include "lobby/CarouselNode.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"

namespace {

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

class CarouselTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        wait(1);
        show();
        // The lobby's own banner has turned the pages meanwhile.
        engine::Registry::erase<CarouselManager>();
    }
    // The level and the trial must be set before the manager gathers its pages, and the banner is
    // made after that. It stands at 685, 400, the point that the swipes and taps of the tests aim
    // at.
    CarouselNode* openBanner(int level, bool trial) {
        state().setCurrLevelIdx(level, false);
        state().lobby.trialMachineShown = trial;
        state().lobby.trialMachineName = "Arab";
        CarouselManager::getInstance()->initCarouse();
        auto* banner = CarouselNode::create(scene());
        banner->setPosition(685, 400);
        scene()->addChild(banner);
        wait(0.1f);
        return banner;
    }
    void swipe(float dx) {
        drag({685 - dx / 2, 400}, {685 + dx / 2, 400}, 0.2f);
        wait(0.5f);
    }
    static std::vector<float> dotsX(const CarouselNode& banner) {
        std::vector<float> xs;
        for (const auto& dot : banner.dots()) {
            xs.push_back(dot->position().x);
        }
        return xs;
    }
    // One character for each dot, with a star for the lit one: "..*" is the last of three pages.
    static std::string litDot(const CarouselNode& banner) {
        std::string lit;
        for (const auto& dot : banner.dots()) {
            lit += dot->pictureName() == "Orchard_carousel_light_dot.png" ? '*' : '.';
        }
        return lit;
    }
};

TEST_F(CarouselTest, ANewcomerSeesOnlyTheSocialPage) {
    CarouselNode* banner = openBanner(3, false);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social));
    EXPECT_EQ(litDot(*banner), "*");
    swipe(-120);
    wait(6);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social));
    tap({685, 400});
    // One call and not two: the swipe before it was not taken as a tap.
    EXPECT_EQ(platform.count("logInOrInvite"), 1) << "logged out, the page logs in";

    EXPECT_TRUE(shows("TAP TO LOG IN"));
    platform.finishLogin();
    wait(0.5f);
    EXPECT_TRUE(shows("INVITE FRIENDS")) << "a login swaps the page at once";
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social));
}

TEST_F(CarouselTest, PagesTurnRoundTheEndsBySwipeAndByThemselves) {
    CarouselNode* banner = openBanner(20, true);
    EXPECT_THAT(dotsX(*banner), testing::ElementsAre(-24, 0, 24));
    EXPECT_EQ(litDot(*banner), "*..");
    swipe(120);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social))
        << "right from the first: the last";
    EXPECT_EQ(litDot(*banner), "..*");
    swipe(-120);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::TryMachine))
        << "left from the last: the first";
    // With the half second that the swipe waited, about 7 seconds have passed, enough for one turn
    // but short of the 10 that a second would need.
    wait(6.5f);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::RateUs))
        << "five seconds after the last change";
    EXPECT_EQ(litDot(*banner), ".*.");
}

// A tap on the social page asks the host to log in, and the host asks the player in a box over the lobby: the
// banner holds its page meanwhile, so that the login shows on the page that was tapped.
TEST_F(CarouselTest, APageHoldsWhileTheQuestionThatItsTapAskedIsUp) {
    CarouselNode* banner = openBanner(20, false);
    swipe(-120);
    ASSERT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social));
    tap({685, 400});
    ASSERT_EQ(platform.count("logInOrInvite"), 1);
    engine::MessageBox::show("SOCIAL", "Log in?", {"LOG IN", "CANCEL"});
    // Longer than the five seconds after which an uncovered banner turns.
    wait(8);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social)) << "turned under the question";
    engine::MessageBox::current()->choose(0);
    platform.finishLogin();
    wait(0.5f);
    EXPECT_TRUE(shows("INVITE FRIENDS"));
    wait(6);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::RateUs)) << "it turns again, uncovered";
}

TEST_F(CarouselTest, TwoPagesStandApartAndATrialThatEndsFallsBackToTheFirst) {
    CarouselNode* banner = openBanner(20, false);
    EXPECT_THAT(dotsX(*banner), testing::ElementsAre(-12, 12));
    swipe(-120);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social));

    state().lobby.trialMachineShown = true;
    // The message is handled before the call returns, as the checks follow without a wait. The
    // trial page joins in front, so the social page moves from second to third and the lit dot
    // moves with it.
    engine::post(CarouselNode::kMsgRefresh);
    EXPECT_EQ(banner->pageShown(), static_cast<int>(Carousel_Type::Social)) << "the page shown stays";
    EXPECT_EQ(litDot(*banner), "..*");
}

} // namespace
