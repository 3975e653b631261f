#include "rewards/UpdateRewardLayer.h"

#include "rewards/RewardServices.h"

using namespace rewards;

namespace {

constexpr std::int64_t kReward = 1'500'000;

} // namespace

void UpdateRewardLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("lab_coin", m_coinLabel);
}

void UpdateRewardLayer::onNodeLoaded() {
    limitWidth(m_coinLabel, kWidestAmount);
}

void UpdateRewardLayer::onPress(engine::Node* /*button*/) {
    playRewardSound();
    Privileges::grant(PrizeKind::Coins, kReward);
    announceInLobby();
    engine::post(RewardMessage::kShowFirstPurchaseSale);
    remove();
}
