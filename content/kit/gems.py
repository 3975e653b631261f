"""Cut stones painted facet by facet, where the picture set has only a flat shape (a suit's diamond, a lozenge) and a
theme wants a gem that reads as one. Each facet is shaded by how it faces a light at the upper left, so the stones
are lit as the set's pictures are; they are judged at the size of a symbol, where the cut's outline and the play of
light and dark across it are what read."""

import colorsys
import functools
import math

from PIL import Image, ImageChops

from . import paint
from .colors import WHITE

SIDE = 256  # The set's pictures are this many points square; the stones are drawn on that grid.
_LIGHT = (-0.55, -0.83)  # Towards the light, in picture space (y down).


def _shade(hue, saturation, level):
    """The stone's colour at a level of light from 0 (in shadow) to 1 (facing the light)."""
    value = 0.16 + 0.84 * level
    tint = max(0.0, level - 0.8) * 2.5  # The brightest facets catch white.
    red, green, blue = colorsys.hsv_to_rgb(hue / 360, saturation * (1 - tint), min(1.0, value))
    return round(red * 255), round(green * 255), round(blue * 255)


def _facing(points, centre):
    """How much a facet faces the light: by the direction from the stone's middle to the facet's, 0 to 1."""
    x = sum(point[0] for point in points) / len(points) - centre[0]
    y = sum(point[1] for point in points) / len(points) - centre[1]
    length = math.hypot(x, y) or 1
    return 0.5 + 0.5 * (x * _LIGHT[0] + y * _LIGHT[1]) / length


# Light caught and lost as the eye moves: a fixed sequence of steps laid over the facets' facing, so that neighbours
# differ and the stone sparkles rather than shading smoothly as a ball would.
_GLINTS = (0.18, -0.2, 0.05, 0.3, -0.1, -0.28, 0.22, -0.04, 0.12, -0.22, 0.28, -0.14, 0.0, 0.16, -0.3, 0.08)


def _facets(image, facets, hue, saturation, centre):
    """Fills each facet (points, how much lighter or darker than its facing) in its shade."""
    size = image.size
    for index, (points, bias) in enumerate(facets):
        level = _facing(points, centre) * 0.75 + bias + _GLINTS[index % len(_GLINTS)]
        paint.fill(image, paint.polygon(size, points), _shade(hue, saturation, min(1.0, max(0.0, level))))


def _edges(image, facets, hue, saturation):
    """The facets' edges, as thin light lines where two faces meet."""
    lines = [list(points) + [points[0]] for points, _ in facets]
    paint.fill(image, paint.stroke(image.size, 1.4, *lines), _shade(hue, saturation * 0.5, 1.0), 0.35)


def _finish(image, outline, table, hue, saturation):
    """A window of light across the table, a dark girdle round the stone, its shadow, a gloss over its upper part and
    a sparkle on its brightest edge."""
    size = image.size
    window = paint.polygon(size, [(0, SIDE * 0.62), (SIDE * 0.62, 0), (SIDE * 0.8, 0), (0, SIDE * 0.8)])
    paint.fill(image, paint.both(paint.polygon(size, table), paint.blurred(window, 3)), WHITE, 0.3)
    paint.fill(image, paint.both(outline, paint.blurred(paint.ellipse(size, SIDE * 0.3), 18)),
               _shade(hue, saturation, 0.9), 0.3)  # The light that comes back up through the stone.
    girdle = paint.without(outline, _shrunk(outline, 4))
    paint.fill(image, girdle, _shade(hue, saturation, 0.1), 0.55)
    paint.gloss(image, outline, 0.28, 0.45)
    spark = paint.polygon(image.size, paint.star_points((SIDE * 0.33, SIDE * 0.3), 26, 4, 4))
    paint.fill(image, paint.blurred(spark, 2), WHITE, 0.95)
    paint.fill(image, paint.blurred(paint.ellipse(image.size, (SIDE * 0.3,) * 2 + (SIDE * 0.64,) * 2), 4), WHITE, 0.5)
    shaded = paint.canvas(*image.size)
    paint.shadow(shaded, outline, 5, 7, 0.5)
    shaded.alpha_composite(image)
    return shaded


def _shrunk(mask, points):
    return ImageChops.invert(paint.blurred(ImageChops.invert(mask), points).point(lambda level: 255 if level > 250 else 0))


def _heart(centre, radius, reach, degrees):
    """Where a brilliant's point at `reach` and `degrees` (clockwise from the top) lies once the stone is cut as a
    heart: the round girdle drawn out to the heart's two lobes and its point below, its cleft at the top, and every
    facet inside moved with it."""
    turn = math.radians(degrees)
    x = 16 * math.sin(turn) ** 3
    y = 13 * math.cos(turn) - 5 * math.cos(2 * turn) - 2 * math.cos(3 * turn) - math.cos(4 * turn)
    share = reach / radius / 14.5  # The heart's curve spans 29 of its units from the lobes' tops to its point.
    return centre[0] + x * share * radius * 0.92, centre[1] - (y + 2.5) * share * radius


def brilliant(hue, saturation=0.95, pear=False, heart=False):
    """A round brilliant seen from above: an octagonal table, eight star facets round it and the kites and halves
    that run out to a sixteen-sided girdle. A `pear` is the same facets drawn in to a point at the top, as a
    teardrop is cut, and a `heart` the same facets drawn out to two lobes over a point below."""
    image, centre = paint.canvas(SIDE, SIDE), (SIDE / 2, SIDE / 2)
    radius = SIDE * 0.44

    def at(reach, degrees):
        if heart:
            return _heart(centre, radius, reach, degrees)
        x, y = paint.around(centre, reach, degrees)
        if not pear:
            return x, y
        rise = max(0.0, (centre[1] - y) / radius)  # From the middle up to the tip, 0 to 1.
        return centre[0] + (x - centre[0]) * math.cos(rise * math.pi / 2) ** 0.7 * 0.96, y + radius * 0.04

    table = [at(radius * 0.5, 22.5 + 45 * index) for index in range(8)]
    girdle = [at(radius, 11.25 * index) for index in range(32)]
    facets = []
    for index in range(8):
        inner, after = table[index], table[(index + 1) % 8]
        facets.append(([inner, after, at(radius * 0.72, 45 * index + 45)], 0.24))  # A star.
        kite = [inner, at(radius * 0.72, 45 * index), girdle[(4 * index + 2) % 32],
                at(radius * 0.72, 45 * index + 45)]
        facets.append((kite, 0.07 if index % 2 else 0.17))
        for side in (0, 1):  # The two halves between a kite and the girdle.
            first = 4 * index + (2 if side == 0 else 4)
            tip = at(radius * 0.72, 45 * index + 45 * side)
            facets.append(([tip, girdle[first % 32], girdle[(first + (1 if side == 0 else -1)) % 32],
                            girdle[(first + (2 if side == 0 else -2)) % 32]], 0.0 if side else 0.12))
    outline = paint.polygon(image.size, girdle)
    paint.fill(image, outline, _shade(hue, saturation, 0.35))
    _facets(image, facets, hue, saturation, centre)
    paint.fill(image, paint.polygon(image.size, table),
               paint.gradient(image.size, _shade(hue, saturation, 0.95), _shade(hue, saturation, 0.55),
                              _shade(hue, saturation, 0.4)))
    _edges(image, facets + [(table, 0)], hue, saturation)
    return _finish(image, outline, table, hue, saturation)


def step_cut(hue, saturation=0.8):
    """An emerald cut seen from above: an oblong with its corners cut, three rings of steps down to a flat table, each
    side of a ring a trapezoid that takes the light by which way it faces."""
    image, centre = paint.canvas(SIDE, SIDE), (SIDE / 2, SIDE / 2)
    half_width, half_height, corner = SIDE * 0.36, SIDE * 0.44, 0.3

    def octagon(scale):
        w, h = half_width * scale, half_height * scale
        c = corner * min(half_width, half_height) * scale
        x, y = centre
        return [(x - w + c, y - h), (x + w - c, y - h), (x + w, y - h + c), (x + w, y + h - c),
                (x + w - c, y + h), (x - w + c, y + h), (x - w, y + h - c), (x - w, y - h + c)]

    rings = [octagon(scale) for scale in (1.0, 0.84, 0.7, 0.56)]
    facets = []
    for depth, (outer, inner) in enumerate(zip(rings, rings[1:])):
        for index in range(8):
            after = (index + 1) % 8
            facets.append(([outer[index], outer[after], inner[after], inner[index]], 0.08 * (1 - depth)))
    outline = paint.polygon(image.size, rings[0])
    paint.fill(image, outline, _shade(hue, saturation, 0.35))
    _facets(image, facets, hue, saturation, centre)
    paint.fill(image, paint.polygon(image.size, rings[-1]),
               paint.gradient(image.size, _shade(hue, saturation, 0.85), _shade(hue, saturation, 0.5),
                              _shade(hue, saturation, 0.32)))
    _edges(image, facets + [(rings[-1], 0)], hue, saturation)
    return _finish(image, outline, rings[-1], hue, saturation)


def painted():
    """The stones above, by the glyph that a machine names for each: a ruby brilliant, an emerald in its cut, a
    sapphire cut as a pear, a ruby cut as a heart and a crystal of ice."""
    return {"💎‍🟥": functools.partial(brilliant, 350), "💎‍🟩": functools.partial(step_cut, 142),
            "💎‍❤️": functools.partial(brilliant, 350, heart=True),
            "💎‍🟦": functools.partial(brilliant, 222, 0.9, pear=True),
            # Crystal Fox's crystal of ice: a brilliant as pale as frost, where Lucky Bells keeps the set's diamond.
            "💎‍❄️": functools.partial(brilliant, 188, 0.6)}
