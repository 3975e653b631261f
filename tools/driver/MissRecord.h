// What the screens of a run asked for by name and the content lacked, where the engine goes on without it: a
// timeline that played nothing, a sound that was silent. The driver listens from the start of every run.
#pragma once

#include "engine/core/Misses.h"

#include <string>
#include <vector>

class MissRecord {
public:
    struct Entry {
        engine::misses::Miss miss;
        /// The class of the machine's screen when it was asked; elsewhere, of the front-most layer.
        std::string screen;
        int times = 0;

        /// "timeline \"freespin\" of Socre_Orchard_Pools (GameMainLayer)"
        std::string describe() const;
    };

    /// The run's record, listening to the engine's misses from now on.
    static MissRecord& listen();
    /// The run's record, or null before `listen`.
    static MissRecord* find();

    /// What was missed since the last call, each name of each file and screen once, in order of the first
    /// ask.
    std::vector<Entry> take();

private:
    void add(const engine::misses::Miss& miss);

    std::vector<Entry> m_entries;
};

/// Only the timelines of `entries`, described.
std::vector<std::string> missedTimelines(const std::vector<MissRecord::Entry>& entries);
