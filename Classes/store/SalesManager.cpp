#include "store/SalesManager.h"

#include "engine/core/Registry.h"

#include <algorithm>

SalesManager* SalesManager::getInstance() {
    return &engine::Registry::get<SalesManager>();
}

bool SalesManager::isContainSale(const std::string& name) const {
    constexpr std::string_view kKinds[] = {"RandomSale", "ThemeSale", "OneTimePurchase", "LimitTimeSale",
                                           "LottoTicktSale"};
    return std::ranges::find(kKinds, name) != std::end(kKinds);
}

void SalesManager::setAllSaleInfo(std::map<std::string, EachSaleInfo> catalogue) {
    m_catalogue = std::move(catalogue);
    m_isDownload = false;
}

void SalesManager::initEVNum() {
    // TODO(store)
}

bool SalesManager::getOnlyOneSale() const {
    // TODO(store)
    return {};
}

bool SalesManager::getHaveLimitSale() const {
    // TODO(store)
    return {};
}

bool SalesManager::getIsOnlyOneAppear() const {
    // TODO(store)
    return {};
}

void SalesManager::updateSalesInfoBy(const std::string& /*trigger*/) {
    // TODO(store)
}

bool SalesManager::haveSale() {
    // TODO(store)
    return {};
}
