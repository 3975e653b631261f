"""The quests' pictures: a medal for each machine on the trail, the panel's tubes and the map's scenery."""

import functools
import math
import random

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
    """A sky over far and near hills, each a row of soft bumps lit along its crest, the far ones paler in the haze."""
    width, height = size = image.size
    paint.fill(image, paint.rounded(size, 0), paint.gradient(size, lighter(palette.light, 0.5), lighter(BLUE, 0.55)))
    for layer_index, (base, color) in enumerate([(0.42, darker(GREEN, 0.15)), (0.25, GREEN), (0.1, lighter(GREEN, 0.15))]):
        bumps = []
        for step in range(0, width + 80, 40):
            bump = math.sin(step / (190 - 40 * layer_index) + layer_index) * 38 + math.sin(step / 77) * 12
            bumps.append((step, height - (height * base + 60 + bump)))
        hill = paint.polygon(size, [(0, height), *bumps, (width, height)])
        far = mix(color, lighter(BLUE, 0.55), 0.3 - 0.15 * layer_index)
        paint.fill(image, hill, paint.gradient(size, lighter(far, 0.3), far, darker(far, 0.18)))
        paint.fill(image, paint.both(hill, paint.stroke(size, 6, bumps)), lighter(far, 0.55), 0.5)


# What stands on the hills, by kind: mostly trees, with bushes, flowers, mushrooms, rocks and a farm or two between.
_GROVE = "🌳🌲🌳🌲🌳🌲"
_UNDERGROWTH = "🌼🌷🍄🌿🪨🌻🌸🍀"
_FARM = "🏡🐑🐄"


@functools.cache
def _figure(glyph, size, flip, haze):
    """One of the pictures that stand on the hills, at a size rounded to 4 points, so that the many of a map share a few."""
    picture = art.emoji(size, size, glyph).image()
    if flip:
        picture = picture.transpose(paint.Image.FLIP_LEFT_RIGHT)
    if haze:
        alpha = picture.getchannel("A")
        picture = paint.Image.blend(picture.convert("RGB"), paint.Image.new("RGB", picture.size, lighter(BLUE, 0.6)),
                                    haze).convert("RGBA")
        picture.putalpha(alpha)
    ground = paint.canvas(round(size * 0.9), round(size * 0.26))
    paint.fill(ground, paint.blurred(paint.ellipse(ground.size, (size * 0.08, size * 0.05, size * 0.08, size * 0.05)),
                                     size * 0.04), INK, 0.35)
    return picture, ground


def _standing(image, glyph, x, foot, size, flip, haze):
    """A picture standing on the ground at `foot`, with its shadow under it, the farther ones paler in the haze."""
    size = max(8, round(size / 4) * 4)
    picture, ground = _figure(glyph, size, flip, haze)
    paint.place(image, ground, (x + size * 0.06, foot))
    paint.place(image, picture, (x, foot - size * 0.44))


def _scatter(image, rows, clear=lambda x, y: True, seed=7):
    """Groves and their undergrowth in rows from the farthest to the nearest (each a foot's height, a size and its
    haze), spaced at random so that no two stretches read alike, and kept off what `clear` forbids."""
    chance = random.Random(seed)
    width = image.size[0]
    for foot, size, haze in rows:
        x = chance.uniform(0, size)
        while x < width + size:
            if chance.random() < 0.35:
                x += size * chance.uniform(1.2, 2.6)  # A clearing.
                continue
            farm = chance.random() < 0.06
            for _ in range(1 if farm else chance.randint(1, 4)):
                glyph = chance.choice(_FARM if farm else _GROVE)
                grown = size * chance.uniform(0.8, 1.2) * (0.75 if farm else 1)
                y = foot + chance.uniform(-size * 0.12, size * 0.12)
                if clear(x, y):
                    _standing(image, glyph, x, y, round(grown), chance.random() < 0.5, haze)
                    if chance.random() < 0.5:
                        low = round(size * chance.uniform(0.3, 0.45))
                        tuft_x = x + chance.choice((-1, 1)) * grown * 0.45
                        if clear(tuft_x, y + size * 0.08):
                            _standing(image, chance.choice(_UNDERGROWTH), tuft_x, y + size * 0.08, low, False, haze)
                x += grown * chance.uniform(0.45, 0.75)
            x += size * chance.uniform(0.2, 0.8)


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
    _scatter(image, [(height - 14, 42, 0)], seed=3)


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
    # Groves along the hills, smaller and paler towards the far ones, away from the road and its stops.
    near_road = [point for point in path[::2]]

    def clear(x, y):
        return all(abs(x - px) > 70 or abs(y - py) > 90 for px, py in near_road) and \
            all(abs(x - px) > 150 or abs(y - py) > 170 for px, py in points)

    _scatter(image, [(height * 0.44, 40, 0.35), (height * 0.6, 50, 0.2), (height * 0.71, 58, 0.1), (height * 0.81, 66, 0)],
             clear, seed=width)


@painter
def map_edge(image, side):
    """A column of trees along one side of the window ("left" or "right"), standing in front of the map's view, whose
    edge some 50 points in from the window's they hide: the map reads as a clearing seen between them."""
    width, height = image.size
    # From the foot of the window to just under the top bar; each row a little further in than the last one up.
    chance = random.Random(side)
    for y in range(136, height - 20, 50):
        size = round(chance.uniform(82, 104))
        inward = chance.uniform(18, 40)
        x = inward if side == "left" else width - inward
        _standing(image, chance.choice(_GROVE), x, y + size * 0.44, size, chance.random() < 0.5, 0)

