"""A shape's mask is the one drawn on a whole canvas three times larger and reduced, though only the rows that the
shape covers are drawn: for rectangles, ellipses, slices and polygons anywhere on the canvas, partly or wholly off
it, at whole and half points and between, and for a box whose corners are the wrong way round. A gradient's rows are
the mixes of the colours around them, whatever its height and however many its colours, and resized, it comes out as
the whole made and then resized, larger or smaller, by any filter.
"""

import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import paint  # noqa: E402
from content.kit.colors import mix  # noqa: E402

SMOOTH = 3


def whole(size, draw):
    large = Image.new("L", (size[0] * SMOOTH, size[1] * SMOOTH))
    draw(ImageDraw.Draw(large))
    return large.reduce(SMOOTH)


def box(size, inset):
    left, top, right, bottom = inset if isinstance(inset, tuple) else (inset,) * 4
    return [left * SMOOTH, top * SMOOTH, (size[0] - right) * SMOOTH - 1, (size[1] - bottom) * SMOOTH - 1]


def rounded(size, radius, inset):
    corners = [round(edge) for edge in box(size, inset)]
    radius = max(0, min(round(radius * SMOOTH), (corners[2] - corners[0]) // 2 - 1, (corners[3] - corners[1]) // 2 - 1))
    return whole(size, lambda draw: draw.rounded_rectangle(corners, radius, fill=255))


def polygon(size, *shapes):
    def draw_all(draw):
        for points in shapes:
            draw.polygon([(x * SMOOTH, y * SMOOTH) for x, y in points], fill=255)
    return whole(size, draw_all)


chance = random.Random(11)


def spot(length):
    """A coordinate on, near or off a side of that length: at a whole point, a half, or anywhere."""
    return chance.choice((chance.uniform(-20, length + 20), chance.randint(-5, length + 5),
                          chance.randint(0, 2 * length) / 2, chance.uniform(0, length)))


def inset(size):
    return chance.choice((chance.uniform(0, 30), chance.randint(0, 10),
                          tuple(chance.uniform(-10, min(size) / 2) for _ in range(4))))


failures = []
for _ in range(600):
    size = (chance.randint(1, 240), chance.randint(1, 160))
    radius, edges, ring, rim = chance.uniform(0, 60), inset(size), inset(size), chance.randint(0, 10)
    start, end = chance.uniform(0, 360), chance.uniform(0, 360) + 200
    shapes = [[(spot(size[0]), spot(size[1])) for _ in range(chance.randint(3, 9))] for _ in range(chance.randint(1, 3))]
    cases = {
        f"a rounded rectangle {edges}": (lambda: rounded(size, radius, edges), lambda: paint.rounded(size, radius, edges)),
        f"an ellipse {ring}": (lambda: whole(size, lambda draw: draw.ellipse(box(size, ring), fill=255)),
                               lambda: paint.ellipse(size, ring)),
        "a slice": (lambda: whole(size, lambda draw: draw.pieslice(box(size, rim), start - 90, end - 90, fill=255)),
                    lambda: paint.slice_of(size, start, end, rim)),
        "polygons": (lambda: polygon(size, *shapes), lambda: paint.polygon(size, *shapes)),
    }
    for what, (expected, drawn) in cases.items():
        try:
            expected = expected()
        except ValueError:
            continue  # A box that the drawing refuses on the whole canvas.
        if drawn().tobytes() != expected.tobytes():
            failures.append(f"{what} on {size} differs from the one drawn on the whole canvas")

for _ in range(300):
    colors = [tuple(chance.randrange(256) for _ in range(3)) for _ in range(chance.randint(2, 6))]
    size = (chance.randint(1, 30), chance.randint(1, 900))
    steps, span = len(colors) - 1, max(1, size[1] - 1)
    rows = [mix(colors[min(int(y / span * steps), steps - 1)], colors[min(int(y / span * steps), steps - 1) + 1],
                y / span * steps - min(int(y / span * steps), steps - 1)) for y in range(size[1])]
    expected = Image.new("RGB", (1, size[1]))
    expected.putdata(rows)
    if paint.gradient(size, *colors).tobytes() != expected.resize(size).tobytes():
        failures.append(f"a gradient of {len(colors)} colours {size[1]} high differs from the mixes of its colours")

filters = (None, Image.NEAREST, Image.BILINEAR, Image.BICUBIC, Image.LANCZOS, Image.BOX, Image.HAMMING)
for _ in range(200):
    colors = [tuple(chance.randrange(256) for _ in range(3)) for _ in range(chance.randint(2, 6))]
    size, target = [(chance.randint(1, 1400), chance.randint(1, 800)) for _ in range(2)]
    resample = chance.choice(filters)
    made = paint.gradient(size, *colors).copy()
    if paint.gradient(size, *colors).resize(target, resample).tobytes() != made.resize(target, resample).tobytes():
        failures.append(f"a gradient {size} resized to {target} by {resample} differs from the whole resized")

if failures:
    sys.exit("\n".join(failures[:20]))
print("shapes and gradients come out as on the whole canvas")
