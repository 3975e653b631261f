#pragma once

#include "platform/Platform.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

/// A host that does what a test tells it to. It records every request, answers questions from its public
/// fields, and sends later answers only through `game()` or the short cuts below.
class TestPlatform : public Platform {
public:
    /// One request: the name of Platform's operation, and its arguments as texts.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;

        bool operator==(const Call&) const = default;
    };

    std::map<Info, std::string> facts = {
        {Info::DeviceUuid, "test-device"},  {Info::DeviceUuidNew, "test-device-new"},
        {Info::VersionName, "1.0.0"},       {Info::Market, "google"},
        {Info::DeviceId, "test-device-id"}, {Info::AdvertisingId, "test-advertising-id"}};
    std::set<Mark> marks;
    std::set<std::string> installedApps;
    bool loggedIn = false;
    bool interstitialReady = false;
    bool videoReady = false;
    /// The networks that have a video while `videoReady` is false.
    std::set<int> videoNetworks;
    std::vector<Call> calls;

    /// The game's side of the bridge, from launch to the end of the run.
    PlatformListener& game() const { return *listener(); }
    /// The store's answer, with a receipt when it is a yes.
    void finishPurchase(bool ok = true);
    void finishVideo(bool watched = true) { game().onRewardVideoComplete(watched); }
    /// Logs a sample account in, or fails to.
    void finishLogin(bool ok = true);
    /// Answers the requests so far as a player would, and forgets them: a purchase goes through when `buys`
    /// says so, a video is watched, and a login fails. Whoever asks may wait for the answer behind a shield.
    void answerPending(const std::function<bool()>& buys);
    /// Whether a purchase, a video or a login asked for so far waits for its answer.
    bool awaitsAnswer() const;

    int count(std::string_view name) const;
    /// The arguments of the latest request of that name; none when there was none.
    std::vector<std::string> last(std::string_view name) const;
    /// Whether the analytics event of that name or token was sent.
    bool tracked(const std::string& event) const;

    std::string info(Info which) override;
    bool isMarked(Mark mark) override { return marks.contains(mark); }
    void clearMark(Mark mark) override { marks.erase(mark); }
    bool isLoggedIn() override { return loggedIn; }
    bool hasInterstitial(int) override { return interstitialReady; }
    bool hasRewardVideo(int network) override { return videoReady || videoNetworks.contains(network); }
    bool hasMediatedRewardVideo() override { return videoReady; }
    bool isAppInstalled(const std::string& package) override { return installedApps.contains(package); }

    using Text = const std::string&;
    void buy(Text productId) override { record(__func__, productId); }
    void logInOrInvite() override { record(__func__); }
    void logOut() override { record(__func__); }
    void inviteFriends(Text friendIds) override { record(__func__, friendIds); }
    void inviteByEmail() override { record(__func__); }
    void sendGift(Text itemType, Text friendIds) override { record(__func__, itemType, friendIds); }
    void share(Text pictureLink, Text message) override { record(__func__, pictureLink, message); }
    void announceInterstitial(Text placement) override { record(__func__, placement); }
    void showInterstitial(int provider) override { record(__func__, provider); }
    void showMediatedInterstitial() override { record(__func__); }
    void showRewardVideo(int provider) override { record(__func__, provider); }
    void showMediatedRewardVideo() override { record(__func__); }
    void openStorePage() override { record(__func__); }
    void openSupportEmail() override { record(__func__); }
    void openPrivacyPolicy() override { record(__func__); }
    void openPromotedApp(Text package) override { record(__func__, package); }
    void openPromotedGame(Text app, Text link) override { record(__func__, app, link); }
    void exportSaveId(Text saveId) override { record(__func__, saveId); }
    void remindOfBonusIn(int seconds) override { record(__func__, seconds); }
    void signal(Signal which) override { record(__func__, static_cast<int>(which)); }
    void trackNamedEvent(Text name) override { record(__func__, name); }
    void trackTokenEvent(Text token, Text extras) override { record(__func__, token, extras); }
    void trackCategoryEvent(Text category, Text action, Text label, int64_t value) override {
        record(__func__, category, action, label, value);
    }
    void trackRevenue(int dollars) override { record(__func__, dollars); }
    void trackPurchase(Text buyType, Text productId, int price, Text udid) override {
        record(__func__, buyType, productId, price, udid);
    }
    void trackLevel(Text name, int level) override { record(__func__, name, level); }
    void trackUserPurchase(int value) override { record(__func__, value); }
    void trackUserState(int first, int second, int third, int fourth) override {
        record(__func__, first, second, third, fourth);
    }

private:
    static std::string text(Text value) { return value; }
    static std::string text(int64_t value) { return std::to_string(value); }

    template <class... Args>
    void record(const char* name, const Args&... arguments) {
        calls.push_back({name, {text(arguments)...}});
    }

    int m_uuidCount = 0;
};
