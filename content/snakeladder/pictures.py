"""The painters of the board's tiles, snakes, ladders and dice."""

import math
import random

from content.kit import *

PIPS = {1: [4], 2: [2, 6], 3: [2, 4, 6], 4: [0, 2, 6, 8], 5: [0, 2, 4, 6, 8], 6: [0, 2, 3, 5, 6, 8]}


@painter
def die(image, points):
    size, side = image.size, image.width
    paint.fill(image, paint.rounded(size, side * 0.2), darker(SILVER, 0.4))
    paint.fill(image, paint.rounded(size, side * 0.19, (2, 2, 2, side * 0.06)), paint.gradient(size, WHITE, lighter(SILVER, 0.5)))
    pip = art.box(side * 0.19, side * 0.19, RED if points == 1 else INK, side).image()
    for place in PIPS[points]:
        paint.place(image, pip, (side * (0.26 + 0.24 * (place % 3)), side * (0.24 + 0.24 * (place // 3))))


@painter
def board_tile(image, color, ground, seed):
    """A raised square of the board: lit from its upper left, with a rim of its ground's colour, a few tufts and
    pebbles on its face so that the board reads as a path of stones laid in the ground."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, 0), ground)
    slab = paint.rounded(size, 12, 3)
    paint.shadow(image, slab, 2, 3, 0.45)
    paint.fill(image, slab, darker(color, 0.4))
    face = paint.rounded(size, 10, (4, 4, 5, 7))
    paint.fill(image, face, paint.gradient(size, lighter(color, 0.28), color, darker(color, 0.12)))
    chance = random.Random(seed)
    for _ in range(7):
        x, y = chance.uniform(14, width - 14), chance.uniform(14, height - 16)
        if chance.random() < 0.6:
            blades = [[(x + dx, y), (x + dx * 1.6, y - chance.uniform(5, 9))] for dx in (-3, 0, 3)]
            paint.fill(image, paint.both(face, paint.stroke(size, 2, *blades)), darker(color, 0.22), 0.7)
        else:
            r = chance.uniform(2, 3.5)
            paint.fill(image, paint.both(face, paint.ellipse(size, (x - r, y - r, width - x - r, height - y - r))),
                       lighter(color, 0.45), 0.6)
    paint.inner_shadow(image, face, 3, -2, 0.25)
    paint.gloss(image, face, 0.22, 0.4)


@painter
def ladder_piece(image):
    """Two rails and a rung; pieces are stacked to any length."""
    size = width, height = image.size
    rails = [[(x, -10), (x, height + 10)] for x in (7, width - 7)]
    rung = [(7, height / 2), (width - 7, height / 2)]
    paint.fill(image, paint.stroke(size, 11, *rails, rung), darker(COPPER, 0.65))
    paint.fill(image, paint.stroke(size, 7, *rails, rung), lighter(COPPER, 0.3))


@painter
def serpent(image, color):
    """Its head is 8 % below the top, and its tail at the bottom."""
    size = width, height = image.size
    top = height * 0.08
    waves = max(1.5, round(height / 75) / 2)

    def spine(t):
        return width / 2 + width * 0.24 * math.sin(2 * math.pi * waves * t), top + (height - top - 6) * t

    def body(extra):
        mask = paint.stroke(size, 30 + extra, [(width / 2, top + 2), (width / 2, top + 8)])
        for part in range(12):
            path = [spine((part + step / 6) / 12) for step in range(7)]
            mask = paint.ImageChops.lighter(mask, paint.stroke(size, min(20, 5 + 3.5 * (11 - part)) + extra, path))
        return mask

    paint.fill(image, body(5), darker(color, 0.75))
    paint.fill(image, body(0), paint.gradient(size, lighter(color, 0.2), color))
    for spot in range(2, round(height / 22) - 1):
        paint.place(image, art.box(8, 8, CREAM, 8).image(), spine(spot * 22 / height))
    eye = art.layered(11, 11, art.box(11, 11, WHITE, 11), art.box(5, 5, INK, 5)).image()
    for side in (-7, 7):
        paint.place(image, eye, (width / 2 + side, top + 1))
