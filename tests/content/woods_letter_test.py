"""Red Hood Woods' card letters, most of what its reels show at a first look, are its own: each of A, K, Q and J
wears a twig of its woods' leaves, where they were the plain lit letters of any machine; and they still stand out
from its reels as every machine's letters must (`letter_test.py`)."""

import colorsys
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402

LEAVES = 0.04  # Of a letter's opaque pixels, at least, in the leaves' green.

failures = []
machine = BY_KEY["RiVedidir"]
looks = Looks(machine)
for rank, glyph in enumerate(machine.pay_glyphs):
    if glyph not in ("A", "K", "Q", "J"):
        continue
    seen = green = 0
    for red, green_, blue, alpha in looks.pay(rank).image().convert("RGBA").getdata():
        if alpha < 200:
            continue
        seen += 1
        hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green_ / 255, blue / 255)
        green += 85 <= hue * 360 <= 140 and saturation > 0.35 and value > 0.3
    if green < LEAVES * max(seen, 1):
        failures.append(f"{machine.title}: its {glyph} wears no leaves ({green} of {seen} pixels)")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
