"""Things of one world that the set draws for another, or flat: the aerial bomb that the squadron's board hides, a
jar of the tombs with a jackal's head for its lid and the Nile's other vessels (an ewer of gold, a chalice of
alabaster, a jar of faience, a flask of glass, a jar of clay in its net of rope, and urns of basalt, of red granite,
of the tomb's gold heaped with treasure and of worn sandstone), and pies baked in their dishes: the tale's of lattice
and the big top's heaped with cream; the six-sided palace lantern of the dragon's New Year; and ears of maize: the
rain forest temple's in its four colours, the saucers' crop glowing from within and the harvest's, pecked by crows;
and the north's bearded axe, cut with runes; top hats of silk and megaphones. Each is lit from the upper left as the set's pictures are, its shapes shaded to their far edge."""

import functools
import math
import random

from PIL import Image, ImageChops, ImageFilter

from . import bolts, paint
from .colors import GOLD, INK, WHITE, darker, lighter
from .people import LIVING, SIDE, _box, _curve, _finished, _fist, _lathe, _lit, _oval, _turned_piece

OLIVE, BRASS, STEEL = (84, 100, 46), (244, 196, 60), (170, 180, 192)
ALABASTER, LAPIS, CARNELIAN, JACKAL = (238, 226, 196), (34, 62, 160), (200, 62, 34), (40, 36, 40)
CRUST, BERRY, DISH = (222, 150, 64), (150, 20, 40), (70, 110, 176)
IRON, WAX, FLAME = (96, 98, 110), (52, 44, 60), (110, 240, 120)
CAP, SPOT = (124, 46, 150), (150, 255, 120)
SILK, LACQUER = (214, 30, 34), (34, 22, 26)
# The toadstools of the tea party's table and of the clover's hollow.
TEA_CAP, TEA_SPOT, PENNY_CAP, PENNY_SPOT = (40, 160, 170), (250, 120, 200), (196, 120, 40), (250, 226, 150)


def _rows(top, bottom):
    """The mask of a band across the whole picture, from row `top` to row `bottom`."""
    return paint.polygon((SIDE, SIDE), [(0, top), (SIDE, top), (SIDE, bottom), (0, bottom)])


def aerial_bomb():
    """A bomb as the squadron drops it, falling nose first and tilted: an olive body turned round its length, yellow
    bands at its nose and waist, a steel nose cap and a tail of four fins in a ring, rivets along its seam."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body_profile = [(0, 244), (14, 242), (26, 236), (36, 226), (44, 212), (48, 196), (48, 134), (46, 116), (40, 96),
                    (30, 78), (20, 64), (14, 56)]
    body = _turned_piece(size, middle, body_profile)
    # The tail: fins to each side and one edge on, under a ring that braces them.
    fins = paint.polygon(size, [(middle - 14, 76), (middle - 50, 40), (middle - 50, 14), (middle - 6, 40)],
                         [(middle + 14, 76), (middle + 50, 40), (middle + 50, 14), (middle + 6, 40)])
    edge_fin = paint.rounded(size, 3, (middle - 5, 12, SIDE - middle - 5, SIDE - 70))
    ring = paint.rounded(size, 4, (middle - 52, 10, SIDE - middle - 52, SIDE - 28))
    tail = ImageChops.lighter(ImageChops.lighter(fins, edge_fin), ring)
    paint.shadow(image, ImageChops.lighter(body, tail), 5, 5, 0.55)
    paint.fill(image, tail, _lathe(size, middle - 52, middle + 52, darker(OLIVE, 0.15)))
    paint.fill(image, paint.without(ring, paint.rounded(size, 3, (middle - 47, 15, SIDE - middle - 47, SIDE - 23))),
               darker(OLIVE, 0.45), 0.5)
    paint.fill(image, body, _lathe(size, middle - 48, middle + 48, OLIVE))
    # Yellow bands round the nose and the waist, a steel cap at its tip.
    for top, bottom in ((198, 210), (124, 134)):
        band = paint.both(body, _rows(top, bottom))
        paint.fill(image, band, _lathe(size, middle - 48, middle + 48, BRASS))
    cap = paint.both(body, paint.polygon(size, [(0, 228), (SIDE, 228), (SIDE, SIDE), (0, SIDE)]))
    paint.fill(image, cap, _lathe(size, middle - 40, middle + 40, STEEL))
    # The seam where the nose is bolted on, and its rivets catching the light.
    paint.fill(image, paint.both(body, paint.polygon(size, [(0, 186), (SIDE, 186), (SIDE, 189), (0, 189)])),
               darker(OLIVE, 0.5), 0.8)
    for step in range(-3, 4):
        x = middle + step * 13 * math.cos(step * 0.22)
        paint.fill(image, _oval(size, x - 2.5, 179, x + 2.5, 184), lighter(OLIVE, 0.55), 0.9)
    # A stencilled mark on its flank, and a long streak of light down its near side.
    paint.fill(image, paint.both(body, paint.stroke(size, 4, [(middle - 14, 150), (middle - 14, 172)],
                                                    [(middle - 4, 150), (middle - 4, 172)])), (226, 222, 190), 0.7)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 8, [(middle - 26, 84), (middle - 30, 150),
                                                                           (middle - 26, 222)]), 4)), WHITE, 0.6)
    # A dark edge all round, so that its olive stands out of a board of the same green.
    edged = paint.canvas(*size)
    paint.fill(edged, image.getchannel("A").point(lambda alpha: 255 * (alpha > 96)).filter(ImageFilter.MaxFilter(7)),
               INK, 0.85)
    edged.alpha_composite(image)
    edged = edged.rotate(-40, Image.BICUBIC, expand=True)
    return edged.crop(edged.getbbox())


def _hieroglyphs(image, box, color):
    """A column of signs painted on a jar's front: an eye, an ankh, water's ripples and a bird, top to bottom."""
    size = image.size
    left, top, right, bottom = box
    x, step = (left + right) / 2, (bottom - top) / 4
    y = top + step / 2
    eye = paint.without(_oval(size, x - 12, y - 5, x + 12, y + 5), _oval(size, x - 9, y - 3, x + 9, y + 3))
    paint.fill(image, eye, color)
    paint.fill(image, _oval(size, x - 3, y - 3, x + 3, y + 3), color)
    paint.fill(image, paint.stroke(size, 2.5, [(x - 2, y + 4), (x - 4, y + 10), (x + 1, y + 12)]), color)
    y += step
    loop = paint.without(_oval(size, x - 6, y - 12, x + 6, y - 1), _oval(size, x - 3, y - 9, x + 3, y - 4))
    ankh = ImageChops.lighter(loop,
                              paint.stroke(size, 3.5, [(x, y - 2), (x, y + 12)], [(x - 9, y + 1), (x + 9, y + 1)]))
    paint.fill(image, ankh, color)
    y += step
    paint.fill(image, paint.stroke(size, 2.5, *[[(x - 12 + k * 4, y + row * 7 + (2 if k % 2 else -2)) for k in range(7)]
                                                for row in (-1, 1)]), color)
    y += step
    bird = paint.polygon(size, [(x - 10, y + 8), (x - 4, y - 2), (x + 2, y - 9), (x + 8, y - 7), (x + 4, y - 1),
                                (x + 10, y + 6), (x + 2, y + 4), (x - 2, y + 10)])
    paint.fill(image, bird, color)


@_finished
def canopic_jar():
    """A jar of the tombs in alabaster, where the set's amphora is a Greek one: a body turned swelling to its
    shoulder, a band of lapis and gold at its shoulder and foot, a column of signs painted down its front, and its
    lid the black head of a jackal, ears pricked and a collar of gold at its throat, turned to the left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2 + 6
    jar = _turned_piece(size, middle, [(48, 248), (48, 240), (42, 234), (56, 222), (72, 200), (80, 176), (80, 150),
                                       (74, 128), (62, 114), (52, 108)])
    paint.shadow(image, jar, 5, 5, 0.55)
    paint.fill(image, jar, _lathe(size, middle - 80, middle + 80, ALABASTER))
    # Veins in the stone, drawn faint across its turn.
    for start, end in (((middle - 40, 150), (middle + 30, 190)), ((middle - 50, 200), (middle + 10, 226))):
        paint.fill(image, paint.both(jar, paint.blurred(paint.stroke(size, 2, [start, end]), 1)),
                   darker(ALABASTER, 0.25), 0.5)
    for top, bottom, color in ((116, 126, LAPIS), (126, 132, GOLD), (226, 234, GOLD), (234, 240, LAPIS)):
        band = paint.both(jar, _rows(top, bottom))
        paint.fill(image, band, _lathe(size, middle - 80, middle + 80, color))
    panel = (middle - 20, 140, middle + 14, 222)
    frame = paint.rounded(size, 2, (panel[0] - 3, panel[1] - 3, SIDE - panel[2] - 3, SIDE - panel[3] - 3))
    paint.fill(image, paint.without(frame, paint.rounded(size, 2, (panel[0], panel[1], SIDE - panel[2],
                                                                   SIDE - panel[3]))), LAPIS, 0.85)
    _hieroglyphs(image, panel, LAPIS)
    # The lid: a dome under the head, the collar of gold and lapis, the jackal's head with its long snout and ears.
    dome = _oval(size, middle - 60, 86, middle + 60, 124)
    _lit(image, dome, JACKAL, light=0.5)
    head = paint.polygon(size, [(middle - 30, 100), (middle - 34, 74), (middle - 52, 66), (middle - 100, 60),
                                (middle - 104, 52), (middle - 90, 44), (middle - 40, 36), (middle - 26, 30),
                                (middle - 20, 14), (middle - 4, 30), (middle + 6, 32), (middle + 20, 16),
                                (middle + 24, 36), (middle + 34, 56), (middle + 36, 100)])
    paint.shadow(image, head, 4, 4, 0.5)
    _lit(image, head, JACKAL, light=0.55, soft=6)
    # The hollows of the ears, the eye lined in gold and the sheen along the snout.
    for ear in ([(middle - 17, 20), (middle - 12, 30), (middle - 21, 32)], [(middle + 18, 22), (middle + 18, 36),
                                                                          (middle + 9, 33)]):
        paint.fill(image, paint.polygon(size, ear), (150, 60, 40), 0.8)
    eye = paint.polygon(size, [(middle - 36, 44), (middle - 24, 40), (middle - 16, 46), (middle - 28, 49)])
    paint.fill(image, eye, GOLD)
    paint.fill(image, _oval(size, middle - 27, 42, middle - 21, 48), INK)
    paint.fill(image, paint.stroke(size, 2, [(middle - 16, 46), (middle - 8, 50)]), GOLD)
    paint.fill(image, _oval(size, middle - 106, 48, middle - 94, 58), INK)
    paint.fill(image, paint.both(head, paint.blurred(paint.stroke(size, 5, [(middle - 92, 46), (middle - 40, 38)]), 3)),
               WHITE, 0.4)
    collar = paint.both(ImageChops.lighter(dome, head), _rows(84, 104))
    for top, color in ((84, GOLD), (90, LAPIS), (96, GOLD), (100, CARNELIAN)):
        paint.fill(image, paint.both(collar, _rows(top, top + 5)),
                   _lathe(size, middle - 60, middle + 60, color))
    return image.crop(image.getbbox())


def pie(topping="lattice"):
    """A pie fresh from the oven in its dish, seen from above and before it: a dish of blue glaze with a white rim
    and a crust crimped round its edge, its `topping` strips of pastry woven in a `lattice` over dark berries
    glistening between them, or a heap of whipped `cream` for the clown's face."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    dish = _oval(size, 8, 84, 248, 236)
    paint.shadow(image, dish, 6, 6, 0.55)
    _lit(image, dish, DISH, light=0.5)
    paint.fill(image, paint.without(_oval(size, 10, 84, 246, 226), _oval(size, 18, 90, 238, 220)), WHITE, 0.8)
    crust = _oval(size, 20, 70, 236, 214)
    _lit(image, crust, CRUST, light=0.45)
    # The crimp round the edge: a ring of pinched lobes.
    for step in range(28):
        angle = step * math.tau / 28
        x, y = 128 + 102 * math.cos(angle), 142 + 66 * math.sin(angle)
        lobe = _oval(size, x - 11, y - 8, x + 11, y + 8)
        _lit(image, lobe, lighter(CRUST, 0.08) if step % 2 else CRUST, shade=0.4, light=0.5, soft=3)
    if topping == "cream":
        _whipped(image)
        return image.crop(image.getbbox())
    filling = _oval(size, 40, 86, 216, 198)
    paint.fill(image, filling, paint.gradient(size, lighter(BERRY, 0.2), BERRY, darker(BERRY, 0.5)))
    paint.inner_shadow(image, filling, 6, 4, 0.6)
    # Berries glisten between the strips.
    for x, y in ((70, 120), (100, 108), (140, 112), (176, 124), (84, 160), (124, 150), (166, 160), (110, 184),
                 (150, 186), (196, 150), (58, 146)):
        paint.fill(image, _oval(size, x - 3, y - 3, x + 3, y + 3), WHITE, 0.6)
    # The lattice: strips laid across each other, each shaded where it passes under the next.
    strips = []
    for k in range(-2, 3):
        strips.append(("down", [(128 + k * 34 - 18, 82), (128 + k * 34 + 18, 202)]))
        strips.append(("across", [(34, 142 + k * 24 - 8), (222, 142 + k * 24 + 8)]))
    for kind, (start, end) in strips:
        strip = paint.both(filling, paint.stroke(size, 13, [start, end]))
        paint.shadow(image, strip, 2, 3, 0.55)
        _lit(image, strip, lighter(CRUST, 0.1), shade=0.35, light=0.6, soft=3)
    paint.gloss(image, crust, 0.15, 0.35)
    # Seen from a little higher than the cream's pie, so that the lattice reads and the pie fills a square cell.
    image = image.crop(image.getbbox())
    return image.resize((image.width, round(image.height * 1.3)), Image.LANCZOS)


def _whipped(image):
    """Cream heaped over a pie in swirls, each lit along its top and shaded under it, a cherry on its peak."""
    size = image.size
    for x, y, r in ((70, 150, 34), (186, 150, 34), (100, 170, 34), (156, 170, 34), (128, 176, 32), (92, 128, 36),
                    (164, 128, 36), (128, 138, 40), (110, 100, 32), (146, 100, 32), (128, 76, 28)):
        swirl = _oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7)
        _lit(image, swirl, (250, 246, 236), shade=0.45, light=0.7, soft=6)
        curl = [(x - r * 0.6, y - r * 0.1), (x, y - r * 0.4), (x + r * 0.6, y - r * 0.1)]
        paint.fill(image, paint.stroke(size, 2, curl),
                   (214, 206, 196), 0.7)
    cherry = _oval(size, 114, 34, 142, 62)
    paint.shadow(image, cherry, 3, 3, 0.5)
    _lit(image, cherry, (206, 16, 40), light=0.5)
    paint.fill(image, _oval(size, 120, 40, 127, 47), WHITE, 0.8)
    paint.fill(image, paint.stroke(size, 2.5, [(130, 36), (138, 22), (148, 14)]), (90, 110, 40))


@_finished
def witch_candle():
    """The witch's candle: a thick stub of black wax, runs of it dripped down its side and pooled in an iron dish with
    a ring to carry it by, its wick burning in a green flame that lights the wax's rim."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    dish = _oval(size, middle - 92, 206, middle + 92, 246)
    ring = paint.without(_oval(size, middle + 70, 186, middle + 118, 232),
                         _oval(size, middle + 80, 196, middle + 108, 222))
    paint.shadow(image, ImageChops.lighter(dish, ring), 4, 4, 0.55)
    paint.fill(image, ring, _lathe(size, middle + 70, middle + 118, IRON))
    paint.fill(image, dish, _lathe(size, middle - 92, middle + 92, IRON))
    paint.fill(image, _oval(size, middle - 78, 212, middle + 78, 234), darker(IRON, 0.45))
    wax = paint.rounded(size, 10, (middle - 40, 100, SIDE - middle - 40, SIDE - 226))
    runs = paint.polygon(size, [(middle - 40, 108), (middle - 48, 150), (middle - 42, 188), (middle - 34, 140),
                                (middle - 20, 108)], [(middle + 14, 108), (middle + 20, 172), (middle + 30, 178),
                                                      (middle + 32, 124), (middle + 40, 108)])
    pool = _oval(size, middle - 62, 212, middle + 56, 232)
    candle = ImageChops.lighter(ImageChops.lighter(wax, runs), pool)
    paint.shadow(image, candle, 3, 3, 0.5)
    paint.fill(image, candle, _lathe(size, middle - 48, middle + 40, WAX))
    paint.fill(image, _oval(size, middle - 40, 92, middle + 40, 112), lighter(WAX, 0.35))
    paint.fill(image, _oval(size, middle - 32, 96, middle + 32, 108), darker(WAX, 0.2))
    # The green flame over its wick, its glow on the wax.
    glow = paint.canvas(*size)
    paint.fill(glow, paint.blurred(_oval(size, middle - 60, 10, middle + 60, 124), 20), FLAME, 0.55)
    image.alpha_composite(glow)
    paint.fill(image, paint.both(wax, paint.blurred(paint.shifted(_oval(size, middle - 40, 92, middle + 40, 112),
                                                                0, 6), 6)), FLAME, 0.45)
    paint.fill(image, paint.stroke(size, 3, [(middle, 100), (middle + 2, 86)]), INK)
    flame = paint.polygon(size, [(middle, 18), (middle + 10, 40), (middle + 16, 64), (middle + 12, 80), (middle, 88),
                                 (middle - 12, 80), (middle - 16, 64), (middle - 10, 44)])
    paint.fill(image, flame, paint.gradient(size, lighter(FLAME, 0.3), FLAME, lighter(FLAME, 0.75)))
    paint.fill(image, paint.polygon(size, [(middle, 48), (middle + 6, 66), (middle, 84), (middle - 6, 66)]),
               (236, 255, 230), 0.9)
    return image.crop(image.getbbox())


def toadstools(cap, spot, glow=True, ground="moss", grown=((84, 130, 64, 1.0), (168, 92, 78, 1.1)), shape="dome"):
    """Toadstools from one clump, each `grown` at (x, top, reach, tallness): caps of `cap` freckled with spots of
    `spot` that `glow` or not, pale stalks with a torn ring; their `ground` a clump of `moss`, of moss with `clover`
    leaves among it, or a teacup's `saucer` of white china rimmed in gold. A cap's `shape` is a `dome`, a `bell`
    drawn up to a rounded point, or a `parasol` spread wide and flat over a knob at its middle."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    moss = _oval(size, 30, 208, 226, 248)
    paint.shadow(image, moss, 4, 4, 0.5)
    if ground == "saucer":
        _lit(image, moss, (246, 244, 240), light=0.5)
        paint.fill(image, paint.without(moss, _oval(size, 36, 212, 220, 244)), GOLD, 0.9)
        paint.fill(image, _oval(size, 70, 218, 186, 240), (226, 222, 230))
    else:
        _lit(image, moss, (64, 110, 50), light=0.4)
    for x, top, reach, tall in grown:
        stalk = paint.polygon(size, [(x - 22, 230), (x - 15, top + 20), (x + 15, top + 20), (x + 24, 230)])
        paint.shadow(image, stalk, 3, 3, 0.45)
        paint.fill(image, stalk, _lathe(size, x - 24, x + 24, (232, 222, 200)))
        skirt = paint.polygon(size, [(x - 17, top + 40), (x + 17, top + 40), (x + 26, top + 56), (x + 8, top + 52),
                                     (x - 4, top + 58), (x - 26, top + 54)])
        paint.fill(image, skirt, (214, 200, 176))
        if shape == "bell":
            head = paint.polygon(size, _curve([(x - reach * 0.8, top + 30), (x - reach * 0.78, top - reach * 0.2 * tall),
                                               (x - reach * 0.4, top - reach * 0.9 * tall), (x, top - reach * 1.1 * tall),
                                               (x + reach * 0.4, top - reach * 0.9 * tall),
                                               (x + reach * 0.78, top - reach * 0.2 * tall), (x + reach * 0.8, top + 30)],
                                              6))
        elif shape == "parasol":
            head = ImageChops.lighter(
                paint.ellipse(size, (x - reach * 1.25, top - reach * 0.3 * tall, SIDE - x - reach * 1.25, SIDE - top - 30)),
                _oval(size, x - reach * 0.3, top - reach * 0.5 * tall, x + reach * 0.3, top))
        else:
            head = paint.ellipse(size, (x - reach, top - reach * 0.62 * tall, SIDE - x - reach, SIDE - top - 30))
        paint.shadow(image, head, 4, 4, 0.55)
        _lit(image, head, cap, light=0.5)
        paint.fill(image, paint.both(head, _rows(top + 18, top + 30)), darker(cap, 0.5), 0.7)
        for dx, dy, r in ((-0.5, -0.2, 7), (-0.05, -0.5, 9), (0.42, -0.28, 7), (0.15, 0.0, 6), (-0.3, 0.05, 5)):
            spot_x, spot_y = x + dx * reach, top - 10 + dy * reach * tall
            halo = _oval(size, spot_x - r * 2, spot_y - r * 2, spot_x + r * 2, spot_y + r * 2)
            if glow:
                paint.fill(image, paint.both(head, paint.blurred(halo, 4)), spot, 0.5)
            paint.fill(image, paint.both(head, _oval(size, spot_x - r, spot_y - r * 0.8, spot_x + r, spot_y + r * 0.8)),
                       lighter(spot, 0.5) if glow else spot)
        paint.gloss(image, head, 0.25, 0.45)
    if ground == "clover":
        for x, y, turn in ((40, 214, -0.4), (126, 236, 0.2), (214, 218, 0.5)):
            for leaf in range(3):
                # Each leaf a heart: two lobes at its tip drawn in to a point at the stem.
                angle = turn + leaf * math.tau / 3 - math.pi / 2
                along, across = (math.cos(angle), math.sin(angle)), (-math.sin(angle), math.cos(angle))
                tip = (x + 15 * along[0], y + 15 * along[1])
                lobes = [_oval(size, tip[0] + side * 6 * across[0] - 8, tip[1] + side * 6 * across[1] - 8,
                               tip[0] + side * 6 * across[0] + 8, tip[1] + side * 6 * across[1] + 8) for side in (-1, 1)]
                point = paint.polygon(size, [(x, y), (tip[0] + 13 * across[0], tip[1] + 13 * across[1]),
                                             (tip[0] - 13 * across[0], tip[1] - 13 * across[1])])
                heart = ImageChops.lighter(ImageChops.lighter(*lobes), point)
                paint.shadow(image, heart, 2, 2, 0.45)
                _lit(image, heart, (58, 170, 70), light=0.5, soft=3)
    return image.crop(image.getbbox())


witch_toadstools = _finished(functools.partial(toadstools, CAP, SPOT))
# The toadstools of the woods and the fairies' meadows and glades, each machine's own, where they all showed the set's:
# Red Hood Woods' three chestnut domes flecked cream, Starlit Meadow's pink bells freckled with glowing white, Firefly
# Hollow's orange parasols lit by yellow spots as its fireflies are, Firefly Glade's one sky-blue bell speckled white
# and Wizard's Vow's midnight-blue domes starred with gold.
WOOD_TOADSTOOLS = {
    "🍄‍👧": ((176, 96, 44), (244, 226, 190), False, ((70, 140, 50, 1.1), (146, 84, 72, 1.2), (200, 160, 38, 1.0)), "dome"),
    "🍄‍🦄": ((240, 140, 186), (255, 250, 255), True, ((88, 120, 56, 1.0), (172, 96, 62, 1.1)), "bell"),
    "🍄‍🦉": ((222, 108, 30), (255, 226, 80), True, ((80, 120, 46, 1.0), (166, 56, 54, 1.0)), "parasol"),
    "🍄‍🐞": ((84, 164, 228), (250, 252, 255), False, ((128, 90, 62, 1.2),), "bell"),
    "🍄‍🧙": ((40, 56, 150), (255, 208, 80), True, ((92, 100, 70, 1.1), (172, 136, 54, 1.0)), "dome")}


# The Nile's own vessels, one to each of its machines, where they all showed the set's Greek amphora: what differs
# between them is the vessel's turn, its stone, metal, glaze or clay, and what is worked on it.
FAIENCE, GLASS, CLAY, ROPE = (38, 176, 178), (26, 44, 150), (170, 84, 48), (196, 160, 100)
LINE = (24, 26, 40)


def _turned(image, profile, color, middle=SIDE / 2):
    """A vessel's body turned from `profile` ((half width, height) pairs from its foot up) in `color`, lit across its
    turn, with its shadow; gives its mask."""
    size = image.size
    body = _turned_piece(size, middle, profile)
    reach = max(half for half, _ in profile)
    paint.shadow(image, body, 5, 5, 0.55)
    paint.fill(image, body, _lathe(size, middle - reach, middle + reach, color))
    return body


def _banded(image, body, bands, middle=SIDE / 2):
    """Bands of (top, bottom, colour) laid round a body, turned with it."""
    for top, bottom, color in bands:
        paint.fill(image, paint.both(body, _rows(top, bottom)), _lathe(image.size, middle - 110, middle + 110, color))


def _handle(image, path, width, color):
    """A loop of a handle or a spout along `path`, lit as a rod of `color`."""
    rod = paint.stroke(image.size, width, path)
    paint.shadow(image, rod, 3, 3, 0.5)
    _lit(image, rod, color, light=0.55, soft=3)
    return rod


@_finished
def gold_ewer():
    """Pharaoh's Bolt's ewer of beaten gold: a slim body fluted down its turn on a ring foot, a spout rising from its
    shoulder, a collar of lapis and carnelian at its neck and a bolt of lapis inlaid on its belly."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2 - 8
    spout = paint.polygon(size, [(middle + 40, 142), (middle + 64, 104), (middle + 96, 70), (middle + 122, 44),
                                 (middle + 130, 52), (middle + 108, 84), (middle + 84, 126), (middle + 70, 150)])
    paint.shadow(image, spout, 4, 4, 0.5)
    _lit(image, spout, GOLD, light=0.55, soft=4)
    paint.fill(image, _oval(size, middle + 118, 40, middle + 134, 54), darker(GOLD, 0.6))
    body = _turned(image, [(44, 250), (44, 240), (32, 232), (62, 212), (84, 184), (90, 156), (84, 128), (64, 108),
                           (34, 94), (26, 76), (28, 46), (44, 34), (44, 26)], GOLD, middle)
    for step in range(-3, 4):
        x = middle + step * 24
        paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 3, [(x, 108), (x * 1.0 + step * 6, 170),
                                                                                (x, 228)]), 1)),
                   darker(GOLD, 0.5), 0.8)
    _banded(image, body, ((96, 104, LAPIS), (104, 110, CARNELIAN), (110, 116, LAPIS), (26, 34, LAPIS),
                          (226, 232, LAPIS)), middle)
    bolt = paint.polygon(size, [(middle + 10, 124), (middle - 20, 168), (middle - 2, 168), (middle - 16, 210),
                                (middle + 24, 156), (middle + 6, 156), (middle + 22, 124)])
    paint.fill(image, paint.blurred(bolt, 2), GOLD, 0.9)
    _lit(image, bolt, LAPIS, light=0.5, soft=3)
    paint.fill(image, _oval(size, middle - 44, 20, middle + 44, 34), darker(GOLD, 0.6))
    paint.gloss(image, body, 0.2, 0.4)
    return image.crop(image.getbbox())


@_finished
def lotus_chalice():
    """Sun Queen's chalice of alabaster: a cup opened as a lotus on a slim stem and a broad foot, its petals carved
    round it, the sun's red disc in gold on its front and a lotus bud on a stem for each handle."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    for side in (-1, 1):
        _handle(image, [(middle + side * 50, 176), (middle + side * 96, 156), (middle + side * 112, 118),
                        (middle + side * 106, 76)], 10, ALABASTER)
        bud = _oval(size, middle + side * 106 - 14, 48, middle + side * 106 + 14, 84)
        paint.shadow(image, bud, 3, 3, 0.5)
        _lit(image, bud, lighter(ALABASTER, 0.1), light=0.5, soft=3)
    cup = _turned(image, [(76, 250), (76, 240), (46, 230), (20, 218), (18, 190), (30, 178), (62, 160), (84, 124),
                          (96, 80), (100, 48), (100, 40)], ALABASTER, middle)
    mouth = _oval(size, middle - 100, 28, middle + 100, 54)
    paint.fill(image, mouth, _lathe(size, middle - 100, middle + 100, ALABASTER))
    paint.fill(image, _oval(size, middle - 90, 32, middle + 90, 52), darker(ALABASTER, 0.45))
    # The petals, carved as pointed leaves up the cup, the nearer ones whole and the far ones seen at the edge.
    for step in range(-3, 4):
        x = middle + step * 28
        petal = [(middle + step * 12, 170), (x - 13, 110), (x, 54), (x + 13, 110), (middle + step * 12, 170)]
        paint.fill(image, paint.both(cup, paint.stroke(size, 2.5, petal)), darker(ALABASTER, 0.35), 0.8)
    disc = _oval(size, middle - 26, 84, middle + 26, 136)
    paint.fill(image, _oval(size, middle - 31, 79, middle + 31, 141), GOLD)
    _lit(image, disc, CARNELIAN, light=0.6, soft=4)
    _banded(image, cup, ((40, 46, GOLD), (232, 240, GOLD)), middle)
    paint.gloss(image, cup, 0.25, 0.45)
    return image.crop(image.getbbox())


@_finished
def faience_jar():
    """Queen of Thunder's jar of blue faience: a round shouldered body glazed turquoise, painted in black line with a
    collar of petals, papyrus in the marsh round its belly and the river's ripples under them."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body = _turned(image, [(42, 250), (44, 242), (38, 236), (72, 222), (102, 194), (112, 160), (108, 122), (90, 94),
                           (54, 76), (38, 68), (38, 46), (50, 38), (50, 28)], FAIENCE, middle)
    ink = paint.canvas(*size)
    # The collar: a row of petals hung from the shoulder.
    for step in range(-4, 5):
        x = middle + step * 20
        paint.fill(ink, paint.stroke(size, 2.5, [(x - 9, 84), (x, 108 - abs(step) * 2), (x + 9, 84)]), LINE)
    paint.fill(ink, paint.stroke(size, 3, [(middle - 100, 110), (middle + 100, 110)],
                                 [(middle - 44, 70), (middle + 44, 70)]), LINE)
    # Papyrus: stems rising to fanned heads.
    for step in range(-3, 4):
        x = middle + step * 28
        paint.fill(ink, paint.stroke(size, 2.5, [(x, 196), (x + 2, 140)]), LINE)
        paint.fill(ink, paint.polygon(size, [(x + 2, 142), (x - 12, 122), (x + 16, 122)]), LINE)
    for row in (206, 218):
        paint.fill(ink, paint.stroke(size, 2.5, [(middle - 100 + k * 10, row + (4 if k % 2 else -4))
                                                 for k in range(21)]), LINE)
    paint.fill(image, paint.both(body, ink.getchannel("A")), LINE, 0.85)
    paint.fill(image, _oval(size, middle - 50, 22, middle + 50, 36), darker(FAIENCE, 0.6))
    paint.gloss(image, body, 0.3, 0.5)
    return image.crop(image.getbbox())


BASALT = (46, 48, 60)


@_finished
def basalt_urn():
    """Queen of Thunder's funeral urn of black basalt: broad in the shoulder on a flared foot, under a domed lid
    whose knob is a bud of gold; bands of gold at its shoulder and foot, and round its belly a frieze of lightning,
    zigzags of gold between two rows of lapis rain."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body = _turned(image, [(60, 250), (62, 242), (40, 230), (34, 218), (70, 196), (96, 160), (100, 124), (88, 96),
                           (58, 78), (50, 70), (52, 62)], BASALT, middle)
    lid = _turned(image, [(56, 66), (58, 58), (52, 50), (38, 38), (20, 30), (12, 26)], BASALT, middle)
    knob = _turned(image, [(6, 28), (14, 20), (16, 12), (10, 4), (2, 0)], GOLD, middle)
    _banded(image, body, ((86, 96, GOLD), (200, 208, GOLD), (232, 244, GOLD)), middle)
    _banded(image, lid, ((56, 64, GOLD),), middle)
    frieze = paint.canvas(*size)
    for row in (112, 178):
        paint.fill(frieze, paint.stroke(size, 3, *[[(middle + k * 14, row - 4), (middle + k * 14 - 3, row + 4)]
                                                   for k in range(-7, 8)]), LAPIS)
    zigzag = [(middle - 100 + k * 16, 126 if k % 2 else 166) for k in range(14)]
    paint.fill(frieze, paint.stroke(size, 5, zigzag), GOLD)
    paint.fill(frieze, paint.stroke(size, 1.6, zigzag), lighter(GOLD, 0.6))
    paint.fill(image, paint.both(body, frieze.getchannel("A")), _lathe(size, middle - 100, middle + 100, GOLD))
    paint.fill(image, paint.both(body, paint.both(frieze.getchannel("A"), paint.stroke(size, 3.5, *[
        [(middle + k * 14, row - 4), (middle + k * 14 - 3, row + 4)] for row in (112, 178) for k in range(-7, 8)]))),
        _lathe(size, middle - 100, middle + 100, lighter(LAPIS, 0.25)))
    for mask in (body, lid):
        paint.gloss(image, mask, 0.35, 0.45)
    return image.crop(image.getbbox())


GRANITE, SANDSTONE = (176, 70, 58), (214, 168, 104)


def _flecked(image, mask, colors, count, seed, spread=(0, SIDE)):
    """Grains of a stone scattered over a shape: `count` flecks in `colors`, the same for a seed."""
    chance = random.Random(seed)
    for _ in range(count):
        x, y, r = chance.uniform(0, SIDE), chance.uniform(*spread), chance.uniform(0.8, 1.8)
        paint.fill(image, paint.both(mask, _oval(image.size, x - r, y - r, x + r, y + r)), chance.choice(colors), 0.75)


@_finished
def granite_urn():
    """Pharaoh's Bolt's urn of red granite, flecked black and white as the quarries of the south cut it: tall, a loop
    of gold at each shoulder, its lid a pyramid capped in gold, gold bands at its shoulder and foot, and on its belly
    the winged sun, a disc of carnelian spreading wings of gold and lapis."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    for side in (-1, 1):
        _handle(image, [(middle + side * 52, 96), (middle + side * 96, 92), (middle + side * 104, 120),
                        (middle + side * 74, 136)], 10, GOLD)
    body = _turned(image, [(44, 250), (46, 242), (34, 232), (48, 214), (72, 180), (80, 144), (76, 112), (58, 88),
                           (42, 78), (44, 70)], GRANITE, middle)
    _flecked(image, body, ((30, 24, 28), (30, 24, 28), (226, 206, 200), darker(GRANITE, 0.4)), 320, 3, (70, 250))
    _banded(image, body, ((80, 88, GOLD), (226, 234, GOLD)), middle)
    lid = paint.polygon(size, [(middle - 44, 72), (middle + 44, 72), (middle + 10, 14), (middle - 10, 14)])
    paint.shadow(image, lid, 4, 4, 0.5)
    paint.fill(image, lid, _lathe(size, middle - 44, middle + 44, GRANITE))
    _flecked(image, lid, ((30, 24, 28), (240, 226, 220)), 50, 4, (14, 72))
    cap = paint.polygon(size, [(middle - 12, 16), (middle + 12, 16), (middle, -2)])
    _lit(image, cap, GOLD, light=0.6, soft=3, shine=0.4)
    for side in (-1, 1):
        wing = paint.polygon(size, _curve([(middle + side * 14, 142), (middle + side * 60, 126),
                                           (middle + side * 70, 134), (middle + side * 56, 150),
                                           (middle + side * 16, 158)], 6))
        paint.fill(image, paint.both(body, wing), _lathe(size, middle - 72, middle + 72, GOLD))
        for row in (136, 146):
            paint.fill(image, paint.both(body, paint.both(wing, paint.stroke(
                size, 2.5, [(middle + side * 18, row + 6), (middle + side * 62, row - 6)]))), LAPIS, 0.9)
    disc = _oval(size, middle - 15, 128, middle + 15, 158)
    paint.fill(image, _oval(size, middle - 18, 125, middle + 18, 161), GOLD)
    _lit(image, disc, CARNELIAN, light=0.6, soft=3)
    paint.gloss(image, body, 0.25, 0.45)
    return image.crop(image.getbbox())


@_finished
def treasure_urn():
    """Golden Tomb's urn of its treasure: a round-bellied urn of beaten gold on a short foot, a ring handle at each
    shoulder, a band of lapis and carnelian inlay round its belly, and its mouth heaped with gold coins and a ruby
    and a turquoise among them."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    for side in (-1, 1):
        _handle(image, [(middle + side * 64, 120), (middle + side * 104, 108), (middle + side * 108, 146),
                        (middle + side * 80, 158)], 11, GOLD)
    body = _turned(image, [(44, 250), (48, 242), (36, 234), (68, 218), (96, 190), (104, 156), (96, 124), (72, 102),
                           (58, 94), (66, 86), (66, 80)], GOLD, middle)
    _banded(image, body, ((150, 160, LAPIS), (160, 166, CARNELIAN), (166, 176, LAPIS), (236, 242, LAPIS)), middle)
    for step in range(-5, 6):
        x = middle + step * 18
        paint.fill(image, paint.both(body, _oval(size, x - 3, 160, x + 3, 166)), GOLD, 0.9)
    paint.gloss(image, body, 0.3, 0.45)
    # The hoard at its mouth: coins heaped over the rim, lit gold, with two stones among them.
    heap = [(-50, 84), (-26, 74), (0, 80), (26, 72), (50, 84), (-38, 62), (-10, 56), (16, 60), (38, 64), (0, 42),
            (-22, 44), (24, 46)]
    for at, (dx, y) in enumerate(heap):
        x = middle + dx
        coin = _oval(size, x - 18, y - 8, x + 18, y + 8)
        paint.shadow(image, coin, 2, 2, 0.5)
        _lit(image, coin, GOLD, shade=0.5, light=0.6, soft=3, shine=0.3)
        paint.fill(image, paint.without(_oval(size, x - 12, y - 5, x + 12, y + 5), _oval(size, x - 9, y - 3, x + 9,
                                                                                        y + 3)),
                   darker(GOLD, 0.4), 0.6)
    for (x, y), color in (((middle - 14, 60), (210, 30, 60)), ((middle + 22, 50), (40, 190, 190))):
        stone = _oval(size, x - 9, y - 8, x + 9, y + 8)
        paint.shadow(image, stone, 2, 2, 0.5)
        _lit(image, stone, color, shade=0.5, light=0.6, soft=2, shine=0.6)
    return image.crop(image.getbbox())


@_finished
def sandstone_urn():
    """Sands of Time's urn, found in its tomb under the dunes: worn sandstone, broad in the shoulder under a low lid,
    a frieze of signs carved round it, its rim chipped, cracks running down it and sand drifted on its shoulder."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body = _turned(image, [(50, 250), (54, 242), (42, 232), (60, 214), (96, 178), (108, 138), (100, 104), (74, 82),
                           (54, 74), (58, 64)], SANDSTONE, middle)
    _flecked(image, body, (darker(SANDSTONE, 0.3), lighter(SANDSTONE, 0.3)), 260, 9, (64, 250))
    lid = _turned(image, [(58, 68), (60, 60), (48, 48), (22, 40), (14, 30), (8, 24)], SANDSTONE, middle)
    chip = paint.polygon(size, [(middle + 30, 56), (middle + 50, 52), (middle + 60, 68), (middle + 40, 70)])
    paint.fill(image, paint.both(lid, chip), darker(SANDSTONE, 0.45), 0.9)
    # The frieze, cut into the stone: a row of signs between two grooves, shaded on their upper edges.
    carving = paint.canvas(*size)
    for row in (114, 168):
        paint.fill(carving, paint.stroke(size, 3, [(middle - 110, row), (middle + 110, row)]), INK)
    for k, x in enumerate(range(round(middle) - 72, round(middle) + 73, 48)):
        _hieroglyphs(carving, (x - 10, 108, x + 10, 174), INK) if k % 2 else None
        if not k % 2:
            paint.fill(carving, paint.stroke(size, 3, [(x, 124), (x, 160)], [(x - 10, 134), (x + 10, 134)]), INK)
            paint.fill(carving, paint.without(_oval(size, x - 8, 118, x + 8, 134), _oval(size, x - 4, 122, x + 4,
                                                                                         130)), INK)
    cut = paint.both(body, carving.getchannel("A"))
    paint.fill(image, cut, darker(SANDSTONE, 0.55), 0.85)
    paint.fill(image, paint.without(paint.shifted(cut, 1, 2), cut), lighter(SANDSTONE, 0.4), 0.6)
    crack = paint.stroke(size, 2, [(middle + 36, 84), (middle + 30, 112), (middle + 42, 140), (middle + 34, 176)])
    paint.fill(image, paint.both(body, crack), darker(SANDSTONE, 0.6), 0.9)
    drift = paint.both(body, paint.polygon(size, _curve([(middle - 96, 104), (middle - 40, 84), (middle + 20, 88),
                                                         (middle + 4, 100), (middle - 60, 108)], 6)))
    _lit(image, drift, (236, 206, 150), shade=0.3, light=0.5, soft=3, shine=0)
    return image.crop(image.getbbox())


@_finished
def glass_flask():
    """Lotus Queen's flask of glass wound on a core: deep blue, slim and shouldered, combed round in feathers of yellow
    and white, two small turquoise handles at its neck and a yellow rim, glossy as glass is."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    for side in (-1, 1):
        _handle(image, [(middle + side * 24, 64), (middle + side * 56, 70), (middle + side * 66, 96),
                        (middle + side * 56, 118)], 11, FAIENCE)
    body = _turned(image, [(18, 250), (24, 240), (46, 222), (80, 194), (96, 162), (92, 130), (72, 104), (34, 88),
                           (24, 70), (26, 42), (44, 32), (44, 22)], GLASS, middle)
    # Threads of yellow and white wound round it and combed up and down into feathers.
    for row, color in ((136, (246, 212, 60)), (152, WHITE), (168, (246, 212, 60)), (184, (110, 210, 220)),
                       (200, WHITE)):
        path = [(middle - 100 + k * 8, row + (9 if k % 2 else -9)) for k in range(26)]
        paint.fill(image, paint.both(body, paint.stroke(size, 3.5, path)), color, 0.95)
    _banded(image, body, ((22, 32, (246, 212, 60)), (102, 108, (246, 212, 60))), middle)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 9, [(middle - 48, 120), (middle - 64, 170),
                                                                            (middle - 40, 220)]), 4)), WHITE, 0.7)
    paint.gloss(image, body, 0.35, 0.5)
    return image.crop(image.getbbox())


@_finished
def firefly_jar():
    """Firefly Hollow's jar of fireflies caught at dusk: a jar of green-tinted glass dark with the night, lit from
    within by the fireflies that drift in it, each a soft glow round a bright point, its mouth covered with a cloth
    of red gingham tied with string."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body = _turned(image, [(62, 250), (78, 244), (88, 226), (90, 120), (84, 96), (66, 82), (62, 70), (68, 62),
                           (68, 52)], (26, 58, 56), middle)
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, middle - 64, 110, middle + 64, 240), 24)), (246, 232, 110), 0.75)
    chance = random.Random(17)
    for _ in range(11):
        x, y = chance.uniform(middle - 64, middle + 64), chance.uniform(112, 232)
        paint.fill(image, paint.both(body, paint.blurred(_oval(size, x - 13, y - 13, x + 13, y + 13), 7)), (226, 255, 110), 0.9)
        paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4), (255, 255, 224))
    paint.gloss(image, body, 0.2, 0.4)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 7, [(middle - 64, 118), (middle - 72, 170),
                                                                            (middle - 64, 224)]), 4)), WHITE, 0.55)
    # The cloth over its mouth, hanging in points below the string, checked in red.
    cloth = paint.polygon(size, _curve([(middle - 74, 44), (middle - 46, 20), (middle + 46, 20), (middle + 74, 44),
                                        (middle + 84, 92), (middle + 54, 78), (middle + 24, 94), (middle - 6, 80),
                                        (middle - 36, 96), (middle - 60, 80), (middle - 84, 92)], 4))
    paint.shadow(image, cloth, 3, 4, 0.5)
    _lit(image, cloth, (214, 52, 48), shade=0.5, light=0.45, soft=5, shine=0.1)
    checks = paint.stroke(size, 7, *[[(x, 0), (x, SIDE)] for x in range(int(middle) - 80, int(middle) + 90, 20)],
                          *[[(0, y), (SIDE, y)] for y in range(26, 100, 20)])
    paint.fill(image, paint.both(cloth, checks), (250, 236, 228), 0.55)
    string = paint.stroke(size, 5, [(middle - 70, 62), (middle, 68), (middle + 70, 62)])
    paint.shadow(image, string, 1, 2, 0.5)
    _lit(image, string, (232, 212, 168), shade=0.5, light=0.4, soft=2, shine=0.1)
    return image.crop(image.getbbox())


@_finished
def clay_jar():
    """Sands of Time's water jar of red earthenware for the desert road: a tall round body on a narrow foot, a band
    of white wavy lines painted round its shoulder, dusted with sand, and a net of rope knotted round it with a
    loop to carry it by and its mouth stopped with a plug of mud."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    body = _turned(image, [(30, 250), (52, 238), (86, 210), (104, 172), (106, 132), (96, 98), (72, 78), (46, 68),
                           (42, 50), (54, 40), (54, 30)], CLAY, middle)
    for row in (96, 108):
        paint.fill(image, paint.both(body, paint.stroke(size, 3, [(middle - 100 + k * 12, row + (4 if k % 2 else -4))
                                                                  for k in range(18)])), (240, 230, 210), 0.9)
    # Sand caught in the clay's grain: a scatter of pale flecks over its lower half.
    flecks = paint.canvas(*size)
    for k in range(140):
        x, y = middle - 100 + (k * 73) % 200, 130 + (k * 37) % 118
        paint.fill(flecks, _oval(size, x - 1.5, y - 1.5, x + 1.5, y + 1.5), (232, 200, 150))
    paint.fill(image, paint.both(body, flecks.getchannel("A")), (232, 200, 150), 0.5)
    # The net: ropes crossing on the slant over the body, knotted where they cross.
    net = paint.canvas(*size)
    for step in range(-4, 5):
        x = middle + step * 34
        paint.fill(net, paint.stroke(size, 4, [(x - 40, 120), (x + 40, 236)], [(x + 40, 120), (x - 40, 236)]), ROPE)
    paint.fill(net, paint.stroke(size, 5, [(middle - 100, 122), (middle + 100, 122)]), ROPE)
    rope = paint.both(body, net.getchannel("A"))
    paint.shadow(image, rope, 2, 2, 0.5)
    _lit(image, rope, ROPE, light=0.5, soft=2)
    _handle(image, [(middle - 46, 72), (middle - 30, 18), (middle + 30, 18), (middle + 46, 72)], 6, ROPE)
    plug = _oval(size, middle - 44, 20, middle + 44, 40)
    _lit(image, plug, (110, 84, 60), light=0.5, soft=3)
    paint.gloss(image, body, 0.12, 0.35)
    return image.crop(image.getbbox())


# Candles of the night's machines, each in its own holder, where they all burned the set's one: what differs is the
# wax, the flame and what holds it.
SILVER, IVORY, BRASS_DISH = (196, 200, 212), (240, 230, 206), (214, 164, 60)
WARM = (255, 178, 60)


def _taper(image, x, top, bottom, half, wax, flame=WARM, drips=True):
    """A candle standing from `bottom` to `top` at `x`, `half` wide each side, in `wax` with runs of it down its side,
    its wick burning in `flame` that glows round it and on the wax's rim."""
    size = image.size
    body = paint.rounded(size, max(3, half // 3), (x - half, top, SIDE - x - half, SIDE - bottom))
    if drips:
        body = ImageChops.lighter(body, paint.polygon(
            size, [(x - half, top + 6), (x - half - 5, top + (bottom - top) * 0.55), (x - half + 4, top + 8)],
            [(x + half * 0.3, top + 4), (x + half * 0.45, top + (bottom - top) * 0.4), (x + half * 0.75, top + 4)]))
    paint.shadow(image, body, 3, 3, 0.5)
    paint.fill(image, body, _lathe(size, x - half - 5, x + half, wax))
    paint.fill(image, _oval(size, x - half, top - 5, x + half, top + 7), lighter(wax, 0.3))
    glow = paint.canvas(*size)
    tall = 30 + half * 0.6
    paint.fill(glow, paint.blurred(_oval(size, x - tall * 0.8, top - tall * 1.5, x + tall * 0.8, top + 14), 14),
               flame, 0.5)
    image.alpha_composite(glow)
    paint.fill(image, paint.stroke(size, 2.5, [(x, top + 2), (x + 1, top - 8)]), INK)
    reach = max(7, half * 0.45)
    shape = paint.polygon(size, [(x, top - tall * 1.3), (x + reach * 0.7, top - tall * 0.8), (x + reach, top - tall * 0.4),
                                 (x + reach * 0.7, top - 6), (x, top - 2), (x - reach * 0.7, top - 6),
                                 (x - reach, top - tall * 0.4), (x - reach * 0.6, top - tall * 0.85)])
    paint.fill(image, shape, paint.gradient(size, lighter(flame, 0.4), flame, lighter(flame, 0.8)))
    paint.fill(image, paint.polygon(size, [(x, top - tall * 0.75), (x + reach * 0.4, top - tall * 0.35), (x, top - 5),
                                           (x - reach * 0.4, top - tall * 0.35)]), (255, 250, 230), 0.9)
    return body


@_finished
def candelabrum():
    """Crimson Night's candelabrum of silver: three tall red candles on arms curving out from a turned stem over a
    broad foot, a drip pan under each."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    arms = paint.stroke(size, 9, [(middle - 78, 118), (middle - 74, 146), (middle - 40, 160), (middle, 150),
                                  (middle + 40, 160), (middle + 74, 146), (middle + 78, 118)])
    stem = _turned_piece(size, middle, [(58, 250), (56, 242), (20, 232), (12, 210), (18, 198), (10, 170), (14, 150),
                                        (10, 130)])
    metal = ImageChops.lighter(arms, stem)
    paint.shadow(image, metal, 4, 4, 0.55)
    paint.fill(image, metal, _lathe(size, middle - 82, middle + 82, SILVER))
    paint.fill(image, stem, _lathe(size, middle - 58, middle + 58, SILVER))
    for x, top in ((middle - 78, 56), (middle, 40), (middle + 78, 56)):
        pan = _oval(size, x - 24, 112, x + 24, 126)
        paint.fill(image, pan, _lathe(size, x - 24, x + 24, SILVER))
        _taper(image, x, top + 34, 118, 13, (168, 20, 34), drips=x == middle)
    paint.gloss(image, stem, 0.2, 0.4)
    return image.crop(image.getbbox())


@_finished
def pricket():
    """Midnight Manor's candle of ivory wax on an iron pricket: a drip pan on a stem twisted as a rope, three clawed
    feet and a spike under the pan; runs of wax down its side."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    feet = paint.stroke(size, 11, [(middle - 96, 248), (middle - 40, 224), (middle, 216)],
                        [(middle + 96, 248), (middle + 40, 224), (middle, 216)], [(middle, 216), (middle, 246)])
    stem = paint.rounded(size, 5, (middle - 11, 166, SIDE - middle - 11, SIDE - 222))
    pan = _oval(size, middle - 86, 150, middle + 86, 178)
    iron = ImageChops.lighter(ImageChops.lighter(feet, stem), pan)
    paint.shadow(image, iron, 4, 4, 0.55)
    paint.fill(image, iron, _lathe(size, middle - 96, middle + 96, IRON))
    for y in range(176, 216, 10):
        paint.fill(image, paint.both(stem, paint.stroke(size, 3, [(middle - 12, y), (middle + 12, y + 7)])),
                   darker(IRON, 0.55), 0.8)
    paint.fill(image, _oval(size, middle - 74, 153, middle + 74, 170), darker(IRON, 0.4))
    _taper(image, middle, 96, 164, 36, IVORY)
    return image.crop(image.getbbox())


@_finished
def chamberstick():
    """Sleuth's Lens's chamberstick of brass to go up the stairs by: a short white candle in a socket on a broad saucer
    with a loop for the finger and a snuffer hung on it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2 - 14
    saucer = _oval(size, middle - 96, 196, middle + 96, 246)
    loop = paint.without(_oval(size, middle + 74, 168, middle + 126, 220), _oval(size, middle + 86, 180, middle + 114, 208))
    socket = _turned_piece(size, middle, [(34, 222), (26, 200), (30, 190), (30, 180)])
    snuffer = paint.polygon(size, [(middle + 100, 160), (middle + 126, 160), (middle + 118, 118), (middle + 108, 118)])
    brass = ImageChops.lighter(ImageChops.lighter(saucer, loop), socket)
    paint.shadow(image, ImageChops.lighter(brass, snuffer), 4, 4, 0.55)
    paint.fill(image, loop, _lathe(size, middle + 74, middle + 126, BRASS_DISH))
    _lit(image, snuffer, BRASS_DISH, light=0.55, soft=3)
    paint.fill(image, saucer, _lathe(size, middle - 96, middle + 96, BRASS_DISH))
    paint.fill(image, _oval(size, middle - 82, 204, middle + 82, 236), darker(BRASS_DISH, 0.35))
    paint.fill(image, socket, _lathe(size, middle - 34, middle + 34, BRASS_DISH))
    _taper(image, middle, 96, 184, 24, (246, 242, 232))
    paint.gloss(image, saucer, 0.2, 0.4)
    return image.crop(image.getbbox())


@_finished
def gilt_candlestick():
    """Raven Crown's candlestick of a king's hall: a tall candle of violet wax on a turned stick of gilt bronze with
    knops down its stem and a domed foot."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    stick = _turned_piece(size, middle, [(100, 250), (100, 242), (70, 228), (26, 216), (18, 204), (32, 196), (18, 188),
                                         (16, 176), (30, 170), (16, 164), (22, 156), (66, 148), (66, 142), (30, 138)])
    paint.shadow(image, stick, 4, 4, 0.55)
    paint.fill(image, stick, _lathe(size, middle - 100, middle + 100, GOLD))
    for top in (196, 170):
        paint.fill(image, paint.both(stick, _rows(top, top + 4)), darker(GOLD, 0.5), 0.7)
    _taper(image, middle, 88, 142, 34, (92, 52, 150))
    paint.gloss(image, stick, 0.2, 0.4)
    return image.crop(image.getbbox())


# The candles of the witches' tower and of the masquerade's ball, where both burned the set's.
TALLOW, TARNISH, CRYSTAL = (226, 214, 170), (150, 126, 70), (214, 236, 250)


@_finished
def tallow_stubs():
    """Potion Tower's candles: three stubs of tallow burnt down to different heights and run together in a pool of
    their wax on a tarnished brass tray, wax hanging over its rim in drips, each burning on its own wick."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    tray = _oval(size, middle - 110, 196, middle + 110, 236)
    paint.shadow(image, tray, 5, 5, 0.55)
    paint.fill(image, tray, _lathe(size, middle - 110, middle + 110, TARNISH))
    paint.fill(image, _oval(size, middle - 98, 200, middle + 98, 228), darker(TARNISH, 0.35))
    # The pool of wax the stubs stand in, spilling over the tray's near rim.
    pool = ImageChops.lighter(_oval(size, middle - 88, 194, middle + 84, 222), paint.polygon(
        size, [(middle - 40, 214), (middle - 34, 244), (middle - 28, 214)], [(middle + 30, 214), (middle + 38, 236),
                                                                             (middle + 44, 212)]))
    _lit(image, pool, TALLOW, shade=0.35, light=0.4, soft=6, shine=0.3)
    for x, top, half in ((middle - 46, 128, 24), (middle + 44, 100, 26), (middle - 2, 150, 22)):
        _taper(image, x, top, 208, half, TALLOW)
    paint.gloss(image, tray, 0.2, 0.4)
    return image.crop(image.getbbox())


@_finished
def girandole():
    """Velvet Masquerade's candle of the ballroom: a tall ivory taper under a tulip of clear glass on a foot of gilt
    scrolls, drops of cut crystal hung round the foot's rim catching the flame, and a bow of crimson velvet tied at
    the glass's foot."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    foot = _turned_piece(size, middle, [(70, 250), (68, 242), (40, 232), (20, 220), (26, 212), (56, 204), (56, 196)])
    paint.shadow(image, foot, 4, 4, 0.55)
    paint.fill(image, foot, _lathe(size, middle - 70, middle + 70, GOLD))
    paint.fill(image, paint.both(foot, _rows(214, 218)), darker(GOLD, 0.5), 0.7)
    # Drops of crystal hung round the foot's rim, each lit on its upper left.
    for x, drop in ((middle - 60, 26), (middle - 30, 34), (middle, 38), (middle + 30, 34), (middle + 60, 26)):
        top = 240 - drop * 0.3 if abs(x - middle) > 40 else 232
        crystal = paint.polygon(size, [(x, top), (x + 6, top + drop * 0.4), (x, top + drop * 0.62),
                                       (x - 6, top + drop * 0.4)])
        paint.fill(image, crystal, paint.gradient(size, WHITE, CRYSTAL, (110, 140, 186)))
        paint.fill(image, paint.polygon(size, [(x, top), (x - 6, top + drop * 0.4), (x, top + drop * 0.4)]), WHITE, 0.7)
    _taper(image, middle, 92, 200, 17, (242, 234, 214), drips=False)
    # The glass: a tulip standing on the foot, clear, lit along its left and its rim, the flame seen through it.
    tulip = paint.polygon(size, _curve([(middle - 30, 200), (middle - 52, 160), (middle - 50, 104), (middle - 40, 40),
                                        (middle + 40, 40), (middle + 50, 104), (middle + 52, 160), (middle + 30, 200)], 6))
    inside = ImageChops.invert(paint.blurred(ImageChops.invert(tulip), 5).point(lambda level: 255 if level > 250 else 0))
    paint.fill(image, tulip, CRYSTAL, 0.16)
    paint.fill(image, paint.without(tulip, inside), WHITE, 0.45)
    paint.fill(image, paint.both(tulip, paint.blurred(paint.stroke(size, 6, [(middle - 38, 60), (middle - 42, 110),
                                                                              (middle - 36, 170)]), 3)), WHITE, 0.55)
    paint.fill(image, _oval(size, middle - 40, 34, middle + 40, 46), WHITE, 0.35)
    paint.fill(image, paint.without(_oval(size, middle - 40, 34, middle + 40, 46), _oval(size, middle - 37, 36, middle + 37, 44)),
               WHITE, 0.7)
    # The velvet bow at the glass's foot.
    red = (170, 20, 44)
    for lean in (-1, 1):
        loop = paint.polygon(size, _curve([(middle, 198), (middle + lean * 30, 186), (middle + lean * 36, 202),
                                           (middle + lean * 26, 212)], 5))
        _lit(image, loop, red, shade=0.55, light=0.35, soft=5, shine=0.25)
        tail = paint.polygon(size, [(middle - 3, 202), (middle + 3, 202), (middle + lean * 22, 238),
                                    (middle + lean * 13, 232), (middle + lean * 6, 240)])
        _lit(image, tail, red, shade=0.55, light=0.3, soft=4, shine=0.15)
    _lit(image, _oval(size, middle - 9, 194, middle + 9, 210), red, light=0.4, soft=3, shine=0.3)
    paint.gloss(image, foot, 0.2, 0.4)
    # Drawn out across, so that it fills a cell as wide as its neighbours: a hurricane glass is a broad one.
    picture = image.crop(image.getbbox())
    return picture.resize((round(picture.width * 1.34), picture.height), Image.BICUBIC)


@_finished
def grave_light():
    """Reaper's Night's grave light: a candle burning in a cup of red glass, its flame lit through the glass, on a
    foot of iron under a pierced iron hood with a ring to hang it by."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    foot = _turned_piece(size, middle, [(106, 250), (106, 240), (88, 230), (80, 222)])
    paint.shadow(image, foot, 4, 4, 0.55)
    paint.fill(image, foot, _lathe(size, middle - 106, middle + 106, IRON))
    _taper(image, middle, 130, 222, 48, IVORY, drips=False)
    glass = _turned_piece(size, middle, [(78, 224), (88, 200), (92, 150), (86, 104), (74, 92)])
    paint.shadow(image, glass, 4, 4, 0.4)
    paint.fill(image, glass, _lathe(size, middle - 92, middle + 92, (200, 20, 30)), 0.62)
    paint.fill(image, paint.both(glass, paint.blurred(_oval(size, middle - 60, 60, middle + 60, 170), 16)),
               (255, 200, 100), 0.85)
    paint.fill(image, paint.both(glass, paint.blurred(paint.stroke(size, 8, [(middle - 60, 110), (middle - 70, 200)]),
                                                      3)), WHITE, 0.55)
    hood = _turned_piece(size, middle, [(78, 96), (86, 88), (48, 58), (24, 46), (18, 40)])
    ring = paint.without(_oval(size, middle - 18, 8, middle + 18, 44), _oval(size, middle - 10, 16, middle + 10, 36))
    iron = ImageChops.lighter(hood, ring)
    paint.shadow(image, iron, 4, 4, 0.55)
    paint.fill(image, iron, _lathe(size, middle - 86, middle + 86, IRON))
    for x in (middle - 42, middle - 14, middle + 14, middle + 42):
        paint.fill(image, paint.both(hood, _oval(size, x - 4, 66, x + 4, 80)), (255, 200, 110))
    return image.crop(image.getbbox())


def palace_lantern():
    """A palace lantern of the dragon's New Year, six-sided: panels of red silk glowing from within between posts of
    black lacquer, a gold coin of fortune on the panel in front; a gold canopy over it swept up into points at its
    corners, on a ring to hang it by, a gold foot under it, and red silk tassels on gold knots hanging from both."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    top, foot = 62, 192
    # The body: three of its six panels face the eye, the middle one wide, the side ones foreshortened.
    edges = (middle - 84, middle - 52, middle + 52, middle + 84)
    whole = paint.polygon(size, [(edges[0], top + 8), (edges[3], top + 8), (edges[3], foot - 8), (edges[0], foot - 8)])
    paint.shadow(image, whole, 5, 5, 0.55)
    for left, right, lit in ((edges[0], edges[1], 0.55), (edges[1], edges[2], 1.0), (edges[2], edges[3], 0.4)):
        panel = paint.polygon(size, [(left, top + 8), (right, top + 8), (right, foot - 8), (left, foot - 8)])
        paint.fill(image, panel, paint.gradient(size, darker(SILK, 0.35), darker(SILK, 1 - lit) if lit < 1 else SILK,
                                                darker(SILK, 0.35)))
        glow = paint.blurred(_oval(size, left + 6, top + 30, right - 6, foot - 30), 14)
        paint.fill(image, paint.both(panel, glow), (255, 170, 90), 0.7 * lit)
    # The coin of fortune on the front panel: a gold ring round its square hole, four strokes on its face.
    coin = paint.without(_oval(size, middle - 34, 94, middle + 34, 162), paint.polygon(size, [(middle - 10, 118), (middle + 10, 118),
                                                                                       (middle + 10, 138), (middle - 10, 138)]))
    paint.fill(image, coin, paint.gradient(size, lighter(GOLD, 0.4), GOLD, darker(GOLD, 0.3)))
    paint.fill(image, paint.without(coin, _oval(size, middle - 28, 100, middle + 28, 156)), darker(GOLD, 0.35))
    paint.fill(image, paint.stroke(size, 3, [(middle, 104), (middle, 114)], [(middle, 142), (middle, 152)],
                                   [(middle - 24, 128), (middle - 14, 128)], [(middle + 14, 128), (middle + 24, 128)]),
               darker(GOLD, 0.45))
    posts = paint.stroke(size, 7, *[[(x, top + 4), (x, foot - 4)] for x in edges])
    paint.fill(image, posts, LACQUER)
    paint.fill(image, paint.stroke(size, 2, *[[(x - 2, top + 6), (x - 2, foot - 6)] for x in edges]), (110, 100, 110), 0.8)
    # The canopy and the foot, gold, swept up at the corners.
    for y, deep, rise in ((top, 26, -1), (foot, 18, 1)):
        eave = [(middle - 110, y - rise * 10), (middle - 96, y + rise * 6), (middle + 96, y + rise * 6),
                (middle + 110, y - rise * 10), (middle + 70, y - rise * deep), (middle - 70, y - rise * deep)]
        eave = paint.polygon(size, eave)
        paint.shadow(image, eave, 3, 3, 0.5)
        paint.fill(image, eave, _lathe(size, middle - 110, middle + 110, GOLD))
        paint.fill(image, paint.stroke(size, 2, [(middle - 96, y + rise * 6), (middle + 96, y + rise * 6)]), darker(GOLD, 0.5))
    ring = paint.without(_oval(size, middle - 16, 4, middle + 16, 36), _oval(size, middle - 9, 11, middle + 9, 29))
    paint.fill(image, ring, _lathe(size, middle - 16, middle + 16, GOLD))
    # Tassels of red silk on gold knots at the canopy's points and under the foot.
    for x, y, long in ((middle - 108, top - 6, 40), (middle + 108, top - 6, 40), (middle, foot + 18, 46)):
        knot = _oval(size, x - 7, y - 2, x + 7, y + 12)
        paint.fill(image, knot, GOLD)
        tassel = paint.polygon(size, [(x - 4, y + 10), (x + 4, y + 10), (x + 9, y + 10 + long), (x - 9, y + 10 + long)])
        paint.fill(image, tassel, paint.gradient(size, SILK, darker(SILK, 0.4)))
        paint.fill(image, paint.stroke(size, 1.5, [(x - 3, y + 14), (x - 5, y + 8 + long)], [(x + 2, y + 14), (x + 4, y + 8 + long)]),
                   darker(SILK, 0.5), 0.7)
    return image.crop(image.getbbox())


# The prospector's poke: buckskin, the rawhide that ties it, and the gold in its mouth.
BUCKSKIN, RAWHIDE, NUGGET = (150, 100, 58), (206, 172, 118), (246, 196, 60)


def gold_poke():
    """Gold Rush Express' poke of gold, where the money bag is the store's: a miner's pouch of soft buckskin sagging
    full, creased where it gathers, its neck tied with a thong of rawhide knotted with its ends hanging, and its mouth
    open on a heap of nuggets and dust, a few more spilled at its foot; no sign on it, for gold needs none."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    # The body: a sagging sack, wider at its foot, its mouth gathered in a ruff above the tie.
    sack = paint.polygon(size, _curve([(middle - 30, 96), (middle - 70, 126), (middle - 98, 184), (middle - 90, 228),
                                       (middle - 40, 246), (middle + 40, 246), (middle + 94, 226),
                                       (middle + 100, 180), (middle + 72, 124), (middle + 30, 96)], 8))
    paint.shadow(image, sack, 6, 6, 0.5)
    _lit(image, sack, BUCKSKIN, shade=0.6, light=0.35, soft=16, shine=0.14)
    # Creases run down from the gathered neck and the soft folds of the hide between them.
    for lean in (-58, -24, 10, 44):
        crease = paint.stroke(size, 5, [(middle + lean * 0.35, 112), (middle + lean * 0.9, 170),
                                        (middle + lean * 1.2, 226)])
        paint.fill(image, paint.both(sack, paint.blurred(crease, 4)), darker(BUCKSKIN, 0.55), 0.6)
        lit = paint.stroke(size, 3, [(middle + lean * 0.35 - 8, 114), (middle + lean * 0.9 - 9, 170),
                                     (middle + lean * 1.2 - 10, 222)])
        paint.fill(image, paint.both(sack, paint.blurred(lit, 3)), lighter(BUCKSKIN, 0.4), 0.4)
    # The hide's grain, and the wear darker along the foot where it is set down.
    paint.fill(image, paint.both(sack, paint.blurred(_oval(size, middle - 110, 214, middle + 110, 280), 10)),
               darker(BUCKSKIN, 0.5), 0.5)
    # The ruff of the mouth over the tie, flaring open, with the gold heaped in it.
    ruff = paint.polygon(size, _curve([(middle - 66, 56), (middle - 30, 44), (middle, 50), (middle + 34, 42),
                                       (middle + 70, 58), (middle + 40, 96), (middle, 104), (middle - 40, 96)], 6))
    _lit(image, ruff, lighter(BUCKSKIN, 0.12), shade=0.5, light=0.35, soft=8, shine=0.1)
    opening = _oval(size, middle - 58, 48, middle + 60, 74)
    paint.fill(image, opening, darker(BUCKSKIN, 0.75))
    heap = paint.canvas(*size)
    nuggets = ((-34, 52, 16), (-10, 44, 18), (16, 46, 17), (38, 54, 14), (-22, 60, 13), (4, 58, 15), (28, 62, 12),
               (-44, 62, 10), (-2, 36, 12))
    for x, y, r in nuggets:
        lump = paint.polygon(size, _curve([(middle + x - r, y), (middle + x - r * 0.4, y - r * 0.8),
                                           (middle + x + r * 0.6, y - r * 0.7), (middle + x + r, y + r * 0.1),
                                           (middle + x + r * 0.3, y + r * 0.7), (middle + x - r * 0.7, y + r * 0.6)],
                                          4))
        paint.shadow(heap, lump, 2, 2, 0.45)
        _lit(heap, lump, NUGGET, shade=0.5, light=0.5, soft=3, shine=0.4)
    image.alpha_composite(heap)
    # The thong of rawhide wound twice round the neck, knotted at the front, its two ends hanging down the sack.
    for y in (98, 108):
        band = paint.stroke(size, 7, [(middle - 38, y - 2), (middle, y + 4), (middle + 38, y - 2)])
        paint.shadow(image, band, 2, 2, 0.45)
        _lit(image, band, RAWHIDE, light=0.5, soft=2, shine=0.2)
    for path in ([(middle + 4, 108), (middle - 6, 140), (middle - 16, 170)], [(middle + 8, 108), (middle + 20, 136),
                                                                             (middle + 26, 160)]):
        end = paint.stroke(size, 5, path)
        paint.shadow(image, end, 2, 3, 0.45)
        _lit(image, end, RAWHIDE, light=0.45, soft=2, shine=0.15)
    knot = _oval(size, middle - 4, 98, middle + 18, 116)
    _lit(image, knot, RAWHIDE, light=0.5, soft=3, shine=0.25)
    # Nuggets spilled at its foot, and glints on the gold.
    for x, y, r in ((-104, 238, 12), (-82, 246, 9), (92, 242, 11)):
        lump = paint.polygon(size, _curve([(middle + x - r, y), (middle + x - r * 0.3, y - r * 0.8),
                                           (middle + x + r * 0.7, y - r * 0.6), (middle + x + r, y + r * 0.2),
                                           (middle + x, y + r * 0.7)], 4))
        paint.shadow(image, lump, 2, 2, 0.5)
        _lit(image, lump, NUGGET, shade=0.5, light=0.5, soft=3, shine=0.4)
    for x, y in ((-12, 38), (18, 40), (-100, 232)):
        spark = paint.polygon(size, paint.star_points((middle + x, y), 10, 2, 4))
        paint.fill(image, paint.blurred(spark, 1), WHITE, 0.9)
    return image.crop(image.getbbox())



# The quests' map: parchment on rods of dark wood, knobbed in gold, and the inks of a map drawn by hand.
PARCHMENT, SCORCHED, ROD, INK_BROWN = (228, 196, 132), (140, 84, 34), (110, 64, 34), (86, 52, 28)
HILL, WATER, TRAIL = (104, 148, 64), (54, 130, 200), (206, 36, 32)


def quest_map():
    """The quests' map, held up as a scroll unrolled between two rods of dark wood knobbed in gold: old parchment
    browned at its edges, hills and a winding river drawn on it, a trail of red dashes winding from its foot up
    between the stops of the quest, each a gold ring, to a red flag on the highest peak, where a light shines; and a
    compass rose in a corner."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    sheet = paint.polygon(size, _curve([(52, 34), (128, 40), (206, 32), (212, 128), (204, 224), (128, 218),
                                        (48, 226), (44, 128)], 6))
    paint.shadow(image, sheet, 6, 7, 0.55)
    _lit(image, sheet, PARCHMENT, shade=0.5, light=0.25, soft=16, shine=0.05)
    # Browned at its edges, and stained in a few places, as old paper is: deep enough that the sheet reads as old
    # paper in a bright light, not as a pale card.
    paint.fill(image, paint.without(sheet, paint.blurred(bolts._shrunk(sheet, 14), 9)), SCORCHED, 0.75)
    chance = random.Random(7)
    for _ in range(5):
        x, y, r = chance.uniform(70, 190), chance.uniform(60, 200), chance.uniform(8, 18)
        paint.fill(image, paint.both(sheet, paint.blurred(_oval(size, x - r, y - r, x + r, y + r), r * 0.6)),
                   (200, 160, 100), 0.25)
    # Hills along its middle and a peak at the upper right, a river winding down the left.
    for x, y, w, h in ((90, 150, 46, 22), (150, 176, 50, 20), (112, 110, 40, 20), (176, 118, 34, 24)):
        hill = paint.both(sheet, _oval(size, x - w, y - h, x + w, y + h + 10))
        hill = paint.both(hill, _oval(size, 0, 0, SIDE, y + 4))
        paint.fill(image, hill, HILL, 0.9)
        # Inked along their brows, as a map's hills are drawn.
        paint.fill(image, paint.without(hill, paint.shifted(hill, 0, 2.5)), INK_BROWN, 0.8)
    peak = paint.polygon(size, [(150, 96), (174, 56), (200, 96)])
    paint.fill(image, peak, paint.gradient(size, (250, 250, 250), (170, 160, 150), (120, 110, 100)))
    paint.fill(image, paint.polygon(size, [(166, 70), (174, 56), (182, 70), (174, 66)]), WHITE)
    river = paint.stroke(size, 6, [(60, 70), (78, 100), (66, 130), (84, 168), (72, 200), (86, 222)])
    paint.fill(image, paint.both(sheet, river), WATER, 0.9)
    # The trail, dashed in red from the foot up to the flag, and the quest's stops along it.
    trail = [(104, 206), (130, 190), (118, 168), (92, 140), (118, 122), (150, 130), (164, 104), (174, 62)]
    dashes = []
    for (ax, ay), (bx, by) in zip(trail, trail[1:]):
        steps = max(1, round(math.hypot(bx - ax, by - ay) / 12))
        for step in range(steps):
            t0, t1 = step / steps, (step + 0.55) / steps
            dashes.append([(ax + (bx - ax) * t0, ay + (by - ay) * t0), (ax + (bx - ax) * t1, ay + (by - ay) * t1)])
    paint.fill(image, paint.blurred(paint.stroke(size, 8, *dashes), 1), INK_BROWN, 0.5)
    paint.fill(image, paint.stroke(size, 6, *dashes), TRAIL)
    for x, y in trail[1:-1:2]:
        ring = _oval(size, x - 8, y - 8, x + 8, y + 8)
        paint.shadow(image, ring, 1, 2, 0.5)
        paint.fill(image, ring, paint.metal(size, GOLD))
        paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4), TRAIL)
    # The flag on the peak, and the light over it.
    paint.fill(image, paint.blurred(_oval(size, 150, 28, 204, 80), 10), (255, 240, 160), 0.8)
    paint.fill(image, paint.stroke(size, 3, [(174, 62), (174, 24)]), INK_BROWN)
    flag = paint.polygon(size, _curve([(176, 24), (196, 28), (210, 26), (204, 38), (208, 48), (192, 46), (176, 48)], 4))
    paint.shadow(image, flag, 2, 2, 0.4)
    paint.fill(image, flag, paint.gradient(size, (255, 90, 70), TRAIL, darker(TRAIL, 0.3)))
    # A compass rose at the lower right.
    rose = paint.polygon(size, paint.star_points((176, 196), 16, 4, 4))
    paint.fill(image, rose, INK_BROWN, 0.85)
    paint.fill(image, paint.polygon(size, [(176, 180), (180, 196), (172, 196)]), TRAIL)
    # The rods it is rolled on, top and foot: dark wood turned round, knobbed in gold at each end.
    for y in (30, 224):
        rod = paint.rounded(size, 9, (34, y - 10, SIDE - 222, SIDE - y - 10))
        paint.shadow(image, rod, 3, 4, 0.55)
        paint.fill(image, rod, paint.gradient(size, lighter(ROD, 0.4), ROD, darker(ROD, 0.5)))
        paint.fill(image, paint.both(rod, _oval(size, 30, y - 10, 226, y - 2)), WHITE, 0.25)
        rolled = paint.rounded(size, 8, (40, y - 14 if y < 100 else y - 4, SIDE - 216, SIDE - y - (4 if y < 100 else 14)))
        paint.fill(image, paint.both(rolled, paint.without(rolled, rod)), darker(PARCHMENT, 0.2))
        for x in (30, 226):
            knob = _oval(size, x - 11, y - 11, x + 11, y + 11)
            paint.shadow(image, knob, 2, 3, 0.5)
            _lit(image, knob, GOLD, shade=0.5, light=0.5, soft=4, shine=0.5)
    return image.crop(image.getbbox())

# A nugget as it comes out of the pan: rich gold, redder gold deep in its folds.
NUGGET_DEEP = (170, 96, 14)


def gold_nugget():
    """Gold Rush Express' nugget, where the set's rock turned gold read as a flat yellow stone: a heavy lump of gold
    worn smooth by the river, its lobes swelling out of one another with soft creases between them, each lobe lit on
    its own upper left and shining hard at its crown, pitted with small hollows that catch a light in their far lip,
    and warm light thrown back up into its underside."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    # Its outline: lobes pressed together into one lump, broad at its foot and lower to the right.
    lump = paint.polygon(size, _curve([(middle - 100, 156), (middle - 94, 86), (middle - 60, 50), (middle - 22, 58),
                                       (middle + 6, 24), (middle + 52, 24), (middle + 84, 62), (middle + 106, 110),
                                       (middle + 108, 168), (middle + 84, 214), (middle + 36, 234),
                                       (middle - 18, 224), (middle - 66, 232), (middle - 98, 206)], 8))
    paint.shadow(image, lump, 7, 8, 0.55)
    _lit(image, lump, darker(NUGGET, 0.22), shade=0.85, light=0.3, soft=22, shine=0)
    # The big lobes, each a swelling of its own: lit on its upper left and turned down into deep red gold at its
    # lower right, so that the lump stands in heavy relief.
    for x, y, rx, ry in ((-56, 118, 48, 62), (-4, 84, 46, 56), (46, 74, 44, 50), (66, 150, 44, 56),
                         (10, 176, 50, 48), (-50, 198, 44, 32)):
        whole = _oval(size, middle + x - rx, y - ry, middle + x + rx, y + ry)
        lobe = paint.both(lump, whole)
        crown = paint.blurred(_oval(size, middle + x - rx * 0.9, y - ry * 0.9, middle + x + rx * 0.45,
                                    y + ry * 0.35), rx * 0.3)
        paint.fill(image, paint.both(lobe, crown), lighter(NUGGET, 0.3), 0.85)
        inner = _oval(size, middle + x - rx * 1.15, y - ry * 1.2, middle + x + rx * 0.7, y + ry * 0.65)
        paint.fill(image, paint.both(lump, paint.blurred(paint.without(whole, inner), 8)), NUGGET_DEEP, 0.85)
    # The smaller knobs and crags that crowd its skin, each with its own light and its own shade, as gold poured
    # and hammered by the river is: a lump of metal, not a smooth stone.
    chance = random.Random(46)
    knobs = []
    for _ in range(26):
        x, y = chance.uniform(-86, 92), chance.uniform(44, 222)
        r = chance.uniform(8, 17)
        knobs.append((x, y, r * chance.uniform(0.8, 1.2), r))
    for x, y, rx, ry in knobs:
        whole = paint.both(lump, _oval(size, middle + x - rx, y - ry, middle + x + rx, y + ry))
        top = _oval(size, middle + x - rx * 1.1, y - ry * 1.1, middle + x + rx * 0.5, y + ry * 0.4)
        paint.fill(image, paint.blurred(paint.without(whole, top), 3), darker(NUGGET_DEEP, 0.15), 0.7)
        paint.fill(image, paint.both(whole, paint.blurred(top, rx * 0.3)), lighter(NUGGET, 0.4), 0.6)
    # The creases where the lobes meet, dark in their depth and lit along their far lips.
    creases = ([(middle - 26, 64), (middle - 22, 110), (middle - 34, 160), (middle - 26, 212)],
               [(middle + 26, 40), (middle + 22, 96), (middle + 30, 122)],
               [(middle - 34, 160), (middle + 2, 140), (middle + 30, 122), (middle + 74, 100)],
               [(middle + 40, 190), (middle + 62, 176), (middle + 90, 186)])
    deep = paint.both(lump, paint.blurred(paint.stroke(size, 12, *creases), 6))
    paint.fill(image, deep, darker(NUGGET_DEEP, 0.3), 0.75)
    lips = paint.both(lump, paint.without(paint.blurred(paint.shifted(paint.stroke(size, 6, *creases), 7, 5), 4), deep))
    paint.fill(image, lips, lighter(NUGGET, 0.4), 0.45)
    # Pits worn into its skin, each shaded with a lit far lip.
    for _ in range(9):
        x, y, r = chance.uniform(-80, 90), chance.uniform(60, 214), chance.uniform(2.5, 4)
        pit = paint.both(lump, _oval(size, middle + x - r, y - r * 0.8, middle + x + r, y + r * 0.8))
        paint.fill(image, paint.blurred(pit, 0.8), darker(NUGGET_DEEP, 0.15), 0.75)
        lip = _oval(size, middle + x - r + 1, y - r * 0.8 + 1.5, middle + x + r + 1, y + r * 0.8 + 1.5)
        paint.fill(image, paint.both(lump, paint.without(lip, pit)), lighter(NUGGET, 0.6), 0.75)
    # Light thrown back up into its underside from the pan, a rim of it along the lower right edge, and the hard
    # shine at the crown of each lobe and of the knobs that face the light.
    paint.fill(image, paint.both(lump, paint.blurred(_oval(size, middle - 90, 206, middle + 100, 260), 14)),
               (255, 150, 40), 0.45)
    rim = paint.both(lump, ImageChops.invert(paint.blurred(paint.shifted(lump, -5, -5), 3)))
    paint.fill(image, rim, (255, 200, 110), 0.55)
    for x, y, rx, ry in ((-64, 96, 12, 17), (-12, 62, 11, 13), (38, 52, 10, 11), (72, 138, 7, 10), (2, 160, 8, 7)):
        shine = _oval(size, middle + x - rx, y - ry, middle + x + rx, y + ry)
        paint.fill(image, paint.both(lump, paint.blurred(shine, rx * 0.35)), WHITE, 0.9)
    for x, y, rx, ry in knobs:
        if x + y < 150:
            glint = _oval(size, middle + x - rx * 0.55, y - ry * 0.6, middle + x - rx * 0.1, y - ry * 0.2)
            paint.fill(image, paint.both(lump, paint.blurred(glint, 1.2)), (255, 250, 225), 0.8)
    for x, y, r in ((-60, 90, 18), (40, 48, 13)):
        spark = paint.polygon(size, paint.star_points((middle + x, y), r, r * 0.16, 4))
        paint.fill(image, paint.blurred(spark, 0.8), WHITE, 0.95)
    return image.crop(image.getbbox())


# The maize of the rain forest's temple: kernels of its four colours, husks of green and a band of jade beads.
MAIZE_KERNELS = ((236, 196, 60), (180, 40, 36), (44, 60, 150), (240, 232, 210))
HUSK, JADE = (96, 150, 70), (40, 170, 120)
# The crop that the saucers came down for, glowing violet and teal in husks of an unearthly green; and the field's
# ripe ear at harvest, gold and orange in dry husks, pecked by the crows.
ALIEN_KERNELS, ALIEN_HUSK, ALIEN_GLOW = ((150, 90, 240), (60, 220, 210), (190, 140, 255)), (120, 200, 60), (120, 255, 220)
HARVEST_KERNELS, STRAW, TWINE = ((240, 170, 40), (226, 140, 30), (250, 196, 70)), (206, 176, 110), (150, 100, 60)


def _maize_girth(u):
    """The ear's width along it, from its blunt foot (-1) to its narrower rounded tip (1), as a share of its widest."""
    return math.sqrt(max(0.0, 1 - (u / 1.0) ** 2)) ** 0.6 * (1 - 0.25 * max(u, 0))


def _ear(kernels, husk, band, glow=None, pecked=0):
    """An ear of maize leaning right, its kernels in rows of `kernels`' colours, its husks of `husk` peeled back from
    its foot in two blades, and tied where they meet the stalk: `band` "beads" of jade or "twine". A `glow` lights the
    kernels from within and haloes the ear; `pecked` kernels are gone from it, the cob showing in their holes."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    lean = math.radians(18)
    cx, cy, long, wide = SIDE * 0.53, SIDE * 0.44, SIDE * 0.37, SIDE * 0.22

    def at(u, v):
        """A point of the ear: `u` along it from its middle (-1 foot, 1 tip), `v` across it (-1 left, 1 right)."""
        x, y = v * wide * _maize_girth(u), -u * long
        return (cx + x * math.cos(lean) - y * math.sin(lean), cy + x * math.sin(lean) + y * math.cos(lean))

    outline = [at(u / 20, side) for side in (-1, 1) for u in (range(-20, 21) if side < 0 else range(20, -21, -1))]
    ear = paint.polygon(size, outline)
    if glow:
        paint.fill(image, paint.blurred(ear, 14), glow, 0.9)
    paint.shadow(image, ear, 6, 6, 0.5)
    paint.fill(image, ear, darker(kernels[0], 0.55))
    chance, birds = random.Random(7), random.Random(11)
    gone = set(birds.sample([(row, column) for row in range(-9, 10) for column in range(-3, 4)], pecked))
    for row in range(-9, 10):
        u = row / 10
        for column in range(-3, 4):
            v = column / 3.5 + (0.07 if row % 2 else -0.07)
            x, y = at(u, v)
            r = wide * _maize_girth(u) * 0.16
            if abs(v) > 0.92:
                continue
            kernel = paint.both(ear, _oval(size, x - r * 1.1, y - r * 0.95, x + r * 1.1, y + r * 0.95))
            color = chance.choice(kernels)
            if (row, column) in gone:
                # A pecked kernel: its hole in the cob, dark at its upper edge and the cob's pale pith inside.
                paint.fill(image, kernel, (58, 32, 20))
                paint.fill(image, paint.both(kernel, paint.shifted(kernel, 0, r * 0.9)), (170, 130, 90), 0.8)
                continue
            paint.fill(image, kernel, paint.gradient(size, lighter(color, 0.25), darker(color, 0.15 + 0.3 * (v + 1) / 2)))
            if glow:
                paint.fill(image, paint.both(kernel, paint.blurred(_oval(size, x - r * 0.5, y - r * 0.5, x + r * 0.5,
                                                                         y + r * 0.5), r * 0.4)), lighter(color, 0.7), 0.8)
            paint.fill(image, _oval(size, x - r * 0.6, y - r * 0.7, x - r * 0.05, y - r * 0.2), WHITE, 0.45)
    shade = paint.without(ear, paint.shifted(ear, -wide * 0.5, -4))
    paint.fill(image, paint.blurred(shade, 8), INK, 0.35)
    # The husks, peeled back from the foot: one down each side and one behind, lit on their upper left.
    foot = at(-1.02, 0)
    for spread, reach, tone in ((-1, 1.0, 1.0), (1, 0.9, 0.8)):
        tip = (foot[0] + spread * SIDE * 0.36, foot[1] - SIDE * 0.24 * reach)
        out = (foot[0] + spread * SIDE * 0.3, foot[1] + SIDE * 0.02)
        inner = at(-0.7, spread * 0.9)
        blade = paint.polygon(size, _curve([foot, out, tip, inner], 10))
        paint.shadow(image, blade, 3, 3, 0.4)
        _lit(image, blade, darker(husk, 1 - tone) if tone < 1 else husk, shade=0.5, light=0.45, soft=5, shine=0.3)
        paint.fill(image, paint.both(blade, paint.stroke(size, 2, [foot, ((out[0] + tip[0]) / 2, (out[1] + tip[1]) / 2)])),
                   darker(husk, 0.45), 0.7)
    stalk = paint.polygon(size, [(foot[0] - 12, foot[1]), (foot[0] + 12, foot[1]), (foot[0] + 2, SIDE - 6), (foot[0] - 16, SIDE - 8)])
    _lit(image, stalk, darker(husk, 0.2), shade=0.5, light=0.4, soft=4)
    if band == "beads":
        for k in range(-3, 4):
            bx, by = foot[0] + k * 9, foot[1] + 2 + abs(k) * 1.5
            bead = _oval(size, bx - 6, by - 6, bx + 6, by + 6)
            _lit(image, bead, JADE, shade=0.5, light=0.5, soft=2, shine=0.5)
    elif band == "twine":
        for k in (-4, 4):
            cord = paint.stroke(size, 5, [(foot[0] - 26, foot[1] + k - 2), (foot[0] + 26, foot[1] + k + 3)])
            paint.shadow(image, cord, 2, 2, 0.5)
            _lit(image, cord, TWINE, shade=0.5, light=0.5, soft=2, shine=0)
        paint.fill(image, paint.stroke(size, 3, [(foot[0] + 22, foot[1] + 6), (foot[0] + 34, foot[1] + 28)],
                                       [(foot[0] + 24, foot[1] + 6), (foot[0] + 18, foot[1] + 30)]), TWINE)
    return image.crop(image.getbbox())


def temple_maize():
    """An ear of the temple's maize, its kernels in rows of gold, red, deep blue and white as the rain forest's
    farmers grow it, its husks of green and a band of jade beads tied round them where they meet the stalk."""
    return _ear(MAIZE_KERNELS, HUSK, "beads")


def alien_maize():
    """Alien Acres' crop from the stars: an ear whose kernels glow violet and teal from within in husks of an
    unearthly green, haloed in its own light."""
    return _ear(ALIEN_KERNELS, ALIEN_HUSK, None, glow=ALIEN_GLOW)


def harvest_maize():
    """Crow's Harvest's ear at harvest: ripe gold and orange in husks dried to straw, tied with twine for the
    hanging, a score of its kernels pecked out by the crows."""
    return _ear(HARVEST_KERNELS, STRAW, "twine", pecked=20)


ASH, STEEL_EDGE, RUNE_GLOW = (132, 92, 56), (226, 232, 242), (150, 226, 255)
# The heads of axes, drawn upright on the haft's left with their edges to the left: the north's bearded head, long in
# its beard below the edge, and the woodsman's felling head, a broad wedge flaring evenly above and below its eye.
AXE_HEADS = {"bearded": [(140, 40), (118, 38), (84, 30), (40, 14), (26, 66), (34, 124), (54, 180), (82, 132), (106, 100),
                         (118, 92), (140, 94)],
             "felling": [(140, 42), (112, 40), (78, 30), (40, 10), (28, 56), (40, 104), (78, 86), (112, 78), (140, 78)]}


def axe(head, iron, haft, wrap=None, runes=None, heat=None, poll=False):
    """An axe held aslant, where the set's is a toy's with a pink head: a `head` of `iron` (one of `AXE_HEADS`), its
    edge ground bright, on a haft of `haft` wood, bound at the grip in `wrap` leather if any; `runes` cut into its
    cheek glow in that colour, a `heat` lights its edge as steel fresh from the forge, and a `poll` gives its back a
    heavy block for driving wedges, as a woodsman's has."""
    wide = SIDE * 3 // 2  # Drawn upright on a wider canvas, then turned aslant and fitted to the picture.
    size, dx = (wide, wide), SIDE // 4
    image = paint.canvas(*size)

    def moved(points):
        return [(x + dx, y + dx) for x, y in points]

    shaft = paint.rounded(size, 8, (120 + dx, 30 + dx, wide - 138 - dx, 6 + dx))
    blade = paint.polygon(size, moved(_curve(AXE_HEADS[head], 6)))
    back = paint.rounded(size, 4, (136 + dx, 44 + dx, wide - (172 if poll else 158) - dx, wide - (84 if poll else 90) - dx))
    edge = paint.without(blade, paint.shifted(blade, 12, 0))
    grip = paint.both(shaft, paint.polygon(size, [(0, 186 + dx), (wide, 186 + dx), (wide, 236 + dx), (0, 236 + dx)]))
    straps = paint.both(grip, paint.stroke(size, 2.5, *[[(0, y + dx), (wide, y + dx)] for y in range(190, 236, 9)]))
    cuts = paint.canvas(*size)
    if runes:
        for x, y, k in ((58, 62, 0), (80, 52, 1), (70, 100, 3)):
            paint.fill(cuts, paint.stroke(size, 4.5, moved([(x + u * 14, y + v * 24) for u, v in bolts.RUNES[k]])), runes)
    shaft, blade, back, edge, grip, straps, cut = (mask.rotate(-56, center=(wide / 2, wide / 2))
                                                   for mask in (shaft, blade, back, edge, grip, straps,
                                                                paint.both(blade, cuts.getchannel("A"))))
    for mask in (shaft, blade, back):
        paint.shadow(image, mask, 4, 5, 0.5)
    _lit(image, shaft, haft, shade=0.5, light=0.45, soft=4, shine=0.2)
    if wrap:
        _lit(image, grip, wrap, shade=0.5, light=0.4, soft=3, shine=0)
        paint.fill(image, straps, darker(wrap, 0.45), 0.8)
    _lit(image, ImageChops.lighter(blade, back), iron, shade=0.5, light=0.4, soft=6, shine=0.2)
    if heat:
        glow = paint.without(blade, paint.shifted(blade, 34, 0))
        paint.fill(image, paint.blurred(glow, 10), heat, 0.8)
        paint.fill(image, paint.blurred(edge, 6), lighter(heat, 0.4), 0.9)
    _lit(image, edge, lighter(heat, 0.6) if heat else STEEL_EDGE, shade=0.3, light=0.7, soft=3, shine=0.4)
    if runes:
        paint.fill(image, paint.blurred(cut, 4), runes, 0.8)
        paint.fill(image, cut, lighter(runes, 0.5))
    image = image.crop(image.getbbox())
    scale = SIDE / max(image.size)
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)


# Viking Axes' bearded axe of the north, its iron head dark and long in the beard, runes cut into its cheek glowing ice
# blue, on a haft of ash bound in leather at the grip.
rune_axe = _finished(functools.partial(axe, "bearded", (70, 76, 90), ASH, (92, 56, 34), RUNE_GLOW))
# Werewolf Moon's woodsman's axe, a felling head of dark blued iron worn bright at its edge over a block of a poll, on
# a long haft of pale hickory dark with handling at its grip.
wood_axe = _finished(functools.partial(axe, "felling", (84, 90, 106), (188, 146, 96), (104, 76, 52), poll=True))
# Storm Hammer's war axe of the thunder god's men, a bearded head of bright steel cut with runes that glow the gold of
# his lightning, on a haft of dark oak bound in storm-blue leather.
storm_axe = _finished(functools.partial(axe, "bearded", (142, 152, 172), (96, 62, 40), (44, 66, 128), (255, 214, 90)))
# Ember Forge's axe fresh from the anvil, a felling head of black iron whose edge still glows orange from the fire, on
# a haft of smoked oak bound in dark leather.
forge_axe = _finished(functools.partial(axe, "felling", (58, 54, 56), (122, 78, 48), (70, 42, 30), heat=(255, 112, 28)))
# Jack's woodcutter's axe for the beanstalk, a felling head of polished steel on a haft of golden beech bound in leaf
# green at the grip.
jack_axe = _finished(functools.partial(axe, "felling", (150, 160, 178), (214, 166, 92), (78, 136, 56)))


WING = (236, 240, 250)  # The white of a Valkyrie's wings.


def crossed_swords(blade, guard, grip, leaf, glow=None):
    """Two swords crossed at their blades' middles, points up, lit from the upper left: of `blade` metal with a
    ridge down its middle, a `leaf` blade swelling towards its point as the hoplite's short sword does where a
    straight one runs even to its point; a guard of `guard` metal, a bar or, with a `glow`, a pair of white wings
    swept up from the grip; a grip bound in `grip` leather and a round pommel of the guard's metal. A `glow` lights the blades' edges in
    that colour, as a Valkyrie's steel catches the sky."""
    wide = SIDE * 3 // 2  # Each drawn upright in the middle of a wider canvas, then turned and fitted to the picture.
    size, middle = (wide, wide), wide / 2
    image = paint.canvas(*size)
    tip, hilt, end = 30, 250, 330  # The point, the guard and the pommel down the upright sword.
    if leaf:
        edge = _curve([(middle, tip), (middle + 18, 80), (middle + 23, 130), (middle + 15, 200), (middle + 12, hilt)], 6)
    else:
        edge = _curve([(middle, tip), (middle + 16, 64), (middle + 17, 120), (middle + 17, hilt)], 6)
    sword = paint.polygon(size, edge + [(2 * middle - x, y) for x, y in reversed(edge)])
    near = paint.polygon(size, [(x, y) for x, y in edge] + [(middle, hilt), (middle, tip)])
    ridge = paint.stroke(size, 3, [(middle, tip + 14), (middle, hilt - 6)])
    if glow:
        # Each wing three feathers fanned up and out from the guard, the longest lowest.
        feathers = []
        for side in (-1, 1):
            for length, angle in ((60, 14), (50, 34), (40, 54)):
                a = math.radians(angle)
                ux, uy, root = side * math.cos(a), -math.sin(a), (middle + side * 10, hilt + 8)
                feathers.append([(root[0] + ux * length * t - uy * 17 * math.sin(math.pi * t) * (1 - 0.4 * t),
                                  root[1] + uy * length * t + ux * 17 * math.sin(math.pi * t) * (1 - 0.4 * t))
                                 for t in (step / 12 for step in range(13))] +
                                [(root[0] + ux * length * t + uy * 9 * math.sin(math.pi * t),
                                  root[1] + uy * length * t - ux * 9 * math.sin(math.pi * t))
                                 for t in (step / 12 for step in range(12, -1, -1))])
        bar = paint.polygon(size, *feathers, [(middle - 14, hilt + 2), (middle + 14, hilt + 2), (middle + 12, hilt + 18),
                                              (middle - 12, hilt + 18)])
    else:
        bar = paint.polygon(size, [(middle - 46, hilt), (middle + 46, hilt), (middle + 40, hilt + 16), (middle - 40, hilt + 16)])
    handle = paint.polygon(size, [(middle - 9, hilt + 14), (middle + 9, hilt + 14), (middle + 8, end - 14), (middle - 8, end - 14)])
    wraps = paint.both(handle, paint.stroke(size, 2.5, *[[(0, y), (wide, y + 4)] for y in range(hilt + 20, end - 14, 9)]))
    pommel = _oval(size, middle - 16, end - 24, middle + 16, end + 6)
    for turn in (38, -38):
        masks = [mask.rotate(turn, center=(middle, 150), resample=Image.BICUBIC)
                 for mask in (sword, near, ridge, bar, handle, wraps, pommel)]
        one, lit_side, crest, cross, held, bound, knob = masks
        for mask in (one, cross, held, knob):
            paint.shadow(image, mask, 4, 5, 0.5)
        if glow:
            halo = paint.canvas(*size)
            paint.fill(halo, paint.blurred(one, 10), glow, 0.55)
            image.alpha_composite(halo)
        _lit(image, one, blade, shade=0.55, light=0.45, soft=5, shine=0.3)
        paint.fill(image, lit_side, lighter(blade, 0.35), 0.35)
        paint.fill(image, crest, darker(blade, 0.35), 0.7)
        if glow:
            paint.fill(image, paint.both(one, paint.without(paint.blurred(one, 2), paint.shifted(one, 3, 3))),
                       lighter(glow, 0.5), 0.8)
        _lit(image, held, grip, shade=0.5, light=0.4, soft=3, shine=0.1)
        paint.fill(image, bound, darker(grip, 0.45), 0.8)
        _lit(image, cross, WING if glow else guard, shade=0.55, light=0.45, soft=4, shine=0.35)
        _lit(image, knob, guard, shade=0.55, light=0.45, soft=4, shine=0.4)
    image = image.crop(image.getbbox())
    scale = SIDE / max(image.size)
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)


def top_hat(silk, band, trim="plain", tilt=0, tuck=None, stripe=None):
    """A top hat of `silk`, its crown turned to a sheen down its height and flared a little to its top, over a brim
    curled up at its sides, its `band` of ribbon round the crown's foot: `plain`, set with a row of cut `stones`, or
    woven in `plaid`; a `star` of gold on its front, a gold `buckle`, or brass-rimmed `goggles` pushed up onto it
    under a cog on the crown; `tuck` a card tucked in its band (a sprig of `clover` there); its crown striped down
    its height in `stripe`, as a tent's canvas is. Tilted `tilt` degrees, as a hatter wears it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle = SIDE / 2
    crown = paint.polygon(size, [(middle - 52, 40), (middle + 52, 40), (middle + 46, 200), (middle - 46, 200)])
    top = _oval(size, middle - 52, 28, middle + 52, 52)
    brim = _oval(size, 18, 178, SIDE - 18, 232)
    whole = ImageChops.lighter(ImageChops.lighter(crown, top), brim)
    paint.shadow(image, whole, 5, 6, 0.55)
    paint.fill(image, brim, paint.gradient(size, lighter(silk, 0.3), silk, darker(silk, 0.45)))
    paint.fill(image, paint.without(brim, paint.shifted(brim, 0, 3)), lighter(silk, 0.55), 0.6)
    paint.fill(image, crown, _lathe(size, middle - 52, middle + 52, silk))
    if stripe:
        # Stripes that follow the crown's taper, narrowing from its top to its foot, turned as the silk is.
        for k in (-3, -1, 1, 3):
            left, right = (k - 0.5) / 7, (k + 0.5) / 7
            band_mask = paint.polygon(size, [(middle + left * 104, 40), (middle + right * 104, 40),
                                             (middle + right * 92, 200), (middle + left * 92, 200)])
            paint.fill(image, paint.both(crown, band_mask), _lathe(size, middle - 52, middle + 52, stripe))
    paint.fill(image, top, paint.radial(size, lighter(silk, 0.35), darker(silk, 0.2)))
    paint.fill(image, paint.without(top, paint.shifted(top, 0, -3)), lighter(silk, 0.6), 0.7)
    ribbon = paint.both(crown, _rows(160, 200))
    paint.fill(image, ribbon, _lathe(size, middle - 50, middle + 50, band))
    if trim == "stones":
        for x in range(round(middle - 36), round(middle + 37), 18):
            stone = paint.polygon(size, [(x, 168), (x + 7, 180), (x, 192), (x - 7, 180)])
            paint.fill(image, stone, paint.gradient(size, WHITE, (200, 230, 255), (120, 160, 220)))
            paint.fill(image, paint.polygon(size, paint.star_points((x - 2, 175), 5, 1, 4)), WHITE)
    elif trim == "plaid":
        for x in range(round(middle - 60), round(middle + 60), 14):
            paint.fill(image, paint.both(ribbon, paint.stroke(size, 4, [(x, 160), (x, 200)])), darker(band, 0.45), 0.6)
        for y in (170, 188):
            paint.fill(image, paint.both(ribbon, paint.stroke(size, 3, [(0, y), (SIDE, y)])), lighter(band, 0.5), 0.6)
    paint.fill(image, paint.both(ribbon, paint.without(_rows(160, 200), paint.shifted(_rows(160, 200), 0, 2))),
               lighter(band, 0.5), 0.6)
    if trim == "star":
        star = paint.polygon(size, paint.star_points((middle, 180), 17, 7))
        paint.shadow(image, star, 2, 2, 0.5)
        paint.fill(image, star, paint.gradient(size, lighter(GOLD, 0.6), GOLD, darker(GOLD, 0.3)))
    elif trim == "buckle":
        # A square buckle of gold on the band's front, its tongue through it.
        frame = paint.without(paint.rounded(size, 4, (middle - 22, 158, middle - 22, SIDE - 202)),
                              paint.rounded(size, 2, (middle - 13, 166, middle - 13, SIDE - 194)))
        paint.shadow(image, frame, 2, 2, 0.55)
        paint.fill(image, frame, paint.gradient(size, lighter(GOLD, 0.6), GOLD, darker(GOLD, 0.4)))
        paint.fill(image, paint.without(frame, paint.shifted(frame, 0, 2)), WHITE, 0.6)
        paint.fill(image, paint.stroke(size, 4, [(middle - 16, 180), (middle + 6, 180)]), darker(GOLD, 0.2))
    elif trim == "goggles":
        # Brass-rimmed goggles pushed up onto the band, their lenses of amber glass catching the light, and a cog
        # riveted on the crown above them.
        for lens_x in (middle - 22, middle + 22):
            rim = _oval(size, lens_x - 19, 161, lens_x + 19, 199)
            glass = _oval(size, lens_x - 13, 167, lens_x + 13, 193)
            paint.shadow(image, rim, 2, 3, 0.6)
            paint.fill(image, rim, paint.gradient(size, lighter(band, 0.6), band, darker(band, 0.45)))
            paint.fill(image, glass, paint.radial(size, (255, 206, 110), (150, 70, 20)))
            paint.fill(image, _oval(size, lens_x - 9, 170, lens_x - 1, 178), WHITE, 0.55)
        paint.fill(image, paint.stroke(size, 5, [(middle - 4, 180), (middle + 4, 180)]), darker(band, 0.2))
        teeth = [paint.around((middle - 16, 104), 22 if k % 2 else 16, k * 22.5 + 11) for k in range(16)]
        cog = paint.without(paint.polygon(size, teeth), _oval(size, middle - 22, 98, middle - 10, 110))
        paint.shadow(image, cog, 2, 3, 0.55)
        paint.fill(image, cog, paint.gradient(size, lighter(band, 0.55), band, darker(band, 0.4)))
        paint.fill(image, paint.without(cog, paint.shifted(cog, 1, 2)), WHITE, 0.5)
    if tuck == "clover":
        # A sprig of three-leaved clover tucked in the band beside the buckle.
        stem = paint.stroke(size, 3, [(middle + 34, 196), (middle + 40, 168), (middle + 36, 150)])
        paint.fill(image, stem, (40, 110, 40))
        for angle in (-90, 30, 150):
            leaf = paint.polygon(size, paint.star_points(paint.around((middle + 36, 140), 10, angle), 11, 11, 12))
            paint.shadow(image, leaf, 1.5, 2, 0.5)
            paint.fill(image, leaf, paint.gradient(size, (140, 220, 100), (50, 160, 60), (24, 100, 40)))
    elif tuck:
        card = paint.polygon(size, [(middle + 4, 124), (middle + 48, 116), (middle + 54, 176), (middle + 10, 184)])
        paint.shadow(image, card, 2, 3, 0.5)
        paint.fill(image, card, (246, 238, 214))
        words = paint.lettering(tuck, 17 if len(tuck) > 1 else 34, (170, 40, 40), outline=0).rotate(8, expand=True, resample=Image.BICUBIC)
        paint.place(image, words, (middle + 29, 144))
    paint.gloss(image, crown, 0.3, 0.4)
    if tilt:
        image = image.rotate(-tilt, resample=Image.BICUBIC, center=(middle, 200))
    return image.crop(image.getbbox())


def megaphone(body, rim, stripe=None):
    """A megaphone held out and up: a cone of `body` from its mouthpiece to a wide bell rimmed in `rim`, dark inside,
    ringed with `stripe`s along its length; a grip and trigger beneath."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    cone = paint.polygon(size, [(36, 116), (196, 62), (196, 194), (36, 140)])
    mouth = paint.rounded(size, 6, (18, 112, SIDE - 44, SIDE - 144))
    bell = _oval(size, 180, 58, 226, 198)
    grip = paint.polygon(size, _curve([(86, 140), (112, 134), (118, 196), (100, 210), (84, 204)], 6))
    whole = ImageChops.lighter(ImageChops.lighter(cone, mouth), ImageChops.lighter(bell, grip))
    paint.shadow(image, whole, 5, 6, 0.55)
    paint.fill(image, grip, paint.gradient(size, (70, 70, 80), (40, 40, 48), (20, 20, 26)))
    paint.fill(image, paint.polygon(size, [(104, 146), (118, 150), (112, 170), (102, 166)]), (170, 30, 30))
    paint.fill(image, cone, paint.gradient(size, lighter(body, 0.5), body, darker(body, 0.4)))
    if stripe:
        for x in (72, 108, 144):
            paint.fill(image, paint.both(cone, paint.stroke(size, 12, [(x, 0), (x + 8, SIDE)])), stripe)
    paint.fill(image, paint.both(cone, paint.stroke(size, 10, [(40, 122), (192, 70)])), WHITE, 0.35)  # Its shine.
    paint.fill(image, mouth, paint.gradient(size, (90, 90, 100), (40, 40, 48)))
    paint.fill(image, bell, paint.gradient(size, lighter(rim, 0.4), rim, darker(rim, 0.4)))
    inside = _oval(size, 190, 70, 222, 186)
    paint.fill(image, inside, paint.radial(size, (40, 36, 44), (10, 10, 14)))
    paint.fill(image, paint.without(bell, paint.shifted(bell, -3, 0)), lighter(rim, 0.6), 0.7)
    image = image.rotate(24, resample=Image.BICUBIC, center=(SIDE / 2, SIDE / 2))
    return image.crop(image.getbbox())


# Each machine's own top hat, where three showed the set's: Diamond Strike's of black silk with a band of diamonds,
# Mad Tea Party's hatter's hat of moss green, its band plaid and a card tucked in it, worn askew, and Circus
# Cannon's ringmaster's hat of scarlet with a gold band and star; and each its own megaphone, where two showed the
# set's: Golden Goal's supporter's, white ringed in the team's green, its bell green, and Election Night's campaign
# megaphone in red ringed white, its bell blue.
TOP_HATS = {"🎩‍💎": ((30, 28, 36), (200, 206, 220), "stones", 0, None),
            "🎩‍🫖": ((54, 104, 70), (200, 120, 40), "plaid", 10, "10/6"),
            "🎩‍🎪": ((200, 26, 36), GOLD, "star", 0, None),
            "🎩‍⚙️": ((78, 48, 34), (206, 154, 64), "goggles", 0, None),
            "🎩‍🔍": ((112, 114, 124), (30, 30, 36), "plain", -8, "?"),
            "🎩‍🍀": ((36, 132, 62), (28, 28, 30), "buckle", 0, "clover"),
            "🎩‍🤡": ((120, 40, 150), GOLD, "plain", 8, None, (255, 200, 70))}
MEGAPHONES = {"📣‍⚽": ((244, 244, 240), (40, 150, 70), (40, 150, 70)),
              "📣‍🗳️": ((214, 36, 44), (40, 70, 170), (250, 250, 250))}


MOON, NIGHT = (250, 244, 206), (34, 22, 44)
SILVER_MOON, FROST_GLOW, RIDGE_NIGHT = (238, 242, 250), (170, 204, 255), (22, 26, 44)
RIDGE_FUR, RIDGE_PALE, RIDGE_SLATE = (84, 90, 112), (184, 188, 202), (46, 52, 76)


def _full_moon(moon, glow):
    """A full moon in a glow of `glow`, its seas soft, its far limb dimmed and its near one lit: the ground that a
    machine's figure crosses in black."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    halo = paint.canvas(*size)
    paint.fill(halo, paint.blurred(_oval(size, 18, 18, SIDE - 18, SIDE - 18), 10), glow, 0.7)
    image.alpha_composite(halo)
    disc = _oval(size, 26, 26, SIDE - 26, SIDE - 26)
    paint.fill(image, disc, paint.radial(size, lighter(moon, 0.5), darker(moon, 0.12)))
    for x, y, r in ((92, 92, 26), (150, 70, 18), (170, 150, 30), (100, 170, 16), (204, 110, 12)):
        paint.fill(image, paint.both(disc, paint.blurred(_oval(size, x - r, y - r * 0.8, x + r, y + r * 0.8), 5)),
                   darker(moon, 0.25), 0.45)
    paint.fill(image, paint.both(disc, paint.without(disc, paint.shifted(disc, -14, -14))), darker(moon, 0.35), 0.5)
    paint.fill(image, paint.both(disc, paint.blurred(_oval(size, 40, 36, 150, 130), 20)), WHITE, 0.35)
    return image


def _across_moon(image, figure, ink, moon):
    """A figure in `ink` across the moon, the moon's light along its upper edges."""
    paint.fill(image, figure, ink)
    paint.fill(image, paint.without(figure, paint.shifted(figure, 2, 2)), lighter(moon, 0.2), 0.5)


WITCH_CLOAK, WITCH_DRESS, WITCH_SKIN, WITCH_HAIR = (104, 48, 150), (48, 30, 70), (150, 196, 110), (214, 84, 40)
BROOM_WOOD, BROOM_STRAW, WITCH_HAT = (140, 92, 50), (222, 178, 92), (40, 28, 52)


def witch_moon():
    """Witch's Brew's moon: a full moon of pale gold in a green glow, and the witch riding her broomstick up across it
    to the right, lit by the moon behind her and the brew's green light before her: a cloak of plum streaming back
    from her shoulders, her green face in profile with its hooked nose under a black hat banded in violet, its tip
    bent back, her red hair flying, her striped stocking and pointed boot along the broom, and the broom of lit wood
    with its bristles of straw bound in violet."""
    size = (SIDE, SIDE)
    image = _full_moon(MOON, (190, 255, 150))
    # The broom, flying up to the right across the disc, its bristles fanned out behind.
    handle = paint.stroke(size, 7, [(50, 184), (136, 152), (236, 114)])
    _lit(image, handle, BROOM_WOOD, shade=0.5, light=0.5, soft=3, shine=0.2)
    bristles = paint.polygon(size, _curve([(58, 182), (18, 156), (2, 176), (8, 206), (26, 214), (60, 194)], 5))
    paint.shadow(image, bristles, 3, 2, 0.4)
    _lit(image, bristles, BROOM_STRAW, shade=0.55, light=0.45, soft=6, shine=0.15)
    paint.fill(image, paint.both(bristles, paint.stroke(size, 1.5, *[[(58, 188), (6 + 3 * step, 160 + 9 * step)]
                                                                     for step in range(7)])), darker(BROOM_STRAW, 0.45), 0.75)
    band = paint.polygon(size, [(52, 176), (62, 172), (70, 192), (60, 196)])
    _lit(image, band, WITCH_CLOAK, shade=0.4, light=0.5, soft=2, shine=0.3)
    # Her cloak, streaming back from her shoulders in the wind of her flight, its folds drawn out behind.
    cloak = paint.polygon(size, _curve([(156, 100), (126, 98), (92, 106), (60, 114), (74, 126), (64, 140), (96, 142),
                                        (128, 146), (150, 138)], 5))
    paint.shadow(image, cloak, 4, 3, 0.45)
    _lit(image, cloak, WITCH_CLOAK, shade=0.6, light=0.45, soft=8, shine=0.15)
    paint.fill(image, paint.both(cloak, paint.blurred(paint.stroke(size, 2, [(146, 108), (104, 116), (72, 122)],
                                                                  [(146, 124), (110, 132), (80, 138)]), 1.2)), darker(WITCH_CLOAK, 0.5), 0.7)
    # Her body leaning into the flight, a leg along the broom in a striped stocking and a pointed boot, and her arm
    # reaching forward to grip the handle.
    body = paint.polygon(size, _curve([(132, 152), (146, 150), (166, 132), (172, 108), (160, 96), (146, 104), (134, 128)], 4))
    _lit(image, body, WITCH_DRESS, shade=0.5, light=0.5, soft=6, shine=0.2)
    leg = paint.stroke(size, 9, [(146, 146), (176, 152), (196, 146)])
    _lit(image, leg, (60, 150, 80), shade=0.4, light=0.4, soft=3, shine=0.1)
    paint.fill(image, paint.both(leg, paint.stroke(size, 3, *[[(152 + 8 * k, 140), (150 + 8 * k, 160)] for k in range(6)])),
               WITCH_DRESS, 0.9)
    boot = paint.polygon(size, _curve([(190, 140), (204, 138), (220, 128), (214, 142), (200, 152), (188, 152)], 3))
    _lit(image, boot, WITCH_HAT, shade=0.4, light=0.6, soft=3, shine=0.35)
    arm = paint.stroke(size, 8, [(164, 108), (182, 126), (194, 134)])
    _lit(image, arm, WITCH_DRESS, shade=0.4, light=0.5, soft=3, shine=0.2)
    hand = _oval(size, 188, 128, 202, 140)
    _lit(image, hand, WITCH_SKIN, shade=0.4, light=0.5, soft=3, shine=0.25)
    # Her head in profile, turned up the way she flies: a green face with its hooked nose and pointed chin, her red
    # hair flying back under the hat.
    hair = paint.polygon(size, _curve([(162, 82), (140, 86), (118, 96), (132, 100), (122, 110), (146, 106), (160, 100)], 4))
    _lit(image, hair, WITCH_HAIR, shade=0.5, light=0.5, soft=4, shine=0.2)
    paint.fill(image, paint.both(hair, paint.stroke(size, 1.2, [(158, 86), (126, 98)], [(158, 94), (130, 106)])),
               darker(WITCH_HAIR, 0.45), 0.7)
    face = paint.polygon(size, _curve([(160, 78), (174, 74), (182, 82), (194, 86), (184, 90), (182, 98), (172, 104),
                                       (160, 100), (156, 88)], 4))
    _lit(image, face, WITCH_SKIN, shade=0.45, light=0.5, soft=5, shine=0.25)
    paint.fill(image, _oval(size, 174, 82, 179, 86), WITCH_HAT)
    paint.fill(image, paint.stroke(size, 1.5, [(176, 94), (182, 95)]), darker(WITCH_SKIN, 0.5), 0.8)
    # Her hat: a broad brim tilted with her head, a band of violet and a tall crown whose tip bends back in the wind.
    brim = paint.polygon(size, _curve([(140, 80), (164, 70), (194, 66), (190, 74), (160, 82)], 4))
    crown = paint.polygon(size, _curve([(154, 76), (184, 70), (176, 48), (164, 30), (146, 24), (130, 32), (148, 36),
                                        (160, 52)], 4))
    hat = ImageChops.lighter(brim, crown)
    paint.shadow(image, hat, 3, 3, 0.45)
    _lit(image, hat, WITCH_HAT, shade=0.4, light=0.6, soft=5, shine=0.25)
    paint.fill(image, paint.both(crown, paint.polygon(size, [(150, 76), (186, 70), (182, 62), (152, 66)])), WITCH_CLOAK, 0.95)
    paint.fill(image, paint.polygon(size, [(166, 64), (172, 63), (172, 70), (166, 71)]), (240, 200, 80))
    # The moon's light along the upper edges of all of her, where she crosses its disc.
    whole = handle
    for part in (bristles, cloak, body, leg, boot, arm, hair, face, hat):
        whole = ImageChops.lighter(whole, part)
    paint.fill(image, paint.blurred(paint.without(whole, paint.shifted(whole, 2.5, 2.5)), 0.8), lighter(MOON, 0.2), 0.75)
    paint.fill(image, paint.blurred(paint.without(whole, paint.shifted(whole, -2, -2)), 1), (150, 255, 150), 0.35)
    for x, y, r in ((228, 40, 9), (30, 70, 6), (214, 214, 7)):
        paint.fill(image, paint.polygon(size, paint.star_points((x, y), r, r * 0.2, 4)), WHITE, 0.95)
    return image.crop(image.getbbox())


def howling_moon():
    """Howling Ridge's moon: a full moon of cold silver in a frosty glow, over a crag of the ridge on which its wolf
    sits against the disc, its muzzle raised to howl, where Wolf Totem's scatter is the set's full moon. The wolf and
    its crag are lit by the moon behind them: a grey coat dark along its back and pale at its throat and chest, rimmed
    in silver where its outline meets the disc, an amber eye and a black nose; the crag of blue slate lit along its
    top."""
    size = (SIDE, SIDE)
    image = _full_moon(SILVER_MOON, FROST_GLOW)
    crag = paint.polygon(size, [(8, SIDE), (30, 214), (62, 198), (96, 192), (150, 196), (178, 210), (214, 228),
                                (248, SIDE)])
    # The wolf in one smooth outline, sitting on its haunch with its forelegs straight, its head thrown back to howl,
    # an ear pricked and the ruff of its throat standing out, and its brush laid along the crag behind it.
    outline = [(96, 196), (86, 172), (92, 148), (104, 126), (118, 106), (126, 90), (128, 78), (134, 56), (146, 70),
               (158, 68), (178, 54), (192, 46), (194, 56), (180, 66), (170, 70), (176, 74), (166, 86), (162, 98),
               (170, 108), (162, 114), (168, 124), (164, 144), (160, 172), (164, 196), (146, 198), (144, 178),
               (132, 184), (124, 198)]
    body = paint.polygon(size, _curve([(130 + (x - 130) * 1.12, 198 + (y - 198) * 1.12) for x, y in outline], 4))
    brush = paint.polygon(size, _curve([(100, 188), (80, 180), (58, 186), (44, 198), (66, 202), (94, 200)], 4))
    coat = ImageChops.lighter(body, brush)
    rim = lighter(SILVER_MOON, 0.2)
    paint.shadow(image, coat, 3, 3, 0.5)
    _lit(image, crag, RIDGE_SLATE, shade=0.6, light=0.3, soft=12, shine=0.05)
    paint.fill(image, paint.both(crag, paint.blurred(paint.stroke(size, 2, [(30, 222), (70, 212)], [(150, 212),
                                                                  (200, 232)], [(110, 236), (160, 248)]), 1)),
               darker(RIDGE_SLATE, 0.5), 0.7)
    paint.fill(image, paint.without(crag, paint.shifted(crag, 0, 3)), rim, 0.75)
    # The coat: lit from the upper left as the set's beasts are, darker along the back and the brush, pale over
    # the throat and the chest, with a few locks of fur.
    _lit(image, coat, RIDGE_FUR, shade=0.6, light=0.3, soft=12, shine=0.08)
    paint.fill(image, paint.both(coat, paint.blurred(paint.polygon(size, [(60, 210), (84, 150), (118, 90), (130, 40),
                                                                            (96, 40), (40, 210)]), 14)),
               darker(RIDGE_FUR, 0.5), 0.7)
    chest = paint.polygon(size, _curve([(162, 60), (184, 66), (182, 100), (184, 140), (170, 196), (150, 196),
                                        (148, 140), (156, 96)], 4))
    paint.fill(image, paint.both(body, paint.blurred(chest, 7)), RIDGE_PALE, 0.7)
    locks = [[(x, y), (x + 6, y + 10)] for x, y in ((110, 110), (120, 128), (104, 140), (126, 150), (112, 166),
                                                   (134, 170), (98, 178), (138, 120))]
    locks += [[(x, y), (x - 3, y + 10)] for x, y in ((170, 96), (166, 116), (172, 134), (162, 150))]
    paint.fill(image, paint.both(coat, paint.blurred(paint.stroke(size, 2.4, *locks), 1.8)), darker(RIDGE_FUR, 0.5),
               0.35)
    paint.fill(image, paint.both(coat, paint.blurred(paint.shifted(paint.stroke(size, 1.8, *locks), -2, -2), 1.8)),
               lighter(RIDGE_FUR, 0.4), 0.2)
    # The moon behind it rims its outline in silver, most along its upper edges.
    paint.fill(image, paint.blurred(paint.without(coat, paint.shifted(coat, 2, 3)), 0.8), rim, 0.9)
    paint.fill(image, paint.without(coat, paint.shifted(coat, -2, 2)), rim, 0.55)
    # The pricked ear's inside, the eye narrowed in the howl, and the nose at the muzzle's tip.
    paint.fill(image, paint.polygon(size, [(136, 46), (140, 62), (148, 62)]), (150, 104, 110), 0.8)
    eye = _oval(size, 160, 55, 169, 60)
    paint.fill(image, eye, (255, 196, 80))
    paint.fill(image, _oval(size, 164, 56, 167, 59), (40, 24, 10))
    paint.fill(image, paint.without(eye, paint.shifted(eye, 0, 1.5)), darker(RIDGE_FUR, 0.6), 0.9)
    paint.fill(image, _oval(size, 195, 26, 204, 33), (24, 22, 30))
    paint.fill(image, _oval(size, 197, 27, 200, 29), WHITE, 0.6)
    paint.fill(image, paint.blurred(paint.stroke(size, 1.4, [(180, 50), (198, 40)]), 0.6), (40, 30, 40), 0.5)
    for x, y, r in ((226, 44, 8), (34, 64, 6), (60, 120, 4)):
        paint.fill(image, paint.polygon(size, paint.star_points((x, y), r, r * 0.2, 4)), WHITE, 0.95)
    return image.crop(image.getbbox())


def camp_tent(canvas=(206, 178, 130), glow=(255, 190, 90), fire=True):
    """A hunter's tent of weathered canvas pitched on its poles, its flaps tied back on a lamp-lit inside, guy ropes
    pegged out at its sides, on a patch of ground; with `fire`, a camp fire of crossed logs burning before it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    ground = _oval(size, 10, 196, SIDE - 10, 246)
    paint.fill(image, paint.blurred(ground, 6), (60, 52, 40), 0.7)
    tent = paint.polygon(size, [(30, 206), (120, 40), (150, 40), (236, 200)])
    paint.shadow(image, tent, 5, 5, 0.5)
    _lit(image, tent, canvas, shade=0.55, light=0.4, soft=12, shine=0.12)
    far = paint.polygon(size, [(150, 40), (236, 200), (200, 204)])
    paint.fill(image, far, darker(canvas, 0.35), 0.8)
    seams = paint.stroke(size, 1.5, [(120, 40), (60, 206)], [(135, 40), (112, 208)], [(150, 40), (170, 204)])
    paint.fill(image, paint.both(tent, seams), darker(canvas, 0.45), 0.6)
    door = paint.polygon(size, [(92, 208), (128, 84), (164, 208)])
    paint.fill(image, door, paint.gradient(size, lighter(glow, 0.3), glow, darker(glow, 0.35)))
    paint.fill(image, paint.blurred(door, 10), glow, 0.4)
    for flap in ([(92, 208), (128, 84), (100, 176), (78, 210)], [(164, 208), (128, 84), (156, 176), (178, 210)]):
        mask = paint.polygon(size, flap)
        paint.shadow(image, mask, 2, 2, 0.4)
        _lit(image, mask, lighter(canvas, 0.08), shade=0.5, light=0.4, soft=5, shine=0.1)
    paint.fill(image, paint.stroke(size, 5, [(135, 44), (135, 14)]), (96, 70, 46))
    paint.fill(image, paint.stroke(size, 1.5, [(120, 44), (8, 214)], [(150, 44), (250, 212)]), (230, 220, 200), 0.8)
    if fire:
        logs = paint.stroke(size, 8, [(170, 238), (226, 222)], [(176, 222), (230, 240)])
        paint.fill(image, logs, (110, 70, 40))
        flame = paint.polygon(size, _curve([(198, 150), (214, 182), (220, 206), (210, 226), (186, 226), (178, 206), (188, 180)], 4))
        halo = paint.canvas(*size)
        paint.fill(halo, paint.blurred(_oval(size, 160, 150, 240, 246), 14), (255, 170, 60), 0.6)
        image.alpha_composite(halo)
        paint.fill(image, flame, paint.gradient(size, (255, 240, 160), (255, 150, 40), (220, 60, 20)))
        paint.fill(image, paint.polygon(size, [(198, 190), (206, 206), (200, 222), (192, 206)]), (255, 250, 220), 0.9)
    return image.crop(image.getbbox())


TOTEM_RED, TOTEM_BLACK, TOTEM_TEAL = (192, 50, 38), (30, 24, 22), (40, 176, 166)


def totem_head(wood, eye, crown, weathered=False):
    """A totem's carved head, where the set's moai stood: a block of `wood` (or stone) with ears at its sides, its brow
    notched over round eyes of `eye` within black rings, a beak of a nose painted red and a wide mouth of white teeth,
    red lines running down its cheeks. Its `crown` is the thunderbird's `wings` spread from its top, banded in red,
    black and teal, or a bison's `horns` over a band of red and teal; a `weathered` one is stone, pitted and cracked."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    block = paint.rounded(size, 22, (60, 74, 60, 8))
    ears = paint.rounded(size, 10, (38, 118, 38, 64))
    if crown == "wings":
        wing = [(128, 82), (58, 40), (6, 22), (14, 44), (4, 58), (26, 68), (12, 84), (44, 90), (70, 100)]
        wings = paint.polygon(size, _curve(wing, 3), _curve([(SIDE - x, y) for x, y in wing], 3))
        paint.shadow(image, wings, 4, 4, 0.5)
        _lit(image, wings, wood, shade=0.5, light=0.4, soft=6, shine=0.15)
        for reach, colour in ((0.45, TOTEM_RED), (0.7, TOTEM_BLACK), (0.92, TOTEM_TEAL)):
            bands = [[(128 - 122 * reach, 30 + 40 * (1 - reach)), (128 - 108 * reach, 92 - 6 * reach)]]
            bands.append([(SIDE - x, y) for x, y in bands[0]])
            paint.fill(image, paint.both(wings, paint.stroke(size, 9, *bands)), colour, 0.9)
        paint.fill(image, paint.without(paint.blurred(wings, 1), paint.shifted(wings, -2, -2)), TOTEM_BLACK, 0.5)
        beak = paint.polygon(size, _curve([(118, 40), (154, 34), (170, 52), (164, 82), (154, 62), (120, 64)], 3))
        bird = _oval(size, 96, 8, 160, 76)
        paint.shadow(image, bird, 3, 3, 0.5)
        _lit(image, bird, darker(wood, 0.35), shade=0.5, light=0.4, soft=6, shine=0.2)
        _lit(image, beak, (236, 184, 70), shade=0.5, light=0.4, soft=4, shine=0.3)
        paint.fill(image, _oval(size, 108, 24, 132, 48), TOTEM_BLACK)
        paint.fill(image, _oval(size, 112, 28, 128, 44), WHITE)
        paint.fill(image, _oval(size, 117, 32, 126, 42), TOTEM_BLACK)
    else:
        # A bison's horns curving out and up from the head's top corners, dark at their roots and pale at their points.
        horn = [(96, 106), (58, 98), (28, 78), (10, 46), (18, 14), (34, 40), (54, 58), (76, 64), (96, 68)]
        horns = paint.polygon(size, _curve(horn, 4), _curve([(SIDE - x, y) for x, y in horn], 4))
        paint.shadow(image, horns, 4, 4, 0.5)
        _lit(image, horns, (70, 52, 40), shade=0.5, light=0.45, soft=5, shine=0.3)
        points = paint.both(horns, paint.polygon(size, [(0, 0), (SIDE, 0), (SIDE, 58), (0, 58)]))
        paint.fill(image, paint.both(horns, paint.blurred(points, 8)), (232, 220, 190), 0.8)
        paint.fill(image, paint.rounded(size, 6, (72, 60, 72, 170)), TOTEM_BLACK)
        for x in range(80, 180, 16):
            paint.fill(image, paint.stroke(size, 5, [(x, 64), (x + 4, 84)]), TOTEM_TEAL if x % 32 else TOTEM_RED)
    for mask in (ears, block):
        paint.shadow(image, mask, 5, 5, 0.55)
        _lit(image, mask, wood, shade=0.55, light=0.4, soft=12, shine=0.14)
    paint.fill(image, paint.both(ears, paint.stroke(size, 5, [(49, 132), (49, 178)], [(SIDE - 49, 132), (SIDE - 49, 178)])),
               TOTEM_BLACK, 0.8)
    if weathered:
        chance = random.Random(24)
        pits = paint.canvas(*size)
        for _ in range(70):
            x, y, r = chance.uniform(64, 192), chance.uniform(80, 244), chance.uniform(1.5, 4)
            paint.fill(pits, _oval(size, x - r, y - r, x + r, y + r), darker(wood, 0.45))
        cracks = paint.stroke(size, 2, [(74, 92), (86, 110), (80, 128)], [(184, 196), (172, 214), (178, 236)])
        paint.fill(pits, cracks, darker(wood, 0.55))
        paint.fill(image, paint.both(block, pits.getchannel("A")), darker(wood, 0.45), 0.55)
    brow = paint.polygon(size, [(72, 100), (118, 92), (128, 104), (138, 92), (184, 100), (184, 118), (138, 112),
                                (128, 122), (118, 112), (72, 118)])
    _lit(image, brow, TOTEM_BLACK, shade=0.4, light=0.5, soft=3, shine=0.2)
    for cx in (94, 162):
        # Ovoid eyes, their lids drawn up to the brow's notch, as the carvers cut them.
        inner = 1 if cx < 128 else -1
        ring = paint.polygon(size, _curve([(cx - 28 * inner, 146), (cx, 124), (cx + 26 * inner, 130), (cx + 22 * inner, 154),
                                           (cx, 164)], 5))
        ball = paint.polygon(size, _curve([(cx - 21 * inner, 146), (cx, 131), (cx + 19 * inner, 135), (cx + 16 * inner, 152),
                                           (cx, 157)], 5))
        paint.fill(image, paint.shifted(ring, 2, 3), INK, 0.4)
        paint.fill(image, ring, TOTEM_BLACK)
        _lit(image, ball, eye, shade=0.4, light=0.5, soft=4, shine=0.3)
        paint.fill(image, _oval(size, cx - 9, 136, cx + 9, 154), TOTEM_BLACK)
        paint.fill(image, _oval(size, cx - 6, 138, cx - 1, 143), WHITE, 0.85)
        paint.fill(image, paint.stroke(size, 5, [(cx - 22 * inner, 168), (cx - 14 * inner, 204)]), TOTEM_RED)
    nose = paint.polygon(size, _curve([(128, 124), (142, 150), (148, 184), (136, 194), (120, 194), (108, 184), (114, 150)], 3))
    paint.shadow(image, nose, 3, 4, 0.5)
    _lit(image, nose, TOTEM_RED, shade=0.5, light=0.45, soft=5, shine=0.25)
    lips = paint.rounded(size, 16, (80, 200, 80, 14))
    paint.fill(image, paint.shifted(lips, 0, -3), darker(wood, 0.5))
    _lit(image, lips, TOTEM_RED, shade=0.5, light=0.4, soft=4, shine=0.2)
    mouth = paint.rounded(size, 10, (90, 208, 90, 22))
    paint.fill(image, mouth, TOTEM_BLACK)
    teeth = paint.stroke(size, 7, *[[(x, 211), (x, 222)] for x in range(102, 160, 13)])
    _lit(image, paint.both(mouth, teeth), (240, 234, 220), shade=0.4, light=0.4, soft=2, shine=0.2)
    return image.crop(image.getbbox())


def _tongues(size, base, tongues, scale=1.0):
    """The mask of a flame of tongues rising from a `base` line, each (x, height, half width, lean): wide at its foot,
    licking up to a point that leans to a side; `scale` draws the flame's hotter heart inside it."""
    shapes = []
    for x, height, half, lean in tongues:
        h, w = height * scale, half * scale
        shapes.append(_curve([(x - w, base), (x - w * 0.8 + lean * 0.25, base - h * 0.45), (x + lean, base - h),
                              (x + w * 0.6 + lean * 0.45, base - h * 0.5), (x + w, base), (x, base + w * 0.35)], 5))
    return paint.polygon(size, *shapes)


def _fist_base(image, wrap, glow):
    """A fighter's fist thrust out of the flame, seen from its front: four fingers curled side by side, each lit on
    its round, the thumb laid across under them, and its wrist bound in a wrap of `wrap` silk."""
    size, skin = image.size, darker(LIVING, 0.08)
    wrist = paint.rounded(size, 10, (96, 196, SIDE - 160, SIDE - 252))
    paint.shadow(image, wrist, 4, 4, 0.5)
    _lit(image, wrist, wrap, shade=0.55, light=0.45, soft=5, shine=0.3)
    paint.fill(image, paint.both(wrist, paint.stroke(size, 4, *[[(94, y), (162, y + 12)] for y in (200, 218, 236)])),
               darker(wrap, 0.45), 0.7)
    heel = paint.rounded(size, 22, (78, 116, SIDE - 178, SIDE - 206))
    paint.shadow(image, heel, 4, 5, 0.55)
    _lit(image, heel, darker(skin, 0.1), shade=0.55, light=0.35, soft=6, shine=0.05)
    for k in range(4):
        left = 80 + 24.5 * k
        finger = paint.rounded(size, 12, (left, 112 + 3 * abs(k - 1.5), SIDE - left - 24, SIDE - 168))
        paint.shadow(image, finger, 2, 2, 0.5)
        _lit(image, finger, skin, shade=0.5, light=0.45, soft=4, shine=0.15)
    thumb = paint.polygon(size, _curve([(84, 160), (140, 150), (160, 160), (152, 178), (90, 184)], 4))
    paint.shadow(image, thumb, 3, 3, 0.5)
    _lit(image, thumb, lighter(skin, 0.05), shade=0.5, light=0.45, soft=4, shine=0.15)
    paint.fill(image, paint.both(image.getchannel("A"), paint.blurred(_oval(size, 70, 100, 186, 170), 14)), glow, 0.3)


def _nest_base(image, twig, glow):
    """A nest of twigs woven round the flame's foot, lit from within by the fire it holds."""
    size = image.size
    chance = random.Random(5)
    nest = ImageChops.lighter(_oval(size, 36, 176, 220, 246), _box(size, 40, 196, 216, 226))
    paint.shadow(image, nest, 4, 5, 0.55)
    _lit(image, nest, darker(twig, 0.2), shade=0.6, light=0.35, soft=6, shine=0.1)
    for _ in range(34):
        y = chance.uniform(184, 238)
        x = chance.uniform(44, 150)
        stick = paint.both(nest, paint.stroke(size, chance.uniform(3, 5), [(x, y), (x + chance.uniform(40, 80), y + chance.uniform(-10, 10))]))
        _lit(image, stick, lighter(twig, chance.uniform(0, 0.3)), shade=0.5, light=0.5, soft=1, shine=0.1)
    paint.fill(image, paint.both(nest, paint.blurred(_oval(size, 70, 160, 186, 206), 12)), glow, 0.7)


def _hoard_base(image, gold, glow):
    """A heap of gold coins with the fire licking up out of it, the near coins lit on their faces by it."""
    size = image.size
    heap = paint.polygon(size, _curve([(30, 240), (70, 196), (128, 178), (186, 196), (226, 240)], 5))
    paint.shadow(image, heap, 4, 4, 0.5)
    paint.fill(image, heap, paint.metal(size, darker(gold, 0.15)))
    chance = random.Random(8)
    for _ in range(16):
        x, y = chance.uniform(50, 206), chance.uniform(196, 238)
        if abs(x - 128) > (y - 176) * 1.7:
            continue
        coin = _oval(size, x - 16, y - 7, x + 16, y + 7)
        paint.shadow(image, coin, 2, 2, 0.5)
        paint.fill(image, coin, paint.metal(size, gold))
        paint.fill(image, paint.without(coin, _oval(size, x - 12, y - 5, x + 12, y + 5)), darker(gold, 0.35), 0.5)
    paint.fill(image, paint.both(heap, paint.blurred(_oval(size, 70, 160, 186, 214), 12)), glow, 0.55)


def _coals_base(image, iron, glow):
    """A forge's hearth: a pot of black iron on its rim of rivets, heaped with coals glowing red and gold."""
    size = image.size
    pot = paint.polygon(size, _curve([(50, 176), (206, 176), (194, 220), (168, 236), (88, 236), (62, 220)], 4))
    paint.shadow(image, pot, 5, 5, 0.55)
    _lit(image, pot, iron, shade=0.6, light=0.35, soft=5, shine=0.25)
    for x in range(70, 200, 22):
        paint.fill(image, _oval(size, x - 4, 186, x + 4, 194), lighter(iron, 0.4))
    chance = random.Random(3)
    for _ in range(22):
        x, y = chance.uniform(62, 194), chance.uniform(160, 180)
        lump = _oval(size, x - 13, y - 9, x + 13, y + 9)
        paint.fill(image, lump, (46, 30, 28))
        paint.fill(image, paint.both(lump, paint.blurred(_oval(size, x - 8, y - 4, x + 8, y + 8), 3)),
                   (255, 90 + chance.randrange(90), 30), 0.9)
    paint.fill(image, _box(size, 40, 170, 216, 180), iron)
    _lit(image, _box(size, 40, 170, 216, 180), lighter(iron, 0.2), shade=0.5, light=0.5, soft=2, shine=0.3)


def _rock_base(image, basalt, glow):
    """A crag of black basalt split open, lava glowing in its cracks, the fire bursting up out of it."""
    size = image.size
    rock = paint.polygon(size, [(26, 244), (46, 200), (84, 178), (112, 186), (140, 172), (178, 184), (212, 204),
                                (232, 244)])
    paint.shadow(image, rock, 5, 5, 0.55)
    _lit(image, rock, basalt, shade=0.6, light=0.4, soft=5, shine=0.2)
    cracks = paint.stroke(size, 5, [(128, 180), (116, 204), (132, 222), (120, 244)], [(116, 204), (80, 220), (60, 244)],
                          [(132, 222), (176, 228), (204, 244)], [(84, 190), (96, 210)], [(176, 190), (162, 214)])
    paint.fill(image, paint.both(rock, paint.blurred(cracks, 5)), (255, 90, 20), 0.8)
    paint.fill(image, paint.both(rock, cracks), glow)
    paint.fill(image, paint.both(rock, paint.blurred(_oval(size, 80, 160, 176, 204), 10)), glow, 0.5)


def _pot_base(image, clay, band):
    """A round pot of fired clay painted with the storm: a band of zigzag lightning and rain between rings of black."""
    size = image.size
    body = _turned(image, [(44, 244), (70, 236), (94, 214), (100, 188), (92, 164), (72, 148), (62, 140)], clay)
    paint.fill(image, paint.both(body, paint.stroke(size, 5, [(30, 168), (226, 168)], [(30, 208), (226, 208)])), INK, 0.8)
    zigzag = [(28 + 14 * step, 178 if step % 2 else 198) for step in range(15)]
    paint.fill(image, paint.both(body, paint.stroke(size, 6, zigzag)), band)
    paint.fill(image, paint.both(body, paint.stroke(size, 3, *[[(x, 218), (x - 4, 232)] for x in range(50, 210, 16)])),
               band, 0.8)
    paint.gloss(image, body, 0.12, 0.35)
    mouth = _oval(size, 62, 134, 194, 150)
    paint.fill(image, mouth, (70, 36, 24))
    paint.fill(image, paint.both(mouth, paint.blurred(_oval(size, 84, 128, 172, 146), 6)), (255, 200, 90), 0.9)


# What a fire may burn on, each drawn in front of its flame's foot: its `metal` is the base's own colour, and the
# flame's `inner` heat lights it.
FIRE_BASES = {"fist": _fist_base, "nest": _nest_base, "hoard": _hoard_base, "coals": _coals_base, "rock": _rock_base,
              "pot": _pot_base}


def fire(base, outer, inner, core, wings=False, metal=GOLD, tusks=None):
    """A fire, where the set's is one stock flame: tongues of `outer` flame round an `inner` heart and a `core` of white
    heat. On `logs`, a camp fire of crossed logs in a ring of stones, sparks rising from it; in a `bowl`, a brazier of
    `metal` on three feet; on a `chilli`, a fat pod of that `metal` red with its green stem, burning with its own heat. With `wings`, its side tongues sweep out and up as a firebird's wings; with `tusks`, a pair
    of great tusks of that ivory arch up from behind the stones, as the hunters of the stone age set them by the hearth."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    if tusks:
        for side in (-1, 1):
            # Each tusk's spine curves up from its root behind the stones and in over the flame, tapering to its tip.
            spine = [(128 + side * (106 - 24 * t - 44 * t * t), 220 - 196 * t + 36 * t ** 3) for t in (step / 16 for step in range(17))]
            outline = []
            for at, (x, y) in enumerate(spine):
                half, (nx, ny) = 13 * (1 - at / 18), (spine[min(at + 1, 16)][1] - spine[max(at - 1, 0)][1],
                                                     spine[max(at - 1, 0)][0] - spine[min(at + 1, 16)][0])
                length = math.hypot(nx, ny) or 1
                outline.append((x + nx / length * half, y + ny / length * half))
                outline.insert(0, (x - nx / length * half, y - ny / length * half))
            tusk = paint.polygon(size, outline)
            paint.shadow(image, tusk, 4, 4, 0.5)
            _lit(image, tusk, tusks, shade=0.55, light=0.5, soft=6, shine=0.3)
    foot = {"logs": 196, "chilli": 178, "fist": 150, "nest": 194, "hoard": 190, "coals": 172, "rock": 182,
            "pot": 142}.get(base, 168)
    tongues = [(128, 170, 34, 6), (100, 120, 26, -14), (156, 128, 26, 16), (80, 74, 20, -22), (176, 80, 20, 24)]
    if wings:
        # Each wing three tongues fanned out from the bowl's side, the outermost longest and lowest, as flight feathers.
        tongues += [(x, height, 24, side * reach) for side in (-1, 1)
                    for x, height, reach in ((128 + side * 44, 118, 52), (128 + side * 56, 96, 86), (128 + side * 64, 66, 112))]
    halo = paint.canvas(*size)
    flame = _tongues(size, foot, tongues)
    paint.fill(halo, paint.blurred(flame, 16), outer, 0.55)
    image.alpha_composite(halo)
    if base == "logs":
        stones = [_oval(size, x - 18, y - 12, x + 18, y + 12) for x, y in
                  ((40, 214), (74, 228), (112, 236), (148, 236), (186, 228), (218, 214))]
        logs = paint.stroke(size, 20, [(62, 222), (190, 178)], [(66, 180), (196, 222)])
        ends = [_oval(size, x - 11, y - 11, x + 11, y + 11) for x, y in ((62, 222), (196, 222))]
        paint.shadow(image, logs, 4, 4, 0.5)
        _lit(image, logs, (118, 76, 46), shade=0.55, light=0.4, soft=5, shine=0.15)
        for end in ends:
            _lit(image, end, (214, 170, 112), shade=0.4, light=0.3, soft=3, shine=0.1)
            paint.fill(image, paint.without(end, paint.shifted(end, 3, 3)), (160, 110, 70), 0.6)
        paint.fill(image, paint.both(logs, paint.blurred(_oval(size, 80, 170, 176, 230), 10)), (255, 140, 40), 0.7)
    elif base == "bowl":
        feet = paint.stroke(size, 9, [(96, 196), (80, 238)], [(160, 196), (176, 238)], [(128, 200), (128, 240)])
        bowl = paint.polygon(size, _curve([(52, 166), (204, 166), (190, 192), (158, 208), (98, 208), (66, 192)], 4))
        rim = _oval(size, 46, 154, 210, 178)
        for mask in (feet, bowl):
            paint.shadow(image, mask, 4, 4, 0.5)
            _lit(image, mask, metal, shade=0.55, light=0.45, soft=5, shine=0.35)
        paint.fill(image, paint.stroke(size, 3, [(70, 186), (186, 186)]), darker(metal, 0.4), 0.7)
    paint.fill(image, flame, paint.gradient(size, lighter(outer, 0.25), outer, darker(outer, 0.2)))
    # The heart and the core soft at their edges, so that the flame reads as light, not as cut paper.
    paint.fill(image, paint.both(flame, paint.blurred(_tongues(size, foot, tongues[:3], 0.72), 6)),
               paint.gradient(size, lighter(inner, 0.3), inner))
    paint.fill(image, paint.both(flame, paint.blurred(_tongues(size, foot, tongues[:1], 0.45), 5)), core)
    paint.fill(image, paint.without(flame, paint.shifted(flame, 4, 4)), lighter(inner, 0.5), 0.5)
    if base == "chilli":
        # The pod lies across the flame's foot, its stem end up at the left and its tip curling down at the right.
        pod = paint.polygon(size, _curve([(48, 170), (96, 160), (156, 168), (206, 196), (232, 236), (196, 214),
                                           (150, 204), (96, 200), (52, 196)], 5))
        stem = paint.stroke(size, 8, [(46, 182), (30, 166), (26, 144)])
        calyx = _oval(size, 34, 168, 62, 200)
        paint.shadow(image, pod, 4, 4, 0.5)
        _lit(image, pod, metal, shade=0.5, light=0.5, soft=6, shine=0.45)
        for mask in (stem, calyx):
            _lit(image, mask, (70, 140, 56), shade=0.5, light=0.4, soft=3, shine=0.2)
    elif base in FIRE_BASES:
        FIRE_BASES[base](image, metal, inner)
    elif base == "bowl":
        _lit(image, rim, metal, shade=0.5, light=0.5, soft=4, shine=0.4)
        paint.fill(image, paint.without(_oval(size, 58, 158, 198, 174), paint.shifted(flame, 0, 0)), (120, 40, 20), 0.8)
        paint.fill(image, paint.both(_oval(size, 58, 158, 198, 174), paint.blurred(flame, 6)), inner, 0.9)
    else:
        for mask in stones:
            paint.shadow(image, mask, 3, 3, 0.5)
            _lit(image, mask, (132, 120, 112), shade=0.55, light=0.4, soft=5, shine=0.15)
        chance = random.Random(9)
        for _ in range(9):
            x, y = chance.uniform(70, 190), chance.uniform(10, 90)
            paint.fill(image, paint.blurred(_oval(size, x - 4, y - 4, x + 4, y + 4), 2), inner)
            paint.fill(image, _oval(size, x - 1.5, y - 1.5, x + 1.5, y + 1.5), core)
    return image.crop(image.getbbox())


def painted():
    """The things above, by the glyph that a machine names for each."""
    return {"💣‍✈️": aerial_bomb, "🏺‍🐺": canopic_jar, "🥧‍🧺": _finished(pie),
            "🥧‍🤡": _finished(functools.partial(pie, "cream")), "🕯️‍🧹": witch_candle, "🌙‍🧹": _finished(witch_moon), "🏕️‍🌄": _finished(camp_tent), "⛺‍🌕": _finished(functools.partial(camp_tent, (120, 124, 100), (255, 214, 130), False)), "🌕‍🐺": _finished(howling_moon),
            "🍄‍🧹": witch_toadstools, "🍄‍🫖": _finished(functools.partial(toadstools, TEA_CAP, TEA_SPOT, False, "saucer", ((128, 100, 104, 0.9),))),
            "🍄‍🍀": _finished(functools.partial(toadstools, PENNY_CAP, PENNY_SPOT, False, "clover")),
            "🏺‍⚡": gold_ewer, "🏺‍🌞": lotus_chalice, "🏺‍🦛": faience_jar, "⚱️‍🦛": basalt_urn,
            "🏺‍🪷": glass_flask, "🪓‍⛵": rune_axe, "🪓‍🌲": wood_axe, "🪓‍⚡": storm_axe, "🪓‍🔥": forge_axe, "🪓‍🫘": jack_axe, "🗿‍🌪️": _finished(functools.partial(totem_head, (150, 154, 160), TOTEM_TEAL, "wings", True)),
            "🔥‍🥁": _finished(functools.partial(fire, "logs", (232, 76, 26), (255, 166, 40), (255, 240, 170))),
            "🔥‍🪶": _finished(functools.partial(fire, "bowl", (206, 32, 44), (255, 188, 56), (255, 250, 224), True)),
            "🔥‍🛡️": _finished(functools.partial(fire, "bowl", (236, 84, 30), (255, 176, 60), (255, 244, 200), False, (200, 122, 58))),
            "🔥‍🌶️": _finished(functools.partial(fire, "chilli", (236, 70, 24), (255, 180, 50), (255, 246, 210), False, (214, 30, 28))),
            "🔥‍🦣": _finished(functools.partial(fire, "logs", (240, 100, 30), (255, 194, 72), (255, 246, 204), tusks=(244, 230, 200))),
            # Dragon Fist's fist raised burning in red silk; Dragon Hatchery's jade dragon fire in its nest of twigs;
            # Ember Hoard's fire on its heap of gold; Ember Forge's coals in the forge's iron pot; Lava Peak's crag
            # split open on its lava; and Storm Totem's fire in a pot painted with lightning.
            "🔥‍🥋": _finished(functools.partial(fire, "fist", (236, 60, 24), (255, 190, 60), (255, 248, 214), False, (200, 28, 36))),
            "🔥‍🪺": _finished(functools.partial(fire, "nest", (40, 176, 110), (170, 250, 150), (240, 255, 230), False, (130, 92, 56))),
            "🔥‍💰": _finished(functools.partial(fire, "hoard", (232, 84, 20), (255, 200, 60), (255, 250, 220), False, GOLD)),
            "🔥‍⚒️": _finished(functools.partial(fire, "coals", (244, 110, 30), (255, 214, 90), (255, 252, 230), False, (70, 70, 78))),
            "🔥‍🌋": _finished(functools.partial(fire, "rock", (220, 40, 20), (255, 150, 40), (255, 236, 170), False, (62, 56, 60))),
            "🔥‍🌪️": _finished(functools.partial(fire, "pot", (240, 96, 40), (255, 200, 90), (255, 250, 230), False, (178, 96, 60))),
            "🗿‍🥁": _finished(functools.partial(totem_head, (170, 96, 60), (238, 228, 206), "horns")), "⚔️‍🏛️": _finished(functools.partial(crossed_swords, (184, 116, 56), (150, 92, 40), (112, 40, 34), True)),
            "⚔️‍🪽": _finished(functools.partial(crossed_swords, (190, 200, 218), GOLD, (54, 70, 110), False, (150, 210, 255))),
            "🏺‍⏳": clay_jar, "🫙‍✨": firefly_jar, "⚱️‍⚡": granite_urn, "⚱️‍👑": treasure_urn, "⚱️‍⏳": sandstone_urn, "🕯️‍🍷": candelabrum, "🕯️‍🦇": pricket,
            "🕯️‍🔍": chamberstick, "🕯️‍👑": gilt_candlestick, "🕯️‍💀": grave_light,
            "🏮‍🐉": _finished(palace_lantern), "🌽‍🛕": _finished(temple_maize), "🌽‍👽": _finished(alien_maize), "🌽‍🐦‍⬛": _finished(harvest_maize), "💰‍⛏️": _finished(gold_poke), "🪨‍⛏️": _finished(gold_nugget), "🗺️‍🚩": _finished(quest_map),
            "🕯️‍🦉": tallow_stubs, "🕯️‍🎭": girandole,
            **{glyph: _finished(functools.partial(top_hat, *fields)) for glyph, fields in TOP_HATS.items()},
            **{glyph: _finished(functools.partial(megaphone, *fields)) for glyph, fields in MEGAPHONES.items()},
            **{glyph: _finished(functools.partial(toadstools, cap, spot, glow, "moss", grown, shape))
               for glyph, (cap, spot, glow, grown, shape) in WOOD_TOADSTOOLS.items()}}
