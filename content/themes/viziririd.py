"""Thunder Coins (ViziRirid): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.freespins.themed import respin_result
from content.jackpots.parts import TIERS, tier_meter
from content.kit import *
from content.machine.screen import machine_screen

MACHINE = BY_KEY["ViziRirid"]
GRAND_TAG, PANEL_TAG, COUNT_TAG, WIN_TAG = 102, 106, 100, 101


def jackpot_panel():
    """The pools on the labels tagged 102 (the Grand) to 105 (the Mini) of the panel 106."""
    meters = [tier_meter(tier, label("0", 26, GOLD, 178, tag=GRAND_TAG + index), 200, 56)
              for index, tier in enumerate(reversed(TIERS))]
    return group(group(row(*meters, spacing=6), tag=PANEL_TAG), member="jackpotLayer")


def respin_bar():
    """The round's bar in "winMoney": the respins left and the running win."""
    plate = sprite(art.box(560, 92, darker(MACHINE.palette.dark, 0.5), 24))
    bar = group(plate, label("RESPINS", 20, CREAM).at(-200, 22), label("0", 40, GOLD, 200, tag=COUNT_TAG).at(-200, -12),
                label("WIN", 20, CREAM).at(110, 22), label("0", 40, GOLD, 300, tag=WIN_TAG).at(110, -12))
    for name in ("actionframe", "actionframeover"):
        bar.play(name, motion.pulse(0.4, 1.06))
    with MACHINE.folder():
        layout(f"Socre_{MACHINE.key}_ReSpinBar", bar)


respin_bar()
respin_result(MACHINE, f"Socre_{MACHINE.key}_BonusOver")
machine_screen(MACHINE, header=jackpot_panel(), extras=group(member="winMoney").at(0, 250))
