"""Circus Cannon (Vuvizo): the cannon that rises at the left of the reels, its balls, and the big wilds that its
balls raise over whole reels in free spins."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vuvizo"]
looks = Looks(MACHINE)
BARREL = (112, 42)
PIVOT = (0, 62)
FLASH_SECONDS = 0.4
ENTRY_SECONDS = 0.5


def muzzle_flash():
    burst = icon("💥", 70, visible=False)
    burst.play("actionframe1", motion.shown(), motion.pop_in(time=0.12), motion.pop_out(0.2, 0.2),
               visible=[(0, True), (FLASH_SECONDS, False)])
    layout("CircusCannonFlash", group(burst), {"actionframe1": FLASH_SECONDS})


def cannon():
    """The base stands still and the barrel turns about its breech; the ball leaves from "ballPosNode"."""
    width, height = BARREL
    tube = art.layered(width, height, art.box(width, height, (196, 36, 52), height // 2),
                       (art.box(16, height, GOLD, 4), -width // 4, 0), (art.box(16, height, GOLD, 4), width // 4, 0),
                       (art.box(14, height + 8, (250, 214, 96), 5), width // 2 - 7, 0))
    barrel = group(sprite(tube).at(width / 2 - 16, 0),
                   group(member="ballPosNode").at(width - 4, 0),
                   nested("CircusCannonFlash", member="cannonCcb").at(width + 16, 0),
                   member="cannonNode").at(*PIVOT)
    # Compact, so that it keeps to the window beside the reels also on a narrow one.
    wheels = [sprite(art.medal(46, 46, (120, 54, 180), GOLD)).at(8 + side * 28, 24) for side in (-1, 1)]
    base = sprite(art.layered(100, 52, art.box(100, 52, (90, 34, 140), 14), (art.box(80, 10, GOLD, 5), 0, 16)),
                  member="baseSprite").at(8, 48)
    body = group(barrel, base, wheels, icon("⭐", 30).at(8, 50))
    body.play("actionframe0", move=[(0, (0, -170), "backOut"), (ENTRY_SECONDS, (0, 0))],
              scale=[(0, 0.6), (ENTRY_SECONDS, 1)])
    layout("CircusBase", layer(body, cls="CircusCannon", size=(0, 0)), {"actionframe0": ENTRY_SECONDS})


def balls_and_wilds():
    for number, (color, side) in enumerate((((70, 64, 84), 54), (GOLD, 70))):
        ball = sprite(art.medal(side, side, color, CREAM)).play("idleframe", motion.turn(0.8, 360))
        looks.symbol(f"%sFlyBall_{number}", ball, timelines={"idleframe": 0.8})
    effects.trail("light.plist", GOLD)
    # Its origin is the centre of its lowest cell, where the screen stands it; "actionframe2" pops it up.
    looks.rising("Score_%s_Big_Wild", looks.tall_wild(), timelines={"actionframe2": 0.6})


with MACHINE.folder():
    muzzle_flash()
    cannon()
    balls_and_wilds()
machine_screen(MACHINE, timelines={"Default Timeline": Timeline(duration=0.1)})
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol calls the cannon: each cell that a ball lands on turns wild."),
    (looks.tall_wild(), "In free spins the balls turn whole reels wild."),
])
