/*
 * Takes the server's reply out of the download service, pays its coins and gems, and only then
 * fills the labels. The amounts stay in members, so that the later button press knows which
 * balances to announce on the screen beneath. The payment doesn't depend on that press.
 */
#include "rewards/PromCodeRewardLayer.h"

#include "machine/screen/ScreenMessages.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"

using namespace rewards;

void PromCodeRewardLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("lab_coin", m_coinLabel);
    layout.member("lab_diamond", m_gemLabel);
}

void PromCodeRewardLayer::onNodeLoaded() {
    DataUploadAndDownload& service = *DataUploadAndDownload::getInstance();
    // Exchanging the reply for an empty one means that another layer can't pay it again. A text
    // that doesn't parse becomes an empty Json.
    const auto reply = engine::Json::parse(std::exchange(service.promReply, {})).value_or(engine::Json());
    m_coins = serverAmount(reply["moneyNum"].asString());
    m_gems = serverAmount(reply["gemNum"].asString());
    {
        // The coins, the gems and the code's use in one step: until the server confirms the drop, the code is
        // refused here and its drop sent again.
        const RewardMarks::Paying paying(
            {{DataUploadAndDownload::kPaidCodeKey, DataUploadAndDownload::paidCodesWith(service.promCode)}});
        Privileges::grant(PrizeKind::Coins, m_coins);
        Privileges::grant(PrizeKind::Gems, m_gems);
    }
    // Must follow the block above: the code is marked as paid, together with its prizes, before
    // the server is asked to drop it.
    service.deletePromCode();

    showAmount(m_coinLabel, m_coins);
    showAmount(m_gemLabel, m_gems);
    limitWidth(m_coinLabel, kWidestAmount);
    limitWidth(m_gemLabel, kWidestAmount);
}

void PromCodeRewardLayer::onPress(engine::Node* /*button*/) {
    switch (gameState().getSceneType()) {
    case SCENE_TYPE::Machine:
        announce(ScreenMessage::kBalanceGained);
        break;
    case SCENE_TYPE::Lobby:
    case SCENE_TYPE::VipRoom:
    case SCENE_TYPE::QuestMap:
        announce(StoreMessage::kBalanceEffect);
        // Posted once after the effects, whether one balance grew or both.
        engine::post(StoreMessage::kCountBalanceUp);
        break;
    default:
        break;
    }
    remove();
}

void PromCodeRewardLayer::announce(const char* notification) const {
    playRewardSound();
    // An amount of zero stays silent: 500 coins and 0 gems post the coin notification alone.
    if (m_coins > 0) {
        engine::post(notification);
    }
    if (m_gems > 0) {
        engine::post(notification, StoreMessage::kGems);
    }
}
