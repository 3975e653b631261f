"""Pumpkin Hex (VevivOzovivezu): coins lock for a round of respins under four live jackpots, a full window wins the
grand reward, and the scatters' free spins may be traded for a round at once."""

from content.catalogue import BY_KEY
from content.jackpots.parts import TIERS, tier_meter
from content.kit import *
from content.machine.screen import machine_screen

MACHINE = BY_KEY["VevivOzovivezu"]


def header():
    """The four pools, Grand first: labels tagged 102 to 105 on the panel tagged 106."""
    meters, labels = [], []
    for place, tier in enumerate(reversed(TIERS)):
        x = (place - 1.5) * 206
        meters.append(tier_meter(tier, group(), 200, 56).at(x, 0))
        labels.append(label("0", 26, GOLD, 178, tag=102 + place).at(x, -14))
    return group(group(*meters, *labels, tag=106), member="jackpotLayer")


def choice():
    cards = []
    for member, glyph, caption, timeline in (("touch_sprite1", MACHINE.scatter, "5 FREE SPINS", "choice1"),
                                             ("touch_sprite2", "🎃", "PUMPKIN RESPINS", "choice2")):
        card = sprite(art.layered(300, 360, art.panel(300, 360, MACHINE.palette), (art.emoji(170, 170, glyph), 0, 40),
                                  (art.words(260, 54, caption, GOLD), 0, -110)), member=member)
        card.play(timeline, motion.pulse(0.5, 1.15))
        cards.append(card)
    overlay("GameScreenVevivOzovivezuChoose", [heading("PICK YOUR HEX", 56).at(0, 250), row(*cards, spacing=90).at(0, -30)],
            cls="game_screen_choose", timelines={"choice1": 1.0, "choice2": 1.0})


machine_screen(MACHINE, header=header())
choice()
