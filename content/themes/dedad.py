"""Tidal Treasure (Dedad): the sea wave that pushes the grid one reel on, and the badge of winning waves."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Dedad"]
looks = Looks(MACHINE)


def badges():
    """x1 to x5 in the upper left corner of the reels; the code shows one at a time."""
    side = 150
    width, height = frame_size(MACHINE)
    nodes = [sprite(art.layered(side, side, art.medal(side, side, color),
                                (art.words(round(side * 0.7), round(side * 0.4), f"x{number}", CREAM), 0, 0)),
                    member=f"x{number}", visible=False).play("actionframe", motion.pop_in(0, 0.4),
                                                             motion.pulse(0.5, 1.1, 2))
             for number, color in zip(range(1, 6), (TEAL, BLUE, PURPLE, PINK, RED))]
    corner = (-width / 2 + side / 2, height / 2 - side / 2)
    with MACHINE.folder():
        layout("Socre_Dedad_Double", group([node.at(*corner) for node in nodes], cls="Dedad_Double"),
               {"actionframe": 1.4})


def wave():
    """The wave rolls in from the first reel's foot over the reels, and is gone again."""
    width, height = frame_size(MACHINE)
    crest = icon("🌊", 360).set(opacity=0)
    crest.play("actionframe", move=[(0, (0, height / 2), "out"), (0.6, (width * 0.9, height / 2))],
               opacity=[(0, 0), (0.1, 230), (0.5, 230), (0.8, 0)])
    foam = sprite(art.glow(420, 420, WHITE), blend="add", opacity=0)
    foam.play("actionframe", move=[(0, (0, height / 2), "out"), (0.6, (width * 0.9, height / 2))],
              opacity=[(0, 0), (0.1, 160), (0.8, 0)])
    with MACHINE.folder():
        layout("DedadInk", group(foam, crest), {"actionframe": 0.9, "idleframe": 0})


badges()
wave()
width, _ = frame_size(MACHINE)
machine_screen(MACHINE, extras=[sprite(art.glow(60, 420, MACHINE.palette.light), member="frame_right", blend="add",
                                       opacity=90).at(width / 2 + 8, REELS_Y)])
pay_table(MACHINE, [
    (looks.wild(), "Every winning spin sends a wave that pushes all symbols one reel to the right and plays the new "
                   "grid for free, again and again while it wins. In free spins a badge counts the waves, up to x5."),
])
