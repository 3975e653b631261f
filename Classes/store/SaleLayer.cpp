#include "store/SaleLayer.h"

void SaleLayer::open(engine::Node* /*parent*/) {
    // TODO(store)
}
