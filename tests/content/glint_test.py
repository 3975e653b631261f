"""The light that flares at the end of the experience bar's filling turns and grows under the bar's percentage, so
it has no hairline arms: a thin line of light in a gap between two figures reads as a stroke of the text, and
"50.0%" as "50/.0%". Its bright part stays whole when worn away by a few pixels all round, at the size it grows to."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from PIL import ImageFilter  # noqa: E402

from content.kit import pack  # noqa: E402

named = {}
added = pack.add
pack.add = lambda name, data: named.setdefault(name, data) and added(name, data)

from content.machine import bars  # noqa: E402, F401

PEAK = 1.4  # The scale that the star grows to.
WORN = 5  # Pixels, at that scale: about a stroke of the percentage's figures.
KEPT = 0.5  # Of the bright part, that must stay.

picture = named["Orchard_star.png"].image().convert("RGBA")
picture = picture.resize((round(picture.width * PEAK), round(picture.height * PEAK)))
bright = picture.convert("L").point(lambda level: 255 if level > 150 else 0)
bright.paste(0, mask=picture.getchannel("A").point(lambda level: 255 if level < 128 else 0))
area = sum(1 for level in bright.getdata() if level)
kept = sum(1 for level in bright.filter(ImageFilter.MinFilter(WORN)).getdata() if level)
share = kept / max(area, 1)
if not area or share < KEPT:
    print(f"the star's bright part keeps {share:.0%} of its {area} pixels when worn by {WORN}: it has hairlines")
    sys.exit(1)
print("ok")
