#include "machine/freespins/RespinBuyLayer.h"

void RespinBuyLayer::open(engine::Node* /*parent*/, int /*appearType*/) {
    // TODO(machine/freespins)
}
