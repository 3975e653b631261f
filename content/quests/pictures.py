"""The quests' pictures: a medal for each machine on the trail, the panel's tubes and the map's scenery."""

import math

from content.catalogue import BY_KEY
from content.kit import *

TRAIL = SUNSET


def level_icon(key, size=150):
    """A machine's stop on the trail: its mascot on a medal of its colours, with its title below."""
    machine = BY_KEY[key]
    return art.layered(size, size, art.medal(size, size, machine.palette.mid, GOLD),
                       (art.emoji(size * 0.52, size * 0.52, machine.mascot), 0, size * 0.08),
                       (art.words(size * 0.74, size * 0.14, machine.title.upper(), WHITE), 0, -size * 0.25))


# A task's gauge on the machine's panel: a glass tube in a golden rim, which code fills from the bottom.
TUBE, TUBE_RIM = (22, 48), 5


@art.painter
def tube_glass(image):
    """The gauge's empty tube, with marks at each quarter."""
    size = width, height = image.size
    rim = paint.rounded(size, width / 2)
    paint.shadow(image, rim, 2, 2, 0.5)
    paint.fill(image, rim, paint.metal(size, GOLD))
    glass = paint.rounded(size, width / 2 - TUBE_RIM + 1, TUBE_RIM - 1)
    paint.fill(image, glass, paint.gradient(size, darker(TRAIL.dark, 0.55), TRAIL.dark))
    paint.inner_shadow(image, glass, 3, 2)
    for quarter in (1, 2, 3):
        y = TUBE_RIM + (height - 2 * TUBE_RIM) * quarter / 4
        paint.fill(image, paint.rounded(size, 0, (width * 0.62, y - 1, TUBE_RIM + 1, height - y - 1)), CREAM, 0.45)


@art.painter
def tube_fill(image, color=GREEN):
    """What fills the tube: lit from the left, with a glint running its length."""
    size = width, height = image.size
    shape = paint.rounded(size, width / 2)
    across = paint.gradient((height, width), lighter(color, 0.35), color, darker(color, 0.35)).rotate(90, expand=True)
    paint.fill(image, shape, across.transpose(paint.Image.FLIP_LEFT_RIGHT))
    paint.fill(image, paint.rounded(size, width * 0.1, (width * 0.22, 4, width * 0.58, 4)), WHITE, 0.55)
    paint.fill(image, paint.rounded(size, width / 2, (0, 0, 0, height - width)), lighter(color, 0.5), 0.35)


tube_fill(*TUBE).named("Quest_pic_2.png")


def _hills(image, palette):
    """A sky over far and near hills, each a row of soft bumps."""
    width, height = size = image.size
    paint.fill(image, paint.rounded(size, 0), paint.gradient(size, lighter(palette.light, 0.5), lighter(BLUE, 0.55)))
    for layer_index, (base, color) in enumerate([(0.42, darker(GREEN, 0.15)), (0.25, GREEN), (0.1, lighter(GREEN, 0.15))]):
        bumps = []
        for step in range(0, width + 80, 40):
            bump = math.sin(step / (190 - 40 * layer_index) + layer_index) * 38 + math.sin(step / 77) * 12
            bumps.append((step, height - (height * base + 60 + bump)))
        paint.fill(image, paint.polygon(size, [(0, height), *bumps, (width, height)]), color)


@painter
def map_ground(image, palette, map_height):
    """The ground around the map's view: the trail's sky and hills go on to the window's edges, at the heights that
    they have on the map (`map_height` high, standing on the window's foot), with trees in front. It is lit as the
    map is, with no vignette, so that the map's view shows no edge."""
    width, height = image.size
    paint.fill(image, paint.rounded(image.size, 0), lighter(palette.light, 0.5))
    hills = paint.canvas(width, map_height)
    _hills(hills, palette)
    image.alpha_composite(hills, (0, height - map_height))
    for index in range(width // 70):
        x, y = 20 + index * 70 + (index * 29) % 30, height - 24 - (index * 41) % 30
        paint.place(image, art.emoji(48, 48, "🌲" if index % 3 else "🌳").image(), (x, y))


@painter
def trail_map(image, stops, palette):
    """Rolling hills under a sky, with a winding dirt road through `stops` (x, y from the bottom left)."""
    width, height = image.size
    size = image.size
    _hills(image, palette)
    # The road, drawn as a thick brown line with a lighter middle, then dashes.
    points = [(x, height - y) for x, y in stops]
    path = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for step in range(1, 13):
            t = step / 12
            path.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + math.sin(t * math.pi) * 26))
    paint.fill(image, paint.stroke(size, 46, path), darker(COPPER, 0.35))
    paint.fill(image, paint.stroke(size, 34, path), lighter(COPPER, 0.35))
    dashes = [path[index:index + 2] for index in range(0, len(path) - 1, 2)]
    paint.fill(image, paint.stroke(size, 5, *dashes), CREAM, 0.8)
    # Trees scattered along the hills, away from the road.
    for index in range(width // 90):
        x = 45 + index * 90 + (index * 37) % 40
        y = height - 70 - (index * 53) % 90
        if all(abs(x - px) > 90 or abs(y - py) > 110 for px, py in points):
            paint.place(image, art.emoji(54, 54, "🌲" if index % 3 else "🌳").image(), (x, y))


@painter
def map_edge(image, side):
    """A column of trees along one side of the window ("left" or "right"), standing in front of the map's view, whose
    edge some 50 points in from the window's they hide: the map reads as a clearing seen between them."""
    width, height = image.size
    # From the foot of the window to just under the top bar; each row a little further in than the last one up.
    for index, y in enumerate(range(height - 36, 120, -54)):
        size = 98 - (index % 3) * 10
        inward = 22 + (index * 13) % 14
        x = inward if side == "left" else width - inward
        paint.place(image, art.emoji(size, size, "🌲" if index % 2 else "🌳").image(), (x, y))

