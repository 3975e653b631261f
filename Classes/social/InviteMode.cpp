#include "social/InviteMode.h"

#include "engine/core/Registry.h"

InviteMode* InviteMode::SharedInviteMode() {
    return &engine::Registry::get<InviteMode>();
}

void InviteMode::initFriends() {
    // TODO(social)
}

void InviteMode::initInviteableFriends() {
    // TODO(social)
}

void InviteMode::setInvite(bool /*ok*/) {
    // TODO(social)
}

void InviteMode::setSendGift(bool /*ok*/) {
    // TODO(social)
}
