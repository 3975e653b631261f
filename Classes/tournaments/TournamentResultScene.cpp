/*
 * Shows the player's balance with the table of waiting prizes and is driven by three messages. A
 * collect request opens the tip for that row id, a gained balance sets off the sparks and counts
 * the label up, and a collected result has the notes laid out again. The messages are observed
 * from onEnter until onExit, and the table is built anew on each entry.
 */
#include "tournaments/TournamentResultScene.h"

#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "tournaments/TourRewardTableView.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentTipResult.h"
#include "util/BaseUtil.h"
#include "util/NumAddAndSub.h"

#include <cstddef>

namespace {

std::int64_t balance() {
    return NumAddAndSub::toInt64(DataCenter::SharedDataCenter()->getTotalCoinNum());
}

} // namespace

void TournamentResultScene::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("spr_main", m_frame);
    layout.member("tableview_node", m_tableHolder);
    layout.member("lab_coin", m_balance);
    layout.optionalMember("node_empty", m_emptyNote);
    layout.optionalMember("node_more", m_moreNote);
    layout.callback("btn_back", this, &TournamentResultScene::clickAndRemove);
}

void TournamentResultScene::onNodeLoaded() {
    // Capped at 1, so the frame is only ever shrunk to fit a screen, not enlarged.
    m_frame->setScale(std::min(BaseUtil::aspectScale(), 1.0f));
    showBalance(balance());
}

void TournamentResultScene::onEnter() {
    CustomerLayer::onEnter();
    observe(kMsgCollect, &TournamentResultScene::showTipResult);
    observe(kMsgBalanceGained, &TournamentResultScene::showUpdateEffect);
    // The list drops the collected row when it hears this too.
    observe(kMsgCollected, [this] { scheduleOnce(&TournamentResultScene::showEmptyNote, 0); });
    m_tableHolder->removeAllChildren();
    m_tableHolder->add<TourRewardTableView>();
    showEmptyNote();
}

// Counts the waiting results afresh, so it has to run after the collected one is deleted. That is
// why the observer in onEnter schedules it with a delay of 0 instead of calling it directly.
void TournamentResultScene::showEmptyNote() {
    const std::size_t rows = TournamentManager::instance()->getTournamentCalculateInfo().size();
    if (m_emptyNote) {
        m_emptyNote->setVisible(rows == 0);
    }
    if (m_moreNote) {
        // The list fills from its top; the note stands in the middle of the room below its last row.
        const auto room = TournamentLabels::kTableSize.height -
                          static_cast<float>(rows) * TournamentLabels::kRowSize.height;
        // With many rows the room turns negative, and the test for one free row height hides the
        // note.
        m_moreNote->setVisible(rows > 0 && room >= TournamentLabels::kRowSize.height);
        m_moreNote->setPosition(
            {m_tableHolder->x() + TournamentLabels::kTableSize.width / 2, m_tableHolder->y() + room / 2});
    }
}

void TournamentResultScene::showTipResult(const engine::Payload& rowId) {
    constexpr int kTipTag = 1001;
    removeChildByTag(kTipTag);
    addChild(TournamentTipResult::create(this, rowId.asInt()), 0, kTipTag);
}

void TournamentResultScene::showUpdateEffect() {
    constexpr int kSparksZOrder = 999;
    constexpr int kSparksTag = 999;
    removeChildByTag(kSparksTag);
    if (engine::Node* sparks = engine::loadLayout("Orchard_AddCoinParticle")) {
        sparks->setPosition(m_balance->positionIn(this) + engine::Vec2{m_balance->width() / 4, 0});
        addChild(sparks, kSparksZOrder, kSparksTag);
    }
    addCoin();
}

void TournamentResultScene::addCoin() {
    constexpr int kFrames = 50;
    // The remainder goes into the start so that whole steps end exactly on the balance: a gain of
    // 1,234 starts 34 above the shown figure, and 50 steps of 24 add the other 1,200. A gain below
    // 50 starts at the balance itself.
    const std::int64_t gain = std::max<std::int64_t>(balance() - m_shownCoins, 0);
    m_countUp.start({.from = m_shownCoins + gain % kFrames,
                     .to = balance(),
                     .step = gain / kFrames,
                     .show = [this](std::int64_t coins) { showBalance(coins); }});
}

void TournamentResultScene::showBalance(std::int64_t coins) {
    constexpr TournamentLabels::ScaleStep kScales[] = {{100'000'000'000, 0.55f}, {10'000'000'000, 0.6f},
                                                       {1'000'000'000, 0.65f},   {100'000'000, 0.75f},
                                                       {10'000'000, 0.8f},       {1'000'000, 0.9f}};
    // Kept with each figure drawn, so a gain that arrives during a count goes on from the number
    // on screen.
    m_shownCoins = coins;
    TournamentLabels::showAmount(*m_balance, coins, kScales);
}
