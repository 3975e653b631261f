/*
 * Animates a VIP bar from the standing it shows, m_shown, to the stored one. updateVipData()
 * changes only the stored side; updateProgressData() then starts fill(), which runs in timed
 * ticks. If the stored level is higher, fill() hands over to passLevel(), drain() empties the bar,
 * and updateProgressData() fills it again for the new level. A purchase enters the same path
 * through awaitPurchase(), which watches for a change in the stored values.
 */
#include "rewards/RouletteVipProgress.h"

#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "lobby/VipLevelUpTip.h"
#include "lobby/VipRoomEnterTip.h"
#include "rewards/MultipFunctionRolutette.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"

using namespace rewards;

namespace {

constexpr float kFull = 100;
constexpr float kTickSeconds = 0.05f;
constexpr int kFillTicks = 5;
constexpr int kSparkleTag = 555;

VipStanding storedStanding() {
    const UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    return {user.getVipLevel(), user.getVipPoints()};
}

int topLevel() {
    return VipInfoManager::getInstance()->getVipLevelSize();
}

void showLevel(engine::Label* label, engine::Sprite* card, int level) {
    // At the top level the "next" level is clamped to the top itself. Card pictures count from
    // zero, so level 1 uses vipcard_0.png.
    level = std::max(1, std::min(level, topLevel()));
    setLabel(label, std::to_string(level));
    if (card) {
        card->setTexture(fmt::format("vipcard_{}.png", level - 1));
    }
}

} // namespace

RouletteVipProgress* RouletteVipProgress::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<RouletteVipProgress>("RouletteVipProgress", "RouletteVipProgress", owner);
}

void RouletteVipProgress::bind(engine::LayoutBinder& layout) {
    layout.member("node_progress", m_barHolder);
    layout.member("lab_currvip", m_levelLabel);
    layout.member("lab_hightvip", m_nextLevelLabel);
    layout.member("spr_nowvipcard", m_card);
    layout.member("spr_nextvipcard", m_nextCard);
}

void RouletteVipProgress::onNodeLoaded() {
    if (!m_barHolder) {
        m_barHolder = add<engine::Node>();
    }
    m_bar = m_barHolder->add<engine::Progress>("roulette_vip_experience.png", engine::Progress::Fill::Up);
    m_bar->setAnchor({0.5f, 0});
    // The level must be read first, because percentOf() measures the points against m_shown.
    updateVipLevel();
    setPercent(percentOf(m_shown.points));
}

void RouletteVipProgress::onEnter() {
    constexpr float kSparkleDelay = 0.1f;
    observe(StoreMessage::kFillWheelVipBar, &RouletteVipProgress::awaitPurchase);
    observe("vip_progress_addlevel_tip", &RouletteVipProgress::addVipEnterTip);
    scheduleOnce(&RouletteVipProgress::placeSparkle, kSparkleDelay);
}

engine::Vec2 RouletteVipProgress::getProgressOriPos() const {
    return m_barHolder->position();
}

void RouletteVipProgress::adjustArrowSprName(engine::Sprite& sprite) const {
    // A fill below 10 takes picture 4, from 10 up to and including 25 picture 3, and above that
    // picture 2.
    sprite.reset(fmt::format("roulette_vip_experience{}.png", m_percent < 10 ? 4 : m_percent <= 25 ? 3 : 2));
    sprite.setAnchor({0.5f, 1});
}

void RouletteVipProgress::updateVipLevel() {
    m_shown = storedStanding();
    showLevel(m_levelLabel, m_card, m_shown.level);
    showLevel(m_nextLevelLabel, m_nextCard, m_shown.level + 1);
}

bool RouletteVipProgress::isAtTop() const {
    return m_shown.level >= topLevel();
}

float RouletteVipProgress::percentOf(int points) const {
    const int needed = VipInfoManager::getInstance()->getVipLevelPoints(m_shown.level);
    // With 600 points needed, 150 give 25. The top level, or a level that needs no points, counts
    // as full, which also avoids a division by zero.
    return isAtTop() || needed <= 0 ? kFull : static_cast<float>(points) * kFull / static_cast<float>(needed);
}

void RouletteVipProgress::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, kFull);
    m_bar->setPercent(m_percent);
    if (engine::Node* sparkle = m_barHolder->child(kSparkleTag)) {
        sparkle->setPosition(m_bar->x(), m_percent / kFull * m_bar->height());
    }
}

void RouletteVipProgress::placeSparkle() {
    constexpr int kZOrder = 100;
    if (m_shown.points != 0 && !isAtTop() && !m_barHolder->child(kSparkleTag)) {
        auto* sparkle = engine::create<engine::Particles>("star_down.plist");
        sparkle->setAutoRemove(true);
        m_barHolder->addChild(sparkle, kZOrder, kSparkleTag);
        // Sets the same fill again, only to move the new sparkle to the fill's upper edge.
        setPercent(m_percent);
    }
}

void RouletteVipProgress::removeSparkle() {
    m_barHolder->removeChildByTag(kSparkleTag);
}

void RouletteVipProgress::updateVipData() {
    // Lives to the end of the method, so it spans the grant.
    const RewardMarks::Paying paying({MultipFunctionRolutette::settled()});
    Privileges::grant(PrizeKind::VipPoints, gameState().wheels.vipWheelAddPoints);
}

void RouletteVipProgress::updateProgressData() {
    if (isAtTop()) {
        setPercent(kFull);
        removeSparkle();
        return;
    }
    if (isScheduled(&RouletteVipProgress::drain)) {
        return; // The drain ends in a fill of its own.
    }
    const VipStanding stored = storedStanding();
    // A higher stored level adds a whole bar, so the fill is sure to reach the top. From 80 with a
    // target of 110 the step is 6, and the bar goes 86, 92, 98 and then 100, where the clamp ends
    // it a tick early.
    const float target = percentOf(stored.points) + (stored.level > m_shown.level ? kFull : 0);
    // Only the points are taken over here. The level stays old until passLevel(), which is how
    // fill() can tell that one was passed.
    m_shown.points = stored.points;
    m_fillStep = (target - m_percent) / kFillTicks;
    m_fillTicksLeft = kFillTicks;
    placeSparkle();
    schedule(&RouletteVipProgress::fill, kTickSeconds);
}

void RouletteVipProgress::fill() {
    setPercent(m_percent + m_fillStep);
    if (--m_fillTicksLeft == 0 || m_percent >= kFull) {
        unschedule(&RouletteVipProgress::fill);
        if (storedStanding().level > m_shown.level) {
            passLevel();
        }
    }
}

void RouletteVipProgress::passLevel() {
    constexpr float kPauseWhenFull = 0.5f;
    // Jumps straight to the stored level, so several levels gained at once give one drain and one
    // card.
    updateVipLevel();
    if (isAtTop()) {
        updateProgressData();
        showLevelUpCard();
    } else {
        schedule(&RouletteVipProgress::drain, kTickSeconds, engine::kForever, kPauseWhenFull);
    }
}

void RouletteVipProgress::drain() {
    constexpr float kStep = 10;
    removeSparkle();
    setPercent(m_percent - kStep);
    if (m_percent <= 0) {
        // Must come before updateProgressData(), which returns at once while the drain is
        // scheduled.
        unschedule(&RouletteVipProgress::drain);
        updateProgressData();
        showLevelUpCard();
    }
}

void RouletteVipProgress::showLevelUpCard() {
    // The flag suppresses one card only; the next level gained without a purchase shows its card
    // again.
    if (!std::exchange(m_followsPurchase, false)) {
        VipLevelUpTip::open(screen());
    }
}

void RouletteVipProgress::awaitPurchase() {
    constexpr const char* kWatch = "purchase";
    schedule(kWatch, 1, [this] {
        // Looks once a second until the level or the points differ from those shown, then stops.
        // The flag is set before the update, while m_shown still has the old level to compare
        // with.
        if (storedStanding() != m_shown) {
            unschedule(kWatch);
            m_followsPurchase = storedStanding().level > m_shown.level;
            updateProgressData();
        }
    });
}

void RouletteVipProgress::addVipEnterTip() {
    constexpr const char* kShownKey = "viproom_enter_tip";
    constexpr int kFirstLevelWithRoom = 2;
    if (m_shown.level >= kFirstLevelWithRoom && !settings().getBool(kShownKey)) {
        storeFlag(kShownKey);
        VipRoomEnterTip::open(screen());
    }
}

engine::Node* RouletteVipProgress::screen() const {
    // The grandparent, on which the tips open; null while this layer has no parent.
    return parent() ? parent()->parent() : nullptr;
}
