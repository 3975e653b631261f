#include "engine/core/Misses.h"

#include "engine/core/Registry.h"

namespace engine::misses {
namespace {

struct Listener {
    Recorder recorder;
};

} // namespace

void setRecorder(Recorder recorder) {
    Registry::get<Listener>().recorder = std::move(recorder);
}

bool recording() {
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

const char* kindName(Kind kind) {
    return kind == Kind::Timeline ? "timeline" : "sound";
}

} // namespace engine::misses
