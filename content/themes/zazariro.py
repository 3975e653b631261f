"""Taiji Harmony (Zazariro): the big taiji that shows the change type and the free spins won, and the cover that
fills a reel with the change type."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zazariro"]
looks = Looks(MACHINE)
# The picture of each change type, the best first, as the code names them.
PICTURES = ["anine", "aeight", "aseven", "asix", "afive", "afour", "ak", "aq", "aj"]


def change_pictures():
    with MACHINE.folder():
        for rank, name in enumerate(PICTURES):
            looks.pay(rank).named(f"Zazariro_{name}00.png")


def big_taiji():
    side = 420
    disc = sprite(art.layered(side, side, art.medal(side, side, MACHINE.palette.dark), (art.emoji(300, 300, "☯️"), 0, 0)))
    face = group(
        disc.play("actionframe", rotation=[(0, 0), (4, 360)]),
        sprite("", extent=looks.cell, tag=3).at(0, 20),
        label("", 64, GOLD, width=260, tag=2).at(0, -side / 2 + 40),
        label("FREE SPINS", 34, CREAM, width=300).at(0, -side / 2 - 10),
    )
    face.play("actionframe", motion.pop_in(0, 0.4), motion.fade_out(3.6, 0.4))
    with MACHINE.folder():
        layout("Socre_Zazariro_Bigtaiji", face, {"actionframe": 4.0, "idleframe": 0})


def cover():
    """A cell of a filled reel: the change type's picture in a jade ring."""
    ring = sprite(art.glow(*looks.cell, lighter(GREEN)), blend="add")
    face = group(ring, sprite("", extent=looks.cell, tag=10))
    face.play("actionframe1", motion.pop_in(0, 0.3))
    with MACHINE.folder():
        layout("Socre_Zazariro_special", face, {"actionframe1": 0.5, "idleframe": 0})


change_pictures()
big_taiji()
cover()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol draws the wilds of its row towards it: every cell between them turns wild."),
    (looks.scatter(), "Free spins draw one symbol for the round. When enough of it lands, its reels fill with it, "
                      "and one or two scatters turn wild."),
])
