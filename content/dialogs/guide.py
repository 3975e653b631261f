"""The pictures of the new-player guide."""

from content.app.painters import cover_with_window
from content.catalogue import MACHINES
from content.kit import *

COVER = (1800, 768)


def tip(width, caption, pointing="👇"):
    return art.layered(width, 170, (art.panel(width, 100), 0, 35), (art.words(width - 70, 40, caption), 0, 35),
                       (art.emoji(80, 80, pointing), 0, -45))


with pack.folder("Common"):
    art.box(*COVER, BLACK, 0, 0.7).named("main_cover_bg.png")
    # The window lies over the spin button, at the bottom right.
    cover_with_window(*COVER, (1290, 610, 215, -20)).named("game_cover_bg.png")
    cover_with_window(*COVER, (1190, 650, 385, -20)).named("game_cover_bg_pad.png")
    art.layered(220, 110, art.button(220, 110), art.words(150, 60, "SPIN", WHITE)).named("spin_up.png")
    tip(300, "TAP TO SPIN").named("guide_spin_tip.png")
    tip(420, "SPIN YOUR BONUS").named("bonus_guide_tip.png")
    art.layered(560, 100, art.panel(560, 100), art.words(480, 44, "PICK A MACHINE")).named("guide_slot_tip.png")
    art.layered(160, 160, art.wheel_face(146, 146, 8), art.wheel_rim(160, 160)).named("guide_bonus_wheel.png")
    for machine in MACHINES:
        if machine.shipped:
            art.frame(330, 460, GOLD, 26, 8, 18).named(f"{machine.key}_guide.png")
