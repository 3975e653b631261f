"""Rainbow Rush (ZUZURE): the rainbow at the centre of the reels, which collects a free spin's tag symbols and sends
them back as wilds; the bonus symbol turns and lays a path of wilds."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZUZURE"]

looks = Looks(MACHINE)


def rainbow():
    arc = sprite(art.emoji(240, 240, "🌈"), sprite(art.glow(300, 300, PINK), blend="add", z=-1))
    arc.play("actionframe", motion.pop_in(), motion.pulse(0.9, 1.12)).play("go", motion.pulse(0.4, 1.3), motion.fade_out(0.5, 0.3))
    layout("Socre_ZUZURE_Rainbow", group(arc), {"actionframe": 1.0, "go": 0.8, "idleframe": 0})


def turning_symbols():
    """The bonus turns toward its path, and each wild of the path comes in from the bonus's side."""
    width, height = MACHINE.cell_size
    bonus = sprite(looks.bonus())
    for name, degrees in (("left", -90), ("right", 90), ("bottom", 180)):
        bonus.play(name, rotation=[(0, 0, "backOut"), (0.35, degrees), (0.75, degrees, "inOut"), (1.0, 0)])
    looks.symbol("Socre_%s_Bonus", bonus)
    wild = sprite(looks.wild())
    for name, (dx, dy) in (("left", (width * 0.6, 0)), ("right", (-width * 0.6, 0)), ("bottom", (0, height * 0.6))):
        wild.play(name, motion.slide_in(dx, dy), motion.pop_in())
    # The rainbow's wilds grow as they fly back out to their cells.
    wild.play("out", scale=[(0, 0.5, "out"), (0.5, 1.1, "backOut"), (0.8, 1)])
    looks.symbol("Socre_%s_Wild", wild)


def flying_symbols():
    """A pay symbol that the rainbow calls swells and shrinks as it flies in ("in")."""
    for rank in range(9):
        face = sprite(looks.pay(rank))
        face.play("in", motion.pulse(0.25, 1.15), scale=[(0.25, 1, "in"), (0.5, 0.5)])
        looks.symbol(f"Socre_%s_{9 - rank}", face)


turning_symbols()
flying_symbols()
machine_screen(MACHINE)
with MACHINE.folder():
    rainbow()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol turns left, right or down, and every cell from it to the edge of the reels becomes "
                    "a wild; of two, only the one further left, or lower, turns."),
    (art.emoji(200, 200, "🌈"), "In free spins up to four cells take the symbol in the centre and fly into the "
                                "rainbow, and they and the centre come back as wilds.")])
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
