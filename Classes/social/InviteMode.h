#pragma once

/// The player's friends, invitations and gifts.
class InviteMode {
public:
    static InviteMode* SharedInviteMode();

    void initFriends();
    void initInviteableFriends();
    void setInvite(bool ok);
    void setSendGift(bool ok);
};
