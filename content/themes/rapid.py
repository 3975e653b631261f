"""What the twin rapid machines share: the rapid symbols of each side, a bonus and a wild in the side's colour and
the wild that both sides share; and the jackpot panel, a ladder of five rows a side over the reels."""

from content.jackpots.parts import tier_meter
from content.kit import *
from content.kit.colors import *
from content.reels.symbols import Looks

METER = (86, 40)


def twin_symbols(machine, yin=TEAL, yang=RED, shared=GOLD):
    looks = Looks(machine)
    looks.symbol("Socre_%s_Bonus", looks.bonus(yin))
    looks.symbol("Socre_%s_Bonus1", looks.bonus(yang))
    looks.symbol("Socre_%s_Wild1", looks.wild(yin, "RAPID"))
    looks.symbol("Socre_%s_Wild2", looks.wild(yang, "RAPID"))
    looks.symbol("Socre_%s_Wild3", looks.wild(shared, "RAPID"))
    return looks


def _ladder(side, color):
    """Five rows of a side, from five rapid symbols to nine; a row that the bet cannot win is masked."""
    width, height = METER
    rows = []
    for count in range(5, 10):
        value = label("$0", 15, GOLD, width - 12, member=f"lab_jp_{side}range_{count}")
        mask = sprite(art.layered(width, height + 14, (art.box(width - 2, height - 2, INK, 12, 0.78), 0, -4),
                                  (art.words(width * 0.7, height * 0.5, "BET UP", SILVER), 0, -4)),
                      member=f"{side}mask{count - 4}", visible=False, z=2)
        rows.append(group(tier_meter(f"{count} RAPID", value, width, height, color), mask))
    return row(*rows, spacing=4)


def jackpot_panel(yin, yang):
    """The panel's two ladders, for the header of the machine's screen."""
    return group(row(_ladder("yin", yin), _ladder("yang", yang), spacing=18), member="jackpotNode")
