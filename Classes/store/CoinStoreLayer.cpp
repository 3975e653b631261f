#include "store/CoinStoreLayer.h"

void CoinStoreLayer::open(engine::Node* /*parent*/) {
    // TODO(store)
}
