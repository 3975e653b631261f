"""The pictures of the new-player guide."""

from content.app.painters import cover_with_window
from content.catalogue import MACHINES
from content.kit import *

COVER = (1800, 768)
SLOT_TIP_SCALE = (0.52, 0.8)
# As the tip shows it: small enough to stand in the tile's margin beside its name, which a larger hand's fingertip and
# knuckles touched.
SLOT_HAND, SLOT_HAND_IN = 40, 12
# The plate that says PICK A MACHINE, and how far under the picture's middle it stands, in the picture's points.
SLOT_PLATE, SLOT_PLATE_LOW = (560, 52), 10


@painter
def _stretched(image, character):
    """An emoji stretched to its picture's box, for a picture shown at another scale across than up."""
    paint.place(image, paint.glyph(character, max(image.size)).resize(image.size))


def tip(width, caption, pointing="👇", finger_x=0):
    return art.layered(width, 170, (art.panel(width, 100), 0, 35), (art.words(width - 70, 40, caption), 0, 35),
                       (art.emoji(80, 80, pointing), finger_x, -45))


with pack.folder("Common"):
    art.box(*COVER, BLACK, 0, 0.7).named("main_cover_bg.png")
    # The window lies over the spin button, at the bottom right.
    cover_with_window(*COVER, (1290, 610, 215, -20)).named("game_cover_bg.png")
    cover_with_window(*COVER, (1190, 650, 385, -20)).named("game_cover_bg_pad.png")
    art.layered(220, 110, art.button(220, 110), art.words(150, 60, "SPIN", WHITE)).named("spin_up.png")
    tip(300, "TAP TO SPIN").named("guide_spin_tip.png")
    # Hung by its bottom right corner over the lobby's wheel, so the finger points from that end.
    tip(420, "SPIN YOUR BONUS", finger_x=170).named("bonus_guide_tip.png")
    # Thin, so that it hangs below the tile's name rather than over it, and a hand at its left end points up at the
    # tile beside the name, inside the tile's width, which a narrow window shows whole. The code shows the tip at
    # 0.52 across and 0.8 up, so the hand is drawn that much wider and taller, to show round. It stands `SLOT_HAND_IN`
    # shown points in from the plate's end, inside the tile's frame.
    # The plate stands `SLOT_PLATE_LOW` under the picture's middle, where the code hangs it, so that its top edge
    # comes down under the tile's name: at the middle it covered the lower half of the name's second line.
    slot_hand = (SLOT_HAND / SLOT_TIP_SCALE[0], SLOT_HAND / SLOT_TIP_SCALE[1])
    plate_top = SLOT_PLATE[1] / 2 - SLOT_PLATE_LOW
    hand_at = (-280 + (SLOT_HAND / 2 + SLOT_HAND_IN) / SLOT_TIP_SCALE[0], plate_top + slot_hand[1] / 2 - 10)
    art.layered(560, 2 * (35 + slot_hand[1]), (art.panel(*SLOT_PLATE), 0, -SLOT_PLATE_LOW),
                (art.words(480, 32, "PICK A MACHINE"), 0, -SLOT_PLATE_LOW),
                (_stretched(*slot_hand, "👆"), *hand_at)).named("guide_slot_tip.png")
    # A little larger than the lobby's wheel button, which it covers.
    art.layered(90, 90, art.wheel_face(80, 80, 8), art.wheel_rim(90, 90)).named("guide_bonus_wheel.png")
    # The code sets it a little below the tile's middle, so its frame, which rings the whole tile, rides high in it.
    for machine in MACHINES:
        if machine.shipped:
            art.layered(332, 606, (art.frame(332, 575, GOLD, 26, 8, 18), 0, 15.5)).named(f"{machine.key}_guide.png")
