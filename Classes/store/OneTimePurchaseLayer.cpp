/*
 * Opening does nothing here: the parent node is left untouched.
 */
#include "store/OneTimePurchaseLayer.h"

void OneTimePurchaseLayer::open(engine::Node* /*parent*/) {
    // TODO(store)
}
