/*
 * Decides when the scratch card button may stand on the root layer, and either puts it there or
 * books another look through the screen's timers. The number of offers and the time of the last
 * one are read from the settings. Button and popup are found by their root tags, so no pointer to
 * either is kept here, and the tag checks keep a second copy from being added.
 */
#include "machine/screen/events/ScratchCardOffer.h"

#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "minigames/ScratchCardLayer.h"
#include "minigames/ScratchCardNode.h"
#include "minigames/ScratchCards.h"
#include "quests/QuestDataManager.h"
#include "rewards/NewRewardVideoControl.h"
#include "state/RecordBounds.h"
#include "tables/CsvUtil.h"
#include "util/JniGameForAndroidNS.h"

using namespace machine;

namespace {

constexpr int kSecondsBetweenOffers = 900;
constexpr float kRetrySeconds = 30;

bool hasOffersLeft() {
    constexpr int kMostOffers = 3;
    return settings().getInt("scratch_card_video_show_times") < kMostOffers;
}

bool isVideoAvailable() {
    return CsvUtil::sharedCsvUtil()->getMapAdsSize() != 0 &&
           !settings().getBool(DataCenter::kBoughtSomethingKey) &&
           NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
}

} // namespace

void ScratchCardOffer::addScratchCardLayer() {
    constexpr int kPopupZOrder = 128;
    if (!rootLayer().child(RootTag::kScratchCardPopup)) {
        rootLayer().addChild(ScratchCardLayer::create(&m_screen), kPopupZOrder, RootTag::kScratchCardPopup);
    }
}

void ScratchCardOffer::updateScratchCardVideo() {
    m_screen.runLater(&ScratchCardOffer::addScratchCardVideoNode);
}

void ScratchCardOffer::addScratchCardVideoNode() {
    if (rootLayer().child(RootTag::kScratchCardButton)) {
        return;
    }
    // Seconds until the next offer may show, zero or less once it is due: an offer shown 300
    // seconds ago gives 600, and the next look is then booked 600 seconds ahead.
    const std::int64_t wait =
        RecordBounds::savedTime(settings().getInt64("scratch_card_video_lastshow_time")) +
        kSecondsBetweenOffers - DataCenter::getCurrSystemTime();
    const bool hasVideo = isVideoAvailable();
    const bool isPlainVisit = !QuestDataManager::getInstance()->getIsQuestScene() &&
                              reelConfig().getBeforeGoScreen() != TAG_SCREEN_TYPE::BonusGame;
    // With the wait below zero and a video ready, a quest scene or a return from the bonus game
    // matches no branch, so this look books no other.
    if (hasOffersLeft() && wait <= 0 && hasVideo && isPlainVisit) {
        addButton();
    } else if (wait < 0 && !hasVideo) {
        m_screen.runLater(&ScratchCardOffer::updateScratchCardVideo, kRetrySeconds);
    } else if (wait >= 0 && hasOffersLeft()) {
        m_screen.runLater(&ScratchCardOffer::updateScratchCardVideo, static_cast<float>(wait));
    }
}

void ScratchCardOffer::addButton() {
    constexpr float kScale = 0.65f;
    constexpr engine::Vec2 kPlace{75, 60};
    constexpr float kBarHeight = 120;
    if (engine::Node* button = ScratchCardNode::create(&m_screen)) {
        button->setScale(kScale);
        // The height follows the bottom bar's scale: at a scale of 0.5 the button stands at 60 +
        // 120 * 0.5 = 120.
        button->setPosition(kPlace.x, kPlace.y + kBarHeight * m_screen.nodes().m_spriteMiddleBg->scale());
        rootLayer().addChild(button, 0, RootTag::kScratchCardButton);
        JniGameForAndroidNS::sendFirebaseEventName("scratchcard_appearing_times");
    }
}

void ScratchCardOffer::updateScratchCardVideoNode() {
    engine::Node* button = rootLayer().child(RootTag::kScratchCardButton);
    // Until the card's first scratch is recorded in the settings, the button stays.
    if (!button || !settings().getBool("scratch_card_video_first_eraser_ok")) {
        return;
    }
    button->removeFromParent();
    if (hasOffersLeft()) {
        m_screen.runLater(&ScratchCardOffer::updateScratchCardVideo, kSecondsBetweenOffers);
    }
}

void ScratchCardOffer::grantCard() {
    ScratchCards::grantVideoCard(&rootLayer());
}
