#include "tools/driver/TestPlatform.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fmt/format.h>
#include <unistd.h>
#include <utility>

namespace {

/// The store gives every payment an id of its own, and the game grants an id once: unique also across the
/// runs of the game that play on one profile, each in a process of its own.
std::string nextOrderId() {
    static std::atomic<int> orders = 0;
    static const auto started = std::chrono::steady_clock::now().time_since_epoch().count();
    return fmt::format("test-order-{}-{}-{}", ::getpid(), started, ++orders);
}

} // namespace

void TestPlatform::finishPurchase(bool ok) {
    if (ok) {
        // The store gives every payment an id of its own, and the game pays an id once.
        game().onPurchaseReceipt("test-receipt", "test-signature", nextOrderId());
    }
    game().onPurchaseResult(ok);
}

void TestPlatform::finishLogin(bool ok) {
    loggedIn = ok;
    if (ok) {
        game().onSocialUser("Test Player", "1000", "test-token");
    }
    game().onSocialLogin(ok);
}

void TestPlatform::answerPending(const std::function<bool()>& buys) {
    for (const Call& call : std::exchange(calls, {})) {
        if (call.name == "buy") {
            finishPurchase(buys());
        } else if (call.name == "showRewardVideo" || call.name == "showMediatedRewardVideo") {
            finishVideo();
        } else if (call.name == "logInOrInvite") {
            finishLogin(false);
        }
    }
}

bool TestPlatform::awaitsAnswer() const {
    // The requests that answerPending answers.
    constexpr std::array kQuestions{"buy", "showRewardVideo", "showMediatedRewardVideo", "logInOrInvite"};
    return std::ranges::any_of(calls, [&kQuestions](const Call& call) {
        return std::ranges::find(kQuestions, call.name) != kQuestions.end();
    });
}

int TestPlatform::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls, name, &Call::name));
}

std::vector<std::string> TestPlatform::last(std::string_view name) const {
    const auto call = std::ranges::find(calls.rbegin(), calls.rend(), name, &Call::name);
    return call == calls.rend() ? std::vector<std::string>() : call->arguments;
}

bool TestPlatform::tracked(const std::string& event) const {
    return std::ranges::any_of(calls, [&](const Call& call) {
        return (call.name == "trackNamedEvent" || call.name == "trackTokenEvent") &&
               call.arguments[0] == event;
    });
}

std::string TestPlatform::info(Info which) {
    return which == Info::RandomUuid ? "test-uuid-" + text(++m_uuidCount) : facts[which];
}
