#include "engine/core/BackgroundWork.h"

#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {
namespace {

struct Workers {
    std::vector<const BackgroundWork*> list;
};

} // namespace

BackgroundWork::BackgroundWork(std::string name, std::function<bool()> isIdle,
                               std::function<Marks()> requests)
    : m_name(std::move(name)), m_isIdle(std::move(isIdle)), m_requests(std::move(requests)) {
    Registry::get<Workers>().list.push_back(this);
}

BackgroundWork::~BackgroundWork() {
    if (auto* workers = Registry::find<Workers>()) {
        std::erase(workers->list, this);
    }
}

std::vector<std::string> BackgroundWork::busy() {
    std::vector<std::string> names;
    for (const BackgroundWork* work : Registry::get<Workers>().list) {
        if (!work->m_isIdle()) {
            names.push_back(work->m_name);
        }
    }
    return names;
}

std::vector<std::string> BackgroundWork::busyBeside(const Marks& held) {
    std::vector<std::string> names;
    bool allHeld = true;
    for (const BackgroundWork* work : Registry::get<Workers>().list) {
        if (!work->m_isIdle()) {
            names.push_back(work->m_name);
            // By mark, not by count: a request that its sender gave up on may still be held, and must not
            // pass for one that the server has yet to see.
            const Marks waited = work->m_requests ? work->m_requests() : Marks();
            allHeld = allHeld && !waited.empty() && std::ranges::all_of(waited, [&](std::uint64_t mark) {
                          return std::ranges::find(held, mark) != held.end();
                      });
        }
    }
    if (allHeld) {
        names.clear();
    }
    return names;
}

} // namespace engine
