"""How a painted picture is stored: an opaque one keeps no alpha channel; given colours, an opaque one keeps its
gradient's steps fine, one with clear and half-clear pixels keeps them, and one whose clear pixels lie at its edges
keeps them and the shading of its body, each within a step of what was painted; a soft one, a figure in a wide
halo, keeps its body's shading and its halo's ramp without rings.
"""

import io
import math
import sys
from pathlib import Path

from PIL import Image, features

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import art  # noqa: E402


def painted(clear):
    """A gradient over 64 x 64, its lower half clear and a band above it half-clear, when `clear`."""
    image = Image.new("RGBA", (64, 64))
    for x in range(64):
        for y in range(64):
            alpha = 255 if not clear or y < 24 else 128 if y < 32 else 0
            image.putpixel((x, y), (x * 4, 60 + y, 250 - x * 3, alpha))
    return image


def framed():
    """A gradient over 128 x 128 whose outer ring of pixels is clear and the next one half-clear, as a tile's edge."""
    image = Image.new("RGBA", (128, 128))
    for x in range(128):
        for y in range(128):
            ring = min(x, y, 127 - x, 127 - y)
            image.putpixel((x, y), (x * 2, 60 + y, 250 - x, 0 if ring == 0 else 128 if ring == 1 else 255))
    return image


def haloed():
    """A shaded ball 48 pixels across in a halo of one colour that fades from 190 to clear over 128 x 128, as a
    figure stands in its light."""
    image = Image.new("RGBA", (128, 128))
    for x in range(128):
        for y in range(128):
            reach = math.hypot(x - 64, y - 64)
            if reach < 24:
                image.putpixel((x, y), (120 + x, 40 + y, 90 + (x + y) // 2, 255))
            else:
                image.putpixel((x, y), (250, 220, 160, max(0, round(190 * (1 - reach / 64)))))
    return image


def stored(image, colors=None, soft=False):
    return Image.open(io.BytesIO(art.png_bytes(image, colors, soft)))


def worst(a, b):
    """The largest difference of a channel between two pictures, where the first is not clear."""
    return max(abs(p - q) for pa, pb in zip(a.getdata(), b.getdata()) if pb[3] for p, q in zip(pa, pb))


failures = []
for clear, colors, mode, tolerance in [(False, None, "RGB", 0), (True, None, "RGBA", 0), (False, 256, "P", 8),
                                       (True, 256, "P", 16)]:
    image = painted(clear)
    picture = stored(image, colors)
    case = f"a{' partly clear' if clear else 'n opaque'} picture{f' in {colors} colours' if colors else ''}"
    if picture.mode != mode:
        failures.append(f"{case} is stored as {picture.mode}, not {mode}")
    back = picture.convert("RGBA")
    if (error := worst(back, image)) > tolerance:
        failures.append(f"{case} comes back {error} off what was painted (at most {tolerance})")
    if clear and [back.getpixel((9, y))[3] for y in (10, 28, 50)] != [255, 128, 0]:
        failures.append(f"{case} lost its clear or half-clear pixels")
edged = stored(framed(), 256)
back = edged.convert("RGBA")
if edged.mode != "P":
    failures.append(f"a picture with clear edges in 256 colours is stored as {edged.mode}, not P")
# The body keeps its shading within a step; the one-pixel ring, whatever colours it runs through, within two.
for part, inside, tolerance in (("body", lambda a: a == 255, 12), ("half-clear edge", lambda a: 0 < a < 255, 24)):
    error = max(abs(p - q) for pa, pb in zip(back.getdata(), framed().getdata()) if inside(pb[3]) for p, q in zip(pa, pb))
    if error > tolerance:
        failures.append(f"the {part} of a picture with clear edges comes back {error} off what was painted "
                        f"(at most {tolerance})")
if [back.getpixel((0, 60))[3], back.getpixel((1, 60))[3], back.getpixel((60, 60))[3]] != [0, 128, 255]:
    failures.append("a picture with clear edges in 256 colours lost its clear or half-clear pixels")
# A figure in its halo: an octree puts the ball 16 off and steps the halo's alpha in rings of up to 23.
if features.check("libimagequant"):
    halo = stored(haloed(), 256, soft=True)
    back = halo.convert("RGBA")
    if halo.mode != "P":
        failures.append(f"a soft picture in 256 colours is stored as {halo.mode}, not P")
    for part, inside, channels, tolerance in (("body", lambda a: a == 255, slice(0, 4), 8),
                                              ("halo's alpha", lambda a: a < 255, slice(3, 4), 4)):
        error = max(abs(p - q) for pa, pb in zip(back.getdata(), haloed().getdata()) if inside(pb[3])
                    for p, q in zip(pa[channels], pb[channels]))
        if error > tolerance:
            failures.append(f"the {part} of a figure in a halo comes back {error} off what was painted "
                            f"(at most {tolerance})")
if failures:
    sys.exit("\n".join(failures))
