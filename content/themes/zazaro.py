"""Sleuth's Lens (Zazaro): the magnifier that a bonus symbol lays on the reels, the clue it leaves behind, and the two
lamps that swing onto the square it searches."""

from fractions import Fraction

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["Zazaro"]
looks = Looks(MACHINE)
# Each lamp stands at a top corner, clear of the frame's caps and inside even a narrow window, where every screen
# takes 0.845 and the window's edge comes 606 from the middle: one at 600, 120 wide, showed half of itself there.
LAMP = 96
LAMPS = {"sprite_light_left": (-557, 230), "sprite_light_right": (557, 230)}
SEARCH_SECONDS = 2.0
# The magnifier sweeps the reels, and pops on each cell that it turns wild.
name_sound("sound_zazaro_man_saomiao.mp3", "whoosh")
name_sound("sound_zazaro_qiang_one_fast.mp3", "pop")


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
        glow = art.box(LAMP, LAMP, (255, 236, 170), LAMP // 2, opacity=0.35)
        lamp = sprite(art.layered(LAMP, LAMP, glow, art.emoji(LAMP * 7 // 10, LAMP * 7 // 10, "🔦")),
                      member=member).at(x, y)
        # A move is an offset from where the layout stands the node: none puts it back in its corner.
        nodes.append(lamp.play("Default Timeline", move=[(0, (0, 0))]))
    return nodes


with MACHINE.folder():
    clue_taken()
magnifier()
machine_screen(MACHINE, extras=lamps(), timelines={"Default Timeline": Timeline(duration=0.1)})
# The share of free spins without a bonus symbol that are given one.
_, NONE, GIVEN = BASE_ROWS[MACHINE.key]["fs_bonus_prob"]
SHARE = Fraction(GIVEN, NONE + GIVEN)  # The draw weighs the two outcomes alone, whatever total the row declares.
SPINS, BE = ("spin", "is") if SHARE.numerator == 1 else ("spins", "are")
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol lays the magnifier on the reels: it searches a square of four cells, and up to "
                    "four of them turn wild."),
    (looks.bonus(), f"In free spins about {words(SHARE.numerator)} {SPINS} in {words(SHARE.denominator)} of those "
                    f"without a bonus symbol {BE} given one, and the magnifier searches there too."),
])
