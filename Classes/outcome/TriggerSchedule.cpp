#include "outcome/TriggerSchedule.h"

#include "engine/core/Log.h"
#include "lines/GameLineLogic.h"
#include "outcome/Placement.h"
#include "state/Config.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSingleAttempts = 100;
constexpr int kTriggerCount = 3;

} // namespace

void TriggerSchedule::setAllowedReels(std::vector<int> reels) {
    m_allowedReels = lists::keepIf(std::move(reels), [](int reel) { return grid::contains({0, reel}); });
}

bool TriggerSchedule::mayCover(TAG_SYMBOL_TYPE type, int reel, TAG_SYMBOL_TYPE bigSymbol) const {
    const TAG_SYMBOL_TYPE otherTrigger = m_symbol == SYMBOL_SCATTER ? SYMBOL_BONUS : SYMBOL_SCATTER;
    return type != otherTrigger && type != SYMBOL_WILD && type != bigSymbol &&
           (m_allowedReels.empty() || lists::contains(m_allowedReels, reel));
}

void TriggerSchedule::placeOne() const {
    for (int attempt = 0; attempt < kSingleAttempts; ++attempt) {
        const int row = Draw::below(grid::rows());
        const int reel = m_allowedReels.empty() ? Draw::below(grid::reels()) : Draw::pick(m_allowedReels);
        if (row < grid::rowsOn(reel) &&
            mayCover(grid::at({row, reel}), reel, Config::SharedConfig()->getBigSymbolType())) {
            return grid::put({row, reel}, m_symbol);
        }
    }
}

Cells TriggerSchedule::SpecialSymbolCtrl::candidates() const {
    Cells cells;
    cells.reserve(kMaxReels);
    for (int reel = 0; line != nullptr && reel < kMaxReels; ++reel) {
        if (candidateReels >> reel & 1) {
            cells.push_back({line->rowOnReel[reel], reel});
        }
    }
    return cells;
}

std::vector<TriggerSchedule::SpecialSymbolCtrl> TriggerSchedule::specialSymbolTrigger(int needed) const {
    const int reels = grid::reels();
    const int rows = std::min(grid::rows(), kMaxRows);
    const TAG_SYMBOL_TYPE bigSymbol = Config::SharedConfig()->getBigSymbolType();
    // The lines share their cells, so each cell of the window is judged once: for each reel, a bit for each
    // row that shows the symbol, and one for each that it may cover.
    std::array<unsigned, kMaxReels> presentRows{};
    std::array<unsigned, kMaxReels> roomRows{};
    for (int reel = 0; reel < reels && reel < kMaxReels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            const TAG_SYMBOL_TYPE type = grid::at({row, reel});
            if (type == m_symbol) {
                presentRows[reel] |= 1U << row;
            } else if (mayCover(type, reel, bigSymbol)) {
                roomRows[reel] |= 1U << row;
            }
        }
    }

    const std::vector<LineTypeTag>& lines = GameLineLogic::SharedLineInfo()->getLineType();
    std::vector<SpecialSymbolCtrl> found;
    found.reserve(lines.size());
    for (const LineTypeTag& line : lines) {
        SpecialSymbolCtrl room{&line};
        int candidates = 0;
        for (int reel = 0; reel < reels; ++reel) {
            const int row = line.rowOnReel[reel];
            if (reel >= kMaxReels || row < 0 || row >= rows) {
                // Outside the window: judged as the grid reads it there.
                const TAG_SYMBOL_TYPE type = grid::at({row, reel});
                if (type == m_symbol) {
                    ++room.present;
                } else if (mayCover(type, reel, bigSymbol)) {
                    room.candidateReels |= 1U << reel;
                    ++candidates;
                }
                continue;
            }
            const unsigned bit = 1U << row;
            if ((presentRows[reel] & bit) != 0) {
                ++room.present;
            } else if ((roomRows[reel] & bit) != 0) {
                room.candidateReels |= 1U << reel;
                ++candidates;
            }
        }
        if (room.present + candidates >= needed) {
            found.push_back(room);
        }
    }
    return found;
}

void TriggerSchedule::place(int count) const {
    if (count == 1) {
        return placeOne();
    }

    // A pair is a near miss, so its line too must have room for the three that would trigger.
    const SpecialSymbolCtrl line = Draw::pick(specialSymbolTrigger(std::max(count, kTriggerCount)));
    Cells candidates = line.candidates();
    if (count < kTriggerCount) {
        return placement::scatterOver(candidates, m_symbol, count - line.present);
    }
    if (lists::count(candidates) < count) {
        if (m_symbol == SYMBOL_SCATTER && count == kTriggerCount) {
            engine::log::debug("can't Trigger Line!!!!!");
        }
        return;
    }
    if (m_symbol == SYMBOL_BONUS && count == kMostSymbols) {
        candidates.resize(count);
    }
    placement::scatterOver(candidates, m_symbol, count);
}
