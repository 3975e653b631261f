#include "store/RemoveADSBuy.h"

void RemoveADSBuy::open(engine::Node* /*parent*/) {
    // TODO(store)
}
