#include "lobby/VipShow.h"

void VipShow::open(engine::Node*, int) {
    // TODO(lobby)
}
