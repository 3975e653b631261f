/*
 * Resolves level keys to machine rows and serves single parts of the row in play.
 * MachineRows::collect fills one index, which of() and the list builders read. machine() first
 * asks DataCenter for the row it keeps and turns to the index only when there is none; the part
 * accessors return references into that row, so they follow the machine in play.
 */
#include "machine/MachineRow.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "state/DataCenter.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr MachineRow kGeneric{};

/// The rows in the order that app/ hands them over and by level key, gathered once a run.
struct RowIndex {
    std::vector<const MachineRow*> all;
    // Keys and pointers both refer into the collected rows, so a row handed over must outlive the
    // index and must not be a temporary.
    std::unordered_map<std::string_view, const MachineRow*> byKey;

    RowIndex() {
        struct Gather final : MachineRows::Collector {
            using Collector::add;
            explicit Gather(RowIndex& index) : index(index) {}
            // The span overload ends here too, one row at a time, so duplicates are caught however
            // a row arrives.
            void add(const MachineRow& row) override {
                // emplace leaves an existing key alone: the first row with a key wins, and a later
                // one is logged and enters neither container.
                if (index.byKey.emplace(row.levelKey, &row).second) {
                    index.all.push_back(&row);
                } else {
                    engine::log::fault("Two machine rows have the level key {}", row.levelKey);
                }
            }
            RowIndex& index;
        } gather(*this);
        MachineRows::collect(gather);
    }
};

RowIndex& rowIndex() {
    return engine::Registry::get<RowIndex>();
}

} // namespace

const MachineRow& MachineRows::of(std::string_view levelKey) {
    const auto& byKey = rowIndex().byKey;
    const auto found = byKey.find(levelKey);
    return found != byKey.end() ? *found->second : kGeneric;
}

const MachineRow& MachineRows::generic() {
    return kGeneric;
}

const MachineRow& machine() {
    const DataCenter& state = *DataCenter::SharedDataCenter();
    if (const MachineRow* row = state.rowInPlay()) {
        return *row;
    }
    // The rows live as long as the program, so the one kept stays good.
    const MachineRow& row = MachineRows::of(state.getcurrLevelCvsName());
    // A key without a row keeps the generic one here, so repeated calls for it skip the lookup as
    // well.
    state.keepRowInPlay(row);
    return row;
}

const ReelRow& reelRow() {
    return machine().reels;
}
const OutcomeRow& outcomeRow() {
    return machine().outcome;
}
const ScreenRow& screenRow() {
    return machine().screen;
}
const SetPieceRow& setPieceRow() {
    return machine().setPieces;
}
const WinRow& winRow() {
    return machine().wins;
}
const FreeSpinRow& freeSpinRow() {
    return machine().freeSpins;
}
const BannerRow& bannerRow() {
    return machine().banner;
}
const BonusRow& bonusRow() {
    return machine().bonus;
}
const JackpotRow& jackpotRow() {
    return machine().jackpots;
}
const PresentationRow& presentationRow() {
    return machine().presentation;
}
const StateRow& stateRow() {
    return machine().state;
}
// Reads the named machine's row and leaves the row kept in play untouched.
const StateRow& stateRowOf(std::string_view levelKey) {
    return MachineRows::of(levelKey).state;
}
std::vector<std::pair<std::string_view, const JackpotRow*>> jackpotRows() {
    std::vector<std::pair<std::string_view, const JackpotRow*>> rows;
    for (const MachineRow* row : rowIndex().all) {
        rows.emplace_back(row->levelKey, &row->jackpots);
    }
    return rows;
}
const LobbyRow& lobbyRowOf(std::string_view levelKey) {
    return MachineRows::of(levelKey).lobby;
}

std::vector<std::pair<std::string_view, const LobbyRow*>> lobbyRows() {
    std::vector<std::pair<std::string_view, const LobbyRow*>> rows;
    for (const MachineRow* row : rowIndex().all) {
        rows.emplace_back(row->levelKey, &row->lobby);
    }
    return rows;
}
