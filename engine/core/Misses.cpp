/*
 * Passes missed names to a recorder and requested timelines to a watcher, both held in one
 * Listener in the Registry. Callbacks run from copies, so one may replace itself while it runs.
 */
#include "engine/core/Misses.h"

#include "engine/core/Registry.h"

namespace engine::misses {
namespace {

struct Listener {
    Recorder recorder;
    Watcher watcher;
};

} // namespace

void setRecorder(Recorder recorder) {
    Registry::get<Listener>().recorder = std::move(recorder);
}

bool recording() {
    // The result can be null, which counts as not recording, as does an empty recorder.
    const Listener* listener = Registry::find<Listener>();
    return listener && listener->recorder;
}

void report(Kind kind, std::string_view name, std::string_view file) {
    if (!name.empty() && recording()) { // an empty name asks for nothing
        // A copy: the recorder may install another one.
        const Recorder recorder = Registry::find<Listener>()->recorder;
        recorder(Miss{kind, std::string(name), std::string(file)});
    }
}

void setWatcher(Watcher watcher) {
    Registry::get<Listener>().watcher = std::move(watcher);
}

void askTimeline(std::string_view name, std::string_view file, bool found) {
    const Listener* listener = Registry::find<Listener>();
    if (!listener || name.empty()) {
        return;
    }
    if (listener->watcher) {
        const Watcher watcher = listener->watcher; // a copy, as of the recorder below
        watcher(name, file);
    }
    // report looks the listener up again, so a recorder that the watcher has just installed still
    // receives this miss.
    if (!found) {
        report(Kind::Timeline, name, file);
    }
}

const char* kindName(Kind kind) {
    // A kind added to the enum would read as "sound" until it is handled here.
    return kind == Kind::Timeline ? "timeline" : "sound";
}

} // namespace engine::misses
