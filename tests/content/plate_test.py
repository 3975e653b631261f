"""The high symbols that a player named for their plates stand on faces of their machine's own look. Gold Heist's
case and gem stood on the green and olive that its blue's turns gave them, which nothing else of its night, its
silver frame or its neon letters shows; they stand on a safe's steel and on its frame's silver."""

import colorsys
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.catalogue import BY_KEY  # noqa: E402
from content.catalogue.machine import Machine  # noqa: E402
from content.kit.colors import hsv  # noqa: E402

GREENS = (50, 170)  # Olive to green: the hues that a blue night's plates must not take.
GREY = 0.3  # A face no more saturated than this reads as a metal's grey, which any frame shows.
# The machine, the glyphs whose plates were named, what was said, and the hues that they stood on.
NAMED = (("Zorev", ("💼", "💎~280"), "on olive-green plates that match nothing else on its screen", GREENS),)


def off_look(machine, glyphs, hues):
    """The named glyphs whose plates still fall among the hues that the player named."""
    found = []
    for glyph in glyphs:
        hue, saturation, _ = colorsys.rgb_to_hsv(*(part / 255 for part in machine.plate_colors[machine.pay_glyphs.index(glyph)]))
        if saturation > GREY and hues[0] <= hue * 360 <= hues[1]:
            found.append(f"{glyph} at hue {hue * 360:.0f}")
    return found


failures = []
# A machine on its theme's turns alone keeps the olive gem; a plate of steel grey or of its own blue is no fault.
plain = Machine("PlateFixture", "Fixture", "🦹 🥷 🧰 💼 💎", BY_KEY["Zorev"].palette)
if not off_look(plain, ("💎",), GREENS):
    failures.append("the fixture's olive gem plate was not found")
for face in (hsv(220, 0.14, 0.84), hsv(215, 0.7, 0.7)):
    if off_look(Machine("PlateFixture", "Fixture", "🦹 🥷 🧰 💼 💎", plain.palette, plates={4: face}), ("💎",), GREENS):
        failures.append(f"the fixture's plate {face} was taken for olive")
for key, glyphs, complaint, hues in NAMED:
    machine = BY_KEY[key]
    for found in off_look(machine, glyphs, hues):
        failures.append(f"{machine.title} stands {found} ({complaint})")

print("\n".join(failures) or f"{len(NAMED)} machines named for their plates stand them in their own look")
sys.exit(1 if failures else 0)
