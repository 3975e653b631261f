#include "tools/driver/TestPlatform.h"

#include <algorithm>
#include <utility>

void TestPlatform::finishPurchase(bool ok) {
    if (ok) {
        game().onPurchaseReceipt("test-receipt", "test-signature", "test-order-" + text(count("buy")));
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
