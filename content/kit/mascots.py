"""The lobby's heroes, painted as the key art of their machines: each a figure turned three quarters to the light, its
silhouette strong against any ground, modelled in light from the upper left and shade to the lower right with a rim
of light along its far edge, and in its machine's colours. No disc stands behind them: what a hero is, its outline
says. A visitor from the stars in its suit, the masks of a carnival on their plumes.
Each is judged at the size of a tile's hero and of a symbol, and stands about as wide as tall."""

import math

from PIL import ImageChops, ImageFilter

from . import paint
from .colors import GOLD, INK, WHITE, darker, lighter
from .people import _box, _curve, _finished, _lit, _oval, _rim

SIDE = 256  # Painted on the set's grid, as its pictures are.


def _almond(size, centre, length, height, tilt):
    """The mask of an almond, `length` along its axis and `height` across, its axis turned `tilt` degrees (clockwise
    from level); pointed at both ends, fuller above."""
    x, y = centre
    turn = math.radians(tilt)
    points = []
    for step in range(48):
        t = 2 * math.pi * step / 48
        across = math.cos(t) * length / 2
        down = math.sin(t) * height / 2 * (1.0 if math.sin(t) > 0 else 1.25) * (1 - 0.35 * abs(math.cos(t)) ** 3)
        points.append((x + across * math.cos(turn) - down * math.sin(turn),
                       y + across * math.sin(turn) + down * math.cos(turn)))
    return paint.polygon(size, points)


def _glass(image, mask, color, spark=0.9):
    """A dark glassy ball through a mask: black at its heart, the colour's sheen welling up from its lower edge, and a
    window of light at its upper left."""
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    paint.fill(image, mask, (10, 8, 18))
    well = _oval(image.size, left + width * 0.15, top + height * 0.45, right - width * 0.1, bottom + height * 0.35)
    paint.fill(image, paint.both(mask, paint.blurred(well, width * 0.18)), color, 0.75)
    window = _oval(image.size, left + width * 0.22, top + height * 0.2, left + width * 0.36, top + height * 0.38)
    paint.fill(image, paint.both(mask, paint.blurred(window, 1)), WHITE, spark)
    dot = _oval(image.size, left + width * 0.42, top + height * 0.26, left + width * 0.48, top + height * 0.34)
    paint.fill(image, paint.both(mask, dot), WHITE, spark * 0.7)


VISITOR_SKIN, VISITOR_SUIT, VISITOR_GLOW = (98, 184, 86), (86, 52, 156), (150, 255, 120)


def visitor(skin=VISITOR_SKIN, suit=VISITOR_SUIT, glow=VISITOR_GLOW):
    """A visitor from the stars, turned three quarters to the left: a tall cranium ridged along its crown over a chin
    drawn to a point, great slanted eyes of black glass with a green sheen in them, a thin knowing smile, and a suit of
    violet with a high collar of silver and a badge glowing at its breast."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The suit: sloped shoulders, the near one nearer and lower, under a collar that rises behind the neck.
    suit_mask = paint.polygon(size, _curve([(6, SIDE), (10, 214), (44, 190), (100, 180), (150, 180), (204, 188),
                                            (240, 208), (250, SIDE)], 4))
    paint.shadow(image, suit_mask, 5, 4, 0.5)
    _lit(image, suit_mask, suit, soft=10, shine=0.18)
    seams = paint.stroke(size, 3, [(74, 190), (92, SIDE)], [(188, 192), (176, SIDE)])
    paint.fill(image, paint.both(suit_mask, paint.blurred(seams, 1)), darker(suit, 0.55), 0.7)
    paint.fill(image, paint.both(suit_mask, paint.stroke(size, 1.5, [(71, 190), (89, SIDE)])), lighter(suit, 0.5), 0.5)
    collar = paint.without(paint.polygon(size, _curve([(70, 200), (76, 166), (124, 156), (176, 164), (184, 198),
                                                       (126, 214)], 4)),
                           paint.polygon(size, _curve([(92, 190), (100, 170), (124, 164), (156, 170), (164, 190),
                                                       (126, 200)], 4)))
    paint.shadow(image, collar, 3, 3, 0.5)
    paint.fill(image, collar, paint.metal(size, (196, 204, 220)))
    paint.fill(image, paint.without(collar, paint.shifted(collar, 2, 2)), WHITE, 0.6)
    # The neck, thin, in the collar's shade.
    neck = paint.polygon(size, _curve([(108, 150), (142, 150), (148, 196), (104, 196)], 3))
    _lit(image, neck, darker(skin, 0.15), shade=0.6, soft=5, shine=0)
    paint.fill(image, paint.both(neck, paint.blurred(_box(size, 0, 140, SIDE, 166), 6)), INK, 0.4)
    # The badge at the breast.
    badge = _oval(size, 54, 212, 84, 242)
    paint.fill(image, paint.blurred(_oval(size, 40, 198, 98, 256), 10), glow, 0.6)
    paint.shadow(image, badge, 2, 2, 0.5)
    paint.fill(image, badge, paint.metal(size, (200, 206, 220)))
    paint.fill(image, _oval(size, 60, 218, 78, 236), paint.radial(size, lighter(glow, 0.6), darker(glow, 0.4)))

    # The head: a cranium broad at the temples, swept back, falling to a pointed chin; the face turned to the left, so
    # that its far side is the narrower.
    head = paint.polygon(size, _curve([(124, 10), (170, 22), (196, 60), (196, 100), (174, 132), (140, 164),
                                       (114, 168), (86, 148), (62, 114), (52, 74), (70, 32)], 6))
    paint.shadow(image, head, 6, 5, 0.5)
    _lit(image, head, skin, shade=0.6, light=0.45, soft=12, shine=0.2)
    far = paint.both(head, ImageChops.invert(paint.blurred(paint.shifted(head, -34, -6), 14)))
    paint.fill(image, far, darker(skin, 0.55), 0.55)
    # Ridges down the crown, and the hollows under the cheekbones and at the temple.
    ridges = paint.stroke(size, 4, [(112, 16), (104, 40), (100, 66)], [(138, 16), (150, 40), (156, 62)])
    paint.fill(image, paint.both(head, paint.blurred(ridges, 3)), darker(skin, 0.45), 0.5)
    paint.fill(image, paint.both(head, paint.blurred(paint.shifted(ridges, -3, -2), 2)), lighter(skin, 0.5), 0.4)
    for hollow, depth in (((64, 118, 98, 142), 0.45), ((152, 114, 178, 140), 0.55), ((164, 66, 192, 104), 0.35)):
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, *hollow), 8)), darker(skin, 0.55), depth)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 80, 24, 134, 60), 10)), lighter(skin, 0.55), 0.45)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 66, 118, 86, 130), 5)), lighter(skin, 0.5), 0.35)
    # The eyes, slanted up towards the temples, the far one foreshortened, each in a socket of shade.
    eyes = ((94, 100, 70, 38, -32), (160, 98, 50, 32, 34))
    for x, y, length, height, tilt in eyes:
        socket = _almond(size, (x, y - 2), length * 1.18, height * 1.5, tilt)
        paint.fill(image, paint.both(head, paint.blurred(socket, 5)), darker(skin, 0.6), 0.55)
    for x, y, length, height, tilt in eyes:
        eye = _almond(size, (x, y), length, height, tilt)
        _glass(image, eye, glow)
        paint.fill(image, paint.without(eye.filter(ImageFilter.MaxFilter(3)), eye), darker(skin, 0.75), 0.9)
    # Two slits for a nose, and a thin mouth that lifts at its near corner.
    paint.fill(image, paint.stroke(size, 2.5, [(118, 128), (121, 134)], [(131, 128), (129, 134)]),
               darker(skin, 0.65), 0.8)
    mouth = [(102, 146), (118, 151), (134, 149), (146, 143)]
    paint.fill(image, paint.blurred(paint.stroke(size, 3, mouth), 0.6), darker(skin, 0.7))
    paint.fill(image, paint.blurred(paint.stroke(size, 2, [(x + 1, y + 4) for x, y in mouth[:3]]), 1),
               lighter(skin, 0.45), 0.5)
    # The head's shade falls on the collar and the neck below it.
    body = image.getchannel("A")
    paint.fill(image, paint.both(body, paint.without(paint.blurred(paint.shifted(head, 6, 10), 6), head)), INK, 0.35)
    # The suit's violet thrown back on the far side of the head.
    paint.fill(image, paint.both(head, paint.blurred(paint.without(head, paint.shifted(head, -10, -4)), 6)), suit, 0.5)
    _rim(image, head, lighter(glow, 0.5), 0.7, 6)
    return image.crop(image.getbbox())


def painted():
    """The heroes above, by the glyph that a machine names for each, each given the portraits' last pass."""
    return {glyph: _finished(painter) for glyph, painter in {"👽": visitor}.items()}
