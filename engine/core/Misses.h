// Names that a screen asks for and the content lacks, where the engine goes on without them: a timeline that
// plays nothing (on a layout that lacks it, or on a node that is no layout's root) and a sound that is
// silent. Missing layouts, pictures, fonts and members are content faults of the log instead.
//
// A run keeps no record unless something installs a recorder, as the test driver and the dev tool do; without
// one a miss costs a look-up and nothing else, so that the game behaves the same either way. A watcher, which
// they may install as well, is told of every timeline asked for by name, found or not: one look-up a play
// when none listens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::misses {

enum class Kind { Timeline, Sound };

struct Miss {
    Kind kind;
    std::string name;
    /// The layout that was asked; empty for a sound, and for a timeline asked of a node without any.
    std::string file;
};

/// Installs the run's recorder, in place of any earlier one; an empty one stops recording.
using Recorder = std::function<void(const Miss&)>;
void setRecorder(Recorder recorder);
/// Whether a recorder listens: a caller may skip the work of finding out whether it missed.
bool recording();
void report(Kind kind, std::string_view name, std::string_view file = {});

/// Told of a timeline asked for by name, had or not, and of the layout asked (empty for a node without any).
using Watcher = std::function<void(std::string_view name, std::string_view file)>;
/// Installs the run's watcher, in place of any earlier one; an empty one stops watching.
void setWatcher(Watcher watcher);
/// A timeline asked for by name: tells the watcher, and the recorder when the layout lacks it.
void askTimeline(std::string_view name, std::string_view file, bool found);

const char* kindName(Kind kind);

} // namespace engine::misses
