"""Carnival Roulette (Zoriru): the roulette that shows the symbol of a round of free spins, the big symbol that
flies onto the middle reel, and the fixed units that stand over the cells that keep it."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zoriru"]
CHOICES = 6
WHEEL = 470
# The wheel's sector of each symbol, clockwise from the pointer: the rotations at which the code stops the wheels
# (180, 300, 0, 60, 240 and 120 degrees for symbols 0 to 5) bring it under the pointer.
SECTOR_SYMBOLS = (2, 1, 4, 0, 5, 3)
TURN = 5.0

looks = Looks(MACHINE)


def fixed_units():
    """A fixed unit a symbol, "Socre_Zoriru_15" for the best down to "_10": a lock over the symbol, which shuts as
    the cell fixes ("actionframe") and as the roulette's unit lands ("actionframe2")."""
    for kind in range(CHOICES):
        lock = sprite(art.frame(*looks.cell, GOLD), blend="add").play(["actionframe", "actionframe2"],
                                                                   motion.pulse(0.5, 1.2))
        face = sprite(looks.pay(kind))
        face.play("actionframe2", scale=[(0, 1.6, "bounceOut"), (0.3, 1)])
        pin = icon("🔒", round(looks.width * 0.26)).at(looks.width * 0.36, looks.height * 0.36)
        pin.play(["actionframe", "actionframe2"], motion.pop_in(0.2))
        with MACHINE.folder():
            layout(f"Socre_Zoriru_{15 - kind}", group(face, lock, pin),
                   {"idleframe": 0, "actionframe": 0.6, "actionframe2": 0.6})


def roulette():
    captions = [sprite(looks.pay(kind, (96, 96))) for kind in SECTOR_SYMBOLS]
    outer = wheel(captions, member="spRulette1", size=WHEEL, hub=None)
    inner = group(sprite(art.wheel_face(WHEEL * 0.34, WHEEL * 0.34, CHOICES, (MACHINE.palette.mid, MACHINE.palette.light)), opacity=210),
                  member="spRulette2")
    hub = sprite(art.medal(WHEEL * 0.2, WHEEL * 0.2, MACHINE.palette.mid), icon("🎪", 70))
    stage = group(outer, inner, hub).play("show1", motion.pulse(0.6, 1.04)).play("show3", motion.flash(0.8, 2))
    overlay("ZoriruChoiceLayer", [heading("SPIN FOR YOUR SYMBOL", 48).at(0, WHEEL / 2 + 48), stage,
                                  label("TAP TO SPIN", 34, CREAM).at(0, -WHEEL / 2 - 34)
                                  .play("show", motion.pulse(0.8, 1.1, beats=2))],
            "choiceLayer", opening="show", closing="show2", autoplay=False,
            timelines={"show": 0.5, "show1": 0.6, "show3": 0.8, "show2": 0.3})


def chosen_symbol():
    """The symbol shown large when the wheels stop ("action<type>"), and the one that flies onto the reel
    ("actionframe<type>")."""
    size = (looks.width * 2.2, looks.height * 2.2)
    shown = [sprite(looks.pay(kind, size), visible=False).play(f"action{kind}", motion.shown(),
                                                               scale=[(0, 0.3), (0.4, 1.1, "backOut"), (2.4, 1)])
             for kind in range(CHOICES)]
    rays = sprite(art.rays(520, 520, GOLD, 12), blend="add").play([f"action{kind}" for kind in range(CHOICES)],
                                                                  motion.turn(2.5, 60))
    with MACHINE.folder():
        layout("ZoriruChoiceShow", group(rays, shown),
               {"idleframe": 0} | {f"action{kind}": 2.5 for kind in range(CHOICES)})
    flying = [sprite(looks.pay(kind), visible=False).play(f"actionframe{kind}", motion.shown(),
                                                          scale=[(0, 2.2, "in"), (0.2, 1)])
              for kind in range(CHOICES)]
    with MACHINE.folder():
        layout("Socre_Zoriru_16", group(flying),
               {"idleframe": 0} | {f"actionframe{kind}": 0.4 for kind in range(CHOICES)})


fixed_units()
roulette()
chosen_symbol()
pay_table(MACHINE, [
    (art.emoji(200, 200, "🎡‍🪙"), "Free spins turn the roulette to one of the six best symbols. It lands on the middle "
                               "reel's top cell, and through the free spins every cell that shows it stays fixed."),
])
