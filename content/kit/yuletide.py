"""Santa's own Christmas things, where the set's are the stock ones that every snowy machine shows: the village's
tree hung with tinsel, baubles and lights under a gold star, a snowman in Santa's red hat, a velvet stocking
hung by the fire with a candy cane in it, and the star that flies over the rooftops. Each is lit from the upper left as the set's pictures are."""

import math

from . import paint
from .colors import GOLD, WHITE, darker, lighter
from .people import SIDE, _curve, _finished, _lit, _oval

FIR, BARK, SNOW = (30, 112, 64), (104, 66, 40), (240, 246, 252)
SANTA_RED, FUR, HOLLY, BERRY = (204, 30, 40), (250, 248, 244), (34, 120, 60), (220, 24, 40)
CANE = (236, 40, 48)


def _star(size, x, y, outer, inner, points=5):
    """The mask of a star standing on two points, centred on (x, y)."""
    corners = []
    for at in range(points * 2):
        angle = math.pi * at / points - math.pi / 2
        reach = outer if at % 2 == 0 else inner
        corners.append((x + reach * math.cos(angle), y + reach * math.sin(angle)))
    return paint.polygon(size, corners)


def _glow(image, mask, color, blur, opacity):
    halo = paint.canvas(*image.size)
    paint.fill(halo, paint.blurred(mask, blur), color, opacity)
    image.alpha_composite(halo)


def village_tree():
    """A tall fir in four tiers of boughs, snow lying along each, swagged with gold tinsel, hung with red, gold and
    blue baubles and strung with warm lights, a gold star shining on its top over a short trunk."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    trunk = paint.rounded(size, 4, (114, 206, 114, 6))
    paint.shadow(image, trunk, 3, 3, 0.5)
    _lit(image, trunk, BARK, shade=0.5, light=0.4, soft=4, shine=0.1)
    # The tiers from the lowest up, each drawn over the one below, its skirt scalloped into boughs.
    tiers = ((116, 214, 104), (82, 170, 84), (54, 128, 64), (30, 88, 42))
    masks = []
    for top, bottom, half in tiers:
        skirt = [(128 + half * (2 * at / 6 - 1), bottom + (6 if at % 2 else -2)) for at in range(6, -1, -1)]
        masks.append(paint.polygon(size, _curve([(128, top), (128 + half * 0.55, (top + bottom) / 2)] + skirt +
                                                [(128 - half * 0.55, (top + bottom) / 2)], 4)))
    for mask in masks:
        paint.shadow(image, mask, 5, 5, 0.45)
        _lit(image, mask, FIR, shade=0.55, light=0.45, soft=10, shine=0.12)
        paint.fill(image, paint.without(mask, paint.shifted(mask, 0, 7)), SNOW, 0.9)
    # Tinsel swagged across each tier, sagging between the boughs' tips.
    for (top, bottom, half), mask in zip(tiers, masks):
        y = top + (bottom - top) * 0.62
        reach = half * 0.75
        swag = [(128 - reach + 2 * reach * t / 12, y - 10 + 22 * t / 12 + 8 * math.sin(math.pi * t / 12)) for t in range(13)]
        paint.fill(image, paint.both(mask, paint.stroke(size, 4, swag)), lighter(GOLD, 0.2))
        paint.fill(image, paint.both(mask, paint.stroke(size, 1.5, [(x, y - 1) for x, y in swag])), WHITE, 0.7)
    for x, y, color in ((96, 196, BERRY), (150, 204, GOLD), (176, 182, (50, 90, 210)), (112, 156, GOLD),
                        (146, 148, BERRY), (128, 118, (50, 90, 210)), (106, 104, BERRY), (142, 76, GOLD),
                        (70, 196, GOLD), (190, 204, BERRY)):
        ball = _oval(size, x - 9, y - 9, x + 9, y + 9)
        paint.shadow(image, ball, 2, 2, 0.5)
        _lit(image, ball, color, shade=0.5, light=0.45, soft=3, shine=0.5)
        paint.fill(image, _oval(size, x - 5, y - 6, x - 1, y - 2), WHITE, 0.85)
    for x, y in ((84, 178), (128, 186), (166, 166), (92, 140), (168, 130), (120, 92), (136, 134), (154, 98), (112, 60)):
        light = _oval(size, x - 3, y - 3, x + 3, y + 3)
        _glow(image, light, (255, 214, 110), 5, 0.9)
        paint.fill(image, light, (255, 244, 200))
    star = _star(size, 128, 26, 24, 10)
    _glow(image, star, (255, 220, 100), 10, 0.8)
    paint.shadow(image, star, 2, 3, 0.4)
    _lit(image, star, GOLD, shade=0.45, light=0.55, soft=4, shine=0.5)
    return image.crop(image.getbbox())


def hatted_snowman():
    """A snowman of three balls of snow on a drift, in Santa's red hat trimmed with white fur and a bobble, coal eyes
    and buttons, a carrot nose, a scarf striped red and white with its end hanging and arms of twigs."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    drift = _oval(size, 20, 222, 236, 254)
    paint.fill(image, paint.blurred(drift, 4), SNOW, 0.9)
    arms = paint.stroke(size, 5, [(76, 146), (34, 116), (22, 96)], [(46, 124), (30, 130)],
                        [(180, 146), (222, 120), (236, 98)], [(212, 126), (230, 132)])
    _lit(image, arms, BARK, shade=0.5, light=0.4, soft=2, shine=0.1)
    for box in ((40, 150, 216, 246), (66, 94, 190, 184), (86, 48, 170, 124)):
        ball = _oval(size, *box)
        paint.shadow(image, ball, 5, 5, 0.35)
        _lit(image, ball, SNOW, shade=0.3, light=0.3, soft=14, shine=0.2)
        paint.fill(image, paint.without(ball, paint.shifted(ball, -8, -8)), (150, 176, 214), 0.35)
    for y in (132, 156, 198, 222):
        button = _oval(size, 122, y - 6, 134, y + 6)
        _lit(image, button, (40, 40, 48), shade=0.4, light=0.5, soft=2, shine=0.4)
    for x in (110, 144):
        _lit(image, _oval(size, x - 6, 76, x + 6, 88), (30, 30, 36), shade=0.4, light=0.5, soft=2, shine=0.5)
    for at in range(5):
        x, y = 108 + at * 10, 104 + 5 * math.sin(math.pi * at / 4)
        paint.fill(image, _oval(size, x - 3, y - 3, x + 3, y + 3), (40, 40, 48))
    carrot = paint.polygon(size, _curve([(126, 88), (170, 98), (126, 100)], 3))
    _lit(image, carrot, (244, 130, 30), shade=0.5, light=0.45, soft=3, shine=0.3)
    # The scarf round the neck, its end hanging down the near side, striped across.
    scarf = paint.polygon(size, _curve([(82, 118), (128, 128), (176, 116), (180, 132), (128, 144), (80, 134)], 4),
                          _curve([(148, 132), (172, 134), (176, 178), (156, 182)], 3))
    paint.shadow(image, scarf, 3, 3, 0.45)
    _lit(image, scarf, SANTA_RED, shade=0.5, light=0.4, soft=4, shine=0.2)
    stripes = paint.stroke(size, 5, *[[(x, 112), (x + 6, 146)] for x in range(88, 176, 18)],
                           [(148, 150), (176, 150)], [(150, 166), (178, 166)])
    paint.fill(image, paint.both(scarf, stripes), FUR, 0.9)
    # Santa's hat, drooping to the right over its bobble, on a band of fur.
    hat = paint.polygon(size, _curve([(88, 60), (104, 28), (140, 8), (188, 18), (204, 44), (180, 30), (160, 36),
                                      (168, 60)], 4))
    paint.shadow(image, hat, 3, 3, 0.45)
    _lit(image, hat, SANTA_RED, shade=0.5, light=0.45, soft=6, shine=0.25)
    band = paint.rounded(size, 10, (80, 50, 80, SIDE - 70))
    bobble = _oval(size, 190, 32, 218, 60)
    for fluff in (band, bobble):
        paint.shadow(image, fluff, 2, 3, 0.4)
        _lit(image, fluff, FUR, shade=0.35, light=0.3, soft=5, shine=0.1)
    return image.crop(image.getbbox())


def hung_stocking():
    """A stocking of red velvet hung from its loop, a cuff of white fur at its top with a sprig of holly on it, a heel
    and toe of green and a gold star sewn on its leg, and a candy cane standing out of it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    cane = paint.stroke(size, 12, [(150, 80), (150, 24), (154, 12), (166, 6), (178, 10), (184, 22), (184, 32)])
    paint.shadow(image, cane, 3, 3, 0.45)
    _lit(image, cane, WHITE, shade=0.35, light=0.3, soft=3, shine=0.3)
    paint.fill(image, paint.both(cane, paint.stroke(size, 5, *[[(138, y + 10), (200, y - 12)] for y in range(0, 90, 14)])),
               CANE, 0.95)
    sock = paint.polygon(size, _curve([(66, 70), (176, 70), (178, 144), (224, 164), (244, 202), (220, 240), (150, 240),
                                       (90, 216), (68, 172)], 5))
    paint.shadow(image, sock, 5, 5, 0.5)
    _lit(image, sock, SANTA_RED, shade=0.55, light=0.45, soft=12, shine=0.2)
    toe, heel = _oval(size, 178, 164, 250, 248), _oval(size, 46, 178, 122, 240)
    for patch in (toe, heel):
        _lit(image, paint.both(sock, patch), HOLLY, shade=0.5, light=0.4, soft=6, shine=0.15)
    star = _star(size, 122, 124, 20, 8)
    _lit(image, star, GOLD, shade=0.45, light=0.55, soft=3, shine=0.5)
    cuff = paint.rounded(size, 16, (54, 40, SIDE - 190, SIDE - 92))
    paint.shadow(image, cuff, 3, 4, 0.45)
    _lit(image, cuff, FUR, shade=0.35, light=0.3, soft=6, shine=0.1)
    loop = paint.without(_oval(size, 44, 16, 76, 52), _oval(size, 50, 22, 70, 46))
    _lit(image, loop, darker(GOLD, 0.1), shade=0.5, light=0.45, soft=2, shine=0.3)
    for points in ([(98, 64), (82, 50), (90, 40), (104, 56)], [(104, 62), (118, 44), (126, 52), (112, 66)]):
        leaf = paint.polygon(size, _curve(points, 3))
        _lit(image, leaf, HOLLY, shade=0.5, light=0.45, soft=3, shine=0.3)
    for x, y in ((100, 64), (108, 68), (94, 70)):
        berry = _oval(size, x - 5, y - 5, x + 5, y + 5)
        _lit(image, berry, BERRY, shade=0.45, light=0.5, soft=2, shine=0.5)
    return image.crop(image.getbbox())


def wishing_star():
    """The Christmas Eve star flying over the rooftops as the sleigh does, a star of gold shining in its glow and
    leaving a curving trail of stardust behind it to the lower left, sparkles strewn along it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    trail = [(20 + 124 * t, 240 - 124 * t - 34 * math.sin(math.pi * t)) for t in (k / 16 for k in range(17))]
    for width, color, opacity in ((64, (255, 196, 80), 0.6), (36, (255, 224, 140), 0.85), (16, (255, 250, 220), 1.0)):
        tail = paint.stroke(size, width * 0.6, trail)
        paint.fill(image, paint.blurred(tail, width / 5), color, opacity)
    for at, (x, y) in enumerate(trail[2:-2:2]):
        side = 4 + at
        paint.fill(image, _star(size, x + (8 if at % 2 else -8), y - 6, side, side / 3, 4), WHITE, 0.9)
    star = _star(size, 148, 104, 90, 38)
    _glow(image, star, (255, 220, 100), 16, 0.9)
    paint.shadow(image, star, 3, 4, 0.45)
    _lit(image, star, GOLD, shade=0.45, light=0.55, soft=10, shine=0.5)
    paint.fill(image, paint.both(star, paint.blurred(_star(size, 140, 96, 44, 20), 6)), (255, 246, 200), 0.6)
    return image.crop(image.getbbox())


def _bell(size, x, y, turn, grow=1.0):
    """The masks of a bell hung mouth down from (x, y), swung by `turn` degrees: its body, its mouth and its clapper."""
    angle = math.radians(turn)

    def swung(points):
        return [(x + grow * (px * math.cos(angle) - py * math.sin(angle)),
                 y + grow * (px * math.sin(angle) + py * math.cos(angle))) for px, py in points]

    body = paint.polygon(size, _curve(swung([(-12, 0), (12, 0), (26, 24), (34, 72), (50, 96), (-50, 96), (-34, 72),
                                             (-26, 24)]), 5))
    mouth = paint.polygon(size, _curve(swung([(-50, 96), (0, 86), (50, 96), (0, 106)]), 4))
    (cx, cy), = swung([(0, 104)])
    clapper = _oval(size, cx - 11 * grow, cy - 11 * grow, cx + 11 * grow, cy + 11 * grow)
    return body, mouth, clapper


def christmas_bells():
    """Two bells of gold swung together from a red bow, as the bells ring out on Christmas Eve, where the set's one
    bell stands alone: each flared and lit to a shine, its clapper showing under its mouth, a sprig of holly at the
    bow."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    for x, turn in ((110, 10), (146, -10)):
        body, mouth, clapper = _bell(size, x, 80, turn, 1.3)
        paint.shadow(image, paint.blurred(body, 1), 5, 5, 0.5)
        _lit(image, clapper, darker(GOLD, 0.3), shade=0.5, light=0.5, soft=3, shine=0.4)
        _lit(image, body, GOLD, shade=0.5, light=0.5, soft=10, shine=0.5)
        paint.fill(image, mouth, darker(GOLD, 0.5))
    for points in ([(128, 62), (74, 30), (70, 74)], [(128, 62), (182, 30), (186, 74)]):
        loop = paint.polygon(size, _curve(points, 4))
        paint.shadow(image, loop, 3, 3, 0.45)
        _lit(image, loop, SANTA_RED, shade=0.5, light=0.45, soft=5, shine=0.3)
    for points in ([(124, 66), (110, 110), (96, 104)], [(132, 66), (146, 110), (160, 104)]):
        tail = paint.polygon(size, points)
        _lit(image, tail, SANTA_RED, shade=0.5, light=0.45, soft=3, shine=0.2)
    for points in ([(122, 50), (92, 30), (104, 22), (128, 44)], [(134, 50), (164, 30), (152, 22), (128, 44)]):
        leaf = paint.polygon(size, _curve(points, 3))
        _lit(image, leaf, HOLLY, shade=0.5, light=0.45, soft=3, shine=0.3)
    knot = _oval(size, 116, 52, 140, 76)
    _lit(image, knot, SANTA_RED, shade=0.5, light=0.45, soft=4, shine=0.3)
    for x, y in ((122, 42), (134, 42), (128, 34)):
        _lit(image, _oval(size, x - 6, y - 6, x + 6, y + 6), BERRY, shade=0.45, light=0.5, soft=2, shine=0.5)
    return image.crop(image.getbbox())


def painted():
    """The things above, by the glyph that a machine names for each."""
    return {"🎄‍🎅": _finished(village_tree), "⛄‍🎅": _finished(hatted_snowman), "🧦‍🎅": _finished(hung_stocking),
            "🌟‍🎅": _finished(wishing_star), "🔔‍🎅": _finished(christmas_bells)}
