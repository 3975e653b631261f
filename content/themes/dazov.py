"""Frosty Dice (Dazov): the reindeer's sled that crosses the reels in free spins, the wilds it throws and the
multiplier wilds, and the snow over the machine."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Dazov"]
MULTIPLIERS = range(1, 6)
EDGE = frame_size(MACHINE)[0] / 2 + 120  # The sled enters left of the frame and leaves right of it.

looks = Looks(MACHINE)


def screen():
    snow = group(member="dazov_particle").at(0, REELS_Y + frame_size(MACHINE)[1] / 2)
    start = group(member="startPos").at(-EDGE, REELS_Y + 60)
    end = group(member="endPos").at(EDGE, REELS_Y + 60)
    machine_screen(MACHINE, extras=[snow, start, end])
    effects.sparkles("Dazov_xuelizi.plist", WHITE, area=(1400, 40), count=60, speed=70, angle=270, spread=20,
                     life=6.0, size=(22, 10), additive=False)


def sled():
    # The emoji face left; the sled crosses from left to right, its reindeer ahead.
    team = group(icon("🛷", 130).at(30, -20), icon("🦌", 120).at(-80, 10), scale=(-1, 1))
    rider = group(particles(effects.trail("Dazov_sled_trail.plist", WHITE)), team)
    rider.play("actionframe", motion.bob(0.6, 10, beats=4))
    with MACHINE.folder():
        layout("Dazov_Game_FlyPerson", group(rider), {"actionframe": Timeline(0.6, loop=True)})


def wilds():
    # The wild the sled throws, and the wilds of each multiplier, which show it as they light ("actionframe1").
    looks.symbol("Socre_Dazov_10", looks.wild(WHITE, "WILD"))
    for multiplier in MULTIPLIERS:
        face = sprite(looks.wild(None, f"x{multiplier}"))
        face.play("actionframe1", scale=[(0, 1.5), (0.4, 1, "bounceOut")])
        looks.symbol(f"Socre_Dazov_Wild{multiplier}", face, timelines={"actionframe1": 0.6})


screen()
sled()
wilds()
pay_table(MACHINE, [
    (looks.wild(None, "x3"), "Every wild that lands multiplies the wins of its lines, by 2 or 3."),
    (art.emoji(200, 200, "🦌"), "In free spins the reindeer may cross the reels and throw multiplier wilds onto them."),
])
