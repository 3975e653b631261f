"""Sleuth's Lens (Zazaro): the magnifier that a bonus symbol lays on the reels, the clue it leaves behind, and the two
lamps that swing onto the square it searches."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zazaro"]
looks = Looks(MACHINE)
LAMPS = {"sprite_light_left": (-600, 230), "sprite_light_right": (600, 230)}
SEARCH_SECONDS = 2.0


def magnifier():
    glass = icon("🔍", round(looks.height * 0.9))
    glass.play("idleframe", motion.bob(1.2, 6)).play("actionframe", motion.shake(SEARCH_SECONDS, 10),
                                                       motion.pulse(SEARCH_SECONDS, 1.12, 4))
    with MACHINE.folder():
        layout("ZazaroMagnifier", group(glass), {"idleframe": 1.2, "actionframe": SEARCH_SECONDS})


def clue_taken():
    """The bonus symbol once its clue has gone to the magnifier: dimmed."""
    looks.symbol("Socre_%s_Bonus_1", sprite(looks.bonus(), opacity=150))


def lamps():
    """Each lamp stands at a top corner; the search swings both onto the square, and the rest pose takes them back."""
    nodes = []
    for member, (x, y) in LAMPS.items():
        lamp = sprite(art.layered(120, 120, art.box(120, 120, (255, 236, 170), 60, opacity=0.35),
                                  art.emoji(84, 84, "🔦")), member=member).at(x, y)
        nodes.append(lamp.play("Default Timeline", move=[(0, (x, y))]))
    return nodes


with MACHINE.folder():
    clue_taken()
magnifier()
machine_screen(MACHINE, extras=lamps(), timelines={"Default Timeline": Timeline(duration=0.1)})
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol lays the magnifier on the reels: it searches a square of four cells, and up to "
                    "four of them turn wild."),
    (looks.wild(), "In free spins a bonus symbol may join the reels by itself."),
])
