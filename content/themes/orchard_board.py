"""The board of Golden Orchard's apple-picking game: the orchard at dusk in a window framed as the machine's reels
are, with one great apple tree before the hills whose boughs hold the apples."""

import math
import random

from PIL import ImageChops

from content.kit import art, paint
from content.kit.people import _along
from content.kit.colors import INK, WHITE, darker, lighter, mix
from content.kit.scenes import Scenery, _dusk_clouds, _grass, _leafy_crown, _orchard_rows, orchard_dusk
from content.machine.painters import reel_frame

RIM = 22  # As wide as the rim round the machine's reels.
BARK, LEAF = (104, 66, 40), (46, 124, 44)


@art.painter(colors=256)
def orchard_board(image, palette, look, profile, places):
    """The orchard under the evening sky: hills planted in rows paling into the haze, a meadow in front, and in the
    middle the tree, its trunk rising from the grass between the lowest apples and forking into boughs, one reaching
    out to the stalk of each of `places` (points from the board's middle, y up), its crown in leafy clumps lit from
    the light's side; all in the machine's frame."""
    size = width, height = image.size
    paint.shadow(image, paint.rounded(size, 30, 6), 10, 10, 0.6)
    s = Scenery(paint.canvas(*size), palette, "orchard-board")
    green, dusk, violet, rose, amber = orchard_dusk(palette)
    s.fill_sky(darker(dusk, 0.35), dusk, violet, rose, amber)
    s.dots(40, 0, s.y(0.25), WHITE, (0.4, 1.2), (0.2, 0.7))
    _dusk_clouds(s, ((0.18, 0.14, 0.3), (0.7, 0.1, 0.34)), mix(violet, rose, 0.25), lighter(mix(rose, amber, 0.4), 0.15))
    s.light(s.x(0.5), s.y(0.6), s.height * 0.7, lighter(amber, 0.35), 0.6)
    haze = lighter(mix(rose, amber, 0.5), 0.1)
    lit = lighter(mix(green, amber, 0.45), 0.35)
    fruit = (212, 44, 40)
    for index, (base, amplitude, waves) in enumerate(((0.58, 0.04, 1.5), (0.68, 0.05, 2))):
        top = mix(mix(green, haze, 0.5), darker(green, 0.1), index / 2)
        outline = s.ridge(s.y(base), s.y(amplitude), waves)
        mask = s.layer([outline], top, darker(top, 0.4), rim=mix(top, amber, 0.35), rim_width=1 + index)
        s.shade(mask, -1, 0.12 + 0.08 * index)
        _orchard_rows(s, outline, 2, s.y(0.016 + 0.012 * index), mix(darker(green, 0.2), haze, 0.4 - 0.2 * index),
                      mix(lit, haze, 0.3), mix(fruit, haze, 0.4), haze, s.x(0.03 + 0.012 * index))
    s.mist(s.y(0.6), s.y(0.04), 0.2, haze)
    meadow = s.ridge(s.y(0.8), s.y(0.025), 1.2)
    mask = s.layer([meadow], lighter(mix(green, amber, 0.3), 0.05), darker(green, 0.6), rim=mix(green, amber, 0.6), rim_width=3)
    s.shade(mask, -1, 0.25)
    _grass(s, 0, s.width, s.y(0.86), s.y(0.05), darker(green, 0.25), lighter(mix(green, amber, 0.5), 0.2), 120)
    _tree(s, places, green, lit, amber)
    _grass(s, 0, s.width, s.height + 4, s.y(0.07), darker(green, 0.35), lighter(mix(green, amber, 0.5), 0.1), 110)
    s.finish()
    inside = paint.rounded(size, 26, RIM - 4)
    grove = s.image
    grove.putalpha(paint.both(grove.getchannel("A"), inside))
    paint.place(image, grove)
    paint.inner_shadow(image, inside, 10, 5, 0.7)
    image.alpha_composite(reel_frame(*size, palette, RIM, look, "plain", profile).image())


def _tree(s, places, green, lit, amber):
    """The apple tree in the middle of the board, painted on the board's own canvas."""
    image, size = s.image, s.size
    cx, cy = s.width / 2, s.height / 2
    spots = [(cx + x, cy - y) for x, y in places]
    tall = s.height * 0.95
    chance = random.Random(76)
    # Its shadow on the meadow, then the trunk: broad at its roots, parting into two limbs under the crown.
    foot = s.y(0.97)
    paint.fill(image, paint.blurred(paint.ellipse(size, (cx - s.x(0.2), foot - s.y(0.05), s.width - cx - s.x(0.2),
                                                          s.height - foot - s.y(0.03))), 8), INK, 0.4)
    trunk = [(cx - 70, foot), (cx - 34, foot - 40), (cx - 26, cy + 40), (cx - 90, cy - 40), (cx - 60, cy - 52),
             (cx, cy + 6), (cx + 62, cy - 50), (cx + 92, cy - 36), (cx + 26, cy + 40), (cx + 34, foot - 40), (cx + 74, foot)]
    wood = paint.polygon(size, trunk)
    bark = BARK
    # The crown, in clumps over the upper two thirds, clear of the board's upper corners so that the sky shows there,
    # and spread wide enough that the boughs end among its leaves.
    clumps = []
    for _ in range(46):
        angle = chance.uniform(0, 2 * math.pi)
        reach = chance.uniform(0.15, 1.0) ** 0.5
        clumps.append((cx + math.cos(angle) * reach * s.width * 0.36, cy - s.height * 0.14 + math.sin(angle) * reach * s.height * 0.3,
                       chance.uniform(0.085, 0.13) * s.height))
    leaf = mix(green, LEAF, 0.6)
    _leafy_crown(image, clumps, leaf, lighter(lit, 0.1), 1, tall * 0.8, chance, (cx - s.width * 0.1, cy - s.height * 0.05),
                 leaves=520)
    # The trunk and the boughs stand before the crown's leaves, each bough tapering out to an apple's stalk.
    stalks = [(x, y - 58) for x, y in spots]
    limbs = wood
    for x, y in stalks:
        fork = (cx + (x - cx) * 0.12, cy + 18 - (cy - y) * 0.1)
        limbs = ImageChops.lighter(limbs, _along(size, [fork, ((fork[0] + x) / 2, (fork[1] + y) / 2 - 16), (x, y)], [20, 12, 6]))
    paint.shadow(image, limbs, 5, 6, 0.55)
    paint.fill(image, limbs, paint.gradient(size, lighter(bark, 0.2), bark, darker(bark, 0.4)))
    # Bark lit on the light's side and shaded on the other, with its grain down the trunk.
    paint.fill(image, paint.without(limbs, paint.shifted(limbs, -4, 3)), lighter(mix(bark, amber, 0.4), 0.45), 0.75)
    paint.fill(image, paint.without(limbs, paint.shifted(limbs, 5, -2)), darker(bark, 0.55), 0.6)
    grain = paint.stroke(size, 2, *[[(cx + dx, foot - 6), (cx + dx * 0.6, cy + 50), (cx + dx * 1.4, cy + 4)]
                                    for dx in (-24, -8, 10, 26)])
    paint.fill(image, paint.both(wood, paint.blurred(grain, 1)), darker(bark, 0.6), 0.55)
    # A pool of the evening's light behind each apple.
    for x, y in spots:
        paint.fill(image, paint.blurred(paint.ellipse(size, (x - 78, y - 72, s.width - x - 78, s.height - y - 84)), 18),
                   lighter(amber, 0.4), 0.3)
