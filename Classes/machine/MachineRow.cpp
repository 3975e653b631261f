#include "machine/MachineRow.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "state/DataCenter.h"

#include <string>
#include <unordered_map>

namespace {

constexpr MachineRow kGeneric{};

/// The rows by level key, gathered once a run, and the one in play.
struct RowIndex {
    std::unordered_map<std::string_view, const MachineRow*> byKey;
    std::string keyInPlay;
    const MachineRow* inPlay = &kGeneric;

    RowIndex() {
        struct Gather final : MachineRows::Collector {
            using Collector::add;
            explicit Gather(RowIndex& index) : index(index) {}
            void add(const MachineRow& row) override {
                if (!index.byKey.emplace(row.levelKey, &row).second) {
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
    RowIndex& index = rowIndex();
    const std::string& key = DataCenter::SharedDataCenter()->getcurrLevelCvsName();
    if (key != index.keyInPlay) {
        index.keyInPlay = key;
        index.inPlay = &MachineRows::of(key);
    }
    return *index.inPlay;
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
const WinRow& winRow() {
    return machine().wins;
}
const FreeSpinRow& freeSpinRow() {
    return machine().freeSpins;
}
const BannerRow& bannerRow() {
    return machine().banner;
}
const JackpotRow& jackpotRow() {
    return machine().jackpots;
}
const PresentationRow& presentationRow() {
    return machine().presentation;
}
