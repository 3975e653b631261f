#include "engine/core/BackgroundWork.h"

#include "engine/core/Registry.h"

namespace engine {
namespace {

struct Workers {
    std::vector<const BackgroundWork*> list;
};

} // namespace

BackgroundWork::BackgroundWork(std::string name, std::function<bool()> isIdle)
    : m_name(std::move(name)), m_isIdle(std::move(isIdle)) {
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

} // namespace engine
