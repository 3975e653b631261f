/*
 * Loads a tournament's card from the layout that bears the tournament's name and polls the manager
 * for the figures it shows. `create` hands the id to `follow`, which fills the labels at once and
 * then sets the repeating updates: the time left each second, the pool and the player count every
 * ten seconds.
 */
#include "tournaments/NewTournamentNode.h"

#include "engine/scene/Label.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

NewTournamentNode* NewTournamentNode::create(int id) {
    const std::string& name = TournamentManager::instance()->getTourname(id);
    auto* card = engine::loadLayoutAs<NewTournamentNode>("Tournament_" + name, "Orchard_Tournament_" + name);
    if (card) {
        card->follow(id);
    }
    return card;
}

void NewTournamentNode::bind(engine::LayoutBinder& layout) {
    layout.member("prize_pool", m_pool);
    layout.member("people", m_players);
    layout.member("time_left", m_timeLeft);
}

void NewTournamentNode::follow(int id) {
    constexpr float kFigureInterval = 10;
    m_id = id;
    // `updateLeftTime` leaves the label alone when the time is negative, so zero is written first
    // to give it a text in that case too.
    TournamentLabels::showTimeLeft(*m_timeLeft, BaseUtil::getFormatLeftTimeMinuteSecond(0));
    updateLeftTime();
    updatePrizePool();
    updateRobotNum();
    schedule(&NewTournamentNode::updateLeftTime, 1);
    schedule(&NewTournamentNode::updatePrizePool, kFigureInterval);
    schedule(&NewTournamentNode::updateRobotNum, kFigureInterval);
}

void NewTournamentNode::updateLeftTime() {
    const std::int64_t left = TournamentManager::instance()->getLeftTime(m_id);
    if (left < 0) {
        return;
    }
    // At zero both figures are fetched again a second later, without waiting for their next
    // ten-second turn.
    if (left == 0) {
        scheduleOnce(&NewTournamentNode::updatePrizePool, 1);
        scheduleOnce(&NewTournamentNode::updateRobotNum, 1);
    }
    TournamentLabels::showTimeLeft(*m_timeLeft, BaseUtil::getFormatLeftTimeMinuteSecond(left));
}

void NewTournamentNode::updatePrizePool() {
    // The steps run from the largest amount down to 0; the larger the amount, the smaller the
    // scale.
    constexpr TournamentLabels::ScaleStep kScales[] = {
        {10'000'000'000, 0.68f}, {1'000'000'000, 0.75f}, {100'000'000, 0.85f}, {0, 0.95f}};
    TournamentLabels::showAmount(*m_pool, TournamentManager::instance()->getPrizePool(m_id), kScales);
}

void NewTournamentNode::updateRobotNum() {
    TournamentLabels::showAmount(*m_players, TournamentManager::instance()->getRobotNum(m_id));
}
