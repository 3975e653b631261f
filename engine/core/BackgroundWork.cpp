#include "engine/core/BackgroundWork.h"

#include "engine/core/Registry.h"

namespace engine {
namespace {

struct Workers {
    std::vector<const BackgroundWork*> list;
};

} // namespace

BackgroundWork::BackgroundWork(std::string name, std::function<bool()> isIdle, std::function<int()> requests)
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

std::vector<std::string> BackgroundWork::busyBeside(int held) {
    std::vector<std::string> names;
    bool onlyRequests = true;
    int requests = 0;
    for (const BackgroundWork* work : Registry::get<Workers>().list) {
        if (!work->m_isIdle()) {
            names.push_back(work->m_name);
            onlyRequests = onlyRequests && work->m_requests;
            requests += work->m_requests ? work->m_requests() : 0;
        }
    }
    // A request that its sender gave up on may still be held, so the held may outnumber those waited on.
    if (onlyRequests && requests <= held) {
        names.clear();
    }
    return names;
}

} // namespace engine
