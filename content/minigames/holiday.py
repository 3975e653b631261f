"""The holiday slot. It comes whole in one archive, which unpacks into the writable folder."""

from content.kit import *

SYMBOLS = ["💰", "💎", "🎁", "🥚", "🧦"]
WINTER = palette(200, accent=WHITE, drift=-12)
SYMBOL = 180


def symbol_picture(kind):
    face = art.layered(SYMBOL, SYMBOL, art.card(SYMBOL - 10, SYMBOL - 10, WINTER), (art.emoji(130, 130, SYMBOLS[kind]), 0, 0))
    return face.named(f"holiday_symbol{kind}.png")


with pack.folder("", "SlotOrchard/Holiday/Activity_Orchard.zip"):
    for kind in range(len(SYMBOLS)):
        symbol_picture(kind)
