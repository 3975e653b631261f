from content.catalogue import MACHINES
from content.kit import *

# The machine that was touched, as its favourite picture shows it; the code names the picture.
MACHINE_PICTURE = (230, 150)

popup("Orchard_DownloadLayer", cls="DownloadLayer", title="NEW MACHINE", closing="disappear", body=[
    group(sprite(art.frame(MACHINE_PICTURE[0] + 14, MACHINE_PICTURE[1] + 14, GOLD, 18, 5)),
          sprite(f"Orchard_Machine_Level_{MACHINES[0].key}.png", extent=MACHINE_PICTURE, member="spr_machine")),
    group(text("This machine is ready for you. Download it now?", width=460, member="download"),
          text("", width=460, lines=2, member="locked"),
          text("Ten downloads are running. Please wait for one to finish.", width=460, member="cantdown")),
    # As in every two-button dialog of the game, putting it off is the blue button at the left and going ahead
    # the green one at the right, so that the thumb finds DOWNLOAD where it finds every other yes.
    menu(spread([button("LATER", "pressClose", color=BLUE), button("DOWNLOAD", "pressOk", size=(320, 76))], 28),
         member="menu"),
])


def record_column(index, title, choice, tag, color):
    def line(mark, member):
        return row(mark, label("", 30, width=270, member=f"{member}{index}", align="left"), spacing=14)

    return column(
        boxed(label(title, 32, GOLD),
              label("", 22, CREAM, width=330, member=f"time{index}"),
              line(sprite(art.coin(44, 44)), "coin"),
              line(sprite(art.gem(44)), "diamond"),
              line(sprite(art.star(44, 44)), "level"),
              line(sprite("Orchard_vip_v_0.png", member=f"im_vip{index}", extent=(110, 110), scale=0.4), "vip_level"),
              style=art.well, spacing=14),
        menu(button(choice, "button", tag, color), member=f"menu{index}"),
    )


popup("Orchard_Account", cls="account", title="CHOOSE YOUR PROGRESS",
      close=menu(close_button("button", tag=2), member="menu_x"), body=[
    text("Restoring replaces the progress on this device.", width=700),
    row(record_column(0, "THIS DEVICE", "KEEP", 0, BLUE), record_column(1, "SAVED GAME", "RESTORE", 1, GREEN), spacing=30),
])
