"""Laying paint through a mask, or one picture over another, changes only the pixels under what is laid, and each of
them exactly as laying a layer of the whole canvas does: at the middle, at every edge, partly and wholly off the
canvas, with and without an opacity, for a colour and for a picture.
"""

import random
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import paint  # noqa: E402

SIZE = (48, 32)


def noise(mode, size, chance, clear=0.3):
    """A picture of random pixels, about `clear` of them clear, so that every blend of alpha is met."""
    image = Image.new(mode, size)
    pixels = [tuple(chance.randrange(256) for _ in mode) if chance.random() > clear else (0,) * len(mode)
              for _ in range(size[0] * size[1])]
    image.putdata([pixel[0] for pixel in pixels] if mode == "L" else pixels)
    return image


def whole_fill(image, mask, paint_, opacity):
    layer = paint_.convert("RGBA") if isinstance(paint_, Image.Image) else Image.new("RGBA", image.size, paint_)
    layer.putalpha(mask if opacity == 1 else mask.point(lambda value: round(value * opacity)))
    image.alpha_composite(layer)


def whole_place(image, other, centre, opacity):
    if opacity != 1:
        other = other.copy()
        other.putalpha(other.getchannel("A").point(lambda value: round(value * opacity)))
    layer = Image.new("RGBA", image.size)
    layer.paste(other, (round(centre[0] - other.width / 2), round(centre[1] - other.height / 2)))
    image.alpha_composite(layer)


chance = random.Random(7)
failures = []
spots = {"in the middle": (10, 8, 30, 20), "at the top left": (0, 0, 9, 5), "at the bottom right": (40, 25, 48, 32),
         "over the whole": (0, 0, 48, 32), "nowhere": None}
for where, box in spots.items():
    mask = Image.new("L", SIZE)
    if box:
        mask.paste(noise("L", (box[2] - box[0], box[3] - box[1]), chance, 0.2), box[:2])
    for opacity in (1, 0.45):
        for paint_ in ((200, 40, 90), noise("RGBA", SIZE, chance)):
            ground = noise("RGBA", SIZE, chance)
            expected, laid = ground.copy(), ground.copy()
            whole_fill(expected, mask, paint_, opacity)
            paint.fill(laid, mask, paint_, opacity)
            if laid.tobytes() != expected.tobytes():
                kind = "a picture" if isinstance(paint_, Image.Image) else "a colour"
                failures.append(f"filling {where} with {kind} at opacity {opacity} changed other pixels")

for where, centre in {"in the middle": (24, 16), "across the left edge": (2, 10), "across the bottom right": (45, 30),
                      "past the top": (20, -9), "wholly off": (90, 16), "larger than the canvas": (24.5, 15.5)}.items():
    other = noise("RGBA", (60, 40) if where.startswith("larger") else (13, 9), chance)
    for opacity in (1, 0.6):
        ground = noise("RGBA", SIZE, chance)
        expected, laid = ground.copy(), ground.copy()
        whole_place(expected, other, centre, opacity)
        paint.place(laid, other, centre, opacity)
        if laid.tobytes() != expected.tobytes():
            failures.append(f"placing {where} at opacity {opacity} changed other pixels")

opaque = noise("RGB", (11, 7), chance)
expected, laid = Image.new("RGBA", SIZE, (9, 9, 9, 255)), Image.new("RGBA", SIZE, (9, 9, 9, 255))
whole_place(expected, opaque, (5, 5), 1)
paint.place(laid, opaque, (5, 5))
if laid.tobytes() != expected.tobytes():
    failures.append("placing an opaque picture without alpha changed other pixels")

if failures:
    sys.exit("\n".join(failures))
