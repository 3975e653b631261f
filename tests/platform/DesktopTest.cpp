#include "app/PlatformCallbacks.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/SampleAd.h"
#include "platform/desktop/TextPanel.h"
#include "rewards/NewRewardVideoControl.h"
#include "state/DataCenter.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pixels.h"
#include "tools/dev/PlayCommands.h"
#include "util/AppSettings.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SafePath.h"
#include "util/StringUtil.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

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

// The mode of a folder that exists is its owner's: a shared one such as the system's temporary folder, which
// others may write in, is refused rather than made private, and any other is left as it was.
TEST(Profile, AnExistingFolderKeepsItsModeAndOneThatOthersMayWriteInIsRefused) {
    const TempFolder parent;
    const std::pair<mode_t, bool> cases[] = {{0755, true}, {0700, true}, {01777, false}, {0770, false}};
    for (const auto& [mode, accepted] : cases) {
        const std::string folder = parent.path() + fmt::format("mode{:o}", mode);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        ASSERT_EQ(chmod(folder.c_str(), mode), 0);
        std::string error;
        EXPECT_EQ(Profile::open(folder, error) != nullptr, accepted) << std::oct << mode;
        if (!accepted) {
            EXPECT_THAT(error, testing::HasSubstr("others may write in it"));
        }
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    }
}

// Whatever the umask that the game was started with, what it makes in the profile is its player's alone: the
// folders and files of a start, a download of a machine and a spin on it.
TEST(Profile, EverythingThatTheGameMakesInItIsPrivate) {
    const mode_t before = umask(0);
    Profile::makeNewFilesPrivate();
    {
        Driver game;
        game.options.machine = "Pirates";
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(engine::Files::isFolder(game.profile() + "Level_Pirates"));
        game.quit();
        std::vector<std::string> open;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.profile())) {
            const auto mode = static_cast<mode_t>(entry.status().permissions());
            if (mode != (entry.is_directory() ? 0700 : 0600)) {
                open.push_back(fmt::format("{} {:o}", entry.path().string(), mode));
            }
        }
        EXPECT_THAT(open, testing::IsEmpty());
    }
    umask(before);
}

// The developer tools hold a profile that they are given as the game does, so that neither plays on it while
// the other does.
TEST(Profile, TheToolsRefuseAProfileThatTheGameHolds) {
    const TempFolder folder;
    std::string error;
    const auto held = Profile::open(folder.path(), error);
    ASSERT_TRUE(held) << error;
    testing::internal::CaptureStderr();
    EXPECT_NE(runTapper({.steps = 1, .profile = folder.path()}), EXIT_SUCCESS);
    EXPECT_NE(killRepeatedly({.kills = 1, .profile = folder.path()}), EXIT_SUCCESS);
    EXPECT_NE(soakMachines({.keys = {"OrchardNew"}, .spins = 1, .profile = folder.path()}), EXIT_SUCCESS);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("already running"));
    EXPECT_EQ(engine::Files::list(folder.path()), std::vector<std::string>{SafePath::kLockFile});
}

struct Desktop : PreparedGameTest {
    void recordOutcomes(const char* notification) {
        scene()->observe(notification,
                         [this](const engine::Payload& ok) { outcomes.push_back(!ok.isEmpty()); });
    }

    /// The box in front: its title, its message and its buttons' captions.
    struct Answer {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    std::optional<Answer> answer() {
        step();
        engine::MessageBox* box = engine::MessageBox::current();
        if (!box) {
            return std::nullopt;
        }
        Answer shown{box->title(), box->message(), {}};
        for (engine::Menu* menu : findAll<engine::Menu>({}, box)) {
            for (engine::Label* caption : findAll<engine::Label>({}, menu)) {
                shown.buttons.push_back(caption->text());
            }
        }
        return shown;
    }

    DesktopPlatform host{profile(), "google"};
    PlatformCallbacks callbacks{host};
    std::vector<bool> outcomes;
};

/// Stands in for the desktop's link opener: it writes down what it was asked to open, and which process did.
/// The desktop starts the opener apart from the game and never waits for it, so while the stand-in is in
/// place this process takes in the openers that are left to run on their own, and ends and reaps each as the
/// stand-in goes, also when the test has failed before they were done: nothing that the test started runs on
/// after it, nor stays behind unreaped for whoever ran the tests to end.
struct LinkOpener {
    LinkOpener() {
        prctl(PR_GET_CHILD_SUBREAPER, &wasReaper);
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const std::string script = folder.path() + "xdg-open";
        engine::Files::writeFile(
            script,
            fmt::format("#!/bin/sh\necho $$ >> '{}'\nprintf '%s\\n' \"$@\" > '{}'\n", openers(), opened()));
        chmod(script.c_str(), 0700);
        setenv("PATH", folder.path().c_str(), 1);
    }
    ~LinkOpener() {
        for (const pid_t opener : started()) {
            // Only a child of this process is ended: any other pid may by now be another's.
            if (waitpid(opener, nullptr, WNOHANG) == 0) {
                ::kill(opener, SIGKILL);
                waitpid(opener, nullptr, 0);
            }
        }
        prctl(PR_SET_CHILD_SUBREAPER, wasReaper);
        setenv("PATH", path.c_str(), 1);
    }
    std::string opened() const { return folder.path() + "opened"; }
    std::string openers() const { return folder.path() + "openers"; }
    /// The openers started so far, each of which has written down its pid before what it opens.
    std::vector<pid_t> started() const {
        std::vector<pid_t> pids;
        for (const std::string& line :
             StringUtil::split(engine::Files::readFile(openers()).value_or(""), '\n')) {
            if (!line.empty()) {
                pids.push_back(static_cast<pid_t>(std::stol(line)));
            }
        }
        return pids;
    }
    /// The opener runs apart from the game, which does not wait for it.
    std::string awaitOpened() const {
        for (int tries = 0; tries < 200; ++tries) {
            const auto written = engine::Files::readFile(opened());
            if (written && written->ends_with('\n')) {
                return *written;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return {};
    }

    const TempFolder folder;
    const std::string path = getenv("PATH");
    int wasReaper = 0;
};

// Where a phone would open a page or another app, the desktop answers in the game with what a player can
// use here: the content's words, the settings' support address, and what it put on the clipboard (which a
// headless run has not, so it asks for a copy by hand).
TEST_F(Desktop, EachPageThatAPhoneWouldOpenHasTheGamesOwnAnswer) {
    struct Case {
        std::function<void()> ask;
        const char* title;
        std::vector<std::string> says;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {[&] { host.openStorePage(); }, "RATE US", {"Thank you for wanting to rate", "no app store"}, {"OK"}},
        {[&] { host.openPromotedApp("com.example.gems"); },
         "GEM GARDEN",
         {"Match sparkling gems", "no store to get it from"},
         {"OK"}},
        {[&] { host.openPromotedGame("https://example.com/bingo", "https://example.com/bingo"); },
         "BINGO HARBOUR",
         {"harbour town"},
         {"OK"}},
        {[&] { host.openPromotedApp("com.example.unknown"); }, "MORE GAMES", {"no other games"}, {"OK"}},
        {[&] { host.share("https://example.com/win.png", "I won 5,000,000 coins!"); },
         "SHARE",
         {"Please copy this by hand:\nI won 5,000,000 coins!"},
         {"OK"}},
        {[&] {
             host.logInOrInvite();
             step();
             engine::MessageBox::current()->choose(0);
             host.logInOrInvite();
         },
         "INVITE FRIENDS",
         {"Please copy this by hand:\nCome and spin with me in Reelhaven!"},
         {"OK"}},
        {[&] { host.exportSaveId("077926631304ff14"); },
         "SAVE PROGRESS",
         {"Please copy this by hand:\n077926631304ff14"},
         {"OK"}},
    };
    for (const Case& each : cases) {
        each.ask();
        const auto shown = answer();
        ASSERT_TRUE(shown) << each.title;
        EXPECT_EQ(shown->title, each.title);
        for (const std::string& words : each.says) {
            EXPECT_THAT(shown->message, testing::HasSubstr(words)) << each.title;
        }
        EXPECT_THAT(shown->message, testing::Not(testing::HasSubstr("On a phone"))) << each.title;
        EXPECT_EQ(shown->buttons, each.buttons) << each.title;
        pressBack();
    }
}

// The support address comes from the settings. It can be copied, and where the desktop opens links it is
// written to through a mail link that holds the address alone.
TEST_F(Desktop, SupportOffersTheSettingsAddressToCopyAndToWriteTo) {
    AppSettings::current().supportEmail = "help@games.example.com";
    std::vector<pid_t> openers;
    {
        const LinkOpener opener;
        host.openSupportEmail();
        auto shown = answer();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "SUPPORT");
        EXPECT_THAT(shown->message, testing::HasSubstr("help@games.example.com"));
        EXPECT_THAT(shown->buttons, ElementsAre("COPY", "E-MAIL", "CLOSE"));
        ASSERT_TRUE(tapLabel("E-MAIL"));
        step();
        EXPECT_EQ(opener.awaitOpened(), "mailto:help@games.example.com\n");
        EXPECT_FALSE(engine::MessageBox::current()) << "the mail program took it";
        openers = opener.started();
    }
    ASSERT_THAT(openers, testing::SizeIs(1));
    EXPECT_NE(::kill(openers.front(), 0), 0) << "the opener was ended and reaped with its stand-in";
    host.openSupportEmail();
    auto shown = answer();
    ASSERT_TRUE(shown);
    EXPECT_THAT(shown->buttons, ElementsAre("COPY", "CLOSE")) << "nothing here opens links";
    ASSERT_TRUE(tapLabel("COPY"));
    shown = answer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message, "Please copy this by hand:\nhelp@games.example.com");
    pressBack();

    AppSettings::current().supportEmail.clear();
    host.openSupportEmail();
    shown = answer();
    ASSERT_TRUE(shown);
    EXPECT_THAT(shown->message, testing::HasSubstr("no support address"));
    EXPECT_THAT(shown->buttons, ElementsAre("OK"));
}

// The privacy policy is the game's own, in a panel of the game: its headings say what stays on this
// computer and what is sent, its text runs on past the panel's window and is dragged into view, and it
// closes by its button or the back key.
TEST_F(Desktop, ThePrivacyPolicyIsAScrollingPanelOfTheGamesOwnText) {
    for (const bool byButton : {true, false}) {
        host.openPrivacyPolicy();
        step();
        auto* panel = find<TextPanel>();
        ASSERT_TRUE(panel) << describe();
        EXPECT_TRUE(shows("PRIVACY POLICY"));
        EXPECT_TRUE(shows("WHAT STAYS ON THIS COMPUTER"));
        EXPECT_TRUE(shows("WHAT IS SENT, AND WHY"));
        engine::ScrollView* page = panel->page();
        ASSERT_GT(page->contentSize().height, page->height()) << "the policy is longer than its window";
        const engine::Rect window = page->worldBounds();
        const engine::Rect panelArea = panel->childrenOf<engine::ColorLayer>().back()->worldBounds();
        EXPECT_TRUE(panelArea.contains(window.origin) && panelArea.contains({window.maxX(), window.maxY()}));
        const float before = page->offset().y;
        drag(window.center() - engine::Vec2{0, 100}, window.center() + engine::Vec2{0, 100});
        wait(1);
        EXPECT_GT(page->offset().y, before + 100) << "dragged up, the text shows what lies below";
        if (byButton) {
            ASSERT_TRUE(tapLabel("CLOSE"));
        } else {
            pressBack();
        }
        step();
        EXPECT_FALSE(find<TextPanel>());
    }
}

TEST_F(Desktop, TheStoreAsksEvenThroughThePurchaseShield) {
    // The game's store road, whose own host is the test's, takes the answers of this one.
    const auto startPurchase = [] {
        PurchaseRoad::get().buy({.kind = BuyKind::CoinStore, .productId = "pack", .keepsBooks = false});
    };
    recordOutcomes("msg_buy");
    startPurchase();
    host.buy("pack");
    SwallowTouchLayer::raise(scene());
    step();
    EXPECT_TRUE(shows("no money moves"));
    tapLabel("BUY");
    startPurchase();
    host.buy("pack");
    step();
    pressBack();
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(DataCenter::SharedDataCenter()->purchase.iapReceipt, "sandbox:pack");
}

// The store's question wears the game's dress: its title rides a ribbon over the panel's upper edge, clear of
// the question, and the title and the buttons are set in the popups' lettering.
TEST_F(Desktop, TheStoresQuestionHasItsTitleOnARibbonClearOfTheQuestion) {
    host.buy("pack");
    step();
    engine::MessageBox* box = engine::MessageBox::current();
    ASSERT_TRUE(box);
    engine::Label* title = nullptr;
    engine::Label* question = nullptr;
    std::vector<std::string> captions;
    for (engine::Label* label : findAll<engine::Label>({}, box)) {
        if (label->text() == "SANDBOX STORE") {
            title = label;
        } else if (label->text().starts_with("Buy this")) {
            question = label;
        } else if (dynamic_cast<engine::BitmapLabel*>(label)) {
            captions.push_back(label->text());
        }
    }
    ASSERT_TRUE(title && question) << describe();
    EXPECT_TRUE(dynamic_cast<engine::BitmapLabel*>(title));
    EXPECT_THAT(captions, ElementsAre("BUY", "CANCEL"));
    auto* ribbon = dynamic_cast<engine::Sprite*>(title->parent());
    ASSERT_TRUE(ribbon);
    const engine::Rect ribbonArea = ribbon->worldBounds();
    const engine::Rect questionArea = question->worldBounds();
    EXPECT_GT(ribbonArea.minY(), questionArea.maxY()) << "the ribbon stands above the question";
    EXPECT_LT(title->worldBounds().size.width, ribbonArea.size.width)
        << "the title stays within the ribbon's face";
}

// Nothing of the screen under the store's question shows around it, as a store's own sheet hides the game:
// the title of a larger popup beneath, which stood above the box's ribbon, read as a second title. Any other
// box, such as the log-in question, only dims the screen under it.
TEST_F(Desktop, TheStoresQuestionHidesThePopupUnderItWhereOtherBoxesDimIt) {
    const engine::Size world = engine::visibleSize();
    auto* saleTitle = scene()->add<engine::TextLabel>("HARVEST SALE", "", 48);
    saleTitle->setPosition(world.width / 2, world.height - 60);
    const struct {
        const char* box;
        std::function<void()> open;
        bool hides;
    } cases[] = {{"the store's question", [&] { host.buy("pack"); }, true},
                 {"the log-in question", [&] { host.logInOrInvite(); }, false}};
    for (const auto& c : cases) {
        c.open();
        step();
        ASSERT_TRUE(engine::MessageBox::current()) << c.box;
        const std::optional<bool> shows = textShowsThrough(*saleTitle, "HARVEST SALE", "COIN SALE");
        if (!shows) {
            GTEST_SKIP() << "nothing can be drawn here";
        }
        EXPECT_EQ(*shows, !c.hides) << c.box;
        engine::MessageBox::current()->choose(1);
        step();
    }
}

// The question names what the player chose on the game's screen and its price, over a picture of the goods: a
// package of the store as its card shows it, any other offer's coins or gems.
TEST_F(Desktop, TheStoresQuestionShowsTheGoodsAndThePriceOfThePackage) {
    struct Case {
        std::int64_t coins, gems;
        int cents;
        std::optional<Package> package;
        const char* question;
        const char* picture;
        BuyKind kind = BuyKind::CoinStore;
        std::int64_t base = 0, bonus = 0;
    };
    const Case cases[] = {
        {9'000'000, 0, 199, Package{Currency::Coins, 0}, "Buy 9,000,000 COINS for $1.99?",
         "MessageBox_coins1.png"},
        {0, 90, 1999, Package{Currency::Gems, 3}, "Buy 90 GEMS for $19.99?", "MessageBox_gems4.png"},
        {15'000'000, 0, 499, std::nullopt, "Buy 15,000,000 COINS for $4.99?", "MessageBox_coins.png"},
        {0, 120, 1999, std::nullopt, "Buy 120 GEMS for $19.99?", "MessageBox_gems.png"},
        {0, 0, 99, std::nullopt, "Buy this package?", nullptr},
        {540'000'000, 0, 1999, Package{Currency::Coins, 3},
         "Buy 1 WHEEL SPIN PLUS 540,000,000 COINS for $19.99?", "MessageBox_coins4.png", BuyKind::Enhance},
        // The respin offer sells its hour of repeated rounds with the coins, from a round's result or a sale
        // button.
        {6'600'000'000, 0, 9999, std::nullopt,
         "Buy 1 HOUR OF RESPINS PLUS 6,600,000,000 COINS (2,000,000,000 + 4,600,000,000 BONUS) for $99.99?",
         "MessageBox_coins.png", BuyKind::RepeatFreeSpin, 2'000'000'000, 4'600'000'000},
        {6'600'000'000, 0, 9999, std::nullopt, "Buy 1 HOUR OF RESPINS PLUS 6,600,000,000 COINS for $99.99?",
         "MessageBox_coins.png", BuyKind::StoreOverScreen},
        // The piggy bank shows its saved coins, and its break adds the VIP bonus to them.
        {20'699'700, 0, 499, std::nullopt, "Buy 20,699,700 COINS (19,714,000 + 985,700 BONUS) for $4.99?",
         "MessageBox_coins.png", BuyKind::PiggyBank, 19'714'000, 985'700}};
    for (const Case& each : cases) {
        PurchaseFields& purchase = DataCenter::SharedDataCenter()->purchase;
        purchase.buyProductId = each.package ? each.package->product().productId : "sale_package";
        purchase.grantCoinNum = each.coins;
        purchase.grantDiamondNum = each.gems;
        purchase.buyPriceCents = each.cents;
        purchase.buyKind = each.kind;
        purchase.receiptBaseNum = each.base;
        purchase.receiptBonusNum = each.bonus;
        host.buy("pack");
        step();
        engine::MessageBox* box = engine::MessageBox::current();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->message().starts_with(each.question)) << box->message();
        std::vector<std::string> pictures;
        for (engine::Sprite* sprite : findAll<engine::Sprite>({}, box)) {
            if (sprite->pictureName().starts_with("MessageBox_coins") ||
                sprite->pictureName().starts_with("MessageBox_gems")) {
                pictures.push_back(sprite->pictureName());
            }
        }
        const std::vector<std::string> expected =
            each.picture ? std::vector<std::string>{each.picture} : std::vector<std::string>{};
        EXPECT_EQ(pictures, expected) << each.question;
        pressBack();
    }
}

TEST_F(Desktop, OnlyAVideoWatchedToItsEndCounts) {
    recordOutcomes(JniGameForAndroidNS::kMsgVideoReward);
    // Each video is asked for as a feature asks, of this host, since an end that nothing asked for rewards
    // nothing.
    JniGameForAndroidNS::setPlatform(host);
    DataCenter::SharedDataCenter()->ads.adSwitch = 1;
    NewRewardVideoControl* videos = NewRewardVideoControl::SharedNewVideoControl();
    videos->showRewardVideo();
    step();
    tapLabel("SKIP");
    videos->showRewardVideo();
    wait(10);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

// The stand-in ad's clock runs down with the seconds: its number by the second, its ring smoothly, and at the
// end it goes and says that it was watched.
TEST_F(Desktop, TheAdsClockRunsDownItsSecondsAndItsEndCountsAsWatched) {
    std::vector<bool> watched;
    scene()->add<SampleAd>("REWARD VIDEO", "Watch to the end for your reward!", 4,
                           [&](bool whole) { watched.push_back(whole); });
    step();
    auto* ring = find<engine::Progress>();
    ASSERT_TRUE(ring) << describe();
    EXPECT_GT(ring->percent(), 95);
    EXPECT_TRUE(shows("4"));
    wait(2.5f);
    EXPECT_NEAR(ring->percent(), 37.5f, 3) << "a quarter of the time is left of 4 s after 2.5 s";
    EXPECT_TRUE(shows("2"));
    EXPECT_FALSE(shows("3"));
    EXPECT_TRUE(watched.empty());
    wait(2);
    EXPECT_THAT(watched, ElementsAre(true));
    EXPECT_FALSE(find<SampleAd>());
}

// With no advertiser's film to show, a video plays the game's own: the lobby's machines roll across its
// screen, under a line that says what the player gets.
TEST_F(Desktop, AVideoPlaysTheGamesOwnFilmOfItsMachines) {
    host.showMediatedRewardVideo();
    step();
    ASSERT_TRUE(find<SampleAd>());
    EXPECT_TRUE(shows("Watch to the end for your reward!"));
    const auto tiles = [this] {
        std::map<std::string, float> placed;
        for (const engine::Sprite* picture : findAll<engine::Sprite>({}, find<SampleAd>())) {
            if (picture->isShown() && picture->pictureName().starts_with("Art/tile_face_")) {
                placed.try_emplace(picture->pictureName(), picture->worldBounds().center().x);
            }
        }
        return placed;
    };
    const std::map<std::string, float> before = tiles();
    EXPECT_GE(before.size(), 5U) << "machines of the lobby";
    wait(1);
    const std::map<std::string, float> after = tiles();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, x] : before) {
        EXPECT_LT(after.at(name), x - 20) << name << " rolls by";
    }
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
