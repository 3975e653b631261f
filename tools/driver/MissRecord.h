// What the screens of a run asked for by name and the content lacked, where the engine goes on without it: a
// timeline that played nothing, a sound that was silent. The driver listens from the start of every run. A
// test may also watch a timeline's name, to learn which layouts were asked for it at all, as a step that must
// play it shows that it was reached.
#pragma once

#include "engine/core/Misses.h"

#include <map>
#include <string>
#include <string_view>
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

    /// Notes from now on, to the end of the run, each layout asked for the timeline `name`, had it or not.
    void watch(const std::string& name);
    /// The layouts asked for the watched timeline `name`, each once, in order of the first ask; empty for a
    /// node that is no layout's root.
    std::vector<std::string> askedFor(std::string_view name) const;

private:
    void add(const engine::misses::Miss& miss);
    void ask(std::string_view name, std::string_view file);

    std::vector<Entry> m_entries;
    std::map<std::string, std::vector<std::string>, std::less<>> m_asked;
};

/// Only the timelines of `entries`, described.
std::vector<std::string> missedTimelines(const std::vector<MissRecord::Entry>& entries);
