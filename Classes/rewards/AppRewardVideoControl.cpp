/*
 * Shows rewarded videos from the host's numbered sources, keeping the place in the turn between
 * calls.
 */
#include "rewards/AppRewardVideoControl.h"

#include "rewards/NewRewardVideoControl.h"
#include "rewards/RewardServices.h"

using namespace rewards;

namespace {

enum Source { Vungle, AdColony, UnityAds, AppLovin, Chartboost, LastInTurn, Last };

bool show(int source) {
    const bool isLoaded = host::getRewardVideoStatus(source);
    if (isLoaded) {
        // Its end is told as any video's is, and rewards only when it was awaited.
        NewRewardVideoControl::SharedNewVideoControl()->awaitVideoEnd();
        host::showRewardVideo(source);
    }
    return isLoaded;
}

} // namespace

AppRewardVideoControl* AppRewardVideoControl::SharedAppRewardVideoControl() {
    return &engine::Registry::get<AppRewardVideoControl>();
}

void AppRewardVideoControl::appShowRewardVideo() {
    m_foundNoVideo = false;
    while (m_nextSource <= LastInTurn) {
        // Advanced before the attempt, so that the next source is up whether or not this one had a
        // video.
        const int source = m_nextSource++;
        if (show(source)) {
            if (source >= Chartboost) {
                m_nextSource = Vungle;
            }
            return;
        }
        // Without a video up to here the search ends; the next call goes on with the source behind
        // this one.
        if (source == AppLovin) {
            m_foundNoVideo = true;
            return;
        }
    }
}

void AppRewardVideoControl::displayAdmobVideo(int source) {
    if (!show(source)) {
        m_foundNoVideo = true;
    }
    m_nextSource = Vungle;
}

bool AppRewardVideoControl::getRewardVideoStatus() const {
    // Also asks the last source, which the turns leave out and displayAdmobVideo can reach by
    // number.
    for (int source = Vungle; source <= Last; ++source) {
        if (host::getRewardVideoStatus(source)) {
            return true;
        }
    }
    return false;
}
