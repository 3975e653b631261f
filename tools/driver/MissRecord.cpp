/*
 * Collects what the engine reports through two separate callbacks. A miss goes to `add`, which
 * stamps it with the screen then in front and merges it with an equal entry; `take` hands the
 * entries over and starts afresh. A watched timeline goes to `ask`, which notes the layouts asked
 * for it whether or not anything was missed. The record lives in the engine's registry, where
 * `listen` and `find` look it up.
 */
#include "tools/driver/MissRecord.h"

#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "machine/screen/GameMainLayer.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

std::string frontScreen() {
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene) {
        return {};
    }
    // A running machine is named even when a popup covers it, so its misses stay under one screen.
    if (const GameMainLayer* machine = GameMainLayer::Instance(); machine && machine->isRunning()) {
        return engine::classNameOf(*machine);
    }
    // A scene may hold the screen's own scene; its front-most layer is the screen or a popup over it.
    const engine::Node* front = scene;
    // Goes down through the last child while the node is itself a scene: a scene in a scene that
    // holds a layer gives the layer's class, and a scene without children gives its own.
    while (front->childCount() > 0 && dynamic_cast<const engine::Scene*>(front)) {
        front = front->childAt(front->childCount() - 1);
    }
    return engine::classNameOf(*front);
}

} // namespace

std::string MissRecord::Entry::describe() const {
    // Without a file, only a timeline gets an explanation; a miss of another kind shows just its
    // name and screen.
    const std::string of = miss.file.empty() ? std::string(miss.kind == engine::misses::Kind::Timeline
                                                               ? " of a node that is no layout's root"
                                                               : "")
                                             : " of " + miss.file;
    return fmt::format("{} \"{}\"{} ({})", engine::misses::kindName(miss.kind), miss.name, of, screen);
}

MissRecord& MissRecord::listen() {
    MissRecord& record = engine::Registry::get<MissRecord>();
    engine::misses::setRecorder([&record](const engine::misses::Miss& miss) { record.add(miss); });
    return record;
}

MissRecord* MissRecord::find() {
    return engine::Registry::find<MissRecord>();
}

std::vector<MissRecord::Entry> MissRecord::take() {
    return std::exchange(m_entries, {});
}

void MissRecord::watch(const std::string& name) {
    // The first name installs the one callback that serves every later name. Watching a name again
    // keeps the layouts already noted for it.
    if (m_asked.empty()) {
        engine::misses::setWatcher(
            [this](std::string_view asked, std::string_view file) { ask(asked, file); });
    }
    m_asked.try_emplace(name);
}

std::vector<std::string> MissRecord::askedFor(std::string_view name) const {
    const auto found = m_asked.find(name);
    return found == m_asked.end() ? std::vector<std::string>{} : found->second;
}

void MissRecord::ask(std::string_view name, std::string_view file) {
    if (const auto watched = m_asked.find(name); watched != m_asked.end()) {
        std::vector<std::string>& files = watched->second;
        if (std::ranges::find(files, file) == files.end()) {
            files.emplace_back(file);
        }
    }
}

void MissRecord::add(const engine::misses::Miss& miss) {
    // Read at the moment of the miss, as another screen may be in front by the time the entries
    // are taken.
    std::string screen = frontScreen();
    const auto same = [&](const Entry& entry) {
        return entry.miss.kind == miss.kind && entry.miss.name == miss.name && entry.miss.file == miss.file &&
               entry.screen == screen;
    };
    if (auto found = std::ranges::find_if(m_entries, same); found != m_entries.end()) {
        // The same miss on another screen is an entry of its own; only a full match raises the
        // count.
        ++found->times;
    } else {
        m_entries.push_back({miss, std::move(screen), 1});
    }
}

std::vector<std::string> missedTimelines(const std::vector<MissRecord::Entry>& entries) {
    std::vector<std::string> described;
    for (const MissRecord::Entry& entry : entries) {
        if (entry.miss.kind == engine::misses::Kind::Timeline) {
            // A timeline missed five times on one screen still gives one line, since `describe`
            // leaves out `times`.
            described.push_back(entry.describe());
        }
    }
    return described;
}
