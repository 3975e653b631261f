"""Pictures that only the bonus games need."""

import math
import random

from content.kit import *


@painter
def mirrored(image, picture):
    """For a sprite that is shown from behind."""
    image.paste(picture.image().transpose(paint.Image.FLIP_LEFT_RIGHT))


def playing_card(width, height, color, rim=GOLD):
    """A card's face in the finish of the boards it is dealt on: a lit cushion of `color` in a bevelled rim."""
    return boards.prize_tile(width, height, shades(color), rim)


@painter
def floe(image):
    """A floe of ice afloat: a snowy top with a ragged edge, lit from above and crossed by a crack, over its sheer
    blue side, in a ring of ripples."""
    size = width, height = image.size
    chance = random.Random(width * 7 + height)

    def ragged(top, bottom):
        middle, across, deep = (width / 2, (top + bottom) / 2), width / 2 - 3, (bottom - top) / 2
        return [(middle[0] + across * chance.uniform(0.9, 1) * math.cos(step * math.pi / 9),
                 middle[1] + deep * chance.uniform(0.86, 1) * math.sin(step * math.pi / 9)) for step in range(18)]

    paint.fill(image, paint.without(paint.ellipse(size, (0, height * 0.45, 0, 0)),
                                    paint.ellipse(size, (5, height * 0.55, 5, 3))), WHITE, 0.3)
    side = paint.polygon(size, ragged(height * 0.16, height * 0.86))
    paint.fill(image, side, paint.gradient(size, mix(BLUE, WHITE, 0.55), mix(BLUE, INK, 0.15)))
    top = paint.polygon(size, ragged(1, height * 0.66))
    paint.fill(image, top, paint.gradient(size, WHITE, mix(BLUE, WHITE, 0.8), mix(BLUE, WHITE, 0.65)))
    paint.gloss(image, top, 0.4, 0.5)
    crack = [(width * 0.3, height * 0.18), (width * 0.42, height * 0.34), (width * 0.38, height * 0.46),
             (width * 0.52, height * 0.6)]
    paint.fill(image, paint.both(top, paint.stroke(size, 1.5, crack)), mix(BLUE, WHITE, 0.45), 0.8)


@painter
def chequers(image):
    """A finish line, two squares wide."""
    side = image.width // 2
    for line in range(image.height // side + 1):
        for place in range(2):
            image.paste((*(WHITE if (line + place) % 2 else INK), 255),
                        (place * side, line * side, (place + 1) * side, (line + 1) * side))
