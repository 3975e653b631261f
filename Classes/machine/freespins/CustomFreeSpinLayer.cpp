/*
 * Runs a theme's free-spin banner from loading to removal, with the theme's row choosing sounds,
 * timelines and what follows. `open` starts the opening timeline, and then a button press, a timer
 * or the end of a timeline leads to `removeSelf`, the one exit. There `m_isAddTimes` decides
 * between the rules for a new round and those for added spins, before the owner enters the round
 * and the banner leaves its parent.
 */
#include "machine/freespins/CustomFreeSpinLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BannerRow.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/ScreenMessages.h"
#include "util/BaseUtil.h"

using namespace machine;
namespace act = engine::act;

namespace {

const BannerRow& style() {
    return bannerRow();
}

void playIfAny(const char* file) {
    if (file) {
        sound().playEffectMusic(file);
    }
}

} // namespace

CustomFreeSpinLayer* CustomFreeSpinLayer::create(GameMainLayer* owner, std::string_view layoutFile,
                                                 std::string_view nodeName, bool showEndOnComplete) {
    auto* banner = engine::loadLayoutAs<CustomFreeSpinLayer>(nodeName, layoutFile);
    if (banner) {
        banner->m_owner = owner;
        banner->open(showEndOnComplete);
    }
    return banner;
}

CustomFreeSpinLayer* CustomFreeSpinLayer::show(GameMainLayer* owner, std::string_view layoutFile,
                                               std::optional<int> added, bool showEndOnComplete) {
    CustomFreeSpinLayer* banner = create(owner, layoutFile, kClassName, showEndOnComplete);
    if (!banner) {
        return nullptr;
    }
    // The given number replaces the one read from the line logic, and the flag makes `removeSelf`
    // follow the rules for added spins.
    if (added) {
        banner->setFree(*added);
        banner->setIsAddTimes(true);
    }
    rootLayer().addChild(banner, kZOrder, kZOrder);
    return banner;
}

void CustomFreeSpinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("spintimes", m_spinTimes);
    layout.optionalMember("movefreespinlab", m_flyingCount);
    // Themes without a button leave `m_menu` null and register no control; they must close by the
    // timer or the timeline.
    if (style().hasButton) {
        layout.optionalMember("menu", m_menu);
        addControl(m_menu);
    }
    layout.callback("button_star", this, &CustomFreeSpinLayer::pressStart);
}

void CustomFreeSpinLayer::onNodeLoaded() {
    setFree(lineLogic().getCurrFreeSpinEffectTimes());
    if (style().sound == BannerRow::OpeningSound::Common) {
        sound().playEffectMusic("Orchard_scatter.mp3");
    } else if (style().sound == BannerRow::OpeningSound::Themed) {
        sound().playEffectMusic(
            fmt::format("music_{}_custom_enter_fs.mp3", BaseUtil::CustomerTolower(levelKey())));
    }
}

void CustomFreeSpinLayer::open(bool showEndOnComplete) {
    if (const char* opening = style().timelines.opening) {
        playTimeline(opening);
    }
    // Either the caller or the theme can ask for this. With neither, the end of the opening
    // changes nothing and the banner waits for its button or `setAutoRemove`.
    if (showEndOnComplete || style().watchesOpening) {
        onTimelineEnd([this] { showEnd(); });
    }
}

void CustomFreeSpinLayer::setFree(int count) {
    setLabel(m_spinTimes, DataCenter::changeNumberToString(count));
}

void CustomFreeSpinLayer::setAutoRemove(float seconds) {
    scheduleOnce(&CustomFreeSpinLayer::removeSelf, seconds);
}

void CustomFreeSpinLayer::showEnd() {
    if (style().quickClose) {
        // Set even for a new round, so that `removeSelf` posts `kShowFreeSpins` and lets
        // `afterAdding`, not `screenEntersRound`, decide whether the owner enters the round.
        m_isAddTimes = true;
        removeSelf();
    } else {
        playTimeline("actionframe");
    }
}

void CustomFreeSpinLayer::pressStart() {
    // Only the first press counts; a second one during the closing timeline would restart it.
    if (std::exchange(m_pressed, true)) {
        return;
    }
    sound().playEffectMusic(style().pressSound ? style().pressSound : SoundEffectControl::kClickSound);
    // When the theme names no closing timeline, or it does not play, no end would be reported, so
    // the banner goes at once.
    if (const char* closing = style().timelines.closing; closing && playTimeline(closing)) {
        onTimelineEnd([this] { quitEnd(); });
    } else {
        removeSelf();
    }
}

void CustomFreeSpinLayer::quitEnd() {
    // Asked before `removeSelf`, which may enter the round and so change the answer.
    if (!isFreeSpinning()) {
        playIfAny(style().newRoundSound);
    }
    removeSelf();
}

void CustomFreeSpinLayer::removeSelf() {
    // Copied before the messages go out, so all later steps follow the row that held when closing
    // began, whatever the receivers do.
    const BannerRow theme = style();
    engine::post(FeatureMessage::kCustomBannerClosed);
    const bool added = std::exchange(m_isAddTimes, false);
    if (added) {
        engine::post(ScreenMessage::kShowFreeSpins);
    }
    // Added spins with `EnterAndRestyle` call both methods below, and with `Nothing` neither. A
    // new round enters here unless `screenEntersRound` is set. The owner is a weak pointer: if the
    // screen has gone, the step is skipped.
    if (m_owner &&
        (added ? theme.afterAdding != BannerRow::AfterAdding::Nothing : !theme.screenEntersRound)) {
        m_owner->initFreeSpinTime();
        if (added && theme.afterAdding == BannerRow::AfterAdding::EnterAndRestyle) {
            m_owner->setFsEffectChange();
        }
    }
    playIfAny(theme.closingSound);
    // Comes last because the parent may hold the last reference; no member may be touched after
    // it.
    removeFromParent();
}

void CustomFreeSpinLayer::startFreeSpinNumLabMove(engine::Vec2 from, int z) {
    constexpr float kFlightSeconds = 1.5f;
    constexpr float kGrowSeconds = 1.4f;
    constexpr float kLandingHeight = -16;
    // Depth and touch priority are set before the labels are checked, so they apply even in a
    // layout without the flying label.
    setZOrder(z);
    setTouchPriority(-z);
    if (!m_flyingCount || !m_spinTimes) {
        return;
    }
    const engine::Node* space = m_flyingCount->parent();
    // The start arrives in world coordinates, while a position counts in the parent's space.
    m_flyingCount->setPosition(space->toLocal(from));
    m_flyingCount->setText(m_spinTimes->text());
    m_flyingCount->setVisible(true);

    const float scale = m_spinTimes->scale();
    // Moves left by half the width that the text has after scaling. With the count at x 200, scale
    // 0.5 and width 80, the target is 200 - 20 = 180. The height is fixed, not taken from the
    // count.
    const engine::Vec2 target{m_spinTimes->positionIn(space).x - scale * m_flyingCount->width() / 2,
                              kLandingHeight};
    // The growth ends a tenth of a second before the flight; the sequence waits for the longer of
    // the two, so the burst comes on landing.
    m_flyingCount->run(
        act::sequence(act::spawn(act::moveTo(kFlightSeconds, target), act::scaleTo(kGrowSeconds, scale)),
                      act::call([this] { removeFreeSpinNumLabMove(); })));
}

void CustomFreeSpinLayer::removeFreeSpinNumLabMove() {
    constexpr int kBurstZOrder = 3;
    const char* particles = style().countBurst;
    if (!particles) {
        return;
    }
    auto* burst = engine::create<engine::Particles>(particles);
    burst->setPosition(m_spinTimes->position());
    m_spinTimes->parent()->addChild(burst, kBurstZOrder);
}
