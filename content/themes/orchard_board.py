"""The board of Golden Orchard's apple-picking game: a tree in a wooden frame whose branches hold the apples."""

import random

from content.kit import art, paint
from content.kit.colors import darker, lighter

BARK = (112, 72, 42)
LEAF = (58, 132, 52)


@art.painter(colors=256)
def orchard_board(image, sky, places):
    """The tree's crown in layers of leaves lit from above, its trunk rising between the lowest apples and a branch
    reaching up to each of `places` (points from the board's middle, y up), in a frame of polished wood."""
    size = width, height = image.size
    body = paint.rounded(size, 30, 6)
    paint.shadow(image, body, 5, 5, 0.6)
    paint.fill(image, body, paint.gradient(size, lighter(sky, 0.35), sky, darker(sky, 0.25)))
    inside = paint.rounded(size, 24, 20)
    grove = paint.canvas(*size)
    cx, cy = width / 2, height / 2
    spots = [(cx + x, cy - y) for x, y in places]
    ground = paint.ellipse(size, (-width * 0.2, height * 0.8, -width * 0.2, -height * 0.4))
    paint.fill(grove, ground, paint.gradient(size, lighter(LEAF, 0.45), LEAF, darker(LEAF, 0.4)))
    trunk = paint.polygon(size, [(cx - 48, height), (cx - 20, cy - 30), (cx + 20, cy - 30), (cx + 48, height)])
    paint.fill(grove, trunk, paint.gradient(size, lighter(BARK, 0.15), BARK, darker(BARK, 0.35)))
    chance = random.Random(11)
    for layer, (tone, count, reach) in enumerate(((darker(LEAF, 0.45), 22, 0.9), (darker(LEAF, 0.2), 18, 0.84),
                                                   (LEAF, 14, 0.76))):
        for _ in range(count):
            x = cx + chance.uniform(-0.5, 0.5) * width * reach
            y = height * chance.uniform(0.1, 0.5 + 0.06 * layer)
            radius = chance.uniform(52, 92) * (1 - 0.12 * layer)
            leaves = paint.ellipse(size, (x - radius, y - radius, width - x - radius, height - y - radius))
            paint.fill(grove, leaves, paint.gradient(size, lighter(tone, 0.32), tone, darker(tone, 0.3)))
            # Each clump is lit on its upper edge.
            paint.fill(grove, paint.without(leaves, paint.shifted(leaves, 8, 10)), lighter(tone, 0.55), 0.7)
    # A branch from the trunk up to the stem of each apple, and a pool of light behind it.
    stems = [(x, y - 62) for x, y in spots]
    branches = [[(cx, cy + 20), ((cx + x) / 2, (cy + y) / 2 - 10), (x, y)] for x, y in stems]
    paint.fill(grove, paint.stroke(size, 13, *branches), darker(BARK, 0.1))
    for x, y in spots:
        paint.fill(grove, paint.ellipse(size, (x - 80, y - 74, width - x - 80, height - y - 86)), lighter(LEAF, 0.6), 0.3)
    grove.putalpha(paint.both(grove.getchannel("A"), inside))
    paint.place(image, grove)
    paint.inner_shadow(image, inside, 8, 4, 0.6)
    ring = paint.without(body, inside)
    paint.fill(image, ring, paint.gradient(size, lighter(BARK, 0.4), BARK, darker(BARK, 0.45)))
    paint.fill(image, paint.without(paint.rounded(size, 26, 14), inside), lighter(BARK, 0.55), 0.35)
