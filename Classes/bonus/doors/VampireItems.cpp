/*
 * Holds the two things a player can open, a way with a percentage and a treasure with coins. Both
 * are loaded blank and filled by setters, which choose pictures by number, so the setters have to
 * run before the item is shown or opened. Opening runs a chain of timelines, and a timer at its
 * end posts the value. `onTimelineEnd(nullptr)` cuts such a chain wherever a timeline should end
 * without a further step.
 */
#include "bonus/doors/VampireItems.h"

#include "bonus/BonusEffects.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>

namespace {

// Of the negative percentages only these have pictures of their own.
constexpr int kOwnPictures[] = {-20, -40};

void toggle(engine::Node* node) {
    if (node) {
        node->setVisible(!node->isVisible());
    }
}

} // namespace

VampireEscapeWay* VampireEscapeWay::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<VampireEscapeWay>("vampire_escape", "VampireEscapeWay", owner);
}

void VampireEscapeWay::bind(engine::LayoutBinder& layout) {
    layout.member("ways", m_ways);
    layout.member("percentage", m_percentageSprite);
    // The picture of the way is itself the area that takes the touch.
    m_touchArea = m_ways;
}

void VampireEscapeWay::onNodeLoaded() {
    showIf(m_percentageSprite, false);
}

void VampireEscapeWay::initDisplayFrame(int way) {
    // Remembered for `showOpenedWay`: way 3 starts as "vampire_game_way3.png" and opens as
    // "vampire_game_way3_2.png".
    m_wayNumber = way;
    bonus::showPicture(m_ways, fmt::format("vampire_game_way{}.png", way));
}

void VampireEscapeWay::setPercentage(int percentage) {
    m_percentage = percentage;
    // -20 uses "vampire_Percentage_20.png", with an underscore, while -30 shares
    // "vampire_Percentage30.png" with +30.
    const bool ownPicture = std::ranges::find(kOwnPictures, percentage) != std::end(kOwnPictures);
    bonus::showPicture(m_percentageSprite,
                       ownPicture ? fmt::format("vampire_Percentage_{}.png", -percentage)
                                  : fmt::format("vampire_Percentage{}.png", std::abs(percentage)));
}

void VampireEscapeWay::open() {
    setZOrder(kZPicked);
    // From here the steps are `turnCoin`, `disappear` and `turnOver`, and the percentage is posted
    // only in the last.
    bonus::playThen(*this, "select_over", [this] { turnCoin(); });
    bonus::playSound("sound_vimpire_ovre.mp3");
}

void VampireEscapeWay::turnCoin() {
    showOpenedWay();
    showIf(m_percentageSprite, true);
    bonus::playThen(*this, "num_appear", [this] { disappear(); });
}

void VampireEscapeWay::disappear() {
    // Without this the callback set for "num_appear" could answer the end of "break" too.
    onTimelineEnd(nullptr);
    playTimeline("break");
    bonus::playSound(bonus::kBombSound);
    scheduleOnce(&VampireEscapeWay::turnOver, kTurnOverDelay);
}

void VampireEscapeWay::turnOver() {
    onTimelineEnd(nullptr);
    engine::post(kChosen, m_percentage);
}

// Shows what a way hid without posting it. The number is toggled, not switched on, so this works
// once on a way whose number is still hidden; a second call would hide it again.
void VampireEscapeWay::initDisplayFrame() {
    onTimelineEnd(nullptr);
    playTimeline("num_appear");
    setNumVisible();
    showOpenedWay();
}

void VampireEscapeWay::showOpenedWay() {
    bonus::showPicture(m_ways, fmt::format("vampire_game_way{}_2.png", m_wayNumber));
}

void VampireEscapeWay::setNumVisible() {
    toggle(m_percentageSprite);
}

void VampireEscapeWay::setBGVisible() {
    showIf(m_ways, false);
}

VampireTreasure* VampireTreasure::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<VampireTreasure>("vampire_treasure", "VampireTreasure", owner);
}

void VampireTreasure::bind(engine::LayoutBinder& layout) {
    layout.member("money", m_money);
    layout.member("box", m_touchArea);
    layout.member("treasure_light", m_treasureLight);
}

void VampireTreasure::onNodeLoaded() {
    showIf(m_money, false);
    showIf(m_treasureLight, false);
}

void VampireTreasure::setCoinNum(int coins) {
    m_coinNum = coins;
    bonus::showPicture(m_money, fmt::format("vampire_coin{}.png", coins));
}

void VampireTreasure::setNumVisible() {
    // Clears the end callback as well, so a caller that wants one has to set it afterwards, as
    // `open` does.
    onTimelineEnd(nullptr);
    toggle(m_money);
}

void VampireTreasure::open() {
    setZOrder(kZPicked);
    // The coins were hidden on loading, so this toggle shows them.
    setNumVisible();
    if (m_money) {
        m_money->setScale(kPickedCoinScale);
    }
    showIf(m_treasureLight, true);
    bonus::playThen(*this, "open", [this] { turnCoin(); });
    bonus::playSound("Orchard_sound_open_box2.mp3");
    bonus::playSound("Orchard_sound_open_box_coin.mp3");
}

void VampireTreasure::turnCoin() {
    showIf(m_treasureLight, false);
    onTimelineEnd(nullptr);
    // The coins are posted after this delay, not at the end of the timeline, which leaves the
    // amount on view for a moment.
    scheduleOnce(&VampireTreasure::turnOver, kTurnOverDelay);
}

void VampireTreasure::turnOver() {
    engine::post(kOpened, m_coinNum);
}
