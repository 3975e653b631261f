/*
 * Shows the present that FBCommunityMode holds for the pending link, or an apology when there is
 * none, and settles the link on a press. The labels are filled once, in onNodeLoaded, while the
 * press reads the present afresh. The popup is removed by a message, which the press and
 * FBCommunityMode both send.
 */
#include "social/FBCommunityLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "social/FBCommunityMode.h"
#include "state/AmountText.h"
#include "store/StoreMessages.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCollectTag = 1;
constexpr int kCloseTag = 2;

} // namespace

void FBCommunityLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("label_title", m_title);
    layout.member("label_reward_info", m_amount);
    layout.member("label_reward", m_sentence);
    layout.member("sprite_coin", m_coinIcon);
    layout.member("sprite_gem", m_gemIcon);
    layout.callback("pressBtn", this, &FBCommunityLayer::onPressBtn);
}

void FBCommunityLayer::onNodeLoaded() {
    const auto& present = FBCommunityMode::SharedFBCommunityMode()->getReward();
    m_title->setText(present ? "Fantastic!" : "Oops, sorry!");
    m_sentence->setText(present ? "were added to your balance." : "The gift has been redeemed.");
    m_amount->setText(AmountText::changeNumToString(present ? present->amount : 0));
    m_amount->setVisible(present.has_value());
    // With no present both icons stay hidden, as the amount does.
    m_coinIcon->setVisible(present && !present->isGems);
    m_gemIcon->setVisible(present && present->isGems);
}

void FBCommunityLayer::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
    observe(FBCommunityMode::kMsgClosePopup, [this] { removeFromParent(); });
}

void FBCommunityLayer::onPressBtn(engine::Node* button) {
    playClickSound();
    if (button->tag() != kCollectTag && button->tag() != kCloseTag) {
        return;
    }
    FBCommunityMode* community = FBCommunityMode::SharedFBCommunityMode();
    // A copy, taken before addReward empties the mode's present; the effects below still need it.
    // Without a present, addReward marks the pending link as used up.
    const auto present = community->getReward();
    community->addReward();
    if (present) {
        engine::post(StoreMessage::kBalanceEffect, present->isGems ? StoreMessage::kGems : engine::Payload());
        sound().playEffectMusic(kRewardSound);
        engine::post(StoreMessage::kCountBalanceUp);
    }
    // Comes back to the observer set in onEnter, which removes this popup.
    engine::post(FBCommunityMode::kMsgClosePopup);
}
