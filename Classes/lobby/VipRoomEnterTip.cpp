#include "lobby/VipRoomEnterTip.h"

void VipRoomEnterTip::open(engine::Node* /*parent*/, int /*tag*/) {
    // TODO(lobby)
}
