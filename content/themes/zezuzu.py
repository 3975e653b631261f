"""Frost Peaks (ZezUzu): the ice that freezes the cells that won nothing while the respin draws the others."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZezUzu"]
looks = Looks(MACHINE)


@art.painter
def ice(image):
    """A pane of ice over a cell: pale, clear in the middle, frosted at its rim."""
    size = width, height = image.size
    pane = paint.rounded(size, min(size) * 0.12, 4)
    paint.fill(image, pane, (200, 236, 255), 0.28)
    paint.fill(image, paint.without(pane, paint.rounded(size, min(size) * 0.1, 12)), WHITE, 0.55)
    paint.fill(image, paint.stroke(size, 3, [(width * 0.2, height * 0.3), (width * 0.45, height * 0.12)],
                                   [(width * 0.6, height * 0.85), (width * 0.85, height * 0.62)]), WHITE, 0.8)


@art.painter
def frozen_ground(image):
    """The reel's ground under a frozen cell's symbol, so that the respin running beneath does not show through it."""
    palette = MACHINE.palette
    # The colour the reel's drum has a little off its lit middle.
    ground = mix(darker(palette.dark, 0.45), mix(palette.dark, palette.mid, 0.55), 0.8)
    paint.fill(image, paint.rounded(image.size, 0), ground)


def ice_overlay():
    pane = sprite(ice(*looks.cell), opacity=0)
    # Freezing: the pane clouds over the cell; thawing: it melts away and stays clear.
    pane.play("actionframe1", motion.fade_in(0, 0.35)).play("actionframe", motion.fade_out(0, 0.5))
    with MACHINE.folder():
        layout("Socre_ZezUzu_special", group(pane), {"actionframe1": 0.4, "actionframe": 0.5, "idleframe": 0})
        layout("Socre_ZezUzu_frozen", group(sprite(frozen_ground(*looks.cell))), {"idleframe": 0})


ice_overlay()
pay_table(MACHINE, [
    (looks.wild(), "Every winning spin freezes the cells that won nothing and respins the others for free, again and "
                   "again while the respins win."),
    (looks.bonus(), "A bonus symbol moves to one reel, which turns into a big wild."),
])
