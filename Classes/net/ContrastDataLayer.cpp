#include "net/ContrastDataLayer.h"

void ContrastDataLayer::open(engine::Node* /*parent*/) {
    // TODO(net)
}
