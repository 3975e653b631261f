/*
 * Draws a table row for each tournament, the row index serving as tournament id. makeCell fills a
 * row and keeps weak pointers to its changing labels in m_rows, and two timed methods write
 * through them. The clocks run every second; when one reaches 0, a refresh of pools and players is
 * scheduled.
 */
#include "tournaments/TournamentTableViewLayer.h"

#include "dialogs/CustomerLayer.h"
#include "engine/scene/BitmapLabel.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

using namespace TournamentLabels;

namespace {

constexpr ScaleStep kPoolScales[] = {{100'000'000, 0.8f}};

TournamentManager& tournaments() {
    return *TournamentManager::instance();
}

} // namespace

bool TournamentTableViewLayer::init() {
    // Must come before the reload: cellCount answers from this vector, and makeCell indexes it by
    // id.
    m_rows.resize(tournaments().getTournamentConut());
    auto* table = add<engine::TableView>(this, kTableSize);
    CustomerLayer::giveNextPriority(table);
    table->reload();
    schedule(&TournamentTableViewLayer::updateLeftTime, 1);
    return true;
}

engine::Size TournamentTableViewLayer::cellSize(engine::TableView&, int) {
    return kRowSize;
}

engine::Node* TournamentTableViewLayer::makeCell(engine::TableView&, int id) {
    engine::Node* cell = makeRow(fmt::format("Orchard_{}.png", tournaments().getTourname(id)), 60);
    addIcon(*cell, "Orchard_coin_dollar2.png", {320, 65});
    addIcon(*cell, "Orchard_tournament_people.png", {680, 65});
    addIcon(*cell, "Orchard_tournament_clock.png", {910, 65});
    Row& row = m_rows[id];
    row.pool = addText(*cell, "", {345, 65});
    row.players = addText(*cell, "", {730, 65});
    row.timeLeft = addText(*cell, "", {950, 65});
    showAmount(*row.pool, tournaments().getPrizePool(id), kPoolScales);
    showAmount(*row.players, tournaments().getRobotNum(id));
    showTimeLeft(*row.timeLeft, BaseUtil::getFormatLeftTime(tournaments().getLeftTime(id)));
    return cell;
}

void TournamentTableViewLayer::updateLeftTime() {
    for (int id = 0; id < std::ssize(m_rows); ++id) {
        const std::int64_t left = tournaments().getLeftTime(id);
        if (left < 0) {
            return;
        }
        if (left == 0) {
            scheduleOnce(&TournamentTableViewLayer::updateFigures, 1);
        }
        // A row out of view has no label to write to; makeCell reads the time anew when the row
        // comes back.
        if (engine::Label* label = m_rows[id].timeLeft) {
            showTimeLeft(*label, BaseUtil::getFormatLeftTime(left));
        }
    }
}

void TournamentTableViewLayer::updateFigures() {
    for (int id = 0; id < std::ssize(m_rows); ++id) {
        // One check covers both figures, since a row's labels are made together and belong to the
        // same cell.
        if (const Row& row = m_rows[id]; row.pool) {
            showAmount(*row.pool, tournaments().getPrizePool(id), kPoolScales);
            showAmount(*row.players, tournaments().getRobotNum(id));
        }
    }
}
