/*
 * Credits the coins for the levels gained and shows a banner that stays above popups and can move
 * beside them. The first entry pays at once, while the balance on screen is announced a second
 * later, or earlier if the banner is told to leave. A place given before that entry is stored and
 * applied during it. Once makeWayForPopups has been called, a scheduled watch asks its function
 * for a new place whenever a popup appears.
 */
#include "rewards/LevelUp.h"

#include "dialogs/CustomerLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/DrawnArea.h"
#include "rewards/LevelUpDataManager.h"
#include "rewards/Privileges.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace rewards;

namespace {

constexpr float kBalanceDelay = 1;

// The last bet of the list is taken as the highest, and an empty list gives 0. A last bet of 1,000
// on 20 lines gives 20,000, but stays 1,000 in gem bet mode.
std::int64_t maxBet() {
    const Config& config = *Config::SharedConfig();
    const std::vector<std::int64_t>& bets = config.getBetCoinNum();
    const std::int64_t bet = bets.empty() ? 0 : bets.back();
    return gameState().machine.gemBetMode ? bet : bet * config.getGameLineNum();
}

} // namespace

LevelUp* LevelUp::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<LevelUp>("level_up", "Orchard_LevelUp", owner);
}

std::int64_t LevelUp::getHaveLevelReward() {
    return LevelUpDataManager::coinsOfLevels(gameState().getLastLevel(), gameState().getCurrLevelIdx());
}

void LevelUp::bind(engine::LayoutBinder& layout) {
    layout.member("reward_gradits", m_rewardLabel);
    layout.member("higher_max_bet", m_maxBetLabel);
    layout.member("lab_level_num", m_levelLabel);
    layout.member("card", m_card);
}

void LevelUp::standOver(const engine::Rect& area) {
    m_place = area;
    if (m_isCredited) {
        takePlace();
    }
}

void LevelUp::takePlace() {
    // The card is drawn about its holder's origin; the slide from above moves what it holds, not the holder.
    const auto drawn = engine::drawnArea(m_card.get());
    if (!m_place || !drawn || drawn->size.width <= 0 || drawn->size.height <= 0 || m_place->size.width <= 0 ||
        m_place->size.height <= 0) {
        return;
    }
    // Each place fits the card from the size it was laid out at, so that a larger place after a smaller one
    // brings it back.
    const engine::Rect& area = *m_place;
    const engine::Vec2 shown{m_card->scaleX(), m_card->scaleY()};
    // Both scales are divisors below, so a card scaled to nothing is left as it is.
    if (shown.x == 0 || shown.y == 0) {
        return;
    }
    // The drawn size is brought back to the laid-out scale first. A card laid out at scale 1 and
    // now drawn 400 wide at 0.5 counts as 800; an area 600 wide then gives a fit of 0.75. The
    // limit of 1 keeps the card from growing beyond its layout.
    const float width = drawn->size.width * m_laidOutScale.x / shown.x;
    const float height = drawn->size.height * m_laidOutScale.y / shown.y;
    const float fit = std::min({1.0f, area.size.width / width, area.size.height / height});
    m_card->setScale(m_laidOutScale.x * fit, m_laidOutScale.y * fit);
    m_card->setPosition(m_card->parent()->toLocal(area.center()));
}

void LevelUp::onNodeLoaded() {
    if (m_card) {
        m_laidOutScale = {m_card->scaleX(), m_card->scaleY()};
    }
    showAmount(m_rewardLabel, getHaveLevelReward());
    showAmount(m_maxBetLabel, maxBet());
    showAmount(m_levelLabel, gameState().getCurrLevelIdx());
}

void LevelUp::onEnter() {
    // The depth is noted once, before standOverPopups raises the banner; isLaidOverMe compares
    // popups with this first depth, not with the raised one.
    if (!m_laidDepth) {
        m_laidDepth = zOrder();
    }
    scheduleOnce(&LevelUp::standOverPopups, 0);
    // It enters again when a bonus game that covered the machine ends.
    if (std::exchange(m_isCredited, true)) {
        return;
    }
    coinAddEffect();
    takePlace();
    playTimeline("act_0");
    onTimelineEnd([this] { removeFromParent(); });
    scheduleOnce(&LevelUp::updateGameSceneCoin, kBalanceDelay);
    playEffect(kLevelUpSound);
}

void LevelUp::standOverPopups() {
    if (!parent()) {
        return;
    }
    // Starting from its own depth, the banner can rise but not sink. At depth 10 with popups at 15
    // and 30, it goes to 31.
    int depth = zOrder();
    for (const auto& sibling : parent()->children()) {
        // A popup at the very top, such as a tournament's news, stays over the banner.
        if (dynamic_cast<const CustomerLayer*>(sibling.get()) && !isLaidOverMe(*sibling) &&
            sibling->zOrder() < std::numeric_limits<int>::max()) {
            depth = std::max(depth, sibling->zOrder() + 1);
        }
    }
    setZOrder(depth);
}

bool LevelUp::isLaidOverMe(const engine::Node& popup) const {
    const auto* laid = dynamic_cast<const CustomerLayer*>(&popup);
    return laid && laid->laidDepth() > m_laidDepth.value_or(zOrder());
}

void LevelUp::makeWayForPopups(PlaceBeside place) {
    m_placeBeside = std::move(place);
    m_popupsMet.clear();
    // The list was emptied above, so popups that are already open are met anew and the new
    // function is asked about them too.
    schedule(&LevelUp::watchPopups);
}

void LevelUp::watchPopups(float /*elapsed*/) {
    if (!parent() || !m_placeBeside) {
        return;
    }
    std::erase_if(m_popupsMet, [](const engine::WeakPtr<engine::Node>& popup) { return !popup.get(); });
    // If several popups appear between two checks, all are marked as met, but the last one among
    // the children decides the place.
    engine::Node* newest = nullptr;
    for (const auto& sibling : parent()->children()) {
        // One standing hidden under another comes back later, and is met then.
        if (dynamic_cast<const CustomerLayer*>(sibling.get()) && sibling->isVisible() &&
            !isLaidOverMe(*sibling) && std::ranges::none_of(m_popupsMet, [&sibling](const auto& met) {
                return met.get() == sibling.get();
            })) {
            m_popupsMet.emplace_back(sibling.get());
            newest = sibling.get();
        }
    }
    if (newest) {
        standOver(m_placeBeside(*newest));
        standOverPopups();
    }
}

void LevelUp::coinAddEffect() {
    const RewardMarks::Paying paying(LevelUpDataManager::settled());
    Privileges::grant(PrizeKind::Coins, getHaveLevelReward());
}

void LevelUp::updateGameSceneCoin() {
    // Both the timer and leave come through here, and the flag lets the first of them announce.
    if (!std::exchange(m_isAnnounced, true)) {
        announceInMachine();
    }
}

void LevelUp::leave() {
    constexpr float kLeaveSeconds = 0.2f;
    if (std::exchange(m_isLeaving, true)) {
        return;
    }
    // The pending announcement is brought forward, as the banner may be gone before its timer
    // fires.
    unschedule(&LevelUp::updateGameSceneCoin);
    updateGameSceneCoin();
    // Without this, the end of the timeline could remove the banner in the middle of the fade.
    onTimelineEnd(nullptr);
    run(act::sequence(act::fadeOut(kLeaveSeconds), act::removeSelf()));
}
