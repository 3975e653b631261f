/*
 * Lays a guide picture over the screen for the current step of the guide and answers taps on the
 * spots it marks. The step is read from DataCenter, and init uses it to pick one builder, which
 * adds the pictures and collects the tappable ones in m_targets. When a touch ends, it is tested
 * against those targets, and the step then decides between posting a message and opening the wheel
 * scene.
 */
#include "dialogs/CoverLayer.h"
#include "tables/LobbyRow.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "machine/screen/ScreenMessages.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

using engine::Vec2;

namespace {

// The numbers are the values kept in lobby.guideStep, which currentStep casts straight to this
// type, so both have to change together.
enum class Step { ChooseMachine = 0, PressSpin = 1, OpenWheel = 2 };

constexpr int kTouchPriority = -1000;
constexpr int kAboveCover = 2;
/// A touch that moves this far is a drag.
constexpr float kTapTolerance = 5;
constexpr float kWheelFadeSeconds = 0.5f;
constexpr const char* kSpinAnchor = "guide_game_spin";
constexpr const char* kWheelAnchor = "guide_bonus_wheel";

Step currentStep() {
    return static_cast<Step>(DataCenter::SharedDataCenter()->lobby.guideStep);
}

/// One jump a second, for ever.
void bounce(engine::Node& pointer, int jumps, float height) {
    // The duration equals the number of jumps, so 5 jumps take 5 seconds. There is no
    // displacement, so each round ends where it began and the pointer does not drift; a negative
    // height dips instead of rising.
    pointer.run(act::forever(act::jumpBy(static_cast<float>(jumps), {}, height, jumps)));
}

} // namespace

void CoverLayer::markGuideFinished() {
    auto& settings = engine::Settings::shared();
    settings.setBool(kGuideFinishedKey, true);
    settings.setBool(kGuideKey, true);
    settings.flush();
}

bool CoverLayer::init() {
    // A step outside these three values builds nothing and leaves m_targets empty, so a tap then
    // has no effect.
    switch (currentStep()) {
    case Step::ChooseMachine:
        initGuideSlot();
        break;
    case Step::PressSpin:
        initGuideGameSpin();
        break;
    case Step::OpenWheel:
        initGuideBonusWheel();
        break;
    }
    enableTouches(kTouchPriority);
    return true;
}

void CoverLayer::initGuideSlot() {
    constexpr Vec2 kTileOffset{0, -15};
    constexpr Vec2 kRaisedOffset{3, 29};
    constexpr float kTipDrop = 241;

    DataCenter& data = *DataCenter::SharedDataCenter();
    addPicture("main_cover_bg.png", size().center());
    for (int tile = 1; tile <= data.getBigLevelNumForMap(data.getMapLayerType()); ++tile) {
        const std::string key = data.getCsvNameByTag(tile, true);
        // Skipped tiles leave no gap in m_targets. If only tiles 1 and 3 pass, tile 3 becomes the
        // second target.
        if (!LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(key)) {
            continue;
        }
        const Vec2 anchor = data.getGuidePos(key);
        Node* target = addPicture(key + "_guide.png",
                                  anchor + (lobbyRowOf(key).raisedGuide ? kRaisedOffset : kTileOffset));
        target->setScale(data.getGuideScale(key));
        m_targets.emplace_back(target);
        // The height is taken from the anchor, not from the picture, so a raised picture does not
        // lift its tip.
        addPicture("guide_slot_tip.png", {target->x(), anchor.y - kTipDrop})->setScale(0.52f, 0.8f);
    }
}

void CoverLayer::initGuideGameSpin() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    const float scale = data.getGuideScale(kSpinAnchor);
    // The shift of 19 is made before scaling: a position of (219, 100) at a scale of 0.5 gives
    // (100, 50).
    const Vec2 button = (data.getGuidePos(kSpinAnchor) - Vec2{19, 0}) * scale;
    addPicture(data.machine.tabletLayout ? "game_cover_bg_pad.png" : "game_cover_bg.png", size().center());

    // The player sees the machine's own button; this one only marks where a tap counts.
    Node* target = addPicture("spin_up.png", button, kAboveCover);
    target->setScale(scale);
    target->setVisible(false);
    m_targets.emplace_back(target);

    Node* tip =
        addPicture("guide_spin_tip.png", {button.x - 10, 2 * button.y + target->height() / 2}, kAboveCover);
    tip->setScale(scale * 0.9f);
    bounce(*tip, 5, 30);
}

void CoverLayer::initGuideBonusWheel() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    addPicture("main_cover_bg.png", size().center());

    Node* wheel = addPicture("guide_bonus_wheel.png", data.getGuidePos(kWheelAnchor), kAboveCover);
    wheel->setScale(data.getGuideScale(kWheelAnchor));
    m_targets.emplace_back(wheel);

    Node* tip = addPicture("bonus_guide_tip.png", wheel->position(), kAboveCover);
    // Anchored at its lower right corner, the tip reaches left from the wheel's x; the next line
    // then lifts it by half its own height.
    tip->setAnchor({1, 0});
    tip->setY(wheel->y() + tip->height() / 2);
    tip->setScaleX(0.95f);
    bounce(*tip, 4, -20);
}

engine::Node* CoverLayer::addPicture(const std::string& name, Vec2 position, int zOrder) {
    auto* picture = engine::create<engine::Sprite>(name);
    picture->setPosition(position);
    addChild(picture, zOrder);
    return picture;
}

void CoverLayer::onTouchEnded(const engine::Touch& touch) {
    // Only the start and end points are compared. A move of 3 across and 4 up is a distance of 5
    // and already counts as a drag.
    if (touch.start.distanceTo(touch.location) >= kTapTolerance) {
        return;
    }
    // Read once: an observer of the first target may move the guide on.
    const Step step = currentStep();
    int place = 0;
    // The loop goes on after a hit, so targets that overlap each answer the same tap.
    for (const Node* target : m_targets) {
        ++place;
        if (!target->bounds().contains(touch.location)) {
            continue;
        }
        if (step == Step::PressSpin) {
            engine::post(ScreenMessage::kSpinPressed);
        } else if (step == Step::OpenWheel) {
            playClickSound();
            SceneManage::SWitchToScene(eSceneId::MultiplierWheel, eAnimationType::Fade, kWheelFadeSeconds);
            markGuideFinished();
        } else {
            // The observer gets the target's position in m_targets, counted from 1 in the order
            // the pictures were added.
            engine::post(kMsgTileTapped, place);
        }
    }
}
