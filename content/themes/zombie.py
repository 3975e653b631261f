"""Zombie Night (Zombie): the rain over the machine, and the zombies that the bitten cells become."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.screen import THUNDER_JOLT, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zombie"]
looks = Looks(MACHINE)

THUNDER = 5.0  # The bites' thunder rolls on for five seconds, after which the screen comes back to its rest.


def rolling_thunder():
    """The storm over the bites: a crack that jolts the cabinet, then rolls of thunder that shake it less and less,
    till it stands still as the five seconds end."""
    crack = [(0.06 * step, offset) for step, offset in enumerate(THUNDER_JOLT)]
    rolls = []
    for start, strength in ((1.3, 5), (2.7, 3), (3.9, 2)):
        rolls.append((start, (0, 0)))  # Still between the rolls.
        for step, (dx, dy) in enumerate([(-1, 1), (1, -1), (-1, -1), (1, 1), (0, 0)]):
            rolls.append((start + 0.1 * (step + 1), (dx * strength, dy * strength)))
    return {"move": crack + rolls + [(THUNDER, (0, 0))]}


# Its screen shakes in the bites' "thunder", and comes back to its rest ("Default Timeline") after them, and as the
# reward spins that hold its wilds end.
machine_screen(MACHINE, thunder=rolling_thunder(), timelines={"Default Timeline": 0, "thunder": THUNDER})


# The green water that bubbles up in a zombie's bottle a second into each bite, before the bitten cell turns.
name_sound("sound_zombie_water_green.mp3", "pop")


def bitten_wild(glyph, color):
    look = MACHINE.look
    return painters.wild(*looks.cell, glyph, color, "WILD", look.frame, look.tile, MACHINE.palette.light)


def zombies():
    with MACHINE.folder():
        # Streaks of rain that slant a little as they fall across the whole window.
        drop = art.layered(32, 32, art.box(3, 30, (200, 220, 255), 1, opacity=0.7))
        effects.emitter("Zombie_rain.plist", drop, count=160, life=1.3, speed=700, angle=260, spread=3,
                        area=(1600, 0), size=(30, 30), color=(200, 220, 255), fades=False, additive=False)
    looks.symbol("Socre_%s_Wild_2", looks.wild(caption="ZOMBIE"))
    # What a bitten cell becomes, by what it was: a girl, a man, a dog, or anything else.
    for name, glyph, color in (("Socre_%s_Wild5", "🧟‍♀️", PINK), ("Socre_%s_Wild4", "🧟‍♂️", TEAL),
                               ("Socre_%s_Wild3", "🐺‍🧟", ORANGE), ("Socre_%s_Wild2", "🧟", GREEN)):
        bitten = sprite(bitten_wild(glyph, color))
        bitten.play("actionframe2", motion.fade_in(0, 0.3), motion.pulse(0.9, 1.12, 2))
        looks.symbol(name, bitten)
    looks.standing("Score_%s_Big_Wild2", looks.tall_wild(PINK, glyph="🧟‍♀️"))


zombies()
pay_table(MACHINE, [
    (looks.wild(), "Up to three zombies stay on the reels. Each bites a cell beside it, a girl, a man or a dog "
                   "first, which turns wild. One with only wilds beside it bites nothing, and none bites a scatter "
                   "that starts free spins."),
    (looks.tall_wild(PINK, glyph="🧟‍♀️"), "In free spins the middle cell is a zombie as well, so up to four "
                                          "stand, and girls are bitten first. Every girl on a reel where no zombie "
                                          "stands beside one turns wild too."),
])
