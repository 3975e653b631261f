"""The tips about the VIP room and its machines."""

from content.kit import *

# Either half shows, by the player's VIP level.
popup("VipRoomEnterTip", cls="VipRoomEnterTip", title="VIP ROOM", palette=ROYAL, body=[
    icon("👑", 120),
    group(text("The VIP room is open to you: richer machines with bigger bets await.", width=480,
               member="node_canEnter"),
          text("Reach VIP level 2 to open the VIP room, with its richer machines.", width=480,
               member="node_noEnter")),
    buttons("menu_btn", "button", {1: ("LATER", BLUE), 2: "ENTER"}),
])
