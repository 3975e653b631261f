/*
 * Keeps the event's badge on a machine screen in step with the player's standing and leads to the
 * event's scene when pressed. Two messages drive it while it is on stage: one counts a new item
 * in, the other may put up a bubble about the drop chance. The standing is read afresh from the
 * data manager at each update, so the messages carry no values.
 */
#include "quests/CollectActivityGameFixItem.h"

#include "dialogs/CustomerLayer.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Menu.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "quests/CollectActivityMessages.h"
#include "quests/CollectActivityRemindBoxNode.h"
#include "state/DataCenter.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {

constexpr int kBadgeTag = 1;
/// Under the badge, the count label lies at these tags, one below the other.
constexpr int kCountPath[] = {1, 2, 3};
constexpr float kCountScale = 0.75f;
constexpr float kMaxScale = 0.55f;

CollectActivityDataManager& event() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

CollectActivityGameFixItem* CollectActivityGameFixItem::create(GameMainLayer* owner) {
    auto* counter = engine::loadLayoutAs<CollectActivityGameFixItem>("CollectActivityGameFixItem",
                                                                     "Orchard_CollectActivityGameFixItem");
    if (counter) {
        counter->m_owner = owner;
    }
    return counter;
}

void CollectActivityGameFixItem::bind(engine::LayoutBinder& layout) {
    layout.member("node_redlab", m_redLab);
    layout.member("node_particle", m_particles);
    layout.member("menu", m_menu);
    layout.callback("button", this, &CollectActivityGameFixItem::onPress);
}

void CollectActivityGameFixItem::onEnter() {
    CustomerLayer::giveNextPriority(m_menu.get());
    m_badge = m_redLab ? m_redLab->child(kBadgeTag) : nullptr;
    engine::Node* label = m_badge.get();
    // A missing child anywhere on the path leaves the label null, and updateRedLab then skips the
    // text but still works the badge.
    for (const int tag : kCountPath) {
        label = label ? label->child(tag) : nullptr;
    }
    m_count = dynamic_cast<engine::Label*>(label);
    updateRedLab(false);
    observe(CollectMessage::kCounterUpdate, [this] { updateRedLab(true); });
    observe(CollectActivityDataManager::kMsgBetChanged, &CollectActivityGameFixItem::showBetChangeAnima);
}

void CollectActivityGameFixItem::onExit() {
    unobserveAll();
}

void CollectActivityGameFixItem::updateRedLab(bool animate) {
    m_user = event().getCollectActivityUserInfo();
    const std::int64_t count = m_user.itemCount;
    // With a limit of 30, a count of 29 shows as "29", while 30 or more shows as "MAX", at a
    // smaller scale.
    m_isMax = count >= event().getCollectActivityInfo().maxCollectNum;
    if (m_count) {
        m_count->setText(m_isMax ? std::string("MAX") : fmt::format("{}", count));
        m_count->setScale(m_isMax ? kMaxScale : kCountScale);
    }
    if (m_badge) {
        m_badge->setVisible(count != 0);
    }
    if (animate) {
        onTimelineEnd(this, &CollectActivityGameFixItem::counted);
        playTimeline("actionframe");
    }
}

void CollectActivityGameFixItem::counted() {
    // The handler goes before the idle timeline starts; left in place, it would run again when
    // that one ends.
    onTimelineEnd(nullptr);
    playTimeline("idleframe");
    if (m_badge) {
        m_badge->playTimeline(m_isMax ? "full" : "actionframe");
    }
}

void CollectActivityGameFixItem::showBetChangeAnima() {
    const CollectHint hint = event().getHint();
    // ChanceFell gets no bubble and leaves the remembered hint alone, so ChanceRose, ChanceFell,
    // ChanceRose shows one bubble, not two.
    if (hint == CollectHint::ChanceFell || hint == m_shownHint) {
        return;
    }
    // The old bubble goes first, so that the tag belongs to one child at a time.
    removeChildByTag(kBubbleTag);
    if (CollectActivityRemindBoxNode* bubble = CollectActivityRemindBoxNode::create(this)) {
        bubble->playAnimation(event().getRemindBoxAnimationName());
        addChild(bubble, 0, kBubbleTag);
    }
    m_shownHint = hint;
}

void CollectActivityGameFixItem::onPress() {
    // Auto spin is told to stop even when the press is refused below because the reels are moving;
    // a later press can then get through.
    if (DataCenter::SharedDataCenter()->getCurrSpinMode() == SPIN_MODE::Auto) {
        engine::post(ScreenMessage::kAutoSpinOver);
    }
    GameMainLayer* screen = m_owner.get();
    if (screen) {
        const SpinStage stage = screen->getSpinStage();
        if (!screen->ButtonIsCanClicked() || stage == SPIN_STAGE_RUNNING || stage == SPIN_STAGE_STARTING) {
            return;
        }
        // Saved only after the press is accepted, and before the scene change is started.
        screen->bets().saveLastSpinAverageBets();
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    SceneManage::SetGoSceneId(eSceneId::CollectEvent);
    SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
}
