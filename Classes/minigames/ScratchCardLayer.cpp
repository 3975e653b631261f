#include "minigames/ScratchCardLayer.h"

#include "dialogs/DialogManager.h"
#include "dialogs/SwallowTouchLayer.h"
#include "minigames/EraserSprite.h"
#include "minigames/ScratchCardOver.h"
#include "minigames/ScratchCardTip.h"
#include "minigames/ScratchCardVideo.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/RewardServices.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"

#include <fmt/format.h>
#include <fmt/printf.h>

using namespace rewards;

namespace {

constexpr int kShieldZOrder = 1;
constexpr int kOfferZOrder = 10000;
constexpr float kGuideDelay = 0.3f;
constexpr float kRewardDelay = 1.5f;
constexpr const char* kMask = "Orchard_scratch_mask.png";

std::string symbolPicture(REWARD_SYMBOL_TYPE type) {
    return fmt::sprintf("Orchard_scratch_symbol_%d.png", static_cast<int>(type));
}

} // namespace

ScratchCardLayer* ScratchCardLayer::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<ScratchCardLayer>("ScratchCardLayer", "Orchard_ScratchCard");
}

void ScratchCardLayer::bind(engine::LayoutBinder& layout) {
    layout.member("scratch_card", m_cover);
    layout.optionalMember("no_cards", m_noCards);
    layout.member("close", m_close);
    layout.member("lab_scratch", m_cardCount);
    layout.members("symbol{}", m_cells, 0);
    layout.members("lab_coin{}", m_prizeLabels, 0);
    layout.member("node_effect", m_effectAnchor);
    layout.callback("button", this, &ScratchCardLayer::onPress);
}

void ScratchCardLayer::onNodeLoaded() {
    addShield();
    if (!JniGameForAndroidNS::isIphoneXorMoreThan()) {
        if (const float scale = BaseUtil::aspectScale(); scale < 1) {
            setScale(scale);
        }
    }
    for (std::size_t type = 0; type < m_prizeLabels.size(); ++type) {
        setLabel(m_prizeLabels[type], DataCenter::changeNumToString(ScratchCards::kPrizes[type]));
    }
    showCardCount("x%d");
    scheduleOnce(&ScratchCardLayer::showGuide, kGuideDelay);
    onTimelineEnd(this, &ScratchCardLayer::animationCallBack);
    if (!timelines()) {
        scheduleOnce(&ScratchCardLayer::animationCallBack, 0);
    }
}

void ScratchCardLayer::onEnter() {
    takeTouchPriorities();
    observe(EraserSprite::kMsgClearUp, &ScratchCardLayer::clearUp);
    observe(ScratchCards::kMsgNextCard, &ScratchCardLayer::initData);
    observe(EraserSprite::kMsgNoChance, &ScratchCardLayer::noChance);
    observe(EraserSprite::kMsgRemoveGuide, &ScratchCardLayer::removeGuide);
}

void ScratchCardLayer::onExit() {
    unobserveAll();
}

engine::Node* ScratchCardLayer::cardHolder() const {
    return m_cover ? m_cover->parent() : nullptr;
}

void ScratchCardLayer::takeTouchPriorities() {
    // Taken as the popup opens, as every popup takes its own, so that one opened over it while its opening
    // still plays is served before it once both are open. The close button is one ahead of the cover; the
    // shield keeps both from every touch until the opening ends. It is drawn as it is served: over a popup
    // that was already up, such as an offer whose first moment let the tap that opened the card through.
    DialogManager& priorities = *DialogManager::getInstance();
    m_eraserTouchPriority = priorities.getTouchPriority();
    setZOrder(-m_eraserTouchPriority);
    m_closeTouchPriority = priorities.getTouchPriority();
    if (m_eraser) {
        m_eraser->addLayerTargetedDelegate(m_eraserTouchPriority);
    }
    if (m_close) {
        m_close->setTouchPriority(m_closeTouchPriority);
    }
}

void ScratchCardLayer::addShield() {
    if (!child(kShieldTag)) {
        SwallowTouchLayer::raise(this, kShieldZOrder, kShieldTag);
    }
}

void ScratchCardLayer::showCardCount(const char* format) {
    setLabel(m_cardCount, fmt::sprintf(format, ScratchCards::cardsInHand()));
}

// ---- The guide.

void ScratchCardLayer::showGuide() {
    constexpr engine::Vec2 kBesideCard{70, 40};
    if (!settings().getBool(EraserSprite::kGuideDoneKey) && ScratchCards::cardsInHand() > 0 && m_cover) {
        addLayout(cardHolder(), "Orchard_ScratchCardGuide", m_cover->position() + kBesideCard, 1, kGuideTag);
    }
}

void ScratchCardLayer::removeGuide() {
    if (engine::Node* holder = cardHolder()) {
        if (engine::Node* guide = holder->child(kGuideTag)) {
            guide->removeFromParent();
        }
    }
    storeFlag(EraserSprite::kGuideDoneKey);
}

// ---- A card.

void ScratchCardLayer::animationCallBack() {
    onTimelineEnd(nullptr);
    SwallowTouchLayer::lift(this, kShieldTag);
    m_justOpened = true;
    showIf(m_cover, false);
    initData();
}

void ScratchCardLayer::initData() {
    initEraserSprite();
    initSymbols();
    showCardCount("x%d");
    if (!settings().getBool(ScratchCards::kFirstFinishedKey) && !m_justOpened) {
        // The first card ever finished: stay with a fresh one, even with none left.
        storeFlag(ScratchCards::kFirstFinishedKey);
        m_closeAfterCard = false;
        m_justOpened = false;
    } else if (!m_closeAfterCard && (ScratchCards::cardsInHand() != 0 || m_justOpened)) {
        m_justOpened = false;
    } else {
        engine::post(ScratchCards::kMsgOfferDone);
        m_justOpened = false;
        removeFromParent();
    }
}

void ScratchCardLayer::initEraserSprite() {
    if (m_eraser) {
        m_eraser->removeFromParent();
    }
    m_revealed = false;
    m_eraser = EraserSprite::create(kMask, ScratchCards::cardsInHand() != 0, EraserSprite::Brush::Circle);
    if (m_eraser && cardHolder()) {
        m_eraser->addLayerTargetedDelegate(m_eraserTouchPriority);
        m_eraser->setPosition(m_cover->position());
        cardHolder()->addChild(m_eraser, m_cover->zOrder());
    }
    showIf(m_noCards, ScratchCards::cardsInHand() == 0);
}

void ScratchCardLayer::initSymbols() {
    m_rewardType = ScratchCards::randomRewardType();
    const auto content = ScratchCards::cardContent(m_rewardType);
    m_winningSymbols.clear();
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        engine::Sprite* sprite = m_cells[cell];
        if (!sprite) {
            continue;
        }
        sprite->removeAllChildren();
        setPicture(sprite, symbolPicture(content[cell]));
        if (content[cell] == m_rewardType) {
            m_winningSymbols.emplace_back(sprite);
        }
    }
}

void ScratchCardLayer::onPress() {
    playClickSound();
    if (!m_eraser || !m_eraser->getStartEraser()) {
        removeFromParent();
        return;
    }
    addShield();
    m_eraser->startAutoErase();
    m_closeAfterCard = true;
}

void ScratchCardLayer::clearUp() {
    // The automatic erase may end a card that the finger has already uncovered.
    if (std::exchange(m_revealed, true)) {
        return;
    }
    playEffect("scratch_card_reward.mp3");
    addShield();
    if (!settings().getBool(EraserSprite::kGuideDoneKey)) {
        storeFlag(EraserSprite::kGuideDoneKey);
    }
    // The prize is used up by the result's payment, which clears it with the card: a game ended before then
    // keeps the card and the prize it showed, rather than a card to draw anew.
    // The uncovered card is spent: the count leaves it out now, where it waited for the result's collect.
    setLabel(m_cardCount, fmt::sprintf("x%d", std::max(0, ScratchCards::cardsInHand() - 1)));
    for (const auto& cell : m_winningSymbols) {
        if (cell) {
            const engine::Size size = cell->size();
            addLayout(cell.get(), "Orchard_ScratchWin", {size.width / 2, size.height / 2});
        }
    }
    scheduleOnce(&ScratchCardLayer::showReward, kRewardDelay);
}

void ScratchCardLayer::showReward() {
    SwallowTouchLayer::lift(this, kShieldTag);
    if (auto* result = ScratchCardOver::create(this)) {
        result->initSymbols(m_rewardType);
        if (parent()) {
            parent()->addChild(result);
        }
    }
}

void ScratchCardLayer::noChance() {
    // The offer and the tip go beside the popup, wherever it is shown: the lobby has no machine's root layer.
    engine::Node* host = parent();
    if (!host || host->child(ScratchCards::kVideoOfferTag) || host->child(ScratchCards::kTipTag)) {
        return;
    }
    const bool noVideos = CsvUtil::sharedCsvUtil()->getMapAdsSize() == 0 || hasEverBought();
    const bool videoReady =
        !noVideos && settings().getInt(ScratchCards::kFinishedTodayKey) <= ScratchCards::kMostVideosADay &&
        NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
    if (videoReady) {
        if (auto* offer = ScratchCardVideo::create(this)) {
            host->addChild(offer, kOfferZOrder, ScratchCards::kVideoOfferTag);
        }
    } else {
        m_closeAfterCard = true;
        if (auto* tip = ScratchCardTip::create(this)) {
            host->addChild(tip, kOfferZOrder, ScratchCards::kTipTag);
        }
    }
}

void ScratchCardLayer::updateScratchCardNumEffect() {
    constexpr float kEffectSeconds = 1;
    if (m_effectAnchor) {
        m_effectAnchor->addChild(engine::loadLayout("Orchard_ScratchCardEffect"));
    }
    showCardCount("X%d");
    scheduleOnce(&ScratchCardLayer::removeEffect, kEffectSeconds);
}

void ScratchCardLayer::removeEffect() {
    if (m_effectAnchor) {
        m_effectAnchor->removeAllChildren();
    }
}
