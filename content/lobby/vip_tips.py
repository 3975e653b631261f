"""The tips about the VIP room and its machines."""

from content.kit import *

# Either half shows, by the player's VIP level.
popup("VipRoomEnterTip", cls="VipRoomEnterTip", title="VIP ROOM", palette=ROYAL, body=[
    icon("👑", 120),
    group(text("The VIP room is open to you: its machines, found nowhere else, await.", width=480,
               member="node_canEnter"),
          text("Reach VIP level 2 to open the VIP room and its own machines.", width=480,
               member="node_noEnter")),
    buttons("menu_btn", "button", {1: ("LATER", BLUE), 2: "ENTER"}),
])

popup("VipRoomNoEnoughTip", cls="VipRoomNoEnoughTip", title="VIP MACHINE", palette=ROYAL, ribbon=PURPLE, body=[
    icon("🔒", 110),
    text("Your VIP level does not open this machine yet. Every purchase brings VIP points that raise it.", width=480),
    buttons("menu_btn", "button_ok", {1: "OK"}),
])

popup("Orchard_VipDiamondTip", cls="VipDiamondTip", title="GEM MACHINE", palette=OCEAN, body=[
    icon("💎", 120),
    text("This machine is played with gems, and pays in coins. Bigger gem bets win bigger prizes.", width=480),
    buttons("menu_btn", "button", {1: "PLAY"}),
])
