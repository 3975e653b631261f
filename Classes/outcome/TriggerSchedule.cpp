#include "outcome/TriggerSchedule.h"

#include "engine/core/Log.h"
#include "lines/GameLineLogic.h"
#include "outcome/Placement.h"
#include "state/Config.h"
#include "util/Draw.h"

namespace {

constexpr int kSingleAttempts = 100;
constexpr int kTriggerCount = 3;

} // namespace

void TriggerSchedule::setAllowedReels(std::vector<int> reels) {
    m_allowedReels = lists::keepIf(std::move(reels), [](int reel) { return grid::contains({0, reel}); });
}

bool TriggerSchedule::mayCover(const MatrixPos& cell) const {
    const TAG_SYMBOL_TYPE type = grid::at(cell);
    const TAG_SYMBOL_TYPE otherTrigger = m_symbol == SYMBOL_SCATTER ? SYMBOL_BONUS : SYMBOL_SCATTER;
    return type != otherTrigger && type != SYMBOL_WILD &&
           type != Config::SharedConfig()->getBigSymbolType() &&
           (m_allowedReels.empty() || lists::contains(m_allowedReels, cell.y));
}

void TriggerSchedule::placeOne() const {
    for (int attempt = 0; attempt < kSingleAttempts; ++attempt) {
        const int row = Draw::below(grid::rows());
        const int reel = m_allowedReels.empty() ? Draw::below(grid::reels()) : Draw::pick(m_allowedReels);
        if (row < grid::rowsOn(reel) && mayCover({row, reel})) {
            return grid::put({row, reel}, m_symbol);
        }
    }
}

std::vector<TriggerSchedule::SpecialSymbolCtrl> TriggerSchedule::specialSymbolTrigger(int needed) const {
    const int reels = grid::reels();
    std::vector<SpecialSymbolCtrl> found;
    for (const LineTypeTag& line : GameLineLogic::SharedLineInfo()->getLineType()) {
        SpecialSymbolCtrl room;
        room.candidates.reserve(reels);
        for (int reel = 0; reel < reels; ++reel) {
            const MatrixPos cell{line.rowOnReel[reel], reel};
            if (grid::at(cell) == m_symbol) {
                ++room.present;
            } else if (mayCover(cell)) {
                room.candidates.push_back(cell);
            }
        }
        if (room.present + lists::count(room.candidates) >= needed) {
            found.push_back(std::move(room));
        }
    }
    return found;
}

void TriggerSchedule::place(int count) const {
    if (count == 1) {
        return placeOne();
    }

    // A pair is a near miss, so its line too must have room for the three that would trigger.
    SpecialSymbolCtrl line = Draw::pick(specialSymbolTrigger(std::max(count, kTriggerCount)));
    if (count < kTriggerCount) {
        return placement::scatterOver(line.candidates, m_symbol, count - line.present);
    }
    if (lists::count(line.candidates) < count) {
        if (m_symbol == SYMBOL_SCATTER && count == kTriggerCount) {
            engine::log::debug("can't Trigger Line!!!!!");
        }
        return;
    }
    if (m_symbol == SYMBOL_BONUS && count == kMostSymbols) {
        line.candidates.resize(count);
    }
    placement::scatterOver(line.candidates, m_symbol, count);
}
