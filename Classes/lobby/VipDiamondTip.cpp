#include "lobby/VipDiamondTip.h"

void VipDiamondTip::open(engine::Node* /*parent*/) {
    // TODO(lobby)
}
