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
    enum class Offer { None, Room, Present };
    const int reels = grid::reels();
    const int rows = grid::rows();
    const TAG_SYMBOL_TYPE bigSymbol = Config::SharedConfig()->getBigSymbolType();
    const auto offerOf = [&](TAG_SYMBOL_TYPE type, int reel) {
        if (type == m_symbol) {
            return Offer::Present;
        }
        return mayCover(type, reel, bigSymbol) ? Offer::Room : Offer::None;
    };
    // The lines share their cells, so each cell of the window is judged once.
    Offer window[kMaxReels][kMaxRows]{};
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < rows; ++row) {
            window[reel][row] = offerOf(grid::at({row, reel}), reel);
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
            const Offer offer =
                row >= 0 && row < rows ? window[reel][row] : offerOf(grid::at({row, reel}), reel);
            if (offer == Offer::Present) {
                ++room.present;
            } else if (offer == Offer::Room) {
                room.candidateReels |= 1u << reel;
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
