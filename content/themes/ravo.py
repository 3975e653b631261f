"""Raven Crown (Ravo): the big wild over the fixed reel, the ravens it throws, the wilds they leave, the gold of
the base game and the light and wings that frame the free spins."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Ravo"]
looks = Looks(MACHINE)


def throwing_wild():
    # The big wild stands on the foot of the fixed reel; it spreads its wings ("actionframe2") as it throws.
    tall = looks.tall_wild()
    wild = sprite(tall).play("wait", motion.pulse(1.2, 1.03)).play("actionframe2", motion.pulse(0.6, 1.08, 2),
                                                                   motion.shake(0.6, 4))
    looks.symbol("Score_%s_Big_Wild", wild, at=(0, tall.size[1] / 2), timelines={"actionframe2": 1.7})
    # The raven in flight, and the gold it trails.
    looks.symbol("Socre_%s_11", icon(MACHINE.wild, round(looks.height * 0.7)))
    effects.trail("Ravo.plist", GOLD, size=(30, 4))
    # What a raven leaves: a wild, or a wild of 2 where it lands on one.
    for name, face in (("Socre_%s_Wild1", looks.wild()), ("Socre_%s_Wild2", looks.wild(PINK, caption="WILD x2"))):
        looks.symbol(name, sprite(face).play("actionframe2", motion.pop_in(0, 0.3)), timelines={"actionframe2": 0.5})


def frame():
    width, height = 1370, 768
    effects.emitter("QgoldGold.plist", art.coin(40, 40), count=24, life=3.2, speed=60, angle=270, spread=20,
                    gravity=-60, area=(width, 0), size=(30, 26), additive=False)
    light = sprite(art.glow(width, height, lighter(MACHINE.palette.light), 2.4), blend="add")
    light.play("show", motion.fade_in(0, 0.6, 170)).play("hide", motion.fade_out(0, 0.4, 170))
    with MACHINE.folder():
        layout("GameScreenRavoBgLight", layer(light.pin(), cls="gameScreenLight"), {"show": 0.6, "hide": 0.4})
    # Left and right of the reel frame, at its middle.
    wings = [icon("🪶", 120).pin(edge, dx, 0).play("show", motion.fade_in(0, 0.5)).play("hide", motion.fade_out(0, 0.3))
             for edge, dx in (("left", 90), ("right", -90))]
    with MACHINE.folder():
        layout("GameScreenRavoBgSound", layer(*wings, cls="gameScreenSound"), {"show": 0.5, "hide": 0.3})


with MACHINE.folder():
    throwing_wild()
frame()
pay_table(MACHINE, [
    (looks.wild(), "In free spins the fixed reel stands wild under a big wild, which throws ravens onto more cells: "
                   "each turns wild, and one that lands on a wild makes it a wild of 2."),
])
