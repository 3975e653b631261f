#include "machine/wins/PayTableLayer.h"

void PayTableLayer::open(engine::Node* /*parent*/, const std::string& /*themeName*/) {
    // TODO(machine/wins)
}
