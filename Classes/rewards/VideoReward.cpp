#include "rewards/VideoReward.h"

#include "rewards/RewardServices.h"

using namespace rewards;

void VideoReward::setLabCoin() {
    m_reward = kMachineCoins;
    showAmount(m_coinLabel, m_reward);
}

void VideoReward::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("lab_video_reward", m_coinLabel);
}

void VideoReward::onNodeLoaded() {
    showAmount(m_coinLabel, m_reward);
}

void VideoReward::onPress(engine::Node* /*button*/) {
    playClickSound();
    playRewardSound();
    Privileges::grant(PrizeKind::Coins, m_reward);
    announceCoins();
    remove();
}
