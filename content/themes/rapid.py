"""What the twin rapid machines share: the rapid symbols of each side, a bonus and a wild in the side's colour and
the wild that both sides share; and the jackpot panel, a ladder of five rows a side over the reels."""

from content.jackpots.parts import amount_plate, celebration, tier_meter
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
        # A won row glows while its rapid symbols play ("<side>jackPot1" is the row of nine); "idleframe" puts
        # every row out.
        glow = sprite(art.glow(width + 30, height + 30, GOLD), blend="add", visible=False, z=1)
        glow.play(f"{side}jackPot{10 - count}", motion.shown(), motion.blink(0.5, 120, 255, beats=5))
        glow.play("idleframe", motion.shown(False))
        rows.append(group(tier_meter(f"{count} RAPID", value, width, height, color), glow, mask))
    return row(*rows, spacing=4)


def jackpot_panel(yin, yang):
    """The panel's two ladders, for the header of the machine's screen."""
    return group(row(_ladder("yin", yin), _ladder("yang", yang), spacing=18), member="jackpotNode")


def settlement_popups(machine, sides, two_layouts=False):
    """The popup of a ladder win and of the free spins added. `sides` gives each side's (picture file, glyph,
    colour); the ladder popup shows the first side's picture until the code sets the side."""
    with machine.folder():
        for picture, glyph, color in sides:
            art.layered(180, 180, art.medal(180, 180, color, GOLD), (art.emoji(120, 120, glyph), 0, 0)).named(picture)
    collect = menu(button("COLLECT", "collectMenuCallback", color=GREEN, member="m_menuitemCollect"), member="m_pMenu")
    count = row(label("0", 44, GOLD, 70, member="m_jackpotTypeLabel"), label("RAPID", 36, CREAM), spacing=10)
    overlay(f"{machine.key}_JackPot",
            [heading("JACKPOT", 64).at(0, 230), sprite(sides[0][0], extent=(180, 180), member="m_jackpotSpr").at(0, 110),
             count.at(0, 0),
             amount_plate(label("0", 72, GOLD, 560, member="m_jackPotWinsLabel"), 600, machine.palette).at(0, -100),
             label("x2", 44, ORANGE, 100, member="m_multipleLabel").at(330, -100), collect.at(0, -220)],
            "RapidJackPotSettlementLayer", dim=200, opening="start", closing="end",
            timelines={"await": 1.0}, behind=celebration(["start", "await"]))
    layouts = [(f"{machine.key}_FreeSpin", "FREE SPINS")]
    if two_layouts:
        layouts.append((f"{machine.key}_FreeSpinMore", "MORE FREE SPINS"))
    for name, title in layouts:
        start = menu(button("START", "startMenuCallback", color=GREEN, member="m_menuitemStart"), member="m_pMenu")
        overlay(name, [heading(title, 64).at(0, 150),
                       row(label("+", 80, GOLD, 60), label("0", 96, GOLD, 160, member="m_addFreeSpinNumLabel"),
                           spacing=4).at(0, 20),
                       start.at(0, -140)],
                "RapidFreeSpinSettlementLayer", dim=190, opening="start", closing="end", timelines={"await": 1.0})
