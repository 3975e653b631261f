"""The notices that lead the player to newly opened machines."""

from content.kit import *

popup("Orchard_NewWorldUnlock", cls="new_world_unlocked_layer", title="NEW MACHINES!", palette=LAGOON, ribbon=ORANGE, body=[
    prize("🗺️", 130),
    text("Your new level has opened a new group of machines in the lobby.", width=480),
    buttons("menu_btn", "button", {2: ("LATER", BLUE), 1: "GO THERE"}),
])

popup("NewVipUnlock", cls="NewVipUnlock", title="NEW VIP MACHINE", palette=ROYAL, ribbon=PURPLE, body=[
    prize("👑", 130),
    text("A new machine is open for you in the VIP room.", width=480),
    buttons("menu_btn", "button", {2: ("LATER", BLUE), 1: "ENTER"}),
])
