#include "store/LimitTimeSaleLayer.h"

void LimitTimeSaleLayer::open(engine::Node* /*parent*/) {
    // TODO(store)
}
