"""Fire & Ice Wolf (RuvUdaz): the big fire symbol of the first reel and the big ice symbol of the last, and the rim
that locks a frozen symbol until its period ends."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["RuvUdaz"]
looks = Looks(MACHINE)
ICE = (150, 220, 255)


@art.painter
def rim(image):
    """A frosted rim round a cell, its corners iced over."""
    size = width, height = image.size
    frame = paint.without(paint.rounded(size, min(size) * 0.14, 3), paint.rounded(size, min(size) * 0.12, 10))
    paint.fill(image, frame, ICE, 0.9)
    paint.fill(image, paint.stroke(size, 3, [(width * 0.06, height * 0.3), (width * 0.3, height * 0.06)],
                                   [(width * 0.7, height * 0.94), (width * 0.94, height * 0.7)]), WHITE, 0.85)


def big_symbols():
    for number, color, glyph, caption in ((1, ORANGE, "🔥", "FIRE"), (2, ICE, "🧊", "ICE")):
        glow = sprite(art.glow(looks.width, looks.height * MACHINE.rows, lighter(color)), blend="add", opacity=0)
        # Appearing: the column flares up in its element, and settles.
        glow.at(0, looks.height * MACHINE.rows / 2).play("actionframe1", opacity=[(0, 0), (0.15, 255), (0.9, 0)])
        looks.held_wild(f"Score_%s_Big_Wild_{number}", glow, color=color, glyph=glyph, caption=caption)


def lock_rim():
    frame = sprite(rim(*looks.cell))
    frame.play("actionframe", motion.pop_in(0, 0.3))
    with MACHINE.folder():
        layout("Socre_RuvUdaz_Lockrim", group(frame), {"idleframe": 0, "actionframe": 0.3})


big_symbols()
lock_rim()
pay_table(MACHINE, [
    (looks.pay(0), "A first reel full of flames catches fire: for three spins it is wild, and on the other reels "
                   "the ice, the peaks and the aces burn into wolves."),
    (looks.pay(1), "A last reel full of ice freezes: for three spins it is wild, and the peaks freeze and stay until "
                   "the ice melts. The spins after the first are free."),
    (looks.scatter(), "In free spins one reel is held wild through the round; the first burns, the last freezes."),
])
