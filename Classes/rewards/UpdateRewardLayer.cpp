/*
 * Shows a fixed coin gift and pays it on the press, clearing the flag that isOwed reads.
 */
#include "rewards/UpdateRewardLayer.h"

#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"

using namespace rewards;

namespace {

constexpr std::int64_t kReward = 1'500'000;

} // namespace

bool UpdateRewardLayer::isOwed() {
    return settings().getBool(kOwedKey);
}

void UpdateRewardLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("lab_coin", m_coinLabel);
}

void UpdateRewardLayer::onNodeLoaded() {
    limitWidth(m_coinLabel, kWidestAmount);
}

void UpdateRewardLayer::onPress(engine::Node* /*button*/) {
    playRewardSound();
    {
        // The braces end the payment before the lobby is told, so the messages below come after
        // coins and flag are dealt with.
        const RewardMarks::Paying paying({{kOwedKey, false}});
        Privileges::grant(PrizeKind::Coins, kReward);
    }
    announceInLobby();
    engine::post(RewardMessage::kShowFirstPurchaseSale);
    remove();
}
