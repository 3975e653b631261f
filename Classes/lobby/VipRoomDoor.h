#pragma once

/// The way into the VIP room from its invitations. A machine screen is asked to leave for it; the lobby
/// switches to it; in the room itself nothing moves. On the way in, a free-spin round's win that still waits
/// is paid.
namespace VipRoomDoor {

inline constexpr const char* kMsgLeaveMachine = "vip_enter_tip_leave";

/// True when it switches scenes, which takes the caller's popup along.
bool walkIn();

} // namespace VipRoomDoor
