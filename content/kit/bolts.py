"""The thunderbolts of the storm's machines, each of its own world where all threw the set's one: the god's bolt of
the gods' mountain, gold prongs forked from both ends of a marble grip; the summit's lightning, white fire forking
down through a wreath of gold laurel; the drake's breath, a bolt scaled in jade and rimmed in silver with green arcs
crackling round it; the Nile's bolt of the pharaohs, beaten gold inlaid in lapis as their headcloths are striped; the
storm over the lotus water, white lightning striking down to a lotus in bloom on a pool; the totem's bolt carved in cedar and painted turquoise, black and red as the coast's carvers paint
their thunderbird; and the north's bolt forged of dark iron, its runes cut into it glowing ice blue, bound with
leather at its middle. One painter draws them: the bolt's outline and what it is made of are its fields. Each is lit
from the upper left as the set's pictures are."""

import functools
import math

from PIL import ImageChops, ImageFilter

from . import paint
from .colors import GOLD, INK, WHITE, darker, lighter
from .people import SIDE, _curve, _finished, _lit, _lotus, _oval

SIZE = (SIDE, SIDE)
# The bolt as the set's sign draws it, from its top right corner round to its tip at the lower left.
ZIGZAG = ((156, 4), (58, 140), (120, 140), (78, 252), (208, 102), (146, 102), (216, 4))


def _forked(start, end, kinks, width, tip=2.0, wobble=0.16, seed=1):
    """The mask of a prong of lightning from `start` to `end`, kinked `kinks` times from side to side and tapering
    from `width` to `tip`: a run of segments, each as wide at its ends as the prong is there, joined round."""
    sway = _sway(seed)
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy) or 1
    points = [start]
    for step in range(1, kinks + 1):
        t = step / (kinks + 1)
        side = (1 if step % 2 else -1) * length * wobble * (0.7 + 0.6 * next(sway))
        points.append((start[0] + dx * t - dy / length * side, start[1] + dy * t + dx / length * side))
    points.append(end)
    widths = [width + (tip - width) * at / (len(points) - 1) for at in range(len(points))]
    quads = []
    for (a, wa), (b, wb) in zip(zip(points, widths), zip(points[1:], widths[1:])):
        ex, ey = b[0] - a[0], b[1] - a[1]
        along = math.hypot(ex, ey) or 1
        nx, ny = -ey / along / 2, ex / along / 2
        quads.append([(a[0] + nx * wa, a[1] + ny * wa), (b[0] + nx * wb, b[1] + ny * wb),
                      (b[0] - nx * wb, b[1] - ny * wb), (a[0] - nx * wa, a[1] - ny * wa)])
    mask = paint.polygon(SIZE, *quads)
    for (x, y), w in zip(points[1:-1], widths[1:-1]):
        mask = ImageChops.lighter(mask, _oval(SIZE, x - w / 2, y - w / 2, x + w / 2, y + w / 2))
    return mask


def _sway(seed):
    """An endless run of numbers between 0 and 1, the same for a seed: how far each kink of a prong swings."""
    value = seed * 7919 % 1000 / 1000
    while True:
        value = (value * 9301 + 0.49297) % 1
        yield value


def _union(*masks):
    return functools.reduce(ImageChops.lighter, masks)


def _glow(image, mask, color, reach, opacity):
    """A halo of light round a shape."""
    halo = paint.blurred(ImageChops.lighter(mask, paint.blurred(mask, reach / 2)), reach)
    paint.fill(image, halo, color, opacity)


def _rim(image, mask, width, color):
    """A band of `color` round the inside of a shape's edge, lit along its upper left."""
    inner = paint.both(mask, ImageChops.invert(paint.blurred(_shrunk(mask, width), 1)))
    _lit(image, inner, color, shade=0.5, light=0.6, soft=3, shine=0)
    return _shrunk(mask, width)


def _shrunk(mask, width):
    """A shape drawn in by `width` all round."""
    return mask.filter(ImageFilter.MinFilter(2 * round(width) + 1))


def _sign(image, points=ZIGZAG):
    """The sign's outline, with its shadow; gives its mask."""
    bolt = paint.polygon(SIZE, list(points))
    paint.shadow(image, bolt, 5, 6, 0.55)
    return bolt


@_finished
def gods_bolt():
    """Olympus Bolts' bolt, as the god grips and hurls it: a grip of white marble veined grey and banded in gold at
    its middle, a bolt of gold struck from each end of it with white fire crackling off its sides, all aslant in a
    gold light."""
    image = paint.canvas(*SIZE)
    middle, grip = (SIDE / 2, SIDE / 2), 30
    # At each end the sign, its broad end at the grip and its point away from it, and a thin prong either side.
    left, right = min(x for x, _ in ZIGZAG), max(x for x, _ in ZIGZAG)
    prongs, sparks = [], []
    for end in (-1, 1):
        sign = [(middle[0] + (x - (left + right) / 2) * 0.36 * end, middle[1] + end * (grip - 2 + y * 0.42))
                for x, y in ZIGZAG]
        prongs.append(paint.polygon(SIZE, sign))
        # Thin white fire crackling off each side of the bolt's middle, which at the reels' size reads as the bolt's
        # light and not as limbs of a solid gold shape.
        for side in (-1, 1):
            sparks.append(_forked((middle[0] + side * 10, middle[1] + end * (grip + 34)),
                                  (middle[0] + side * 40, middle[1] + end * 92), 3, 5, 1, 0.22, 5 + end + side))
    shape = _union(*prongs)
    grip_mask = paint.rounded(SIZE, 10, (middle[0] - 17, middle[1] - grip - 6, SIDE - middle[0] - 17,
                                         SIDE - middle[1] - grip - 6))
    whole = ImageChops.lighter(shape, grip_mask)
    sparks = _union(*sparks)
    whole, shape, grip_mask, sparks = (mask.rotate(-28, center=middle) for mask in (whole, shape, grip_mask, sparks))
    _glow(image, sparks, (255, 226, 140), 5, 0.9)
    paint.fill(image, sparks, (255, 250, 226))
    _glow(image, whole, (255, 226, 140), 16, 0.75)
    paint.shadow(image, whole, 5, 6, 0.5)
    _lit(image, shape, GOLD, shade=0.6, light=0.55, soft=5, shine=0.35)
    paint.fill(image, paint.both(shape, paint.blurred(_shrunk(shape, 6), 2)), lighter(GOLD, 0.55), 0.45)
    marble = (238, 236, 228)
    _lit(image, grip_mask, marble, shade=0.45, light=0.5, soft=5, shine=0.4)
    veins = paint.stroke(SIZE, 1.6, [(middle[0] - 12, middle[1] - 20), (middle[0] - 2, middle[1] - 6),
                                     (middle[0] - 8, middle[1] + 10), (middle[0] + 6, middle[1] + 24)],
                         [(middle[0] + 8, middle[1] - 22), (middle[0] + 2, middle[1] - 10)])
    paint.fill(image, paint.both(grip_mask, veins.rotate(-28, center=middle)), (150, 150, 160), 0.7)
    for y in (-grip - 4, -6, 2, grip - 4):
        band = paint.rounded(SIZE, 2, (middle[0] - 19, middle[1] + y, SIDE - middle[0] - 19, SIDE - middle[1] - y - 6))
        band = band.rotate(-28, center=middle)
        paint.shadow(image, band, 1, 1, 0.4)
        _lit(image, band, GOLD, shade=0.5, light=0.6, soft=2, shine=0)
    return image.crop(image.getbbox())


def _laurel(image, centre, radius, color):
    """A wreath of laurel in `color`: two boughs of leaves rising round a circle from its foot and not quite meeting
    at its top."""
    for side in (-1, 1):
        stem = [(centre[0] + side * radius * math.sin(math.radians(a)), centre[1] + radius * math.cos(math.radians(a)))
                for a in range(16, 160, 8)]
        paint.fill(image, paint.stroke(SIZE, 3, stem), darker(color, 0.35))
        for at in range(1, len(stem) - 1, 2):
            (x0, y0), (x1, y1) = stem[at - 1], stem[at + 1]
            along = math.atan2(y1 - y0, x1 - x0)
            for lean in (-0.9, 0.9):
                angle = along + lean * side
                tip = (stem[at][0] + math.cos(angle) * 24, stem[at][1] + math.sin(angle) * 24)
                mid = ((stem[at][0] + tip[0]) / 2, (stem[at][1] + tip[1]) / 2)
                across = (-math.sin(angle) * 6, math.cos(angle) * 6)
                leaf = paint.polygon(SIZE, _curve([stem[at], (mid[0] + across[0], mid[1] + across[1]), tip,
                                                   (mid[0] - across[0], mid[1] - across[1])], 5))
                paint.shadow(image, leaf, 2, 2, 0.4)
                _lit(image, leaf, color, shade=0.55, light=0.5, soft=2, shine=0)


@_finished
def summit_lightning():
    """Thunder Peak's bolt: the summit's lightning, a prong of white fire forking twice on its way down, through a
    wreath of gold laurel as the games' victors wore, in a blue glow."""
    image = paint.canvas(*SIZE)
    _laurel(image, (SIDE / 2, SIDE / 2 + 6), 100, GOLD)
    main = _forked((170, 4), (92, 252), 3, 32, 3, 0.13, 11)
    forks = [_forked((142, 82), (50, 140), 2, 12, 1.5, 0.2, 12), _forked((124, 156), (196, 214), 2, 10, 1.5, 0.2, 13),
             _forked((158, 40), (222, 76), 1, 8, 1.5, 0.2, 14)]
    bolt = _union(main, *forks)
    _glow(image, bolt, (110, 170, 255), 14, 0.9)
    _glow(image, bolt, (190, 220, 255), 5, 0.9)
    paint.fill(image, bolt, paint.gradient(SIZE, WHITE, (214, 234, 255), (160, 200, 255)))
    paint.fill(image, paint.both(bolt, _shrunk(bolt, 4)), WHITE)
    return image.crop(image.getbbox())


def drake_breath():
    """Thunder Drake's bolt: the sign scaled as its drake is, in jade rows lit to their edges, rimmed in silver, with
    green arcs of its breath crackling round it."""
    image = paint.canvas(*SIZE)
    bolt = paint.polygon(SIZE, list(ZIGZAG))
    for seed, (start, end) in enumerate((((40, 60), (110, 20)), ((210, 150), (150, 236)), ((36, 200), (70, 130)),
                                         ((226, 40), (228, 110)))):
        arc = _forked(start, end, 4, 6, 1.5, 0.22, 20 + seed)
        _glow(image, arc, (90, 255, 150), 5, 0.8)
        paint.fill(image, arc, (220, 255, 220))
    _glow(image, bolt, (60, 230, 130), 14, 0.8)
    paint.shadow(image, bolt, 5, 6, 0.55)
    face = _rim(image, bolt, 5, (178, 196, 188))
    jade = (40, 150, 96)
    paint.fill(image, face, paint.gradient(SIZE, lighter(jade, 0.25), jade, darker(jade, 0.3)))
    # Scales in staggered rows, each lit along its upper edge and shaded under its lower one.
    scales = paint.canvas(*SIZE)
    for row in range(14):
        for column in range(12):
            x, y = column * 22 + (11 if row % 2 else 0), row * 19
            scale = _oval(SIZE, x - 12, y - 10, x + 12, y + 12)
            paint.fill(scales, paint.without(scale, paint.shifted(scale, 0, -5)), darker(jade, 0.55))
            paint.fill(scales, paint.without(paint.shifted(scale, 0, -2), scale), lighter(jade, 0.6))
    paint.fill(image, paint.both(face, scales.getchannel("A")), scales, 0.85)
    paint.gloss(image, face, 0.3, 0.45)
    paint.fill(image, paint.both(face, paint.blurred(paint.stroke(SIZE, 8, [(168, 20), (110, 116)]), 4)), WHITE, 0.4)
    return image.crop(image.getbbox())


@_finished
def totem_bolt():
    """Storm Totem's bolt, carved from cedar as its totem pole is: the sign's face painted turquoise within black
    lines as the coast's carvers cut them, a red eye in each of its broad arms, its edges the bare wood, so that it
    stands out on the wild's red plate."""
    image = paint.canvas(*SIZE)
    # Carved broader than the sign, as a carver cuts it from a plank.
    middle = sum(x for x, _ in ZIGZAG) / len(ZIGZAG)
    bolt = _sign(image, [(middle + (x - middle) * 1.3, y) for x, y in ZIGZAG])
    cedar, red, turquoise = (150, 92, 52), (196, 40, 34), (40, 170, 168)
    face = _rim(image, bolt, 5, cedar)
    paint.fill(image, face, turquoise)
    line = paint.without(face, _shrunk(face, 5))
    paint.fill(image, line, INK)
    for centre, wide, high in (((150, 66), 26, 20), ((150, 120), 20, 12), ((128, 176), 22, 18)):
        x, y = centre
        ovoid = paint.polygon(SIZE, _curve([(x - wide, y + high * 0.2), (x - wide * 0.6, y - high), (x + wide * 0.7,
                                                                                                     y - high),
                                            (x + wide, y + high * 0.3), (x, y + high * 0.8)], 6))
        paint.fill(image, paint.both(face, ovoid), INK)
        inner = paint.both(face, _shrunk(ovoid, 5))
        paint.fill(image, inner, red)
        paint.fill(image, paint.both(face, _oval(SIZE, x - wide * 0.35, y - high * 0.45, x + wide * 0.35,
                                                 y + high * 0.35)), INK)
    # The grain of the wood, which the paint leaves showing, and the light on the carving's face.
    grain = paint.stroke(SIZE, 1.2, *[[(60 + k * 12, 0), (30 + k * 12, SIDE)] for k in range(20)])
    paint.fill(image, paint.both(bolt, grain), darker(cedar, 0.5), 0.25)
    paint.fill(image, paint.both(face, ImageChops.invert(paint.blurred(paint.shifted(face, 6, 6), 6))), WHITE, 0.25)
    paint.fill(image, paint.both(face, ImageChops.invert(paint.blurred(paint.shifted(face, -6, -6), 6))), INK, 0.3)
    return image.crop(image.getbbox())


LAPIS, CARNELIAN = (34, 62, 160), (200, 62, 34)


@_finished
def nile_bolt():
    """Pharaoh's Bolt's bolt, as the pharaohs' goldsmiths would beat it: the sign in gold, inlaid across its face in
    bands of lapis as their headcloths are striped, rimmed in gold, a carnelian sun set in its upper arm, in a gold
    light."""
    image = paint.canvas(*SIZE)
    middle = sum(x for x, _ in ZIGZAG) / len(ZIGZAG)
    bolt = paint.polygon(SIZE, [(middle + (x - middle) * 1.15, y) for x, y in ZIGZAG])
    _glow(image, bolt, (255, 214, 120), 14, 0.7)
    paint.shadow(image, bolt, 5, 6, 0.55)
    face = _rim(image, bolt, 7, GOLD)
    _lit(image, face, GOLD, shade=0.5, light=0.5, soft=5, shine=0.3)
    # The inlay: bands of lapis aslant across the face, each edged in a thread of dark gold.
    bands = paint.stroke(SIZE, 11, *[[(-20, y), (SIDE + 20, y - 70)] for y in range(40, 360, 30)])
    inlay = paint.both(_shrunk(face, 3), bands)
    paint.fill(image, paint.both(face, paint.blurred(bands, 1)), darker(GOLD, 0.45), 0.7)
    paint.fill(image, inlay, paint.gradient(SIZE, lighter(LAPIS, 0.3), LAPIS, darker(LAPIS, 0.35)))
    paint.fill(image, paint.both(inlay, paint.shifted(ImageChops.invert(inlay), 0, 3)), lighter(LAPIS, 0.6), 0.6)
    jewel = _oval(SIZE, 150, 30, 184, 64)
    paint.fill(image, _oval(SIZE, 145, 25, 189, 69), GOLD)
    _lit(image, jewel, CARNELIAN, shade=0.5, light=0.6, soft=3, shine=0.4)
    paint.gloss(image, face, 0.25, 0.45)
    return image.crop(image.getbbox())


@_finished
def lotus_storm():
    """Lotus Storm's bolt, the storm over its lotus water: white lightning forking down from the storm's cloud to a
    lotus in bloom on a pool of jade water, which rings out from where it strikes."""
    image = paint.canvas(*SIZE)
    pool = _oval(SIZE, 16, 186, 240, 250)
    paint.shadow(image, pool, 4, 4, 0.4)
    paint.fill(image, pool, paint.gradient(SIZE, (70, 200, 170), (24, 130, 118), (10, 70, 76)))
    for reach in (40, 70, 100):
        ring = paint.without(_oval(SIZE, 128 - reach, 220 - reach * 0.26, 128 + reach, 220 + reach * 0.26),
                             _oval(SIZE, 131 - reach, 222 - reach * 0.26, 125 + reach, 218 + reach * 0.26))
        paint.fill(image, paint.both(pool, ring), (190, 250, 236), 0.55)
    for side in (-1, 1):
        pad = _oval(SIZE, 128 + side * 58 - 30, 222, 128 + side * 58 + 30, 242)
        _lit(image, pad, (60, 150, 70), shade=0.5, light=0.4, soft=3, shine=0)
    main = _forked((150, 4), (128, 190), 3, 26, 3, 0.15, 31)
    forks = [_forked((140, 60), (70, 120), 2, 10, 1.5, 0.2, 32), _forked((134, 120), (196, 160), 2, 9, 1.5, 0.2, 33)]
    bolt = _union(main, *forks)
    _glow(image, bolt, (150, 120, 255), 14, 0.9)
    _glow(image, bolt, (220, 210, 255), 5, 0.9)
    paint.fill(image, bolt, paint.gradient(SIZE, WHITE, (232, 226, 255), (200, 190, 255)))
    paint.fill(image, paint.both(bolt, _shrunk(bolt, 4)), WHITE)
    halo = _oval(SIZE, 70, 150, 186, 240)
    paint.fill(image, paint.blurred(halo, 16), (255, 220, 240), 0.6)
    _lotus(image, 128, 222, 64, range(-72, 73, 24), (236, 96, 160))
    _lotus(image, 128, 222, 46, (-20, 0, 20), (250, 170, 206))
    return image.crop(image.getbbox())


def _raindrop(image, x, y, length, lean, water):
    """A falling drop of rain as glass: round at its foot and drawn to a point above it along the way it falls,
    deep at its lower right, a bright spot of light at its upper left and the light it gathers bright along its
    foot, over the faint streak it leaves behind it."""
    tip = (x - lean * length, y - length)
    radius = length * 0.3
    foot = (x, y - radius)
    streak = paint.stroke(SIZE, max(1.5, radius * 0.3), [(tip[0] - lean * length * 0.5, tip[1] - length * 0.5), tip])
    paint.fill(image, paint.blurred(streak, 2), lighter(water, 0.6), 0.3)
    side = math.atan2(length, -lean * length) + math.pi / 2
    outline = [tip] + [paint.around(foot, radius, math.degrees(side) + 90 - a) for a in range(-20, 201, 15)]
    drop = paint.polygon(SIZE, outline)
    paint.shadow(image, drop, 2, 3, 0.35)
    paint.fill(image, drop, paint.gradient(SIZE, lighter(water, 0.45), water, darker(water, 0.35)))
    paint.fill(image, paint.both(drop, paint.blurred(paint.shifted(ImageChops.invert(drop), -3, -3), 2)), darker(water, 0.5), 0.55)
    paint.fill(image, paint.both(drop, paint.blurred(_oval(SIZE, foot[0] - radius * 0.7, foot[1] + radius * 0.1, foot[0] + radius * 0.7,
                                                          foot[1] + radius * 0.95), radius * 0.3)), lighter(water, 0.7), 0.6)
    paint.fill(image, paint.blurred(_oval(SIZE, foot[0] - radius * 0.6, foot[1] - radius * 0.75, foot[0] - radius * 0.05,
                                          foot[1] - radius * 0.05), radius * 0.12), WHITE, 0.9)


RAIN = (70, 140, 240)


@_finished
def storm_rain():
    """Thunder Coins' rain: the set's heaped cloud turned to a storm's, slate blue in its underside and lit silver
    along its crown, and under it the rain falling aslant in drops of glass, each round at its foot and drawn to a
    point above, lit at its upper left and bright along its foot, where the set's drops read as blue capsules."""
    image = paint.canvas(*SIZE)
    cloud = paint.fitted(paint._emoji("☁️"), 236, 150)
    body = paint.canvas(*SIZE)
    body.alpha_composite(cloud, ((SIDE - cloud.width) // 2, 4))
    shape = body.getchannel("A")
    # The storm's slate in its underside and the silver light along its crown.
    left, top, right, bottom = shape.getbbox()
    under = paint.Image.new("L", SIZE)
    under.paste(paint.Image.linear_gradient("L").resize((right - left, bottom - top)).point(lambda v: max(0, v - 90) * 255 // 165),
                (left, top))
    paint.fill(body, paint.both(shape, under), (52, 66, 112), 0.85)
    paint.fill(body, paint.both(shape, paint.blurred(paint.without(shape, paint.shifted(shape, 0, 8)), 3)), (236, 242, 255), 0.5)
    for x, y, length in ((82, 196, 50), (140, 198, 50), (198, 196, 50), (56, 250, 60), (116, 252, 60), (176, 250, 60)):
        _raindrop(image, x, y, length, 0.3, RAIN)
    image.alpha_composite(body)
    return image.crop(image.getbbox())


# Runes cut down the north's bolt, each a few strokes within a box one unit square.
RUNES = (((0.5, 0), (0.5, 1), (0.5, 0.2), (1, 0)), ((0, 0), (0, 1), (0, 0), (1, 0.35), (0, 0.6)),
         ((0.5, 0), (0.5, 1), (0.5, 0.45), (0, 0), (0.5, 0.45), (1, 0)), ((0, 1), (0.5, 0), (1, 1)),
         ((0.2, 0), (0.2, 1), (0.2, 0.3), (0.9, 0.1)))


def rune_bolt():
    """Viking Axes' bolt, forged of dark iron hammered in facets and rimmed in bright steel, runes cut down its face
    glowing ice blue, and a band of leather wound round its middle."""
    image = paint.canvas(*SIZE)
    bolt = paint.polygon(SIZE, list(ZIGZAG))
    _glow(image, bolt, (120, 200, 255), 12, 0.6)
    paint.shadow(image, bolt, 5, 6, 0.55)
    iron, ice = (72, 80, 98), (150, 226, 255)
    face = _rim(image, bolt, 5, (196, 204, 220))
    _lit(image, face, iron, shade=0.35, light=0.35, soft=6, shine=0.15)
    for start in ((96, 20), (150, 60), (70, 150), (160, 170)):
        facet = paint.polygon(SIZE, [start, (start[0] + 40, start[1] + 16), (start[0] + 14, start[1] + 46)])
        paint.fill(image, paint.both(face, facet), lighter(iron, 0.2), 0.35)
    cuts = paint.canvas(*SIZE)
    for (x, y, s), rune in zip(((168, 20, 24), (136, 64, 22), (112, 156, 22), (96, 204, 18), (178, 50, 0)), RUNES):
        if not s:
            continue
        path = [(x + u * s * 0.8, y + v * s * 1.3) for u, v in rune]
        paint.fill(cuts, paint.stroke(SIZE, 6, path), ice)
    cut = paint.both(face, cuts.getchannel("A"))
    _glow(image, cut, ice, 4, 0.9)
    paint.fill(image, cut, lighter(ice, 0.5))
    wrap = paint.both(bolt, paint.polygon(SIZE, [(60, 118), (220, 96), (224, 118), (64, 142)]))
    paint.shadow(image, wrap, 2, 3, 0.5)
    _lit(image, wrap, (120, 72, 40), shade=0.5, light=0.4, soft=3, shine=0)
    for k in range(1, 6):
        x = 60 + k * 28
        paint.fill(image, paint.both(wrap, paint.stroke(SIZE, 1.6, [(x, 120 - k * 3.4), (x + 8, 140 - k * 3.4)])),
                   darker((120, 72, 40), 0.5), 0.8)
    return image.crop(image.getbbox())


def painted():
    """The bolts above, by the glyph that a machine names for each."""
    return {"⚡‍🏛️": gods_bolt, "⚡‍🔱": summit_lightning, "⚡‍🐲": drake_breath, "⚡‍🗿": totem_bolt,
            "⚡‍🪓": rune_bolt,
            "⚡‍⚱️": nile_bolt, "⚡‍🪷": lotus_storm, "🌧️‍⚡": storm_rain}
