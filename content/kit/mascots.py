"""The lobby's heroes, painted as the key art of their machines: each a figure turned three quarters to the light, its
silhouette strong against any ground, modelled in light from the upper left and shade to the lower right with a rim
of light along its far edge, and in its machine's colours. No disc stands behind them: what a hero is, its outline
says. A visitor from the stars in its suit, a genie risen from his smoke, a thief with his loot, the masks of a
carnival on their plumes, the prospector with his nugget, the glades' fairy on her spread wings, two friends waving
under a heart, the tiger of the dawn; and what the set draws as flat pictograms, a bat, a carved pumpkin and the coach
of the tale, a scratch card and a steed's head; and the beasts the set draws as toys, the panda, rhinoceros,
mammoth, eagle and koala among them.
Each is judged at the size of a tile's hero and of a symbol, and stands about as wide as tall."""

import functools
import math
import random

from PIL import Image, ImageChops, ImageFilter

from . import bolts, creatures, paint
from .colors import GOLD, INK, SILVER, WHITE, darker, lighter, mix
from .people import (GIRL, LIVING, _box, _contour, _curve, _domino, _face, _features, _felt_hat, _finished, _folds, _gloss,
                     _head, _lit, _mirrored, _neck, _oval, _rim, _skin, _tresses)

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
    violet with a high collar of silver and a badge glowing at its breast, its near hand raised to offer the player an
    orb of the stars' light in three long fingers."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The suit: sloped shoulders, the near one nearer and lower, under a collar that rises behind the neck.
    suit_mask = paint.polygon(size, _curve([(6, SIDE), (10, 214), (44, 190), (100, 180), (150, 180), (204, 188),
                                            (240, 208), (250, SIDE)], 4))
    paint.shadow(image, suit_mask, 5, 4, 0.5)
    _lit(image, suit_mask, suit, soft=10, shine=0.18)
    _folds(image, suit_mask, suit, [[(120, SIDE), (112, 226), (98, 200)], [(150, SIDE), (160, 224), (176, 204)],
                                    [(30, SIDE), (36, 226)], [(226, SIDE), (220, 232)]], width=4, depth=0.4)
    seams = paint.stroke(size, 3, [(74, 190), (92, SIDE)], [(188, 192), (176, SIDE)])
    paint.fill(image, paint.both(suit_mask, paint.blurred(seams, 1)), darker(suit, 0.55), 0.7)
    paint.fill(image, paint.both(suit_mask, paint.stroke(size, 1.5, [(71, 190), (89, SIDE)])), lighter(suit, 0.5), 0.5)
    # Piping of light let into the seams, and the shoulders capped in plates of silver, each lit on its round.
    piping = paint.stroke(size, 1.6, [(80, 192), (97, SIDE)], [(182, 194), (170, SIDE)], [(96, 236), (170, 238)])
    paint.fill(image, paint.both(suit_mask, paint.blurred(piping, 3)), glow, 0.6)
    paint.fill(image, paint.both(suit_mask, piping), lighter(glow, 0.6), 0.9)
    for x, y in ((44, 206), (210, 206)):
        cap = paint.both(suit_mask, paint.polygon(size, _curve([(x - 44, y + 24), (x - 36, y - 8), (x, y - 20),
                                                                (x + 36, y - 8), (x + 44, y + 24), (x, y + 12)], 4)))
        paint.shadow(image, cap, 3, 3, 0.5)
        _lit(image, cap, (170, 178, 198), shade=0.6, light=0.6, soft=6, shine=0.35)
        paint.fill(image, paint.both(cap, paint.stroke(size, 1.5, _curve([(x - 40, y + 16), (x, y + 4),
                                                                          (x + 40, y + 16)], 3))), (90, 96, 120), 0.8)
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
    _contour(image, head, skin)
    _rim(image, head, lighter(glow, 0.5), 0.7, 6)
    # Its near hand raised, three long fingers spread round an orb of the stars' light that it offers the player.
    arm = paint.stroke(size, 20, [(30, SIDE + 8), (26, 206), (34, 170)])
    paint.shadow(image, arm, 4, 4, 0.45)
    _lit(image, arm, suit, soft=6, shine=0.15)
    _folds(image, arm, suit, [[(18, 232), (34, 226)], [(18, 214), (34, 210)]], width=2.5, depth=0.5)
    cuff = paint.both(arm, _box(size, 0, 176, SIDE, 188))
    paint.fill(image, cuff, paint.metal(size, (196, 204, 220)))
    paint.fill(image, paint.both(cuff, paint.stroke(size, 1.4, [(16, 182), (48, 182)])), lighter(glow, 0.5), 0.9)
    paint.fill(image, paint.blurred(_oval(size, 2, 96, 74, 168), 12), glow, 0.65)
    orb = _oval(size, 16, 112, 56, 152)
    paint.shadow(image, orb, 3, 3, 0.4)
    paint.fill(image, orb, paint.radial(size, WHITE, glow))
    paint.fill(image, _oval(size, 24, 118, 36, 130), WHITE, 0.8)
    fingers = paint.stroke(size, 7, [(36, 168), (18, 148), (14, 128)], [(38, 166), (40, 142), (50, 122)],
                           [(34, 168), (58, 156), (64, 140)])
    palm = _oval(size, 24, 156, 50, 180)
    hand = ImageChops.lighter(palm, fingers)
    paint.shadow(image, hand, 3, 3, 0.4)
    _skin(image, hand, skin)
    for x, y in ((14, 128), (50, 122), (64, 140)):  # The round pads at the fingers' tips.
        paint.fill(image, _oval(size, x - 5, y - 5, x + 5, y + 5), lighter(skin, 0.25))
    return image.crop(image.getbbox())


def invader(body=(128, 70, 220), glow=VISITOR_GLOW):
    """An invader from the stars as a creature, where the set draws its blocky sign: a squat body of glossy violet
    jelly, wide at the foot on four stubby legs, two claws raised at its sides, a pair of antennae each tipped with a
    glowing bead, and two great eyes of black glass over a wide grin with one fang, lit from the upper left with the
    sheen of something wet."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The antennae, behind the head, bending out to their beads.
    for side in (-1, 1):
        stalk = _along(size, [(middle + side * 30, 80), (middle + side * 44, 46), (middle + side * 62, 24)], [12, 8, 6])
        paint.shadow(image, stalk, 3, 3, 0.45)
        _lit(image, stalk, darker(body, 0.1), soft=3, shine=0.2)
        x, y = middle + side * 64, 20
        paint.fill(image, paint.blurred(_oval(size, x - 22, y - 22, x + 22, y + 22), 8), glow, 0.7)
        bead = _oval(size, x - 12, y - 12, x + 12, y + 12)
        paint.fill(image, bead, paint.radial(size, WHITE, glow))
    # The claws raised at each side, pincers open.
    for side in (-1, 1):
        arm = _along(size, [(middle + side * 70, 170), (middle + side * 100, 150), (middle + side * 108, 110)],
                     [26, 20, 16])
        x, y = middle + side * 108, 100
        pincer = paint.without(_oval(size, x - 22, y - 26, x + 22, y + 16),
                               paint.polygon(size, [(x, y + 4), (x - side * 6, y - 34), (x + side * 26, y - 30)]))
        claw = ImageChops.lighter(arm, pincer)
        paint.shadow(image, claw, 4, 4, 0.5)
        _lit(image, claw, lighter(body, 0.08), shade=0.6, light=0.45, soft=6, shine=0.3)
    # The legs under it, short and splayed.
    for x in (72, 104, 152, 184):
        leg = paint.polygon(size, _curve([(x - 14, 200), (x + 14, 200), (x + 12 + (x - middle) * 0.12, 244),
                                          (x - 14 + (x - middle) * 0.12, 244)], 3))
        paint.shadow(image, leg, 3, 3, 0.5)
        _lit(image, leg, darker(body, 0.2), soft=4, shine=0.15)
    # The body: a dome over a broad foot, wet and glossy.
    shell = paint.polygon(size, _curve([(middle, 60), (middle + 58, 74), (middle + 82, 130), (middle + 84, 196),
                                        (middle + 40, 216), (middle - 40, 216), (middle - 84, 196),
                                        (middle - 82, 130), (middle - 58, 74)], 6))
    paint.shadow(image, shell, 6, 6, 0.55)
    _lit(image, shell, body, shade=0.6, light=0.5, soft=14, shine=0.3)
    paint.fill(image, paint.both(shell, paint.blurred(_oval(size, middle - 60, 160, middle + 70, 240), 14)),
               mix(body, glow, 0.3), 0.35)  # The glow of its beads welling in its jelly.
    spots = [(92, 96, 6), (170, 90, 5), (188, 150, 7), (70, 160, 5), (152, 190, 4)]
    for x, y, r in spots:
        paint.fill(image, paint.both(shell, _oval(size, x - r, y - r, x + r, y + r)), darker(body, 0.35), 0.6)
        paint.fill(image, paint.both(shell, _oval(size, x - r * 0.6, y - r * 0.7, x, y - r * 0.1)),
                   lighter(body, 0.6), 0.6)
    # Its eyes, two great balls of black glass in sockets of shade, and its grin.
    for x, y, r in ((middle - 28, 120, 24), (middle + 30, 118, 21)):
        socket = _oval(size, x - r - 6, y - r - 5, x + r + 6, y + r + 7)
        paint.fill(image, paint.both(shell, paint.blurred(socket, 5)), darker(body, 0.6), 0.6)
        eye = _oval(size, x - r, y - r, x + r, y + r)
        _glass(image, eye, glow)
        lid = paint.both(eye, _box(size, 0, 0, SIDE, y - r * 0.55))
        _lit(image, lid, body, soft=3, shine=0.2)
    grin = paint.polygon(size, _curve([(middle - 42, 164), (middle, 174), (middle + 44, 160), (middle + 30, 186),
                                       (middle, 194), (middle - 30, 186)], 4))
    paint.fill(image, grin, (40, 10, 40))
    paint.fill(image, paint.both(grin, _oval(size, middle - 20, 180, middle + 24, 204)), (200, 60, 110), 0.8)
    fang = paint.polygon(size, [(middle + 10, 168), (middle + 24, 166), (middle + 17, 184)])
    paint.fill(image, fang, (246, 244, 236))
    paint.fill(image, paint.without(grin.filter(ImageFilter.MaxFilter(5)), grin), lighter(body, 0.4), 0.5)
    _gloss(image, shell, [_curve([(76, 86), (58, 116), (54, 150)], 3), _curve([(100, 70), (118, 66)], 2)], width=4,
           opacity=0.7)
    _rim(image, shell, lighter(glow, 0.4), 0.6, 6)
    return image.crop(image.getbbox())


def _turned(layer, middle, radius, degrees):
    """A layer painted face on, turned `degrees` about an upright axis at `middle` (to the viewer's right for more
    than 0), as if laid round a cylinder `radius` wide: its near side drawn out, its far side drawn in towards the
    edge, so that a face painted square to the viewer looks three quarters past them."""
    width, height = layer.size
    turn = math.radians(degrees)
    out = paint.canvas(width, height)
    for x in range(width):
        across = (x + 0.5 - middle) / radius
        if across >= 1:  # Past the far side, what stands beside it keeps its place beside it.
            source = x + 0.5 - radius * (1 - math.cos(turn))
        else:
            angle = math.asin(max(-1.0, across)) - turn
            if angle < -math.pi / 2:  # Turned away behind the near side.
                continue
            source = middle + math.sin(angle) * radius
        column = min(width - 1, max(0, int(source)))
        out.paste(layer.crop((column, 0, column + 1, height)), (x, 0))
    return out


def _smoke(image, path, widths, color):
    """A trail of smoke along a path, thick at its first point and thinning to a wisp: lit along its upper left, its
    curls picked out in light, and its far end fading into the air."""
    size = image.size
    trail = _along(size, path, widths)
    paint.fill(image, paint.blurred(trail, 5), color, 0.5)
    _lit(image, trail, color, shade=0.45, light=0.5, soft=8, shine=0.15)
    curls = paint.stroke(size, 3, *[[paint.around(point, width * 0.35, degrees) for degrees in range(200, 340, 20)]
                                    for point, width in zip(path[1:-1], widths[1:-1])])
    paint.fill(image, paint.both(trail, paint.blurred(curls, 1.5)), WHITE, 0.5)


_along = creatures._along  # The mask of a body laid along a path.


GENIE_SKIN, GENIE_VEST, GENIE_TURBAN = (70, 136, 222), (118, 34, 150), (236, 228, 246)


def genie(skin=GENIE_SKIN, vest=GENIE_VEST, turban=GENIE_TURBAN):
    """A genie risen from the lamp, turned three quarters to the light: a broad chest of deep sky blue under an open
    vest of purple edged in gold, great arms folded before it in cuffs of gold, a sash of crimson where his body turns
    into a coil of smoke, and a proud face with a pointed beard and a hoop of gold at his ear under a turban of white
    silk wound about a ruby and a plume."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _smoke(image, [(128, 214), (152, 232), (128, 248), (96, 244), (86, 254)], [70, 50, 34, 20, 8],
           (170, 206, 250))
    # The chest, broad at the shoulders and narrowing to the sash, the shoulders bare and round with muscle.
    chest = paint.polygon(size, _curve([(90, 222), (56, 200), (42, 168), (44, 146), (70, 132), (104, 126), (152, 126),
                                        (186, 132), (212, 146), (214, 168), (200, 200), (166, 222)], 4))
    arms = [paint.polygon(size, _curve([(x - 30, 150), (x - 18, 128), (x + 18, 128), (x + 30, 150), (x + 20, 196),
                                        (x - 20, 196)], 3)) for x in (44, 212)]
    whole = ImageChops.lighter(chest, ImageChops.lighter(*arms))
    paint.shadow(image, whole, 6, 5, 0.5)
    for arm, x in zip(arms, (44, 212)):
        _lit(image, arm, skin, shade=0.6, light=0.4, soft=10, shine=0.2)
        # The round of the shoulder over the swell of the arm, parted by a groove, and a band of gold above the
        # elbow.
        paint.fill(image, paint.both(arm, paint.blurred(_oval(size, x - 22, 130, x + 14, 160), 6)),
                   lighter(skin, 0.45), 0.45 if x < middle else 0.25)
        groove = paint.stroke(size, 3, _curve([(x - 26, 152), (x, 158), (x + 26, 150)], 3))
        paint.fill(image, paint.both(arm, paint.blurred(groove, 2.5)), darker(skin, 0.5), 0.55)
        band = paint.both(arm, paint.polygon(size, [(x - 34, 160), (x + 34, 156), (x + 34, 166), (x - 34, 170)]))
        paint.shadow(image, band, 2, 2, 0.45)
        paint.fill(image, band, paint.metal(size, GOLD))
    _lit(image, chest, skin, shade=0.6, light=0.4, soft=12, shine=0.15)
    for x in (104, 152):  # The shade under each breast.
        paint.fill(image, paint.both(chest, paint.blurred(_oval(size, x - 24, 156, x + 24, 172), 5)), darker(skin, 0.5),
                   0.5)
    paint.fill(image, paint.both(chest, paint.blurred(paint.stroke(size, 3, [(middle, 140), (middle, 176)]), 2)),
               darker(skin, 0.5), 0.5)
    for side in (-1, 1):
        panel = paint.both(chest, paint.polygon(size, [(middle + side * 40, 128), (middle + side * 96, 128),
                                                       (middle + side * 96, SIDE), (middle + side * 50, SIDE)]))
        _lit(image, panel, vest, soft=7, shine=0.2)
        _folds(image, panel, vest, [[(middle + side * 60, 134), (middle + side * 72, 170), (middle + side * 70, 200)]],
               width=3, depth=0.45)
        # Its edge in gold braid, and a curl of gold thread sewn on the panel.
        paint.fill(image, paint.both(chest, paint.stroke(size, 5, [(middle + side * 40, 130),
                                                                   (middle + side * 50, 214)])),
                   paint.metal(size, GOLD))
        paint.fill(image, paint.both(panel, paint.stroke(size, 1.6, *[[(middle + side * (47 + k * 1.25), 140 + k * 10),
                                                                        (middle + side * (47 + k * 1.25), 144 + k * 10)]
                                                                       for k in range(7)])), darker(GOLD, 0.4), 0.8)
        curl = paint.stroke(size, 2, [paint.around((middle + side * 74, 150), 8 - step * 0.5, side * step * 40 + 90)
                                      for step in range(12)])
        paint.fill(image, paint.both(panel, curl), paint.metal(size, GOLD), 0.9)
    sash = paint.both(paint.polygon(size, _curve([(80, 202), (176, 202), (172, 224), (84, 224)], 3)),
                      paint.blurred(chest, 1))
    _lit(image, sash, (196, 30, 60), soft=4, shine=0.2)
    # The forearms folded before the chest, the near one over the far, each in a cuff of gold at the wrist.
    for arm, cuff in (([(222, 176), (200, 168), (110, 172), (84, 178), (90, 194), (200, 194), (226, 192)], 116),
                      ([(30, 180), (56, 170), (150, 178), (176, 184), (170, 202), (60, 204), (28, 198)], 148)):
        limb = paint.polygon(size, _curve(arm, 3))
        paint.shadow(image, limb, 4, 4, 0.5)
        _lit(image, limb, skin, shade=0.55, light=0.35, soft=8, shine=0.2)
        # The forearm's muscle swelling along its top, lit, and shaded where it turns under.
        (ax, ay), (bx, by) = arm[1], arm[2]
        paint.fill(image, paint.both(limb, paint.blurred(paint.stroke(size, 6, [(ax, ay + 6), (bx, by + 5)]), 4)),
                   lighter(skin, 0.45), 0.4)
        band = paint.both(limb, _box(size, cuff - 11, 150, cuff + 11, 220))
        paint.fill(image, band, paint.metal(size, GOLD))
        paint.fill(image, paint.without(band, paint.shifted(band, 2, 0)), WHITE, 0.5)
    # The near hand gripping the far arm above its elbow, its fingers curled over it.
    fingers = paint.stroke(size, 8, *[[(180 + k * 8, 196), (186 + k * 8, 180), (194 + k * 8, 176)] for k in range(4)])
    hand = ImageChops.lighter(fingers, _oval(size, 168, 180, 196, 204))
    paint.shadow(image, hand, 3, 3, 0.5)
    _lit(image, hand, skin, shade=0.55, light=0.35, soft=4, shine=0.15)
    paint.fill(image, paint.stroke(size, 1.2, *[[(184 + k * 8, 194), (190 + k * 8, 180)] for k in range(1, 4)]),
               darker(skin, 0.5), 0.6)
    body = image
    image = paint.canvas(*size)
    # The head, turned to the light; his beard and moustache follow his features.
    turn = 0.35
    top, width, height = 32, 82, 100
    _neck(image, middle, top + height * 0.8, 140, width * 0.56, skin)
    _face(image, middle, top, width, height, skin, (250, 210, 70), (24, 20, 40), (40, 50, 110), jaw=0.78, frown=7,
          turn=turn)
    skull, middle = middle, _features(middle, width, turn)
    beard = paint.polygon(size, _curve([(middle - 14, top + 92), (middle + 14, top + 92), (middle + 6, top + 126),
                                        (middle, top + 134), (middle - 4, top + 126)], 3))
    _lit(image, beard, (24, 20, 40), soft=2, shine=0.3)
    moustache = paint.stroke(size, 4, [(middle - 18, top + 86), (middle - 4, top + 80), (middle, top + 82)],
                             [(middle, top + 82), (middle + 4, top + 80), (middle + 18, top + 86)])
    paint.fill(image, paint.blurred(moustache, 0.6), (24, 20, 40))
    ear = skull + width * 0.47  # The hoop hangs from the one ear that shows.
    hoop = paint.without(_oval(size, ear - 7, top + 70, ear + 7, top + 92),
                         _oval(size, ear - 3, top + 74, ear + 3, top + 88))
    paint.fill(image, hoop, paint.metal(size, GOLD))
    middle = skull - turn * width * 0.04  # The turban sits on the skull, a little towards his features.
    # The turban: folds of silk wound round his brow, swelling above it, a ruby in gold at its front and a plume.
    wrap = paint.polygon(size, _curve([(middle - 50, top + 30), (middle - 56, top - 4), (middle - 30, top - 30),
                                       (middle + 6, top - 38), (middle + 40, top - 26), (middle + 56, top - 2),
                                       (middle + 50, top + 30), (middle, top + 20)], 4))
    paint.shadow(image, wrap, 4, 4, 0.45)
    _lit(image, wrap, turban, shade=0.5, light=0.3, soft=8, shine=0.2)
    folds = paint.stroke(size, 3, *[[(middle - 52 + k * 6, top + 24 - k * 2), (middle - 10 + k * 10, top - 26 + k * 6),
                                     (middle + 40, top - 20 + k * 8)] for k in range(5)])
    paint.fill(image, paint.both(wrap, paint.blurred(folds, 1.5)), darker(turban, 0.35), 0.55)
    plume = paint.polygon(size, _curve([(middle + 2, top - 10), (middle + 14, top - 52), (middle + 34, top - 70),
                                        (middle + 26, top - 44), (middle + 12, top - 10)], 3))
    _lit(image, plume, (236, 60, 110), soft=3, shine=0.3)
    setting = _oval(size, middle - 14, top - 16, middle + 14, top + 10)
    paint.shadow(image, setting, 2, 2, 0.5)
    paint.fill(image, setting, paint.metal(size, GOLD))
    _lit(image, _oval(size, middle - 9, top - 11, middle + 9, top + 5), (220, 20, 40), shade=0.6, soft=3, shine=0.6)
    # The head drawn a size smaller than a bust's, on his neck, so that he stands with the chest and arms of a giant.
    scale, neck = 0.88, (skull, 140)
    head = image.resize((round(SIDE * scale), round(SIDE * scale)), Image.LANCZOS)
    body.alpha_composite(head, (round(neck[0] * (1 - scale)), round(neck[1] * (1 - scale))))
    image = body
    _rim(image, image.getchannel("A"), (255, 236, 200), 0.5, 5)
    return image.crop(image.getbbox())


def _feather(image, root, tip, width, color, eye=None, quill=None):
    """A plume's feather from its root to its tip: a curved vane of soft barbs either side of a pale quill, darker at
    its root and lit along its upper edge (a dark one's quill may be given), and an eye of another colour near its tip
    where one is given."""
    size = image.size
    (rx, ry), (tx, ty) = root, tip
    bend = ((rx + tx) / 2 + (ty - ry) * 0.12, (ry + ty) / 2 - (tx - rx) * 0.12)
    path = [tuple((1 - u) ** 2 * a + 2 * u * (1 - u) * b + u * u * c for a, b, c in zip(root, bend, tip))
            for u in (step / 8 for step in range(9))]
    vane = _along(size, path, [width * w for w in (0.2, 0.6, 0.85, 1.0, 1.0, 0.95, 0.8, 0.55, 0.15)])
    paint.shadow(image, vane, 3, 3, 0.4)
    _lit(image, vane, color, shade=0.55, light=0.45, soft=5, shine=0.1)
    barbs = []
    for at in range(1, len(path) - 1):
        (ax, ay), (bx, by) = path[at - 1], path[at + 1]
        length = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / length, (bx - ax) / length
        x, y = path[at]
        for side in (-1, 1):
            barbs.append([(x, y), (x + side * nx * width * 0.5 + (bx - ax) * 0.3, y + side * ny * width * 0.5
                                   + (by - ay) * 0.3)])
    paint.fill(image, paint.both(vane, paint.blurred(paint.stroke(size, 1.5, *barbs), 0.8)), darker(color, 0.45), 0.5)
    paint.fill(image, paint.stroke(size, 2, path[:-1]), quill or lighter(color, 0.7), 0.9)
    if eye:
        x, y = path[6]
        spot = _oval(size, x - width * 0.28, y - width * 0.28, x + width * 0.28, y + width * 0.28)
        paint.fill(image, paint.both(vane, paint.blurred(spot, 1.5)), eye)
        paint.fill(image, paint.both(vane, _oval(size, x - width * 0.12, y - width * 0.12, x + width * 0.12,
                                                 y + width * 0.12)), INK, 0.8)


def _stage_mask(glad, metal, lacquer):
    """A mask of the stage face on, upright on its own canvas: a shell of a face in `metal` with brows and cheekbones
    standing out from it, half of it lacquered in `lacquer` in a harlequin's diamonds, its eyes and mouth cut through
    to the dark inside, the eyes arched up and the mouth a wide grin where it is `glad`, drawn down where it is not."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    shell = paint.polygon(size, _curve([(middle, 24), (middle + 56, 34), (middle + 70, 84), (middle + 60, 150),
                                        (middle + 34, 206), (middle, 222), (middle - 34, 206), (middle - 60, 150),
                                        (middle - 70, 84), (middle - 56, 34)], 6))
    paint.shadow(image, shell, 5, 5, 0.55)
    _lit(image, shell, metal, shade=0.65, light=0.5, soft=12, shine=0.35)
    paint.fill(image, shell, paint.metal(size, metal), 0.6)
    half = paint.both(shell, _box(size, middle + 2, 0, SIDE, SIDE))
    _lit(image, half, lacquer, shade=0.5, light=0.3, soft=8, shine=0.25)
    diamonds = paint.polygon(size, *[[(x, y - 18), (x + 14, y), (x, y + 18), (x - 14, y)]
                                     for row, y in enumerate(range(18, SIDE, 18))
                                     for x in range(int(middle) + 14 + 14 * (row % 2), SIDE, 28)])
    paint.fill(image, paint.both(half, diamonds), darker(lacquer, 0.3), 0.55)
    paint.fill(image, paint.both(half, paint.without(diamonds.filter(ImageFilter.MaxFilter(3)), diamonds)),
               paint.metal(size, GOLD), 0.8)
    paint.fill(image, paint.both(shell, paint.stroke(size, 3, [(middle + 1, 30), (middle + 1, 220)])),
               paint.metal(size, GOLD))
    # Brows and cheekbones that stand out from the shell, lit above and shaded below.
    for side in (-1, 1):
        lift = -1 if glad else 1
        brow = paint.stroke(size, 8, [(middle + side * 12, 84 + lift * 4), (middle + side * 36, 74 - lift * 2),
                                      (middle + side * 58, 82 - lift * 6)])
        paint.fill(image, paint.both(shell, paint.blurred(paint.shifted(brow, 0, 4), 3)), INK, 0.45)
        paint.fill(image, paint.both(shell, paint.blurred(brow, 2)), WHITE, 0.45)
        cheek = _oval(size, middle + side * 44 - 16, 140, middle + side * 44 + 16, 164)
        paint.fill(image, paint.both(shell, paint.blurred(cheek, 6)), WHITE, 0.35)
    nose = paint.polygon(size, [(middle - 4, 100), (middle + 4, 100), (middle + 12, 150), (middle - 10, 152)])
    paint.fill(image, paint.both(shell, paint.blurred(paint.shifted(nose, 5, 3), 3)), INK, 0.45)
    paint.fill(image, paint.both(shell, paint.blurred(nose, 2)), WHITE, 0.4)
    holes = []
    for side in (-1, 1):
        x = middle + side * 34
        if glad:  # Eyes narrowed to arches by a smile.
            holes.append(paint.without(_oval(size, x - 20, 96, x + 20, 128), _oval(size, x - 22, 112, x + 22, 140)))
        else:  # Eyes drawn down at their outer corners.
            holes.append(paint.polygon(size, _curve([(x - side * 20, 100), (x + side * 4, 104), (x + side * 22, 122),
                                                     (x, 118), (x - side * 18, 110)], 3)))
    if glad:
        holes.append(paint.without(_oval(size, middle - 40, 146, middle + 40, 200),
                                   _oval(size, middle - 44, 130, middle + 44, 178)))
    else:
        holes.append(paint.without(_oval(size, middle - 34, 170, middle + 34, 216),
                                   _oval(size, middle - 38, 184, middle + 38, 230)))
    cut = paint.both(shell, functools.reduce(ImageChops.lighter, holes))
    paint.fill(image, cut, (30, 10, 30))
    paint.fill(image, paint.both(cut, paint.blurred(paint.without(cut, paint.shifted(cut, 4, 4)), 2)), INK, 0.9)
    paint.fill(image, paint.without(cut.filter(ImageFilter.MaxFilter(5)), cut), darker(metal, 0.5), 0.6)
    return image


def stage_masks(front=GOLD, back=(196, 200, 214), front_lacquer=(200, 24, 50), back_lacquer=(92, 40, 160)):
    """The masks of the carnival's stage, the glad one of gold lacquered in crimson before the sad one of silver
    lacquered in violet, tilted towards each other under a plume of feathers in crimson, gold and violet fanned from
    the glad one's brow, with a ribbon of gold between them."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    sad = _stage_mask(False, back, back_lacquer).rotate(-16, Image.BICUBIC, center=(128, 128))
    image.alpha_composite(paint.fitted(sad, 176, 176), (82, 52))
    for root, tip, width, color, eye in (((78, 92), (4, 20), 30, (150, 40, 170), (40, 170, 160)),
                                         ((84, 86), (38, 0), 32, (210, 30, 60), GOLD),
                                         ((92, 84), (96, 2), 26, (240, 186, 50), (200, 24, 50))):
        _feather(image, root, tip, width, color, eye)
    glad = _stage_mask(True, front, front_lacquer).rotate(12, Image.BICUBIC, center=(128, 128))
    image.alpha_composite(paint.fitted(glad, 190, 190), (14, 58))
    return image.crop(image.getbbox())


def _loot(image, box, cloth, coin=GOLD):
    """A sack of loot: a bulging bag of sacking, tied at its neck, with a sign of money stencilled on it and coins
    spilling from its mouth."""
    size = image.size
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    bag = paint.polygon(size, _curve([(left + width * 0.38, top + height * 0.18), (left + width * 0.06, top + height * 0.5),
                                      (left + width * 0.08, top + height * 0.88), (left + width * 0.5, bottom),
                                      (left + width * 0.94, top + height * 0.86), (right, top + height * 0.5),
                                      (left + width * 0.64, top + height * 0.18)], 5))
    neck = paint.polygon(size, _curve([(left + width * 0.36, top + height * 0.2), (left + width * 0.4, top),
                                       (left + width * 0.62, top), (left + width * 0.66, top + height * 0.2)], 3))
    paint.shadow(image, ImageChops.lighter(bag, neck), 5, 5, 0.5)
    _lit(image, neck, cloth, soft=4, shine=0)
    _lit(image, bag, cloth, shade=0.6, soft=12, shine=0.15)
    creases = paint.stroke(size, 2.5, [(left + width * 0.4, top + height * 0.22), (left + width * 0.3, top + height * 0.5)],
                           [(left + width * 0.62, top + height * 0.22), (left + width * 0.74, top + height * 0.46)])
    paint.fill(image, paint.both(bag, paint.blurred(creases, 1.5)), darker(cloth, 0.5), 0.6)
    cord = paint.stroke(size, 5, [(left + width * 0.34, top + height * 0.2), (left + width * 0.68, top + height * 0.2)])
    _lit(image, cord, (150, 40, 30), soft=2, shine=0.2)
    sign = paint.text_masks("$", round(height * 0.42), "spartan")[0][0]
    sign = sign.crop(sign.getbbox())
    mark = paint.canvas(*size).getchannel("A")
    mark.paste(sign, (round(left + width * 0.52 - sign.width / 2), round(top + height * 0.6 - sign.height / 2)))
    paint.fill(image, paint.both(bag, mark), darker(cloth, 0.62), 0.85)
    for x, y in ((0.44, -0.04), (0.58, -0.06), (0.5, -0.14), (0.66, 0.02)):
        cx, cy = left + width * x, top + height * y
        piece = _oval(size, cx - width * 0.09, cy - width * 0.06, cx + width * 0.09, cy + width * 0.06)
        paint.shadow(image, piece, 2, 2, 0.4)
        paint.fill(image, piece, paint.metal(size, coin))


ROBBER_JACKET, ROBBER_CAP, ROBBER_SACK = (44, 52, 78), (40, 40, 50), (176, 140, 92)


def robber(jacket=ROBBER_JACKET, cap=ROBBER_CAP, sack=ROBBER_SACK):
    """A gentleman thief of the city night, turned three quarters to the light: a sly grin under a black mask, a flat
    cap pulled low over his brow, a jacket of midnight blue with its collar turned up over a shirt striped black and
    white, and a sack of loot slung over his shoulder, gold spilling from its mouth."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _loot(image, (132, 30, 252, 176), sack)
    # The jacket: broad shoulders running out of the foot, lapels open on the striped shirt, the collar turned up.
    coat = paint.polygon(size, _curve([(0, SIDE), (4, 214), (34, 182), (92, 166), (164, 166), (222, 182), (252, 214),
                                       (SIDE, SIDE)], 4))
    paint.shadow(image, coat, 6, 5, 0.5)
    _lit(image, coat, jacket, shade=0.6, light=0.45, soft=12, shine=0.18)
    # The jacket's cloth pulled in folds from the armpits, a seam down each shoulder and a pocket's flap.
    _folds(image, coat, jacket, [[(40, SIDE), (46, 226), (34, 196)], [(80, SIDE), (72, 222), (58, 190)],
                                 [(176, SIDE), (184, 222), (198, 190)], [(216, SIDE), (210, 226), (222, 196)]],
           width=4, depth=0.45)
    seams = paint.stroke(size, 1.4, _curve([(24, 196), (44, 184), (70, 176)], 2),
                         _curve([(232, 196), (212, 184), (186, 176)], 2))
    paint.fill(image, paint.both(coat, seams), darker(jacket, 0.55), 0.7)
    flap = paint.both(coat, paint.polygon(size, [(176, 232), (222, 228), (220, 240), (178, 244)]))
    paint.shadow(image, flap, 2, 2, 0.45)
    _lit(image, flap, lighter(jacket, 0.06), soft=2, shine=0.1)
    shirt = paint.polygon(size, [(100, 168), (156, 168), (142, SIDE), (114, SIDE)])
    paint.fill(image, shirt, (236, 236, 240))
    stripes = paint.stroke(size, 5, *[[(0, y), (SIDE, y)] for y in range(176, SIDE, 12)])
    paint.fill(image, paint.both(shirt, stripes), (24, 24, 30))
    for side in (-1, 1):
        lapel = paint.polygon(size, [(middle + side * 30, 166), (middle + side * 52, 168), (middle + side * 40, 214),
                                     (middle + side * 16, SIDE), (middle + side * 10, SIDE)])
        paint.shadow(image, lapel, 3, 3, 0.5)
        _lit(image, lapel, lighter(jacket, 0.08), soft=4, shine=0.15)
    # The strap of the sack across his chest.
    strap = paint.stroke(size, 9, [(60, SIDE), (150, 170), (176, 150)])
    paint.shadow(image, strap, 3, 3, 0.5)
    _lit(image, strap, (120, 80, 46), soft=3, shine=0.2)
    # The head, turned to the light; his grin and mask follow his features.
    turn = 0.3
    top, width, height = 46, 84, 110
    _neck(image, middle, top + height * 0.8, 176, width * 0.46, (230, 178, 146))
    collar = paint.polygon(size, _curve([(middle - 50, 184), (middle - 46, 136), (middle - 26, 150), (middle, 168),
                                         (middle + 26, 150), (middle + 46, 136), (middle + 50, 184)], 3))
    face = _face(image, middle, top, width, height, (230, 178, 146), (110, 80, 50), cap, (170, 96, 86), jaw=0.74,
                 frown=3, turn=turn)
    skull, middle = middle, _features(middle, width, turn)
    stubble = paint.both(face, _box(size, 0, top + height * 0.66, SIDE, SIDE))
    paint.fill(image, paint.blurred(stubble, 3), (80, 70, 76), 0.4)
    grin = [(middle - 16, top + 95), (middle + 2, top + 99), (middle + 20, top + 89)]
    paint.fill(image, paint.stroke(size, 3.5, grin), (100, 40, 40))
    paint.fill(image, paint.blurred(paint.stroke(size, 2, [(x, y + 3) for x, y in grin]), 1), WHITE, 0.3)
    level = top + height * 0.5
    mask = _domino(size, middle, level, [(-46, -8), (0, -14), (46, -8), (44, 14), (10, 12), (0, 6), (-10, 12),
                                         (-44, 14)], (30, -7, 8))
    paint.shadow(image, mask, 2, 2, 0.5)
    _lit(image, mask, (22, 22, 30), soft=3, shine=0.35)
    middle = skull - turn * width * 0.04  # The cap sits on the skull, a little towards his features.
    # The flat cap: a crown swelling over the brow and a short stiff brim whose shade falls on the mask.
    crown = paint.polygon(size, _curve([(middle - 52, top + 34), (middle - 50, top + 4), (middle - 16, top - 14),
                                        (middle + 34, top - 12), (middle + 60, top + 10), (middle + 54, top + 34),
                                        (middle, top + 28)], 4))
    brim = paint.polygon(size, _curve([(middle - 50, top + 30), (middle, top + 22), (middle + 54, top + 30),
                                       (middle + 46, top + 44), (middle, top + 46), (middle - 44, top + 42)], 3))
    paint.fill(image, paint.both(face, paint.blurred(paint.shifted(brim, 0, 10), 6)), INK, 0.45)
    paint.shadow(image, ImageChops.lighter(crown, brim), 4, 4, 0.5)
    _lit(image, crown, cap, shade=0.6, light=0.5, soft=8, shine=0.25)
    paint.fill(image, paint.both(crown, paint.blurred(paint.stroke(size, 2, [(middle - 40, top + 24),
                                                                          (middle + 2, top - 10)]), 1)), INK, 0.5)
    _lit(image, brim, darker(cap, 0.1), shade=0.5, light=0.6, soft=4, shine=0.2)
    _lit(image, collar, lighter(jacket, 0.05), shade=0.6, soft=6, shine=0.1)
    _rim(image, image.getchannel("A"), (170, 200, 255), 0.55, 5)
    return image.crop(image.getbbox())


SCRATCH_CARD, SCRATCH_FOIL = (196, 28, 64), (200, 206, 220)


def scratch_card(card=SCRATCH_CARD, foil=SCRATCH_FOIL):
    """A scratch card held aslant: a card of crimson lacquer in a rim of gold, stars stamped along its top, three
    panels of silver foil across it, the first two scratched away to the gold beneath in ragged strokes to show a
    seven and a coin, and the coin that scratched them leaning on its corner."""
    wide = (SIDE + 64, SIDE)
    image = paint.canvas(*wide)
    body = paint.rounded(wide, 16, (24, 58, 24, 58))
    paint.shadow(image, body, 6, 6, 0.55)
    paint.fill(image, body, paint.metal(wide, GOLD))
    face = paint.rounded(wide, 12, (32, 66, 32, 66))
    _lit(image, face, card, shade=0.5, light=0.35, soft=10, shine=0.2)
    for x in range(74, wide[0] - 60, 34):  # Stars stamped along its top.
        paint.fill(image, paint.polygon(wide, paint.star_points((x, 86), 9, 4)), paint.metal(wide, GOLD))
    panels = []
    for index, x in enumerate((48, 132, 216)):
        panel = paint.rounded(wide, 8, (x, 106, wide[0] - x - 72, 70))
        paint.fill(image, paint.without(panel.filter(ImageFilter.MaxFilter(5)), panel), darker(card, 0.6))
        paint.fill(image, panel, paint.gradient(wide, (255, 232, 140), GOLD, (200, 130, 30)))
        panels.append(panel)
    sign = paint.text_masks("7", 62, "spartan")[0][0]
    sign = sign.crop(sign.getbbox())
    seven = paint.canvas(*wide).getchannel("A")
    seven.paste(sign, (round(84 - sign.width / 2), round(146 - sign.height / 2)))
    paint.shadow(image, seven, 2, 2, 0.5)
    paint.fill(image, seven, (214, 30, 40))
    coin = _oval(wide, 148, 124, 188, 164)
    paint.shadow(image, coin, 2, 2, 0.5)
    paint.fill(image, coin, paint.metal(wide, lighter(GOLD, 0.1)))
    paint.fill(image, paint.without(coin, _oval(wide, 154, 130, 182, 158)), darker(GOLD, 0.3), 0.7)
    # The foil left where it was not scratched: all of the last panel, and the ragged edges of the first two.
    left = panels[2]
    for panel, (x0, x1) in zip(panels[:2], ((48, 116), (132, 200))):
        strokes = paint.stroke(wide, 14, *[[(x0 + 4 + k * 12, 104), (x0 + 14 + k * 12, 172)] for k in range(5)],
                               [(x0 - 4, 128), (x1 + 4, 120)], [(x0 - 4, 154), (x1 + 4, 150)])
        left = ImageChops.lighter(left, paint.without(panel, strokes))
    paint.fill(image, left, paint.metal(wide, foil))
    paint.fill(image, paint.both(left, paint.blurred(paint.without(left, paint.shifted(left, 2, 2)), 1)), WHITE, 0.6)
    paint.fill(image, paint.both(panels[2], paint.polygon(wide, paint.star_points((252, 141), 20, 9))),
               darker(foil, 0.2), 0.6)
    flakes = paint.stroke(wide, 3, *[[(x, 180 + (x * 7) % 9), (x + 3, 183 + (x * 5) % 7)] for x in range(52, 204, 11)])
    paint.fill(image, flakes, foil, 0.9)
    paint.gloss(image, body, 0.25, 0.45)
    # The coin that scratched it, leaning on its lower right corner, edge on.
    scraper = paint.canvas(*wide)
    edge = _oval(wide, 250, 168, 318, 224)
    paint.shadow(scraper, edge, 4, 4, 0.5)
    paint.fill(scraper, paint.shifted(edge, 4, 4), darker(GOLD, 0.5))
    paint.fill(scraper, edge, paint.metal(wide, GOLD))
    paint.fill(scraper, paint.without(edge, _oval(wide, 258, 176, 310, 216)), darker(GOLD, 0.3), 0.6)
    paint.fill(scraper, paint.polygon(wide, paint.star_points((284, 196), 16, 7)), darker(GOLD, 0.25), 0.7)
    image.alpha_composite(scraper)
    turned = image.rotate(40, resample=Image.BICUBIC, expand=True)  # Aslant, so that it fills a square cell.
    return turned.crop(turned.getbbox())


BAT_WING, BAT_FUR = (104, 56, 136), (124, 84, 70)


def night_bat(wing=BAT_WING, fur=BAT_FUR, eyes=(255, 190, 40)):
    """A bat of the night, face on with its wings spread wide: membranes of dusky violet between long fingers, lit
    through where the moon is behind them, their trailing edges scalloped between the claws, a body of brown fur,
    great pointed ears, eyes of amber and two white fangs."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    wings = []
    for side in (-1, 1):
        wrist = (middle + side * 96, 26)
        tips = [(middle + side * 120, 74), (middle + side * 118, 128), (middle + side * 94, 170),
                (middle + side * 52, 178)]
        edge = [(middle + side * 14, 108), (middle + side * 50, 52), wrist]
        for at, tip in enumerate(tips):
            edge.append(tip)
            if at < len(tips) - 1:  # Scalloped back in between the fingers.
                nxt = tips[at + 1]
                edge.append(((tip[0] + nxt[0]) / 2 - side * 16, (tip[1] + nxt[1]) / 2 - 12))
        edge.append((middle + side * 14, 156))
        wings.append((paint.polygon(size, edge), wrist, tips))
    whole = functools.reduce(ImageChops.lighter, [mask for mask, _, _ in wings])
    paint.shadow(image, whole, 6, 6, 0.55)
    for mask, wrist, tips in wings:
        _lit(image, mask, wing, shade=0.6, light=0.4, soft=10, shine=0.1)
        glow = paint.blurred(_oval(size, wrist[0] - 40, wrist[1] + 10, wrist[0] + 40, wrist[1] + 90), 20)
        paint.fill(image, paint.both(mask, glow), (200, 120, 200), 0.35)  # The moon through the membrane.
        bones = paint.stroke(size, 4, [(middle, 100), wrist], *[[wrist, tip] for tip in tips])
        paint.fill(image, paint.both(mask, paint.blurred(bones, 1)), darker(wing, 0.55))
        paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(bones, -2, -2), 1)), lighter(wing, 0.5), 0.5)
        claw = paint.polygon(size, [(wrist[0] - 4, wrist[1] + 2), (wrist[0] + 4, wrist[1] + 2),
                                    (wrist[0], wrist[1] - 12)])
        paint.fill(image, claw, (236, 226, 210))
    # The body of fur, and the head with its ears.
    body = _oval(size, middle - 26, 100, middle + 26, 214)
    head = _oval(size, middle - 34, 62, middle + 34, 124)
    ears = paint.polygon(size, [(middle - 30, 84), (middle - 40, 18), (middle - 8, 70)],
                         [(middle + 30, 84), (middle + 40, 18), (middle + 8, 70)])
    feet = paint.stroke(size, 5, [(middle - 10, 206), (middle - 14, 228)], [(middle + 10, 206), (middle + 14, 228)])
    fur_mask = functools.reduce(ImageChops.lighter, (body, head, ears, feet))
    paint.shadow(image, fur_mask, 4, 4, 0.5)
    _lit(image, feet, darker(fur, 0.3), soft=2, shine=0)
    _lit(image, body, fur, shade=0.6, light=0.4, soft=10, shine=0.12)
    _lit(image, ears, fur, shade=0.6, light=0.4, soft=5, shine=0.1)
    paint.fill(image, paint.polygon(size, [(middle - 28, 80), (middle - 36, 34), (middle - 14, 70)],
                                    [(middle + 28, 80), (middle + 36, 34), (middle + 14, 70)]), (190, 110, 130), 0.7)
    _lit(image, head, fur, shade=0.6, light=0.45, soft=8, shine=0.2)
    tufts = paint.stroke(size, 2, *[[(middle + x, 134 + y + abs(x) // 3), (middle + x * 1.2, 150 + y + abs(x) // 3)]
                                    for x in range(-20, 22, 8) for y in (0, 34)])
    paint.fill(image, paint.both(body, paint.blurred(tufts, 1)), darker(fur, 0.45), 0.6)
    for side in (-1, 1):
        eye = _almond(size, (middle + side * 14, 92), 20, 12, side * 16)
        paint.fill(image, eye, eyes)
        paint.fill(image, paint.both(eye, _oval(size, middle + side * 14 - 2, 86, middle + side * 14 + 2, 98)), INK)
        paint.fill(image, _oval(size, middle + side * 14 - 5, 88, middle + side * 14 - 2, 91), WHITE, 0.9)
    snout = _oval(size, middle - 14, 98, middle + 14, 118)
    _lit(image, snout, lighter(fur, 0.15), soft=4, shine=0.2)
    paint.fill(image, paint.stroke(size, 2.5, [(middle - 4, 104), (middle - 2, 106)], [(middle + 4, 104),
                                                                                      (middle + 2, 106)]), INK)
    paint.fill(image, paint.polygon(size, [(middle - 9, 114), (middle - 5, 114), (middle - 7, 124)],
                                    [(middle + 5, 114), (middle + 9, 114), (middle + 7, 124)]), WHITE)
    _rim(image, image.getchannel("A"), (214, 190, 255), 0.5, 5)
    return image.crop(image.getbbox())


def _gourd(image, box, skin, lobes=5):
    """A pumpkin's body in a box: ribbed lobes from its sides in to the front one, each lit from the upper left and
    shaded into the groove beside it, and a curled stem on top; the body's mask."""
    size = image.size
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    middle = (left + right) / 2
    whole = _oval(size, left, top + height * 0.08, right, bottom)
    paint.shadow(image, whole, 6, 6, 0.55)
    order = sorted(range(lobes), key=lambda at: -abs(at - (lobes - 1) / 2))  # The outer lobes first.
    for at in order:
        offset = (at - (lobes - 1) / 2) / ((lobes - 1) / 2)
        half = width * (0.3 - 0.08 * abs(offset))
        x = middle + offset * width * 0.3
        lobe = paint.both(whole, _oval(size, x - half, top + height * 0.1, x + half, bottom))
        _lit(image, lobe, darker(skin, 0.12 * abs(offset)), shade=0.6, light=0.45, soft=10, shine=0.18)
    for at in range(1, lobes):  # The grooves between the lobes, drawn in towards the stem and the foot.
        x = middle + ((at - 0.5) - (lobes - 1) / 2) / ((lobes - 1) / 2) * width * 0.3
        groove = [(middle + (x - middle) * 0.35, top + height * 0.14), (x, top + height * 0.55),
                  (middle + (x - middle) * 0.45, bottom - height * 0.03)]
        paint.fill(image, paint.both(whole, paint.blurred(paint.stroke(size, 3, groove), 2.5)), darker(skin, 0.6), 0.6)
    stem = paint.polygon(size, _curve([(middle - 8, top + height * 0.14), (middle - 6, top - height * 0.02),
                                       (middle + 8, top - height * 0.1), (middle + 14, top - height * 0.06),
                                       (middle + 6, top + height * 0.02), (middle + 8, top + height * 0.14)], 3))
    paint.shadow(image, stem, 2, 2, 0.5)
    _lit(image, stem, (96, 120, 40), soft=3, shine=0.2)
    return whole


def lantern_pumpkin(skin=(236, 110, 20), glow=(255, 214, 80)):
    """A pumpkin carved into a lantern for the night of spirits: its ribbed body lit from the upper left, a face cut
    into it, slanted eyes, a three-sided nose and a grin of jagged teeth, and a candle's light burning inside, spilling
    out through the cuts and glowing on the skin round them."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    body = _gourd(image, (14, 40, SIDE - 14, 238), skin)
    cuts = paint.polygon(size, [(62, 120), (108, 104), (104, 142)], [(194, 120), (148, 104), (152, 142)],
                         [(middle, 138), (middle + 14, 160), (middle - 14, 160)],
                         [(48, 164), (80, 176), (94, 162), (112, 182), (middle, 170), (144, 182), (162, 162),
                          (176, 176), (208, 164), (192, 204), (160, 222), (148, 204), (128, 226), (108, 204),
                          (96, 222), (64, 204)])
    cuts = paint.both(body, cuts)
    paint.fill(image, paint.both(body, paint.blurred(cuts.filter(ImageFilter.MaxFilter(9)), 10)), glow, 0.35)
    paint.fill(image, cuts, paint.gradient(size, (255, 250, 210), lighter(glow, 0.3), glow))
    # The cut's inner wall, seen along its upper edge, in the skin's flesh.
    paint.fill(image, paint.both(cuts, paint.without(cuts, paint.shifted(cuts, 0, 5))), (150, 56, 10), 0.9)
    return image.crop(image.getbbox())


def coach_pumpkin(skin=(246, 150, 40), gold=GOLD):
    """The pumpkin of the tale that turns into a coach at the fairy's word: ribbed and lit, uncarved, wound with
    curling vines of gold set with pearls, with a little arched window glowing in its side and two gold wheels under
    it, where the night of spirits' pumpkin grins."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    for x in (70, 186):  # The wheels behind it, their spokes of gold.
        wheel = paint.without(_oval(size, x - 40, 160, x + 40, 240), _oval(size, x - 32, 168, x + 32, 232))
        spokes = paint.stroke(size, 4, *[[(x, 200), paint.around((x, 200), 34, angle)] for angle in range(0, 360, 45)])
        rim = ImageChops.lighter(wheel, paint.both(spokes, _oval(size, x - 36, 164, x + 36, 236)))
        paint.shadow(image, rim, 3, 3, 0.5)
        paint.fill(image, rim, paint.metal(size, gold))
    body = _gourd(image, (24, 30, SIDE - 24, 214), skin)
    window = paint.both(body, paint.polygon(size, _curve([(104, 160), (104, 112), (128, 92), (152, 112),
                                                          (152, 160)], 3)))
    frame = paint.without(window.filter(ImageFilter.MaxFilter(9)), window)
    paint.shadow(image, frame, 2, 2, 0.5)
    paint.fill(image, window, paint.gradient(size, (255, 246, 200), (255, 206, 90)))
    paint.fill(image, frame, paint.metal(size, gold))
    vines = [[(40, 110), (60, 80), (92, 72), (112, 54), (128, 44)], [(216, 110), (196, 80), (164, 72), (144, 54),
                                                                     (128, 44)],
             [(44, 170), (70, 190), (104, 194), (128, 204), (152, 194), (186, 190), (212, 170)]]
    curls = paint.stroke(size, 5, *vines)
    paint.shadow(image, curls, 2, 2, 0.5)
    paint.fill(image, curls, paint.metal(size, gold))
    for path in vines:
        for x, y in path[1:-1]:
            pearl = _oval(size, x - 6, y - 6, x + 6, y + 6)
            _lit(image, pearl, (250, 244, 236), soft=2, shine=0.5)
    crown = paint.polygon(size, [(108, 40), (108, 18), (118, 28), (128, 10), (138, 28), (148, 18), (148, 40)])
    paint.shadow(image, crown, 2, 2, 0.5)
    paint.fill(image, crown, paint.metal(size, gold))
    return image.crop(image.getbbox())


HORSE_COAT, HORSE_MANE, HORSE_TACK = (156, 86, 42), (42, 28, 26), (150, 30, 40)


def steed(coat=HORSE_COAT, mane=HORSE_MANE, tack=HORSE_TACK, stripes=None, horn=None, patches=None, hanks=()):
    """A steed's head and neck in profile, turned to the left: a long head held proud, ears pricked, a dark eye under
    its brow and a flared nostril, the round of the jaw and the arch of the neck modelled in its bay coat, a black
    mane streaming back from the crest and a forelock between the ears, and a bridle of red leather studded in gold.
    With `stripes` and no `tack` it is a zebra's: bold stripes swept round its head and neck, and its mane a short
    upright brush striped as its coat is. With a `horn` it is a unicorn's: a spiralled horn of that metal rising from
    its brow before the ears. With `patches` it is a giraffe's: its coat netted with patches of that colour, a short
    brush of a mane, and two horns capped in dark fur between its ears. With `hanks`, colours, its mane falls over the
    near side of its neck in long locks of those colours in turn, each combed and curling at its end, a forelock of
    them over its brow, and its eye is lashed."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    if stripes or patches:  # The brush of a mane standing up along the crest.
        locks = paint.polygon(size, _curve([(106, 30), (136, 12), (182, 36), (220, 84), (244, 150), (252, 226),
                                            (236, 236), (222, 170), (196, 108), (158, 62), (126, 44)], 4))
    else:  # The mane behind the neck, streaming back from the crest.
        locks = paint.polygon(size, _curve([(108, 26), (146, 8), (196, 26), (236, 70), (256, 130), (254, 200),
                                            (244, 246), (228, 196), (206, 132), (168, 82), (130, 52)], 4))
    paint.shadow(image, locks, 5, 5, 0.5)
    _lit(image, locks, mane, shade=0.5, light=0.5, soft=8, shine=0.2)
    if stripes:
        bristles = paint.stroke(size, 7, *[[paint.around((150, 150), 70 + k * 2, 300 + k * 9),
                                            paint.around((150, 150), 120, 300 + k * 9)] for k in range(12)])
        paint.fill(image, paint.both(locks, paint.blurred(bristles, 1)), stripes, 0.9)
    else:
        strands = paint.stroke(size, 2.5, *[[(118 + k * 6, 34 - k * 4), (176 + k * 8, 52 + k * 4),
                                             (226 + k * 5, 120 + k * 8), (238 + k * 3, 200 + k * 8)]
                                            for k in range(6)])
        paint.fill(image, paint.both(locks, paint.blurred(strands, 1)), lighter(mane, 0.6), 0.5)
    neck = paint.polygon(size, _curve([(118, 36), (164, 58), (206, 108), (230, 176), (238, SIDE), (136, SIDE),
                                       (128, 206), (134, 160), (120, 140), (88, 150), (50, 158), (28, 148), (22, 126),
                                       (38, 98), (78, 56), (102, 40)], 5))
    ears = paint.polygon(size, _curve([(106, 46), (110, 12), (120, 2), (130, 40)], 3),
                         _curve([(124, 48), (132, 16), (144, 6), (148, 44)], 3))
    paint.shadow(image, ImageChops.lighter(neck, ears), 6, 5, 0.55)
    if patches:  # Its two horns, between the ears, each capped in a knob of dark fur.
        for x in (114, 134):
            horn_mask = _along(size, [(x + 2, 50), (x - 2, 24), (x - 4, 10)], [12, 10, 9])
            knob = _oval(size, x - 12, 0, x + 4, 18)
            paint.shadow(image, ImageChops.lighter(horn_mask, knob), 3, 3, 0.5)
            _lit(image, horn_mask, coat, shade=0.55, soft=3, shine=0.15)
            _lit(image, knob, darker(patches, 0.25), shade=0.5, soft=3, shine=0.2)
    _lit(image, ears, darker(coat, 0.1), shade=0.6, soft=5, shine=0.15)
    paint.fill(image, paint.polygon(size, _curve([(112, 40), (116, 16), (122, 36)], 3)), darker(coat, 0.6), 0.7)
    _lit(image, neck, coat, shade=0.62, light=0.5, soft=14, shine=0.22)
    if stripes:  # Swept round the neck from the crest to the throat, and in arcs down the face to the muzzle.
        bands = [[(150 + k * 13, 52 + k * 26), (140 + k * 9, 110 + k * 24), (118 + k * 3, 150 + k * 22)]
                 for k in range(8)]
        face = [[(x, y), (x + 14, y + 18), (x + 18 + k * 4, y + 40)]
                for k, (x, y) in enumerate((100 - k * 14, 50 + k * 15) for k in range(1, 5))]
        coat_mask = ImageChops.lighter(neck, ears)
        paint.fill(image, paint.both(coat_mask, paint.blurred(paint.stroke(size, 9, *bands), 1)), stripes, 0.92)
        paint.fill(image, paint.both(coat_mask, paint.blurred(paint.stroke(size, 5, *face), 1)), stripes, 0.85)
    if patches:  # A net of patches over the neck and the back of the head, each with a pale seam round it.
        chance = paint._Chance(7)
        net = paint.canvas(*size).getchannel("A")
        for row in range(7):
            for column in range(5):
                x, y = 120 + column * 30 + (row % 2) * 15, 60 + row * 34
                if x < 130 + (y - 60) * 0.1 - 20:
                    continue
                rx, ry = 13 + chance.next() * 2, 14 + chance.next() * 3
                patch = paint.polygon(size, _curve([(x - rx, y - ry * 0.6), (x - rx * 0.2, y - ry),
                                                    (x + rx, y - ry * 0.5), (x + rx * 0.8, y + ry * 0.7),
                                                    (x - rx * 0.1, y + ry), (x - rx * 0.9, y + ry * 0.4)], 2))
                net = ImageChops.lighter(net, patch)
        paint.fill(image, paint.both(neck, net), patches, 0.92)
        paint.fill(image, paint.both(neck, paint.blurred(net, 1.2)), darker(patches, 0.3), 0.25)
    # The planes of the head: the round of the jaw, the hollow under the eye, the shade of the throat, the dark muzzle.
    jaw = _oval(size, 104, 88, 158, 146)
    paint.fill(image, paint.both(neck, paint.blurred(paint.without(jaw, paint.shifted(jaw, -6, -6)), 4)),
               darker(coat, 0.6), 0.6)
    paint.fill(image, paint.both(neck, paint.blurred(_oval(size, 110, 92, 136, 116), 8)), lighter(coat, 0.5), 0.5)
    paint.fill(image, paint.both(neck, paint.blurred(_box(size, 120, 150, 150, SIDE), 12)), darker(coat, 0.6), 0.5)
    muzzle = paint.both(neck, paint.blurred(_oval(size, 6, 104, 76, 176), 10))
    paint.fill(image, muzzle, darker(coat, 0.55), 0.7)
    paint.fill(image, paint.both(neck, paint.blurred(paint.stroke(size, 6, [(44, 100), (88, 62), (110, 48)]), 5)),
               lighter(coat, 0.55), 0.5)  # The light down the bridge of the nose.
    nostril = paint.polygon(size, _curve([(30, 118), (40, 120), (42, 132), (34, 134)], 3))
    paint.fill(image, nostril, INK, 0.85)
    paint.fill(image, paint.stroke(size, 2.5, [(28, 146), (46, 150), (62, 148)]), INK, 0.7)
    eye = _almond(size, (96, 72), 20, 13, 18)
    paint.fill(image, paint.blurred(_oval(size, 82, 58, 112, 86), 4), darker(coat, 0.6), 0.6)
    paint.fill(image, eye, (34, 20, 16))
    paint.fill(image, paint.both(eye, _oval(size, 90, 66, 96, 72)), WHITE, 0.85)
    paint.fill(image, paint.stroke(size, 2, [(84, 64), (96, 60), (110, 68)]), darker(coat, 0.65), 0.8)
    if hanks:
        _mane_locks(image, hanks)
        lashes = paint.stroke(size, 1.6, *[[(90 + k * 6, 66 - k * 0.5), (92 + k * 7, 60 - k)] for k in range(3)])
        paint.fill(image, lashes, (34, 20, 16), 0.9)
    else:
        forelock = paint.polygon(size, _curve([(110, 34), (128, 36), (118, 62), (100, 74), (106, 52)], 3))
        _lit(image, forelock, mane, soft=4, shine=0.25)
    if tack:
        # The bridle: a browband, a cheekpiece down from behind the ear, a noseband, its studs and the rein's ring.
        straps = [[(102, 46), (128, 50)], [(128, 50), (118, 96), (62, 128)], [(50, 98), (62, 128), (70, 150)]]
        leather = paint.both(neck, paint.stroke(size, 7, *straps))
        paint.shadow(image, leather, 2, 2, 0.5)
        _lit(image, leather, tack, soft=2, shine=0.3)
        for x, y in ((108, 47), (120, 49), (124, 74), (92, 112), (56, 112)):
            stud = _oval(size, x - 4, y - 4, x + 4, y + 4)
            paint.fill(image, stud, paint.metal(size, GOLD))
        ring = paint.without(_oval(size, 54, 120, 72, 138), _oval(size, 58, 124, 68, 134))
        paint.shadow(image, ring, 2, 2, 0.5)
        paint.fill(image, ring, paint.metal(size, GOLD))
    if horn:
        spike = paint.polygon(size, [(96, 52), (118, 40), (70, 2)])
        paint.shadow(image, spike, 3, 3, 0.5)
        _lit(image, spike, horn, shade=0.55, light=0.6, soft=3, shine=0.45)
        twist = paint.stroke(size, 2, *[[(96 - 26 * k / 6 + 2, 52 - 50 * k / 6), (118 - 48 * k / 6 - 2, 40 - 38 * k / 6 - 4)]
                                        for k in range(1, 6)])
        paint.fill(image, paint.both(spike, twist), darker(horn, 0.5), 0.7)
    _rim(image, image.getchannel("A"), (255, 226, 180), 0.5, 5)
    return image.crop(image.getbbox())


def _mane_locks(image, colours):
    """Long locks of a mane rooted along a steed's crest and falling over the near side of its neck, each swept back
    and curling at its end, combed into strands, in `colours` in turn; the lowest are laid first, so that those by the
    head lie over them; and a forelock of two over the brow."""
    size = image.size
    crest = [(118, 34), (146, 42), (176, 60), (202, 86), (222, 120), (234, 158), (242, 198)]
    for at in range(len(crest) - 1, -1, -1):
        x, y = crest[at]
        fall = 40 + at * 4
        path = [(x - 4, y), (x + 6, y + fall * 0.4), (x + 2, y + fall * 0.75), (x - 8, y + fall),
                (x - 14, y + fall * 0.9)]
        lock = _along(size, path, [30, 26, 20, 12, 6])
        colour = colours[at % len(colours)]
        paint.shadow(image, lock, 3, 3, 0.45)
        _tresses(image, lock, colour, (x - 2, y - 2), 6, soft=5)
    for path, colour in (([(124, 34), (114, 42), (104, 48), (96, 56)], colours[1 % len(colours)]),
                         ([(130, 38), (126, 48), (118, 56), (114, 62)], colours[0])):
        lock = _along(size, path, [16, 14, 9, 4])
        paint.shadow(image, lock, 2, 2, 0.45)
        _tresses(image, lock, colour, path[0], 4, soft=3)


def unicorn(coat=(246, 240, 252), mane=(196, 120, 232), horn=GOLD):
    """A unicorn's head and neck in profile, turned to the left: the steed's, bare of tack, in a white coat under a
    violet mane, with its horn of gold; its mane falls in locks of the rainbow's soft colours over its neck."""
    return steed(coat, mane, None, None, horn,
                 hanks=((236, 120, 200), mane, (120, 150, 240), (110, 210, 220), (250, 200, 110)))


def giraffe(coat=(236, 190, 112), patches=(160, 88, 40)):
    """A giraffe's head and long neck in profile, turned to the left: the steed's, bare of tack, in a sandy coat
    netted with chestnut patches, under a short brush of a mane and two fur-capped horns."""
    return steed(coat, darker(patches, 0.2), None, None, None, patches)


def zebra(coat=(238, 236, 230), stripes=INK):
    """A zebra's head and neck in profile, turned to the left: the steed's, bare of tack, in a white coat swept with
    black stripes and under an upright mane."""
    return steed(coat, coat, None, stripes)


MINER_SHIRT, MINER_HAT, MINER_BEARD = (182, 40, 34), (118, 92, 66), (170, 160, 150)


def prospector(shirt=MINER_SHIRT, hat=MINER_HAT, beard_color=MINER_BEARD):
    """A prospector of the gold rush, turned three quarters to the light: a weathered face with a wild grey beard and
    bushy brows under a battered slouch hat, braces over a red flannel shirt, his pick over his shoulder and a nugget
    of gold held up in his near hand."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    tone = (224, 164, 122)
    # The pick over his far shoulder, behind him: a handle of wood, its head of steel.
    handle = paint.stroke(size, 9, [(150, SIDE), (226, 70)])
    head = paint.polygon(size, _curve([(184, 48), (222, 60), (252, 96), (254, 124), (236, 96), (212, 80),
                                       (182, 66)], 3))
    paint.shadow(image, ImageChops.lighter(handle, head), 4, 4, 0.5)
    _lit(image, handle, (150, 100, 56), soft=3, shine=0)
    _lit(image, head, (176, 182, 192), shade=0.7, light=0.6, soft=5, shine=0.35)
    coat = paint.polygon(size, _curve([(0, SIDE), (4, 212), (38, 178), (96, 166), (160, 166), (218, 178), (250, 210),
                                       (SIDE, SIDE)], 4))
    paint.shadow(image, coat, 6, 5, 0.5)
    _lit(image, coat, shirt, shade=0.6, light=0.4, soft=12, shine=0.15)
    lines = paint.stroke(size, 4, *[[(x, 160), (x - 10, SIDE)] for x in range(10, SIDE, 24)],
                         *[[(0, y), (SIDE, y + 6)] for y in range(186, SIDE, 20)])
    paint.fill(image, paint.both(coat, lines), darker(shirt, 0.55), 0.55)
    braces = paint.stroke(size, 9, [(92, 172), (84, SIDE)], [(166, 172), (172, SIDE)])
    paint.shadow(image, braces, 2, 2, 0.5)
    _lit(image, braces, (86, 58, 38), soft=2, shine=0.1)
    for x in (90, 168):
        paint.fill(image, _oval(size, x - 5, 214, x + 5, 224), paint.metal(size, GOLD))
    # His near hand held up before his chest with the nugget in it.
    fist = paint.polygon(size, _curve([(28, 214), (30, 186), (52, 176), (74, 184), (76, 210), (54, 222)], 3))
    paint.shadow(image, fist, 4, 4, 0.5)
    _lit(image, fist, tone, shade=0.55, soft=6, shine=0.2)
    paint.fill(image, paint.both(fist, paint.stroke(size, 2, [(40, 190), (68, 192)], [(38, 200), (70, 202)])),
               darker(tone, 0.5), 0.6)
    nugget = paint.polygon(size, _curve([(34, 182), (40, 156), (58, 146), (76, 154), (78, 176), (60, 186)], 2))
    paint.fill(image, paint.blurred(nugget.filter(ImageFilter.MaxFilter(15)), 8), (255, 220, 120), 0.6)
    paint.shadow(image, nugget, 3, 3, 0.5)
    paint.fill(image, nugget, paint.metal(size, GOLD))
    paint.fill(image, _oval(size, 48, 156, 58, 164), WHITE, 0.8)
    # The head, turned to the light; his beard, brows and hat follow his features.
    turn = 0.3
    top, width, height = 52, 84, 110
    _neck(image, middle, top + height * 0.8, 176, width * 0.46, tone)
    _face(image, middle, top, width, height, tone, (80, 120, 150), beard_color, (160, 90, 80), jaw=0.78, frown=4,
          turn=turn)
    skull, middle = middle, _features(middle, width, turn)
    crows_feet = paint.stroke(size, 2, [(middle - 34, top + 70), (middle - 20, top + 74)],
                              [(middle + 20, top + 74), (middle + 34, top + 70)])
    paint.fill(image, paint.blurred(crows_feet, 1), darker(tone, 0.5), 0.5)  # The lines at his eyes' corners.
    beard = ImageChops.lighter(_oval(size, middle - 48, top + 54, middle + 48, top + 150),
                               paint.polygon(size, _curve([(middle - 42, top + 110), (middle + 42, top + 110),
                                                           (middle + 20, top + 172), (middle - 24, top + 168)], 3)))
    beard = paint.without(beard, _oval(size, middle - 32, top + 8, middle + 32, top + height * 0.82))
    paint.shadow(image, beard, 4, 3, 0.45)
    _lit(image, beard, beard_color, shade=0.6, light=0.45, soft=7, shine=0.15)
    wild = paint.stroke(size, 2, *([(middle + x, top + 100), (middle + x * 1.4, top + 132), (middle + x, top + 166)]
                                   for x in (-34, -20, -6, 8, 22, 36)))
    paint.fill(image, paint.both(beard, paint.blurred(wild, 1)), darker(beard_color, 0.5), 0.6)
    paint.fill(image, paint.both(beard, paint.blurred(paint.shifted(wild, -2, 0), 1)), WHITE, 0.35)
    moustache = ImageChops.lighter(_oval(size, middle - 30, top + 82, middle + 2, top + 102),
                                   _oval(size, middle - 2, top + 82, middle + 30, top + 102))
    _lit(image, moustache, lighter(beard_color, 0.1), soft=3)
    brows = paint.stroke(size, 7, [(middle - 32, top + 44), (middle - 8, top + 48)],
                         [(middle + 8, top + 48), (middle + 32, top + 44)])
    _lit(image, brows, beard_color, soft=2, shine=0)
    _felt_hat(image, skull - turn * width * 0.04, top + 30, 176, hat, 48, -16)
    paint.fill(image, paint.both(paint.blurred(_box(size, 0, top + 30, SIDE, top + 52), 6),
                                 _head(size, skull, top, width, height, 0.78, turn)), INK, 0.4)  # The brim's shade.
    _rim(image, image.getchannel("A"), (255, 226, 170), 0.5, 5)
    return image.crop(image.getbbox())


FAIRY_HAIR, FAIRY_DRESS, FAIRY_GLOW = (236, 150, 80), (70, 170, 90), (226, 250, 230)


def fairy(hair=FAIRY_HAIR, dress=FAIRY_DRESS, glow=FAIRY_GLOW):
    """A fairy of the glades, turned to the light with no dusk behind her: two pairs of wings like a dragonfly's
    spread wide and high behind her, tinted and veined and lit along their edges, so that her outline is her wings; a
    fine face with pointed ears under a wreath of leaves and blossoms, long hair of strawberry gold blown out past her
    shoulders, a bodice of leaves, and her wand raised in her near hand, its star trailing sparks. Another fairy of the
    woods is the same in other colours."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    tone = LIVING
    _, top, width, height, jaw = GIRL
    top += 8
    # Her wings, the upper pair swept up past her head and the lower out past her waist, each tinted with the glade's
    # light, a darker vein along it and its edge catching the light.
    tint = mix(glow, dress, 0.45)
    for side in (-1, 1):
        for lift, reach, low in ((-96, 126, 0), (14, 110, 1)):
            root = (middle + side * 18, 156)
            wing = paint.polygon(size, _curve([root, (middle + side * reach * 0.55, 156 + lift),
                                               (middle + side * reach, 156 + lift * 0.75 + low * 34),
                                               (middle + side * reach * 0.82, 156 + lift * 0.15 + low * 62)], 5))
            paint.shadow(image, wing, 4, 4, 0.3)
            paint.fill(image, wing, paint.radial(size, WHITE, tint), 0.72)
            paint.fill(image, paint.both(wing, paint.blurred(_box(size, 0, 156 + lift, SIDE, 156 + lift * 0.4), 12)),
                       darker(dress, 0.1), 0.25)
            paint.fill(image, paint.without(wing, paint.shifted(wing, 3, 3)), WHITE, 0.9)  # The lit edge.
            paint.fill(image, paint.without(wing, paint.shifted(wing, -2, -2)), darker(dress, 0.4), 0.6)
            veins = paint.stroke(size, 1.4, [root, (middle + side * reach * 0.85, 156 + lift * 0.6 + low * 38)],
                                 [root, (middle + side * reach * 0.6, 156 + lift * 0.9 + low * 20)])
            paint.fill(image, paint.both(wing, veins), darker(dress, 0.3), 0.55)
    # Her hair, blown out towards the far side behind her.
    locks = paint.polygon(size, _curve([(middle, top - 14), (middle + 54, top), (middle + 64, top + 60),
                                        (middle + 78, top + 124), (middle + 62, top + 158), (middle - 44, top + 156),
                                        (middle - 60, top + 128), (middle - 60, top + 60), (middle - 48, top)], 5))
    paint.shadow(image, locks, 4, 4, 0.4)
    _tresses(image, locks, hair, (middle, top - 14), 22, soft=9)
    # Her bare shoulders and a bodice of leaves over them.
    shoulders = paint.polygon(size, _curve(_mirrored([(34, SIDE), (40, 226), (72, 204), (104, 198)]), 3))
    paint.shadow(image, shoulders, 4, 4, 0.4)
    _skin(image, shoulders, tone)
    bodice = paint.polygon(size, _curve(_mirrored([(56, SIDE), (62, 236), (88, 220), (112, 230), (128, 240)]), 3))
    paint.shadow(image, bodice, 3, 3, 0.45)
    _lit(image, bodice, dress, soft=8)
    for x, y, turn in ((94, 230, -30), (118, 236, -12), (142, 236, 12), (166, 230, 30), (106, 250, -20),
                       (154, 250, 20)):
        leaf = paint.polygon(size, [(x + 16 * math.sin(math.radians(turn + a)) * r, y - 16 * math.cos(
            math.radians(turn + a)) * r) for a, r in ((0, 1), (50, 0.45), (180, 0.2), (-50, 0.45))])
        _lit(image, paint.both(bodice, leaf), lighter(dress, 0.2), soft=2, shine=0.2)
    _neck(image, middle, top + height * 0.8, 204, width * 0.4, tone)
    ear = paint.polygon(size, [(middle + 40, top + 56), (middle + 64, top + 30), (middle + 44, top + 76)])
    _lit(image, ear, tone, shade=0.5, light=0.2, soft=3, shine=0)  # Her far ear, pointed, before the hair.
    face = _face(image, middle, top, width, height, tone, (60, 150, 90), darker(hair, 0.3), (230, 90, 110), jaw=jaw,
                 liner=darker(hair, 0.6), blush=(250, 120, 130), turn=0.4)
    crown = paint.polygon(size, _curve([(middle - 4, top - 12), (middle + 46, top + 4), (middle + 50, top + 56),
                                        (middle + 40, top + 40), (middle + 4, top + 20), (middle - 6, top + 24),
                                        (middle - 14, top + 20), (middle - 38, top + 40), (middle - 44, top + 52),
                                        (middle - 44, top + 4)], 5))
    paint.shadow(image, crown, 3, 3, 0.35)
    _tresses(image, crown, hair, (middle - 6, top + 18), 16, soft=5)
    paint.fill(image, paint.both(face, paint.blurred(_box(size, 0, 0, SIDE, top + 30), 3)), darker(hair, 0.4), 0.2)
    for at in range(9):  # The wreath: leaves round her head, blossoms at its front.
        turn = math.radians(-80 + at * 20)
        x, y = middle - 4 + 50 * math.sin(turn), top + 20 - 26 * math.cos(turn)
        leaf = _oval(size, x - 9, y - 5, x + 9, y + 5)
        paint.shadow(image, leaf, 2, 2, 0.35)
        _lit(image, leaf, darker(dress, 0.1) if at % 2 else lighter(dress, 0.15), soft=2, shine=0.2)
    for x in (middle - 32, middle - 6, middle + 22):
        y = top - 4 - (8 if x == middle - 6 else 0)
        for petal in range(5):
            turn = math.radians(petal * 72)
            px, py = x + 5 * math.sin(turn), y - 5 * math.cos(turn)
            paint.fill(image, _oval(size, px - 4, py - 4, px + 4, py + 4), lighter(glow, 0.3))
        paint.fill(image, _oval(size, x - 2.5, y - 2.5, x + 2.5, y + 2.5), GOLD)
    # Her wand raised high in her near hand, its star trailing sparks in an arc over her head.
    wand = paint.stroke(size, 4, [(44, 226), (30, 70)])
    paint.shadow(image, wand, 2, 2, 0.4)
    _lit(image, wand, (250, 230, 180), soft=2, shine=0)
    arm = paint.stroke(size, 16, [(70, 228), (46, 200)])
    paint.shadow(image, arm, 3, 3, 0.45)
    _skin(image, arm, tone)
    fist = _oval(size, 30, 184, 56, 210)
    paint.shadow(image, fist, 3, 3, 0.5)
    _skin(image, fist, tone)
    for at, (x, y, r) in enumerate(((62, 34, 5), (92, 18, 4), (124, 14, 3.5), (154, 20, 3))):
        spark = paint.polygon(size, paint.star_points((x, y), r * 1.8, r * 0.5))
        paint.fill(image, paint.blurred(spark, 3), (255, 250, 190), 0.8)
        paint.fill(image, spark, WHITE, 0.9 - at * 0.1)
    star = paint.polygon(size, paint.star_points((30, 60), 20, 9))
    paint.fill(image, paint.blurred(star, 7), (255, 250, 160), 0.95)
    paint.fill(image, star, paint.metal(size, GOLD))
    _rim(image, image.getchannel("A"), (255, 246, 210), 0.45, 5)
    return image.crop(image.getbbox())


def _friend(hair, top_color, tone, long_hair, iris, turn=0.35):
    """One friend's bust in a top of a colour, turned `turn` to the light, the hair long to the shoulders or short and
    swept back."""
    size = (SIDE, SIDE + 24)
    image = paint.canvas(*size)
    middle, top, width, height = 128, 40, 100, 124
    if long_hair:
        back = paint.polygon(size, _curve([(middle - 56, top + 20), (middle, top - 10), (middle + 56, top + 20),
                                           (middle + 70, top + 150), (middle - 70, top + 150)], 6))
        _tresses(image, back, hair, (middle, top), 16, soft=8)
    # Shoulders of a grown body, about twice the head's breadth, sloping from the neck to the round of each arm, the
    # top drawn over them in folds pulled from the armpits towards the throat.
    body = paint.polygon(size, _curve(_mirrored([(12, SIDE + 24), (14, 232), (30, 196), (64, 178), (100, 170)]), 4))
    paint.shadow(image, body, 5, 4, 0.4)
    _lit(image, body, top_color, soft=10)
    for side, light in ((-1, 0.35), (1, 0.12)):
        x = middle + side * 80
        paint.fill(image, paint.both(body, paint.blurred(_oval(size, x - 28, 176, x + 28, 214), 10)),
                   lighter(top_color, 0.45), light)
    _folds(image, body, top_color, [[(middle + side * x, y) for x, y in crease] for side in (-1, 1)
                                    for crease in ([(70, SIDE + 20), (62, 214), (48, 194)], [(40, SIDE + 20), (44, 226)])],
           width=3, depth=0.32)
    _neck(image, middle, top + height * 0.8, 184, width * 0.4, tone)
    if long_hair:  # A scooped neckline, its hem turned.
        collar = paint.without(_oval(size, middle - 34, 148, middle + 34, 204), _box(size, 0, 0, SIDE, 170))
        _skin(image, paint.both(collar, body), tone)
        hem = paint.both(body, paint.without(collar.filter(ImageFilter.MaxFilter(7)), collar))
        paint.fill(image, hem, darker(top_color, 0.3), 0.8)
        paint.fill(image, _oval(size, middle - 6, 196, middle + 6, 204), (250, 240, 226), 0.9)  # A pendant.
    else:  # An open shirt collar, its points lying on the shoulders, and buttons down the placket.
        opening = paint.polygon(size, [(middle - 22, 170), (middle + 22, 170), (middle, 208)])
        _skin(image, paint.both(opening, body), tone)
        for side in (-1, 1):
            point = paint.polygon(size, [(middle + side * 4, 206), (middle + side * 24, 166), (middle + side * 40, 172),
                                         (middle + side * 34, 200)])
            paint.shadow(image, point, 2, 2, 0.45)
            _lit(image, point, lighter(top_color, 0.12), soft=3, shine=0.1)
        for y in (222, 244, 266):
            button = _oval(size, middle - 3, y - 3, middle + 3, y + 3)
            paint.fill(image, button, darker(top_color, 0.45))
            paint.fill(image, _oval(size, middle - 2, y - 2, middle, y), WHITE, 0.6)
    _face(image, middle, top, width, height, tone, iris, darker(hair, 0.2), (200, 80, 90), jaw=0.72, turn=turn,
          grin=True)
    part = _features(middle, width, turn) - width * 0.16  # Parted on the near side, and swept to the far one.
    if long_hair:
        fringe = paint.polygon(size, _curve([(middle - 50, top + 84), (middle - 54, top + 20), (part - 4, top - 10),
                                             (middle + 40, top - 4), (middle + 58, top + 30), (middle + 60, top + 92),
                                             (middle + 46, top + 64), (middle + 36, top + 40), (middle + 10, top + 28),
                                             (part + 4, top + 12), (middle - 40, top + 30)], 6))
    else:
        fringe = paint.polygon(size, _curve([(middle - 50, top + 52), (middle - 54, top + 12), (part - 8, top - 16),
                                             (middle + 28, top - 16), (middle + 52, top + 4), (middle + 56, top + 40),
                                             (middle + 50, top + 54), (middle + 42, top + 30), (middle + 14, top + 18),
                                             (part + 2, top + 10), (middle - 36, top + 22)], 6))
    paint.shadow(image, fringe, 3, 3, 0.35)
    _tresses(image, fringe, hair, (part, top - 8), 14, soft=6)
    return image.crop(image.getbbox())


def _wave(image, shoulder, wrist, skin, sleeve, side):
    """An arm raised from a shoulder to wave, its sleeve rolled to the elbow, and the open hand at its wrist, fingers
    spread and tipped towards `side`, its thumb turned in."""
    size = image.size
    (sx, sy), (x, y) = shoulder, wrist
    elbow = (sx + (x - sx) * 0.55 + side * 10, sy + (y - sy) * 0.5)
    upper, fore = paint.stroke(size, 26, [shoulder, elbow]), paint.stroke(size, 20, [elbow, wrist])
    paint.shadow(image, ImageChops.lighter(upper, fore), 4, 4, 0.45)
    _lit(image, fore, skin, soft=4, shine=0.1)
    _lit(image, upper, sleeve, soft=5, shine=0.15)
    # The sleeve creased where the arm bends, and rolled to a cuff below the elbow.
    ex, ey = elbow
    _folds(image, upper, sleeve, [[(sx + (ex - sx) * t - 8, sy + (ey - sy) * t), (sx + (ex - sx) * (t + 0.2) + 6,
                                                                           sy + (ey - sy) * (t + 0.22))]
                                  for t in (0.45, 0.7)], width=3, depth=0.5)
    cuff = paint.both(paint.stroke(size, 30, [elbow, (ex + (x - ex) * 0.12, ey + (y - ey) * 0.12)]),
                      paint.stroke(size, 29, [elbow, wrist]))
    paint.shadow(image, cuff, 2, 2, 0.4)
    _lit(image, cuff, lighter(sleeve, 0.1), soft=3, shine=0.2)
    palm = _oval(size, x - 13, y - 16, x + 13, y + 10)
    fingers = paint.stroke(size, 7.5, *[[(x - 9 + 6 * k, y - 10), (x - 13 + 9 * k + side * 4, y - 36 + abs(k - 1.5) * 5)]
                                        for k in range(4)], [(x - side * 10, y), (x - side * 22, y - 12)])
    hand = ImageChops.lighter(palm, fingers)
    paint.shadow(image, hand, 3, 3, 0.4)
    _lit(image, hand, skin, soft=4, shine=0.15)
    paint.fill(image, paint.stroke(size, 1.2, *[[(x - 6 + 6 * k, y - 6), (x - 7 + 7 * k + side * 2, y - 20)]
                                                for k in range(3)]), darker(skin, 0.35), 0.5)  # Between the fingers.


def friends():
    """Two friends side by side, her shoulder before his, both turned three quarters to the light, each waving a hand
    high, and a glowing heart between them: a woman with long auburn hair in coral and a dark-haired man in blue.
    Told apart from the set's pair of faces, brown-haired in teal before a fair man in orange, which a player could
    not tell from them; their raised hands make the pair a greeting at the size of a button, and the heart stands
    free, with no bubble round it."""
    her_skin, his_skin, coral, blue = (236, 180, 148), (206, 148, 112), (236, 84, 96), (50, 110, 210)
    her = _friend((150, 62, 36), coral, her_skin, True, (70, 110, 60))
    him = _friend((60, 40, 30), blue, his_skin, False, (90, 60, 30))
    him = paint.fitted(him, him.width * 0.8, him.height * 0.8)
    her = paint.fitted(her, her.width * 0.8, her.height * 0.8)
    image = paint.canvas(280, 300)
    size = image.size
    _wave(image, (size[0] - 34, 250), (size[0] - 22, 96), his_skin, blue, 1)
    image.alpha_composite(him, (size[0] - him.width - 14, size[1] - him.height))
    _wave(image, (38, 252), (24, 102), her_skin, coral, -1)
    image.alpha_composite(her, (14, size[1] - her.height))
    middle, level = 140, 34
    heart = paint.polygon(size, _curve([(middle, level - 8), (middle + 14, level - 26), (middle + 32, level - 16),
                                        (middle + 26, level + 8), (middle, level + 30), (middle - 26, level + 8),
                                        (middle - 32, level - 16), (middle - 14, level - 26)], 4))
    paint.fill(image, paint.blurred(heart.filter(ImageFilter.MaxFilter(9)), 7), (255, 150, 160), 0.7)
    paint.shadow(image, heart, 3, 3, 0.45)
    _lit(image, heart, (230, 40, 66), shade=0.5, light=0.5, soft=5, shine=0.4)
    paint.fill(image, _oval(size, middle - 20, level - 18, middle - 10, level - 10), WHITE, 0.8)
    return image.crop(image.getbbox())


def _pelt(image, mask, fur, spacing=7):
    """A short coat's lie over a mask: little strokes of shade running down and back, each with a lit one beside it
    towards the light, set out on a staggered grid so that the same shape always grows the same coat."""
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    hairs = [[(x, y), (x + 2 + (x * 5 + y * 3) % 3, y + spacing * 0.9)]
             for row, y in enumerate(range(top + 2, bottom, spacing))
             for x in range(left + 2 + (row % 2) * spacing // 2, right, spacing)]
    lines = paint.stroke(image.size, 1.3, *hairs)
    paint.fill(image, paint.both(mask, paint.blurred(lines, 0.6)), darker(fur, 0.45), 0.35)
    paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(lines, -1.2, -1.2), 0.6)), lighter(fur, 0.5), 0.3)


def tiger():
    """The tiger of the dawn in a pounce: its head turned three quarters to the light (the great cat painted face on,
    with its ruffs, stripes and amber eyes, laid round its skull and turned to look past the player), a forepaw raised
    before it with its pads bared and its claws out, and its striped tail lashing up behind it, so that its outline
    reads as a cat about to spring."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tiger_fur, stripe, white = creatures.TIGER, creatures.STRIPE, creatures.FUR_WHITE
    # The tail, lashing up behind the far shoulder to a curl, ringed in black to its black tip.
    # It curls inside the picture's right edge, where it ran past it and was cut flat along it.
    path = [(200, 256), (226, 214), (236, 160), (230, 104), (216, 62), (220, 32), (232, 20)]
    tail = _along(size, path, [30, 27, 24, 21, 18, 15, 12])
    paint.shadow(image, tail, 4, 4, 0.45)
    _lit(image, tail, darker(tiger_fur, 0.08), shade=0.55, light=0.4, soft=7, shine=0.15)
    _pelt(image, tail, tiger_fur, 6)
    for (ax, ay), (bx, by) in zip(path[1:-1], path[2:]):
        across = math.atan2(by - ay, bx - ax) + math.pi / 2
        ring = paint.stroke(size, 8, [(ax - 20 * math.cos(across), ay - 20 * math.sin(across)),
                                      (ax + 20 * math.cos(across), ay + 20 * math.sin(across))])
        paint.fill(image, paint.both(tail, ring), stripe, 0.9)
    paint.fill(image, paint.both(tail, _oval(size, 208, 2, 240, 34)), stripe, 0.95)
    # The crouched body under the head, its shoulders hunched to spring.
    # Its ruff standing out in tufts round the shoulders, so that its outline reads as fur and not a smooth shape.
    centre, reach = (151, 235), 85
    tufts = [paint.polygon(size, [paint.around(centre, reach - 6, degrees - 5), paint.around(centre, reach + 11, degrees),
                                  paint.around(centre, reach - 6, degrees + 5)]) for degrees in range(-100, 101, 9)]
    body = _oval(size, 66, 150, 236, 320)
    for tuft in tufts:
        body = ImageChops.lighter(body, tuft)
    paint.shadow(image, body, 5, 5, 0.5)
    _lit(image, body, tiger_fur, shade=0.55, light=0.35, soft=12, shine=0.12)
    _pelt(image, body, tiger_fur)
    for base, tip, width in (((236, 196), (196, 200), 14), ((232, 232), (188, 232), 14), ((150, SIDE), (156, 222), 12),
                             ((118, SIDE), (126, 226), 11)):
        paint.fill(image, paint.both(body, creatures._wedge(size, base, tip, width, 4)), stripe, 0.9)
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, 96, 190, 170, 280), 10)), white, 0.55)
    # The head, turned, smaller than the picture so that the paw and the tail stand clear of it.
    front = creatures.tiger()
    layer = paint.canvas(*size)
    layer.alpha_composite(front, ((SIDE - front.width) // 2, SIDE - front.height))
    head = _turned(layer, SIDE / 2, 132, 20)
    head = head.crop(head.getbbox())
    head = head.resize((round(head.width * 0.76), round(head.height * 0.76)), Image.LANCZOS)
    # The flat cut of its shoulders melts into the body under it.
    melt = paint.gradient((1, head.height), *[WHITE] * 7, (0, 0, 0)).convert("L").resize(head.size)
    head.putalpha(ImageChops.multiply(head.getchannel("A"), melt))
    image.alpha_composite(head, (round(SIDE * 0.54 - head.width / 2), 8))
    # The raised forepaw, before the head's near cheek: the foreleg rising from the lower edge, the paw turned to
    # show its pads, four toes spread and their claws out.
    leg = _along(size, [(96, SIDE + 10), (70, 222), (54, 178)], [66, 56, 50])
    paw = _oval(size, 14, 122, 96, 198)
    limb = ImageChops.lighter(leg, paw)
    paint.shadow(image, limb, 6, 6, 0.55)
    _lit(image, limb, tiger_fur, shade=0.5, light=0.4, soft=9, shine=0.15)
    _pelt(image, leg, tiger_fur, 6)
    for base, tip, width in (((112, 244), (72, 232), 12), ((102, 214), (64, 206), 11)):
        paint.fill(image, paint.both(leg, creatures._wedge(size, base, tip, width, 4)), stripe, 0.9)
    paint.fill(image, paint.both(paw, paint.blurred(_oval(size, 20, 132, 90, 196), 4)), white, 0.8)
    pad_color = (98, 52, 56)
    palm = paint.polygon(size, _curve([(40, 168), (56, 158), (72, 168), (76, 184), (56, 190), (36, 184)], 4))
    _lit(image, palm, pad_color, shade=0.4, light=0.3, soft=3, shine=0.35)
    for x, y in ((26, 148), (40, 136), (58, 134), (76, 144)):
        toe = _oval(size, x - 7, y - 8, x + 7, y + 8)
        _lit(image, toe, pad_color, shade=0.4, light=0.3, soft=2, shine=0.35)
        claw = paint.polygon(size, _curve([(x - 4, y - 7), (x + 4, y - 7), (x + 2, y - 22), (x - 3, y - 26)], 3))
        paint.shadow(image, claw, 1, 1, 0.4)
        _lit(image, claw, (250, 246, 236), shade=0.4, light=0.5, soft=2, shine=0.4)
    _rim(image, image.getchannel("A"), (255, 220, 160), 0.5, 5)
    return image.crop(image.getbbox())


ELEPHANT_HIDE, ELEPHANT_EAR, IVORY = (150, 140, 138), (196, 146, 140), (250, 240, 214)


def _creased(image, mask, hide, lines):
    """A thick hide's folds across a shape, as an old bull's are: each fold a dark line with the light caught along
    its lower edge, so that it reads as skin and not as a smooth toy."""
    size = image.size
    folds = paint.stroke(size, 1.6, *lines)
    paint.fill(image, paint.both(mask, paint.blurred(folds, 0.6)), darker(hide, 0.55), 0.55)
    paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(folds, 0, 2), 0.6)), lighter(hide, 0.45), 0.3)

def elephant(hide=ELEPHANT_HIDE, ear=ELEPHANT_EAR, ivory=IVORY):
    """An elephant's head turned a little to the left, its trunk raised for luck: great ears spread wide as fans, the
    near one the larger and each pink in its hollow and creased along its edge, a domed brow over small dark eyes in
    folds of hide, tusks of ivory curving out and up, and the trunk ringed in wrinkles curling up to the left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    ears = [(paint.polygon(size, _curve([(96, 58), (54, 30), (14, 36), (2, 86), (10, 150), (36, 190), (74, 190),
                                         (100, 156)], 5)), 0.0, (30, 70, 92, 170)),
            (paint.polygon(size, _curve([(166, 58), (204, 36), (240, 44), (254, 96), (246, 150), (222, 182),
                                         (186, 184), (164, 150)], 5)), 0.18, (180, 74, 236, 166))]
    for mask, shade, hollow in ears:
        paint.shadow(image, mask, 5, 4, 0.5)
        _lit(image, mask, darker(hide, shade), shade=0.6, light=0.4, soft=9, shine=0.15)
        paint.fill(image, paint.both(mask, paint.blurred(_oval(size, *hollow), 14)), darker(ear, shade), 0.7)
        paint.fill(image, paint.both(mask, paint.without(mask, mask.filter(ImageFilter.MinFilter(9)))),
                   darker(hide, shade + 0.35), 0.45)
    head = paint.polygon(size, _curve([(128, 26), (168, 36), (186, 72), (180, 120), (160, 150), (100, 150),
                                       (78, 120), (74, 70), (92, 36)], 6))
    trunk = _along(size, [(124, 128), (120, 170), (104, 206), (76, 226), (50, 214), (42, 190)],
                   [52, 42, 34, 26, 20, 16])
    paint.shadow(image, ImageChops.lighter(head, trunk), 6, 5, 0.5)
    # The tusks, behind the trunk where it leaves the head.
    tusks = ImageChops.lighter(_along(size, _trail([(100, 142), (92, 176), (74, 198), (54, 196)], 5), [18 - 0.8 * k for k in range(16)]),
                               _along(size, _trail([(152, 142), (160, 174), (178, 194), (196, 190)], 5), [18 - 0.8 * k for k in range(16)]))
    paint.shadow(image, tusks, 3, 3, 0.5)
    _lit(image, tusks, ivory, shade=0.5, light=0.5, soft=4, shine=0.35)
    _lit(image, head, hide, shade=0.6, light=0.45, soft=14, shine=0.2)
    _lit(image, trunk, hide, shade=0.6, light=0.4, soft=8, shine=0.15)
    # The dome of the brow and the hollows at the temples.
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 96, 34, 150, 76), 10)), lighter(hide, 0.5), 0.5)
    for hollow in ((76, 76, 104, 118), (160, 78, 186, 118)):
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, *hollow), 8)), darker(hide, 0.55), 0.5)
    # Rings of wrinkles round the trunk, dark with a lit line under each.
    rings = [[(104 - k * 2, 140 + k * 14), (124, 144 + k * 14), (144 - k * 3, 138 + k * 14)] for k in range(4)]
    rings += [[(92 - k * 10, 196 + k * 8), (106 - k * 14, 212 + k * 5)] for k in range(3)]
    paint.fill(image, paint.both(trunk, paint.blurred(paint.stroke(size, 2.5, *rings), 0.8)), darker(hide, 0.6), 0.7)
    paint.fill(image, paint.both(trunk, paint.blurred(paint.stroke(size, 1.5, *[[(x, y + 3) for x, y in ring]
                                                                            for ring in rings]), 0.8)),
               lighter(hide, 0.5), 0.4)
    tip = _oval(size, 34, 180, 52, 196)
    paint.fill(image, paint.blurred(tip, 2), darker(hide, 0.6), 0.7)
    # The hide creased as an old bull's is: folds bowed across the brow and between the eyes, and creases that run
    # out across each ear from where it meets the head, wavering towards its edge.
    brow = [[(x0, y), ((x0 + x1) / 2, y - 5 + (y - 60) * 0.05), (x1, y)]
            for x0, x1, y in ((104, 152, 50), (96, 160, 62), (92, 164, 74), (106, 150, 112), (110, 146, 124))]
    _creased(image, head, hide, brow)
    for (mask, _, _), root, angles in ((ears[0], (92, 110), range(200, 321, 20)), (ears[1], (170, 110), range(40, 161, 20))):
        creases = [[paint.around(root, 26, angle), paint.around(root, 58, angle + 6), paint.around(root, 96, angle - 4)]
                   for angle in angles]
        _creased(image, mask, hide, creases)
    # The eyes, small and deep in their folds under a heavy lid, as a great beast's are.
    for x, y in ((100, 96), (158, 94)):
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, x - 16, y - 13, x + 16, y + 13), 4)),
                   darker(hide, 0.55), 0.5)
        creatures._eye(image, (x, y + 1), 4.5, (110, 64, 30))
        paint.fill(image, paint.stroke(size, 3, [(x - 9, y - 3), (x, y - 6), (x + 9, y - 3)]), darker(hide, 0.65), 0.9)
        paint.fill(image, paint.stroke(size, 1.5, [(x - 12, y - 9), (x, y - 12), (x + 12, y - 8)],
                                       [(x - 10, y + 8), (x, y + 10), (x + 10, y + 7)]), darker(hide, 0.6), 0.6)
    _rim(image, image.getchannel("A"), (255, 230, 200), 0.5, 5)
    return image.crop(image.getbbox())


HIPPO_HIDE, HIPPO_PINK = (120, 98, 132), (236, 150, 162)


def hippo(hide=HIPPO_HIDE, pink=HIPPO_PINK, ivory=IVORY):
    """A hippopotamus of the Nile standing turned to the left, just out of the river: a great barrel of a body on
    short thick legs, a head held up with its muzzle broader than its brow, the nostrils raised on its top, the eyes
    and small pink-lined ears high on its skull, a tusk of ivory at the corner of its mouth and a flush of pink under
    its jaw and belly; its hide wet, creased at the neck, and shining along its back."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    far_legs = paint.polygon(size, _curve([(84, 180), (110, 180), (108, 230), (82, 232)], 3),
                             _curve([(186, 184), (214, 184), (216, 232), (188, 234)], 3))
    paint.shadow(image, far_legs, 4, 4, 0.5)
    _lit(image, far_legs, darker(hide, 0.3), shade=0.6, light=0.3, soft=6, shine=0.05)
    body = paint.polygon(size, _curve([(98, 74), (168, 58), (226, 74), (252, 118), (250, 176), (224, 206), (150, 214),
                                       (104, 204), (84, 150)], 6))
    near_legs = paint.polygon(size, _curve([(110, 184), (146, 184), (148, 246), (108, 248)], 3),
                              _curve([(206, 176), (246, 172), (246, 244), (206, 246)], 3))
    head = paint.polygon(size, _curve([(62, 50), (112, 38), (148, 60), (152, 112), (132, 150), (86, 160), (58, 130),
                                       (52, 86)], 6))
    muzzle = paint.polygon(size, _curve([(4, 118), (14, 86), (48, 74), (98, 84), (122, 118), (120, 170), (92, 196),
                                         (38, 198), (8, 178)], 6))
    ears = paint.polygon(size, _curve([(90, 46), (96, 20), (114, 40)], 3), _curve([(126, 48), (138, 24), (150, 50)], 3))
    whole = ImageChops.lighter(ImageChops.lighter(body, near_legs), ImageChops.lighter(ImageChops.lighter(head, muzzle), ears))
    paint.shadow(image, whole, 6, 5, 0.5)
    _lit(image, body, hide, shade=0.62, light=0.42, soft=16, shine=0.22)
    # The flush of pink along the belly, and the round of the haunch and the shoulder.
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, 100, 170, 240, 236), 14)), pink, 0.45)
    for hollow in ((170, 80, 252, 180), (96, 90, 170, 190)):
        paint.fill(image, paint.both(body, paint.blurred(_oval(size, *hollow), 16)), lighter(hide, 0.35), 0.3)
    for leg in (near_legs,):
        _lit(image, leg, hide, shade=0.6, light=0.4, soft=7, shine=0.1)
    toes = paint.stroke(size, 2, *[[(x, 238), (x + 1, 246)] for x in (120, 134, 218, 232)])
    paint.fill(image, paint.both(near_legs, toes), darker(hide, 0.6), 0.8)
    _lit(image, ears, darker(hide, 0.1), shade=0.5, soft=4, shine=0.1)
    paint.fill(image, paint.polygon(size, _curve([(98, 42), (100, 28), (108, 40)], 3),
                                    _curve([(132, 48), (138, 32), (144, 48)], 3)), pink, 0.8)
    _lit(image, head, hide, shade=0.55, light=0.45, soft=12, shine=0.2)
    _creased(image, head, hide, [[(120, 130), (136, 112), (146, 90)], [(112, 144), (132, 128), (150, 104)]])
    paint.shadow(image, muzzle, 4, 4, 0.45)
    _lit(image, muzzle, lighter(hide, 0.06), shade=0.55, light=0.5, soft=12, shine=0.25)
    paint.fill(image, paint.both(muzzle, paint.blurred(_oval(size, 20, 140, 122, 206), 12)), pink, 0.55)
    # The nostrils raised on the muzzle's top, the mouth's long line curling up at its corner, and a tusk there.
    for box in ((16, 92, 40, 110), (50, 86, 72, 102)):
        pad = _oval(size, box[0] - 5, box[1] - 5, box[2] + 5, box[3] + 4)
        paint.fill(image, paint.both(muzzle, paint.blurred(pad, 3)), lighter(hide, 0.4), 0.5)
        paint.fill(image, paint.blurred(_oval(size, box[0] + 4, box[1] + 3, box[2] - 4, box[3] - 3), 1), darker(hide, 0.7), 0.9)
    paint.fill(image, paint.blurred(paint.stroke(size, 3, [(10, 168), (40, 178), (84, 176), (112, 158)]), 0.8), INK, 0.75)
    tusk = paint.polygon(size, _curve([(94, 174), (100, 150), (108, 148), (104, 172)], 3))
    paint.shadow(image, tusk, 2, 2, 0.5)
    _lit(image, tusk, ivory, shade=0.4, light=0.5, soft=3, shine=0.4)
    # The eye under its heavy lid, high on the skull.
    paint.fill(image, paint.blurred(_oval(size, 86, 60, 120, 88), 4), lighter(hide, 0.3), 0.5)
    creatures._eye(image, (104, 74), 6, (110, 60, 30))
    paint.fill(image, paint.stroke(size, 3, [(92, 70), (104, 64), (116, 70)]), darker(hide, 0.6), 0.85)
    # The river still running off its wet hide, shining in streaks along the back, the brow and the muzzle.
    _gloss(image, body, [[(126, 70), (172, 62), (214, 72)], [(226, 92), (240, 118)]], 3, 0.7)
    _gloss(image, head, [[(68, 56), (104, 44)]], 2.5, 0.7)
    _gloss(image, muzzle, [[(16, 88), (44, 78)], [(80, 92), (108, 108)]], 2.5, 0.7)
    tail = _along(size, [(248, 120), (256, 132), (254, 150)], [10, 7, 5])
    _lit(image, tail, darker(hide, 0.2), soft=3, shine=0)
    _rim(image, image.getchannel("A"), (210, 220, 255), 0.5, 5)
    return image.crop(image.getbbox())


BOAR_HIDE, BOAR_SNOUT = (122, 80, 58), (214, 150, 140)


def boar(hide=BOAR_HIDE, snout=BOAR_SNOUT, ivory=IVORY):
    """A wild boar's head in profile, turned to the left: a wedge of a head under a crest of bristles raised along its
    back, a pointed ear, a small fierce eye under a heavy brow, the snout's disc pink and wet at its tip, and tusks of
    ivory curving up from its lower jaw; its coarse coat combed in short strokes of light."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    crest = paint.polygon(size, _curve([(118, 46), (150, 12), (196, 10), (238, 40), (256, 96), (254, 170),
                                        (232, 150), (214, 90), (170, 56)], 4))
    paint.shadow(image, crest, 5, 4, 0.5)
    _lit(image, crest, darker(hide, 0.45), shade=0.5, light=0.45, soft=8, shine=0.1)
    spikes = paint.stroke(size, 3, *[[paint.around((196, 130), 60, 280 + k * 8), paint.around((196, 130), 122,
                                                                                              284 + k * 8)]
                                     for k in range(13)])
    paint.fill(image, paint.both(crest, paint.blurred(spikes, 0.8)), lighter(hide, 0.35), 0.6)
    head = paint.polygon(size, _curve([(150, 44), (204, 58), (240, 110), (248, 190), (226, 236), (150, 232),
                                       (86, 204), (40, 176), (20, 150), (22, 118), (60, 96), (110, 60)], 6))
    ear = paint.polygon(size, _curve([(150, 58), (176, 8), (204, 46), (194, 84)], 3))
    tusks = paint.polygon(size, _curve([(50, 176), (38, 150), (44, 116), (54, 104), (58, 130), (70, 168)], 3),
                          _curve([(84, 190), (80, 160), (92, 128), (100, 130), (98, 160), (102, 190)], 3))
    paint.shadow(image, ImageChops.lighter(head, ear), 6, 5, 0.55)
    _lit(image, head, hide, shade=0.62, light=0.42, soft=14, shine=0.18)
    # The planes of the head: the brow's ridge, the hollow of the cheek, the round of the jowl, the dark throat.
    paint.fill(image, paint.both(head, paint.blurred(paint.stroke(size, 10, [(60, 104), (116, 80), (160, 70)]), 8)),
               lighter(hide, 0.5), 0.5)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 120, 130, 196, 210), 14)), lighter(hide, 0.3), 0.35)
    paint.fill(image, paint.both(head, paint.blurred(_box(size, 60, 196, SIDE, SIDE), 14)), darker(hide, 0.6), 0.55)
    coat = paint.stroke(size, 2, *[[(x + y * 7 % 11, y), (x + y * 7 % 11 + 8 + x % 5, y + 5 + y % 4)]
                                   for x in range(70, 240, 17) for y in range(70, 230, 19) if (x * 7 + y * 3) % 5])
    paint.fill(image, paint.both(head, paint.blurred(coat, 0.6)), darker(hide, 0.5), 0.45)
    paint.fill(image, paint.both(head, paint.blurred(paint.shifted(coat, -1, -2), 0.6)), lighter(hide, 0.5), 0.3)
    _lit(image, ear, darker(hide, 0.15), shade=0.6, soft=5, shine=0.15)
    paint.fill(image, paint.polygon(size, _curve([(162, 58), (176, 24), (188, 56)], 3)), snout, 0.55)
    # The snout's disc at the tip, its nostrils, and the line of the mouth back to the jowl.
    disc = _oval(size, 2, 112, 40, 170)
    paint.shadow(image, disc, 3, 3, 0.45)
    _lit(image, disc, snout, shade=0.5, light=0.5, soft=5, shine=0.35)
    for x, y in ((12, 132), (26, 130)):
        paint.fill(image, paint.blurred(_oval(size, x - 3, y - 7, x + 3, y + 7), 1), darker(snout, 0.7), 0.9)
    paint.fill(image, paint.blurred(paint.stroke(size, 3, [(34, 170), (70, 184), (112, 196)]), 0.8), INK, 0.75)
    paint.shadow(image, tusks, 3, 3, 0.5)
    _lit(image, tusks, ivory, shade=0.5, light=0.5, soft=4, shine=0.4)
    # The eye, small and fierce under the ridge of its brow.
    paint.fill(image, paint.blurred(_oval(size, 100, 96, 134, 124), 4), darker(hide, 0.65), 0.7)
    creatures._eye(image, (118, 110), 6, (200, 120, 30))
    paint.fill(image, paint.stroke(size, 4, [(100, 98), (118, 94), (138, 102)]), darker(hide, 0.7), 0.85)
    _rim(image, image.getchannel("A"), (255, 220, 180), 0.5, 5)
    return image.crop(image.getbbox())


OX_HIDE, OX_MUZZLE, OX_HORN = (150, 78, 40), (222, 168, 140), (242, 226, 190)


def ox(hide=OX_HIDE, muzzle=OX_MUZZLE, horn=OX_HORN, gold=GOLD, silk=(206, 28, 36)):
    """An ox's head, face on and lowered a little as if to charge: a broad brow under a curl of fur, great horns
    sweeping out and up with tips of gold, ears set out level below them, dark eyes under heavy brows, a broad pale
    muzzle with its nostrils flared and a ring of gold through them, and a knot of red silk with its tassel on the brow
    for the new year; its hide modelled in light from the upper left."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The horns, sweeping out from the crown of the head and up to their gold tips.
    for side in (-1, 1):
        path = [(middle + side * 36, 62), (middle + side * 82, 58), (middle + side * 112, 34), (middle + side * 120, 6)]
        mask = _along(size, path, [30, 24, 16, 8])
        paint.shadow(image, mask, 4, 4, 0.5)
        _lit(image, mask, horn, shade=0.5, light=0.5, soft=5, shine=0.3)
        tip = paint.both(mask, _oval(size, middle + side * 116 - 18, -10, middle + side * 116 + 18, 30))
        paint.fill(image, tip, paint.metal(size, gold))
        for k in range(3):  # The rings of the horn near its root.
            x, y = path[0][0] + side * (14 + k * 9), 60 - k * 2
            paint.fill(image, paint.both(mask, paint.stroke(size, 2, [(x, y - 14), (x + side * 3, y + 14)])),
                       darker(horn, 0.4), 0.5)
    # The ears, set out level under the horns.
    for side in (-1, 1):
        ear = paint.polygon(size, _curve([(middle + side * 50, 80), (middle + side * 96, 80), (middle + side * 122, 96),
                                          (middle + side * 100, 110), (middle + side * 56, 104)], 4))
        paint.shadow(image, ear, 4, 4, 0.5)
        _lit(image, ear, darker(hide, 0.1 if side < 0 else 0.2), shade=0.55, soft=5, shine=0.12)
        paint.fill(image, paint.both(ear, paint.blurred(_oval(size, middle + side * 90 - 20, 86,
                                                               middle + side * 90 + 20, 104), 4)),
                   muzzle, 0.6)
    head = paint.polygon(size, _curve(_mirrored([(middle, 46), (middle - 44, 54), (middle - 56, 90), (middle - 52, 140),
                                                 (middle - 40, 184), (middle - 46, 222), (middle - 30, 250)]), 5))
    paint.shadow(image, head, 6, 6, 0.55)
    _lit(image, head, hide, shade=0.55, light=0.4, soft=14, shine=0.18)
    # The curl of fur on the brow, the ridges over the eyes and the long plane down the face.
    curls = paint.stroke(size, 4, *[[(middle - 26 + k * 10, 60), (middle - 30 + k * 10, 72), (middle - 22 + k * 10, 82)]
                                    for k in range(6)])
    paint.fill(image, paint.both(head, paint.blurred(curls, 1.2)), darker(hide, 0.45), 0.6)
    paint.fill(image, paint.both(head, paint.blurred(paint.shifted(curls, -1, -2), 1.2)), lighter(hide, 0.45), 0.45)
    paint.fill(image, paint.both(head, paint.blurred(_box(size, middle - 14, 92, middle + 14, 190), 10)),
               lighter(hide, 0.35), 0.4)
    for side in (-1, 1):
        x = middle + side * 32
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, x - 20, 104, x + 20, 140), 5)),
                   darker(hide, 0.55), 0.6)
        creatures._eye(image, (x, 122), 8, (70, 36, 20))
        paint.fill(image, paint.stroke(size, 5, [(x - side * 18, 112), (x, 106), (x + side * 16, 112)]),
                   darker(hide, 0.6), 0.85)
    # The muzzle, broad and pale, its nostrils, and the ring of gold through them.
    snout = _oval(size, middle - 50, 176, middle + 50, 252)
    paint.shadow(image, snout, 4, 4, 0.45)
    _lit(image, snout, muzzle, shade=0.5, light=0.45, soft=8, shine=0.3)
    for side in (-1, 1):
        x = middle + side * 24
        paint.fill(image, paint.blurred(_oval(size, x - 9, 200, x + 9, 218), 1.5), darker(muzzle, 0.7),
                   0.9)
    ring = paint.without(_oval(size, middle - 20, 214, middle + 20, 254),
                         _oval(size, middle - 14, 220, middle + 14, 248))
    paint.shadow(image, ring, 2, 3, 0.55)
    paint.fill(image, ring, paint.metal(size, gold))
    paint.fill(image, paint.stroke(size, 2, [(middle - 26, 234), (middle, 240), (middle + 26, 234)]), INK, 0.5)
    # The knot of red silk on the brow, with its gold bead and a tassel hanging from it.
    knot = paint.polygon(size, [(middle, 62), (middle + 17, 79), (middle, 96), (middle - 17, 79)])
    tassel = paint.polygon(size, _curve([(middle - 4, 96), (middle + 4, 96), (middle + 8, 126), (middle - 8, 126)], 3))
    paint.shadow(image, ImageChops.lighter(knot, tassel), 3, 3, 0.5)
    _lit(image, tassel, silk, soft=2, shine=0.2)
    threads = paint.stroke(size, 1.5, *[[(middle + k * 3, 100), (middle + k * 4, 126)] for k in (-2, -1, 0, 1, 2)])
    paint.fill(image, paint.both(tassel, threads), darker(silk, 0.5), 0.6)
    _lit(image, knot, silk, soft=3, shine=0.35)
    paint.fill(image, paint.without(knot, _oval(size, middle - 11, 68, middle + 11, 90)), paint.metal(size, gold),
               0.9)
    paint.fill(image, paint.both(knot, _oval(size, middle - 11, 68, middle + 11, 90)), silk)
    bead = _oval(size, middle - 5, 92, middle + 5, 102)
    paint.fill(image, bead, paint.metal(size, gold))
    _rim(image, image.getchannel("A"), (255, 226, 180), 0.5, 5)
    return image.crop(image.getbbox())


ROO_FUR, ROO_BELLY = (196, 104, 52), (240, 202, 158)


def kangaroo(fur=ROO_FUR, belly=ROO_BELLY):
    """A red kangaroo sitting up on its great tail in profile, turned to the left: tall ears pricked, a long soft
    muzzle with a dark nose, a bright eye, short forearms held up before its pale chest, the thigh of its hind leg
    bunched over a long foot, and the tail sweeping out behind; its fur modelled in light from the upper left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tail = _along(size, [(150, 200), (196, 234), (232, 248), (254, 250)], [46, 30, 20, 12])
    paint.shadow(image, tail, 5, 4, 0.5)
    _lit(image, tail, darker(fur, 0.12), shade=0.55, light=0.35, soft=8, shine=0.12)
    # The far ear, behind the head, and the far forearm, behind the chest.
    far_ear = paint.polygon(size, _curve([(96, 30), (112, 0), (124, 6), (112, 40)], 4))
    paint.shadow(image, far_ear, 3, 3, 0.4)
    _lit(image, far_ear, darker(fur, 0.25), shade=0.5, soft=4, shine=0.1)
    body = paint.polygon(size, _curve([(80, 60), (112, 62), (150, 104), (182, 150), (196, 196), (176, 236),
                                       (120, 242), (90, 214), (80, 160), (70, 110)], 6))
    thigh = _oval(size, 112, 136, 206, 236)
    foot = _along(size, [(150, 232), (100, 244), (44, 250)], [26, 20, 14])
    paint.shadow(image, ImageChops.lighter(ImageChops.lighter(body, thigh), foot), 6, 5, 0.55)
    _lit(image, foot, darker(fur, 0.15), shade=0.55, soft=5, shine=0.1)
    _lit(image, body, fur, shade=0.55, light=0.4, soft=14, shine=0.16)
    chest = paint.both(body, paint.blurred(_oval(size, 62, 80, 124, 230), 10))
    paint.fill(image, chest, belly, 0.85)
    _lit(image, thigh, fur, shade=0.6, light=0.45, soft=12, shine=0.2)
    paint.fill(image, paint.both(thigh, paint.blurred(paint.without(thigh, paint.shifted(thigh, -8, -8)), 4)),
               darker(fur, 0.55), 0.5)
    # The head, its long muzzle to the left, and the near ear.
    head = paint.polygon(size, _curve([(76, 34), (108, 30), (126, 50), (118, 76), (92, 90), (58, 92), (30, 86),
                                       (20, 72), (34, 56)], 5))
    ear = paint.polygon(size, _curve([(108, 38), (138, 4), (150, 8), (128, 52)], 4))
    paint.shadow(image, ImageChops.lighter(head, ear), 4, 4, 0.5)
    _lit(image, ear, fur, shade=0.55, soft=5, shine=0.12)
    paint.fill(image, paint.both(ear, paint.blurred(paint.polygon(size, [(116, 40), (140, 12), (128, 46)]), 2)),
               (236, 170, 150), 0.7)
    _lit(image, head, fur, shade=0.5, light=0.45, soft=10, shine=0.2)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 20, 60, 70, 96), 6)), belly, 0.7)  # Its muzzle.
    paint.fill(image, paint.blurred(_oval(size, 18, 62, 34, 76), 1.5), (44, 26, 22))  # Its nose.
    paint.fill(image, paint.stroke(size, 2, [(26, 82), (42, 86), (58, 84)]), INK, 0.5)
    creatures._eye(image, (80, 56), 6, (70, 40, 24))
    paint.fill(image, paint.stroke(size, 2.5, [(70, 48), (82, 45), (92, 50)]), darker(fur, 0.6), 0.8)
    # The near forearm, held up before the chest, its paw curled.
    arm = _along(size, [(96, 112), (74, 132), (58, 128)], [20, 16, 14])
    paint.shadow(image, arm, 3, 3, 0.5)
    _lit(image, arm, darker(fur, 0.05), shade=0.55, soft=5, shine=0.15)
    paint.fill(image, paint.stroke(size, 2, [(54, 122), (50, 132)], [(60, 122), (56, 134)]), darker(fur, 0.6), 0.7)
    _rim(image, image.getchannel("A"), (255, 226, 180), 0.5, 5)
    return image.crop(image.getbbox())


APE_FUR, APE_SILVER, APE_FACE = (56, 50, 60), (176, 178, 190), (70, 58, 62)


def gorilla(fur=APE_FUR, silver=APE_SILVER, face=APE_FACE, flanges=False):
    """A silverback gorilla face on, beating its chest: massive shoulders in black fur frosted silver across the top,
    the domed crest of its head, a leathery face under a heavy brow with deep-set amber eyes, broad nostrils and its
    mouth open in a roar over white fangs, and both fists raised before its chest; its fur lit from the upper left so
    that it stands out of a dark jungle. With `flanges` its face is framed by the broad cheek pads of an orangutan's
    old male."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # Rounded inside the picture's sides, where they ran past them and were cut flat.
    shoulders = paint.polygon(size, _curve(_mirrored([(middle, 70), (middle - 70, 84), (middle - 110, 128),
                                                      (middle - 118, 196), (middle - 108, SIDE), (middle, SIDE)]), 5))
    paint.shadow(image, shoulders, 6, 5, 0.55)
    _lit(image, shoulders, fur, shade=0.5, light=0.5, soft=16, shine=0.12)
    frost = paint.both(shoulders, paint.blurred(_oval(size, 4, 74, 252, 150), 14))
    paint.fill(image, frost, silver, 0.45)
    chance = paint._Chance(11)
    strokes = paint.stroke(size, 1.5, *[[(x, y), (x + (x - middle) * 0.1, y + 9 + chance.next() * 6)]
                                        for x in range(18, 240, 9) for y in range(86, 150, 11)
                                        if chance.next() > 0.35])
    paint.fill(image, paint.both(frost, paint.blurred(strokes, 0.5)), lighter(silver, 0.4), 0.5)
    # The head: the crest, the brow's ridge, the leathery face.
    head = paint.polygon(size, _curve(_mirrored([(middle, 8), (middle - 34, 18), (middle - 52, 54), (middle - 56, 100),
                                                 (middle - 44, 142), (middle, 156)]), 5))
    paint.shadow(image, head, 5, 5, 0.55)
    _lit(image, head, fur, shade=0.5, light=0.55, soft=10, shine=0.15)
    if flanges:
        pads = paint.polygon(size, _curve(_mirrored([(middle, 50), (middle - 50, 50), (middle - 78, 84),
                                                     (middle - 76, 124), (middle - 50, 146), (middle, 150)]), 5))
        paint.shadow(image, pads, 4, 4, 0.5)
        _lit(image, pads, face, shade=0.5, light=0.45, soft=10, shine=0.2)
    mask = paint.polygon(size, _curve(_mirrored([(middle, 56), (middle - 30, 58), (middle - 42, 80), (middle - 40, 118),
                                                 (middle - 26, 146), (middle, 152)]), 5))
    _lit(image, mask, face, shade=0.45, light=0.45, soft=8, shine=0.25)
    brow = paint.polygon(size, _curve(_mirrored([(middle, 64), (middle - 22, 58), (middle - 44, 66), (middle - 40, 78),
                                                 (middle - 18, 76), (middle, 82)]), 4))
    paint.shadow(image, brow, 3, 4, 0.6)
    _lit(image, brow, darker(face, 0.1), shade=0.4, light=0.5, soft=4, shine=0.3)
    for side in (-1, 1):
        x = middle + side * 20
        paint.fill(image, paint.blurred(_oval(size, x - 12, 78, x + 12, 98), 3), INK, 0.7)
        creatures._eye(image, (x, 88), 5, (214, 140, 40))
    # The nose, broad, its nostrils flared; the mouth open in a roar, its fangs bared.
    nose = paint.polygon(size, _curve([(middle - 18, 104), (middle + 18, 104), (middle + 22, 116), (middle, 120),
                                       (middle - 22, 116)], 4))
    _lit(image, nose, darker(face, 0.2), shade=0.4, light=0.4, soft=3, shine=0.3)
    for side in (-1, 1):
        paint.fill(image, paint.blurred(_oval(size, middle + side * 10 - 5, 108, middle + side * 10 + 5, 116), 1), INK)
    mouth = paint.polygon(size, _curve([(middle - 24, 126), (middle + 24, 126), (middle + 16, 146), (middle - 16, 146)],
                                       4))
    paint.fill(image, mouth, (90, 20, 30))
    paint.inner_shadow(image, mouth, 3, 3, 0.7)
    for side in (-1, 1):
        fang = paint.polygon(size, [(middle + side * 18, 126), (middle + side * 10, 126), (middle + side * 14, 140)])
        paint.fill(image, fang, (250, 246, 230))
    paint.fill(image, paint.both(mouth, _box(size, middle - 10, 126, middle + 10, 131)), (246, 240, 226))
    # The fists, raised before the chest, knuckles to the player.
    for side in (-1, 1):
        x = middle + side * 62
        arm = _along(size, [(middle + side * 110, SIDE), (x + side * 10, 210), (x, 186)], [54, 46, 40])
        fist = _oval(size, x - 30, 160, x + 30, 214)
        both_parts = ImageChops.lighter(arm, fist)
        paint.shadow(image, both_parts, 5, 5, 0.55)
        _lit(image, both_parts, fur, shade=0.5, light=0.5, soft=10, shine=0.15)
        paint.fill(image, paint.both(arm, paint.blurred(_oval(size, x - 40, 190, x + 40, 260), 10)), silver, 0.3)
        knuckles = _oval(size, x - 26, 164, x + 26, 192)
        _lit(image, knuckles, face, shade=0.45, light=0.4, soft=5, shine=0.25)
        paint.fill(image, paint.stroke(size, 2, *[[(x + k * 13, 166), (x + k * 13, 190)] for k in (-1, 0, 1)]), INK,
                   0.6)
    _rim(image, image.getchannel("A"), (220, 236, 255), 0.55, 6)
    return image.crop(image.getbbox())


def orangutan():
    """An orangutan's old male face on, beating its chest: the silverback's build in long rust-red hair, its face
    framed by broad cheek pads."""
    return gorilla((188, 84, 32), (240, 150, 80), (104, 78, 70), flanges=True)


PANDA_FUR, PANDA_BLACK, BAMBOO = (246, 244, 236), (44, 42, 50), (118, 176, 64)


def panda(fur=PANDA_FUR, black=PANDA_BLACK, cane=BAMBOO):
    """A giant panda face on, a stalk of bamboo in its paw: a round white head between round black ears, its eyes in
    black patches that droop outward, a black nose over a small smiling mouth, and black shoulders and forelegs over
    a white chest; the near paw holds up a green cane of bamboo jointed at its nodes, leaves at its tip, so that its
    outline reads as a panda at its meal and not as a face alone."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The shoulders and forelegs of black fur, the white chest between them.
    shoulders = paint.polygon(size, _curve(_mirrored([(middle, 150), (middle - 66, 160), (middle - 108, 196),
                                                      (middle - 120, SIDE), (middle, SIDE)]), 5))
    paint.shadow(image, shoulders, 6, 5, 0.5)
    _lit(image, shoulders, black, shade=0.4, light=0.55, soft=14, shine=0.12)
    chest = paint.both(shoulders, _oval(size, middle - 52, 170, middle + 52, SIDE + 60))
    _lit(image, chest, fur, shade=0.35, light=0.2, soft=14, shine=0.05)
    # The ears, round and black behind the head.
    for x in (middle - 70, middle + 70):
        ear = _oval(size, x - 30, 12, x + 30, 70)
        paint.shadow(image, ear, 3, 3, 0.45)
        _lit(image, ear, black, shade=0.4, light=0.6, soft=8, shine=0.2)
    head = paint.polygon(size, _curve(_mirrored([(middle, 22), (middle - 50, 30), (middle - 84, 66),
                                                 (middle - 92, 114), (middle - 80, 158), (middle - 44, 188),
                                                 (middle, 196)]), 6))
    paint.shadow(image, head, 6, 6, 0.5)
    _lit(image, head, fur, shade=0.38, light=0.2, soft=16, shine=0.1)
    # The patches round its eyes, drooping outward, each with a dark bright eye in it.
    for side in (-1, 1):
        patch = _almond(size, (middle + side * 40, 108), 62, 38, side * 38)
        _lit(image, patch, black, shade=0.35, light=0.55, soft=6, shine=0.25)
        creatures._eye(image, (middle + side * 36, 102), 7, (92, 60, 40))
    # The muzzle, the nose over it and the mouth's small smile.
    muzzle = _oval(size, middle - 38, 128, middle + 38, 184)
    paint.fill(image, paint.both(head, paint.blurred(muzzle, 8)), lighter(fur, 0.6), 0.8)
    nose = paint.polygon(size, _curve([(middle - 17, 134), (middle + 17, 134), (middle + 5, 152), (middle - 5, 152)],
                                      4))
    _lit(image, nose, black, shade=0.3, light=0.5, soft=3, shine=0.45)
    mouth = paint.stroke(size, 3, [(middle, 152), (middle, 162)], [(middle - 18, 164), (middle - 8, 170),
                                                                     (middle, 162), (middle + 8, 170),
                                                                     (middle + 18, 164)])
    paint.fill(image, paint.blurred(mouth, 0.6), black, 0.9)
    for side in (-1, 1):  # A blush of warmth on its cheeks.
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, middle + side * 62 - 16, 148,
                                                               middle + side * 62 + 16, 170), 6)), (250, 170, 160),
                   0.35)
    # The cane of bamboo held up in the near paw, its leaves over the shoulder.
    stalk = [(SIDE - 54, SIDE), (SIDE - 38, 150), (SIDE - 26, 80), (SIDE - 20, 42)]
    cane_mask = _along(size, stalk, [22, 20, 18, 16])
    paint.shadow(image, cane_mask, 4, 4, 0.5)
    _lit(image, cane_mask, cane, shade=0.5, light=0.45, soft=5, shine=0.35)
    for y in (206, 128, 66):  # Its nodes, dark rings with a lit line over each.
        x = SIDE - 54 + (SIDE - y) * 0.14 if y > 150 else SIDE - 38 + (150 - y) * 0.17
        paint.fill(image, paint.both(cane_mask, paint.stroke(size, 3, [(x - 14, y + 2), (x + 14, y - 2)])),
                   darker(cane, 0.55), 0.9)
        paint.fill(image, paint.both(cane_mask, paint.stroke(size, 2, [(x - 14, y - 3), (x + 14, y - 7)])),
                   lighter(cane, 0.5), 0.7)
    for root, tip in (((SIDE - 22, 56), (SIDE - 4, 10)), ((SIDE - 24, 70), (SIDE - 2, 106)),
                      ((SIDE - 28, 88), (SIDE - 72, 104))):
        leaf = _almond(size, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2), math.dist(root, tip), 16,
                       math.degrees(math.atan2(tip[1] - root[1], tip[0] - root[0])))
        paint.shadow(image, leaf, 3, 3, 0.4)
        _lit(image, leaf, lighter(cane, 0.1), shade=0.5, light=0.45, soft=3, shine=0.3)
    paw = _oval(size, SIDE - 84, 168, SIDE - 16, 226)
    paint.shadow(image, paw, 4, 4, 0.5)
    _lit(image, paw, black, shade=0.4, light=0.55, soft=8, shine=0.2)
    _rim(image, image.getchannel("A"), (230, 255, 220), 0.5, 5)
    return image.crop(image.getbbox())


RHINO_HIDE, RHINO_HORN = (148, 136, 128), (226, 206, 170)


def rhino(hide=RHINO_HIDE, horn=RHINO_HORN):
    """A rhinoceros charging at the player, face on and its head lowered: its great front horn thrust up from the
    muzzle with the short one behind it, ears pricked out to the sides, small fierce eyes set wide, folds of thick
    hide at its cheeks and round its neck, the massive shoulders hunched behind the head and its forelegs planted
    wide in a spray of dust; the hide modelled in broad plates lit from the upper left."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # Dust kicked up behind its feet.
    for x, y, r in ((30, 236, 26), (226, 236, 26), (62, 246, 22), (194, 246, 22), (10, 220, 16), (246, 220, 16)):
        paint.fill(image, paint.blurred(_oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7), 6), (222, 178, 120), 0.8)
    # The shoulders, hunched high behind the head, and the forelegs planted wide under them.
    shoulders = paint.polygon(size, _curve(_mirrored([(middle, 70), (middle - 64, 76), (middle - 112, 114),
                                                      (middle - 124, 170), (middle - 104, 214), (middle, 220)]), 5))
    paint.shadow(image, shoulders, 6, 5, 0.5)
    _lit(image, shoulders, darker(hide, 0.12), shade=0.55, light=0.4, soft=16, shine=0.12)
    for side in (-1, 1):
        leg = _along(size, [(middle + side * 82, 180), (middle + side * 88, 226), (middle + side * 90, 250)],
                     [52, 46, 46])
        paint.shadow(image, leg, 5, 5, 0.5)
        _lit(image, leg, darker(hide, 0.18), shade=0.55, light=0.35, soft=9, shine=0.1)
        for k in (-1, 0, 1):  # Its three toes' nails.
            x = middle + side * 90 + k * 14
            paint.fill(image, paint.blurred(_oval(size, x - 6, 244, x + 6, 254), 1), darker(horn, 0.25), 0.8)
        paint.fill(image, paint.both(leg, paint.stroke(size, 3, [(middle + side * 62, 214),
                                                                 (middle + side * 112, 212)])),
                   darker(hide, 0.55), 0.6)
    # The folds of hide round the neck, under the shoulders' plate.
    fold = paint.stroke(size, 4, [(middle - 100, 150), (middle - 70, 126), (middle - 50, 120)],
                        [(middle + 100, 150), (middle + 70, 126), (middle + 50, 120)])
    paint.fill(image, paint.both(shoulders, paint.blurred(fold, 2)), darker(hide, 0.55), 0.6)
    paint.fill(image, paint.both(shoulders, paint.blurred(paint.shifted(fold, 0, 5), 2)), lighter(hide, 0.35), 0.35)
    # The ears, pricked out to the sides, hollow and dark inside.
    for side in (-1, 1):
        ear = _almond(size, (middle + side * 62, 58), 50, 24, side * -40)
        paint.shadow(image, ear, 3, 3, 0.45)
        _lit(image, ear, hide, shade=0.5, light=0.45, soft=5, shine=0.15)
        paint.fill(image, paint.both(ear, paint.blurred(_almond(size, (middle + side * 64, 58), 30, 10, side * -40),
                                                        2)), darker(hide, 0.5), 0.7)
    # The head, lowered: broad at the brow and the cheeks, long to a square muzzle.
    head = paint.polygon(size, _curve(_mirrored([(middle, 58), (middle - 36, 62), (middle - 52, 96),
                                                 (middle - 54, 140), (middle - 44, 186), (middle - 38, 222),
                                                 (middle, 232)]), 6))
    paint.shadow(image, head, 6, 6, 0.55)
    _lit(image, head, hide, shade=0.5, light=0.45, soft=14, shine=0.2)
    paint.fill(image, paint.both(head, paint.blurred(_box(size, middle - 14, 70, middle + 14, 170), 10)),
               lighter(hide, 0.35), 0.45)
    for side in (-1, 1):  # The folds at the cheeks, and the small fierce eyes set wide under the brow.
        x = middle + side * 40
        paint.fill(image, paint.both(head, paint.blurred(paint.stroke(size, 3, [(x, 128), (x - side * 6, 160),
                                                                                (x - side * 2, 190)]), 1.5)),
                   darker(hide, 0.55), 0.6)
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, x - 14, 96, x + 12, 120), 4)),
                   darker(hide, 0.55), 0.5)
        creatures._eye(image, (x - side * 2, 108), 5, (120, 70, 30))
        paint.fill(image, paint.stroke(size, 3.5, [(x + side * 12, 98), (x - side * 2, 99), (x - side * 14, 106)]),
                   darker(hide, 0.6), 0.85)
    # The nostrils and the square lip at the foot of the muzzle.
    for side in (-1, 1):
        paint.fill(image, paint.blurred(_oval(size, middle + side * 22 - 6, 204, middle + side * 22 + 6, 218), 1.2),
                   darker(hide, 0.75), 0.9)
    paint.fill(image, paint.blurred(paint.stroke(size, 3, [(middle - 30, 226), (middle, 230), (middle + 30, 226)]),
                                    1), darker(hide, 0.7), 0.7)
    # The horns: the short one on the brow and the great one thrust up from the muzzle, before it.
    for base, tip, width in (((middle, 100), (middle + 4, 54), 34), ((middle, 184), (middle + 10, 14), 52)):
        mask = creatures._wedge(size, base, tip, width, -6)
        paint.shadow(image, mask, 4, 4, 0.55)
        _lit(image, mask, horn, shade=0.55, light=0.5, soft=6, shine=0.35)
        paint.fill(image, paint.both(mask, paint.blurred(_box(size, 0, base[1] - 14, SIDE, SIDE), 6)),
                   darker(horn, 0.4), 0.6)
    _rim(image, image.getchannel("A"), (255, 222, 170), 0.5, 5)
    return image.crop(image.getbbox())


MAMMOTH_FUR, MAMMOTH_SKIN = (136, 78, 44), (92, 62, 52)


def mammoth(fur=MAMMOTH_FUR, skin=MAMMOTH_SKIN, ivory=IVORY):
    """A woolly mammoth striding in profile, turned to the left: a high domed head over a hump at its shoulders and a
    back sloping away to its tail, its shaggy coat hanging in a fringe of long locks below its belly and down its legs,
    a small ear and a bright eye under the dome, the trunk hanging and curling up at its tip, and long tusks of ivory
    sweeping out, down and up before it; its coat lit in broad locks from the upper left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The far tusk, behind the trunk.
    far_path = [(84, 132), (70, 174), (46, 198), (20, 196), (8, 174)]
    far_tusk = _along(size, far_path, [16, 15, 13, 10, 6])
    paint.shadow(image, far_tusk, 3, 3, 0.45)
    _lit(image, far_tusk, darker(ivory, 0.2), shade=0.5, light=0.4, soft=4, shine=0.25)
    # The far legs, in shade behind the near ones.
    for left in (96, 202):
        leg = paint.polygon(size, _curve([(left, 170), (left + 36, 170), (left + 34, 250), (left + 2, 250)], 4))
        paint.shadow(image, leg, 4, 4, 0.45)
        _lit(image, leg, darker(fur, 0.35), shade=0.5, light=0.3, soft=8, shine=0.05)
    body = paint.polygon(size, _curve([(70, 36), (108, 12), (150, 24), (198, 56), (234, 96), (250, 146), (240, 196),
                                       (204, 212), (120, 216), (70, 200), (54, 150), (48, 90)], 6))
    head = paint.polygon(size, _curve([(84, 6), (122, 18), (138, 60), (128, 112), (100, 144), (60, 138), (34, 104),
                                       (40, 46)], 6))
    legs = [paint.polygon(size, _curve([(left, 170), (left + 40, 170), (left + 38, SIDE), (left, SIDE)], 4))
            for left in (70, 172)]
    whole = ImageChops.lighter(ImageChops.lighter(body, head), ImageChops.lighter(*legs))
    paint.shadow(image, whole, 6, 5, 0.55)
    for leg in legs:
        _lit(image, leg, darker(fur, 0.12), shade=0.55, light=0.35, soft=9, shine=0.08)
        paint.fill(image, paint.both(leg, paint.blurred(_box(size, 0, 242, SIDE, SIDE), 3)), darker(skin, 0.2), 0.8)
    _lit(image, body, fur, shade=0.55, light=0.4, soft=16, shine=0.14)
    # The fringe of long locks below the belly and down the tops of the legs.
    locks = functools.reduce(ImageChops.lighter, [creatures._wedge(size, (x, 182 + (x % 3) * 5),
                                                                   (x - 6, 222 + (x * 7) % 14), 18, 3)
                                                  for x in range(66, 244, 11)])
    paint.fill(image, paint.blurred(locks, 1), paint.gradient(size, fur, darker(fur, 0.15), darker(fur, 0.5)))
    sweep = paint.stroke(size, 6, *[[(x, 60 + (x - 100) * 0.3), (x + 10, 150), (x + 4, 196)]
                                    for x in range(110, 240, 26)])
    paint.fill(image, paint.both(body, paint.blurred(sweep, 5)), lighter(fur, 0.3), 0.35)
    _lit(image, head, fur, shade=0.5, light=0.45, soft=12, shine=0.18)
    # The small ear and the eye under the dome.
    ear = _oval(size, 108, 52, 140, 102)
    paint.fill(image, paint.both(whole, paint.blurred(ear, 4)), darker(fur, 0.45), 0.7)
    paint.fill(image, paint.blurred(_oval(size, 72, 60, 100, 84), 4), darker(fur, 0.5), 0.5)
    creatures._eye(image, (86, 72), 5, (90, 52, 28))
    # The trunk, hanging and curling up at its tip.
    trunk = _along(size, [(56, 106), (40, 146), (36, 192), (44, 228), (62, 236), (70, 222)], [36, 30, 24, 20, 16, 13])
    paint.shadow(image, trunk, 4, 4, 0.5)
    _lit(image, trunk, darker(fur, 0.05), shade=0.55, light=0.4, soft=7, shine=0.12)
    rings = paint.stroke(size, 2, *[[(30 + k, 150 + k * 16), (50 + k, 152 + k * 16)] for k in range(4)])
    paint.fill(image, paint.both(trunk, paint.blurred(rings, 0.8)), darker(fur, 0.55), 0.55)
    # The near tusk, before the trunk.
    near_path = [(70, 128), (54, 172), (30, 200), (4, 200), (-8, 176)]
    near_tusk = _along(size, near_path, [18, 17, 15, 11, 7])
    paint.shadow(image, near_tusk, 4, 4, 0.5)
    _lit(image, near_tusk, mix(ivory, fur, 0.12), shade=0.5, light=0.5, soft=4, shine=0.4)
    _rim(image, image.getchannel("A"), (255, 224, 180), 0.5, 5)
    return image.crop(image.getbbox())


EAGLE_BROWN, EAGLE_HEAD, EAGLE_GOLD = (104, 64, 36), (250, 248, 240), (250, 190, 40)


def _eagle_head(head_color, gold):
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    head = paint.polygon(size, _curve([(middle + 3, 44), (middle + 23, 51), (middle + 28, 74), (middle + 20, 102),
                                       (middle - 8, 107), (middle - 23, 93), (middle - 25, 68), (middle - 16, 51)], 5))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, head_color, shade=0.4, light=0.25, soft=10, shine=0.1)
    beak = paint.polygon(size, _curve([(middle - 16, 66), (middle - 34, 68), (middle - 47, 80), (middle - 44, 93),
                                       (middle - 37, 86), (middle - 27, 88), (middle - 12, 85)], 4))
    paint.shadow(image, beak, 3, 3, 0.5)
    _lit(image, beak, gold, shade=0.5, light=0.45, soft=4, shine=0.4)
    paint.fill(image, paint.stroke(size, 2, [(middle - 39, 83), (middle - 28, 82), (middle - 16, 79)]),
               darker(gold, 0.5), 0.8)
    creatures._eye(image, (middle - 5, 65), 6, (236, 170, 30))
    paint.fill(image, paint.stroke(size, 4, [(middle - 17, 58), (middle - 5, 55), (middle + 8, 60)]),
               darker(head_color, 0.55), 0.9)
    return image


def eagle(brown=EAGLE_BROWN, head_color=EAGLE_HEAD, gold=EAGLE_GOLD):
    """An eagle swooping at the player with its wings raised and spread: long primary feathers fanned at each wing's
    tip under lighter coverts, a dark brown body over a fan of white tail feathers, a white head turned to the left
    with a fierce amber eye under its brow and a hooked beak of gold, and its yellow talons thrust forward. Painted on
    a canvas wide enough for its wing tips, which a square one cut flat at both sides."""
    size, middle = (SIDE + 80, SIDE), (SIDE + 80) / 2
    image = paint.canvas(*size)
    # The tail's white fan, under the body.
    for k in range(5):
        angle = math.radians(90 + (k - 2) * 16)
        _feather(image, (middle, 170), (middle + 80 * math.cos(angle), 170 + 80 * math.sin(angle)), 26,
                 darker(head_color, 0.06))
    # The wings: the primaries fanned out from each wrist, then the coverts over their roots.
    for side in (-1, 1):
        wrist = (middle + side * 50, 100)
        for k in range(6):
            angle = math.radians(28 + k * 16)
            length = 86 - k * 6
            root = (wrist[0] + side * k * 2, wrist[1] + k * 6)
            tip = (root[0] + side * length * math.sin(angle), root[1] - length * math.cos(angle))
            vane = _along(size, [root, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2), tip], [22, 28, 14])
            paint.shadow(image, vane, 3, 3, 0.45)
            _lit(image, vane, darker(brown, 0.12 + k * 0.03), shade=0.55, light=0.4, soft=5, shine=0.12)
            paint.fill(image, paint.both(vane, paint.blurred(paint.stroke(size, 6, [((root[0] * 3 + tip[0]) / 4,
                                                                                     (root[1] * 3 + tip[1]) / 4),
                                                                                    tip]), 4)),
                       darker(brown, 0.5), 0.45)  # Each darkens to its tip.
        arm = paint.polygon(size, _curve([(middle + side * 18, 110), (middle + side * 50, 84), (middle + side * 74, 70),
                                          (middle + side * 96, 84), (middle + side * 94, 118),
                                          (middle + side * 66, 140), (middle + side * 30, 156)], 5))
        paint.shadow(image, arm, 5, 5, 0.5)
        _lit(image, arm, lighter(brown, 0.18), shade=0.55, light=0.4, soft=10, shine=0.15)
        rows = paint.stroke(size, 2.5, *[[(middle + side * (30 + k * 14), 140 - k * 10),
                                          (middle + side * (46 + k * 14), 124 - k * 10)] for k in range(4)])
        paint.fill(image, paint.both(arm, paint.blurred(rows, 1.5)), darker(brown, 0.45), 0.5)
    body = paint.polygon(size, _curve(_mirrored([(middle, 80), (middle - 34, 96), (middle - 38, 150),
                                                 (middle - 20, 192), (middle, 200)], middle), 5))
    paint.shadow(image, body, 5, 5, 0.55)
    _lit(image, body, brown, shade=0.55, light=0.4, soft=12, shine=0.15)
    breast = paint.stroke(size, 2, *[[(middle + x - 8, y), (middle + x, y + 10), (middle + x + 8, y)]
                                     for x in (-18, 0, 18) for y in (120, 144, 168) if abs(x) < 20])
    paint.fill(image, paint.both(body, paint.blurred(breast, 1.2)), darker(brown, 0.5), 0.45)
    # The talons, thrust forward under the body, claws out.
    for side in (-1, 1):
        x = middle + side * 22
        leg = _along(size, [(x, 176), (x + side * 4, 204), (x + side * 6, 218)], [20, 14, 12])
        paint.shadow(image, leg, 3, 3, 0.5)
        _lit(image, leg, gold, shade=0.45, light=0.45, soft=4, shine=0.3)
        for dx in (-12, 0, 12):
            toe = _along(size, [(x + side * 6, 220), (x + side * 6 + dx, 236), (x + side * 6 + dx * 1.3, 242)],
                         [10, 8, 6])
            _lit(image, toe, gold, shade=0.45, light=0.4, soft=2, shine=0.3)
            claw = creatures._wedge(size, (x + side * 6 + dx * 1.3, 240), (x + side * 6 + dx * 1.5, 254), 7, 2)
            paint.fill(image, claw, INK, 0.9)
    # The white head, turned to the left, the brow heavy over its amber eye, and the hooked beak of gold, on a square
    # of the set's grid over the middle, as the eye is drawn on one.
    image.alpha_composite(_eagle_head(head_color, gold), (round(middle - SIDE / 2), 0))
    _rim(image, image.getchannel("A"), (255, 236, 200), 0.5, 5)
    image = image.crop(image.getbbox())
    scale = SIDE / max(image.size)
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)



# Thunder Coins' storm: the thunderbird's plumage of storm indigo, and the lightning it carries.
STORM_PLUME, STORM_BAR, STORM_LIGHT, QUILL = (64, 84, 196), (26, 30, 96), (150, 214, 255), (246, 214, 120)


def _storm_feather(root, bend, tip, broad, tone, seed=0, bar=STORM_BAR, light=STORM_LIGHT, quill=QUILL):
    """One of the thunderbird's flight feathers on a picture of its own, its quill from `root` by `bend` to `tip`: bare
    at its foot, where a puff of down springs from it, then a vane of storm indigo of `tone`, narrow on its leading
    edge and `broad` points wide at the most on its trailing one, rounded at its tip. Its barbs run out from the quill
    slanting towards the tip, parted here and there, barred across in darker bands, and brighten to an electric blue
    along its edges and at its tip. Another bird's feather takes its own `bar`, `light` and `quill`."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    steps = 24

    def along(u):
        return tuple((1 - u) ** 2 * a + 2 * u * (1 - u) * b + u * u * c for a, b, c in zip(root, bend, tip))

    def frame(u):
        (ax, ay), (bx, by) = along(max(0.0, u - 0.01)), along(min(1.0, u + 0.01))
        length = math.hypot(bx - ax, by - ay) or 1
        return (bx - ax) / length, (by - ay) / length

    start = 0.14  # Of the quill's length, where its vane begins.

    def reach(u, share):
        """How far the vane reaches from the quill at `u`: swelling fast from its foot, rounded at its tip."""
        t = (u - start) / (1 - start)
        return broad * share * min(1.0, t / 0.14) ** 0.6 * max(0.0, 1 - t ** 3.5) ** 0.5

    def side_point(u, sign, out=1.0):
        (x, y), (tx, ty) = along(u), frame(u)
        # The trailing edge (+1) is the broad one, on the right of the quill as it runs up.
        share = 1.0 if sign > 0 else 0.42
        return x - ty * sign * reach(u, share) * out, y + tx * sign * reach(u, share) * out

    us = [start + (1 - start) * k / steps for k in range(steps + 1)]
    edge = [side_point(u, 1) for u in us] + [side_point(u, -1) for u in reversed(us)]
    vane = paint.polygon(size, _curve(edge, 3))
    # Partings where the barbs have come apart, slanting as they do, two on the trailing edge and one on the leading.
    for u, sign in ((0.44 + 0.04 * seed, 1), (0.68, 1), (0.56, -1)):
        (x, y), (tx, ty) = along(u), frame(u)
        inner = (x - ty * sign * reach(u, 0.35 if sign > 0 else 0.2), y + tx * sign * reach(u, 0.35 if sign > 0 else 0.2))
        out = side_point(u + 0.06, sign, 1.3)
        back = side_point(u + 0.015, sign, 1.3)
        vane = paint.without(vane, paint.polygon(size, [inner, out, back]))
    paint.shadow(image, vane, 4, 5, 0.5)
    _lit(image, vane, tone, shade=0.5, light=0.45, soft=10, shine=0.18)
    # Its barbs, combed out from the quill towards the tip, and its bars across them.
    barbs, bars = [], []
    for k in range(40):
        u = start + (1 - start) * (k + 0.5) / 40
        (x, y), (tx, ty) = along(u), frame(u)
        for sign in (-1, 1):
            ex, ey = side_point(min(1.0, u + (0.08 if sign > 0 else 0.04)), sign, 1.1)
            barbs.append([(x, y), (ex, ey)])
            if k % 12 == 6:
                bars.append([(x, y), (ex, ey)])
    paint.fill(image, paint.both(vane, paint.blurred(paint.stroke(size, broad * 0.2, *bars), 3)), bar, 0.6)
    paint.fill(image, paint.both(vane, paint.blurred(paint.stroke(size, 1.2, *barbs[::3]), 1)), darker(tone, 0.55), 0.25)
    paint.fill(image, paint.both(vane, paint.blurred(paint.stroke(size, 1, *[[(x + 1.5, y - 1.5), (ex + 1.5, ey - 1.5)]
                                                                            for (x, y), (ex, ey) in barbs[1::3]]), 1)),
               light, 0.15)
    # Brighter along its edges and towards its tip, where the storm's light runs along the barbs.
    paint.fill(image, paint.blurred(paint.without(vane, bolts._shrunk(vane, 4)), 2), light, 0.4)
    x, y = tip
    paint.fill(image, paint.both(vane, paint.blurred(_oval(size, x - 46, y - 46, x + 46, y + 46), 18)), light, 0.45)
    # The down at the vane's foot: soft wisps either side of the bare quill.
    for k, sign in ((0, 1), (1, -1), (2, 1), (3, -1), (4, 1)):
        u = start - 0.02 + 0.025 * k
        (qx, qy), (tx, ty) = along(u), frame(u)
        wisp = [(qx, qy), (qx - ty * sign * 20 - tx * 8, qy + tx * sign * 20 - ty * 8 + 6),
                (qx - ty * sign * 30 - tx * 2, qy + tx * sign * 30 - ty * 2 + 14)]
        paint.fill(image, paint.blurred(paint.stroke(size, 5, wisp), 2.5), lighter(tone, 0.55), 0.75)
        paint.fill(image, paint.blurred(paint.stroke(size, 1.2, wisp), 0.8), WHITE, 0.5)
    # The quill, gold, tapering from its bare foot to the tip.
    path = [along(k / steps) for k in range(steps + 1)]
    quill_color, quill = quill, _along(size, path[:-1], [5 - 4 * k / (steps - 1) for k in range(steps)])
    paint.shadow(image, quill, 2, 2, 0.5)
    _lit(image, quill, quill_color, shade=0.45, light=0.5, soft=2, shine=0.4)
    return image


FEATHERS = {"🪶‍🌄": ((128, 88, 54), (54, 34, 22), (244, 226, 196)), "🪶‍🌪️": ((196, 62, 40), (40, 22, 20), (255, 196, 120)),
            "🪶‍🥁": ((236, 230, 218), (36, 28, 26), (255, 255, 255), (200, 60, 40)),
            "🪶‍🐺": ((34, 150, 160), (16, 58, 78), (170, 255, 240)), "🪶‍🌾": ((200, 154, 92), (112, 72, 40), (255, 232, 176)),
            "🪶‍🏹": ((76, 140, 66), (34, 66, 30), (204, 244, 160), (236, 230, 210)),
            "🪶‍🔥": ((236, 96, 28), (156, 28, 18), (255, 226, 110))}


def feather(tone, bar, light, quill=QUILL):
    """A bird's flight feather of its own for a machine, where the set's is one pale quill for every bird: one of the
    thunderbird's feathers, sweeping up to the right, in another bird's `tone`, barred in `bar` and brightening to
    `light` along its edges and at its tip."""
    image = _storm_feather((70, 248), (100, 140), (214, 24), 72, tone, 0, bar, light, quill)
    return image.crop(image.getbbox())


def storm_plume():
    """Thunder Coins' plume, the thunderbird's, where the set's feather is a pale quill of any bird: two of its flight
    feathers crossed at their bare quills, the great one sweeping up across the picture and a smaller one behind it,
    each narrow on its leading edge and broad on its trailing one, with the storm's light crackling off their tips."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    glow = paint.canvas(*size)
    feathers = [_storm_feather((92, 246), (66, 130), (36, 30), 40, darker(STORM_PLUME, 0.18), seed=1),
                _storm_feather((56, 244), (120, 150), (226, 40), 64, lighter(STORM_PLUME, 0.12))]
    for feather in feathers:
        paint.fill(glow, paint.blurred(feather.getchannel("A"), 10), STORM_LIGHT, 0.45)
    image.alpha_composite(glow)
    for feather in feathers:
        image.alpha_composite(feather)
    # Lightning crackling off the great feather's tip, and sparks at both tips.
    crackle = ImageChops.lighter(bolts._forked((214, 48), (248, 96), 3, 4, 1.2, seed=3),
                                 bolts._forked((222, 36), (250, 10), 2, 3, 1, seed=5))
    paint.fill(image, paint.blurred(crackle, 4), STORM_LIGHT, 0.8)
    paint.fill(image, crackle, WHITE)
    for x, y, r in ((226, 40, 16), (36, 30, 11)):
        paint.fill(image, paint.blurred(_oval(size, x - r, y - r, x + r, y + r), r * 0.5), STORM_LIGHT, 0.7)
        paint.fill(image, paint.blurred(paint.polygon(size, paint.star_points((x, y), r, r * 0.14, 4)), 0.8), WHITE)
    return image.crop(image.getbbox())


def thunder_coin():
    """Thunder Coins' own coin, where the set's shows a bank: thick gold, its milled rim raised round a sunken field
    in which the storm's bolt is struck in relief, and the storm's light playing over its face."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    disc = _oval(size, 16, 16, 240, 240)
    paint.shadow(image, disc, 6, 7, 0.55)
    # Its edge, seen below its face as the coin's thickness.
    paint.fill(image, _oval(size, 16, 22, 240, 246), darker(GOLD, 0.45))
    _lit(image, disc, GOLD, shade=0.5, light=0.45, soft=14, shine=0.3)
    milled = paint.stroke(size, 3, *[[(128 + 104 * math.cos(a), 128 + 104 * math.sin(a)),
                                      (128 + 112 * math.cos(a), 128 + 112 * math.sin(a))]
                                     for a in (math.tau * k / 72 for k in range(72))])
    paint.fill(image, paint.both(disc, milled), darker(GOLD, 0.35), 0.6)
    field = _oval(size, 44, 44, 212, 212)
    paint.fill(image, field, paint.gradient(size, darker(GOLD, 0.3), darker(GOLD, 0.05), lighter(GOLD, 0.2)))
    paint.inner_shadow(image, field, 5, 4, 0.6)
    bolt = paint.polygon(size, [(66 + x * 0.5, 64 + y * 0.5) for x, y in bolts.ZIGZAG])
    paint.shadow(image, bolt, 3, 4, 0.6)
    _lit(image, bolt, lighter(GOLD, 0.2), shade=0.5, light=0.6, soft=5, shine=0.4)
    paint.fill(image, paint.blurred(paint.without(field, paint.shifted(field, 6, 6)), 3), STORM_LIGHT, 0.5)
    for x, y, r in ((70, 62, 16), (180, 184, 9)):
        paint.fill(image, paint.blurred(paint.polygon(size, paint.star_points((x, y), r, r * 0.15, 4)), 0.8), WHITE)
    return image.crop(image.getbbox())


def thunderbird():
    """Thunder Coins' hero, the thunderbird, where the eagle wore the set's bolt as a badge: the eagle swooping with
    its wings spread, its plumage the storm's indigo, and a bolt of lightning gripped in its talons, white-hot at its
    core and haloed in the storm's light, crackling out to both sides and forking down under it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The lightning it grips in its talons, crackling out from them to both sides and striking down to the left.
    strike = bolts._union(bolts._forked((134, 214), (250, 164), 3, 16, 3, 0.2, 2),
                          bolts._forked((122, 214), (6, 166), 3, 16, 3, 0.2, 3),
                          bolts._forked((112, 220), (34, 256), 2, 11, 2, 0.22, 4),
                          bolts._forked((150, 220), (210, 256), 2, 9, 2, 0.22, 5))
    paint.fill(image, paint.blurred(strike, 12), STORM_LIGHT, 1.0)
    paint.fill(image, paint.blurred(strike, 4), (255, 220, 90), 0.95)
    paint.fill(image, strike, paint.gradient(size, (255, 240, 150), GOLD, (255, 180, 40)))
    paint.fill(image, bolts._shrunk(strike, 3), (255, 255, 236))
    bird = paint.fitted(eagle(STORM_PLUME), SIDE * 0.94, SIDE * 0.9)
    halo = paint.canvas(bird.width + 40, bird.height + 40)
    paint.place(halo, bird)
    halo = paint.blurred(halo.getchannel("A"), 8)
    glow = paint.canvas(*halo.size)
    paint.fill(glow, halo, STORM_LIGHT, 0.45)
    paint.place(image, glow, (SIDE / 2, bird.height / 2))
    paint.place(image, bird, (SIDE / 2, bird.height / 2))
    return image.crop(image.getbbox())

MACAW_RED, MACAW_WING, MACAW_TAIL, MACAW_BAND = (214, 30, 36), (34, 92, 196), (40, 120, 220), (252, 204, 40)
PIRATE_HAT = (30, 26, 30)


def parrot(plumage=MACAW_RED, wing=MACAW_WING, tail=MACAW_TAIL, band=MACAW_BAND, hat=None, earring=None):
    """A macaw perched on a worn rail and turned to the left: a long tail of its colour streaming down past the rail,
    a plump body of its plumage, a folded wing with a band of coverts over long flight feathers, a round head with a
    bare white face lined with fine feathers, a bright eye, and a great hooked beak, pale above and black below; and,
    where given, a cocked hat of felt with a gold skull-white rim and a gold ring in its ear."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The tail streams from under the body to the lower right, its middle feathers the longest.
    for k, (dx, length, color) in enumerate(((-10, 104, plumage), (8, 122, tail), (24, 96, darker(tail, 0.12)))):
        _feather(image, (middle + 26 + dx * 0.4, 168), (middle + 58 + dx, 168 + length * 0.82), 24 - k * 2, color)
    # The rail it grips, planked wood across the foot of the picture.
    rail = paint.rounded(size, 8, (18, 196, 18, SIDE - 218))
    paint.shadow(image, rail, 4, 4, 0.55)
    paint.fill(image, rail, paint.material(size, "wood"))
    paint.fill(image, paint.both(rail, paint.stroke(size, 1.5, [(30, 205), (120, 203)], [(140, 209), (226, 207)])),
               darker((132, 90, 50), 0.5), 0.6)
    # The body, plump and leaning forward, and its breast's fine scallops.
    body = paint.polygon(size, _curve([(middle - 30, 70), (middle + 6, 66), (middle + 40, 100), (middle + 50, 150),
                                       (middle + 34, 186), (middle + 4, 196), (middle - 26, 176), (middle - 40, 130)], 6))
    paint.shadow(image, body, 5, 5, 0.55)
    _lit(image, body, plumage, shade=0.55, light=0.4, soft=12, shine=0.16)
    scallops = paint.stroke(size, 1.6, *[[(middle + x - 7, y), (middle + x, y + 6), (middle + x + 7, y)]
                                         for x in (-24, -10, 4) for y in (120, 140, 160)])
    paint.fill(image, paint.both(body, paint.blurred(scallops, 1)), darker(plumage, 0.4), 0.4)
    # The feet, grey and gripping the rail, two toes before and two behind.
    for x in (middle - 12, middle + 14):
        for dx in (-9, 9):
            toe = _along(size, [(x, 188), (x + dx, 198), (x + dx * 1.3, 206)], [9, 8, 6])
            _lit(image, toe, (150, 140, 144), shade=0.45, light=0.4, soft=2, shine=0.2)
            paint.fill(image, creatures._wedge(size, (x + dx * 1.3, 204), (x + dx * 1.2, 214), 5, 1.5), INK, 0.85)
    # The folded wing: its flight feathers down to the tail, then the band of coverts over their roots.
    for k in range(5):
        root = (middle + 4 + k * 5, 112 + k * 6)
        _feather(image, root, (root[0] + 34 + k * 4, root[1] + 70 - k * 6), 20, darker(wing, 0.05 * k))
    coverts = paint.polygon(size, _curve([(middle - 6, 96), (middle + 24, 94), (middle + 40, 118),
                                          (middle + 32, 140), (middle + 2, 136), (middle - 12, 116)], 5))
    paint.shadow(image, coverts, 3, 3, 0.45)
    _lit(image, coverts, band, shade=0.5, light=0.4, soft=6, shine=0.2)
    rows = paint.stroke(size, 1.5, *[[(middle - 4 + k * 9, 104 + k * 2), (middle + 2 + k * 9, 130 - k * 2)]
                                     for k in range(4)])
    paint.fill(image, paint.both(coverts, paint.blurred(rows, 0.8)), darker(band, 0.45), 0.5)
    # The head, round, turned to the left, its bare white face lined with fine dark feathers.
    head = _oval(size, middle - 62, 32, middle + 18, 104)
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, plumage, shade=0.5, light=0.35, soft=10, shine=0.16)
    face = paint.polygon(size, _curve([(middle - 52, 58), (middle - 30, 50), (middle - 14, 62), (middle - 20, 82),
                                       (middle - 46, 86)], 5))
    _lit(image, face, (250, 246, 240), shade=0.3, light=0.2, soft=5, shine=0.1)
    paint.fill(image, paint.both(face, paint.stroke(size, 1.2, *[[(middle - 48 + k * 6, 78), (middle - 44 + k * 6, 84)]
                                                              for k in range(5)])), darker(plumage, 0.5), 0.6)
    creatures._eye(image, (middle - 30, 64), 6, (246, 214, 60))
    # The hooked beak: the pale upper one curling over the black lower one.
    lower = paint.polygon(size, _curve([(middle - 50, 80), (middle - 66, 88), (middle - 70, 100), (middle - 56, 104),
                                        (middle - 44, 94)], 4))
    paint.shadow(image, lower, 3, 3, 0.5)
    _lit(image, lower, (40, 34, 36), shade=0.5, light=0.35, soft=3, shine=0.3)
    upper = paint.polygon(size, _curve([(middle - 46, 56), (middle - 70, 58), (middle - 86, 76), (middle - 84, 100),
                                        (middle - 76, 92), (middle - 68, 82), (middle - 50, 82)], 5))
    paint.shadow(image, upper, 3, 3, 0.5)
    _lit(image, upper, (236, 226, 206), shade=0.5, light=0.45, soft=5, shine=0.4)
    if earring:
        ring = paint.stroke(size, 3, [(middle - 8 + 7 * math.cos(t / 6), 84 + 7 * math.sin(t / 6)) for t in range(38)])
        paint.fill(image, ring, earring)
        paint.fill(image, paint.shifted(paint.stroke(size, 1, [(middle - 12, 80), (middle - 8, 78)]), 0, 0), WHITE, 0.7)
    if hat:
        # A cocked hat of black felt set at a tilt, its brim turned up at front and back and trimmed in gold.
        crown = paint.polygon(size, _curve([(middle - 52, 40), (middle - 40, 14), (middle - 16, 8), (middle + 6, 18),
                                            (middle + 10, 38)], 5))
        brim = paint.polygon(size, _curve([(middle - 70, 42), (middle - 56, 22), (middle - 24, 34), (middle + 4, 22),
                                           (middle + 22, 38), (middle - 2, 50), (middle - 40, 52)], 5))
        for shape, tone in ((crown, darker(hat, 0.1)), (brim, hat)):
            paint.shadow(image, shape, 4, 4, 0.55)
            _lit(image, shape, tone, shade=0.5, light=0.35, soft=6, shine=0.2)
        paint.fill(image, paint.both(brim, ImageChops.invert(paint.shifted(brim, 0, 3))), GOLD, 0.9)
        paint.fill(image, _oval(size, middle - 30, 22, middle - 20, 32), (246, 242, 230), 0.9)  # A white skull's badge.
    _rim(image, image.getchannel("A"), (255, 236, 200), 0.5, 5)
    return image.crop(image.getbbox())


HINA_LORD, HINA_LADY, HINA_FELT, PORCELAIN = (34, 44, 86), (206, 30, 56), (200, 26, 40), (252, 246, 238)


def _doll(image, middle, robe, layers, hair, lady):
    """One seated doll of the festival pair: a spread robe of silk in its colour with its layered collar, wide sleeves
    folded before it, a porcelain face with fine black eyes and small red lips under black hair, and what it holds;
    the lord a tall black cap and a baton of pale wood, the lady a gold crown and a painted fan."""
    size = image.size
    # The robe, spread wide over the dais, and the sleeves that fall before it.
    gown = paint.polygon(size, _curve([(middle, 108), (middle + 30, 116), (middle + 50, 176), (middle + 58, 222),
                                       (middle, 228), (middle - 58, 222), (middle - 50, 176), (middle - 30, 116)], 6))
    paint.shadow(image, gown, 5, 5, 0.55)
    _lit(image, gown, robe, shade=0.6, light=0.4, soft=12, shine=0.2)
    _folds(image, gown, robe, [[(middle - 20, 150), (middle - 34, 218)], [(middle + 20, 150), (middle + 36, 218)],
                               [(middle, 170), (middle, 224)]], 4, 0.45)
    # The collar's layers, each a band of another silk, crossed over the breast.
    for k, tone in enumerate(layers):
        reach = 22 - k * 6
        band = paint.stroke(size, 5, [(middle - reach, 112 + k * 2), (middle, 146 - k * 4), (middle + reach, 112 + k * 2)])
        paint.fill(image, paint.both(gown, band), tone)
    sleeves = paint.polygon(size, _curve([(middle - 44, 150), (middle, 160), (middle + 44, 150), (middle + 52, 196),
                                          (middle, 204), (middle - 52, 196)], 5))
    paint.shadow(image, sleeves, 4, 4, 0.5)
    _lit(image, sleeves, lighter(robe, 0.12), shade=0.55, light=0.45, soft=8, shine=0.22)
    paint.fill(image, paint.both(sleeves, paint.stroke(size, 3, [(middle - 50, 194), (middle, 202), (middle + 50, 194)])),
               GOLD, 0.85)
    # What it holds, upright before the folded sleeves.
    if lady:
        fan = paint.polygon(size, [(middle, 176), (middle - 22, 140), (middle - 8, 134), (middle + 8, 134),
                                   (middle + 22, 140)])
        paint.shadow(image, fan, 3, 3, 0.5)
        _lit(image, fan, (250, 230, 180), shade=0.4, light=0.4, soft=4, shine=0.3)
        paint.fill(image, paint.both(fan, paint.stroke(size, 2.5, *[[(middle, 176), (middle + dx, 136)]
                                                                    for dx in (-14, 0, 14)])), (220, 60, 90), 0.8)
        for dx, dy, tone in ((-10, 150, (60, 150, 90)), (10, 152, (240, 120, 160))):
            paint.fill(image, paint.blurred(paint.stroke(size, 2, [(middle + dx, dy), (middle + dx, dy + 22)]), 1), tone)
    else:
        baton = paint.rounded(size, 3, (middle - 5, 128, size[0] - middle - 5, size[1] - 178))
        paint.shadow(image, baton, 3, 3, 0.5)
        _lit(image, baton, (226, 196, 140), shade=0.45, light=0.4, soft=3, shine=0.35)
    # The face, white as porcelain, under its black hair.
    face = _oval(size, middle - 19, 62, middle + 19, 108)
    paint.fill(image, paint.shifted(face, 3, 3), INK, 0.3)
    hair_back = _oval(size, middle - 24, 56, middle + 24, 112 if lady else 96)
    _lit(image, hair_back, hair, shade=0.5, light=0.3, soft=6, shine=0.3)
    _lit(image, face, PORCELAIN, shade=0.25, light=0.2, soft=8, shine=0.15)
    fringe = paint.polygon(size, _curve([(middle - 20, 76), (middle - 16, 60), (middle, 54), (middle + 16, 60),
                                         (middle + 20, 76), (middle, 70)], 4))
    _lit(image, fringe, hair, shade=0.5, light=0.3, soft=4, shine=0.35)
    for side in (-1, 1):
        paint.fill(image, paint.stroke(size, 2.2, [(middle + side * 11, 86), (middle + side * 6, 88),
                                                   (middle + side * 2, 86)]), INK, 0.9)
        paint.fill(image, paint.blurred(_oval(size, middle + side * 12 - 5, 92, middle + side * 12 + 5, 99), 2),
                   (246, 150, 150), 0.6)
    paint.fill(image, _oval(size, middle - 3.5, 98, middle + 3.5, 102.5), (200, 20, 40))
    if lady:
        # The gold crown, its spikes and hanging ornaments over the parting.
        crown = paint.polygon(size, [(middle - 18, 62), (middle - 14, 42), (middle - 6, 54), (middle, 38),
                                     (middle + 6, 54), (middle + 14, 42), (middle + 18, 62)])
        paint.shadow(image, crown, 3, 3, 0.5)
        _lit(image, crown, GOLD, shade=0.5, light=0.5, soft=4, shine=0.45)
        for side in (-1, 1):
            paint.fill(image, paint.stroke(size, 1.5, [(middle + side * 18, 62), (middle + side * 22, 82)]), GOLD)
            paint.fill(image, _oval(size, middle + side * 22 - 2.5, 80, middle + side * 22 + 2.5, 85), (220, 40, 70))
    else:
        # The tall black cap of lacquered gauze, its tail rising behind it.
        cap = paint.polygon(size, _curve([(middle - 16, 64), (middle - 14, 36), (middle - 2, 18), (middle + 12, 26),
                                          (middle + 16, 64)], 5))
        paint.shadow(image, cap, 3, 3, 0.5)
        _lit(image, cap, (26, 24, 30), shade=0.5, light=0.35, soft=5, shine=0.4)
        tail = _along(size, [(middle + 8, 34), (middle + 22, 16), (middle + 28, 2)], [8, 6, 4])
        _lit(image, tail, (26, 24, 30), shade=0.5, light=0.35, soft=3, shine=0.3)


def hina_dolls(lord=HINA_LORD, lady=HINA_LADY, felt=HINA_FELT, gold=GOLD):
    """The festival's pair of dolls seated side by side on a dais of red felt before a folding screen of gold leaf:
    the lord in a robe of deep indigo under his tall black cap with his baton, the lady in layered crimson under her
    gold crown with her painted fan; their faces white porcelain, their silks lit from the upper left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The folding screen behind them, four leaves of gold catching the light in turn.
    for k in range(4):
        leaf = paint.polygon(size, [(20 + k * 54, 40 + (k % 2) * 6), (74 + k * 54, 40 + ((k + 1) % 2) * 6),
                                    (74 + k * 54, 186 + ((k + 1) % 2) * 6), (20 + k * 54, 186 + (k % 2) * 6)])
        paint.fill(image, leaf, darker(gold, 0.1 + 0.12 * (k % 2)))
        paint.fill(image, paint.both(leaf, paint.falloff(size, 1.2)), lighter(gold, 0.4), 0.35)
        paint.fill(image, paint.stroke(size, 2, [(20 + k * 54, 40 + (k % 2) * 6), (20 + k * 54, 186 + (k % 2) * 6)]),
                   darker(gold, 0.5), 0.8)
    clouds = paint.stroke(size, 6, [(36, 80), (70, 74), (100, 82)], [(150, 150), (190, 142), (226, 152)])
    paint.fill(image, paint.blurred(clouds, 2), lighter(gold, 0.6), 0.55)
    # The dais of red felt, two steps under them.
    for top, inset in ((206, 6), (226, 0)):
        step = paint.rounded(size, 4, (inset, top, inset, SIDE - top - 26))
        paint.shadow(image, step, 4, 4, 0.55)
        _lit(image, step, felt, shade=0.55, light=0.35, soft=6, shine=0.15)
    _doll(image, 72, lord, ((250, 246, 236), (196, 40, 50), (80, 150, 96)), (22, 20, 26), lady=False)
    _doll(image, 184, lady, ((250, 246, 236), (240, 160, 190), (240, 200, 60)), (22, 20, 26), lady=True)
    _rim(image, image.getchannel("A"), (255, 236, 200), 0.5, 5)
    return image.crop(image.getbbox())


KOALA_FUR, KOALA_NOSE, GUM_LEAF = (150, 150, 158), (52, 46, 54), (118, 150, 110)


def koala(fur=KOALA_FUR, nose_color=KOALA_NOSE, leaf=GUM_LEAF):
    """A koala face on, hugging a bough of gum: a broad grey head between great round ears fringed in white fluff, a
    big dark nose of polished leather down its middle, small bright eyes set wide, a pale chin and chest, and its arms
    wrapped round a bough that crosses before it, hung with long blue-green leaves; its fur soft and lit from the
    upper left."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    body = paint.polygon(size, _curve(_mirrored([(middle, 140), (middle - 58, 150), (middle - 84, 196),
                                                 (middle - 80, SIDE), (middle, SIDE)]), 5))
    paint.shadow(image, body, 6, 5, 0.5)
    _lit(image, body, darker(fur, 0.06), shade=0.5, light=0.4, soft=14, shine=0.1)
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, middle - 40, 160, middle + 40, 290), 12)),
               (236, 232, 226), 0.7)
    # The ears, great and round, their fringe of white fluff.
    for side in (-1, 1):
        x = middle + side * 82
        ear = _oval(size, x - 46, 10, x + 46, 104)
        paint.shadow(image, ear, 4, 4, 0.45)
        _lit(image, ear, fur, shade=0.5, light=0.4, soft=9, shine=0.12)
        fluff = paint.both(ear, paint.blurred(_oval(size, x - 34, 22, x + 34, 94), 6))
        paint.fill(image, fluff, (244, 242, 240), 0.9)
        paint.fill(image, paint.both(ear, paint.blurred(_oval(size, x - 18 + side * 6, 40, x + 18 + side * 6, 84), 6)),
                   darker(fur, 0.2), 0.55)
    head = paint.polygon(size, _curve(_mirrored([(middle, 30), (middle - 52, 38), (middle - 76, 76),
                                                 (middle - 76, 124), (middle - 54, 158), (middle, 170)]), 6))
    paint.shadow(image, head, 6, 6, 0.5)
    _lit(image, head, fur, shade=0.5, light=0.45, soft=14, shine=0.15)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, middle - 34, 130, middle + 34, 176), 6)),
               (236, 232, 226), 0.75)  # Its pale chin.
    for side in (-1, 1):
        creatures._eye(image, (middle + side * 40, 92), 6, (60, 40, 30))
    # The nose, a great dark oval of leather down the middle of the face.
    nose = paint.polygon(size, _curve([(middle, 72), (middle + 18, 80), (middle + 24, 112), (middle + 18, 136),
                                       (middle, 142), (middle - 18, 136), (middle - 24, 112), (middle - 18, 80)], 5))
    paint.shadow(image, nose, 3, 3, 0.5)
    _lit(image, nose, nose_color, shade=0.4, light=0.5, soft=5, shine=0.5)
    paint.fill(image, paint.stroke(size, 2.5, [(middle - 14, 150), (middle, 156), (middle + 14, 150)]),
               darker(fur, 0.6), 0.7)
    # The bough of gum across its chest, its leaves hanging, and the arms round it.
    bough = _along(size, [(8, 214), (90, 200), (170, 196), (250, 184)], [16, 15, 14, 12])
    paint.shadow(image, bough, 4, 4, 0.5)
    _lit(image, bough, (140, 100, 70), shade=0.5, light=0.45, soft=4, shine=0.2)
    for root, tip in (((30, 212), (6, 250)), ((64, 206), (52, 254)), ((196, 192), (214, 244)),
                      ((226, 188), (254, 226)), ((12, 212), (2, 176))):
        blade = _almond(size, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2), math.dist(root, tip), 15,
                        math.degrees(math.atan2(tip[1] - root[1], tip[0] - root[0])))
        paint.shadow(image, blade, 3, 3, 0.4)
        _lit(image, blade, leaf, shade=0.5, light=0.45, soft=3, shine=0.25)
    for side in (-1, 1):
        arm = _along(size, [(middle + side * 70, 170), (middle + side * 60, 204), (middle + side * 30, 212)],
                     [34, 30, 26])
        paint.shadow(image, arm, 4, 4, 0.5)
        _lit(image, arm, fur, shade=0.5, light=0.4, soft=7, shine=0.12)
        paint.fill(image, paint.stroke(size, 2.5, *[[(middle + side * (26 + k * 8), 204), (middle + side * (22 + k * 8),
                                                                                        220)] for k in range(3)]),
                   darker(fur, 0.6), 0.8)  # Its claws, curled over the bough.
    _rim(image, image.getchannel("A"), (255, 226, 190), 0.5, 5)
    return image.crop(image.getbbox())


# The pads of leaves that a garden's tree of fortune is trained into, in tiers as the East trains its pines: each
# (x from the middle, y, half width, half height).
FORTUNE_PADS = ((-60, 126, 58, 24), (62, 104, 56, 22), (-6, 62, 66, 26))


def _grown_tree(leaf, bark, shape="round"):
    """A gnarled trunk parting into boughs under a crown of leaves lit from the upper left: the orchard's `round`
    crown of leaf clumps, or the fortune garden's `tiers`, a trunk twisting up through flat pads of leaves trained
    one over another. The tree that the trees of fortune and of the orchard hang their fruit on."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    if shape == "tiers":
        wood = _along(size, [(middle, SIDE), (middle + 18, 204), (middle - 14, 150), (middle + 4, 80)], [52, 36, 26, 16])
        boughs = (([(middle - 10, 166), (middle - 40, 146), (middle - 74, 132)], [16, 11, 7]),
                  ([(middle + 2, 134), (middle + 40, 116), (middle + 74, 108)], [15, 10, 7]))
    else:
        wood = _along(size, [(middle, SIDE), (middle - 4, 200), (middle + 4, 150)], [54, 34, 26])
        boughs = (([(middle - 2, 190), (middle - 40, 150), (middle - 64, 120)], [18, 12, 8]),
                  ([(middle + 4, 176), (middle + 44, 140), (middle + 70, 118)], [18, 12, 8]))
    for path, widths in (*boughs, ([(middle - 50, SIDE), (middle - 20, 236), (middle, 226)], [10, 16, 20]),  # The roots.
                         ([(middle + 52, SIDE), (middle + 20, 236), (middle, 226)], [10, 16, 20])):
        wood = ImageChops.lighter(wood, _along(size, path, widths))
    paint.shadow(image, wood, 5, 5, 0.5)
    _lit(image, wood, bark, shade=0.55, light=0.4, soft=8, shine=0.12)
    grain = paint.stroke(size, 2, [(middle - 12, SIDE), (middle - 10, 196), (middle - 4, 160)],
                         [(middle + 10, SIDE), (middle + 8, 200), (middle + 10, 170)])
    paint.fill(image, paint.both(wood, paint.blurred(grain, 1)), darker(bark, 0.5), 0.6)
    if shape == "tiers":
        # Each pad a row of clumps, high in its middle and flat beneath, lit as one on its upper left.
        for index, (dx, y, half, high) in enumerate(FORTUNE_PADS):
            x = middle + dx
            pad = paint.canvas(*size).getchannel("A")
            for step in range(-3, 4):
                u = step / 3
                cx, radius = x + half * 0.8 * u, high * (1.15 - 0.35 * abs(u))
                pad = ImageChops.lighter(pad, _oval(size, cx - radius * 1.2, y - radius, cx + radius * 1.2, y + radius * 0.6))
            paint.shadow(image, pad, 4, 5, 0.4)
            _lit(image, pad, darker(leaf, 0.2 - 0.06 * index), shade=0.55, light=0.45, soft=high * 0.5, shine=0.2)
            needles = paint.stroke(size, 1.5, *[[(x + half * u / 4, y - high * 0.5), (x + half * u / 4 + 6, y + high * 0.3)]
                                                for u in range(-3, 4)])
            paint.fill(image, paint.both(pad, paint.blurred(needles, 0.6)), lighter(leaf, 0.45), 0.35)
        return image
    # The crown: clumps of leaves, the far ones darker, each lit on its upper left.
    clumps = [(middle - 70, 96, 44), (middle + 70, 96, 44), (middle - 40, 70, 46), (middle + 40, 68, 46),
              (middle, 54, 50), (middle - 78, 140, 34), (middle + 78, 140, 34), (middle - 30, 118, 46),
              (middle + 30, 118, 46), (middle, 84, 50)]
    for index, (x, y, radius) in enumerate(clumps):
        clump = _oval(size, x - radius, y - radius, x + radius, y + radius)
        paint.shadow(image, clump, 4, 4, 0.35)
        _lit(image, clump, darker(leaf, 0.25 - 0.025 * index), shade=0.5, light=0.45, soft=radius * 0.3, shine=0.2)
        veins = paint.stroke(size, 1.5, *[[paint.around((x, y), radius * 0.3, angle), paint.around((x, y), radius * 0.8,
                                                                                                   angle + 10)]
                                          for angle in range(200, 340, 35)])
        paint.fill(image, paint.both(clump, paint.blurred(veins, 0.6)), lighter(leaf, 0.45), 0.4)
    return image


def coin_tree(leaf=(70, 150, 60), bark=(120, 74, 40), gold=GOLD, cord=(200, 30, 40)):
    """A tree of fortune in a garden of the East: a trunk twisting up through tiers of flat pads of leaves, hung under
    each pad with gold coins on red cords, each coin milled and struck with a square hole."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = _grown_tree(leaf, bark, "tiers")
    # The coins, each hanging from a cord under a pad of the leaves.
    for x, y in ((middle - 96, 164), (middle - 60, 170), (middle - 24, 162), (middle + 28, 142), (middle + 64, 148),
                 (middle + 100, 140), (middle - 36, 104), (middle + 24, 108)):
        paint.fill(image, paint.stroke(size, 2, [(x, y - 26), (x, y - 12)]), cord, 0.9)
        coin = _oval(size, x - 15, y - 15, x + 15, y + 15)
        paint.shadow(image, coin, 2, 3, 0.55)
        paint.fill(image, coin, paint.metal(size, gold))
        paint.fill(image, paint.without(coin, _oval(size, x - 12, y - 12, x + 12, y + 12)), darker(gold, 0.35), 0.6)
        paint.fill(image, _box(size, x - 4, y - 4, x + 4, y + 4), darker(gold, 0.6))
    _rim(image, image.getchannel("A"), (255, 240, 190), 0.45, 5)
    return image.crop(image.getbbox())


def fortune_tree(leaf=(70, 150, 60), bark=(120, 74, 40)):
    """The tree of fortune bare of its coins, as it stands at Coin Tree Fortune's title before the wilds hang them on
    its pads one by one."""
    image = _grown_tree(leaf, bark, "tiers")
    _rim(image, image.getchannel("A"), (255, 240, 190), 0.45, 5)
    return image.crop(image.getbbox())


def hollow_oak(leaf=(46, 104, 66), bark=(104, 78, 58), glow=(255, 214, 110), fly=(226, 255, 120)):
    """Firefly Hollow's old oak at dusk: the orchard's gnarled trunk and round crown in the deep greens of the night
    wood, a hollow in its trunk lit warm from within, and fireflies drifting about its crown, each a soft glow round a
    bright point."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = _grown_tree(leaf, bark)
    hollow = _oval(size, middle - 17, 186, middle + 15, 230)
    paint.fill(image, paint.blurred(_oval(size, middle - 30, 174, middle + 28, 242), 8), glow, 0.45)
    paint.fill(image, hollow, (40, 22, 16))
    paint.fill(image, paint.both(hollow, paint.blurred(_oval(size, middle - 12, 200, middle + 10, 234), 6)), glow, 0.9)
    paint.fill(image, paint.without(_oval(size, middle - 20, 183, middle + 18, 233), hollow), lighter(bark, 0.3), 0.7)
    chance = random.Random(23)
    for _ in range(14):
        x, y = chance.uniform(20, SIDE - 20), chance.uniform(20, 170)
        paint.fill(image, paint.blurred(_oval(size, x - 12, y - 12, x + 12, y + 12), 6), fly, 0.8)
        paint.fill(image, _oval(size, x - 3.5, y - 3.5, x + 3.5, y + 3.5), (255, 255, 226))
    _rim(image, image.getchannel("A"), (210, 240, 190), 0.35, 5)
    return image.crop(image.getbbox())


# Where the orchard's tree hangs its apples, and how large each is, on the set's grid.
APPLES = ((-64, 128, 40), (66, 124, 40), (-30, 92, 38), (34, 86, 38), (2, 140, 42), (-92, 92, 32), (94, 88, 32),
          (2, 52, 34))


def apple_tree(leaf=(64, 142, 56), bark=(116, 72, 40)):
    """Golden Orchard's tree: the tree of fortune's trunk and crown, hung with glossy red apples among its leaves, each
    on a short stalk and casting its shade on the leaves under it."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = _grown_tree(leaf, bark)
    apple = paint.glyph("🍎", 64, drop_shadow=False)
    for dx, y, side in APPLES:
        x = middle + dx
        paint.fill(image, paint.stroke(size, 2.5, [(x + 1, y - side * 0.5), (x - 2, y - side * 0.72)]), darker(bark, 0.2))
        fruit = paint.fitted(apple, side, side)
        shade = paint.canvas(*fruit.size)
        shade.putalpha(paint.blurred(fruit.getchannel("A"), 3).point(lambda level: level // 2))
        image.alpha_composite(shade, (round(x - fruit.width / 2 + 3), round(y - fruit.height / 2 + 4)))
        image.alpha_composite(fruit, (round(x - fruit.width / 2), round(y - fruit.height / 2)))
    _rim(image, image.getchannel("A"), (255, 240, 190), 0.45, 5)
    return image.crop(image.getbbox())


CAT_FUR, CAT_SHEEN, CAT_EYES = (44, 38, 58), (120, 120, 190), (170, 220, 60)


def sitting_cat(fur=CAT_FUR, sheen=CAT_SHEEN, eyes=CAT_EYES, gold=GOLD, familiar=False):
    """A black cat sitting tall as the temples carve it, turned three quarters to the left: tall ears pricked, eyes of
    green gold slit to a line, a long neck in a broad collar of gold and lapis beads, its front legs straight and its tail curled round before its paws; its fur black with a blue sheen along the
    light, so that it stands out of a dark ground. A witch's `familiar` wears no temple's gold but a ribbon of violet
    silk tied at its throat, a silver crescent hung from it, and its mistress's hat cocked over its ears."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    haunch = _oval(size, 110, 104, 236, 254)
    tail = _along(size, [(226, 214), (236, 244), (196, 254), (130, 254), (70, 248), (50, 232)], [22, 22, 20, 18, 16, 12])
    chest = paint.polygon(size, _curve([(86, 92), (146, 84), (164, 150), (148, 246), (78, 246), (74, 150)], 5))
    legs = paint.polygon(size, _curve([(82, 150), (112, 150), (114, 244), (76, 246)], 3),
                         _curve([(120, 150), (150, 150), (152, 242), (116, 244)], 3))
    head = paint.polygon(size, _curve([(96, 26), (140, 22), (166, 48), (160, 86), (136, 104), (96, 104), (66, 90),
                                       (56, 68), (70, 40)], 5))
    ears = paint.polygon(size, _curve([(70, 46), (74, 4), (104, 30)], 3), _curve([(122, 26), (152, 2), (160, 50)], 3))
    whole = ImageChops.lighter(ImageChops.lighter(haunch, chest), ImageChops.lighter(head, ears))
    paint.shadow(image, ImageChops.lighter(whole, tail), 6, 5, 0.5)
    for mask, soft in ((haunch, 16), (chest, 12), (legs, 6), (ears, 5), (head, 12)):
        _lit(image, mask, fur, shade=0.5, light=0.6, soft=soft, shine=0.25)
        paint.fill(image, paint.both(mask, ImageChops.invert(paint.blurred(paint.shifted(mask, soft, soft), soft))),
                   sheen, 0.45)
    paint.fill(image, paint.both(legs, paint.blurred(paint.without(legs, paint.shifted(legs, -4, 0)), 2)), INK, 0.6)
    paint.fill(image, paint.polygon(size, _curve([(78, 40), (80, 16), (96, 32)], 3)), (140, 80, 100), 0.6)
    # The tail, curled before the paws, and the paws resting on it.
    _lit(image, tail, fur, shade=0.5, light=0.6, soft=6, shine=0.25)
    paint.fill(image, paint.both(tail, ImageChops.invert(paint.blurred(paint.shifted(tail, 5, 5), 4))), sheen, 0.5)
    for x in (94, 134):
        paw = _oval(size, x - 18, 232, x + 18, 252)
        _lit(image, paw, fur, shade=0.5, light=0.6, soft=4, shine=0.3)
        paint.fill(image, paint.both(paw, ImageChops.invert(paint.blurred(paint.shifted(paw, 3, 3), 2))), sheen, 0.5)
    if familiar:
        _familiar_ribbon(image, chest)
    else:
        _temple_collar(image, chest, gold)
    _cat_face(image, head, sheen, eyes)
    if familiar:
        image = _witch_hat(image)
    return image.crop(image.getbbox())


def _witch_hat(image):
    """The cat under a witch's hat cocked over its ears: a wide brim and a tall cone that bends back at its tip, in
    black felt with a band of violet and a buckle of silver. The hat stands over the picture's top, so the picture
    grows by its height."""
    rise = 30
    grown = paint.canvas(image.width, image.height + rise)
    grown.alpha_composite(image, (0, rise))
    size, felt, silk = grown.size, (40, 30, 52), (132, 64, 178)
    brim = _oval(size, 54, rise + 20, 174, rise + 40)
    cone = paint.polygon(size, _curve([(80, rise + 30), (98, rise - 2), (118, 12), (150, 2), (138, 18),
                                       (136, rise + 4), (150, rise + 30)], 4))
    whole = ImageChops.lighter(brim, cone)
    paint.shadow(grown, whole, 3, 4, 0.55)
    for mask in (cone, brim):
        _lit(grown, mask, felt, shade=0.5, light=0.7, soft=8, shine=0.3)
    band = paint.both(cone, paint.polygon(size, [(60, rise + 18), (170, rise + 16), (170, rise + 26), (60, rise + 28)]))
    paint.fill(grown, band, paint.gradient(size, lighter(silk, 0.35), silk, darker(silk, 0.4)))
    buckle = paint.without(_oval(size, 104, rise + 15, 120, rise + 29), _oval(size, 108, rise + 18, 116, rise + 26))
    paint.fill(grown, buckle, paint.metal(size, SILVER))
    _rim(grown, whole, (190, 170, 230), 0.5, 4)
    return grown


def _familiar_ribbon(image, chest):
    """A band of violet silk about a cat's neck, its bow at the side, and a silver crescent hung at its throat."""
    size, silk = image.size, (132, 64, 178)
    band = paint.both(chest, paint.polygon(size, _curve([(70, 100), (166, 92), (166, 110), (118, 124), (70, 114)], 4)))
    paint.shadow(image, band, 2, 3, 0.5)
    paint.fill(image, band, paint.gradient(size, lighter(silk, 0.35), silk, darker(silk, 0.45)))
    bow = paint.polygon(size, [(150, 96), (176, 82), (178, 110)], [(150, 98), (170, 124), (152, 122)])
    paint.shadow(image, bow, 2, 2, 0.5)
    paint.fill(image, bow, paint.gradient(size, lighter(silk, 0.45), silk, darker(silk, 0.4)))
    paint.fill(image, _oval(size, 144, 92, 158, 106), darker(silk, 0.3))
    moon = paint.without(_oval(size, 104, 118, 132, 146), _oval(size, 112, 114, 140, 142))
    paint.shadow(image, moon, 2, 2, 0.5)
    paint.fill(image, moon, paint.metal(size, SILVER))


def _temple_collar(image, chest, gold):
    """The collar of gold and lapis about a cat's neck, in rows of beads, and its pendant of carnelian."""
    size = image.size
    collar = paint.both(chest, paint.polygon(size, _curve([(70, 96), (166, 88), (166, 118), (118, 140), (70, 124)],
                                                          4)))
    paint.shadow(image, collar, 2, 3, 0.5)
    paint.fill(image, collar, paint.metal(size, gold))
    for row, (y, color) in enumerate(((104, (34, 62, 170)), (116, (40, 180, 170)))):
        beads = paint.stroke(size, 4, [(76, y + 2), (118, y + row * 8), (160, y - 6)])
        paint.fill(image, paint.both(collar, beads), color, 0.9)
    pendant = _oval(size, 108, 124, 128, 146)
    paint.shadow(image, pendant, 2, 2, 0.5)
    paint.fill(image, pendant, paint.metal(size, gold))
    paint.fill(image, _oval(size, 112, 128, 124, 142), paint.radial(size, (250, 90, 60), (150, 20, 20)))


def _cat_face(image, head, sheen, eyes):
    """The face: the muzzle's light, the slanted eyes slit to a line, the nose and whiskers. No hoop in the ear: at the
    size of a tile's figure, a ring so small reads as a mark on the brow."""
    size = image.size
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 58, 62, 104, 100), 6)), sheen, 0.35)
    for x, y, length, tilt in ((84, 58, 24, -18), (132, 56, 18, -22)):
        eye = _almond(size, (x, y), length, length * 0.55, tilt)
        paint.fill(image, eye.filter(ImageFilter.MaxFilter(3)), INK)
        paint.fill(image, eye, paint.radial(size, lighter(eyes, 0.4), darker(eyes, 0.35)))
        paint.fill(image, paint.both(eye, _oval(size, x - 2, y - 10, x + 2, y + 10)), INK)
        paint.fill(image, paint.both(eye, _oval(size, x - 7, y - 5, x - 3, y - 1)), WHITE, 0.8)
    paint.fill(image, paint.polygon(size, [(64, 74), (74, 72), (68, 82)]), (60, 40, 52))
    whiskers = paint.stroke(size, 1.2, [(70, 84), (34, 76)], [(70, 88), (30, 90)], [(92, 86), (120, 80)])
    paint.fill(image, paint.blurred(whiskers, 0.5), (210, 210, 230), 0.7)
    _rim(image, image.getchannel("A"), lighter(sheen, 0.5), 0.6, 5)


GOAT_COAT, GOAT_HORN = (214, 204, 188), (132, 104, 78)


def goat(coat=GOAT_COAT, horn=GOAT_HORN, eye=(236, 170, 40), curled=False, bearded=True):
    """A mountain goat's head in profile, turned to the left, as the storm god's chariot is drawn by: great horns
    ridged in rings sweeping up from its brow and back over its neck, an ear held out under them, a long face with an
    amber eye barred by its level pupil, a beard hanging from its chin, and a shaggy coat of cream combed down its
    neck. A ram of the canyons is that head with its horns `curled` in a great spiral round its ear, and no beard."""
    # A little wider than the set's grid, so that the horns sweeping back, and the far one behind them, stay whole.
    size = (SIDE + 40, SIDE)
    image = paint.canvas(*size)
    if curled:
        path, widths = [(112, 58), (140, 26), (194, 22), (232, 50), (242, 104), (218, 150), (178, 156), (156, 128),
                        (170, 104), (192, 110)], [40, 40, 38, 34, 30, 26, 20, 14, 10, 6]
    else:
        path, widths = [(112, 56), (130, 24), (176, 16), (220, 28), (243, 64), (240, 118), (220, 140)], [36, 34, 30, 26,
                                                                                                         20, 14, 6]
    horns = _along(size, path, widths)
    far = paint.shifted(horns, 22, 6)
    line = _curve(path, 4)[:-8]  # Along the horn from its root, for the rings across it.
    neck = paint.polygon(size, _curve([(110, 44), (150, 52), (190, 92), (222, 156), (240, SIDE), (122, SIDE),
                                       (116, 200), (88, 166), (52, 150), (22, 136), (12, 112), (34, 88), (78, 58)], 5))
    ear = paint.polygon(size, _curve([(150, 88), (206, 98), (222, 112), (196, 116), (150, 106)], 3))
    beard = paint.polygon(size, _curve([(40, 140), (92, 160), (96, 196), (74, 246), (58, 196)], 4))
    paint.shadow(image, ImageChops.lighter(ImageChops.lighter(far, horns), neck), 6, 5, 0.5)
    for mask, shade in ((far, 0.4), (horns, 0.0)):
        _lit(image, mask, darker(horn, shade), shade=0.6, light=0.5, soft=8, shine=0.25)
        rings = paint.stroke(size, 3, *[[(x - (by - ay) * 0.4, y + (bx - ax) * 0.4), (x + (by - ay) * 0.4,
                                                                               y - (bx - ax) * 0.4)]
                                        for (ax, ay), (x, y), (bx, by) in zip(line, line[1:], line[2:])][::2])
        paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(rings, 22, 6) if shade else rings, 0.8)),
                   darker(horn, 0.6), 0.55)
    _lit(image, neck, coat, shade=0.6, light=0.45, soft=14, shine=0.2)
    # The planes of the face: the light down its bridge, the hollow under the eye, the dark muzzle, the throat's shade.
    paint.fill(image, paint.both(neck, paint.blurred(paint.stroke(size, 8, [(30, 96), (76, 66), (112, 52)]), 6)),
               lighter(coat, 0.6), 0.6)
    paint.fill(image, paint.both(neck, paint.blurred(_oval(size, 84, 100, 140, 150), 10)), darker(coat, 0.5), 0.35)
    paint.fill(image, paint.both(neck, paint.blurred(_oval(size, 0, 96, 44, 146), 8)), darker(coat, 0.45), 0.5)
    paint.fill(image, paint.both(neck, paint.blurred(_box(size, 110, 170, 170, SIDE), 14)), darker(coat, 0.55), 0.45)
    shag = paint.stroke(size, 2, *[[(x + y % 7, y), (x + 2 + x % 5, y + 14 + x % 9), (x - 3, y + 24 + y % 6)]
                                   for x in range(124, 240, 11) for y in range(104 + x % 13, 240, 26) if x > y * 0.5 + 60])
    paint.fill(image, paint.both(neck, paint.blurred(shag, 0.8)), darker(coat, 0.45), 0.5)
    paint.fill(image, paint.both(neck, paint.blurred(paint.shifted(shag, -3, -2), 0.8)), WHITE, 0.35)
    _lit(image, ear, darker(coat, 0.1), shade=0.6, soft=5, shine=0.15)
    paint.fill(image, paint.both(ear, paint.blurred(_oval(size, 166, 98, 212, 112), 3)), (200, 140, 130), 0.6)
    if bearded:
        paint.shadow(image, beard, 3, 3, 0.45)
        _lit(image, beard, lighter(coat, 0.2), shade=0.55, soft=6, shine=0.2)
        paint.fill(image, paint.both(beard, paint.blurred(paint.stroke(size, 2, *[[(52 + k * 8, 150),
                                                                                 (62 + k * 3, 236 - k * 12)]
                                                                                for k in range(5)]), 0.8)),
                   darker(coat, 0.45), 0.5)
    if curled:  # The near horn's curl comes round over the ear.
        _lit(image, paint.both(horns, _box(size, 140, 96, size[0], 170)), horn, shade=0.6, light=0.5, soft=8,
             shine=0.25)
    # The nostril, the mouth, and the eye with its level pupil under a heavy brow.
    paint.fill(image, paint.polygon(size, _curve([(20, 104), (28, 102), (30, 112), (22, 114)], 3)), INK, 0.8)
    paint.fill(image, paint.stroke(size, 2.5, [(18, 130), (36, 134), (52, 132)]), INK, 0.7)
    ball = _almond(size, (100, 86), 24, 17, 10)
    paint.fill(image, ball.filter(ImageFilter.MaxFilter(3)), INK)
    paint.fill(image, ball, paint.radial(size, lighter(eye, 0.4), darker(eye, 0.3)))
    paint.fill(image, paint.both(ball, _oval(size, 91, 84, 109, 89)), INK)
    paint.fill(image, paint.both(ball, _oval(size, 92, 78, 97, 83)), WHITE, 0.85)
    paint.fill(image, paint.stroke(size, 3, [(84, 76), (100, 70), (118, 78)]), darker(coat, 0.6), 0.7)
    _rim(image, image.getchannel("A"), (220, 236, 255), 0.55, 5)
    return image.crop(image.getbbox())


HEN_FEATHERS, HEN_BREAST, HEN_COMB = (178, 88, 40), (236, 170, 96), (222, 30, 36)


def hen(feathers=HEN_FEATHERS, breast=HEN_BREAST, comb=HEN_COMB):
    """A farmyard hen standing turned three quarters to the left: a plump body of russet feathers laid in rows over
    its wing, a breast of warm gold, a fan of dark tail feathers raised behind, a red comb and wattles, a yellow beak
    and a bright eye, and yellow legs and toes under it."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tail = paint.polygon(size, _curve([(170, 120), (196, 40), (230, 8), (252, 40), (250, 110), (230, 160)], 4))
    paint.shadow(image, tail, 5, 4, 0.5)
    _lit(image, tail, (60, 40, 36), shade=0.5, light=0.5, soft=8, shine=0.25)
    quills = paint.stroke(size, 3, *[[(196, 140), paint.around((196, 140), 118, 10 + k * 18)] for k in range(6)])
    paint.fill(image, paint.both(tail, paint.blurred(quills, 1)), (60, 130, 110), 0.55)  # The green sheen of its tail.
    legs = paint.stroke(size, 7, [(104, 200), (100, 244)], [(140, 200), (146, 242)])
    toes = paint.stroke(size, 5, *[[(x, 244), (x + dx, 254)] for x in (100, 146) for dx in (-16, 0, 14)])
    feet = ImageChops.lighter(legs, toes)
    paint.shadow(image, feet, 2, 2, 0.5)
    _lit(image, feet, (246, 190, 40), shade=0.5, soft=3, shine=0.3)
    body = paint.polygon(size, _curve([(70, 100), (120, 92), (190, 104), (232, 150), (214, 196), (160, 216),
                                       (100, 214), (62, 184), (52, 140)], 5))
    head = paint.polygon(size, _curve([(56, 30), (88, 28), (106, 56), (104, 100), (88, 130), (60, 134), (42, 112),
                                       (40, 66)], 5))
    paint.shadow(image, ImageChops.lighter(body, head), 6, 5, 0.5)
    _lit(image, body, feathers, shade=0.6, light=0.45, soft=14, shine=0.2)
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, 40, 110, 130, 220), 14)), breast, 0.75)
    # The wing, folded along the body, its feathers laid in rows, each lit along its upper edge.
    wing = paint.polygon(size, _curve([(104, 128), (170, 118), (222, 150), (196, 188), (130, 184)], 4))
    paint.shadow(image, wing, 3, 3, 0.45)
    _lit(image, wing, darker(feathers, 0.15), shade=0.55, soft=8, shine=0.2)
    for row in range(3):
        tips = [[paint.around((126 + k * 22 + row * 10, 146 + row * 14), 11, degrees) for degrees in range(0, 181, 30)]
                for k in range(4 - row)]
        edge = paint.both(wing, paint.stroke(size, 2.5, *tips))
        paint.fill(image, paint.blurred(edge, 0.8), darker(feathers, 0.6), 0.7)
        paint.fill(image, paint.blurred(paint.shifted(edge, 0, -2), 0.8), lighter(feathers, 0.5), 0.4)
    # The head: the feathers of the neck, the comb and wattles, the beak and the eye.
    _lit(image, head, lighter(feathers, 0.1), shade=0.55, light=0.45, soft=10, shine=0.2)
    hackles = paint.stroke(size, 2, *[[(50 + k * 9, 100 + k % 2 * 6), (56 + k * 9, 130)] for k in range(6)])
    paint.fill(image, paint.both(head, paint.blurred(hackles, 0.8)), lighter(breast, 0.3), 0.5)
    crest = paint.polygon(size, _curve([(46, 36), (48, 10), (62, 18), (70, 0), (82, 14), (96, 6), (98, 30),
                                        (106, 44), (80, 38)], 3))
    wattles = paint.polygon(size, _curve([(28, 78), (44, 86), (42, 116), (30, 120), (24, 96)], 3))
    for mask in (crest, wattles):
        paint.shadow(image, mask, 2, 2, 0.45)
        _lit(image, mask, comb, shade=0.5, light=0.5, soft=5, shine=0.35)
    beak = paint.polygon(size, _curve([(44, 58), (14, 70), (4, 78), (42, 80)], 2))
    paint.shadow(image, beak, 2, 2, 0.45)
    _lit(image, beak, (250, 196, 50), shade=0.5, soft=3, shine=0.4)
    paint.fill(image, paint.stroke(size, 1.5, [(8, 76), (40, 72)]), darker((250, 196, 50), 0.5), 0.6)
    creatures._eye(image, (62, 58), 6, (240, 140, 30))
    _rim(image, image.getchannel("A"), (255, 236, 200), 0.5, 5)
    return image.crop(image.getbbox())


RAINBOW = ((236, 40, 52), (252, 140, 30), (254, 214, 50), (60, 196, 80), (40, 130, 230), (140, 70, 200))


def rainbow(bands=RAINBOW, cloud=(250, 250, 255)):
    """A rainbow's full arch between two clouds: its bands of colour each rounded as a tube of glass, lit along its
    upper edge and shaded along its lower, a streak of shine over the arch's shoulder, and a puffed cloud at either
    foot, white and lit from above with blue in its shade."""
    size, middle, foot = (SIDE, SIDE), SIDE / 2, 200
    image = paint.canvas(*size)
    outer, width, tall = 100, 10, 1.7  # Drawn up taller than wide, so that it fills a square as its clouds do.
    upper = _box(size, 0, 0, SIDE, foot)

    def disc(radius):
        return _oval(size, middle - radius, foot - radius * tall, middle + radius, foot + radius * tall)

    arch = paint.both(paint.without(disc(outer), disc(outer - width * len(bands))), upper)
    paint.shadow(image, arch, 5, 5, 0.5)
    for at, color in enumerate(bands):
        band = paint.both(paint.without(disc(outer - at * width), disc(outer - (at + 1) * width)), upper)
        paint.fill(image, band, color)
        inner_edge = paint.both(band, paint.blurred(disc(outer - (at + 1) * width + 4), 3))
        paint.fill(image, inner_edge, darker(color, 0.45), 0.6)
        outer_edge = paint.both(band, ImageChops.invert(paint.blurred(disc(outer - at * width - 4), 3)))
        paint.fill(image, outer_edge, lighter(color, 0.55), 0.6)
    shine = paint.both(arch, paint.blurred(paint.stroke(size, 7, [(middle - math.sin(math.radians(degrees)) * (outer - 14),
                                                                   foot - math.cos(math.radians(degrees)) * (outer - 14) * tall)
                                                                  for degrees in range(20, 70, 5)]), 3))
    paint.fill(image, shine, WHITE, 0.55)
    paint.fill(image, paint.both(arch, paint.blurred(_box(size, 0, foot - 40, SIDE, foot), 14)), INK, 0.2)
    for side in (-1, 1):  # A cloud at each foot.
        x = middle + side * (outer - width * len(bands) / 2)
        puffs = [(x - 26, foot + 8, 22), (x - 4, foot - 8, 28), (x + 24, foot + 2, 24), (x + 2, foot + 20, 26),
                 (x + side * 30, foot + 22, 18)]
        mask = paint.canvas(*size).getchannel("A")
        for px, py, radius in puffs:
            mask = ImageChops.lighter(mask, _oval(size, px - radius, py - radius, px + radius, py + radius))
        paint.shadow(image, mask, 5, 4, 0.5)
        _lit(image, mask, cloud, shade=0.5, light=0.5, soft=10, shine=0.3)
        paint.fill(image, paint.both(mask, paint.blurred(_box(size, 0, foot + 30, SIDE, SIDE), 10)), (150, 170, 220),
                   0.6)
        for px, py, radius in puffs[:3]:  # The lit top of each puff.
            paint.fill(image, paint.both(mask, paint.blurred(_oval(size, px - radius * 0.6, py - radius * 0.8,
                                                                  px + radius * 0.3, py - radius * 0.1), 5)),
                       WHITE, 0.8)
    _rim(image, image.getchannel("A"), WHITE, 0.4, 4)
    return image.crop(image.getbbox())


def _trail(points, steps=8):
    """The points of a smooth open curve through points (a Catmull-Rom spline), ends included."""
    out = []
    ends = [points[0], *points, points[-1]]
    for at in range(1, len(ends) - 2):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = ends[at - 1:at + 3]
        for step in range(steps):
            t = step / steps
            out.append(tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                                    + (3 * b - a - 3 * c + d) * t ** 3)
                             for a, b, c, d in ((x0, x1, x2, x3), (y0, y1, y2, y3))))
    return out + [points[-1]]


def _coil(image, path, thick, thin, hide, belly, bands, scales):
    """A length of serpent's body along a path, `thick` at its first point to `thin` at its last: its hide lit from
    the upper left, a pale belly along its lower edge, bands of `bands` across it every few scales, and scales laid
    in rows over all."""
    size = image.size
    points = _trail(path, 6)
    widths = [thick + (thin - thick) * at / (len(points) - 1) for at in range(len(points))]
    body = _along(size, points, widths)
    paint.shadow(image, body, 4, 4, 0.45)
    _lit(image, body, hide, shade=0.6, light=0.45, soft=max(3, thick / 6), shine=0.12)
    lower = paint.without(body, paint.shifted(body, 0, -thick * 0.3))
    paint.fill(image, paint.blurred(lower, 2), belly, 0.7)
    if bands:
        stripes = []
        for at in range(3, len(points) - 1, 6):
            (ax, ay), (bx, by) = points[at - 1], points[at + 1]
            length = math.hypot(bx - ax, by - ay) or 1
            nx, ny = -(by - ay) / length * widths[at], (bx - ax) / length * widths[at]
            stripes.append([(points[at][0] + nx, points[at][1] + ny), (points[at][0] - nx, points[at][1] - ny)])
        band = paint.both(body, paint.stroke(size, max(4, thick * 0.42), *stripes))
        paint.fill(image, band, paint.metal(size, bands))
        paint.fill(image, paint.both(band, paint.shifted(paint.without(body, paint.shifted(body, -4, -4)), 0, 0)),
                   darker(bands, 0.5), 0.5)
    for _, tips in creatures._scale_rows(size, max(7, round(thick / 4))):
        paint.fill(image, paint.both(body, paint.stroke(size, 1.2, *tips)), darker(hide, 0.5), 0.35)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 2, points[:len(points) // 2]), 2)), WHITE,
               0.2)
    return body


def _serpent_head(image, middle, width, hide, eyes, hood=None, gold=GOLD):
    """A serpent's head face on at `middle`, `width` across: a broad flat crown narrowing to its snout, eyes set at
    its sides under brow scales, a forked tongue flicking from its lips, and a cobra's `hood` spread behind it."""
    size, (x, y) = image.size, middle
    if hood:
        shape = paint.polygon(size, _curve([(x, y - width * 0.5), (x + width * 1.05, y + width * 0.1),
                                            (x + width * 0.9, y + width * 1.1), (x + width * 0.32, y + width * 1.9),
                                            (x - width * 0.32, y + width * 1.9), (x - width * 0.9, y + width * 1.1),
                                            (x - width * 1.05, y + width * 0.1)], 6))
        paint.shadow(image, shape, 5, 5, 0.5)
        _lit(image, shape, hide, shade=0.6, light=0.45, soft=10, shine=0.1)
        inner = paint.polygon(size, _curve([(x, y), (x + width * 0.7, y + width * 0.3), (x + width * 0.55, y + width),
                                            (x, y + width * 1.7), (x - width * 0.55, y + width),
                                            (x - width * 0.7, y + width * 0.3)], 6))
        paint.fill(image, inner, paint.gradient(size, lighter(hood, 0.3), hood, darker(hood, 0.45)))
        rows = [[(x - width * 0.5 * (1 - k * 0.18), y + width * (0.35 + k * 0.3)),
                 (x, y + width * (0.5 + k * 0.3)),
                 (x + width * 0.5 * (1 - k * 0.18), y + width * (0.35 + k * 0.3))] for k in range(4)]
        paint.fill(image, paint.both(inner, paint.stroke(size, width * 0.09, *rows)), gold)
        paint.fill(image, paint.without(inner, paint.shifted(inner, -2, -2)), gold, 0.9)
    head = paint.polygon(size, _curve([(x, y - width * 0.42), (x + width * 0.5, y - width * 0.22),
                                       (x + width * 0.42, y + width * 0.22), (x + width * 0.16, y + width * 0.5),
                                       (x - width * 0.16, y + width * 0.5), (x - width * 0.42, y + width * 0.22),
                                       (x - width * 0.5, y - width * 0.22)], 6))
    paint.shadow(image, head, 4, 4, 0.5)
    _lit(image, head, hide, shade=0.55, light=0.5, soft=6, shine=0.3)
    # The great scales of its crown, and the nostrils at its snout.
    plates = paint.stroke(size, 1.5, [(x - width * 0.18, y - width * 0.32), (x - width * 0.1, y), (x, y + width * 0.1),
                                      (x + width * 0.1, y), (x + width * 0.18, y - width * 0.32)],
                          [(x, y - width * 0.4), (x, y + width * 0.1)])
    paint.fill(image, paint.both(head, plates), darker(hide, 0.55), 0.55)
    for side in (-1, 1):
        nx = x + side * width * 0.08
        paint.fill(image, _oval(size, nx - 2, y + width * 0.36, nx + 2, y + width * 0.41), INK, 0.8)
        ex, ey = x + side * width * 0.3, y - width * 0.05
        radius = width * 0.1
        paint.fill(image, _oval(size, ex - radius * 1.5, ey - radius * 1.3, ex + radius * 1.2, ey + radius * 0.6),
                   darker(hide, 0.55), 0.7)  # The brow scale over it.
        paint.fill(image, _oval(size, ex - radius, ey - radius, ex + radius, ey + radius), INK)
        paint.fill(image, _oval(size, ex - radius * 0.8, ey - radius * 0.8, ex + radius * 0.8, ey + radius * 0.8),
                   paint.radial(size, lighter(eyes, 0.4), eyes))
        paint.fill(image, _oval(size, ex - radius * 0.18, ey - radius * 0.75, ex + radius * 0.18, ey + radius * 0.75),
                   INK)
        paint.fill(image, _oval(size, ex - radius * 0.6, ey - radius * 0.6, ex - radius * 0.2, ey - radius * 0.2),
                   WHITE, 0.9)
    tongue = paint.stroke(size, 3, [(x, y + width * 0.48), (x, y + width * 0.74)],
                          [(x, y + width * 0.72), (x - width * 0.1, y + width * 0.86)],
                          [(x, y + width * 0.72), (x + width * 0.1, y + width * 0.86)])
    paint.fill(image, tongue, (210, 30, 60))
    _rim(image, head, WHITE, 0.4, 3)


def _padlock(image, middle, width, gold):
    """A padlock of gold: a shackle arched over a heavy body with a keyhole, lit from the upper left."""
    size, (x, y) = image.size, middle
    shackle = paint.stroke(size, width * 0.14, [paint.around((x, y - width * 0.3), width * 0.32, angle)
                                                for angle in range(-90, 91, 10)])
    shackle = ImageChops.lighter(shackle, paint.stroke(size, width * 0.14, [(x - width * 0.32, y - width * 0.3),
                                                                            (x - width * 0.32, y)],
                                                       [(x + width * 0.32, y - width * 0.3), (x + width * 0.32, y)]))
    paint.shadow(image, shackle, 3, 3, 0.5)
    paint.fill(image, shackle, paint.metal(size, lighter(gold, 0.1)))
    body = paint.rounded(size, width * 0.12, (x - width / 2, y - width * 0.05, SIDE - x - width / 2,
                                               SIDE - y - width * 0.75))
    paint.shadow(image, body, 5, 5, 0.5)
    paint.fill(image, body, paint.metal(size, gold))
    paint.fill(image, paint.without(body, paint.shifted(body, 3, 3)), WHITE, 0.45)
    paint.fill(image, paint.without(body, paint.shifted(body, -3, -3)), darker(gold, 0.55), 0.6)
    hole = ImageChops.lighter(_oval(size, x - width * 0.08, y + width * 0.2, x + width * 0.08, y + width * 0.36),
                              paint.polygon(size, [(x - width * 0.05, y + width * 0.3), (x + width * 0.05, y + width * 0.3),
                                                   (x + width * 0.08, y + width * 0.56),
                                                   (x - width * 0.08, y + width * 0.56)]))
    paint.fill(image, hole, INK)
    paint.fill(image, paint.without(paint.shifted(hole, 1, 2), hole), lighter(gold, 0.6), 0.7)


ASP_GOLD, LAPIS, CARNELIAN = (236, 178, 48), (30, 58, 168), (214, 58, 28)
EMERALD_HIDE, EMERALD_BELLY = (28, 150, 78), (214, 232, 150)


def asp(gold=ASP_GOLD, lapis=LAPIS, eyes=CARNELIAN, hide=None):
    """The queen's asp, a cobra of gold banded in lapis risen from its coils, its hood spread in lapis lined with gold
    as the uraeus on a crown is, carnelian eyes under brow scales and its tongue flicking out; with a `hide`, a cobra
    of that colour banded and hooded in lapis, its hood lined in gold."""
    image = paint.canvas(SIDE, SIDE)
    hide = hide or gold
    _coil(image, [(212, 214), (160, 236), (88, 234), (40, 214), (48, 190), (110, 184), (170, 196)], 30, 12, hide,
          lighter(hide, 0.5), lapis, True)
    _coil(image, [(46, 214), (96, 224), (150, 210), (150, 170), (124, 130), (128, 96)], 40, 30, hide,
          lighter(hide, 0.5), lapis, True)
    _serpent_head(image, (128, 44), 58, hide, eyes, hood=lapis, gold=gold)
    _rim(image, image.getchannel("A"), (255, 236, 180), 0.45, 4)
    return image.crop(image.getbbox())


def rattlesnake(hide=(196, 160, 104), bands=(96, 62, 40), eyes=(236, 200, 60), rattle=True, horns=None,
                rim=(255, 230, 180)):
    """A rattlesnake of the canyons coiled to strike: its body in a heap of coils in a desert tan banded darker, its
    rattle raised and shaking at its tail's tip, its neck drawn back in an S and its head level, tongue flicking.
    Other vipers coil so: without its `rattle` the tail tapers to a point, and `horns` of a colour rise over the eyes
    of a desert's horned viper; `rim` is the light caught along its edge."""
    image = paint.canvas(SIDE, SIDE)
    if rattle:
        for at, (x, y) in enumerate([(214, 150), (222, 128), (228, 106)]):  # Its rings, each a little smaller.
            ring = _oval(image.size, x - 10 + at * 2, y - 10 + at, x + 10 - at * 2, y + 10 - at)
            paint.shadow(image, ring, 2, 2, 0.4)
            _lit(image, ring, (226, 206, 160), soft=3, shine=0.3)
    _coil(image, [(210, 160), (222, 208), (170, 238), (80, 236), (30, 208), (54, 178), (130, 172), (200, 190)],
          24 if rattle else 8, 34, hide, lighter(hide, 0.4), bands, True)
    _coil(image, [(60, 210), (124, 214), (176, 196), (160, 158), (114, 146), (110, 110), (136, 84)], 38, 28, hide,
          lighter(hide, 0.4), bands, True)
    if horns:
        for side in (-1, 1):  # A horn of scale over each eye, drawn up and out.
            x = 120 + side * 17
            horn = paint.polygon(image.size, [(x - 6, 60), (x + side * 9, 28), (x + 6, 58)])
            paint.shadow(image, horn, 2, 2, 0.4)
            _lit(image, horn, horns, soft=2, shine=0.2)
    _serpent_head(image, (120, 62), 56, hide, eyes)
    _rim(image, image.getchannel("A"), rim, 0.45, 4)
    return image.crop(image.getbbox())


def lock_serpent(hide=EMERALD_HIDE, belly=EMERALD_BELLY, gold=GOLD, eyes=(255, 214, 40)):
    """A serpent of emerald coiled round a golden padlock: its body wound behind the lock and across its front, its
    head raised over the shackle with yellow eyes, its tongue flicking out, guarding what the lock keeps."""
    image = paint.canvas(SIDE, SIDE)
    _coil(image, [(96, 238), (44, 222), (28, 190), (60, 160), (128, 150), (196, 160), (224, 186)], 16, 24, hide, belly,
          None, True)  # Its tail, wound behind the lock.
    _padlock(image, (128, 150), 124, gold)
    _coil(image, [(34, 184), (70, 214), (128, 224), (190, 212), (226, 176), (232, 128), (214, 92), (192, 76)], 24, 32,
          hide, belly, None, True)
    _serpent_head(image, (178, 60), 62, hide, eyes)
    _rim(image, image.getchannel("A"), (220, 255, 200), 0.45, 4)
    return image.crop(image.getbbox())


FOX_FUR, FOX_WHITE, FOX_BLACK = (232, 110, 30), (250, 244, 232), (40, 26, 24)


def fox(fur=FOX_FUR, white=FOX_WHITE, black=FOX_BLACK):
    """A red fox's head, face on and sly: tall pointed ears backed in black and lined in cream, a head of russet fur
    flaring to ruffs at its cheeks, white cheeks and a white muzzle narrowing to a black nose, amber eyes aslant under
    its brow, and a white bib on the russet of its shoulders."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    shoulders = paint.ellipse(size, (30, 188, 30, -60))
    paint.shadow(image, shoulders, 5, 4, 0.45)
    _lit(image, shoulders, darker(fur, 0.1), soft=10, shine=0.1)
    bib = paint.both(shoulders, _oval(size, middle - 44, 176, middle + 44, SIDE + 60))
    _lit(image, bib, white, shade=0.35, light=0.2, soft=6, shine=0)
    for side in (-1, 1):  # Its ears, tall and pointed.
        ear = paint.polygon(size, _curve([(middle + side * 18, 84), (middle + side * 58, 4), (middle + side * 96, 92)],
                                         3))
        paint.shadow(image, ear, 3, 3, 0.4)
        _lit(image, ear, fur, soft=5, shine=0.1)
        paint.fill(image, paint.both(ear, _box(size, 0, 0, SIDE, 40)), black, 0.9)
        inner = paint.polygon(size, _curve([(middle + side * 34, 86), (middle + side * 60, 28),
                                            (middle + side * 80, 90)], 3))
        _lit(image, inner, lighter(white, 0.1), shade=0.5, light=0.2, soft=5, shine=0)
    outline = [(middle, 62), (middle + 46, 66), (middle + 80, 96), (middle + 96, 134), (middle + 118, 160),
               (middle + 94, 166), (middle + 102, 182), (middle + 62, 190), (middle + 26, 216), (middle, 226)]
    head = paint.polygon(size, _curve(outline + [(2 * middle - x, y) for x, y in reversed(outline[1:-1])], 6))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, fur, shade=0.45, light=0.35, soft=10, shine=0.18)
    # White from the cheeks down, but for the russet bridge of its nose.
    cheeks = paint.both(head, paint.polygon(size, _curve([(middle - 120, 150), (middle - 40, 136), (middle, 176),
                                                          (middle + 40, 136), (middle + 120, 150),
                                                          (middle + 40, 240), (middle - 40, 240)], 5)))
    _lit(image, cheeks, white, shade=0.35, light=0.2, soft=6, shine=0)
    bridge = paint.polygon(size, _curve([(middle - 16, 110), (middle + 16, 110), (middle + 8, 200),
                                         (middle - 8, 200)], 4))
    paint.fill(image, paint.both(head, paint.blurred(bridge, 3)), darker(fur, 0.08), 0.8)
    for side in (-1, 1):  # The dark line from each eye down towards the muzzle.
        paint.fill(image, paint.blurred(paint.stroke(size, 3, [(middle + side * 18, 138), (middle + side * 26, 164)]),
                                        1.5), darker(fur, 0.55), 0.6)
    creatures._cat_eyes(image, middle, 128, 34, rim_color=black)
    nose = paint.polygon(size, _curve([(middle - 12, 198), (middle + 12, 198), (middle + 3, 214),
                                       (middle - 3, 214)], 5))
    _lit(image, nose, black, soft=4, shine=0.45)
    paint.fill(image, paint.stroke(size, 2.2, [(middle, 214), (middle, 220)], [(middle - 12, 222), (middle, 219),
                                                                             (middle + 12, 222)]), black, 0.8)
    _rim(image, image.getchannel("A"), (255, 220, 170), 0.5, 4)
    return image.crop(image.getbbox())


BEAR_FUR, BEAR_MUZZLE = (118, 72, 40), (206, 160, 112)


def bear(fur=BEAR_FUR, muzzle=BEAR_MUZZLE):
    """A brown bear's head, face on over the hump of its shoulders: round ears set wide, a broad head whose fur lies
    in locks lit from the upper left, small dark eyes under a heavy brow, a pale muzzle with a great black nose, and
    the line of its mouth under it."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    shoulders = paint.ellipse(size, (8, 164, 8, -90))
    paint.shadow(image, shoulders, 5, 4, 0.45)
    _lit(image, shoulders, darker(fur, 0.15), soft=12, shine=0.1)
    for side in (-1, 1):
        ear = _oval(size, middle + side * 70 - 28, 22, middle + side * 70 + 28, 78)
        paint.shadow(image, ear, 3, 3, 0.4)
        _lit(image, ear, fur, soft=6, shine=0.12)
        _lit(image, _oval(size, middle + side * 70 - 15, 36, middle + side * 70 + 15, 66), darker(muzzle, 0.25),
             shade=0.5, light=0.2, soft=4, shine=0)
    outline = [(middle, 40), (middle + 56, 46), (middle + 92, 82), (middle + 104, 130), (middle + 96, 176),
               (middle + 64, 210), (middle, 222)]
    head = paint.polygon(size, _curve(outline + [(2 * middle - x, y) for x, y in reversed(outline[1:-1])], 6))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, fur, shade=0.5, light=0.35, soft=12, shine=0.16)
    # Its fur in locks: short curved strokes of shade, each with a lit one beside it.
    locks = []
    for row, y in enumerate(range(50, 220, 11)):
        for x in range(30 + (row % 2) * 6, 230, 12):
            lean = ((x * 7 + y * 13) % 5 - 2) * 1.2
            locks.append([(x - 3, y - 3), (x + lean * 0.5, y + 2), (x + lean, y + 6)])
    lines = paint.stroke(size, 2, *locks)
    paint.fill(image, paint.both(ImageChops.lighter(head, shoulders), paint.blurred(lines, 1)), darker(fur, 0.5), 0.4)
    paint.fill(image, paint.both(ImageChops.lighter(head, shoulders), paint.blurred(paint.shifted(lines, -2, -2), 1)),
               lighter(fur, 0.4), 0.3)
    # The brow's shade over the eyes, and the eyes.
    for side in (-1, 1):
        x = middle + side * 38
        paint.fill(image, paint.both(head, paint.blurred(_oval(size, x - 20, 100, x + 20, 130), 6)), darker(fur, 0.5),
                   0.5)
        creatures._eye(image, (x, 120), 7, (70, 40, 24))
    snout = _oval(size, middle - 46, 138, middle + 46, 212)
    paint.shadow(image, snout, 3, 3, 0.4)
    _lit(image, snout, muzzle, shade=0.45, light=0.35, soft=8, shine=0.15)
    nose = paint.polygon(size, _curve([(middle - 24, 150), (middle + 24, 150), (middle + 12, 176), (middle - 12, 176)],
                                      5))
    paint.shadow(image, nose, 2, 3, 0.4)
    _lit(image, nose, (34, 24, 22), soft=5, shine=0.5)
    paint.fill(image, paint.stroke(size, 2.5, [(middle, 176), (middle, 190)],
                                   [(middle - 22, 194), (middle - 10, 198), (middle, 190), (middle + 10, 198),
                                    (middle + 22, 194)]), (40, 24, 20), 0.85)
    _rim(image, image.getchannel("A"), (255, 220, 180), 0.45, 4)
    return image.crop(image.getbbox())


MORPHO, MORPHO_SHEEN = (30, 104, 236), (120, 230, 255)


def butterfly(wing=MORPHO, sheen=MORPHO_SHEEN, edge=(20, 16, 40), spots=WHITE):
    """A butterfly with its wings spread, seen from above and a little turned: forewings swept up to their tips over
    rounder hindwings, each a blue that turns to a shimmer of light near the body, edged in black set with white
    spots and traced with dark veins; a furred body between, its head's antennae curled at their tips."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    wings = []
    for side, scale in ((1, 0.9), (-1, 1.0)):  # The far (right) pair a little smaller, the near pair laid after.
        def at(x, y):
            return middle + side * x * scale, 128 + (y - 128) * (0.94 if side > 0 else 1)
        fore = paint.polygon(size, _curve([at(6, 96), at(40, 44), at(96, 14), at(122, 26), at(116, 70), at(96, 118),
                                           at(8, 132)], 5))
        hind = paint.polygon(size, _curve([at(8, 128), at(76, 124), at(108, 152), at(100, 200), at(64, 236),
                                           at(30, 232), at(8, 184)], 5))
        wings.append((hind, [at(10, 140), at(90, 150), at(60, 220)]))
        wings.append((fore, [at(8, 110), at(100, 30), at(110, 90)]))
    for mask, veins in wings:
        paint.shadow(image, mask, 5, 5, 0.45)
        paint.fill(image, mask, edge)
        inner = paint.blurred(mask.filter(ImageFilter.MinFilter(15)), 1.5)  # Within its black edge.
        box = paint.bounds(mask)
        root = (middle, 128)
        glow = paint.canvas(*size)
        paint.fill(glow, inner, paint.radial(size, lighter(sheen, 0.3), wing))
        image.alpha_composite(glow)
        near = _oval(size, root[0] - 80, root[1] - 90, root[0] + 80, root[1] + 90)
        paint.fill(image, paint.both(inner, paint.blurred(near, 24)), sheen, 0.55)
        lines = paint.stroke(size, 1.6, *[[root, point] for point in veins])
        paint.fill(image, paint.both(inner, paint.blurred(lines, 1)), darker(wing, 0.55), 0.6)
        left, top, right, bottom = box
        band = paint.without(mask, mask.filter(ImageFilter.MinFilter(11)))
        for k in range(7):  # White spots along the black of its edge, its outer edges only.
            x = left + (right - left) * k / 6
            for y in range(top, bottom, 18):
                if abs(x - middle) > 30:
                    paint.fill(image, paint.both(band, _oval(size, x - 3, y - 3, x + 3, y + 3)), spots, 0.85)
        paint.gloss(image, mask, 0.22, 0.45)
    body = _along(size, [(middle, 74), (middle, 120), (middle, 196)], [16, 14, 8])
    paint.shadow(image, body, 3, 3, 0.5)
    _lit(image, body, (50, 40, 60), soft=4, shine=0.35)
    head = _oval(size, middle - 10, 58, middle + 10, 78)
    _lit(image, head, (50, 40, 60), soft=4, shine=0.4)
    for side in (-1, 1):
        antenna = [(middle + side * 4, 62), (middle + side * 16, 34), (middle + side * 30, 14)]
        paint.fill(image, paint.stroke(size, 2.2, antenna), (40, 30, 50))
        tip = antenna[-1]
        paint.fill(image, _oval(size, tip[0] - 4, tip[1] - 4, tip[0] + 4, tip[1] + 4), (40, 30, 50))
    _rim(image, image.getchannel("A"), WHITE, 0.4, 4)
    return image.crop(image.getbbox())


FLAMINGO_PINK, FLAMINGO_BEAK = (246, 118, 150), (40, 30, 36)


def flamingo(pink=FLAMINGO_PINK, beak=FLAMINGO_BEAK):
    """A flamingo standing on one leg, turned to the left: its neck in a long S down to a head with a bent beak tipped
    in black, its body a plump oval of rose feathers, deeper where they overlap at its folded wing, a black edge to
    the wing's tip, and one thin leg under it, the other folded up at its knee."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    legs = paint.stroke(size, 6, [(150, 170), (146, 250)], [(152, 170), (182, 198), (150, 214)])
    paint.shadow(image, legs, 3, 3, 0.4)
    paint.fill(image, legs, paint.gradient(size, darker(pink, 0.05), darker(pink, 0.3)))
    paint.fill(image, _oval(size, 138, 246, 164, 254), darker(pink, 0.3))  # Its foot.
    body = paint.polygon(size, _curve([(96, 108), (150, 92), (214, 104), (250, 128), (224, 160), (168, 180),
                                       (116, 166), (94, 140)], 6))
    neck = _along(size, [(112, 118), (80, 96), (70, 62), (96, 36), (104, 22)], [30, 22, 18, 18, 22])
    paint.shadow(image, ImageChops.lighter(body, neck), 5, 5, 0.5)
    _lit(image, neck, pink, shade=0.5, light=0.5, soft=6, shine=0.25)
    _lit(image, body, pink, shade=0.55, light=0.45, soft=12, shine=0.22)
    wing = paint.polygon(size, _curve([(134, 110), (196, 108), (246, 128), (212, 150), (156, 152)], 5))
    _lit(image, wing, darker(pink, 0.12), shade=0.5, light=0.35, soft=6, shine=0.1)
    for k in range(5):  # The rows of its coverts, and the black of its flight feathers at the tip.
        paint.fill(image, paint.both(wing, paint.stroke(size, 2, [(150 + k * 18, 118 + k * 2), (160 + k * 18, 146)])),
                   darker(pink, 0.35), 0.5)
    paint.fill(image, paint.both(wing, paint.polygon(size, [(222, 120), (256, 126), (230, 152)])), INK, 0.85)
    head = _oval(size, 84, 8, 126, 42)
    paint.shadow(image, head, 3, 3, 0.4)
    _lit(image, head, lighter(pink, 0.1), soft=5, shine=0.3)
    bill = paint.polygon(size, _curve([(90, 18), (62, 22), (44, 40), (48, 60), (56, 48), (72, 36), (92, 34)], 3))
    paint.fill(image, bill, paint.gradient(size, (250, 236, 230), (236, 200, 196)))
    paint.fill(image, paint.both(bill, _box(size, 0, 0, 66, SIDE)), beak)
    paint.fill(image, paint.stroke(size, 1.5, [(88, 26), (64, 30), (50, 46)]), darker(beak, 0.2), 0.6)
    creatures._eye(image, (104, 22), 4.5, (250, 220, 80))
    _rim(image, image.getchannel("A"), WHITE, 0.45, 4)
    return image.crop(image.getbbox())


def acacia(leaf=(92, 140, 48), bark=(110, 72, 44), grass=(214, 172, 70)):
    """The acacia of the savanna: a flat crown spread wide as an umbrella in layers of leaf lit gold along their tops,
    over a trunk that forks into bare branches, standing in a tuft of dry grass."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    limbs = paint.stroke(size, 14, [(128, 250), (124, 196), (120, 160)])
    limbs = ImageChops.lighter(limbs, paint.stroke(size, 8, [(122, 168), (84, 128), (54, 100)],
                                                   [(124, 170), (168, 124), (204, 98)], [(122, 160), (128, 112),
                                                                                         (124, 84)]))
    paint.shadow(image, limbs, 4, 4, 0.5)
    _lit(image, limbs, bark, shade=0.6, light=0.4, soft=4, shine=0.1)
    layers = [(40, 30, 238, 98), (4, 56, 150, 116), (104, 50, 252, 112), (30, 80, 226, 128)]
    crown = paint.canvas(*size)
    for left, top, right, bottom in layers:  # From the top layer down, each under the last.
        mask = _oval(size, left, top, right, bottom)
        paint.shadow(crown, mask, 5, 5, 0.4)
        _lit(crown, mask, leaf, shade=0.6, light=0.45, soft=10, shine=0.15)
        paint.fill(crown, paint.both(mask, paint.blurred(_oval(size, left + 10, top, right - 20, top + 18), 5)),
                   (226, 214, 110), 0.45)  # The sun on its top.
        # Tufts of leaves along its lower edge.
        for x in range(left + 12, right - 8, 16):
            tuft = _oval(size, x - 9, bottom - 12, x + 9, bottom + 2)
            paint.fill(crown, paint.blurred(tuft, 1), darker(leaf, 0.3), 0.8)
    image.alpha_composite(crown)
    blades = paint.stroke(size, 3, *[[(128 + k * 6, 252), (128 + k * 9 + (k % 3) * 4, 226 - abs(k) * 3)]
                                     for k in range(-7, 8)])
    paint.fill(image, blades, paint.gradient(size, lighter(grass, 0.3), grass, darker(grass, 0.35)))
    _rim(image, image.getchannel("A"), (255, 220, 150), 0.45, 4)
    return image.crop(image.getbbox())


PENGUIN_BACK, PENGUIN_FRONT, PENGUIN_GOLD = (34, 40, 58), (246, 246, 240), (255, 176, 40)


def penguin(back=PENGUIN_BACK, front=PENGUIN_FRONT, gold=PENGUIN_GOLD):
    """An emperor penguin standing whole and turned three quarters to the light: a tall body in a coat of blue-black
    over a white breast that warms to gold at its throat, a patch of gold behind each eye, a long bill curved down
    and striped in orange, a flipper held out from its side, and broad feet on the ice; its black coat lit blue along
    its back, so that it stands out of a dark night."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    feet = ImageChops.lighter(_oval(size, middle - 46, 228, middle + 2, 250), _oval(size, middle - 4, 230, middle + 44, 252))
    _lit(image, feet, (236, 130, 40), shade=0.5, light=0.3, soft=4, shine=0.1)
    body = paint.polygon(size, _curve([(middle + 6, 14), (middle + 40, 30), (middle + 58, 80), (middle + 72, 150),
                                       (middle + 66, 210), (middle + 34, 240), (middle - 30, 240), (middle - 64, 212),
                                       (middle - 70, 150), (middle - 52, 84), (middle - 36, 32)], 6))
    paint.shadow(image, body, 6, 5, 0.5)
    _lit(image, body, back, shade=0.5, light=0.6, soft=12, shine=0.2)
    # Its breast, white and full, turned a little to the right with the body, gold at the throat.
    breast = paint.both(body, paint.polygon(size, _curve([(middle + 12, 70), (middle + 40, 96), (middle + 54, 160),
                                                          (middle + 44, 222), (middle + 4, 238), (middle - 36, 226),
                                                          (middle - 44, 160), (middle - 22, 96)], 6)))
    _lit(image, breast, front, shade=0.35, light=0.2, soft=10, shine=0.1)
    paint.fill(image, paint.both(breast, paint.blurred(_oval(size, middle - 40, 56, middle + 50, 140), 12)), gold, 0.6)
    paint.fill(image, paint.both(breast, paint.blurred(_box(size, 0, 0, SIDE, 110), 14)), lighter(gold, 0.2), 0.35)
    # Its feathers as short strokes down the breast, shaded, so that it reads as a coat and not a plate.
    chance = paint._Chance(3)
    strokes = [[(x, y), (x + 1, y + 6)] for y in range(120, 232, 10) for x in range(int(middle - 40), int(middle + 52), 9)
               if chance.next() > 0.3]
    paint.fill(image, paint.both(breast, paint.blurred(paint.stroke(size, 1.4, *strokes), 0.6)), darker(front, 0.25), 0.5)
    # The gold patch behind the eye, the eye and the long bill.
    patch = paint.polygon(size, _curve([(middle - 30, 50), (middle - 12, 44), (middle - 8, 66), (middle - 28, 84),
                                        (middle - 40, 70)], 4))
    _lit(image, patch, gold, shade=0.35, light=0.35, soft=4, shine=0.3)
    creatures._eye(image, (middle + 12, 52), 5, (60, 40, 30))
    bill = paint.polygon(size, _curve([(middle + 26, 46), (middle + 66, 54), (middle + 92, 72), (middle + 62, 66),
                                       (middle + 26, 62)], 4))
    paint.shadow(image, bill, 3, 3, 0.45)
    _lit(image, bill, (40, 40, 48), shade=0.4, light=0.5, soft=3, shine=0.4)
    stripe = paint.both(bill, _oval(size, middle + 24, 56, middle + 80, 70))
    paint.fill(image, stripe, (250, 130, 60), 0.9)
    # The near flipper, held a little out from its side, tapered to its tip.
    flipper = _along(size, _trail([(middle - 52, 96), (middle - 88, 136), (middle - 110, 176)], 6),
                     [max(6, 34 - 2.2 * at) for at in range(13)])
    paint.shadow(image, flipper, 4, 4, 0.5)
    _lit(image, flipper, back, shade=0.45, light=0.6, soft=6, shine=0.25)
    paint.fill(image, paint.without(flipper, paint.shifted(flipper, -3, 0)), lighter(front, 0.1), 0.6)
    _rim(image, image.getchannel("A"), (170, 220, 255), 0.7, 6)
    return image.crop(image.getbbox())


OCTOPUS_SKIN, OCTOPUS_SUCKER = (216, 64, 54), (250, 196, 170)


def octopus(skin=OCTOPUS_SKIN, sucker=OCTOPUS_SUCKER, eyes=(255, 200, 60)):
    """A great octopus of the deep, whole and risen on its arms: a domed mantle mottled and wrinkled, its skin lit
    wet from the upper left, two gold eyes under heavy lids with their bar of a pupil, and eight arms that curl out
    and up at their tips, rows of pale suckers along their undersides."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    arms = []
    # Each arm from under the mantle, out along the ground and curled up at its tip; the far ones first.
    for root, bend, reach, tip, width in (((middle - 30, 140), (middle - 96, 150), (middle - 112, 110), (middle - 96, 92), 30),
                                          ((middle + 30, 140), (middle + 100, 154), (middle + 118, 118), (middle + 104, 98), 30),
                                          ((middle - 40, 150), (middle - 110, 200), (middle - 124, 232), (middle - 98, 236), 34),
                                          ((middle + 40, 150), (middle + 104, 198), (middle + 124, 226), (middle + 104, 240), 34),
                                          ((middle - 20, 160), (middle - 58, 220), (middle - 42, 250), (middle - 18, 238), 36),
                                          ((middle + 20, 160), (middle + 60, 218), (middle + 46, 250), (middle + 22, 236), 36),
                                          ((middle - 6, 164), (middle - 6, 226), (middle + 6, 252), (middle + 14, 240), 34)):
        points = _trail([root, bend, reach, tip], 8)
        widths = [width * (1 - 0.85 * at / (len(points) - 1)) for at in range(len(points))]
        arm = _along(size, points, widths)
        paint.shadow(image, arm, 4, 4, 0.45)
        _lit(image, arm, skin, shade=0.55, light=0.45, soft=6, shine=0.2)
        # Suckers along the underside, small and paler towards the tip.
        for at in range(3, len(points) - 2, 2):
            (ax, ay), (bx, by) = points[at - 1], points[at + 1]
            length = math.hypot(bx - ax, by - ay) or 1
            nx, ny = -(by - ay) / length, (bx - ax) / length
            if ny < 0:
                nx, ny = -nx, -ny  # Towards the ground.
            reach_out, radius = widths[at] * 0.42, max(1.5, widths[at] * 0.17)
            x, y = points[at][0] + nx * reach_out, points[at][1] + ny * reach_out
            cup = _oval(size, x - radius, y - radius, x + radius, y + radius)
            paint.fill(image, paint.both(arm, cup), sucker, 0.9)
            paint.fill(image, paint.both(arm, _oval(size, x - radius * 0.45, y - radius * 0.45, x + radius * 0.45,
                                                    y + radius * 0.45)), darker(sucker, 0.35), 0.8)
        arms.append(arm)
    mantle = paint.polygon(size, _curve([(middle, 6), (middle + 54, 22), (middle + 70, 76), (middle + 60, 126),
                                         (middle + 36, 160), (middle - 36, 160), (middle - 60, 126), (middle - 70, 76),
                                         (middle - 54, 22)], 6))
    paint.shadow(image, mantle, 6, 5, 0.5)
    _lit(image, mantle, skin, shade=0.5, light=0.5, soft=14, shine=0.3)
    chance = paint._Chance(5)
    spots = functools.reduce(ImageChops.lighter, [_oval(size, x - r, y - r, x + r, y + r) for x, y, r in
                                 ((middle + chance.next() * 110 - 55, 24 + chance.next() * 100, 3 + chance.next() * 6)
                                  for _ in range(26))])
    paint.fill(image, paint.both(mantle, paint.blurred(spots, 1.5)), darker(skin, 0.35), 0.45)
    wrinkles = [[(middle - 40 + k * 6, 110 + k * 3), (middle + 10 * (k - 3), 118 + k), (middle + 44 - k * 4, 108 + k * 4)]
                for k in range(3)]
    paint.fill(image, paint.both(mantle, paint.blurred(paint.stroke(size, 2, *wrinkles), 1)), darker(skin, 0.45), 0.5)
    # A wet gleam on the dome.
    paint.fill(image, paint.both(mantle, paint.blurred(_oval(size, middle - 40, 22, middle - 6, 60), 6)), WHITE, 0.5)
    for side in (-1, 1):
        x, y = middle + side * 30, 132
        lid = _oval(size, x - 19, y - 16, x + 19, y + 16)
        paint.shadow(image, lid, 3, 3, 0.5)
        _lit(image, lid, darker(skin, 0.1), shade=0.5, light=0.45, soft=4, shine=0.3)
        ball = _oval(size, x - 13, y - 9, x + 13, y + 11)
        paint.fill(image, ball, paint.radial(size, lighter(eyes, 0.4), darker(eyes, 0.2)))
        paint.fill(image, _box(size, x - 9, y - 1, x + 9, y + 5), INK)
        paint.fill(image, _oval(size, x - 6, y - 7, x - 1, y - 2), WHITE, 0.9)
        paint.fill(image, paint.both(lid, _box(size, x - 20, y - 17, x + 20, y - 7)), darker(skin, 0.2))
    _rim(image, image.getchannel("A"), (180, 230, 255), 0.55, 6)
    return image.crop(image.getbbox())


WOLF_FUR, WOLF_PALE, WOLF_DARK = (120, 126, 138), (226, 226, 222), (46, 48, 58)


def wolf(fur=WOLF_FUR, pale=WOLF_PALE, dark=WOLF_DARK, eyes=((255, 214, 90), (214, 130, 20))):
    """A grey wolf howling, its head and neck in profile: a long muzzle lifted to the moon at the upper right with its
    jaws parted on white teeth, its ear laid back, a thick coat ragged with tufts down its neck, pale at its throat
    and dark along its nape, an amber eye narrowed under its brow."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The neck and chest rising to the head, ragged with tufts along both edges: the nape dark, the throat pale.
    back = [(8, SIDE), (14, 200), (30, 150), (52, 110), (76, 84)]
    front = [(156, 118), (170, 150), (186, 190), (204, 230), (214, SIDE)]
    edge = []
    for (ax, ay), (bx, by) in zip(back, back[1:]):
        edge += [(ax, ay), ((ax + bx) / 2 - 12, (ay + by) / 2 - 4)]
    edge += [back[-1], (116, 70)]
    for (ax, ay), (bx, by) in zip(front, front[1:]):
        edge += [(ax, ay), ((ax + bx) / 2 + 12, (ay + by) / 2 - 2)]
    edge += [front[-1]]
    neck = paint.polygon(size, edge)
    paint.shadow(image, neck, 6, 5, 0.5)
    _lit(image, neck, fur, shade=0.55, light=0.45, soft=14, shine=0.12)
    throat = paint.both(neck, paint.polygon(size, _curve([(140, 110), (190, 150), (216, 256), (130, 256), (120, 170)], 5)))
    _lit(image, throat, pale, shade=0.45, light=0.2, soft=10, shine=0)
    paint.fill(image, paint.both(neck, paint.blurred(_oval(size, -60, 80, 80, 280), 16)), dark, 0.55)
    _fur_strokes(image, neck, fur, 100)
    # The head in profile with its long muzzle raised to the upper right, the jaws parted in the howl.
    skull = paint.polygon(size, _curve([(70, 80), (92, 50), (128, 40), (156, 52), (166, 86), (156, 122), (118, 134),
                                        (82, 118)], 5))
    upper = paint.polygon(size, _curve([(120, 46), (170, 24), (214, 6), (230, 10), (232, 26), (200, 46), (160, 80)], 4))
    lower = paint.polygon(size, _curve([(150, 96), (196, 62), (222, 46), (224, 56), (196, 86), (160, 120)], 4))
    mouth = paint.polygon(size, [(150, 84), (222, 34), (224, 48), (156, 104)])
    paint.fill(image, mouth, (110, 24, 36))
    paint.inner_shadow(image, mouth, 3, 3, 0.6)
    head = ImageChops.lighter(ImageChops.lighter(skull, upper), lower)
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, lower, darker(pale, 0.1), shade=0.5, light=0.3, soft=5, shine=0)
    _lit(image, ImageChops.lighter(skull, upper), fur, shade=0.5, light=0.45, soft=10, shine=0.16)
    # Pale along the muzzle's lower edge and the cheek, dark along the bridge of the nose and about the eye.
    face = ImageChops.lighter(skull, upper)
    paint.fill(image, paint.both(skull, paint.blurred(_oval(size, 112, 84, 176, 140), 8)), pale, 0.7)
    paint.fill(image, paint.both(upper, paint.without(upper, paint.shifted(upper, 0, 7))), pale, 0.65)
    paint.fill(image, paint.both(face, paint.blurred(paint.stroke(size, 7, [(96, 52), (150, 32), (220, 8)]), 4)), dark, 0.4)
    _fur_strokes(image, skull, fur, 140)
    # The ear, laid back along the skull, and the teeth at the parted jaws.
    ear = paint.polygon(size, _curve([(78, 76), (52, 26), (62, 14), (112, 52)], 4))
    paint.shadow(image, ear, 3, 3, 0.45)
    _lit(image, ear, fur, shade=0.5, light=0.4, soft=5, shine=0.1)
    paint.fill(image, paint.both(ear, paint.shifted(ear, 7, 5)), darker(dark, 0.1), 0.75)
    paint.fill(image, paint.polygon(size, [(176, 66), (181, 78), (186, 62)], [(204, 48), (208, 58), (212, 44)],
                                    [(180, 84), (184, 74), (188, 82)]), (248, 244, 230))
    nose = paint.polygon(size, _curve([(222, 4), (236, 8), (236, 22), (224, 20)], 3))
    _lit(image, nose, INK, soft=3, shine=0.5)
    x, y = 140, 64
    rim = paint.polygon(size, _curve([(x - 14, y + 6), (x - 2, y - 6), (x + 16, y - 8), (x + 4, y + 6)], 5))
    paint.fill(image, rim, dark)
    paint.fill(image, paint.polygon(size, _curve([(x - 10, y + 4), (x, y - 3), (x + 12, y - 5), (x + 3, y + 3)], 5)),
               paint.radial(size, *eyes))
    paint.fill(image, _oval(size, x - 1, y - 3, x + 4, y + 3), INK)
    paint.fill(image, paint.blurred(paint.stroke(size, 5, [(x - 18, y - 12), (x + 18, y - 16)]), 2), dark, 0.55)
    _rim(image, image.getchannel("A"), (200, 220, 255), 0.6, 6)
    return image.crop(image.getbbox())


def _antler(size, root, lean, tines, thick):
    """The mask of one antler from its `root` on the skull: a beam sweeping up and out to the `lean` side (-1 left,
    1 right), curving forward at its top, with `tines` points rising from its front edge."""
    x, y = root
    beam = [(x, y), (x + lean * 18, y - 16), (x + lean * 38, y - 32), (x + lean * 50, y - 46), (x + lean * 48, y - 58)]
    mask = _along(size, beam, [thick, thick * 0.85, thick * 0.7, thick * 0.55, thick * 0.3])
    for step in range(tines):
        bx, by = beam[1 + step * 3 // max(1, tines)] if tines > 1 else beam[2]
        tip = (bx - lean * 4, by - 22 - step * 2)
        mask = ImageChops.lighter(mask, _along(size, [(bx, by), ((bx + tip[0]) / 2, (by + tip[1]) / 2 + 3), tip],
                                               [thick * 0.6, thick * 0.4, thick * 0.2]))
    return mask


def deer(coat=(150, 100, 62), pale=(240, 226, 200), dark=(78, 50, 32), antler=(226, 206, 170), nose=INK, collar=None,
         tines=3, mane=False, bells=1, bridle=None):
    """A deer's head and neck in three quarters, turned to the right: its muzzle level and short, tapered to a dark wet nose,
    a great ear raised behind, a soft eye under a lashed lid, pale at its throat, chin and muzzle, its coat combed
    down the neck; branched antlers of `antler` with `tines` points on each beam. A reindeer may wear a `collar` of a
    colour hung with `bells` gold bells, and a sleigh's reindeer a `bridle` of that leather over its muzzle and
    cheek; a caribou a pale `mane` down its throat."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    neck = paint.polygon(size, _curve([(40, SIDE), (52, 196), (78, 142), (112, 112), (160, 118), (172, 160), (176, 210),
                                       (190, SIDE)], 5))
    paint.shadow(image, neck, 6, 5, 0.5)
    _lit(image, neck, coat, shade=0.55, light=0.45, soft=14, shine=0.12)
    throat = paint.both(neck, paint.polygon(size, _curve([(146, 130), (178, 170), (192, 256), (136, 256), (130, 180)], 5)))
    _lit(image, throat, pale if mane else darker(pale, 0.12), shade=0.45, light=0.25, soft=12, shine=0)
    paint.fill(image, paint.both(neck, paint.blurred(_oval(size, -40, 120, 90, 300), 18)), dark, 0.5)
    _fur_strokes(image, neck, coat, 150)
    if mane:
        tufts = paint.polygon(size, *[[(136 + dx, 150 + dy), (150 + dx, 164 + dy), (140 + dx, 186 + dy)]
                                      for dx, dy in ((0, 0), (8, 22), (14, 44), (20, 66))])
        paint.fill(image, paint.both(paint.blurred(tufts, 2), paint.shifted(neck, -4, 0)), pale, 0.85)
    # The antlers behind the ears, the far one darker.
    far, near = _antler(size, (116, 70), -1, tines, 10), _antler(size, (140, 66), 1, tines, 11)
    for horn, shade in ((far, 0.25), (near, 0.0)):
        paint.shadow(image, horn, 4, 4, 0.45)
        _lit(image, horn, darker(antler, shade), shade=0.5, light=0.5, soft=4, shine=0.25)
    # The head: a rounded skull drawn out into the muzzle, level to the right.
    skull = paint.polygon(size, _curve([(92, 96), (112, 66), (150, 60), (182, 78), (210, 102), (220, 122), (210, 140),
                                        (176, 144), (140, 140), (104, 128)], 5))
    paint.shadow(image, skull, 5, 5, 0.5)
    _lit(image, skull, coat, shade=0.5, light=0.45, soft=10, shine=0.16)
    paint.fill(image, paint.both(skull, paint.blurred(_oval(size, 160, 110, 226, 150), 6)), pale, 0.8)
    paint.fill(image, paint.both(skull, paint.blurred(paint.stroke(size, 8, [(120, 72), (166, 80), (204, 100)]), 5)),
               dark, 0.35)
    _fur_strokes(image, skull, coat, 100)
    nostril = paint.polygon(size, _curve([(202, 108), (220, 112), (224, 126), (210, 128), (200, 120)], 3))
    _lit(image, nostril, nose, shade=0.4, light=0.4, soft=3, shine=0.5)
    # The ears, the far one peeping over the skull, the near one raised behind it, pale inside.
    for points, inside in (([(98, 84), (72, 56), (68, 66), (84, 92)], False),
                           ([(116, 78), (88, 50), (80, 56), (86, 76), (102, 90)], True)):
        ear = paint.polygon(size, _curve(points, 4))
        paint.shadow(image, ear, 3, 3, 0.45)
        _lit(image, ear, coat if inside else darker(coat, 0.2), shade=0.5, light=0.4, soft=5, shine=0.1)
        if inside:
            paint.fill(image, paint.both(ear, paint.shifted(ear, 5, 6)), pale, 0.7)
    # The eye, dark and soft, lit from above, under a lid with its lashes.
    x, y = 160, 92
    paint.fill(image, _oval(size, x - 10, y - 7, x + 10, y + 7), darker(dark, 0.5))
    paint.fill(image, _oval(size, x - 8, y - 6, x + 8, y + 6), paint.radial(size, (90, 60, 40), (16, 10, 8)))
    paint.fill(image, _oval(size, x - 5, y - 5, x - 1, y - 1), WHITE, 0.85)
    paint.fill(image, paint.stroke(size, 2.5, [(x - 11, y - 4), (x, y - 9), (x + 12, y - 5)]), darker(dark, 0.5))
    if collar:
        band = paint.both(neck, paint.polygon(size, [(40, 204), (190, 186), (194, 210), (40, 230)]))
        paint.shadow(image, band, 3, 3, 0.45)
        _lit(image, band, collar, shade=0.5, light=0.45, soft=4, shine=0.3)
        # The bells along the band, the one bell hanging at the throat.
        places = [(162, 218)] if bells == 1 else [(x, round(233 - (x - 40) * 0.12)) for x in
                                                  (62 + (170 - 62) * at // (bells - 1) for at in range(bells))]
        for x, y in places:
            bell = _oval(size, x - 14, y - 14, x + 14, y + 14)
            paint.shadow(image, bell, 3, 3, 0.5)
            paint.fill(image, bell, paint.metal(size, GOLD))
            paint.fill(image, paint.stroke(size, 2, [(x - 12, y + 2), (x + 12, y + 2)]), darker(GOLD, 0.5))
    if bridle:
        straps = paint.stroke(size, 6, [(180, 96), (188, 140)], [(120, 122), (186, 118)], [(120, 122), (112, 82)])
        paint.shadow(image, straps, 2, 2, 0.45)
        _lit(image, straps, bridle, shade=0.5, light=0.45, soft=2, shine=0.3)
        for x, y in ((186, 118), (120, 122)):
            paint.fill(image, _oval(size, x - 6, y - 6, x + 6, y + 6), paint.metal(size, GOLD))
    _rim(image, image.getchannel("A"), (255, 240, 210), 0.5, 5)
    return image.crop(image.getbbox())


def owl(plumage=(130, 96, 64), breast=(220, 196, 160), face=(226, 208, 180), eyes=((255, 214, 60), (230, 130, 20)),
        tufts=True, flecks=(70, 50, 34), branch=(96, 70, 46)):
    """An owl perched face on, as the night's machines show it: a round head with a facial disc rimmed dark, two great
    eyes of `eyes` with black pupils and a point of light each, a hooked beak, `tufts` of ear feathers or none, wings
    folded at its sides in rows of barred coverts, a breast of `breast` chevroned in `flecks`, its talons gripping a
    branch."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    perch = _along(size, [(0, 232), (80, 226), (176, 230), (SIDE, 222)], [16, 14, 14, 12])
    paint.shadow(image, perch, 4, 4, 0.5)
    _lit(image, perch, branch, shade=0.55, light=0.35, soft=5, shine=0.1)
    body = paint.polygon(size, _curve([(128, 82), (186, 110), (200, 170), (176, 224), (128, 234), (80, 224), (56, 170),
                                       (70, 110)], 5))
    paint.shadow(image, body, 6, 6, 0.5)
    _lit(image, body, plumage, shade=0.55, light=0.4, soft=14, shine=0.12)
    chest = paint.both(body, _oval(size, 90, 120, 166, 232))
    _lit(image, chest, breast, shade=0.45, light=0.3, soft=10, shine=0)
    # The breast's feathers overlapping in rows, each tip a soft scallop barred in `flecks` and lit along its edge,
    # fading out towards the chest's sides, where strokes of one zigzag read as a stitched seam.
    tips = [(x + (y * 7) % 5 - 2, y) for y in range(134, 226, 12) for x in range(96 + (y // 12 % 2) * 8, 168, 16)]
    bars = paint.stroke(size, 2.5, *[[paint.around((x, y), 7, angle) for angle in range(20, 161, 20)] for x, y in tips])
    edges = paint.stroke(size, 1.5, *[[paint.around((x, y - 2), 8, angle) for angle in range(30, 151, 20)] for x, y in tips])
    fade = paint.both(chest, paint.shifted(paint.falloff(size, 0.7), 0, 50))
    paint.fill(image, paint.both(fade, paint.blurred(edges, 0.8)), lighter(breast, 0.35), 0.5)
    paint.fill(image, paint.both(fade, paint.blurred(bars, 0.7)), flecks, 0.8)
    # The wings folded at its sides, their coverts in rows barred across.
    for side in (-1, 1):
        x = 128 + side * 50
        wing = paint.polygon(size, _curve([(x - side * 18, 116), (x + side * 22, 140), (x + side * 18, 200),
                                           (x - side * 4, 228), (x - side * 14, 180)], 4))
        paint.shadow(image, wing, 3, 3, 0.45)
        _lit(image, wing, darker(plumage, 0.12), shade=0.55, light=0.35, soft=8, shine=0.1)
        bars = paint.stroke(size, 2, *[[(x - 20, y), (x + 24, y + 6 * side)] for y in range(140, 226, 12)])
        paint.fill(image, paint.both(wing, bars), darker(plumage, 0.5), 0.6)
    # Talons over the branch.
    for x in (108, 148):
        paint.fill(image, paint.stroke(size, 4, *[[(x + dx, 222), (x + dx * 1.4, 234)] for dx in (-8, 0, 8)]), (70, 60, 50))
    head = paint.polygon(size, _curve([(128, 26), (178, 40), (196, 86), (176, 124), (128, 132), (80, 124), (60, 86),
                                       (78, 40)], 5))
    if tufts:
        head = ImageChops.lighter(head, paint.polygon(size, [(78, 48), (66, 8), (100, 34)], [(178, 48), (190, 8), (156, 34)]))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, plumage, shade=0.5, light=0.45, soft=12, shine=0.16)
    disc = paint.polygon(size, _curve([(128, 50), (168, 52), (184, 84), (164, 118), (128, 124), (92, 118), (72, 84),
                                       (88, 52)], 5))
    paint.fill(image, paint.blurred(paint.without(paint.shifted(disc, 0, 0), _oval(size, 78, 56, 178, 122)), 2),
               darker(plumage, 0.45), 0.7)
    _lit(image, disc, face, shade=0.4, light=0.35, soft=10, shine=0.05)
    paint.fill(image, paint.without(disc, _oval(size, 80, 54, 176, 120)), darker(plumage, 0.4), 0.65)
    for x in (104, 152):
        socket = _oval(size, x - 22, 64, x + 22, 108)
        paint.fill(image, paint.blurred(socket, 3), darker(face, 0.3), 0.5)
        iris = _oval(size, x - 17, 69, x + 17, 103)
        paint.fill(image, iris, paint.radial(size, *eyes))
        paint.fill(image, paint.without(iris, _oval(size, x - 15, 71, x + 15, 105)), INK, 0.6)
        paint.fill(image, _oval(size, x - 8, 78, x + 8, 94), INK)
        paint.fill(image, _oval(size, x - 9, 74, x - 3, 80), WHITE, 0.95)
    beak = paint.polygon(size, _curve([(128, 96), (138, 104), (132, 124), (128, 128), (124, 124), (118, 104)], 3))
    _lit(image, beak, (90, 84, 76), shade=0.5, light=0.5, soft=3, shine=0.4)
    _rim(image, image.getchannel("A"), (255, 240, 210), 0.45, 5)
    return image.crop(image.getbbox())


OWLS = {
    # Athena's little owl on Olympus Bolts, spotted grey-brown without tufts; Firefly Hollow's tawny owl; Howling
    # Ridge's great horned owl with orange eyes; Moonlit Pack's grey long-eared owl; Reaper's Night's black owl with
    # red eyes; Crystal Fox's snowy owl, white and flecked black; and Potion Tower's violet eagle-owl.
    "🦉‍🏛️": dict(plumage=(150, 128, 104), breast=(236, 226, 206), face=(236, 228, 212), tufts=False, flecks=(110, 90, 70),
                  branch=(118, 112, 70)),
    "🦉‍🌳": dict(plumage=(150, 90, 46), breast=(226, 182, 130), face=(214, 170, 118), eyes=((60, 40, 30), (14, 10, 8)),
                 tufts=False),
    "🦉‍🌄": dict(plumage=(120, 86, 56), eyes=((255, 180, 60), (220, 90, 10))),
    "🦉‍🌕": dict(plumage=(118, 116, 120), breast=(206, 204, 204), face=(214, 210, 206), flecks=(60, 58, 62),
                 eyes=((255, 150, 40), (200, 70, 10))),
    "🦉‍💀": dict(plumage=(48, 44, 52), breast=(96, 90, 100), face=(84, 78, 88), flecks=(24, 22, 28),
                 eyes=((255, 90, 70), (180, 20, 20)), branch=(60, 54, 50)),
    "🦉‍❄️": dict(plumage=(236, 238, 242), breast=(250, 250, 252), face=(255, 255, 255), flecks=(40, 40, 48), tufts=False,
                 eyes=((255, 236, 80), (236, 170, 20)), branch=(120, 100, 90)),
    "🦉‍🧪": dict(plumage=(116, 90, 140), breast=(210, 190, 220), face=(220, 206, 232), flecks=(70, 50, 90),
                 eyes=((200, 255, 120), (90, 200, 40))),
}


DEER = {
    # Santa's reindeer with his red nose and a red collar and bell; Sleigh Bells' darker reindeer in a green collar;
    # Frosty Dice's grey-white reindeer in a blue one; Frost Crown's white stag with antlers of silver; Howling
    # Ridge's red stag of the peaks; Moonlit Pack's grey-brown stag of the night; Crystal Fox's snow-white stag with
    # antlers of ice; Polar Lights' dark caribou with its pale mane; Frost Elephant's grey caribou; and Prairie
    # Stampede's tan mule deer.
    "🦌‍🎅": dict(coat=(150, 98, 60), nose=(220, 30, 30), collar=(200, 30, 36), tines=2),
    "🦌‍🔔": dict(coat=(112, 74, 46), dark=(60, 38, 24), collar=(120, 40, 30), tines=2, bells=4, bridle=(120, 40, 30)),
    "🦌‍🧣": dict(coat=(196, 190, 182), pale=(250, 250, 246), dark=(110, 104, 100), collar=(50, 110, 210), tines=2),
    "🦌‍👸": dict(coat=(236, 236, 240), pale=(255, 255, 255), dark=(150, 156, 176), antler=(214, 222, 236), tines=4),
    "🦌‍🌄": dict(coat=(170, 82, 44), pale=(236, 210, 176), dark=(84, 40, 22), tines=4),
    "🦌‍🌕": dict(coat=(120, 108, 100), pale=(214, 208, 200), dark=(50, 44, 44), antler=(200, 190, 170), tines=3),
    "🦌‍❄️": dict(coat=(232, 238, 246), pale=(255, 255, 255), dark=(140, 164, 196), antler=(170, 220, 250), tines=3),
    "🦌‍🧊": dict(coat=(96, 70, 50), pale=(246, 240, 226), dark=(46, 32, 24), mane=True, tines=3),
    "🦌‍🌨️": dict(coat=(150, 142, 132), pale=(244, 242, 236), dark=(80, 74, 70), mane=True, tines=2),
    "🦌‍🌾": dict(coat=(190, 150, 104), pale=(248, 236, 214), dark=(110, 80, 52), tines=2),
}


def _fur_strokes(image, mask, fur, middle_y):
    """A thick coat's locks: broad soft strokes that run out from the neck, each a shade with a light beside it, few
    enough that the coat reads at a symbol's size and stays smooth when a tall symbol shows it large."""
    size = image.size
    chance = paint._Chance(7)
    locks = []
    for y in range(20, SIDE, 15):
        for x in range(6, SIDE, 15):
            angle = math.atan2(y - middle_y, x - SIDE / 2)
            length = 11 + chance.next() * 7
            locks.append([(x, y), (x + math.cos(angle) * length, y + math.sin(angle) * length)])
    lines = paint.stroke(size, 2.6, *locks)
    paint.fill(image, paint.both(mask, paint.blurred(lines, 2)), darker(fur, 0.45), 0.45)
    paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(lines, -3, -3), 2.5)), lighter(fur, 0.4), 0.25)

MONKEY_FUR, MONKEY_FACE = (214, 150, 60), (238, 190, 150)


def monkey(fur=MONKEY_FUR, face=MONKEY_FACE, gold=GOLD, cloud=(250, 244, 230)):
    """The monkey of the peach mountain sitting up on a curl of cloud, turned three quarters to the light: golden fur
    in tufts, a heart of a bare face with a broad grin and bright eyes under a band of gold on its brow, round ears,
    a ripe peach held up in its near hand and its long tail curled up behind."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The cloud it sits on.
    puffs = functools.reduce(ImageChops.lighter, [_oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7) for x, y, r in
                                 ((middle - 70, 226, 44), (middle - 20, 232, 50), (middle + 40, 228, 46), (middle + 88, 222, 34))])
    _lit(image, puffs, cloud, shade=0.4, light=0.3, soft=8, shine=0.2)
    tail = _along(size, _trail([(middle + 50, 200), (middle + 112, 176), (middle + 118, 110), (middle + 90, 90),
                                (middle + 80, 112)], 6), [16] * 30)
    paint.shadow(image, tail, 3, 3, 0.45)
    _lit(image, tail, fur, shade=0.5, light=0.45, soft=5, shine=0.15)
    body = paint.polygon(size, _curve([(middle - 4, 120), (middle + 46, 134), (middle + 66, 180), (middle + 50, 222),
                                       (middle - 50, 222), (middle - 66, 180), (middle - 46, 134)], 6))
    paint.shadow(image, body, 5, 5, 0.5)
    _lit(image, body, fur, shade=0.5, light=0.45, soft=12, shine=0.14)
    belly = paint.both(body, _oval(size, middle - 34, 150, middle + 34, 226))
    _lit(image, belly, face, shade=0.4, light=0.25, soft=8, shine=0)
    _fur_strokes(image, paint.without(body, belly), fur, 120)
    # Its far arm on its knee; its near arm raised, holding up the peach.
    for path, widths in (([(middle + 40, 150), (middle + 60, 196), (middle + 30, 212)], [22, 20, 18]),):
        arm = _along(size, _trail(path, 6), widths * 5)
        _lit(image, arm, darker(fur, 0.08), shade=0.5, light=0.4, soft=5, shine=0.1)
    arm = _along(size, _trail([(middle - 40, 150), (middle - 76, 130), (middle - 86, 88)], 6), [22] * 15)
    paint.shadow(image, arm, 4, 4, 0.5)
    _lit(image, arm, fur, shade=0.5, light=0.45, soft=5, shine=0.15)
    peach = _oval(size, middle - 116, 40, middle - 62, 94)
    paint.shadow(image, peach, 3, 3, 0.45)
    paint.fill(image, peach, paint.radial(size, (255, 214, 150), (236, 96, 80)))
    _lit(image, peach, (246, 140, 100), shade=0.4, light=0.3, soft=8, shine=0.4)
    paint.fill(image, paint.both(peach, paint.stroke(size, 2, [(middle - 90, 44), (middle - 86, 66), (middle - 90, 92)])),
               darker((236, 96, 80), 0.3), 0.6)
    leaf = paint.polygon(size, _curve([(middle - 88, 44), (middle - 72, 22), (middle - 58, 26), (middle - 74, 44)], 3))
    _lit(image, leaf, (80, 160, 60), soft=3, shine=0.2)
    hand = _oval(size, middle - 102, 80, middle - 70, 104)
    _lit(image, hand, face, shade=0.45, light=0.3, soft=4, shine=0.1)
    # The head: round ears, fur in a ruff round a heart of bare face, a band of gold on its brow.
    for side in (-1, 1):
        ear = _oval(size, middle + side * 52 - 16, 56, middle + side * 52 + 16, 90)
        _lit(image, ear, face, shade=0.45, light=0.3, soft=4, shine=0.1)
    head = paint.polygon(size, _curve([(middle + 4, 12), (middle + 46, 26), (middle + 54, 74), (middle + 36, 118),
                                       (middle, 128), (middle - 38, 116), (middle - 52, 72), (middle - 40, 26)], 6))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit(image, head, fur, shade=0.5, light=0.45, soft=10, shine=0.14)
    _fur_strokes(image, head, fur, 76)
    bare = paint.polygon(size, _curve([(middle + 6, 46), (middle + 36, 56), (middle + 38, 92), (middle + 22, 118),
                                       (middle + 2, 122), (middle - 22, 116), (middle - 34, 90), (middle - 28, 56)], 5))
    _lit(image, bare, face, shade=0.45, light=0.35, soft=7, shine=0.2)
    band = paint.both(head, _box(size, 0, 34, SIDE, 44))
    paint.fill(image, band, paint.metal(size, gold))
    paint.fill(image, paint.both(band, _oval(size, middle - 3, 33, middle + 9, 45)), (200, 30, 40))
    for side in (-1, 1):
        x = middle + 4 + side * 15
        paint.fill(image, paint.blurred(_oval(size, x - 10, 62, x + 10, 82), 3), darker(face, 0.4), 0.5)
        creatures._eye(image, (x, 72), 5, (120, 70, 30))
    paint.fill(image, paint.stroke(size, 2, [(middle, 90), (middle + 2, 94)], [(middle + 8, 90), (middle + 6, 94)]),
               darker(face, 0.5), 0.8)
    grin = paint.polygon(size, _curve([(middle - 18, 100), (middle + 4, 104), (middle + 26, 98), (middle + 4, 114)], 4))
    paint.fill(image, grin, (120, 30, 40))
    paint.fill(image, paint.both(grin, _box(size, 0, 96, SIDE, 104)), (250, 246, 236))
    _rim(image, image.getchannel("A"), (255, 230, 180), 0.55, 5)
    return image.crop(image.getbbox())


RAVEN, RAVEN_SHEEN = (54, 56, 74), (120, 134, 210)


def raven_wing(plumage=RAVEN, sheen=RAVEN_SHEEN):
    """A raven's wing raised and spread up to the left from its shoulder at the right: long primaries fanned out from the hand at
    its tip, shorter secondaries hanging from the arm, and two rows of coverts over their roots along its leading
    edge, black with a sheen of `sheen` where the light catches them, where the set's one quill stood for a wing."""
    wide = SIDE * 3 // 2  # Drawn on a wider canvas, as the primaries reach far out, then fitted to the picture.
    size = (wide, wide)
    image = paint.canvas(*size)
    # The leading edge, from the shoulder up over the wrist and out to the hand.
    edge = [(350, 150), (300, 110), (240, 92), (190, 96), (146, 112)]

    def along(t):
        at = min(len(edge) - 2, int(t * (len(edge) - 1)))
        u = t * (len(edge) - 1) - at
        return tuple(a + (b - a) * u for a, b in zip(edge[at], edge[at + 1]))

    # From the shoulder out, each feather over the one before: secondaries hang down, primaries fan out to the left.
    count = 11
    for at in range(count):
        t = at / (count - 1)
        x, y = along(0.08 + 0.9 * t)
        angle = math.radians(92 + 62 * t ** 1.3)
        reach = 110 + 90 * t
        _feather(image, (x, y + 12), (x + reach * math.cos(angle), y + 12 + reach * math.sin(angle)), 40, plumage,
                 quill=darker(plumage, 0.5))
    # The coverts: two rows of small feathers over the roots, their lower edge scalloped into rounded tips.
    for depth, shade in ((52, 0.0), (30, 0.1)):
        tips = [along(k / 10) for k in range(11)]
        lower = [(x - 6, y + depth * (1 - 0.6 * k / 10) + (6 if k % 2 else 0)) for k, (x, y) in enumerate(tips)]
        band = paint.polygon(size, _curve([(x, y - 8) for x, y in tips] + lower[::-1], 3))
        paint.shadow(image, band, 3, 4, 0.45)
        _lit(image, band, lighter(plumage, shade), shade=0.55, light=0.45, soft=6, shine=0.18)
        cuts = paint.stroke(size, 2, *([(x, y), (x + 4, y - depth * 0.5)] for x, y in lower[1:-1:2]))
        paint.fill(image, paint.both(band, cuts), darker(plumage, 0.6), 0.6)
    # The sheen, caught along the upper edges of the feathers as a raven's plumage catches it.
    body = image.getchannel("A").point(lambda level: 255 if level > 128 else 0)
    paint.fill(image, paint.both(body, paint.without(body, paint.shifted(body, 4, 5))), sheen, 0.5)
    paint.fill(image, paint.both(body, paint.shifted(paint.falloff(size, 1.6), 60, -60)), sheen, 0.35)
    _rim(image, body, lighter(sheen, 0.4), 0.35, 4)
    # Raised, its tip up and out, on a canvas grown to hold it whole.
    image = image.rotate(-52, center=(300, 150), resample=Image.BICUBIC, expand=True)
    image = image.crop(image.getbbox())
    scale = SIDE / max(image.size)
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)


def painted():
    """The heroes above, by the glyph that a machine names for each, each given the portraits' last pass."""
    return {glyph: _finished(painter) for glyph, painter in {"👽": visitor, "🪽‍🌑": raven_wing, "👾": invader, "🧞": genie, "🎭": stage_masks, "🦹": robber, "🎫‍🪙": scratch_card, "🦇": night_bat, "🎃": lantern_pumpkin, "🎃‍👑": coach_pumpkin, "🐎": steed, "👷": prospector, "🧚": fairy, "👥": friends, "🐅": tiger,
        "🐘": elephant, "🦛": hippo, "🦓": zebra, "🐗": boar, "🦄": unicorn, "🐈‍⬛": sitting_cat, "🐈‍⬛‍🧹": functools.partial(sitting_cat, sheen=(150, 120, 200), familiar=True), "🐐": goat, "🐔": hen, "🌈": rainbow,
        "🦒": giraffe, "🐂": ox, "🦘": kangaroo, "🦍": gorilla, "🦧": orangutan, "🌳‍🪙": coin_tree, "🌳‍🏯": fortune_tree, "🌳‍✨": hollow_oak, "🌳‍🍎": apple_tree,
        "🐼": panda, "🦏": rhino, "🦣": mammoth, "🦅": eagle, "🐨": koala, "🦅‍⚡": thunderbird, "🪶‍⚡": storm_plume, "🪙‍⚡": thunder_coin,
        "🦜‍🏴‍☠️": functools.partial(parrot, hat=PIRATE_HAT, earring=GOLD),
        "🦜‍🌿": functools.partial(parrot, (44, 156, 70), (30, 96, 190), (60, 170, 90), (230, 40, 40)), "🎎‍🌸": hina_dolls,
        # Sun Queen's asp of gold and lapis, and Emerald Lock's serpent coiled round its lock.
        "🐍‍🌞": asp, "🐍‍🔒": lock_serpent, "🐍‍🌵": rattlesnake,
        # The tomb's cobra, black banded and hooded in turquoise, its hood lined with gold.
        "🐍‍🏺": functools.partial(asp, GOLD, (30, 160, 160), (236, 200, 40), hide=(56, 50, 64)),
        # The desert's horned viper, in the sand's own colour, blotched darker; the gorgon's serpent, turned to stone
        # with eyes still alight; the jungle's python, green banded in gold; the board game's, red striped in yellow.
        "🐍‍⏳": functools.partial(rattlesnake, (226, 196, 140), (176, 126, 74), (250, 170, 40), False, (210, 180, 130)),
        "🐍‍🗿": functools.partial(rattlesnake, (150, 156, 142), (104, 110, 98), (120, 255, 150), False,
                                  rim=(220, 230, 210)),
        "🐍‍🌿": functools.partial(rattlesnake, (40, 130, 60), (214, 180, 40), (255, 120, 30), False,
                                  rim=(210, 255, 190)),
        "🐍‍🎲": functools.partial(rattlesnake, (228, 58, 44), (255, 208, 40), (255, 255, 210), False,
                                  rim=(255, 220, 200)),
        # The snakes that end a bonus game, each of its machine's world, where all were the set's green one: the
        # bazaar's cobra risen from the lamps, black banded and hooded in red; the sea serpent of the north under
        # horns of bone, grey-green banded darker with eyes lit by the storm; the prairie's diamondback, dark and
        # rattling in pale bands; the jungle's golden viper, banded black and horned with lashes; and the tomb's
        # cobra in the colour of its urns' clay.
        "🐍‍🪔": functools.partial(asp, GOLD, (196, 34, 40), (255, 214, 60), hide=(52, 40, 36)),
        "🐍‍🌊": functools.partial(rattlesnake, (84, 124, 118), (34, 60, 66), (130, 220, 255), False, (226, 218, 196),
                                  rim=(190, 230, 255)),
        "🐍‍👢": functools.partial(rattlesnake, (98, 84, 60), (230, 208, 160), (250, 150, 40)),
        "🐍‍🥥": functools.partial(rattlesnake, (240, 200, 44), (46, 34, 22), (60, 200, 80), False, (250, 220, 90),
                                  rim=(255, 246, 200)),
        "🐍‍⚱️": functools.partial(asp, (214, 170, 80), (150, 70, 40), (40, 200, 190), hide=(200, 150, 100)), "🦊": fox, "🐻": bear, "🦋": butterfly,
        "🌳‍🌾": acacia, "🦩": flamingo, "🐧": penguin, "🐙": octopus, "🐺‍🌕": wolf,
        # Werewolf Moon's werewolf, howling as the wolf does in a rough brown coat darker along its nape, its eyes burning
        # red.
        "🐺‍🧔": functools.partial(wolf, (104, 70, 52), (196, 160, 128), (36, 22, 18), ((255, 120, 80), (200, 24, 16))),
        # Midnight Claw's black wolf with eyes of ice, its black bear and its boar of the night wood; Howling Ridge's
        # grey wolf of the peaks, pale and frosted at the ruff; and Storm Totem's red wolf of the canyon, rust-coated
        # with eyes like embers.
        "🐺‍🌑": functools.partial(wolf, (50, 54, 68), (140, 148, 166), (14, 14, 22), ((214, 240, 255), (80, 150, 230))),
        "🐻‍🌑": functools.partial(bear, (44, 38, 40), (176, 138, 100)),
        "🐗‍🌑": functools.partial(boar, (66, 56, 56), (178, 126, 120)),
        "🐺‍🌄": functools.partial(wolf, (150, 144, 136), (244, 242, 236), (62, 58, 60), ((190, 230, 120), (120, 170, 40))),
        "🐺‍🔥": functools.partial(wolf, (172, 98, 54), (240, 212, 176), (64, 34, 24), ((255, 226, 110), (236, 120, 20))),
        # A wolf of its own for each machine that showed the set's: Polar Lights' white wolf of the ice, shaded blue;
        # Moonlit Pack's is the grey wolf that howls beside its reels; Frost Elephant's slate-blue wolf of the tundra
        # with eyes of ice; Wolf Totem's cream spirit wolf with turquoise eyes; Viking Axes' warm grey-brown wolf of
        # the fjords; Red Hood Woods' big bad wolf, a sly purple-grey with yellow eyes; and Prairie Stampede's
        # tawny coyote-coloured wolf of the plains.
        # The feathers of the machines that showed the set's one: Howling Ridge's barred eagle feather, Storm Totem's
        # red hawk's, Totem Drums' white one tipped in black, Wolf Totem's wild of turquoise, Prairie Stampede's tawny
        # one, Robin's Purse's green goose fletching and Phoenix Rising's of fire.
        **{glyph: functools.partial(feather, *colors) for glyph, colors in FEATHERS.items()},
        **{glyph: functools.partial(deer, **fields) for glyph, fields in DEER.items()},
        **{glyph: functools.partial(owl, **fields) for glyph, fields in OWLS.items()},
        "🐺‍❄️": functools.partial(wolf, (228, 234, 242), (255, 255, 255), (132, 150, 178), ((255, 214, 90), (214, 130, 20))),
        "🐺‍🌨️": functools.partial(wolf, (112, 128, 152), (222, 232, 244), (40, 50, 70), ((176, 232, 255), (60, 140, 220))),
        "🐺‍🪶": functools.partial(wolf, (212, 196, 170), (255, 250, 236), (118, 94, 68), ((130, 226, 230), (30, 150, 170))),
        "🐺‍⛵": functools.partial(wolf, (124, 110, 94), (230, 220, 202), (42, 34, 28), ((255, 236, 150), (226, 170, 30))),
        "🐺‍👧": functools.partial(wolf, (92, 82, 100), (200, 188, 202), (30, 24, 36), ((250, 246, 90), (196, 196, 20))),
        "🐺‍🌾": functools.partial(wolf, (176, 124, 76), (240, 216, 176), (86, 56, 34), ((255, 200, 120), (200, 100, 30))),
        "🐒": monkey, "🐏": functools.partial(goat, (178, 132, 90), (226, 204, 160), curled=True, bearded=False),
        # The tiger's head face on, as Tiger Dawn's wild and the other machines that name it show it.
        "🐯": creatures.tiger,
        # Tiger Dawn's wild, the white tiger, told at a glance from the orange tiger of its best symbol.
        "🐯‍⬜": functools.partial(creatures.tiger, (238, 236, 230)),
        # Leaf Spirit's fairy, in the colours of the woods' fall.
        "🧚‍🍂": functools.partial(fairy, (190, 84, 36), (222, 156, 38), (250, 246, 200))}.items()}
