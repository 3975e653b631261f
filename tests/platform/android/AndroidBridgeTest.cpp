// The bridge in a real virtual machine, which checks every JNI call. Its warnings fail the test run.
#include "platform/android/AndroidPlatform.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

/// The virtual machine handles its own faults, and never frees its heap.
extern "C" const char* __asan_default_options() {
    // The sanitizer's runtime looks this function up by its plain C name while the process starts,
    // hence the C linkage. Java code running in the machine can raise SIGSEGV as part of normal
    // work, and a sanitizer that took the signal first would end the run there.
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

constexpr const char* kBridgeClass = "com/brightkiln/reelhaven/JniBridgeCtrl";
constexpr const char* kActivityClass = "com/brightkiln/reelhaven/SlotOrchard";

/// A file of the build, given from the build's folder, of which this program is in bin/. The build's own
/// place is left out of the program, so that a compiler cache serves every checkout of the tree.
std::string inBuild(const char* path) {
    // Resolving the link gives the program's real path, and the two parent steps drop its name and
    // then bin/: /b/bin/tests gives /b. An absolute path passed in would replace the folder
    // altogether.
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / path).string();
}

/// A process can start only one.
JavaVM& virtualMachine() {
    // The static's initializer runs on the first call and once only, even with several threads
    // calling, so later tests share the machine that the first one started.
    static JavaVM* const vm = [] {
        // JavaVMOption holds bare pointers into these strings, so they must stay alive and unmoved
        // until JNI_CreateJavaVM returns. They are not const because the option's field is a plain
        // char pointer.
        std::string texts[] = {"-Xcheck:jni", "-XX:-UsePerfData",
                               "-Djava.class.path=" + inBuild(STAND_IN_JAR),
                               "-Dbridge.library=" + inBuild(BRIDGE_LIBRARY)};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) {
            options.push_back({text.data(), nullptr});
        }
        // JNI_FALSE stands for ignoreUnrecognized: a misspelt option makes the start fail instead
        // of being passed over.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(),
                                 JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        // The function returns a reference, so without a machine there is nothing to hand back,
        // and the whole run ends. On success the calling thread is left attached to the machine.
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK) {
            std::abort();
        }
        return created;
    }();
    return *vm;
}

// The reports are mocked, while the questions have fixed answers, so that a strict mock doesn't
// object when they are asked. The answers differ from one another and come back in the text that
// callNatives returns.
struct MockListener : PlatformListener {
    using Text = const std::string&;
    MOCK_METHOD(void, onPurchaseReceipt, (Text, Text, Text), (override));
    MOCK_METHOD(void, onPurchaseResult, (bool), (override));
    MOCK_METHOD(void, onRewardVideoComplete, (bool), (override));
    MOCK_METHOD(void, onSocialUser, (Text, Text, Text), (override));
    MOCK_METHOD(void, onSocialLogin, (bool), (override));
    MOCK_METHOD(void, onSocialLogout, (bool), (override));
    MOCK_METHOD(void, onFriendsInvited, (bool), (override));
    MOCK_METHOD(void, onGiftSent, (bool), (override));
    MOCK_METHOD(void, onCommunityLink, (Text), (override));
    MOCK_METHOD(void, onPushToken, (Text), (override));
    MOCK_METHOD(void, onRemoteConfig, (Text, Text), (override));
    std::string adAppId() override { return "app"; }
    std::string adInterstitialId() override { return "interstitial"; }
    std::string adRewardId() override { return "reward"; }
    int adSwitchFlag() override { return 1; }
    int secondsToFullBonus() override { return 1800; }
};

struct AndroidBridge : testing::Test {
    AndroidBridge() {
        // The machine outlives the test, and a test may leave another state behind. The members
        // are already constructed when this body runs, although they are declared below it.
        setActivity("running");
        takeLog();
    }
    void setActivity(const std::string& state) { activity.call("setState", state); }
    // Reading also empties the log: tests that compare it twice expect only the later calls the
    // second time.
    std::string takeLog() { return bridge.call<std::string>("takeLog"); }

    AndroidPlatform host{virtualMachine()};
    jni::JavaCaller bridge{virtualMachine(), kBridgeClass};
    jni::JavaCaller activity{virtualMachine(), kActivityClass};
};

TEST_F(AndroidBridge, StoreAndSocialCallsReachTheBridgeClass) {
    host.buy("pack_1");
    EXPECT_TRUE(host.isLoggedIn());
    host.logInOrInvite();
    host.logOut();
    host.inviteFriends("1,2");
    host.sendGift("coins", "3,");
    // The emoji lies outside the 16-bit range: four bytes in UTF-8, a surrogate pair in a Java
    // string. It comes back intact only if both conversions handle that.
    host.share("link", "I won 🎰");
    // An entry is the Java method's name with its arguments joined by a comma and a space, so the
    // last comma in fbSendGift[coins, 3,] belongs to the argument itself. Comparing one string
    // checks the order of the calls too.
    EXPECT_EQ(takeLog(), "jniBuyItem[pack_1] jniGetFacebookStatus[] jniFbLoginOrInvite[] jniFbLogOut[] "
                         "fbInviteFriends[1,2] fbSendGift[coins, 3,] jniFbShare[link, I won 🎰]");
}

TEST_F(AndroidBridge, AdsAndPagesReachTheActivity) {
    host.announceInterstitial("lobby");
    EXPECT_TRUE(host.hasInterstitial(1));
    host.showInterstitial(2);
    host.showMediatedInterstitial();
    EXPECT_TRUE(host.hasRewardVideo(3));
    host.showRewardVideo(4);
    // The one false among the yes-or-no answers here, so a bridge that always said true would
    // fail.
    EXPECT_FALSE(host.hasMediatedRewardVideo());
    host.showMediatedRewardVideo();
    EXPECT_EQ(host.adInterval(), 90);
    EXPECT_EQ(takeLog(), "jniSendInterstitialType[lobby] jniGetAdsCacheStatus[1] jniShowInterstitial[2] "
                         "jniDisplayMediationAds[] jniGetRewardVideoStatus[3] jniShowRewardVideo[4] "
                         "jniGetMediationRewardVideoStatus[] jniDisplayMediationRewardVideo[]");

    host.openStorePage();
    EXPECT_TRUE(host.isRatingRewarded());
    host.openSupportEmail();
    host.inviteByEmail();
    host.openPrivacyPolicy();
    EXPECT_TRUE(host.isAppInstalled("a"));
    host.openPromotedApp("b");
    host.openPromotedGame("c", "d");
    host.exportSaveId("e");
    host.remindOfBonusIn(600);
    EXPECT_EQ(takeLog(), "jniRateOnGooglePlay[] getJniRateRewardsTag[] jniSendEmail[] jniInvateFriendEmail[] "
                         "jniOpenPrivacyPlicyUrl[] jniAdjustPromAction[a] jniPromAction[b] "
                         "jniOpenGamePromUrl[c, d] jniSendUuid[e] sendJniGameExitFlag[600]");
}

TEST_F(AndroidBridge, AnalyticsAndMarksReachTheActivity) {
    using enum Platform::Signal;
    for (const auto signal :
         {AdShown, SocialLogin, SpinStopMode, SpinNormalMode, UserSessionStart, ExitGame}) {
        host.signal(signal);
    }
    for (const auto mark : {Platform::Mark::LeftWithHomeKey, Platform::Mark::AdFinishedWhileAway}) {
        EXPECT_TRUE(host.isMarked(mark));
        host.clearMark(mark);
    }
    EXPECT_EQ(takeLog(), "JniAdjustEventAds[] sendJniFbLogin[] sendJniSpinStopMode[] sendJniSpinNormalMode[] "
                         "initJniParseUser[] onJniExitGame[] jniGetIsHomeKey[] jniSetHomeKeyValue[] "
                         "jniGetAdsShowOver[] jniSetAdsShowOverValue[]");

    host.trackNamedEvent("a");
    host.trackTokenEvent("b", "{}");
    // Too large for 32 bits: cut to an int on the way, it would be logged as 705032704.
    host.trackCategoryEvent("c", "d", "e", 5'000'000'000);
    host.trackRevenue(5);
    host.trackPurchase("f", "g", 499, "h");
    host.trackLevel("i", 7);
    host.trackUserPurchase(8);
    host.trackUserState(1, 2, 3, 4);
    EXPECT_EQ(takeLog(),
              "jniSendFirebaseEventName[a] JniAdjustEventTrack[b, {}] sendJniTrackerMsg[c, d, e, 5000000000] "
              "JniAdjustEventPurchase[5] jniSendFacebookIapType[f, g, 499, h] sendJniUMLevelTracker[i, 7] "
              "sendJniParseInappData[8] sendJniParseInfo[1, 2, 3, 4]");
}

TEST_F(AndroidBridge, ReadsFactsOnAnyThreadWithoutPilingUpReferences) {
    using enum Platform::Info;
    const std::pair<Platform::Info, const char*> facts[] = {
        {DeviceUuid, "uuid"},   {DeviceUuidNew, "new-uuid"}, {VersionName, "1.2.3"},
        {Market, "amazon"},     {DeviceId, "android-id"},    {AdvertisingId, ""},
        {RandomUuid, "random"}, {PackagePath, "/app.apk"}};
    const auto readAll = [&] {
        for (const auto& [which, expected] : facts) {
            EXPECT_EQ(host.info(which), expected);
        }
    };
    // This makes 1600 reads on a thread that never returns to Java, so local references would pile
    // up unless released, and the JNI checks warn of that.
    for (int round = 0; round < 200; ++round) {
        readAll();
    }
    // A new thread starts out unattached to the machine, so the reads must work from there too.
    // Joining at once keeps the captured fixture and table alive while it runs.
    std::thread(readAll).join();
}

TEST_F(AndroidBridge, WhatJavaLacksOrThrowsGivesDefaults) {
    for (const char* state : {"gone", "unreachable", "failing"}) {
        setActivity(state);
        EXPECT_EQ(host.info(Platform::Info::DeviceUuid), "") << state;
        // This question goes to the bridge class, so the activity's state must not change its
        // answer. Coming straight after the read, it would also suffer from an exception left
        // pending.
        EXPECT_TRUE(host.isLoggedIn()) << state;
    }
    EXPECT_EQ(bridge.call<int>("noSuchMethod", std::string("text")), 0);
    EXPECT_FALSE(jni::JavaCaller(virtualMachine(), "no/such/Class").call<bool>("jniGetFacebookStatus"));
    EXPECT_EQ(
        jni::JavaCaller(virtualMachine(), kActivityClass, "noSuchGetter").call<int>("getJniAdsInterval"), 0);
}

TEST_F(AndroidBridge, NativesReachTheListenerUntilItDisconnects) {
    // With the strict mock and the sequence, an unexpected, repeated or misplaced report fails the
    // test.
    testing::StrictMock<MockListener> game;
    const testing::InSequence inOrder;
    EXPECT_CALL(game, onPurchaseReceipt("receipt", "", "order"));
    EXPECT_CALL(game, onPurchaseResult(true));
    EXPECT_CALL(game, onRewardVideoComplete(false));
    EXPECT_CALL(game, onSocialUser("Zoë 🍒", "42", "token"));
    EXPECT_CALL(game, onSocialLogin(true));
    EXPECT_CALL(game, onSocialLogout(false));
    EXPECT_CALL(game, onFriendsInvited(true));
    EXPECT_CALL(game, onGiftSent(false));
    EXPECT_CALL(game, onCommunityLink("link"));
    EXPECT_CALL(game, onPushToken("push"));
    EXPECT_CALL(game, onRemoteConfig("key", "value"));

    host.setListener(&game);
    EXPECT_EQ(bridge.call<std::string>("callNatives"), "[app, interstitial, reward, 1800, 1]");
    // The listener is a local that dies before the fixture's host, so it must be disconnected
    // here. Each expectation allows one call, so a report still reaching it in the second round
    // would fail.
    host.setListener(nullptr);
    EXPECT_EQ(bridge.call<std::string>("callNatives"), "[, , , 0, 0]");
}

} // namespace
