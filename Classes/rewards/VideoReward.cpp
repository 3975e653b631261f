/*
 * Records a video's coins as owed when the popup loads and pays them on the press, setting the
 * record back to 0. payOwed pays a record above 0 that an earlier run left behind.
 */
#include "rewards/VideoReward.h"

#include "engine/core/Log.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"

using namespace rewards;

void VideoReward::owe(std::int64_t coins) {
    RewardMarks::shared().store({kOwedKey, coins});
}

void VideoReward::pay(std::int64_t coins) {
    const RewardMarks::Paying paying({{kOwedKey, std::int64_t{0}}});
    Privileges::grant(PrizeKind::Coins, coins);
}

void VideoReward::payOwed() {
    if (const std::int64_t owed = settings().getInt64(kOwedKey); owed > 0) {
        engine::log::info(
            "The coins of a watched video, {}, were not collected before the game ended; paying them", owed);
        pay(owed);
    }
}

void VideoReward::setLabCoin() {
    m_reward = kMachineCoins;
    // Overwrites the 200,000 recorded on load, so that payOwed would pay the same 800,000 that the
    // label shows.
    owe(m_reward);
    showAmount(m_coinLabel, m_reward);
}

void VideoReward::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("lab_video_reward", m_coinLabel);
}

void VideoReward::onNodeLoaded() {
    owe(m_reward);
    showAmount(m_coinLabel, m_reward);
}

void VideoReward::onPress(engine::Node* /*button*/) {
    playClickSound();
    playRewardSound();
    pay(m_reward);
    announceCoins();
    remove();
}
