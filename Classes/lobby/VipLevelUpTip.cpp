#include "lobby/VipLevelUpTip.h"

void VipLevelUpTip::open(engine::Node*, int) {
    // TODO(lobby)
}
