#include "devtools/ShowLogDataManager.h"

#include "engine/core/Registry.h"

ShowLogDataManager* ShowLogDataManager::getInstance() {
    return &engine::Registry::get<ShowLogDataManager>();
}

void ShowLogDataManager::setIsShowLog(const std::string& /*phrase*/) {
    // TODO(devtools)
}

bool ShowLogDataManager::getIsShowLog() const {
    // TODO(devtools)
    return {};
}
