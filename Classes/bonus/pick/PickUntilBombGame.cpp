/*
 * Runs a pick game that a row describes: it sets out one item for each value of the round, then
 * takes picks until the round is over. A touch reaches onPicked, which keeps its index as pending;
 * after the row's delay judgeIsFail opens that item in the round, and then either gives touches
 * back or plays the bombs and leads to gameOver.
 */
#include "bonus/pick/PickUntilBombGame.h"

#include "engine/core/Notifications.h"

// The row is kept by reference, so it has to outlive the game.
PickUntilBombGame::PickUntilBombGame(const Row& row)
    : BonusGameFrame(row.frame), m_row(row), m_round(row.rules, stake().lines) {}

void PickUntilBombGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("kangroo_layer", m_itemLayer);
    layout.member("total_win", m_winLabel);
    if (m_row.fitsNarrowScreen) {
        layout.member("mainnode", m_mainNode);
    }
    if (m_row.hasResultPanel) {
        m_panel.bind(layout);
    }
}

bool PickUntilBombGame::setUp() {
    bonus::showPlain(m_winLabel, 0);
    fitNarrowScreen(m_mainNode);
    const int count = static_cast<int>(m_round.values().size());
    const std::vector<engine::Vec2> positions = markersOf(m_itemLayer, count);
    for (int index = 0; index < count; ++index) {
        // Without positions the set-up fails here, before the empty list is indexed.
        if (positions.empty() || !addItem(index, positions[index])) {
            return false;
        }
    }
    return true;
}

bool PickUntilBombGame::addItem(int index, engine::Vec2 position) {
    const ItemLook look = m_row.look ? m_row.look(index) : ItemLook{};
    const BonusLayout layout =
        look.ownLayout.empty() ? m_row.item.layout : BonusLayout{look.ownLayout, look.ownLayout};
    auto* item = layout.load<BombItem>(&m_row.item, m_round.values()[index]);
    if (!place(item, *m_itemLayer, position)) {
        return false;
    }
    item->setScale(look.scale);
    item->playTimeline(look.idleTimeline);
    return true;
}

void PickUntilBombGame::observeItems() {
    if (m_row.itemNotification) {
        observe(m_row.itemNotification, &PickUntilBombGame::judgeIsFail);
    }
}

void PickUntilBombGame::onPicked(int index) {
    m_pendingItem = index;
    // The lambda holds the notification's text pointer and not the game; observeItems has already
    // tied that name to judgeIsFail.
    if (const char* notification = m_row.itemNotification) {
        itemAt(index).after(m_row.pickDelay, [notification] { engine::post(notification); });
    } else {
        scheduleOnce(&PickUntilBombGame::judgeIsFail, m_row.pickDelay);
    }
}

void PickUntilBombGame::judgeIsFail() {
    // The notification carries no index, so one that comes with nothing pending is dropped.
    // Emptying the slot below makes a touch count once.
    if (!m_pendingItem) {
        return;
    }
    m_round.open(*std::exchange(m_pendingItem, std::nullopt));
    keepWinSoFar(stake().betPerLine * m_round.totalScore());
    // The label may show less than is kept: a consolation score of 25 at a bet of 10 keeps 250,
    // while the label shows 0 if the row hides it.
    const std::int64_t shown = m_row.showsConsolation ? m_round.totalScore() : m_round.found();
    bonus::showPlain(m_winLabel, stake().betPerLine * shown);
    if (!m_round.isOver()) {
        setCanTouch(true);
        return;
    }
    for (const int bomb : m_round.bombs()) {
        itemAt(bomb).playTimeline("bomb");
    }
    bonus::playSound(m_row.endSound);
    scheduleOnce(&PickUntilBombGame::gameOver, m_row.endDelay);
}

void PickUntilBombGame::gameOver() {
    std::ranges::for_each(items(), &Node::stopAllActions);
    m_panel.showResult(m_round.totalScore(), stake().betPerLine);
    finish(stake().betPerLine * m_round.totalScore());
}
