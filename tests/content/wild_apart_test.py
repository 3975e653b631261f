"""A machine's wild stands apart from its best symbol at a glance: where the two are drawn alike in outline, their
colours differ plainly, as Tiger Dawn's white tiger from its orange one. Its two orange tigers, one face on and one
with a raised paw, were told apart by the WILD label alone.

Each machine's two pictures are painted as the pack paints them, laid on one square, and compared by the share of
their outlines that they have in common and by the distance between their mean colours."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402

SIDE = 64
SOLID = 200  # An alpha that is part of the picture, beyond its soft rim.
ALIKE = 0.75  # Of their outlines' union, what two pictures drawn alike have in common.
APART = 15  # The least distance, in levels of red, green and blue, between two such pictures' mean colours.


def laid(glyph):
    square = paint.canvas(SIDE, SIDE)
    paint.place(square, paint.fitted(paint._emoji(glyph), SIDE, SIDE), (SIDE / 2, SIDE / 2))
    return square


def outline(picture):
    return picture.getchannel("A").point(lambda level: 255 if level > 128 else 0)


def mean_colour(picture):
    pixels = [pixel for pixel in picture.getdata() if pixel[3] >= SOLID]
    return [sum(pixel[channel] for pixel in pixels) / len(pixels) for channel in range(3)]


failures = []
for machine in MACHINES:
    wild, best = laid(machine.wild), laid(machine.pay_glyphs[0])
    common = ImageChops.multiply(outline(wild), outline(best)).histogram()[255]
    union = ImageChops.lighter(outline(wild), outline(best)).histogram()[255]
    distance = sum((one - other) ** 2 for one, other in zip(mean_colour(wild), mean_colour(best))) ** 0.5
    if common / union > ALIKE and distance < APART:
        failures.append(f"{machine.key}: its wild {machine.wild} and its best symbol {machine.pay_glyphs[0]} share "
                        f"{common / union:.0%} of their outlines and differ by {distance:.0f} in colour")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
