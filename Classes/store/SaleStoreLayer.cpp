#include "store/SaleStoreLayer.h"

void SaleStoreLayer::open(engine::Node* /*parent*/) {
    // TODO(store)
}
