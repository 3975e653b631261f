/*
 * Draws the store's VIP bar: a badge, a points label and two progress bars, one over the other.
 * `m_standing` holds the level and the points within it, read from the user data in `build`;
 * `restore` draws it. `preview` shows what a package would add and leaves the standing alone.
 * `fill` adds the points and animates them in passes, one for each level, with `tick` drawing and
 * `endPass` choosing between another pass and the end. `bind` must come before `build`, and
 * `build` before the rest.
 */
#include "store/StoreVipBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"

namespace {

// Twenty ticks of 0.05 seconds make a pass last about a second at most.
constexpr int kTicksPerPass = 20;
constexpr float kTickSeconds = 0.05f;
constexpr float kFinishDelay = 0.5f;
constexpr float kFull = 100;

// The solid bar covers the one ahead, so only the part that reaches beyond it is seen.
constexpr int kAheadBarZ = 99;
constexpr int kSolidBarZ = 100;
constexpr int kFrontZ = 101;
constexpr int kStarTag = 7896;
constexpr float kPointsLabelX = 105;

bool isTopLevel(int level) {
    return level >= VipInfoManager::getInstance()->getVipLevelSize();
}

int threshold(int level) {
    return VipInfoManager::getInstance()->getVipLevelPoints(level);
}

float percentOf(std::int64_t points, int level) {
    if (isTopLevel(level)) {
        // The top level has no next threshold to measure against, so its bar is full whatever the
        // points.
        return kFull;
    }
    // Cut to whole percents: 1999 of 3000 gives 66. The product is 64-bit, so large points do not
    // overflow, and a threshold of 0 gives 0 without a division.
    const std::int64_t wholePercent = threshold(level) > 0 ? points * 100 / threshold(level) : 0;
    return static_cast<float>(wholePercent);
}

} // namespace

void StoreVipBar::bind(engine::LayoutBinder& layout) {
    layout.member("progress_node", m_holder);
    layout.member("spr_viplevel", m_badge);
    layout.member("add_ponits", m_addedLabel);
    layout.member("add_ponits_for", m_addedFor);
}

void StoreVipBar::build() {
    const UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    m_standing = {user->getVipLevel(), user->getVipPoints()};

    const auto addBar = [this](const char* picture, int z) {
        auto* bar = engine::create<engine::Progress>(picture);
        bar->setAnchor({0, 0.5f});
        m_holder->addChild(bar, z);
        return bar;
    };
    m_solidBar = addBar("stor_progress.png", kSolidBarZ);
    m_aheadBar = addBar("stor_progress2.png", kAheadBarZ);

    m_pointsLabel = engine::create<engine::BitmapLabel>("", "font_vip_1.fnt");
    m_pointsLabel->setName("vip_bar_points");
    m_pointsLabel->setScale(0.5f);
    m_pointsLabel->setX(kPointsLabelX);
    m_holder->addChild(m_pointsLabel, kFrontZ);
    restore();
}

void StoreVipBar::showPoints(int points) {
    m_pointsLabel->setText(DataCenter::changeNumToString(points));
    // Zero points hide the label instead of showing "0".
    m_pointsLabel->setVisible(points != 0);
}

void StoreVipBar::showBars(float solid, float ahead) {
    m_solidBar->setPercent(solid);
    m_aheadBar->setPercent(ahead);
}

void StoreVipBar::preview(int points, std::string_view price) {
    const VipStanding reached = VipInfoManager::getInstance()->addPoints(m_standing, points);
    const bool levelsUp = reached.level > m_standing.level;
    showPoints(reached.points);
    m_badge->setPicture(levelsUp ? fmt::sprintf("vip_%d_%d.png", reached.level, reached.level)
                                 : fmt::sprintf("vip_%d.png", reached.level));
    // On a level-up the player's present points belong to the level left behind, so the solid bar
    // is empty and only the bar ahead shows the new level.
    showBars(levelsUp ? 0 : percentOf(m_standing.points, m_standing.level),
             percentOf(reached.points, reached.level));
    // The package's points as the store has always written them, "+2000"; the caption beside them names the
    // package, so that they are not read as the player's own.
    m_addedLabel->setText(fmt::sprintf("+%d", points));
    m_addedFor->setText(fmt::sprintf("VIP POINTS FOR %s", price));

    m_store.playTimeline(levelsUp ? "previewvip2" : "previewvip1");
    m_store.onTimelineEnd([this] {
        // A fill may have started while the preview's timeline ran; redrawing the standing then
        // would break into its animation.
        if (!m_filling) {
            restore();
        }
    });
}

void StoreVipBar::restore() {
    m_badge->setPicture(fmt::sprintf("vip_%d.png", m_standing.level));
    showBars(percentOf(m_standing.points, m_standing.level), percentOf(0, m_standing.level));
    showPoints(m_standing.points);
}

void StoreVipBar::fill(int points, std::function<void()> onPass, std::function<void()> onDone) {
    restore();
    // The step is a whole number, fixed for all passes. Adding 50 points gives 2 a tick, so 20
    // ticks show only 40, and `restore` in `endPass` draws the rest. Below 20 points the step is
    // 0, and the bar moves only at the end.
    m_filling =
        Filling{.step = points / kTicksPerPass, .onPass = std::move(onPass), .onDone = std::move(onDone)};
    runPass(m_standing.points, points);
}

// The standing is settled before anything moves; the ticks only draw the way there. From 800 of
// 1000, adding 500 makes 1300: the level rises, 300 is carried over, and this pass fills to 1000
// in 8 ticks of 25. `endPass` then starts a second pass from 0 to 300.
void StoreVipBar::runPass(int from, int points) {
    m_standing.points = from + points;
    // At the top level there is no pass to animate: `onPass` is not called, but `onDone` still
    // follows.
    if (isTopLevel(m_standing.level)) {
        restore();
        finishSoon();
        return;
    }
    m_filling->shownPoints = from;
    m_filling->ticks = 0;
    m_filling->passLevel = m_standing.level;
    m_filling->levelledUp = m_standing.points >= threshold(m_standing.level);
    if (m_filling->levelledUp) {
        // The threshold is looked up for the old level, which is raised in the same step.
        m_standing.points -= threshold(m_standing.level++);
    }
    m_store.schedule(this, &StoreVipBar::tick, kTickSeconds);
}

void StoreVipBar::tick() {
    // `m_standing` may already be a level further, so the pass keeps its own level for the target
    // and the percent.
    const int target = m_filling->levelledUp ? threshold(m_filling->passLevel) : m_standing.points;
    m_filling->shownPoints = std::min(target, m_filling->shownPoints + m_filling->step);
    const float percent = percentOf(m_filling->shownPoints, m_filling->passLevel);
    showBars(percent, percent);
    showPoints(m_filling->shownPoints);
    // A level-up pass stops as soon as the bar is full, with ticks to spare.
    if (++m_filling->ticks >= kTicksPerPass || percent >= kFull) {
        m_store.unschedule(this, &StoreVipBar::tick);
        endPass();
    }
}

void StoreVipBar::endPass() {
    // Comes before `onPass`, so that the callback finds the new badge and the exact points already
    // drawn.
    restore();
    m_filling->onPass();
    // A level reached exactly leaves 0 points and needs no further pass.
    if (m_filling->levelledUp && m_standing.points > 0) {
        runPass(0, m_standing.points);
        return;
    }
    // After such an exact level-up the bar has been redrawn as empty, so the star is put at its
    // full end by hand.
    showStar(m_filling->levelledUp ? 1 : m_solidBar->percent() / kFull);
    finishSoon();
}

void StoreVipBar::showStar(float fraction) {
    auto* star = engine::create<engine::Sprite>("Orchard_star.png");
    star->setX(m_solidBar->width() * fraction);
    star->setScale(0);
    star->run(act::sequence(act::spawn(act::scaleTo(0.4f, 1.4f), act::rotateBy(0.45f, -720)),
                            act::spawn(act::scaleTo(0.4f, 0), act::rotateBy(0.45f, 720))));
    // Clears the star of an earlier fill, so that one at most is on the bar.
    m_holder->removeChildByTag(kStarTag);
    m_holder->addChild(star, kFrontZ, kStarTag);
}

void StoreVipBar::finishSoon() {
    // `m_filling` is emptied before `onDone` runs, so the callback can start a new fill without
    // having it wiped afterwards.
    m_store.after(kFinishDelay, [this] { std::exchange(m_filling, std::nullopt)->onDone(); });
}
