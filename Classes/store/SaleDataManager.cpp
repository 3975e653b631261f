#include "store/SaleDataManager.h"

bool SaleDataManager::isSalePromotion(bool /*select*/) {
    // TODO(store)
    return {};
}

void SaleDataManager::setCurrLayerID(int /*id*/) {
    // TODO(store)
}
