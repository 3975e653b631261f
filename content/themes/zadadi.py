"""Top Dog Bones (Zadadi): the bones that jump from a bonus symbol, the bonus showing how many it sends, the scatters
that turn into the chosen symbol, and the frames of the symbols that free spins hold."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zadadi"]
looks = Looks(MACHINE)
MOST_BONES = 6
SIDE = min(looks.cell)


def chosen_symbols():
    """Each pay symbol under its number, 9 less its type, which the scatters and the held cells show."""
    for rank in range(9):
        looks.symbol(f"Socre_ZadAdi_{9 - rank}", looks.pay(rank))


def changing_scatter():
    """The scatter turns into the chosen symbol by "actionframe" and the symbol's number."""
    face = sprite(looks.scatter())
    for number in range(1, 10):
        face.play(f"actionframe{number}", motion.pulse(0.6, 1.2), picture=[(0.45, looks.pay(9 - number))])
    looks.symbol("Socre_%s_Scatter", face, timelines={f"actionframe{number}": 1.0 for number in range(1, 10)})


def bones():
    side = round(SIDE * 0.36)
    for count in range(1, MOST_BONES + 1):
        count_badge = art.layered(side, side, art.medal(side, side, MACHINE.palette.dark),
                                  (art.words(round(side * 0.7), round(side * 0.6), f"x{count}", CREAM), 0, 0))
        looks.symbol(f"Socre_ZadAdi_Bonus{count}", looks.bonus(),
                     sprite(count_badge).at(looks.width * 0.3, looks.height * 0.3))
    bone = sprite(art.emoji(round(SIDE * 0.6), round(SIDE * 0.6), MACHINE.wild))
    bone.play("actionframe", motion.turn(1.0, 720))
    with MACHINE.folder():
        layout("Socre_ZadAdi_Specialgutou", group(bone, cls="special_symbol"), {"actionframe": 1.0})
    looks.symbol("Socre_ZadAdi_SpecialRim", art.frame(*looks.cell, GOLD, 16, 6, 6))


chosen_symbols()
changing_scatter()
bones()
pay_table(MACHINE, [
    (looks.bonus(), "Bonus symbols send bones across the reels: every cell a bone lands on turns wild."),
    (looks.scatter(), "Scatters that award free spins turn into a symbol drawn for the round: every cell of it "
                      "stays where it lands until the free spins end."),
])
