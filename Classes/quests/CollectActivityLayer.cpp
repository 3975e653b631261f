/*
 * Builds the event's screen and carries a roulette result through it. The roulette posts its stop
 * with the kind of the result. Progress then runs as a chain, `flyToPot`, `flyToTrack`,
 * `onTrackReached`, in which a landing glow or the end of a pause starts the next step; the other
 * prizes get a bubble beside the wheel. `onEnter` adds the parts and subscribes to the messages,
 * and `onExit` unsubscribes. Rewards come from the shared data manager, whose rolling flag also
 * holds the close button.
 */
#include "quests/CollectActivityLayer.h"

#include "dialogs/CustomerLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "quests/CollectActivityCollectLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityHalloweenPot.h"
#include "quests/CollectActivityHalloweenProgress.h"
#include "quests/CollectActivityMessages.h"
#include "quests/CollectActivityRemindBoxNode.h"
#include "quests/CollectActivityRoulette.h"
#include "state/DataCenter.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

#include <cmath>
#include <cstdlib>

namespace {

/// The shape that the screen was drawn for.
constexpr float kDesignAspect = 1366.0f / 768.0f;
// Both distances are in the units of the unscaled layout and must be multiplied by `pathScale`
// before use.
constexpr float kPotRise = 120;
constexpr float kBelowTrackTop = 20;

CollectActivityDataManager& event() {
    return *CollectActivityDataManager::getInstance();
}

} // namespace

engine::Scene* CollectActivityLayer::createScene() {
    CollectActivityLayer* layer = create();
    if (!layer) {
        return nullptr;
    }
    layer->setAnchor({0, 0});
    return engine::Scene::with(layer);
}

CollectActivityLayer* CollectActivityLayer::create() {
    return engine::loadLayoutAs<CollectActivityLayer>("CollectActivityLayer", "Orchard_CollectActivityLayer");
}

void CollectActivityLayer::bind(engine::LayoutBinder& layout) {
    layout.member("lab_reward", m_reward);
    layout.member("node_roulette", m_rouletteHolder);
    layout.member("node_pot", m_potHolder);
    layout.member("node_progress", m_trackHolder);
    layout.member("menu_close", m_close);
    layout.member("spr_bg", m_background);
    layout.member("node_top", m_top);
    layout.member("node_mid", m_middle);
    layout.callback("button_close", this, &CollectActivityLayer::buttonClose);
}

void CollectActivityLayer::onNodeLoaded() {
    const engine::Size window = engine::director().visibleSize();
    // Below 1 the window is narrower than the design: 1024 x 768 gives about 0.75. Wider windows
    // leave the layout as it is.
    const float factor = window.width / window.height / kDesignAspect;
    if (factor < 1) {
        if (m_background) {
            // The background shrinks in width alone, so it still fills the height, and its factor
            // multiplies the scale the layout gave it. The parts below shrink evenly and have
            // their scale replaced.
            m_background->setScaleX(m_background->scaleX() * factor);
        }
        for (engine::Node* part : {m_top.get(), m_middle.get()}) {
            if (part) {
                part->setScale(factor);
            }
        }
    }
    updateMaxRewardLab();
}

void CollectActivityLayer::onEnter() {
    // The parts are kept in members, so a second entry finds them and doesn't add them twice.
    if (!m_roulette && m_rouletteHolder) {
        m_roulette = CollectActivityRoulette::createCollectActivityRoulette(this);
        if (m_roulette) {
            m_rouletteHolder->addChild(m_roulette);
        }
    }
    if (!m_pot && m_potHolder) {
        m_pot = CollectActivityHalloweenPot::create();
        if (m_pot) {
            m_potHolder->addChild(m_pot);
        }
    }
    if (!m_track && m_trackHolder) {
        m_track = CollectActivityHalloweenProgress::create();
        if (m_track) {
            m_trackHolder->addChild(m_track);
        }
    }
    CustomerLayer::giveNextPriority(m_close.get());
    // Subscribed on each entry, because `onExit` drops all subscriptions.
    observe(CollectMessage::kRouletteStopped, &CollectActivityLayer::playRouletteRollingEndAnima);
    observe(CollectMessage::kShowStepReward, &CollectActivityLayer::addCollectLayer);
    observe(CollectMessage::kTrackRestarted, &CollectActivityLayer::updateMaxRewardLab);
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("CollectAct_Halloween_Bg.mp3");
}

void CollectActivityLayer::onExit() {
    unobserveAll();
}

void CollectActivityLayer::updateMaxRewardLab() {
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number. With five steps the last index is 4.
    const int lastStep = static_cast<int>(event().getCollectActivityInfo().stepRewards.size()) - 1;
    const std::int64_t coins = event().getCurrDifficultyProgressReward(
        event().getCollectActivityUserInfo().difficultyIndex, lastStep);
    if (m_reward) {
        m_reward->setText(DataCenter::changeNumToString(coins));
    }
}

void CollectActivityLayer::addCollectLayer() {
    if (CollectActivityCollectLayer* popup = CollectActivityCollectLayer::open(this)) {
        // The message carries no amount, so the reward of the step just paid is read from the data
        // manager.
        popup->setReward(event().lastStepReward);
    }
}

// ---- The end of a roulette spin.

void CollectActivityLayer::playRouletteRollingEndAnima(const engine::Payload& kind) {
    // The pause leaves the stopped wheel in view for a second before the glow sets off.
    constexpr float kPause = 1;
    switch (static_cast<CollectRouletteKind>(kind.asInt())) {
    case CollectRouletteKind::Progress:
        scheduleOnce(&CollectActivityLayer::flyToPot, kPause);
        break;
    case CollectRouletteKind::DoubleExpSeconds:
        // Double experience is announced to the machine screen as well, and then shows its bubble
        // like the other two prizes.
        engine::post(CollectMessage::kDoubleExpWon);
        [[fallthrough]];
    case CollectRouletteKind::RespinSeconds:
    case CollectRouletteKind::WheelSpins:
        if (CollectActivityRemindBoxNode* bubble = CollectActivityRemindBoxNode::create(this);
            bubble && m_roulette) {
            // The marker's place is in the roulette's space and the bubble is a child of this
            // layer, so it goes through world space.
            bubble->setPosition(toLocal(m_roulette->toWorld(m_roulette->getNodeRemindPos())));
            // It must have its parent before it plays: `playAnimation` removes the bubble at once
            // when the timeline is missing, and one added after that would stay on the screen.
            addChild(bubble);
            bubble->playAnimation(event().getRemindBoxAnimationName());
        }
        break;
    }
}

// The pot and the track shrink with the middle part on narrow windows, so offsets from them must
// shrink too: at a scale of 0.75 the pot's rise of 120 becomes 90.
float CollectActivityLayer::pathScale() const {
    return m_middle ? m_middle->scale() : 1.0f;
}

void CollectActivityLayer::flyToPot() {
    if (!m_roulette || !m_pot) {
        return;
    }
    const engine::Vec2 start = toLocal(m_roulette->toWorld(m_roulette->getNodeItemPos()));
    const engine::Vec2 pot = toLocal(m_pot->worldPosition());
    // Kept in a member because the second glow starts here, after the first one's callback and a
    // pause.
    m_potTop = pot + engine::Vec2{0, kPotRise * pathScale()};
    fly("Orchard_CollectActivityYellowEffect", start, m_potTop, 0.75f, &CollectActivityLayer::flyToTrack);
}

// The pot plays its own animation during the pause, and the glow to the track rises only after it.
// The track's end point is worked out when the pause is over. For a track 320 high it lies 300
// above the track's position, or 225 at a scale of 0.75.
void CollectActivityLayer::flyToTrack() {
    constexpr float kPause = 1;
    if (m_pot) {
        m_pot->playCollectProgressAnima();
    }
    run(act::sequence(act::delay(kPause), act::call([this] {
                          if (!m_track) {
                              return;
                          }
                          const engine::Vec2 trackTop =
                              toLocal(m_track->worldPosition()) +
                              engine::Vec2{0, (m_track->getProgressSize().height - kBelowTrackTop) *
                                                  pathScale()};
                          fly("Orchard_CollectActivityGreenEffect", m_potTop, trackTop, 0.5f,
                              &CollectActivityLayer::onTrackReached);
                      })));
}

// The roulette stored the won points before it posted its stop, so the flight is display only and
// this step just lets the track catch up.
void CollectActivityLayer::onTrackReached() {
    if (m_track) {
        m_track->delayUpdateProgress();
    }
}

// Flies one glow at a time, since all flights share `kFlightTag`: a new one first removes a glow
// that is still there. `then` runs when the glow lands.
void CollectActivityLayer::fly(const char* layoutName, engine::Vec2 from, engine::Vec2 to, float seconds,
                               void (CollectActivityLayer::*then)()) {
    removeChildByTag(kFlightTag);
    engine::Node* glow = engine::loadLayout(layoutName);
    // Without its layout the glow is skipped but the next step still runs, so the chain doesn't
    // break off.
    if (!glow) {
        (this->*then)();
        return;
    }
    glow->setPosition(from);
    addChild(glow, 0, kFlightTag);
    // Bends out to the side of the start, and comes down onto the end from above.
    const int bend = static_cast<int>((from.x - to.x) * 0.25f);
    const engine::Vec2 first{from.x + static_cast<float>(bend),
                             from.y + static_cast<float>(std::abs(bend / 2))};
    const engine::Vec2 second{to.x, to.y + static_cast<float>(std::abs(2 * bend))};
    glow->run(act::sequence(act::bezierTo(seconds, first, second, to), act::call([this, then] {
                                removeChildByTag(kFlightTag);
                                (this->*then)();
                            })));
}

void CollectActivityLayer::buttonClose() {
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    // The flag stays set after the wheel stops, until the prize has been shown and
    // `updateMenuItemStatus` clears it, so the screen can't be closed in between. The click still
    // sounds.
    if (event().isRouletteRolling) {
        return;
    }
    // The scene to go to is set first, because the switch itself names only the transition scene.
    SceneManage::SetGoSceneId(SceneManage::GetSceneIdOld());
    SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
}
