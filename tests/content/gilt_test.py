"""What a machine casts in gold reads as gold: Raven Crown's raven king, whose black raven turned to the hue of gold
stood dull olive, a dark yellow with little in it, beside its keys and candlestick of bright gold.

Its best symbol's picture is painted as the pack paints it, and its solid pixels must on average be warm, full and
bright."""

import colorsys
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402

SOLID = 200  # An alpha that is part of the picture, beyond its soft rim.
HUES = (25, 55)  # Degrees: from the orange of gold's shade to the yellow of its light; past it gold turns olive.
FULL, BRIGHT = 0.65, 0.78  # The least mean saturation and value, of 1.

failures = []
raven = next(machine for machine in MACHINES if machine.key == "Ravo")
picture = paint._emoji(raven.pay_glyphs[0]).convert("RGBA")
pixels = [colorsys.rgb_to_hsv(*(level / 255 for level in rgba[:3])) for rgba in picture.getdata() if rgba[3] >= SOLID]
# Hues are averaged plainly: gold's lie in the warm half of the circle, far from red's wrap.
hue = sum(h for h, _, _ in pixels) / len(pixels) * 360
saturation = sum(s for _, s, _ in pixels) / len(pixels)
value = sum(v for _, _, v in pixels) / len(pixels)
if not (HUES[0] <= hue <= HUES[1] and saturation >= FULL and value >= BRIGHT):
    failures.append(f"the raven king reads hue {hue:.0f}, saturation {saturation:.2f}, value {value:.2f}, not gold")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
