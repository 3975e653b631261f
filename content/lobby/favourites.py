"""The favourite popup: a machine's picture, and the mark that the player sets or takes away."""

from content.catalogue import MACHINES
from content.kit import *

from . import painters

PICTURE = (260, 170)

with pack.folder("Common"):
    for machine in MACHINES:
        painters.machine_tile(machine, *PICTURE, False).named(f"Orchard_Machine_Level_{machine.key}.png")

heart = {True: art.emoji(96, 96, "❤️"), False: art.layered(96, 96, art.emoji(96, 96, "🤍"))}
marks = group(sprite(heart[False], member="spr_favourite_add"), sprite(heart[True], member="spr_favourite_added", visible=False)
              .play("open", motion.pop_in()))
toggle = [button(caption, "button", 1, color, (300, 64), member=member, visible=member == "menu_tap_add")
          for caption, color, member in (("ADD TO FAVOURITES", PINK, "menu_tap_add"), ("REMOVE", BLUE, "menu_tap_added"))]
size = (620, 590)
popup("Orchard_FavouriteTapLayer", cls="FavouriteTapLayer", title="FAVOURITE", palette=BERRY, ribbon=PINK, size=size,
      closing="disappear", spacing=16, body=[
          group(sprite(art.frame(PICTURE[0] + 16, PICTURE[1] + 16, GOLD, 20, 5)),
                sprite(f"Orchard_Machine_Level_{MACHINES[0].key}.png", extent=PICTURE, member="spr_favourite_level")),
          marks, gap(0, 150),
      ], extras=[menu(*[node.at(0, -112) for node in toggle], button("OK", "button", 3, GREEN, (200, 68)).at(0, -198),
                      close_button("button", 2).at(size[0] / 2 - 16, size[1] / 2 - 16), member="menu_btn")])
