"""People of the themes, where the set draws one only as a face, or as a person of today where a theme wants one of
its own time, or with a round face that would read as a face in a costume: painted here whole, in the set's lit
manner (a chess piece, a portrait with a face of its own). Each is judged at the size of a symbol, 60 to 140 points,
where what reads is the silhouette and the colours of its dress, and each stands about as wide as tall, as the set's
people do, so that it fills a cell as large as they."""

import functools
import math

from PIL import Image, ImageChops, ImageEnhance, ImageFilter

from . import paint
from .colors import GOLD, INK, SILVER, WHITE, darker, lighter, mix

SIDE = 256  # The set's pictures are this many points square; the figures below are placed on that grid.


def _channels(picture):
    """Hue, saturation and value (each 0 to 255, hue once round the circle) and alpha of a picture."""
    hue, saturation, value = picture.convert("RGB").convert("HSV").split()
    return hue, saturation, value, picture.getchannel("A")


def _band(channel, low, high):
    """The mask of the pixels whose channel lies between two levels; a hue band may wrap past red."""
    if low <= high:
        return channel.point(lambda level: 255 if low <= level <= high else 0)
    return channel.point(lambda level: 255 if level >= low or level <= high else 0)


def _degrees(hue):
    return round(hue % 360 * 256 / 360) % 256


def _hues(picture, low, high, saturation=70, value=0):
    """The mask of the picture's clearly coloured pixels between two hues, in degrees."""
    h, s, v, _ = _channels(picture)
    return paint.both(_band(h, _degrees(low), _degrees(high)),
                      paint.both(_band(s, saturation, 255), _band(v, value, 255)))


def _box(size, left, top, right, bottom):
    """The mask of a rectangle, on the set's grid."""
    mask = Image.new("L", size)
    mask.paste(255, (round(left), round(top), round(right), round(bottom)))
    return mask


def _dyed(picture, mask, hue, saturation, value):
    """The picture with its pixels under a mask dyed one hue: their saturation set, and their value scaled, so that the
    set's light and shade stay on the new cloth."""
    h, s, v, alpha = _channels(picture)
    dyed = Image.merge("HSV", (h.point(lambda level: _degrees(hue)),
                               s.point(lambda level: round(saturation * 255)),
                               v.point(lambda level: min(255, round(level * value))))).convert("RGBA")
    dyed.putalpha(alpha)
    out = picture.copy()
    out.paste(dyed, (0, 0), mask)
    return out


def _ermine(size, mask, spots):
    """White fur through a mask, with the black tips of ermine tails dotted on it."""
    image = paint.canvas(*size)
    paint.fill(image, mask, paint.gradient(size, WHITE, (236, 232, 244), (204, 198, 222)))
    for x, y in spots:
        paint.fill(image, paint.both(mask, paint.ellipse(size, (x - 3, y - 5, size[0] - x - 3, size[1] - y - 5))),
                   INK, 0.9)
    return image


# Portraits painted whole, where a person drawn from the set's parts would keep its round head and read as a face in
# a costume: a bust lit from the upper left as the set's pictures are, its head of a person's proportions over a neck
# and shoulders, its features small in it, each of its shapes shaded towards its far edge and lit along its near one.

def _oval(size, left, top, right, bottom):
    """The mask of an ellipse in a box, on the grid of the picture."""
    return paint.ellipse(size, (left, top, size[0] - right, size[1] - bottom))


def _lit(image, mask, color, shade=0.55, light=0.4, soft=7, shine=0.22):
    """Fills a shape in a colour lit from the upper left: lighter at its top, shaded along its lower right edge, lit
    along its upper left one, with a soft shine there."""
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    ramp = Image.new("RGB", image.size, darker(color, 0.3))
    ramp.paste(paint.gradient((right - left, bottom - top), lighter(color, 0.2), color, darker(color, 0.28))
               .convert("RGB"), (left, top))
    paint.fill(image, mask, ramp)
    far = paint.both(mask, ImageChops.invert(paint.blurred(paint.shifted(mask, -soft, -soft), soft)))
    paint.fill(image, far, darker(color, 0.6), shade)
    near = paint.both(mask, ImageChops.invert(paint.blurred(paint.shifted(mask, soft * 0.6, soft * 0.6), soft)))
    paint.fill(image, near, lighter(color, 0.55), light)
    if shine:
        width, height = right - left, bottom - top
        spot = _oval(image.size, left + width * 0.12, top + height * 0.08, right - width * 0.5,
                     bottom - height * 0.55)
        paint.fill(image, paint.both(mask, paint.blurred(spot, max(2, width / 10))), WHITE, shine)


def _head(size, middle, top, width, height, jaw=0.7, turn=0.0):
    """The mask of a head of a grown person's build: a dome over the temples, widest at the cheekbones, the cheek drawn
    in below them to the corner of a jaw `jaw` as wide, and a chin of its own under it; a head turned to the light by
    `turn` (0 to 1) carries its chin and jaw towards the light, its near cheekbone standing out."""
    # Down the face from its top (0) to its chin (1), how far each side stands out from the middle, in half widths.
    chin = 0.2 + 0.14 * jaw
    profile = ((0.0, 0.0), (0.03, 0.44), (0.1, 0.74), (0.22, 0.92), (0.38, 0.99), (0.52, 1.0), (0.64, 0.95),
               (0.75, 0.5 + 0.42 * jaw), (0.85, 0.2 + 0.66 * jaw), (0.93, chin + 0.14), (0.98, chin), (1.0, 0.0))
    points = []
    for side in (-1, 1):
        for down, across in (profile if side > 0 else reversed(profile)):
            if across == 0 and side < 0:
                continue
            x = middle + side * across * width / 2
            if turn:
                x -= turn * width * 0.1 * max(0.0, (down - 0.45) / 0.55) ** 0.8
                if side < 0:
                    x -= turn * width * 0.05 * math.exp(-((down - 0.55) / 0.14) ** 2)
            points.append((x, top + down * height))
    return paint.polygon(size, _curve(points, 4))


def _warm_shade(tone, amount=0.4):
    """The colour of skin in shade: deeper and warmer, as light through skin is, where mixing in ink would grey it;
    a skin cooler than it is warm (a vampire's pallor, a genie's blue) deepens to violet instead."""
    return mix(tone, (96, 34, 40) if tone[0] >= tone[2] else (54, 30, 84), amount)


def _skin(image, mask, tone):
    """Skin through a mask, lit from the upper left, its shade warm."""
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    ramp = Image.new("RGB", image.size, _warm_shade(tone, 0.3))
    ramp.paste(paint.gradient((right - left, bottom - top), lighter(tone, 0.14), tone, _warm_shade(tone, 0.22))
               .convert("RGB"), (left, top))
    paint.fill(image, mask, ramp)
    far = paint.both(mask, ImageChops.invert(paint.blurred(paint.shifted(mask, -8, -8), 6)))
    paint.fill(image, far, _warm_shade(tone, 0.62), 0.5)
    near = paint.both(mask, ImageChops.invert(paint.blurred(paint.shifted(mask, 5, 5), 5)))
    paint.fill(image, near, lighter(tone, 0.45), 0.3)


def _curve(points, steps=8):
    """The points of a smooth closed curve through points (a Catmull-Rom spline), for a polygon's mask."""
    out = []
    count = len(points)
    for at in range(count):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = (points[(at + k) % count] for k in (-1, 0, 1, 2))
        for step in range(steps):
            t = step / steps
            out.append(tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                                    + (3 * b - a - 3 * c + d) * t * t * t)
                             for a, b, c, d in ((x0, x1, x2, x3), (y0, y1, y2, y3))))
    return out


def _along(size, path, widths):
    """The mask of a body laid along a path, `widths` wide at its points in turn: an arm, a tail, a lock of hair."""
    left, right = [], []
    for at, ((x, y), width) in enumerate(zip(path, widths)):
        (ax, ay), (bx, by) = path[max(0, at - 1)], path[min(len(path) - 1, at + 1)]
        length = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / length, (bx - ax) / length
        left.append((x + nx * width / 2, y + ny * width / 2))
        right.append((x - nx * width / 2, y - ny * width / 2))
    return paint.polygon(size, _curve(left + right[::-1], 4))


def _eyes(image, middle, level, apart, width, iris, brow=None, frown=0.0, liner=None, open_=1.0, turn=0.0,
          tone=None):
    """Two eyes `apart` either side of the middle at a level, each a shape with lids: an almond whose outer corner
    lifts, its white shaded under the upper lid, the iris half hidden by that lid with its pupil and a small light, a
    heavy dark line along the upper lid (drawn out at the outer corner as a liner where one is given), the fold of the
    lid above it, a lower lid, and a brow over each, its inner end lowered by `frown`. In a face turned to the light
    by `turn` the far eye is drawn narrower and nearer the middle, as it is foreshortened. `tone` is the skin's, for
    the lids' folds."""
    size = image.size
    skin = tone or (226, 170, 140)
    fold = _warm_shade(skin, 0.55)
    near_width = width
    for side in (-1, 1):
        far = side > 0 and turn
        width = near_width * (1 - 0.3 * turn) if far else near_width
        high = width * 0.25 * open_
        x = middle + side * apart * (1 - 0.22 * turn if far else 1)
        inner, outer = x - side * width * 0.5, x + side * width * 0.52
        lift = high * 0.28  # The outer corner stands a little higher than the inner.
        upper = [(inner, level), (x - side * width * 0.12, level - high), (x + side * width * 0.22, level - high * 0.9),
                 (outer, level - lift)]
        lower = [(outer, level - lift), (x + side * width * 0.12, level + high * 0.55),
                 (x - side * width * 0.2, level + high * 0.5)]
        white = paint.polygon(size, _curve([*upper, *lower[1:]], 6))
        # The socket round it, in shade, and the lid's plane above it, a fold of skin.
        lid = paint.polygon(size, _curve([(inner - side * width * 0.04, level - high * 0.2),
                                          (x - side * width * 0.14, level - high * 2.0),
                                          (x + side * width * 0.28, level - high * 1.8),
                                          (outer + side * width * 0.06, level - lift - high * 0.3),
                                          *reversed(upper[1:3])], 5))
        paint.fill(image, paint.blurred(lid, 1.2), fold, 0.35)
        paint.fill(image, white, (228, 218, 210))
        radius = width * 0.27
        cx, cy = x - side * width * 0.02 + (turn * width * 0.06 if turn else 0), level - high * 0.12
        ball = _oval(size, cx - radius, cy - radius, cx + radius, cy + radius)
        seen = paint.both(white, ball)
        paint.fill(image, seen, paint.gradient(size, darker(iris, 0.45), iris, lighter(iris, 0.25)))
        ring = paint.without(ball, _oval(size, cx - radius * 0.78, cy - radius * 0.78, cx + radius * 0.78,
                                         cy + radius * 0.78))
        paint.fill(image, paint.both(white, ring), darker(iris, 0.6), 0.85)
        paint.fill(image, paint.both(white, _oval(size, cx - radius * 0.42, cy - radius * 0.42, cx + radius * 0.42,
                                                  cy + radius * 0.42)), INK)
        # The upper lid's shade falls over the top of the white and the iris.
        shade = paint.both(white, ImageChops.invert(paint.blurred(paint.shifted(white, 0, high * 0.75), 1.2)))
        paint.fill(image, shade, _warm_shade(skin, 0.75), 0.55)
        light = max(0.8, radius * 0.2)
        paint.fill(image, paint.both(white, _oval(size, cx - radius * 0.5 - light, cy - radius * 0.2 - light,
                                                  cx - radius * 0.5 + light, cy - radius * 0.2 + light)), WHITE, 0.8)
        # The lash line: heavy along the upper lid, heaviest past the middle, thinning into the corners.
        lash = [(inner, level + high * 0.05), (x - side * width * 0.12, level - high * 1.02),
                (x + side * width * 0.22, level - high * 0.95), (outer, level - lift)]
        if liner:
            lash.append((outer + side * width * 0.3, level - lift - high * 0.7))
        heavy = max(1.8, width * (0.19 if liner else 0.16))
        paint.fill(image, paint.stroke(size, heavy * 0.55, lash), liner or INK, 0.9)
        paint.fill(image, paint.stroke(size, heavy, lash[1:4]), liner or INK, 0.9)
        crease = [(inner + side * width * 0.05, level - high * 1.35), (x - side * width * 0.08, level - high * 1.9),
                  (x + side * width * 0.3, level - high * 1.7), (outer, level - lift - high * 0.55)]
        paint.fill(image, paint.blurred(paint.stroke(size, max(1, width * 0.07), crease), 0.6), _warm_shade(skin, 0.8),
                   0.5)
        paint.fill(image, paint.blurred(paint.stroke(size, max(1, width * 0.05), [(inner, level - high * 1.1),
                                                                                 (x, level - high * 1.45)]), 0.6),
                   lighter(skin, 0.4), 0.35)  # The light on the lid's fold.
        paint.fill(image, paint.blurred(paint.stroke(size, max(1, width * 0.07), lower), 0.6), _warm_shade(skin, 0.7),
                   0.55)
        under = [(x - side * width * 0.25, level + high * 1.05), (x + side * width * 0.2, level + high * 1.0)]
        paint.fill(image, paint.blurred(paint.stroke(size, max(1, width * 0.06), under), 0.8), lighter(skin, 0.5),
                   0.35)
        if brow:  # Full at its inner end and thinning out past the eye's outer corner.
            arch = [(inner - side * width * 0.1, level - high - width * 0.3 + frown),
                    (x - side * width * 0.02, level - high - width * 0.44),
                    (outer + side * width * 0.16, level - high - width * 0.3 - frown * 0.2)]
            thick = 0.1 if liner else 0.15  # A lined eye's brow is plucked finer.
            paint.fill(image, paint.blurred(paint.stroke(size, width * thick, arch), 0.6), brow)
            paint.fill(image, paint.blurred(paint.stroke(size, width * thick * 1.7, arch[:2]), 0.8), brow, 0.85)


def _nose(image, middle, top, bottom, tone, turn=0.0):
    """A nose modelled in planes lit from the upper left: its bridge lit, its far side a plane of shade from the
    inner brow to the wing of the nostril, the tip caught in light, the nostrils' dark under it and the shade it casts
    down and away on the lip; turned to the light, its near edge is drawn against the cheek beyond it."""
    size = image.size
    length = bottom - top
    tip = middle - length * 0.16 * turn
    shade = _warm_shade(tone, 0.55)
    side = paint.polygon(size, _curve([(middle + length * 0.02, top - length * 0.1),
                                       (middle + length * 0.16, top + length * 0.3),
                                       (tip + length * 0.3, bottom - length * 0.06),
                                       (tip + length * 0.12, bottom + length * 0.04),
                                       (tip + length * 0.06, bottom - length * 0.3),
                                       (middle - length * 0.02, top + length * 0.25)], 4))
    paint.fill(image, paint.blurred(side, 1.2), shade, 0.45 + 0.15 * turn)
    if turn:
        ridge = paint.stroke(size, max(1.2, length * 0.05), [(middle - length * 0.02, top),
                                                             (tip - length * 0.04, bottom - length * 0.12),
                                                             (tip - length * 0.02, bottom)])
        paint.fill(image, paint.blurred(ridge, 0.7), _warm_shade(tone, 0.7), 0.5)
    bridge = paint.stroke(size, max(1.2, length * 0.08), [(middle - length * 0.05, top + length * 0.1),
                                                         (tip - length * 0.06, bottom - length * 0.3)])
    paint.fill(image, paint.blurred(bridge, 1.2), lighter(tone, 0.45), 0.35)
    cast = paint.polygon(size, _curve([(tip - length * 0.16, bottom + length * 0.06),
                                       (tip + length * 0.36, bottom + length * 0.02),
                                       (tip + length * 0.3, bottom + length * 0.22),
                                       (tip + length * 0.02, bottom + length * 0.2)], 4))
    paint.fill(image, paint.blurred(cast, 1.2), shade, 0.4)
    for x, width in ((tip - length * 0.13, 0.09), (tip + length * 0.15, 0.1)):
        nostril = _oval(size, x - length * width, bottom - length * 0.03, x + length * width, bottom + length * 0.06)
        paint.fill(image, paint.blurred(nostril, 0.7), _warm_shade(tone, 0.85), 0.75)
    wing = paint.stroke(size, max(1, length * 0.05), [(tip + length * 0.26, bottom - length * 0.16),
                                                      (tip + length * 0.3, bottom - length * 0.02),
                                                      (tip + length * 0.2, bottom + length * 0.04)])
    paint.fill(image, paint.blurred(wing, 0.6), _warm_shade(tone, 0.75), 0.6)
    paint.fill(image, paint.blurred(_oval(size, tip - length * 0.12, bottom - length * 0.24, tip + length * 0.04,
                                          bottom - length * 0.08), 1.2), WHITE, 0.45)


def _grin(image, middle, level, width, lips, tone):
    """A mouth open in a broad smile: its corners drawn up into the cheeks, the dark of the mouth under a row of upper
    teeth and over the tongue, the lips round it, and the folds of the smile from the nose's wings to its corners."""
    size = image.size
    half = width / 2
    edge = [(middle - half, level - width * 0.16), (middle - half * 0.55, level + width * 0.2),
            (middle, level + width * 0.3), (middle + half * 0.55, level + width * 0.2),
            (middle + half, level - width * 0.16), (middle, level - width * 0.05)]
    opening = paint.polygon(size, _curve(edge, 4))
    paint.fill(image, opening, (86, 22, 34))
    teeth = paint.both(opening, _box(size, 0, level - width * 0.2, size[0], level + width * 0.06))
    paint.fill(image, teeth, (246, 240, 232))
    paint.fill(image, paint.both(teeth, paint.blurred(_box(size, 0, level - width * 0.2, size[0], level - width * 0.1),
                                                      1)), (150, 110, 110), 0.35)  # The upper lip's shade on them.
    tongue = paint.both(opening, _oval(size, middle - half * 0.45, level + width * 0.12, middle + half * 0.45,
                                       level + width * 0.4))
    paint.fill(image, tongue, (196, 70, 86))
    upper = paint.stroke(size, max(1.5, width * 0.08), [(middle - half * 1.04, level - width * 0.2),
                                                        (middle - half * 0.5, level - width * 0.1),
                                                        (middle, level - width * 0.06),
                                                        (middle + half * 0.5, level - width * 0.1),
                                                        (middle + half * 1.04, level - width * 0.2)])
    paint.fill(image, paint.without(upper, opening), darker(lips, 0.2), 0.9)
    lower = paint.without(paint.stroke(size, max(2, width * 0.14), [(middle - half * 0.55, level + width * 0.24),
                                                                    (middle, level + width * 0.34),
                                                                    (middle + half * 0.55, level + width * 0.24)]),
                          opening)
    paint.fill(image, lower, lips)
    paint.fill(image, paint.blurred(paint.without(lower, paint.shifted(lower, 0, 2)), 1), WHITE, 0.25)
    paint.fill(image, paint.stroke(size, 1.2, edge[:5]), (60, 14, 24), 0.8)
    shade = _warm_shade(tone, 0.6)
    for side in (-1, 1):  # The folds of the smile.
        fold = paint.stroke(size, max(1.2, width * 0.06), [(middle + side * half * 0.9, level - width * 0.65),
                                                           (middle + side * half * 1.25, level - width * 0.3),
                                                           (middle + side * half * 1.15, level + width * 0.02)])
        paint.fill(image, paint.blurred(fold, 1), shade, 0.55)


def _mouth(image, middle, level, width, lips, smile=0.25):
    """Lips parted on a line that turns up by `smile`: the upper one a shade darker, its bow dipped at the middle,
    the lower one fuller and lit."""
    size = image.size
    upper = paint.polygon(size, _curve([(middle - width * 0.42, level - width * smile * 0.45),
                                        (middle - width * 0.16, level - width * 0.16), (middle, level - width * 0.1),
                                        (middle + width * 0.16, level - width * 0.16),
                                        (middle + width * 0.42, level - width * smile * 0.45),
                                        (middle, level + width * 0.02)], 4))
    paint.fill(image, paint.blurred(upper, 0.6), darker(lips, 0.22), 0.9)
    lower = _oval(size, middle - width * 0.36, level - width * 0.05, middle + width * 0.36, level + width * 0.24)
    paint.fill(image, lower, lips)
    paint.fill(image, paint.both(lower, paint.blurred(paint.shifted(lower, 0, -width * 0.1), 1.5)),
               darker(lips, 0.3), 0.35)
    paint.fill(image, paint.blurred(_oval(size, middle - width * 0.2, level + width * 0.02, middle + width * 0.05,
                                          level + width * 0.14), 1), WHITE, 0.3)
    line = [(middle - width / 2, level - width * smile * 0.5), (middle, level + width * 0.02),
            (middle + width / 2, level - width * smile * 0.5)]
    paint.fill(image, paint.stroke(size, max(1.5, width * 0.09), line), darker(lips, 0.55))


def _cheeks(image, middle, level, apart, radius, color, opacity=0.35):
    size = image.size
    for side in (-1, 1):
        x = middle + side * apart
        paint.fill(image, paint.blurred(_oval(size, x - radius, level - radius * 0.7, x + radius, level + radius * 0.7),
                                        radius * 0.6), color, opacity)


def _ears(image, middle, level, apart, height, tone):
    for side in (-1, 1):
        _ear(image, middle + side * apart, level, height, tone)


def _ear(image, x, level, height, tone):
    ear = _oval(image.size, x - height * 0.3, level - height / 2, x + height * 0.3, level + height / 2)
    _lit(image, ear, darker(tone, 0.08), shade=0.5, light=0.2, soft=3, shine=0)


def _neck(image, middle, top, bottom, width, tone):
    """A neck, its sides in shade and the jaw's shade cast across its top."""
    size = image.size
    neck = paint.rounded(size, width * 0.3, (middle - width / 2, top, size[0] - middle - width / 2, size[1] - bottom))
    _skin(image, neck, _warm_shade(tone, 0.08))
    sides = paint.both(neck, ImageChops.invert(paint.blurred(_box(size, middle - width * 0.3, 0, middle + width * 0.2,
                                                                      size[1]), width * 0.12)))
    paint.fill(image, sides, _warm_shade(tone, 0.6), 0.4)
    paint.fill(image, paint.both(neck, paint.blurred(_box(size, 0, top - 10, size[0], top + 18), 3)),
               _warm_shade(tone, 0.7), 0.5)


def _features(middle, width, turn):
    """Where the features of a face `width` wide stand across it, turned to the light by `turn`: a portrait lays its
    beard, mask or moustache there."""
    return middle - turn * width * 0.11


def _face(image, middle, top, width, height, tone, iris, brow, lips, jaw=0.7, frown=0.0, liner=None, blush=None,
          turn=0.0, grin=False):
    """A face over its neck: the head, its ears, eyes, brows, nose, cheeks and mouth, modelled in planes, lit from the
    upper left and drawn round in a line of its own shade. Hair, beards and hats are laid over it by each portrait. A
    face turned to the light by `turn` (0 to 1) has its features carried towards the near side and its far ear alone
    showing; one that grins opens its mouth in a broad smile. Returns the mask of the head."""
    size = image.size
    head = _head(size, middle, top, width, height, jaw, turn)
    if turn:
        _ear(image, middle + width * 0.47, top + height * 0.52, height * 0.22, tone)
    else:
        _ears(image, middle, top + height * 0.52, width * 0.47, height * 0.22, tone)
    paint.fill(image, paint.blurred(paint.shifted(head, width * 0.04, height * 0.05), 2), _warm_shade(tone, 0.85),
               0.55)  # The head's shade cast down and away on the neck.
    _skin(image, head, tone)
    level = top + height * 0.48
    _modelled(image, head, middle, top, width, height, tone, turn)
    features = _features(middle, width, turn)
    if blush:
        _cheeks(image, features, top + height * 0.64, width * 0.27, width * 0.12, blush, 0.1)
    _eyes(image, features, level, width * 0.2, width * 0.2, iris, brow, frown, liner, turn=turn, tone=tone)
    _nose(image, features - turn * width * 0.03, level + height * 0.02, top + height * 0.69, tone, turn)
    if grin:
        _grin(image, features - turn * width * 0.02, top + height * 0.8, width * 0.36 * (1 - 0.1 * turn), lips, tone)
    else:
        _mouth(image, features - turn * width * 0.02, top + height * 0.81, width * 0.29 * (1 - 0.1 * turn), lips)
    _contour(image, head, tone)
    return head


def _contour(image, head, tone):
    """The head drawn round in a line of its own deepest shade, heavier along its far and lower edges, and lit along
    its near upper one, as the reels' pictures are drawn."""
    line = _warm_shade(tone, 0.85)
    paint.fill(image, paint.without(head, paint.shifted(head, 1.6, 1.6)), line, 0.55)
    paint.fill(image, paint.without(head, paint.shifted(head, -2.2, -2.2)), line, 0.8)
    paint.fill(image, paint.blurred(paint.without(head, paint.shifted(head, 3, 3)), 1.5), lighter(tone, 0.6), 0.45)


def _modelled(image, head, middle, top, width, height, tone, turn=0.0):
    """The planes of a face lit from the upper left, laid as shapes with an edge rather than soft stains: the far side
    turned into shade along a line from the temple down past the cheekbone to the chin, the hollow under each
    cheekbone, the sockets under the brow, the plane under the jaw and the lip; and light on the brow, the near
    cheekbone and the chin, so that it reads as a head and not a smooth disc. A face turned to the light has its
    planes carried with its features, and a broader far side in shade."""
    size = image.size
    shade, deep, light = _warm_shade(tone, 0.42), _warm_shade(tone, 0.62), lighter(tone, 0.42)
    features = _features(middle, width, turn)
    # The far side: everything beyond a line down the face, turned into shade.
    edge = features + width * (0.3 - 0.1 * turn)
    far = paint.polygon(size, _curve([(edge, top - height * 0.05), (edge + width * 0.05, top + height * 0.3),
                                      (edge - width * 0.02, top + height * 0.5),
                                      (edge - width * 0.08, top + height * 0.72),
                                      (features + width * 0.1, top + height * 0.96), (middle + width, top + height),
                                      (middle + width, top - height * 0.1)], 4))
    paint.fill(image, paint.both(head, paint.blurred(far, 1.5)), shade, 0.55 + 0.12 * turn)
    # The hairline's shade across the top of the brow, where hair or a hat is laid over it.
    paint.fill(image, paint.both(head, paint.blurred(_box(size, 0, top - height, size[0], top + height * 0.2),
                                                     height * 0.06)), deep, 0.35)
    paint.fill(image, paint.both(head, ImageChops.invert(paint.blurred(paint.shifted(head, -width * 0.1, 0),
                                                                       width * 0.06))), deep, 0.3)
    level = top + height * 0.48
    for side, depth in ((-1, 0.22), (1, 0.34)):
        x = features + side * width * 0.2
        # The socket under the brow, deepest beside the bridge of the nose.
        socket = paint.polygon(size, _curve([(features + side * width * 0.04, level - height * 0.1),
                                             (x + side * width * 0.14, level - height * 0.09),
                                             (x + side * width * 0.16, level + height * 0.02),
                                             (features + side * width * 0.05, level + height * 0.04)], 4))
        paint.fill(image, paint.both(head, paint.blurred(socket, width * 0.03)), deep, depth * 1.3)
        # The hollow under the cheekbone, a wedge from the ear towards the corner of the mouth.
        hollow = paint.polygon(size, _curve([(features + side * width * 0.44, top + height * 0.6),
                                             (features + side * width * 0.2, top + height * 0.74),
                                             (features + side * width * 0.24, top + height * 0.8),
                                             (features + side * width * 0.44, top + height * 0.72)], 4))
        paint.fill(image, paint.both(head, paint.blurred(hollow, width * 0.025)), deep, depth * 1.1)
    # The plane under the jaw and chin, turned down from the light.
    under = paint.both(head, ImageChops.invert(paint.blurred(paint.shifted(head, width * 0.02, -height * 0.07),
                                                             height * 0.02)))
    paint.fill(image, paint.both(under, _box(size, 0, top + height * 0.7, size[0], size[1])), deep, 0.5)
    under_lip = _oval(size, features - width * 0.1, top + height * 0.86, features + width * 0.1, top + height * 0.9)
    paint.fill(image, paint.both(head, paint.blurred(under_lip, 1.2)), deep, 0.4)
    # Light on the brow, along the near cheekbone, down the near temple and on the chin.
    brow = paint.polygon(size, _curve([(features - width * 0.3, level - height * 0.2),
                                       (features + width * 0.1, level - height * 0.24),
                                       (features + width * 0.16, level - height * 0.15),
                                       (features - width * 0.26, level - height * 0.13)], 4))
    paint.fill(image, paint.both(head, paint.blurred(brow, width * 0.04)), light, 0.4)
    cheekbone = paint.stroke(size, height * 0.045, [(features - width * 0.4, top + height * 0.57),
                                                     (features - width * 0.2, top + height * 0.61)])
    paint.fill(image, paint.both(head, paint.blurred(cheekbone, width * 0.03)), light, 0.45)
    chin = _oval(size, features - width * 0.09, top + height * 0.91, features + width * 0.03, top + height * 0.96)
    paint.fill(image, paint.both(head, paint.blurred(chin, 1.5)), light, 0.35)


def _rim(image, mask, color, opacity=0.5, reach=4):
    """A light from behind and to the right caught along a shape's upper right edge."""
    edge = paint.both(mask, ImageChops.invert(paint.shifted(mask, -reach, reach * 0.6)))
    paint.fill(image, paint.blurred(edge, reach * 0.4), color, opacity)


def _tresses(image, mask, hair, parting, count=18, soft=7):
    """Hair through a mask, lit as `_lit` lights it, then combed: strands drawn from a parting out to the mask's
    foot, dark in the hair's shade with lit ones beside them on the near side, and a band of sheen across the crown,
    so that it reads as hair and not as one smooth shape."""
    _lit(image, mask, hair, soft=soft, shine=0)
    box = paint.bounds(mask)
    if not box:
        return
    size = image.size
    left, top, right, bottom = box
    px, py = parting
    paths = []
    for k in range(count):
        t = (k + 0.5) / count
        ex = left + (right - left) * t
        start = (px + (ex - px) * 0.08, py)
        bend = (ex + (px - ex) * 0.15, py + (bottom - py) * 0.3)
        end = (ex + (ex - px) * 0.05, bottom + 4)
        paths.append([tuple((1 - u) ** 2 * a + 2 * u * (1 - u) * b + u * u * c for a, b, c in zip(start, bend, end))
                      for u in (step / 10 for step in range(11))])
    paint.fill(image, paint.both(mask, paint.blurred(paint.stroke(size, 2.4, *paths), 1)), darker(hair, 0.55), 0.45)
    near = [[(x - 2, y - 1) for x, y in path] for path in paths[: count // 2 + 2]]
    paint.fill(image, paint.both(mask, paint.blurred(paint.stroke(size, 1.2, *near), 0.6)), lighter(hair, 0.55), 0.4)
    sheen = _oval(size, left + (right - left) * 0.08, top + (bottom - top) * 0.12, left + (right - left) * 0.62,
                  top + (bottom - top) * 0.3)
    paint.fill(image, paint.both(mask, paint.blurred(sheen, 6)), lighter(hair, 0.6), 0.35)


def _fur(image, mask):
    """White fur, cool in its shade, its pile in tufts: short curved strokes of shade across it, each with a lit
    one beside it towards the light, set out on a staggered grid so that the same shape always grows the same fur."""
    _lit(image, mask, (244, 242, 250), shade=0.5, light=0.5, soft=6, shine=0.1)
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    tufts = []
    for row, y in enumerate(range(top + 3, bottom, 7)):
        for x in range(left + 3 + (row % 2) * 4, right, 8):
            lean = ((x * 7 + y * 13) % 5 - 2) * 0.8
            tufts.append([(x - 2, y - 2), (x + lean * 0.5, y + 1), (x + lean, y + 4)])
    lines = paint.stroke(image.size, 1.4, *tufts)
    paint.fill(image, paint.both(mask, paint.blurred(lines, 0.7)), (150, 150, 186), 0.4)
    paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(lines, -1.5, -1.5), 0.7)), WHITE, 0.5)


def santa(bell=False):
    """Santa Claus to his hips: his bust over a round belly in his red coat, a black belt with a gold buckle round it,
    the coat trimmed with white fur down its front and at its hem, and his mittened hands at his sides, where a bust cut
    off at the chest read as a picture cropped. With a `bell` he rings a sleigh bell of gold in his near mitten, its
    mouth tipped up before his sack, a red bow tied at its handle."""
    size, red = (SIDE, SIDE), (212, 28, 40)
    image = paint.canvas(*size)
    belly = _oval(size, 30, 120, 226, 250)
    paint.shadow(image, belly, 5, 4, 0.45)
    _lit(image, belly, red, soft=12, shine=0.2)
    # The coat's velvet gathered under the belt and pulled round the belly above it.
    _folds(image, belly, red, [[(x, 246), (x + (x - 128) * 0.12, 224), (x + (x - 128) * 0.2, 212)]
                               for x in (66, 96, 160, 190)] +
           [[(x, 196), (x + (x - 128) * 0.1, 176), (x + (x - 128) * 0.3, 150)] for x in (64, 192)],
           width=4, depth=0.45)
    for x, lift in ((26, 1), (230, -1)):  # His mittens at his sides, from the coat's sleeves.
        sleeve = paint.stroke(size, 30, [(x + lift * 20, 150), (x, 196)])
        paint.shadow(image, sleeve, 3, 3, 0.45)
        _lit(image, sleeve, red, soft=6, shine=0.15)
        _folds(image, sleeve, red, [[(x - 12, 176), (x + 10, 182)], [(x - 12, 188), (x + 12, 192)]], width=3,
               depth=0.5)
        cuff = paint.stroke(size, 34, [(x - 1, 196), (x, 204)])
        _fur(image, cuff)
        mitten = ImageChops.lighter(_oval(size, x - 15, 204, x + 15, 236),
                                    _oval(size, x + lift * 8 - 6, 200, x + lift * 8 + 8, 220))
        paint.shadow(image, mitten, 3, 3, 0.45)
        _lit(image, mitten, (30, 130, 60), soft=5, shine=0.3)
    bust = _santa_bust().resize((200, 200), Image.LANCZOS)
    image.alpha_composite(bust, (24, 0))
    front = paint.stroke(size, 18, [(128, 196), (128, 250)])
    _fur(image, paint.both(belly, front))
    belt = paint.both(belly, _box(size, 0, 194, SIDE, 214))
    paint.shadow(image, belt, 3, 3, 0.45)
    _lit(image, belt, (30, 26, 30), shade=0.4, light=0.6, soft=4, shine=0.3)
    buckle = paint.without(paint.rounded(size, 3, (110, 190, SIDE - 146, SIDE - 218)),
                           paint.rounded(size, 2, (116, 196, SIDE - 140, SIDE - 212)))
    paint.shadow(image, buckle, 2, 2, 0.5)
    paint.fill(image, buckle, paint.metal(size, GOLD))
    hem = paint.both(paint.stroke(size, 16, [(40, 226), (128, 246), (216, 226)]), belly)
    _fur(image, ImageChops.lighter(hem, paint.without(paint.stroke(size, 14, [(46, 232), (128, 252), (210, 232)]),
                                                      _box(size, 0, 0, SIDE, 200))))
    if bell:
        # Drawn mouth up over the mitten's grip, then tipped in before his sack by a turn about the grip.
        turn, grow = math.radians(-14), 1.2

        def tipped(points):
            return [(226 + grow * (x * math.cos(turn) - y * math.sin(turn)), 214 + grow * (x * math.sin(turn) + y * math.cos(turn)))
                    for x, y in points]

        body = paint.polygon(size, _curve(tipped([(-9, -16), (-13, -36), (-24, -60), (-26, -70), (26, -70), (24, -60),
                                                  (13, -36), (9, -16)]), 4))
        mouth = paint.polygon(size, _curve(tipped([(-26, -70), (0, -64), (26, -70), (0, -78)]), 4))
        handle = paint.stroke(size, 8, tipped([(0, 4), (0, -18)]))
        bow = paint.polygon(size, tipped([(0, -14), (-16, -22), (-16, -8)]), tipped([(0, -14), (16, -22), (16, -8)]))
        for mask, color in ((handle, (120, 70, 40)), (body, GOLD)):
            paint.shadow(image, mask, 3, 3, 0.5)
            _lit(image, mask, color, shade=0.5, light=0.5, soft=5, shine=0.45)
        paint.fill(image, mouth, darker(GOLD, 0.55))
        _lit(image, bow, red, shade=0.5, light=0.45, soft=2, shine=0.3)
    return image.crop(image.getbbox())


def _santa_bust():
    """Santa Claus in his red hat trimmed with fur and tipped with a bobble, his white beard spread over his red coat
    and his sack of gifts over his shoulder."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    red, tone, brown = (212, 28, 40), (240, 186, 152), (150, 98, 56)
    middle, top, width, height = 116, 74, 92, 100
    # The sack over his shoulder behind him, tied at its neck, with a gift in its mouth.
    sack = paint.polygon(size, _curve([(150, 124), (196, 100), (238, 124), (250, 196), (226, 236), (160, 240)]))
    paint.shadow(image, sack, 5, 4, 0.4)
    _lit(image, sack, brown, soft=10)
    gift = paint.rounded(size, 5, (170, 70, SIDE - 226, SIDE - 124))
    _lit(image, gift, (40, 150, 70), soft=5)
    paint.fill(image, paint.both(gift, _box(size, 192, 0, 204, SIDE)), GOLD)
    paint.fill(image, paint.stroke(size, 9, [(180, 96), (232, 110)]), darker(brown, 0.3))
    # The coat's shoulders, wide below the head.
    coat = paint.rounded(size, 56, (6, 170, 40, -60))
    paint.shadow(image, coat, 5, 4, 0.4)
    _lit(image, coat, red, soft=10)
    _folds(image, coat, red, [[(30, 230), (50, 196)], [(196, 232), (180, 198)]], width=4, depth=0.45)
    _neck(image, middle, top + height * 0.8, 200, width * 0.42, tone)
    # His face turned a little to the light, his beard, moustache and nose following his features, his eyes
    # creased with his smile.
    turn = 0.2
    _face(image, middle, top, width, height, tone, (70, 130, 200), (236, 236, 244), (200, 70, 80), jaw=0.8,
          blush=(240, 80, 90), turn=turn)
    skull, middle = middle, _features(middle, width, turn)
    creases = paint.stroke(size, 1.6, [(middle - 40, top + 48), (middle - 32, top + 52)],
                           [(middle - 40, top + 54), (middle - 32, top + 55)],
                           [(middle + 30, top + 52), (middle + 38, top + 48)])
    paint.fill(image, paint.blurred(creases, 0.6), darker(tone, 0.45), 0.6)
    # His beard, a cloud from his temples round his mouth and down over his chest; his moustache over his lip.
    beard = ImageChops.lighter(_oval(size, middle - 58, top + 40, middle + 58, top + 164),
                               _oval(size, middle - 40, top + 110, middle + 40, SIDE - 6))
    for x, y in ((-52, 118), (-34, 146), (36, 146), (52, 118)):
        beard = ImageChops.lighter(beard, _oval(size, middle + x - 20, top + y - 20, middle + x + 20, top + y + 20))
    beard = paint.without(beard, _oval(size, middle - 36, top + 4, middle + 36, top + height * 0.87))
    paint.shadow(image, beard, 4, 3, 0.35)
    _fur(image, beard)
    locks = paint.stroke(size, 3, *([(middle + x, top + 112), (middle + x * 1.2, top + 140), (middle + x, top + 160)]
                                    for x in (-30, -10, 12, 32)))
    paint.fill(image, paint.both(beard, paint.blurred(locks, 2)), (150, 150, 186), 0.35)
    moustache = ImageChops.lighter(_oval(size, middle - 34, top + 70, middle + 2, top + 90),
                                   _oval(size, middle - 2, top + 70, middle + 34, top + 90))
    paint.shadow(image, moustache, 2, 2, 0.35)
    _fur(image, moustache)
    nose = _oval(size, middle - 8, top + 58, middle + 8, top + 74)
    _lit(image, nose, (236, 120, 110), shade=0.3, light=0.4, soft=3, shine=0.4)
    middle = skull  # The hat sits on the skull.
    # The hat: a cone of red from the fur band over his brow, its tip falling to his side, and its bobble.
    hat = paint.polygon(size, _curve([(middle - 54, top + 28), (middle - 44, top - 18), (middle - 4, top - 46),
                                      (middle + 48, top - 40), (middle + 84, top - 8), (middle + 98, top + 22),
                                      (middle + 82, top + 20), (middle + 56, top + 8), (middle + 54, top + 28)]))
    paint.shadow(image, hat, 4, 3, 0.35)
    _lit(image, hat, red, soft=9)
    band = paint.stroke(size, 26, [(middle - 54, top + 26), (middle, top + 18), (middle + 54, top + 26)])
    paint.shadow(image, band, 3, 3, 0.4)
    _fur(image, band)
    bobble = _oval(size, middle + 78, top + 8, middle + 112, top + 42)
    paint.shadow(image, bobble, 3, 3, 0.4)
    _fur(image, bobble)
    return image


def _bolt(size, points, width):
    """The mask of a jagged bolt of lightning through points, thinning to its tip."""
    return ImageChops.lighter(paint.stroke(size, width, points[:2]),
                              paint.stroke(size, width * 0.6, points[1:]))


def _winged_helm(image, middle, top, steel, feathers, quills):
    """A helmet of steel over a brow at `top`, its rim banded in gold, with a wing of `feathers` swept up from each of
    its sides, its quills drawn in `quills`; the helmet's mask."""
    size = image.size
    for side in (-1, 1):
        wing = paint.polygon(size, _curve([(middle + side * 42, top + 40), (middle + side * 56, top + 6),
                                           (middle + side * 74, top - 26), (middle + side * 98, top - 44),
                                           (middle + side * 96, top - 22), (middle + side * 90, top - 4),
                                           (middle + side * 80, top + 16), (middle + side * 62, top + 38)], 6))
        paint.shadow(image, wing, 3, 3, 0.4)
        _lit(image, wing, feathers, shade=0.5, light=0.4, soft=5)
        lines = paint.stroke(size, 2, *([(middle + side * 50, top + 36),
                                         (middle + side * (80 + k * 6), top - 20 + k * 14)] for k in range(3)))
        paint.fill(image, paint.both(wing, lines), quills, 0.6)
    helmet = paint.both(_oval(size, middle - 48, top - 18, middle + 48, top + 90), _box(size, 0, 0, SIDE, top + 38))
    paint.shadow(image, helmet, 4, 4, 0.45)
    _lit(image, helmet, steel, shade=0.6, light=0.6, soft=8, shine=0.4)
    rim = paint.stroke(size, 9, [(middle - 47, top + 36), (middle, top + 32), (middle + 47, top + 36)])
    _lit(image, rim, GOLD, soft=3, shine=0.3)
    return helmet


def storm_god():
    """The bearded god of thunder: a winged steel helmet over a stern, long-jawed face, his red hair falling to his
    shoulders, a short beard braided in two, a red cape from plates of steel at his broad shoulders, and his hammer
    raised beside him, crackling."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tone, beard_color, red, steel = (232, 176, 140), (196, 92, 40), (180, 26, 34), (156, 172, 200)
    middle, top, width, height = 112, 54, 90, 116
    # The hammer, raised at his side: its shaft bound in leather, its head a block of steel with faces lit.
    shaft = paint.stroke(size, 12, [(214, 236), (214, 96)])
    paint.shadow(image, shaft, 3, 3, 0.4)
    _lit(image, shaft, (120, 72, 40), soft=4, shine=0)
    binding = paint.stroke(size, 2, *([(206, y), (222, y - 8)] for y in range(150, 236, 12)))
    paint.fill(image, paint.both(shaft, binding), (70, 40, 20), 0.8)
    block = paint.rounded(size, 6, (174, 40, SIDE - 254, SIDE - 100))
    paint.shadow(image, block, 5, 4, 0.5)
    _lit(image, block, steel, shade=0.7, light=0.6, soft=8, shine=0.35)
    paint.gloss(image, block, 0.45, 0.5)
    paint.fill(image, paint.both(block, paint.stroke(size, 3, [(178, 70), (250, 70)])), darker(steel, 0.5), 0.6)
    for bolt in ([(190, 40), (172, 24), (184, 16), (160, 0)], [(248, 96), (238, 112), (250, 118), (240, 140)],
                 [(236, 40), (246, 24), (236, 18), (250, 2)]):
        glow = _bolt(size, bolt, 10)
        paint.fill(image, paint.blurred(glow, 5), (140, 200, 255), 0.9)
        paint.fill(image, _bolt(size, bolt, 3.5), WHITE)
    # The cape behind his shoulders and the plates of steel over them, a chest of mail between.
    cape = paint.polygon(size, _curve([(30, 186), (112, 168), (194, 186), (204, 256), (20, 256)], 6))
    _lit(image, cape, red, soft=10)
    # The cape's end flung out behind his near shoulder by the storm's wind.
    flung = paint.polygon(size, _curve([(40, 176), (14, 150), (0, 112), (8, 136), (2, 176), (12, 206), (0, 240),
                                        (30, 250)], 4))
    paint.shadow(image, flung, 4, 4, 0.45)
    _lit(image, flung, red, soft=8, shine=0.25)
    folds = paint.stroke(size, 2.5, [(30, 180), (8, 140)], [(28, 200), (10, 184)], [(30, 226), (8, 232)])
    paint.fill(image, paint.both(flung, paint.blurred(folds, 1.5)), darker(red, 0.5), 0.6)
    chest = paint.rounded(size, 40, (40, 176, 256 - 184, -40))
    _lit(image, chest, (120, 128, 144), soft=8, shine=0.1)
    rings = paint.stroke(size, 2, *([(44, y), (180, y)] for y in range(196, 256, 8)))
    paint.fill(image, paint.both(chest, rings), darker(steel, 0.6), 0.5)
    _neck(image, middle, top + height * 0.8, 196, width * 0.44, tone)
    for x in (44, 180):
        plate = _oval(size, x - 34, 170, x + 34, 220)
        paint.shadow(image, plate, 4, 3, 0.45)
        _lit(image, plate, steel, shade=0.6, light=0.5, soft=6, shine=0.35)
        paint.gloss(image, plate, 0.4, 0.5)
        paint.fill(image, _oval(size, x - 5, 181, x + 5, 191), GOLD)
    hair = paint.polygon(size, _curve([(middle - 48, top + 30), (middle + 48, top + 30), (middle + 60, top + 100),
                                       (middle + 66, top + 146), (middle + 40, top + 150), (middle - 40, top + 150),
                                       (middle - 66, top + 146), (middle - 60, top + 100)], 4))
    _tresses(image, hair, darker(beard_color, 0.15), (middle, top + 20), 20, soft=6)
    _face(image, middle, top, width, height, tone, (90, 180, 250), darker(beard_color, 0.35), (170, 80, 70),
          jaw=0.78, frown=7, turn=0.35)
    middle -= 0.35 * width * 0.11  # His features, carried with his face's turn.
    for side in (-1, 1):  # His eyes lit by the storm he brings.
        x, y = middle + side * width * 0.2 * (1 - 0.077 * (side > 0)), top + height * 0.5
        paint.fill(image, paint.blurred(_oval(size, x - 7, y - 5, x + 7, y + 5), 4), (150, 220, 255), 0.55)
    # His beard from his temples, two braids down his chest, each bound in gold; his moustache over his lip.
    beard = ImageChops.lighter(_oval(size, middle - 42, top + 60, middle + 42, top + 136),
                               _oval(size, middle - 26, top + 96, middle + 26, top + 146))
    beard = paint.without(beard, _oval(size, middle - 32, top + 8, middle + 32, top + height * 0.8))
    braids = paint.stroke(size, 13, [(middle - 12, top + 136), (middle - 15, top + 176)],
                          [(middle + 12, top + 136), (middle + 15, top + 176)])
    beard = ImageChops.lighter(beard, braids)
    paint.shadow(image, beard, 4, 3, 0.4)
    _tresses(image, beard, beard_color, (middle, top + 60), 20, soft=6)
    for x in (-16, 16):
        ring = paint.rounded(size, 3, (middle + x - 9, top + 158, SIDE - middle - x - 9, SIDE - top - 167))
        _lit(image, ring, GOLD, soft=3, shine=0.4)
    moustache = paint.polygon(size, _curve([(middle, top + 76), (middle + 18, top + 76), (middle + 32, top + 96),
                                            (middle + 26, top + 100), (middle + 10, top + 88), (middle, top + 86),
                                            (middle - 10, top + 88), (middle - 26, top + 100), (middle - 32, top + 96),
                                            (middle - 18, top + 76)], 4))
    _tresses(image, moustache, lighter(beard_color, 0.1), (middle, top + 70), 10, soft=3)
    # The helmet over his brow, banded, its wings swept up from its sides.
    helmet = _winged_helm(image, middle, top, steel, (238, 240, 248), (150, 160, 190))
    paint.gloss(image, helmet, 0.35, 0.5)
    # His far arm raised from the shoulder, bound in a bracer of leather, his fist round the hammer's shaft.
    arm = paint.stroke(size, 24, [(184, 206), (212, 176)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _skin(image, arm, tone)
    bracer = paint.stroke(size, 26, [(200, 190), (210, 179)])
    _lit(image, bracer, (110, 70, 40), soft=4, shine=0.3)
    paint.fill(image, paint.both(bracer, paint.stroke(size, 2, [(190, 186), (212, 190)], [(196, 178), (220, 182)])),
               GOLD, 0.8)
    fist = _oval(size, 200, 152, 230, 182)
    paint.shadow(image, fist, 3, 3, 0.5)
    _skin(image, fist, tone)
    paint.fill(image, paint.stroke(size, 1.4, *[[(204, 158 + 6 * k), (226, 156 + 6 * k)] for k in range(4)]),
               darker(tone, 0.4), 0.55)
    return image.crop(image.getbbox())


def nile_queen():
    """A queen of the Nile, turned to the light: a face lined in kohl under a headdress striped in gold and lapis, a
    gold diadem with the rearing cobra at her brow and the sun's red disc between two horns above it, a broad collar of
    gold, turquoise and carnelian over bare shoulders, and an ankh of gold held up in her near hand beside her."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tone, hair, lapis, red, turquoise = (204, 140, 100), (26, 20, 36), (34, 62, 170), (210, 50, 30), (40, 180, 170)
    middle, top, width, height = 128, 70, 80, 100
    # The headdress falls behind her head to her shoulders on both sides, striped.
    cloth = paint.polygon(size, _curve([(middle - 56, top + 34), (middle, top - 6), (middle + 56, top + 34),
                                        (middle + 68, top + 150), (middle + 40, top + 150), (middle - 40, top + 150),
                                        (middle - 68, top + 150)], 5))
    paint.shadow(image, cloth, 4, 4, 0.45)
    _lit(image, cloth, GOLD, soft=8, shine=0.25)
    stripes = paint.stroke(size, 6, *([(middle - 80, y), (middle + 80, y)] for y in range(top + 16, top + 160, 16)))
    paint.fill(image, paint.both(cloth, stripes), lapis, 0.95)
    # Bare shoulders and the broad collar over them, in bands from the throat out.
    shoulders = paint.rounded(size, 60, (14, 178, 14, -60))
    _skin(image, shoulders, tone)
    _neck(image, middle, top + height * 0.8, 200, width * 0.42, tone)
    rings = [paint.both(shoulders, _oval(size, middle - 40 - 15 * at, 168 - 28 - 9 * at, middle + 40 + 15 * at,
                                         168 + 28 + 9 * at)) for at in range(7)]
    paint.shadow(image, rings[-1], 4, 4, 0.4)
    for at, color in reversed(list(enumerate((GOLD, turquoise, GOLD, red, GOLD, lapis), 1))):
        _lit(image, paint.without(rings[at], rings[at - 1]), color, soft=3, shine=0.2)
    beads = paint.stroke(size, 2, *([paint.around((middle, 168), 60, angle), paint.around((middle, 168), 100, angle)]
                                    for angle in range(100, 262, 8)))
    paint.fill(image, paint.both(paint.without(rings[6], rings[5]), beads), darker(lapis, 0.5), 0.5)
    _face(image, middle, top, width, height, tone, (70, 44, 24), hair, (180, 40, 60), jaw=0.66, liner=hair,
          blush=(220, 90, 80), turn=0.35)
    # Her black hair cut straight across her brow and at her jaw, under the headdress's front.
    bangs = paint.both(_oval(size, middle - 46, top - 4, middle + 46, top + 80), _box(size, 0, 0, SIDE, top + 34))
    for left in (middle - 50, middle + 30):
        bangs = ImageChops.lighter(bangs, paint.rounded(size, 6, (left, top + 20, SIDE - left - 20, SIDE - top - 106)))
    paint.shadow(image, bangs, 3, 3, 0.4)
    _lit(image, bangs, hair, shade=0.4, light=0.5, soft=5, shine=0.3)
    # The diadem, the cobra at its front, and the horns and sun over it.
    for side in (-1, 1):
        horn = paint.stroke(size, 8, [(middle + side * 6, top + 6), (middle + side * 28, top - 12),
                                      (middle + side * 33, top - 36), (middle + side * 22, top - 58),
                                      (middle + side * 10, top - 64)])
        _lit(image, horn, GOLD, soft=3, shine=0.3)
    disc = _oval(size, middle - 24, top - 58, middle + 24, top - 10)
    paint.fill(image, paint.blurred(disc, 8), (255, 160, 60), 0.8)
    _lit(image, disc, red, shade=0.5, light=0.6, soft=6, shine=0.45)
    diadem = paint.stroke(size, 8, [(middle - 46, top + 28), (middle, top + 14), (middle + 46, top + 28)])
    paint.shadow(image, diadem, 2, 2, 0.4)
    _lit(image, diadem, GOLD, soft=3, shine=0.3)
    cobra = paint.polygon(size, _curve([(middle, top - 8), (middle + 8, top + 2), (middle + 5, top + 24),
                                        (middle - 5, top + 24), (middle - 8, top + 2)], 5))
    _lit(image, cobra, GOLD, soft=3, shine=0.4)
    paint.fill(image, _oval(size, middle - 3, top + 4, middle + 3, top + 10), lapis)
    # The ankh of gold raised in her near hand on her bare arm, a bracelet of lapis at her wrist.
    x = 30
    ankh = ImageChops.lighter(paint.without(_oval(size, x - 15, 52, x + 15, 92), _oval(size, x - 7, 60, x + 7, 86)),
                              paint.stroke(size, 9, [(x - 22, 96), (x + 22, 96)], [(x, 92), (x, 200)]))
    paint.shadow(image, ankh, 3, 3, 0.5)
    _lit(image, ankh, GOLD, shade=0.5, light=0.5, soft=3, shine=0.45)
    arm = paint.stroke(size, 22, [(x + 6, SIDE + 12), (x + 2, 190)])
    paint.shadow(image, arm, 4, 4, 0.45)
    _skin(image, arm, tone)
    paint.fill(image, paint.both(arm, _box(size, 0, 212, SIDE, 222)), lapis)
    paint.fill(image, paint.both(arm, _box(size, 0, 208, SIDE, 212)), GOLD)
    _fist(image, (x + 2, 176), 13, tone)
    return image.crop(image.getbbox())


def _yin_yang(size, middle, level, radius):
    """The masks of the two halves of the sign of yin and yang, each with the other's dot in its head."""
    disc = _oval(size, middle - radius, level - radius, middle + radius, level + radius)
    half = radius / 2
    upper = _oval(size, middle - half, level - radius, middle + half, level)
    lower = _oval(size, middle - half, level, middle + half, level + radius)
    dark = ImageChops.lighter(paint.both(disc, _box(size, 0, 0, middle, SIDE)), lower)
    dark = paint.without(dark, upper)
    dot = radius * 0.15
    dark = ImageChops.lighter(dark, _oval(size, middle - dot, level - half - dot, middle + dot, level - half + dot))
    dark = paint.without(dark, _oval(size, middle - dot, level + half - dot, middle + dot, level + half + dot))
    return disc, dark, paint.without(disc, dark)


def _lotus(image, middle, base, length, angles, color):
    """A row of a lotus's petals fanned from one point, each pointed, lit at its tip and deep at its foot."""
    size = image.size
    for angle in sorted(angles, key=abs, reverse=True):
        tip = paint.around((middle, base), length, angle)
        left = paint.around((middle, base), length * 0.5, angle - 14)
        right = paint.around((middle, base), length * 0.5, angle + 14)
        petal = paint.polygon(size, _curve([(middle, base), left, tip, right], 6))
        paint.shadow(image, petal, 3, 3, 0.35)
        _lit(image, petal, color, shade=0.45, light=0.5, soft=6, shine=0.25)
        vein = paint.stroke(size, 2, [paint.around((middle, base), length * 0.2, angle),
                                      paint.around((middle, base), length * 0.8, angle)])
        paint.fill(image, paint.both(petal, paint.blurred(vein, 1)), darker(color, 0.3), 0.35)


def _medallion(image, middle, level, radius):
    """The sign of yin and yang as a medallion of jade and ivory rimmed in gold, lit as a ball of polished stone."""
    size = image.size
    rim = _oval(size, middle - radius - 9, level - radius - 9, middle + radius + 9, level + radius + 9)
    paint.shadow(image, rim, 6, 6, 0.5)
    _lit(image, rim, GOLD, shade=0.6, light=0.6, soft=6, shine=0.3)
    disc, dark, light = _yin_yang(size, middle, level, radius)
    paint.fill(image, dark, paint.gradient(size, (40, 120, 100), (16, 70, 64), (6, 34, 36)))
    paint.fill(image, light, paint.gradient(size, (255, 252, 240), (240, 230, 206), (200, 186, 160)))
    # Shaded at its lower right, lit and shining at its upper left.
    far = paint.both(disc, ImageChops.invert(paint.blurred(paint.shifted(disc, -16, -16), 16)))
    paint.fill(image, far, INK, 0.45)
    spot = _oval(size, middle - radius * 0.7, level - radius * 0.8, middle + radius * 0.05, level - radius * 0.15)
    paint.fill(image, paint.both(disc, paint.blurred(spot, 10)), WHITE, 0.45)
    paint.fill(image, paint.both(disc, paint.stroke(size, 3, [(middle - radius * 0.7, level - radius * 0.35),
                                                              (middle - radius * 0.35, level - radius * 0.72)])),
               WHITE, 0.6)


def lotus_emblem():
    """The medallion of yin and yang risen from a lotus in bloom."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle, level, radius = 128, 104, 74
    glow = _oval(size, middle - radius - 30, level - radius - 30, middle + radius + 30, level + radius + 30)
    paint.fill(image, paint.blurred(glow, 18), (255, 236, 170), 0.8)
    _lotus(image, middle, 238, 118, range(-75, 76, 25), (226, 72, 146))
    _medallion(image, middle, level, radius)
    _lotus(image, middle, 250, 96, range(-60, 61, 30), (250, 134, 184))
    return image.crop(image.getbbox())


def yin_yang():
    """The medallion of yin and yang alone, where the set draws the sign flat on a purple plate."""
    image = paint.canvas(SIDE, SIDE)
    _medallion(image, SIDE / 2, SIDE / 2 - 4, 110)
    return image.crop(image.getbbox())


def _finished(painter):
    """A painter whose picture is given a last pass: its light and shade drawn apart over a wide radius and its
    colours a touch richer, so that the figure reads as lit and modelled beside the set's rendered pictures."""
    @functools.wraps(painter)
    def painted():
        picture = painter()
        alpha = picture.getchannel("A")
        rgb = picture.convert("RGB").filter(ImageFilter.UnsharpMask(10, 70, 1))
        out = ImageEnhance.Color(rgb).enhance(1.12).convert("RGBA")
        out.putalpha(alpha)
        return out
    return painted


def painted():
    """The figures above, by the glyph that a machine names for each, each given its last pass."""
    return {glyph: _finished(painter) for glyph, painter in {
            "🤠": cowboy, "🧙‍♀️": witch,
            "🎅": santa, "🎅‍🔔": functools.partial(santa, True), "🧔‍⚡": storm_god, "👸‍🌞": nile_queen, "☯️": yin_yang, "☯️‍🪷": lotus_emblem,
            "🧛": vampire_count, "🧛‍♂️": vampire_lord, "🧛‍♀️": vampire_lady,
            "🧒": survivor_girl, "👨": survivor_man, "🐕‍🦺": survivor_dog, "🧟": risen, "🧟‍♀️": risen_girl, "🧟‍♂️": risen_man, "🐺‍🧟": risen_hound,
            "🧜‍♀️": mermaid, "🧜": pearl_mermaid, "🧜‍♂️": merman, "🧛‍🌹": vampire_baron,
            "👧": hooded_girl, "👧‍🌾": farm_girl, "👵": grandmother, "👸": princess, "🐭": mouse, "🤴": prince, "🤴‍🐉": emperor, "👸‍🐉": empress,
            "🧙": wizard, "🧔": norseman, "🧔‍🌲": functools.partial(norseman, (70, 48, 34), (104, 70, 44), (60, 56, 46), (48, 72, 54), True), "🧔‍🪨": caveman, "🫅": chess_king, "🫅‍♀️": chess_queen, "♞": chess_knight,
            "♜": chess_rook}.items()}


def _lathe(size, left, right, color):
    """Metal turned on a lathe between two columns, lit from the upper left: a dark edge, a bright streak a third of
    the way across, the colour through the middle and a rim of reflected light at the far edge."""
    width = max(2, round(right - left))
    stops = [darker(color, 0.5), lighter(color, 0.2), lighter(color, 0.75), color, darker(color, 0.3),
             darker(color, 0.55), lighter(darker(color, 0.4), 0.25)]
    across = paint.gradient((1, width), *stops).convert("RGB").rotate(90, expand=True).transpose(Image.FLIP_LEFT_RIGHT)
    image = Image.new("RGB", size, darker(color, 0.5))
    image.paste(across.resize((width, size[1])), (round(left), 0))
    return image


def _turned_piece(size, centre, profile):
    """The mask of a piece turned from a profile: (half width, height) pairs from its foot up."""
    x = centre
    return paint.polygon(size, [(x - half, y) for half, y in profile] + [(x + half, y) for half, y in profile[::-1]])


def _chess_royal(crown, metal, mantle, jewel):
    """A chess piece of the board's royal pair turned in `metal`, as tall as a symbol's cell, with a mantle of velvet
    in `mantle` hung from its collar under a cape of ermine, and `crown` on its head in gold: the king's cross or the
    queen's coronet of pearls. Royal Gambit is a game of chess, and its king and queen are the pieces: the king in
    gold, the queen in silver, so that the two are told apart at a glance, on the gold plate too."""
    size = (SIDE, SIDE)
    middle = SIDE / 2
    gold = metal
    image = paint.canvas(*size)
    # The mantle falls from the collar behind the piece and spreads over its foot, its hem in folds.
    folds = [(middle - 112, 244), (middle - 80, 250), (middle - 44, 244), (middle - 12, 250), (middle + 12, 250),
             (middle + 44, 244), (middle + 80, 250), (middle + 112, 244)]
    mantle_mask = paint.polygon(size, [(middle - 34, 108), (middle + 34, 108), (middle + 82, 170), *folds[::-1],
                                       (middle - 82, 170)])
    paint.shadow(image, mantle_mask, 5, 5, 0.5)
    paint.fill(image, mantle_mask, paint.gradient(size, lighter(mantle, 0.3), mantle, darker(mantle, 0.55)))
    # Its folds: shadows down the velvet between lit ridges.
    for x0, x1 in ((-40, -78), (-14, -30), (14, 30), (40, 78)):
        crease = paint.stroke(size, 7, [(middle + x0 * 0.8, 126), (middle + x1, 244)])
        paint.fill(image, paint.both(mantle_mask, paint.blurred(crease, 4)), darker(mantle, 0.6), 0.55)
    paint.gloss(image, mantle_mask, 0.16, 0.45)
    # The piece: a broad foot of mouldings, a column that narrows to the collar, and a flared head.
    profile = [(62, 244), (62, 232), (54, 226), (50, 218), (42, 212), (34, 206), (26, 150), (22, 124), (36, 118),
               (36, 108), (26, 104), (32, 98), (32, 92), (22, 88), (30, 70), (42, 52), (42, 46)]
    body = _turned_piece(size, middle, profile)
    paint.shadow(image, body, 4, 4, 0.55)
    paint.fill(image, body, _lathe(size, middle - 62, middle + 62, gold))
    # Shadows under each moulding, light on each lip.
    for y, half in ((232, 62), (218, 50), (206, 34), (118, 36), (104, 26), (92, 32), (52, 42)):
        line = paint.both(body, _box(size, 0, y, SIDE, y + 3))
        paint.fill(image, line, darker(gold, 0.6), 0.7)
        paint.fill(image, paint.both(body, _box(size, 0, y - 3, SIDE, y - 1)), WHITE, 0.35)
    # The foot darkens down to the board.
    paint.fill(image, paint.both(body, _box(size, 0, 226, SIDE, SIDE)), INK, 0.2)
    crown(image, middle, GOLD, jewel)
    # The ermine cape over the collar, dotted with the tails' black tips.
    cape = paint.polygon(size, [(middle - 30, 110), (middle + 30, 110), (middle + 58, 140), (middle + 40, 150),
                                (middle, 144), (middle - 40, 150), (middle - 58, 140)])
    paint.shadow(image, cape, 3, 3, 0.45)
    image.alpha_composite(_ermine(size, cape, [(middle - 36, 136), (middle - 12, 132), (middle + 12, 132),
                                               (middle + 36, 136), (middle, 124)]))
    _jewel(image, (middle, 120), 8, jewel)
    return image.crop(image.getbbox())


def _jewel(image, centre, radius, color):
    """A cut stone set in gold: a rim, the stone lit from above, and a glint at its upper left."""
    size, (x, y) = image.size, centre
    rim, glint = radius + 2, radius * 0.35
    paint.fill(image, _oval(size, x - rim, y - rim, x + rim, y + rim), paint.metal(size, GOLD))
    paint.fill(image, _oval(size, x - radius, y - radius, x + radius, y + radius),
               paint.gradient(size, lighter(color, 0.45), color, darker(color, 0.5)))
    x, y = x - radius * 0.5, y - radius * 0.5
    paint.fill(image, _oval(size, x - glint, y - glint, x + glint, y + glint), WHITE, 0.85)


def _cross_crown(image, middle, gold, jewel):
    """The king's head: a band of gold set with a jewel, under a cross."""
    size = image.size
    band = paint.rounded(size, 4, (middle - 44, 36, SIDE - middle - 44, SIDE - 56))
    cross = ImageChops.lighter(paint.rounded(size, 3, (middle - 8, 2, SIDE - middle - 8, SIDE - 40)),
                               paint.rounded(size, 3, (middle - 24, 12, SIDE - middle - 24, SIDE - 26)))
    for mask in (cross, band):
        paint.shadow(image, mask, 3, 3, 0.45)
        paint.fill(image, mask, _lathe(size, *paint.bounds(mask)[0::2], gold))
    _jewel(image, (middle, 46), 8, jewel)


def _pearl_crown(image, middle, gold, jewel):
    """The queen's head: a coronet whose points are tipped with pearls, a larger one above them all."""
    size = image.size
    points = [(middle - 46, 46)]
    for at in range(5):
        x = middle - 46 + 92 * (at + 0.5) / 5
        points += [(x, 18 if at % 2 == 0 else 24), (middle - 46 + 92 * (at + 1) / 5, 40)]
    points[-1] = (middle + 46, 46)
    coronet = paint.polygon(size, points + [(middle + 42, 56), (middle - 42, 56)])
    paint.shadow(image, coronet, 3, 3, 0.45)
    paint.fill(image, coronet, _lathe(size, middle - 46, middle + 46, gold))
    pearls = [(middle - 46 + 92 * (at + 0.5) / 5, 18 if at % 2 == 0 else 24) for at in range(5)]
    for x, y in pearls:
        pearl = paint.ellipse(size, (x - 7, y - 7, SIDE - x - 7, SIDE - y - 7))
        paint.fill(image, pearl, paint.gradient(size, WHITE, (238, 230, 244), (176, 164, 196)))
    top = paint.ellipse(size, (middle - 12, 0, SIDE - middle - 12, SIDE - 24))
    paint.shadow(image, top, 2, 2, 0.4)
    paint.fill(image, top, paint.gradient(size, WHITE, (232, 224, 240), (160, 148, 186)))
    _jewel(image, (middle, 48), 7, jewel)


def chess_king():
    return _chess_royal(_cross_crown, GOLD, (196, 24, 48), (226, 30, 60))


def chess_queen():
    return _chess_royal(_pearl_crown, SILVER, (124, 36, 170), (60, 120, 240))


def _cushion(image, middle, velvet):
    """A round cushion of velvet under a piece's foot, seen from a little above, its rim piped in gold: the two pieces
    that wear no mantle stand on one, as wide as the royal pair's robes spread."""
    size = image.size
    cushion = _oval(size, middle - 104, 206, middle + 104, SIDE)
    paint.shadow(image, cushion, 5, 4, 0.5)
    _lit(image, cushion, velvet, shade=0.6, light=0.35, soft=10, shine=0.2)
    piping = paint.without(cushion, _oval(size, middle - 100, 208, middle + 100, SIDE - 3))
    paint.fill(image, piping, paint.metal(size, GOLD), 0.9)


def _turned_foot(image, middle, top, metal):
    """The foot of a plain chess piece turned in `metal`, from the board up to a collar at `top`: broad mouldings, a
    short column and a lip under the collar; its mask."""
    size = image.size
    profile = [(60, 244), (60, 232), (52, 226), (48, 218), (40, 212), (32, 206), (28, top + 30), (36, top + 22),
               (40, top + 14), (40, top)]
    foot = _turned_piece(size, middle, profile)
    paint.shadow(image, foot, 4, 4, 0.55)
    paint.fill(image, foot, _lathe(size, middle - 60, middle + 60, metal))
    for y in (232, 218, 206, top + 22, top + 14):
        paint.fill(image, paint.both(foot, _box(size, 0, y, SIDE, y + 3)), darker(metal, 0.6), 0.7)
        paint.fill(image, paint.both(foot, _box(size, 0, y - 3, SIDE, y - 1)), WHITE, 0.35)
    paint.fill(image, paint.both(foot, _box(size, 0, 226, SIDE, SIDE)), INK, 0.2)
    return foot


def chess_knight():
    """The knight of the board: a horse's head carved in ivory on a turned foot, facing left, its mane cut in ridges,
    its eye and nostril deep in the carving and a collar of gold where the head meets the foot, on a cushion of green
    velvet. It is the piece that leaps, and it stands in for the rider who crosses the board."""
    size = (SIDE, SIDE)
    ivory = (238, 224, 192)
    image = paint.canvas(*size)
    _cushion(image, 124, (24, 120, 80))
    _turned_foot(image, 124, 150, ivory)
    outline = [(84, 152), (80, 130), (88, 112), (66, 104), (40, 112), (22, 106), (16, 90), (24, 74), (48, 50),
               (72, 30), (86, 6), (100, 24), (126, 26), (156, 46), (176, 82), (184, 120), (178, 152)]
    head = paint.polygon(size, _curve(outline, 6))
    paint.shadow(image, head, 5, 5, 0.55)
    _lit(image, head, ivory, shade=0.6, light=0.45, soft=9, shine=0.3)
    # The mane: ridges cut down the back of the neck, each shaded below its edge and lit along it.
    for step in range(6):
        t = step / 5
        x0, y0 = 124 + 40 * t, 26 + 26 * t
        ridge = [(x0, y0), (x0 + 14 + 6 * t, y0 + 30 + 14 * t), (x0 + 16 + 8 * t, y0 + 62)]
        paint.fill(image, paint.both(head, paint.blurred(paint.stroke(size, 5, ridge), 2)), darker(ivory, 0.5), 0.6)
        lit = [(x - 4, y) for x, y in ridge]
        paint.fill(image, paint.both(head, paint.stroke(size, 2, lit)), WHITE, 0.55)
    # The jaw's round cheek, the line of the mouth, the flared nostril and the eye under a carved brow.
    cheek = _oval(size, 80, 60, 126, 104)
    paint.fill(image, paint.both(head, paint.without(paint.blurred(cheek, 3), paint.shifted(cheek, -4, -4))),
               darker(ivory, 0.45), 0.5)
    paint.fill(image, paint.stroke(size, 3, [(20, 102), (34, 104), (48, 104)]), darker(ivory, 0.6), 0.8)
    paint.fill(image, paint.blurred(_oval(size, 22, 84, 32, 94), 1), darker(ivory, 0.7), 0.85)
    paint.fill(image, paint.blurred(_oval(size, 52, 48, 80, 62), 2), darker(ivory, 0.5), 0.5)
    paint.fill(image, _oval(size, 58, 52, 72, 62), (40, 26, 20))
    paint.fill(image, _oval(size, 60, 53, 65, 57), WHITE, 0.85)
    paint.fill(image, paint.stroke(size, 3, [(88, 24), (88, 12)]), darker(ivory, 0.5), 0.6)  # Inside the ear.
    _rim(image, head, (255, 246, 226), 0.6, 5)
    collar = paint.rounded(size, 5, (76, 142, SIDE - 184, SIDE - 160))
    paint.shadow(image, collar, 3, 3, 0.45)
    paint.fill(image, collar, _lathe(size, 76, 184, GOLD))
    _jewel(image, (128, 151), 6, (30, 140, 90))
    return image.crop(image.getbbox())


def chess_rook():
    """The rook of the board: a tower turned in bronze, its battlements cut square round the top, a band of gold
    under them and a dark arched door at its foot, on a cushion of blue velvet; where the set draws a castle of a fairy
    tale."""
    size = (SIDE, SIDE)
    bronze = (196, 118, 62)
    middle = SIDE / 2
    image = paint.canvas(*size)
    _cushion(image, middle, (34, 60, 150))
    _turned_foot(image, middle, 176, bronze)
    tower = _turned_piece(size, middle, [(38, 180), (32, 170), (30, 70), (42, 60), (46, 52), (46, 4)])
    merlons = paint.without(tower, ImageChops.lighter(*(paint.rounded(size, 2, (x, 0, SIDE - x - 14, SIDE - 28))
                                                        for x in (middle - 25, middle + 11))))
    paint.shadow(image, merlons, 4, 4, 0.55)
    paint.fill(image, merlons, _lathe(size, middle - 46, middle + 46, bronze))
    for y in (52, 60, 70):
        paint.fill(image, paint.both(merlons, _box(size, 0, y, SIDE, y + 3)), darker(bronze, 0.6), 0.7)
        paint.fill(image, paint.both(merlons, _box(size, 0, y - 3, SIDE, y - 1)), WHITE, 0.3)
    for x in (middle - 25, middle + 11):  # The gaps between the merlons, dark inside.
        gap = paint.both(tower, paint.rounded(size, 2, (x, 4, SIDE - x - 14, SIDE - 28)))
        paint.fill(image, paint.blurred(gap, 1), darker(bronze, 0.7), 0.6)
    band = paint.both(merlons, _box(size, 0, 30, SIDE, 40))
    paint.fill(image, band, _lathe(size, middle - 46, middle + 46, GOLD))
    door = ImageChops.lighter(_oval(size, middle - 12, 128, middle + 12, 152), _box(size, middle - 12, 140,
                                                                                      middle + 12, 170))
    paint.fill(image, door, (46, 24, 16))
    paint.inner_shadow(image, door, 3, 3, 0.8)
    paint.fill(image, paint.stroke(size, 2, [(middle - 12, 168), (middle - 12, 141), (middle, 130)]),
               lighter(bronze, 0.5), 0.5)
    _rim(image, merlons, (255, 230, 200), 0.5, 5)
    return image.crop(image.getbbox())


def _mirrored(points, middle=SIDE / 2):
    """A path down one side and back up the other: the points given for the left, mirrored for the right."""
    return points + [(2 * middle - x, y) for x, y in points[::-1]]


def _vampire_portrait(moon, hair, lining, eyes, woman=False, pose="wings", beard=None):
    """A vampire painted as a figure of its own: a long pale face with hollow cheeks, lit along its far side by a
    `moon`'s light, brows drawn down over glowing eyes and a pair of fangs, its hair slicked back to a widow's peak
    (or, for a woman, long and parted), a cape's high collar rising behind the head, lined in `lining`, and a jewel at
    the throat, in a `pose`: "wings", its cape spread wide as a bat's in its clawed hands; "goblet", a goblet of blood
    raised in its hand; "candles", a candelabrum held up to light its way; "lace", her hair up and a fan of lace
    standing behind her head where the collar stands, a rose held in her hand. A `beard` of a colour is a long
    moustache drooping past the mouth over a pointed beard at the chin, as an old nobleman of the mountains wears. The set draws a vampire as a round
    smiling face in a collar, which reads as a face in a costume, and a moon behind a head alone read as a bubble."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    cloak = (22, 16, 30)
    skin, shade = ((246, 232, 236), (170, 120, 150)) if woman else ((232, 230, 242), (150, 140, 172))
    if pose == "wings":
        _bat_cape(image, cloak, lining, skin)
    # A woman's long hair falls behind her shoulders.
    if woman and pose != "lace":
        locks = paint.polygon(size, _curve(_mirrored([(70, 222), (60, 170), (70, 110), (84, 64), (108, 42)]), 4))
        _lit(image, locks, hair, soft=10, shine=0.12)
    # The cape over both shoulders, and its collar standing in two points behind the head, their lining inside.
    shoulders = paint.polygon(size, _curve(_mirrored([(6, SIDE), (14, 222), (48, 196), (100, 184)]), 3))
    if pose == "lace":
        _lace_fan(image, (middle, 170), lining)
        paint.shadow(image, shoulders, 5, 4, 0.6)
        _lit(image, shoulders, lining, soft=10, shine=0.2)
        paint.fill(image, paint.both(shoulders, paint.stroke(size, 3, *[[(x, 196), (x * 0.8 + 26, SIDE)]
                                                                         for x in range(30, 240, 22)])),
                   darker(lining, 0.5), 0.5)
        _gloss(image, shoulders, [_curve([(22, 236), (40, 212), (70, 200)], 3), _curve([(150, 204), (176, 210)], 2)],
               width=2.5, opacity=0.5)
    else:
        collar = paint.polygon(size, _mirrored([(96, 196), (52, 200), (26, 120), (64, 150), (92, 168)]))
        inside = paint.polygon(size, _mirrored([(100, 190), (62, 188), (42, 140), (70, 158), (96, 172)]))
        paint.shadow(image, ImageChops.lighter(shoulders, collar), 5, 4, 0.6)
        paint.fill(image, collar, paint.gradient(size, lighter(cloak, 0.2), cloak))
        _lit(image, inside, lining, soft=6)
        _lit(image, shoulders, lighter(cloak, 0.12), soft=10, shine=0.1)
        # The cape falls from the shoulders in folds of black silk, which throw back the moon in sharp streaks.
        _folds(image, shoulders, lighter(cloak, 0.1), [[(x, SIDE + 4), (x + (x - middle) * 0.1, 216),
                                                        (x + (x - middle) * 0.25, 200)] for x in (30, 62, 194, 226)],
               width=5, depth=0.45)
        _gloss(image, shoulders, [_curve([(16, 240), (34, 214), (70, 198)], 3), _curve([(44, SIDE), (52, 226)], 2),
                                  _curve([(176, 200), (206, 208)], 2)], width=2, opacity=0.3)
    # The neck, and a white stock at the throat in the cape's opening.
    neck = paint.polygon(size, _mirrored([(112, 150), (110, 196)]))
    _lit(image, neck, darker(skin, 0.1), shade=0.6, light=0.1, soft=8, shine=0)
    if pose != "lace":  # A waistcoat of the lining's colour under the cape, buttoned in gold, and a coat's lapels.
        vest = paint.polygon(size, [(98, 192), (158, 192), (150, SIDE), (106, SIDE)])
        _lit(image, vest, darker(lining, 0.3), shade=0.5, light=0.3, soft=5, shine=0.1)
        for y in (226, 242):
            paint.fill(image, _oval(size, middle - 3, y - 3, middle + 3, y + 3), paint.metal(size, GOLD))
        for side in (-1, 1):
            lapel = paint.polygon(size, [(middle + side * 26, 188), (middle + side * 44, 196),
                                         (middle + side * 30, SIDE), (middle + side * 20, SIDE),
                                         (middle + side * 16, 226)])
            paint.shadow(image, lapel, 2, 2, 0.5)
            _lit(image, lapel, lighter(cloak, 0.18), soft=3, shine=0.1)
            _gloss(image, lapel, [[(middle + side * 30, 196), (middle + side * 22, 224)]], width=1.5, opacity=0.5)
    chest = paint.polygon(size, [(104, 190), (152, 190), (128, 244)])
    paint.fill(image, chest, paint.gradient(size, WHITE, (214, 208, 226), (170, 162, 190)))
    _folds(image, chest, (214, 208, 226), [[(116, 196), (126, 232)], [(140, 196), (130, 232)]], width=2, depth=0.4)
    if not woman:  # A cravat of the lining's colour, knotted under the jewel.
        cravat = paint.polygon(size, [(120, 196), (136, 196), (132, 226), (128, 232), (124, 226)])
        paint.fill(image, cravat, paint.gradient(size, lighter(lining, 0.2), darker(lining, 0.35)))
    # The face, turned to the light as every portrait's is: long, broad at the temples and hollow under the
    # cheekbones, narrowing to a pointed chin (hers finer), its pallor shaded cool. It is painted apart and set on
    # the neck a size smaller than a bust's head, so that the figure stands on a grown body's shoulders.
    body, image = image, paint.canvas(*size)
    turn = 0.35
    top, width, height = (54, 76, 120) if woman else (50, 82, 126)
    face = _face(image, middle, top, width, height, skin, eyes, darker(hair, 0.2), (214, 40, 70) if woman else shade,
                 jaw=0.58 if woman else 0.52, frown=2 if woman else 7, liner=INK if woman else None, turn=turn)
    features = _features(middle, width, turn)
    level = top + height * 0.48
    for x in (features - width * 0.2, features + width * 0.2 * (1 - 0.22 * turn)):  # The eyes' glow.
        paint.fill(image, paint.both(face, paint.blurred(_oval(size, x - 9, level - 7, x + 9, level + 7), 5)), eyes,
                   0.35)
    if pose == "wings":  # An old count's years: folds from his nose to his mouth, and bags under his eyes.
        folds = paint.stroke(size, 1.6, [(features - width * 0.1, level + height * 0.2),
                                         (features - width * 0.17, level + height * 0.3),
                                         (features - width * 0.15, level + height * 0.37)],
                             [(features + width * 0.1, level + height * 0.2),
                              (features + width * 0.16, level + height * 0.3),
                              (features + width * 0.14, level + height * 0.37)],
                             *[[(x - width * 0.09, level + height * 0.07), (x + width * 0.08, level + height * 0.07)]
                               for x in (features - width * 0.2, features + width * 0.17)])
        paint.fill(image, paint.both(face, paint.blurred(folds, 0.8)), darker(shade, 0.3), 0.7)
    if woman:  # Full lips of crimson, and a beauty mark high on her near cheek.
        x, y, half = features - turn * width * 0.02, top + height * 0.81, width * 0.2
        lips = paint.polygon(size, _curve([(x - half, y), (x - half * 0.4, y - 5), (x, y - 3), (x + half * 0.4, y - 5),
                                           (x + half, y), (x + half * 0.4, y + 7), (x - half * 0.4, y + 7)], 3))
        paint.fill(image, lips, paint.gradient(size, (236, 50, 80), (180, 16, 50), (120, 8, 36)))
        paint.fill(image, paint.stroke(size, 1.4, [(x - half, y), (x, y + 1), (x + half, y)]), (90, 6, 30))
        paint.fill(image, paint.blurred(_oval(size, x - half * 0.5, y + 1, x, y + 5), 1), WHITE, 0.4)
        x, y = features - width * 0.24, level + height * 0.17
        paint.fill(image, _oval(size, x - 2, y - 2, x + 2, y + 2), (40, 16, 24))
    if beard:
        x, y = features, top + height * 0.8
        half = width * 0.34
        moustache = paint.polygon(size, _curve([(x, y - 7), (x + half * 0.5, y - 6), (x + half, y + 6),
                                                (x + half * 1.05, y + 24), (x + half * 0.8, y + 8), (x + half * 0.4, y + 2),
                                                (x, y + 1), (x - half * 0.4, y + 2), (x - half * 0.8, y + 8),
                                                (x - half * 1.05, y + 24), (x - half, y + 6), (x - half * 0.5, y - 6)], 3))
        goatee = paint.polygon(size, _curve([(x - half * 0.35, y + 10), (x + half * 0.35, y + 10),
                                             (x + half * 0.2, y + 30), (x, y + 46), (x - half * 0.2, y + 30)], 3))
        paint.shadow(image, goatee, 2, 2, 0.45)
        _tresses(image, goatee, beard, (x, y + 6), 8, soft=3)
        paint.shadow(image, moustache, 2, 2, 0.5)
        _tresses(image, moustache, beard, (x, y - 6), 10, soft=3)
    # The moon's light along the far cheek.
    _rim(image, face, lighter(moon, 0.5), 0.6, 3)
    # The hair: slicked back from a widow's peak, or swept up from her brow to a knot on her crown.
    peak = middle - turn * width * 0.06
    if pose == "lace":
        above = paint.polygon(size, [(0, 0), (SIDE, 0), (SIDE, top + 58), (middle + 42, top + 58),
                                     (middle + 34, top + 30), (middle + 16, top + 14), (peak, top + 24),
                                     (middle - 22, top + 14), (middle - 38, top + 30), (middle - 44, top + 58),
                                     (0, top + 58)])
        crown = ImageChops.lighter(paint.both(_oval(size, middle - 48, top - 22, middle + 48, top + 74), above),
                                   _oval(size, middle - 20, top - 42, middle + 20, top - 4))
    elif woman:
        crown = paint.polygon(size, _curve([(peak, top - 20), (middle + 42, top - 6), (middle + 50, top + 50),
                                            (middle + 42, top + 100), (middle + 34, top + 60), (middle + 24, top + 22),
                                            (peak, top + 12), (middle - 26, top + 24), (middle - 34, top + 60),
                                            (middle - 42, top + 100), (middle - 50, top + 50), (middle - 42, top - 6)],
                                           4))
    else:  # The skull's dome above a hairline that comes down to a point on the brow.
        above = paint.polygon(size, [(0, 0), (SIDE, 0), (SIDE, top + 62), (middle + 46, top + 62),
                                     (middle + 36, top + 40), (middle + 20, top + 20), (peak, top + 44),
                                     (middle - 24, top + 20), (middle - 38, top + 40), (middle - 46, top + 62),
                                     (0, top + 62)])
        crown = paint.both(_oval(size, middle - 46, top - 20, middle + 46, top + 78), above)
    paint.shadow(image, crown, 3, 3, 0.45)
    _tresses(image, crown, hair, (peak, top - 10), 16, soft=6)
    sheen = paint.stroke(size, 4, [(middle - 28, top + 16), (middle - 18, top - 2), (middle, top - 10),
                                   (middle + 18, top - 8)])
    paint.fill(image, paint.both(crown, paint.blurred(sheen, 2.5)), lighter(hair, 0.7), 0.5)
    # The fangs over the lower lip.
    mouth = top + height * 0.81
    for x in (features - width * 0.07, features + width * 0.06):
        fang = paint.polygon(size, [(x - 2.5, mouth - 1), (x + 2.5, mouth - 1), (x, mouth + 8)])
        paint.fill(image, fang, WHITE)
        paint.fill(image, paint.without(fang, paint.shifted(fang, -1, -1)), shade, 0.7)
    scale, (x, y) = 0.9, (middle, 64)  # Drawn in about the brow, so that the crown stands near where it stood.
    head = image.resize((round(SIDE * scale), round(SIDE * scale)), Image.LANCZOS)
    body.alpha_composite(head, (round(x * (1 - scale)), round(y * (1 - scale))))
    image = body
    # A jewel at the throat, on a choker for her and on the stock for him.
    if woman:
        paint.fill(image, paint.both(neck, _box(size, 0, 180, SIDE, 187)), (30, 10, 24))
    _jewel(image, (middle, 192), 8, lining)
    if pose == "goblet":
        _goblet(image, (40, 150), cloak)
    elif pose == "candles":
        _candelabrum(image, (40, 124), cloak)
    elif pose == "lace":
        _held_rose(image, (206, 204), skin)
    return image.crop(image.getbbox())


def _claw(image, x, y, skin, side):
    """A pale hand with long nails, gripping at a point, its fingers hooked towards `side`."""
    size = image.size
    palm = _oval(size, x - 10, y - 8, x + 10, y + 12)
    tips = [(x - 9 + 6 * k + side * 8, y - 24 + abs(k - 1.5) * 3) for k in range(4)]
    fingers = paint.stroke(size, 4.5, *[[(x - 8 + 5 * k, y - 2), (x - 9 + 6 * k + side * 3, y - 18 + abs(k - 1.5) * 3),
                                         tip] for k, tip in enumerate(tips)])
    hand = ImageChops.lighter(palm, fingers)
    paint.shadow(image, hand, 2, 2, 0.5)
    _lit(image, hand, darker(skin, 0.22), soft=3, shine=0.1)
    paint.fill(image, paint.stroke(size, 2.5, *[[tip, (tip[0] + side * 4, tip[1] + 5)] for tip in tips]), INK, 0.9)


def _bat_cape(image, cloak, lining, skin):
    """A cape held out wide from the shoulders by two raised hands, its lining showing, its hem cut in the scallops of
    a bat's wings: the figure's silhouette."""
    size = image.size
    hem = [(2, 64), (6, 120), (26, 112), (22, 164), (46, 156), (46, 204), (72, 196), (80, 240)]
    cape = paint.polygon(size, _curve(_mirrored([(128, 96), (70, 66), (18, 30), *hem]), 2))
    paint.shadow(image, cape, 6, 5, 0.55)
    paint.fill(image, cape, paint.gradient(size, lighter(cloak, 0.25), cloak, darker(cloak, 0.4)))
    inside = paint.polygon(size, _curve(_mirrored([(128, 110), (72, 82), (26, 50), (16, 104), (34, 100),
                                                   (32, 150), (54, 144), (56, 190), (80, 184), (92, 226)]), 2))
    _lit(image, inside, darker(lining, 0.15), soft=12, shine=0.15)
    ribs = paint.stroke(size, 3, *[[(20, 40), (x, y)] for x, y in ((26, 112), (46, 156), (72, 196))],
                        *[[(SIDE - 20, 40), (SIDE - x, y)] for x, y in ((26, 112), (46, 156), (72, 196))])
    paint.fill(image, paint.both(inside, paint.blurred(ribs, 2)), darker(lining, 0.6), 0.5)
    _rim(image, cape, lighter(lining, 0.5), 0.6, 4)
    for x, side in ((20, -1), (SIDE - 20, 1)):
        _claw(image, x, 42, skin, side)


def _goblet(image, centre, sleeve):
    """A goblet of gold raised in a gloved fist on its sleeved arm, brimming with blood."""
    size, (x, y) = image.size, centre
    arm = paint.stroke(size, 24, [(44, SIDE + 10), (34, 230), (x, y + 46)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _lit(image, arm, lighter(sleeve, 0.15), soft=6, shine=0.1)
    bowl = paint.polygon(size, _curve([(x - 24, y - 18), (x + 24, y - 18), (x + 20, y + 6), (x, y + 18),
                                       (x - 20, y + 6)], 4))
    stem = ImageChops.lighter(paint.stroke(size, 6, [(x, y + 14), (x, y + 40)]), _oval(size, x - 16, y + 36, x + 16,
                                                                                       y + 46))
    paint.shadow(image, ImageChops.lighter(bowl, stem), 3, 3, 0.5)
    paint.fill(image, stem, paint.metal(size, GOLD))
    paint.fill(image, bowl, paint.metal(size, GOLD))
    wine = paint.both(bowl, _box(size, 0, y - 14, SIDE, SIDE))
    paint.fill(image, paint.both(wine, _oval(size, x - 20, y - 20, x + 20, y - 8)), paint.gradient(size, (220, 30, 50),
                                                                                                (120, 0, 20)))
    paint.fill(image, paint.stroke(size, 3, [(x + 14, y - 12), (x + 16, y + 4)]), (200, 10, 30), 0.9)  # A drip.
    fist = _oval(size, x - 13, y + 20, x + 13, y + 44)
    paint.shadow(image, fist, 2, 2, 0.5)
    _lit(image, fist, lighter(sleeve, 0.25), soft=3, shine=0.3)  # Gloved in black kid.


def _candelabrum(image, centre, sleeve):
    """A candelabrum of gold with three candles burning, held up in a gloved fist on its sleeved arm."""
    size, (x, y) = image.size, centre
    arm = paint.stroke(size, 24, [(44, SIDE + 10), (34, 230), (x, y + 84)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _lit(image, arm, lighter(sleeve, 0.15), soft=6, shine=0.1)
    stand = ImageChops.lighter(paint.stroke(size, 6, [(x, y + 70), (x, y + 10)]),
                               paint.stroke(size, 5, _curve([(x - 26, y), (x - 22, y + 24), (x, y + 30),
                                                             (x + 22, y + 24), (x + 26, y)], 4)[5:-5]))
    for cx in (x - 26, x, x + 26):
        stand = ImageChops.lighter(stand, _oval(size, cx - 8, y - 2, cx + 8, y + 6))
    paint.shadow(image, stand, 3, 3, 0.5)
    paint.fill(image, stand, paint.metal(size, GOLD))
    for cx, high in ((x - 26, 26), (x, 34), (x + 26, 26)):
        candle = paint.rounded(size, 2, (cx - 5, y - high, SIDE - cx - 5, SIDE - y))
        _lit(image, candle, (244, 236, 214), soft=3, shine=0.2)
        flame = paint.polygon(size, _curve([(cx, y - high - 18), (cx + 5, y - high - 4), (cx, y - high + 2),
                                            (cx - 5, y - high - 4)], 3))
        paint.fill(image, paint.blurred(_oval(size, cx - 14, y - high - 26, cx + 14, y - high + 4), 6),
                   (255, 190, 80), 0.8)
        paint.fill(image, flame, paint.gradient(size, (255, 250, 210), (255, 170, 40)))
    fist = _oval(size, x - 13, y + 62, x + 13, y + 86)
    paint.shadow(image, fist, 2, 2, 0.5)
    _lit(image, fist, lighter(sleeve, 0.25), soft=3, shine=0.3)  # Gloved in black kid.


def _lace_fan(image, centre, lining):
    """A standing collar of lace fanned out behind a head in the half of a wheel, its spokes and scalloped edge in
    `lining`."""
    size, (x, y) = image.size, centre
    edge = [paint.around((x, y), 104 + 8 * (k % 2), angle) for k, angle in enumerate(range(-78, 79, 12))]
    fan = paint.polygon(size, _curve([(x - 50, y + 20), *edge, (x + 50, y + 20)], 3))
    paint.shadow(image, fan, 5, 4, 0.55)
    paint.fill(image, fan, paint.gradient(size, lighter(lining, 0.25), lining, darker(lining, 0.45)), 0.92)
    mesh = paint.stroke(size, 1.4, *[[(x, y), paint.around((x, y), 110, angle)] for angle in range(-78, 79, 12)],
                        *[[paint.around((x, y), r, angle) for angle in range(-78, 79, 6)] for r in (84, 100)])
    paint.fill(image, paint.both(fan, mesh), darker(lining, 0.6), 0.6)
    paint.fill(image, paint.both(fan, paint.without(fan, paint.shifted(fan, -3, -3))), lighter(lining, 0.6), 0.7)


def _held_rose(image, centre, skin):
    """A red rose held up by its stem in a pale hand."""
    size, (x, y) = image.size, centre
    paint.fill(image, paint.stroke(size, 4, [(x + 8, y + 50), (x, y + 10)]), (40, 100, 50))
    leaf = paint.polygon(size, _curve([(x + 4, y + 30), (x + 22, y + 22), (x + 14, y + 38)], 3))
    _lit(image, leaf, (50, 130, 60), soft=3, shine=0.2)
    bloom = _oval(size, x - 20, y - 22, x + 20, y + 14)
    paint.shadow(image, bloom, 3, 3, 0.5)
    _lit(image, bloom, (200, 20, 40), soft=5, shine=0.3)
    petals = paint.stroke(size, 2, [paint.around((x, y - 3), r, a) for r, a in zip(range(2, 16), range(0, 700, 50))])
    paint.fill(image, paint.both(bloom, paint.blurred(petals, 0.8)), (110, 0, 20), 0.7)
    fist = _oval(size, x - 3, y + 24, x + 15, y + 40)
    paint.shadow(image, fist, 2, 2, 0.5)
    _lit(image, fist, darker(skin, 0.3), soft=3, shine=0.1)


def vampire_count():
    """Moonlit Manor's vampire: an old count, his hair and his long moustache and beard gone grey, holding his cape
    spread wide as a bat's wings, its lining violet."""
    return _vampire_portrait((182, 150, 236), (112, 110, 130), (150, 30, 200), (226, 30, 40), beard=(176, 174, 190))


def vampire_lord():
    """Crimson Night's vampire: a young lord, his hair black, raising a goblet of blood."""
    return _vampire_portrait((236, 90, 96), (34, 26, 44), (206, 20, 44), (250, 60, 40), pose="goblet")


def vampire_baron():
    """Midnight Manor's vampire: a young baron, his hair white-gold, holding up a candelabrum to light his halls, in a
    cape lined with the wine of his cellar and his eyes burning amber."""
    return _vampire_portrait((176, 196, 226), (232, 220, 180), (130, 16, 70), (250, 170, 30), pose="candles")


def vampire_lady():
    """Crimson Night's countess, her black hair swept up before a fan of crimson lace, a rose in her hand."""
    return _vampire_portrait((236, 90, 96), (40, 24, 40), (196, 16, 44), (250, 60, 40), woman=True, pose="lace")


# Zombie Night's people, busts on the portraits' parts: the town's survivors in a torch's beam, and the dead risen
# before their headstones, their hands reaching out of the picture.

LIVING, DEAD = (240, 190, 156), (140, 170, 124)  # The skins of the living and of the dead.


def _folds(image, mask, cloth, creases, width=5, depth=0.5):
    """Folds in cloth across a mask: each crease a soft shade down its line, with the ridge beside it lit on the side
    the light comes from, so that the cloth reads as drawn over a body rather than laid flat."""
    size = image.size
    lines = paint.stroke(size, width, *creases)
    ridge = paint.both(mask, paint.without(paint.blurred(paint.shifted(lines, -width * 0.8, -width * 0.8), width),
                                           lines))
    paint.fill(image, ridge, lighter(cloth, 0.45), depth * 0.7)
    paint.fill(image, paint.both(mask, paint.blurred(lines, width * 0.7)), darker(cloth, 0.6), depth)


def _bust(image, cloth, low=190):
    """A bust's shoulders in `cloth`, their tops `low` down the picture, running out past its lower corners, with a
    shirt's white in the opening at the throat; the shoulders' mask. The cloth is drawn over the body: the shoulders
    rounded into light, the chest in the shade of the head, and folds pulled from each armpit towards the throat."""
    size = image.size
    shoulders = paint.polygon(size, _curve(_mirrored([(0, SIDE), (8, 226), (44, low + 6), (104, low - 8)]), 3))
    paint.shadow(image, shoulders, 5, 4, 0.5)
    _lit(image, shoulders, cloth, soft=10)
    for side in (-1, 1):  # The round of each shoulder, where the light falls on it.
        x = SIDE / 2 + side * 86
        paint.fill(image, paint.both(shoulders, paint.blurred(_oval(size, x - 30, low + 2, x + 30, low + 40), 12)),
                   lighter(cloth, 0.4), 0.35 if side < 0 else 0.15)
    chest = paint.blurred(_oval(size, SIDE / 2 - 50, low - 14, SIDE / 2 + 50, low + 30), 12)
    paint.fill(image, paint.both(shoulders, chest), darker(cloth, 0.5), 0.4)
    _folds(image, shoulders, cloth, [[(SIDE / 2 + side * x, y) for x, y in crease] for side in (-1, 1)
                                     for crease in ([(80, SIDE + 6), (70, low + 40), (56, low + 18)],
                                                    [(40, SIDE + 6), (46, low + 44)])], width=4, depth=0.45)
    _rim(image, shoulders, lighter(cloth, 0.7), 0.5, 6)
    paint.fill(image, paint.polygon(size, [(106, low), (150, low), (128, low + 40)]), (206, 204, 196))
    return shoulders


def _checked(image, mask, cloth):
    """The checks of a flannel shirt across a mask."""
    lines = paint.stroke(image.size, 4, *[[(x, 170), (x, SIDE)] for x in range(12, SIDE, 26)],
                         *[[(0, y), (SIDE, y)] for y in range(200, SIDE, 22)])
    paint.fill(image, paint.both(mask, lines), darker(cloth, 0.55), 0.55)


def _gloss(image, mask, streaks, width=3, opacity=0.75):
    """The sharp light that a wet or waxed surface throws back: thin streaks of white along `streaks`, each fading
    at its ends, with a soft glow about it, inside a mask."""
    size = image.size
    lines = paint.stroke(size, width, *streaks)
    paint.fill(image, paint.both(mask, paint.blurred(lines, width * 1.6)), WHITE, opacity * 0.35)
    paint.fill(image, paint.both(mask, paint.blurred(lines, width * 0.35)), WHITE, opacity)


def _drops(image, mask, places, color):
    """Beads of rain sitting on a coat: each a bead darker than the coat below its middle, with a point of light at
    its upper left and the bead's own light cast at its foot."""
    size = image.size
    for x, y, r in places:
        bead = paint.both(mask, _oval(size, x - r, y - r, x + r, y + r))
        paint.fill(image, bead, darker(color, 0.25), 0.7)
        paint.fill(image, paint.both(bead, _oval(size, x - r, y + r * 0.1, x + r, y + r)), lighter(color, 0.4), 0.6)
        paint.fill(image, _oval(size, x - r * 0.6, y - r * 0.6, x - r * 0.05, y - r * 0.05), WHITE, 0.95)


def _raincoat(image, coat, torn=False):
    """A raincoat of wet oilskin with its hood up, as far round the face as its cheeks; torn at the hood where the dead
    wear it. The hood is cut in panels stitched over the crown, its edge rolled round the face, drawn tight by a cord
    whose two ends hang down the front over a placket closed by toggles; rain beads and runs on it, and it throws back
    the light in sharp streaks."""
    size = image.size
    body = _bust(image, coat, 196)
    hood = paint.polygon(size, _curve([(128, 34), (172, 48), (194, 96), (196, 150), (186, 196), (70, 196), (60, 150),
                                       (62, 96), (84, 48)], 5))
    paint.shadow(image, hood, 4, 4, 0.5)
    _lit(image, hood, coat, soft=12)
    # The panels' seams, each stitched and the cloth puckered along it: over the crown and down each side.
    seams = [_curve([(96, 42), (128, 36), (160, 42)], 4),
             _curve([(74, 70), (66, 110), (64, 150), (70, 190)], 4), _curve([(182, 70), (190, 110), (192, 150),
                                                                              (186, 190)], 4)]
    _folds(image, hood, coat, seams, width=3, depth=0.4)
    stitches = paint.stroke(size, 1.2, *[[(x, y), (x + dx, y + dy)] for seam in seams
                                         for (x, y), (nx, ny) in zip(seam[::3], seam[3::3])
                                         for dx, dy in [((nx - x) * 0.4, (ny - y) * 0.4)]])
    paint.fill(image, paint.both(hood, paint.shifted(stitches, 4, 2)), darker(coat, 0.5), 0.6)
    if torn:
        paint.fill(image, paint.polygon(size, [(170, 60), (188, 90), (178, 94), (184, 116), (166, 90)]),
                   darker(coat, 0.7))
    inside = paint.polygon(size, _curve([(128, 50), (162, 62), (178, 100), (176, 150), (164, 190), (92, 190),
                                         (80, 150), (78, 100), (94, 62)], 5))
    # The rolled edge round the face: a lip of the coat, lit on its upper left round and shaded within.
    lip = paint.without(inside.filter(ImageFilter.MaxFilter(11)), inside)
    _lit(image, paint.both(lip, hood), lighter(coat, 0.08), shade=0.5, light=0.5, soft=4, shine=0)
    paint.fill(image, inside, paint.gradient(size, darker(coat, 0.6), darker(coat, 0.4)))
    paint.fill(image, paint.both(inside, paint.blurred(paint.without(inside, paint.shifted(inside, 4, 8)), 4)),
               darker(coat, 0.8), 0.6)
    # The placket down the front, closed by toggles of horn on loops of cord.
    placket = paint.both(body, _box(size, 118, 196, 138, SIDE))
    _lit(image, placket, darker(coat, 0.06), shade=0.5, light=0.3, soft=3, shine=0)
    paint.fill(image, paint.both(body, paint.stroke(size, 1.5, [(117, 200), (117, SIDE)], [(139, 200), (139, SIDE)])),
               darker(coat, 0.55), 0.8)
    for y in (216, 242):
        loop = paint.stroke(size, 2, _curve([(116, y - 4), (128, y + 4), (140, y - 4)], 3))
        paint.fill(image, loop, (90, 60, 36))
        toggle = paint.rounded(size, 3, (121, y - 6, SIDE - 135, SIDE - y - 6))
        paint.shadow(image, toggle, 2, 2, 0.5)
        _lit(image, toggle, (150, 100, 56), soft=2, shine=0.3)
    # The hood's cord, out of the lip at each side of the chin and hanging down the front, tipped in metal.
    for x, sway in ((100, -6), (156, 6)):
        cord = paint.stroke(size, 3, _curve([(x, 188), (x + sway, 206), (x + sway * 0.5, 226)], 3))
        paint.shadow(image, cord, 2, 2, 0.45)
        _lit(image, cord, (236, 232, 220), soft=1.5, shine=0)
        tip = _box(size, x + sway * 0.5 - 2.5, 224, x + sway * 0.5 + 2.5, 236)
        paint.fill(image, tip, paint.metal(size, SILVER))
    # Wet: the light thrown back in streaks down the hood and over the near shoulder, the rain beading on it.
    shell = ImageChops.lighter(paint.without(hood, inside.filter(ImageFilter.MaxFilter(11))), body)
    _gloss(image, shell, [_curve([(90, 52), (72, 84), (66, 124)], 4), _curve([(116, 40), (100, 44)], 2),
                          _curve([(14, 232), (34, 212), (62, 204)], 3), _curve([(184, 60), (190, 84)], 2)])
    _drops(image, shell, [(80, 150, 3), (186, 130, 2.5), (44, 228, 3), (204, 222, 3), (72, 100, 2.5),
                          (168, 236, 2.5)], coat)


def _braids(image, hair, face, ribbon=(220, 50, 60)):
    """A girl's fringe swept aside over her brow from a parting on the far side, and two braids out of her hood over
    her shoulders, each plaited in lobes that cross it one way then the other, tied in `ribbon`."""
    size = image.size
    bangs = paint.both(paint.polygon(size, _curve([(80, 56), (176, 56), (176, 84), (164, 80), (148, 74), (128, 78),
                                                   (108, 88), (90, 100), (80, 104)], 3)), face)
    paint.shadow(image, bangs, 3, 3, 0.4)
    _tresses(image, bangs, hair, (154, 52), count=10, soft=5)
    for side in (-1, 1):
        braid = paint.polygon(size, [(128 + side * 42, 150), (128 + side * 60, 156), (128 + side * 62, 222),
                                     (128 + side * 50, 226), (128 + side * 44, 168)])
        paint.shadow(image, braid, 3, 3, 0.45)
        _lit(image, braid, darker(hair, 0.25), soft=4, shine=0)
        for k, y in enumerate(range(156, 222, 11)):
            x = 128 + side * (48 + (y - 156) * 0.1)
            lean = 5 if k % 2 else -5
            lobe = paint.both(braid, paint.polygon(size, _curve([(x - 9, y - lean), (x, y - 6), (x + 9, y + lean),
                                                                  (x, y + 8)], 3)))
            _lit(image, lobe, hair, shade=0.5, light=0.5, soft=3, shine=0.25)
        x = 128 + side * 56
        knot = _oval(size, x - 6, 222, x + 6, 234)
        _lit(image, knot, ribbon, soft=2, shine=0.3)


def _spiked(image, hair):
    """A man's short hair, standing on end after the night he has had."""
    crown = paint.polygon(image.size, [(84, 104), (82, 66), (94, 44), (104, 40), (110, 28), (122, 36), (134, 24),
                                       (142, 36), (156, 30), (160, 44), (172, 60), (174, 104), (166, 84), (150, 72),
                                       (128, 78), (106, 72), (92, 84)])
    paint.shadow(image, crown, 3, 3, 0.45)
    _lit(image, crown, hair, soft=6)


GIRL, MAN = (128, 60, 90, 116, 0.82), (128, 52, 86, 128, 0.72)  # A head's middle, top, width, height and jaw.


def _hooded(plate, coat, iris, brow, lips, **look):
    """A girl before a plate (`plate(image)`), her coat's hood up round her face; the picture and her face's mask, for
    her hair and her look to be laid over."""
    image = paint.canvas(SIDE, SIDE)
    plate(image)
    _raincoat(image, coat)
    middle, top, width, height, jaw = GIRL
    _neck(image, middle, top + height * 0.8, 200, width * 0.4, LIVING)
    return image, _face(image, middle, top, width, height, LIVING, iris, brow, lips, jaw=jaw, **look)


def _rain(image, places):
    """Streaks of rain falling aslant through the night about a figure."""
    streaks = paint.stroke(image.size, 2, *([(x, y), (x - 5, y + 20)] for x, y in places))
    paint.fill(image, paint.blurred(streaks, 0.6), (200, 220, 236), 0.7)


def _torch_in_hand(image, hand, tip, sleeve, skin):
    """A torch held up in a fist on its sleeved arm from the picture's foot, its beam thrown ahead of it out of the
    picture, pale and lit with rain, the lens blazing."""
    size, (x, y), (tx, ty) = image.size, hand, tip
    length = math.hypot(tx - x, ty - y)
    ux, uy = (tx - x) / length, (ty - y) / length
    beam = paint.polygon(size, [(tx - uy * 8, ty + ux * 8), (tx + uy * 8, ty - ux * 8),
                                (tx + ux * 300 + uy * 110, ty + uy * 300 - ux * 110),
                                (tx + ux * 300 - uy * 110, ty + uy * 300 + ux * 110)])
    beam = paint.both(paint.blurred(beam, 10), paint.blurred(_oval(size, tx - 70, ty - 70, tx + 70, ty + 70), 26))
    paint.fill(image, beam, (255, 246, 200), 0.6)  # Fading out in the rain before it reaches the picture's edge.
    _rain(image, [(tx + ux * d + uy * s, ty + uy * d - ux * s) for d, s in ((40, -10), (70, 18), (96, -26), (120, 8))])
    arm = paint.stroke(size, 24, [(x - 6, SIDE + 12), (x, y + 10)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _lit(image, arm, sleeve, soft=6, shine=0.15)
    body = paint.stroke(size, 22, [(x - ux * 6, y - uy * 6), (tx - ux * 4, ty - uy * 4)])
    head = paint.stroke(size, 32, [(tx - ux * 16, ty - uy * 16), (tx, ty)])
    case = ImageChops.lighter(body, head)
    paint.shadow(image, case, 3, 3, 0.5)
    _lit(image, case, (60, 64, 74), shade=0.6, light=0.6, soft=4, shine=0.4)
    lens = paint.stroke(size, 28, [(tx - ux * 1.5, ty - uy * 1.5), (tx + ux * 1.5, ty + uy * 1.5)])
    paint.fill(image, paint.blurred(lens, 6), (255, 250, 210), 0.9)
    paint.fill(image, lens, (255, 252, 226))
    fist = _oval(size, x - 16, y - 14, x + 16, y + 16)
    paint.shadow(image, fist, 3, 3, 0.45)
    _lit(image, fist, skin, soft=4, shine=0.15)
    paint.fill(image, paint.stroke(size, 1.2, *[[(x - 10, y - 4 + 6 * k), (x + 2, y - 6 + 6 * k)] for k in range(3)]),
               darker(skin, 0.4), 0.55)


def survivor_girl():
    """A girl in a yellow raincoat, its hood up against the rain and her braids out of it, turned to the dark with her
    brows drawn down and her mouth set, mud smeared across her cheek and a scratch over her brow from the night she
    has had, holding up a torch whose beam she throws out ahead of her into the rain."""
    size = (SIDE, SIDE)
    coat = (250, 200, 40)
    image, face = _hooded(lambda image: _rain(image, ((200, 20), (230, 60), (214, 120), (244, 150), (20, 150))), coat,
                          (110, 150, 70), (110, 62, 36), (170, 84, 84), frown=5, turn=0.45)
    middle, top, width, height, jaw = GIRL
    x = middle - width * 0.05
    for dx, y in ((-26, 140), (-20, 144), (12, 144), (18, 140)):  # Freckles.
        paint.fill(image, _oval(size, x + dx - 1.5, y - 1.5, x + dx + 1.5, y + 1.5), darker(LIVING, 0.35), 0.6)
    smear = paint.stroke(size, 7, [(134, top + height * 0.66), (150, top + height * 0.62), (158, top + height * 0.7)])
    paint.fill(image, paint.both(face, paint.blurred(smear, 2.5)), (96, 74, 52), 0.45)
    scratch = paint.stroke(size, 1.6, [(98, top + 22), (108, top + 30)], [(102, top + 20), (111, top + 27)])
    paint.fill(image, paint.both(face, scratch), (170, 50, 50), 0.75)
    _braids(image, (120, 70, 40), face)
    _torch_in_hand(image, (86, 222), (50, 166), coat, LIVING)
    return image.crop(image.getbbox())


def survivor_man():
    """A man of the town in a red flannel shirt, turned to the dark, his hair on end, a plaster on his brow and a
    night's stubble on his jaw, his brows drawn down and his jaw set, gripping a baseball bat bound with tape and
    driven with nails over his shoulder, in the rain."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _rain(image, ((30, 30), (14, 90), (40, 130), (200, 150), (236, 110), (190, 10)))
    # The bat over his right shoulder, its barrel up behind his head past the picture's top right.
    bat = paint.polygon(size, _curve([(150, 214), (222, 28), (244, 6), (252, 20), (246, 46), (162, 220)], 3))
    paint.shadow(image, bat, 4, 4, 0.5)
    _lit(image, bat, (196, 150, 96), soft=5, shine=0.3)
    grain = paint.stroke(size, 1.2, [(168, 190), (226, 40)], [(178, 186), (236, 36)])
    paint.fill(image, paint.both(bat, grain), (130, 90, 50), 0.5)
    tape = paint.both(bat, paint.stroke(size, 3, *[[(192 + 5 * k, 140 - 14 * k), (206 + 5 * k, 146 - 14 * k)]
                                                   for k in range(4)]))
    paint.fill(image, tape, (70, 70, 74), 0.85)
    for x, y in ((224, 40), (238, 24), (232, 62)):  # The nails through its barrel, catching the light.
        paint.fill(image, paint.stroke(size, 2.5, [(x - 8, y - 3), (x + 8, y + 3)]), (176, 180, 190))
        paint.fill(image, _oval(size, x - 2.5, y - 2.5, x + 2.5, y + 2.5), (120, 120, 130))
    flannel = (188, 40, 40)
    _checked(image, _bust(image, flannel), flannel)
    middle, top, width, height, jaw = MAN
    _neck(image, middle, top + height * 0.8, 200, width * 0.44, LIVING)
    face = _face(image, middle, top, width, height, LIVING, (90, 110, 150), (80, 52, 34), (170, 100, 90), jaw=jaw,
                 frown=7, turn=0.45)
    stubble = paint.both(face, _box(size, 0, top + height * 0.66, SIDE, SIDE))
    paint.fill(image, paint.blurred(stubble, 3), (100, 70, 60), 0.34)
    _spiked(image, (90, 60, 40))
    plaster = paint.polygon(size, [(140, 84), (162, 76), (165, 86), (143, 94)])
    paint.fill(image, plaster, (236, 210, 176))
    paint.fill(image, paint.polygon(size, [(149, 82), (156, 80), (158, 88), (151, 90)]), (210, 176, 140))
    # His fist round the bat's handle at his chest, his sleeve rolled.
    arm = paint.stroke(size, 26, [(196, SIDE + 10), (168, 214)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _lit(image, arm, flannel, soft=6, shine=0.1)
    fist = _oval(size, 146, 192, 178, 222)
    paint.shadow(image, fist, 3, 3, 0.5)
    _lit(image, fist, LIVING, soft=4, shine=0.15)
    paint.fill(image, paint.stroke(size, 1.2, *[[(150, 200 + 6 * k), (166, 196 + 6 * k)] for k in range(3)]),
               darker(LIVING, 0.4), 0.55)
    return image.crop(image.getbbox())


def _hand(image, x, y, skin, sleeve, side):
    """A hand raised on its arm from the foot of the picture, its fingers clawed towards the player."""
    size = image.size
    palm = _oval(size, x - 16, y - 14, x + 16, y + 22)
    tips = [(x - 13 + 10 * k, y - 38 + abs(k - 1.5) * 6) for k in range(4)]
    fingers = paint.stroke(size, 8, *[[(x - 12 + 8 * k, y - 8), (tip[0] - 2, tip[1] + 6), tip]
                                      for k, tip in enumerate(tips)], [(x + side * 14, y + 4), (x + side * 26, y - 8)])
    hand = ImageChops.lighter(palm, fingers)
    arm = paint.stroke(size, 26, [(x, y + 10), (x + side * 6, SIDE + 10)])
    paint.shadow(image, ImageChops.lighter(hand, arm), 4, 4, 0.5)
    _lit(image, arm, sleeve, soft=5, shine=0)
    _lit(image, hand, skin, soft=4, shine=0.12)
    for tx, ty in tips:  # Broken, blackened nails.
        paint.fill(image, _oval(size, tx - 3, ty - 2, tx + 3, ty + 4), darker(skin, 0.6))


def _risen(dress, hair, head, sleeve):
    """One of the dead risen from the grave: `dress` paints its clothes and `hair(image, face)` its hair, on a head of
    the dead's green skin turned a little to the light, with sunken sockets, one eye rolled up under its lid and one
    glaring, a stitched gash down its cheek and its jaw hanging open on broken teeth, its near hand clawing up at the
    player and its far one reaching out low; no headstone behind it, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    dress(image)
    middle, top, width, height, jaw = head
    turn = 0.35
    _neck(image, middle, top + height * 0.8, 200, width * 0.4, DEAD)
    face = _head(size, middle, top, width, height, jaw, turn)
    _ear(image, middle + width * 0.47, top + height * 0.52, height * 0.22, DEAD)
    paint.shadow(image, face, 4, 3, 0.3)
    _skin(image, face, DEAD)
    _modelled(image, face, middle, top, width, height, DEAD, turn)
    _modelled(image, face, middle, top, width, height, mix(DEAD, (70, 40, 90), 0.4), turn)  # Hollows of the dead, deeper.
    veins = paint.stroke(size, 1.4, [(middle - 30, top + 16), (middle - 24, top + 30), (middle - 30, top + 42)],
                         [(middle - 24, top + 30), (middle - 14, top + 36)],
                         [(middle + 34, top + 40), (middle + 28, top + 54), (middle + 36, top + 66)])
    paint.fill(image, paint.both(face, paint.blurred(veins, 0.7)), (90, 60, 110), 0.6)
    level = top + height * 0.5
    middle = _features(middle, width, turn)
    sockets = paint.both(face, paint.blurred(ImageChops.lighter(
        *[_oval(size, middle + side * width * s - 15, level - 12, middle + side * width * s + 15, level + 9)
          for side, s in ((-1, 0.2), (1, 0.16))]), 4))
    paint.fill(image, sockets, darker(DEAD, 0.6), 0.85)
    _eyes(image, middle, level, width * 0.2, width * 0.2, (236, 216, 60), darker(DEAD, 0.7), frown=6, open_=1.2,
          turn=turn, tone=DEAD)
    # The left eye rolled up under a drooping lid.
    lid = paint.both(face, _box(size, 0, level - 10, middle, level - 1))
    paint.fill(image, paint.both(lid, paint.blurred(sockets, 1)), darker(DEAD, 0.3))
    paint.fill(image, paint.blurred(_oval(size, middle, level - 18, middle + 40, level + 12), 6), (240, 230, 80), 0.25)
    _nose(image, middle - turn * width * 0.03, level + height * 0.04, top + height * 0.68, DEAD, turn)
    x, y = middle + width * 0.24, level + height * 0.12
    paint.fill(image, paint.stroke(size, 3, [(x, y), (x + 10, y + 22)]), (120, 40, 50))
    stitches = [[(x + 2 + 3 * k, y + 5 + 4 * k), (x + 8 + 3 * k, y + 3 + 4 * k)] for k in range(4)]
    paint.fill(image, paint.stroke(size, 1.5, *stitches), INK, 0.8)
    mouth = top + height * 0.8
    gape = paint.polygon(size, _curve([(middle - 18, mouth), (middle, mouth - 4), (middle + 18, mouth),
                                       (middle + 14, mouth + 16), (middle, mouth + 22), (middle - 14, mouth + 16)], 3))
    paint.fill(image, gape, (60, 20, 30))
    paint.inner_shadow(image, gape, 3, 4, 0.8)
    # Broken teeth of uneven lengths and yellowed, one gone, top and bottom.
    upper = [(-15, 7), (-8, 4), (5, 8), (11, 5)]
    lower = [(-12, 4), (-3, 6), (7, 3)]
    teeth = paint.polygon(size, *[[(middle + x, mouth - 4), (middle + x + 6, mouth - 4), (middle + x + 5, mouth + d),
                                   (middle + x + 1, mouth + d + 1)] for x, d in upper],
                          *[[(middle + x, mouth + 20), (middle + x + 6, mouth + 20), (middle + x + 5, mouth + 20 - d),
                             (middle + x + 1, mouth + 19 - d)] for x, d in lower])
    paint.fill(image, paint.both(gape, teeth), paint.gradient(size, (236, 226, 186), (206, 190, 130),
                                                              (150, 130, 80)))
    # The grave's sick glow from below, up the jaw, and caught along the far cheek.
    glow = paint.both(face, paint.blurred(_box(size, 0, top + height * 0.7, SIDE, SIDE), 12))
    paint.fill(image, glow, (190, 250, 120), 0.22)
    _contour(image, face, DEAD)
    _rim(image, face, (200, 255, 150), 0.4)
    hair(image, face)
    _hand(image, 38, 178, DEAD, sleeve, -1)
    _hand(image, 214, 222, DEAD, sleeve, 1)
    return image.crop(image.getbbox())


def _tufts(color):
    def hair(image, face):
        tufts = paint.polygon(image.size, [(86, 96), (90, 62), (104, 40), (112, 20), (124, 42), (142, 26), (146, 50),
                                           (162, 44), (168, 70), (170, 92), (160, 72), (136, 64), (110, 70)])
        _lit(image, tufts, color, soft=4)
    return hair


def risen():
    """The dead man of the graves, in the rags of his burial suit and a few tufts of hair."""
    suit = (96, 84, 110)

    def rags(image):
        size = image.size
        body = _bust(image, suit, 192)
        # The grave's earth ground into the cloth, and the suit rotted through in ragged holes, each frayed at its
        # edge in threads of the cloth and dark where the hole goes through.
        for x, y, r in ((40, 238, 22), (206, 214, 18), (150, 246, 14)):
            paint.fill(image, paint.both(body, paint.blurred(_oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7), 8)),
                       (70, 54, 40), 0.5)
        holes = [[(58, 232), (64, 218), (70, 224), (74, 212), (82, 230), (76, 240), (66, 238)],
                 [(174, 224), (182, 212), (188, 220), (196, 208), (200, 230), (188, 236)],
                 [(100, 248), (108, 238), (116, 246), (112, SIDE), (102, SIDE)]]
        torn = paint.both(body, paint.polygon(size, *holes))
        frayed = paint.without(torn.filter(ImageFilter.MaxFilter(5)), torn)
        paint.fill(image, paint.both(body, frayed), lighter(suit, 0.35), 0.8)
        paint.fill(image, torn, darker(suit, 0.7), 0.9)
        threads = paint.stroke(size, 1, *[[(x, y), (x + dx, y + 6)] for x, y, dx in
                                          ((62, 240, -2), (70, 240, 2), (184, 236, -3), (194, 234, 2), (106, SIDE, 0))])
        paint.fill(image, paint.both(body, threads), lighter(suit, 0.3), 0.8)
        # What is left of his tie, loosened and hanging askew from the collar.
        tie = paint.polygon(size, [(122, 196), (134, 196), (138, 222), (130, 236), (124, 224)])
        paint.shadow(image, tie, 2, 2, 0.5)
        _lit(image, tie, (110, 30, 40), soft=2, shine=0.1)
    return _risen(rags, _tufts((60, 56, 50)), MAN, suit)


def risen_girl():
    """The girl, bitten: the dead's face in her torn raincoat, her braids out of its hood."""
    coat = (200, 170, 50)
    return _risen(lambda image: _raincoat(image, coat, torn=True),
                   lambda image, face: _braids(image, (100, 66, 44), face), GIRL, coat)


def risen_man():
    """The man, bitten: the dead's face over his flannel shirt, his hair on end."""
    flannel = (150, 44, 44)
    return _risen(lambda image: _checked(image, _bust(image, flannel), flannel),
                   lambda image, face: _spiked(image, (90, 60, 40)), MAN, flannel)


def risen_hound():
    """The town's dog, bitten: a wolfish hound of the dead turned to snap at the player, its ears laid back and one
    torn, its jaws wide on yellowed fangs, its eyes burning the grave's sick green under a heavy brow, and its fur
    grey-green and matted over a ruff that fills the picture's foot; the set draws a wolf only as a tame round face."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    fur, dark = (126, 136, 118), (70, 78, 70)
    ruff = paint.polygon(size, _curve([(70, 160), (120, 186), (170, 160), (206, 118), (238, 160), (254, 226),
                                       (240, 256), (40, 256), (18, 222), (34, 184)], 4))
    for x, y, lean in ((40, 178, -16), (28, 214, -20), (214, 124, 14), (236, 162, 18), (250, 206, 16)):
        ruff = ImageChops.lighter(ruff, paint.polygon(size, [(x - 12, y + 16), (x + lean, y - 10), (x + 12, y + 14)]))
    paint.shadow(image, ruff, 5, 4, 0.5)
    _tresses(image, ruff, darker(fur, 0.1), (200, 110), 26, soft=10)
    for side, (base, tip, back) in ((1, ((150, 58), (184, 2), (200, 74))), (-1, ((100, 58), (116, 0), (146, 46)))):
        ear = paint.polygon(size, _curve([base, tip, back], 2))
        paint.shadow(image, ear, 3, 3, 0.45)
        _lit(image, ear, fur if side < 0 else darker(fur, 0.15), soft=5, shine=0.1)
        inner = paint.polygon(size, [(base[0] + 10, base[1] - 2), (tip[0] + 2, tip[1] + 18),
                                     (back[0] - 12, back[1] - 10)])
        paint.fill(image, paint.blurred(inner, 2), (90, 50, 60), 0.8)
    torn = paint.polygon(size, [(170, 20), (196, 28), (194, 44), (182, 34)])
    image.putalpha(ImageChops.subtract(image.getchannel("A"), torn))
    skull = paint.polygon(size, _curve([(120, 40), (164, 48), (194, 82), (198, 124), (182, 152), (140, 166),
                                        (104, 160), (72, 130), (62, 102), (90, 60)], 5))
    paint.shadow(image, skull, 4, 4, 0.4)
    _lit(image, skull, fur, soft=10, shine=0.2)
    _tresses(image, paint.without(skull, _oval(size, 70, 60, 170, 150)), fur, (170, 60), 14, soft=4)
    # The jaws open wide: the upper one long to its black nose, the lower hanging under it, the gape dark and red.
    lower = paint.polygon(size, _curve([(40, 176), (96, 168), (132, 160), (128, 186), (90, 200), (52, 194)], 3))
    paint.shadow(image, lower, 3, 3, 0.45)
    _lit(image, lower, darker(fur, 0.1), soft=6, shine=0.05)
    gape = paint.polygon(size, _curve([(30, 146), (100, 140), (128, 152), (100, 176), (46, 178)], 3))
    paint.fill(image, gape, paint.gradient(size, (150, 30, 40), (80, 10, 24)))
    paint.inner_shadow(image, gape, 4, 4, 0.8)
    fangs = paint.polygon(size, *[[(x - 5, 146), (x + 5, 145), (x + 1, 146 + length)]
                                  for x, length in ((40, 20), (62, 10), (78, 12), (98, 16))],
                          *[[(x - 4, 176), (x + 4, 175), (x, 176 - length)]
                            for x, length in ((50, 16), (72, 9), (90, 12))])
    paint.fill(image, fangs, paint.gradient(size, (246, 238, 206), (214, 196, 140)))
    paint.fill(image, paint.without(fangs, paint.shifted(fangs, -1, -1)), (140, 120, 80), 0.6)
    snout = paint.polygon(size, _curve([(18, 132), (30, 112), (76, 98), (112, 112), (120, 138), (92, 148),
                                        (30, 150)], 3))
    paint.shadow(image, snout, 3, 3, 0.45)
    _lit(image, snout, lighter(fur, 0.12), soft=7, shine=0.2)
    wrinkles = paint.stroke(size, 2, [(58, 106), (64, 118)], [(72, 104), (80, 116)], [(86, 106), (92, 120)])
    paint.fill(image, paint.both(snout, paint.blurred(wrinkles, 0.8)), darker(fur, 0.5), 0.6)
    nose = paint.polygon(size, _curve([(12, 124), (22, 112), (38, 114), (38, 130), (22, 134)], 3))
    _lit(image, nose, (30, 28, 34), shade=0.4, light=0.5, soft=3, shine=0.5)
    # The brow drawn down over two burning eyes, the far one foreshortened.
    for x, y, across in ((104, 88, 12), (146, 84, 8)):
        socket = _oval(size, x - across - 6, y - 9, x + across + 6, y + 9)
        paint.fill(image, paint.blurred(socket, 3), dark, 0.8)
        eye = paint.polygon(size, [(x - across, y + 2), (x, y - 5), (x + across, y - 2), (x, y + 5)])
        paint.fill(image, paint.blurred(eye, 5), (190, 255, 90), 0.8)
        paint.fill(image, eye, (230, 255, 120))
        paint.fill(image, paint.stroke(size, 2.5, [(x - 2, y - 4), (x + 1, y + 4)]), INK)
        brow = paint.stroke(size, 6, [(x - across - 6, y - 12), (x + across + 6, y - 6)])
        paint.fill(image, paint.both(skull, paint.blurred(brow, 2)), dark, 0.75)
    scar = paint.stroke(size, 3, [(150, 110), (170, 134)])
    paint.fill(image, scar, (120, 40, 50), 0.9)
    paint.fill(image, paint.stroke(size, 1.5, *[[(150 + 5 * k, 120 + 6 * k), (160 + 5 * k, 114 + 6 * k)]
                                                for k in range(3)]), INK, 0.8)
    _rim(image, ImageChops.lighter(skull, ruff), (200, 255, 150), 0.55, 5)
    return image.crop(image.getbbox())



def survivor_dog():
    """The town's dog, alive and on guard beside its people: a shepherd's head and chest turned three quarters to
    the left, ears pricked up, a tan muzzle under a black saddle of fur, alert amber eyes under raised brows, its
    mouth open on a pink tongue as it pants, a red bandana knotted at its throat, and rain streaking past; the set
    draws a dog as a flat pictogram in profile."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tan, saddle, cream = (196, 130, 64), (44, 34, 30), (236, 204, 160)
    _rain(image, ((30, 10), (224, 24), (244, 84), (16, 76), (206, 2)))
    chest = paint.polygon(size, _curve([(60, 256), (54, 204), (82, 160), (130, 142), (186, 150), (226, 196),
                                        (236, 256)], 4))
    paint.shadow(image, chest, 5, 4, 0.5)
    _tresses(image, chest, tan, (150, 150), 22, soft=10)
    bib = paint.polygon(size, _curve([(92, 256), (96, 214), (122, 190), (150, 210), (150, 256)], 3))
    _tresses(image, bib, cream, (122, 190), 12, soft=6)
    for side, (base, tip, back) in ((1, ((150, 70), (196, 6), (206, 88))), (-1, ((96, 66), (104, 2), (146, 50)))):
        ear = paint.polygon(size, _curve([base, tip, back], 2))
        paint.shadow(image, ear, 3, 3, 0.45)
        _lit(image, ear, saddle if side > 0 else lighter(saddle, 0.12), soft=5, shine=0.15)
        inner = paint.polygon(size, [(base[0] + 12, base[1] - 4), (tip[0] + (2 if side > 0 else 4), tip[1] + 22),
                                     (back[0] - 12, back[1] - 10)])
        paint.fill(image, paint.blurred(inner, 2), (200, 130, 120), 0.75)
    skull = paint.polygon(size, _curve([(116, 44), (164, 50), (196, 84), (200, 128), (184, 162), (140, 176),
                                        (100, 166), (70, 134), (62, 100), (86, 60)], 5))
    paint.shadow(image, skull, 4, 4, 0.4)
    _lit(image, skull, tan, soft=10, shine=0.22)
    back = paint.both(skull, paint.blurred(paint.polygon(size, [(150, 30), (220, 30), (220, 180), (176, 150),
                                                                (160, 100)]), 8))
    paint.fill(image, back, saddle, 0.85)  # The saddle's black over the back of the head, down the neck.
    paint.fill(image, paint.both(back, paint.blurred(paint.stroke(size, 3, [(168, 60), (190, 96), (192, 140)]), 2)),
               lighter(saddle, 0.4), 0.5)
    cheek = paint.without(skull, _oval(size, 60, 40, 180, 150))
    _tresses(image, cheek, darker(tan, 0.1), (170, 110), 10, soft=4)
    # The muzzle, long to its black nose, the mouth open a little on the tongue.
    lower = paint.polygon(size, _curve([(44, 160), (92, 158), (126, 150), (120, 172), (84, 182), (52, 178)], 3))
    paint.shadow(image, lower, 3, 3, 0.45)
    _lit(image, lower, darker(cream, 0.1), soft=5, shine=0.05)
    gape = paint.polygon(size, _curve([(40, 148), (100, 144), (124, 150), (98, 164), (48, 164)], 3))
    paint.fill(image, gape, (70, 20, 30))
    tongue = paint.polygon(size, _curve([(62, 154), (96, 150), (104, 168), (88, 196), (70, 196), (62, 176)], 3))
    paint.shadow(image, tongue, 2, 3, 0.4)
    _lit(image, tongue, (232, 100, 120), shade=0.45, light=0.5, soft=5, shine=0.35)
    paint.fill(image, paint.both(tongue, paint.stroke(size, 2, [(82, 160), (80, 190)])), (170, 50, 70), 0.6)
    snout = paint.polygon(size, _curve([(22, 130), (34, 108), (80, 96), (118, 108), (126, 136), (96, 150),
                                        (34, 150)], 3))
    paint.shadow(image, snout, 3, 3, 0.45)
    _lit(image, snout, cream, soft=7, shine=0.25)
    bridge = paint.both(snout, paint.polygon(size, _curve([(60, 94), (124, 100), (118, 118), (70, 112)], 3)))
    paint.fill(image, paint.blurred(bridge, 3), darker(tan, 0.35), 0.7)
    nose = paint.polygon(size, _curve([(14, 122), (24, 108), (42, 110), (44, 128), (26, 134)], 3))
    _lit(image, nose, (30, 26, 30), shade=0.4, light=0.55, soft=3, shine=0.55)
    # Alert eyes under raised brows, the far one foreshortened, each with a light in it.
    for x, y, across in ((104, 88, 12), (148, 84, 8)):
        socket = _oval(size, x - across - 5, y - 8, x + across + 5, y + 9)
        paint.fill(image, paint.blurred(socket, 3), darker(tan, 0.5), 0.6)
        eye = paint.polygon(size, _curve([(x - across, y + 2), (x - across * 0.2, y - 6), (x + across, y - 1),
                                          (x, y + 6)], 3))
        paint.fill(image, eye, paint.gradient(size, (150, 80, 20), (210, 140, 40), (240, 190, 80)))
        paint.fill(image, paint.both(eye, _oval(size, x - 4, y - 4, x + 4, y + 4)), INK)
        paint.fill(image, _oval(size, x - across * 0.4 - 1.5, y - 3.5, x - across * 0.4 + 1.5, y - 0.5), WHITE, 0.9)
        paint.fill(image, paint.stroke(size, 2, [(x - across, y + 1), (x - across * 0.2, y - 6), (x + across, y - 1)]),
                   INK, 0.9)
        brow = _oval(size, x - 6, y - 18, x + 6, y - 10)
        paint.fill(image, paint.blurred(brow, 1.5), (220, 160, 90), 0.9)  # The tan spots that lift as it listens.
    # The bandana knotted at its throat, its point hanging over the chest.
    scarf = paint.polygon(size, _curve([(84, 176), (150, 182), (204, 166), (196, 190), (150, 204), (132, 240),
                                        (112, 204), (86, 196)], 3))
    paint.shadow(image, scarf, 3, 3, 0.5)
    _lit(image, scarf, (200, 30, 40), soft=5, shine=0.25)
    dots = paint.polygon(size, *[[(x - 2, y - 2), (x + 2, y - 2), (x + 2, y + 2), (x - 2, y + 2)]
                                 for x, y in ((108, 190), (128, 194), (148, 192), (170, 184), (130, 214), (124, 200))])
    paint.fill(image, paint.both(scarf, dots), WHITE, 0.85)
    _rim(image, image.getchannel("A"), (200, 220, 255), 0.5, 5)
    return image.crop(image.getbbox())

# The sea's people and the tales' girls and grandmother, on the portraits' parts.

def _bubbles(image, places):
    """Rings of air rising through the water about a figure."""
    size = image.size
    for x, y, r in places:
        ring = paint.without(_oval(size, x - r, y - r, x + r, y + r),
                             _oval(size, x - r + 1.6, y - r + 1.6, x + r - 1.6, y + r - 1.6))
        paint.fill(image, ring, WHITE, 0.75)
        paint.fill(image, _oval(size, x - r * 0.5, y - r * 0.6, x - r * 0.1, y - r * 0.2), WHITE, 0.8)


def _mermaid(hair, tail, shell, eyes, lips, pearls=False):
    """A mermaid from the waist, turned to the light: her long hair streaming out behind her in the water, a top of
    two scallop shells (`shell`: their colour and their ribs'), a pearl on a band of gold across her brow, her near
    arm resting on her scaled tail, which sweeps round in front of her and up past her shoulder to a great fin over
    the picture's top, with the sea's bubbles rising about her; no disc of the sea behind her, which framed a head
    alone. The mermaid of the pearls wears a string of them at her throat and holds up the greatest of them, glowing,
    in her near hand."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    middle, top, width, height, jaw, turn = 116, 48, 80, 102, 0.7, 0.5
    skin = (232, 164, 124)  # Warmed by the sun at the surface.
    # Her hair behind her, streaming out to her near side and down in the water in waved locks.
    locks = paint.polygon(size, _curve([(112, 36), (150, 42), (170, 80), (176, 130), (170, 168), (150, 176),
                                        (96, 172), (64, 196), (30, 206), (6, 186), (22, 164), (2, 136), (26, 118),
                                        (14, 90), (44, 74), (62, 48)], 5))
    paint.shadow(image, locks, 4, 4, 0.4)
    _tresses(image, locks, hair, (112, 36), 28, soft=10)
    # Her tail, from her hips round in front to her far side and up past her shoulder, broad at the hips and thinning
    # to the fin; drawn before her body, which it joins at the waist.
    spine = [(104, 236), (150, 244), (196, 226), (222, 184), (226, 130), (218, 86)]
    widths = (58, 48, 38, 28, 20)
    body = Image.new("L", size)
    for at, across in enumerate(widths):
        body = ImageChops.lighter(body, paint.stroke(size, across, spine[at:at + 2]))
    body = ImageChops.lighter(body, _oval(size, 70, 196, 150, 262))
    fin = paint.polygon(size, _curve([(220, 92), (188, 44), (176, 8), (200, 20), (220, 52), (230, 4), (254, 0),
                                      (246, 40), (232, 92)], 4))
    paint.shadow(image, ImageChops.lighter(body, fin), 5, 5, 0.5)
    _lit(image, fin, lighter(tail, 0.3), soft=6, shine=0.3)
    ribs = paint.stroke(size, 1.6, *[[(224, 88), point] for point in ((186, 22), (200, 28), (214, 30), (232, 14),
                                                                       (244, 12))])
    paint.fill(image, paint.both(fin, paint.blurred(ribs, 0.8)), darker(tail, 0.3), 0.5)
    _lit(image, body, tail, soft=10, shine=0.3)
    # Scales laid as a fish's are, in staggered rows, each a round edge lit along its top over the shade of the one
    # below it, and the tail's sheen turning through the sea's colours along its length.
    rows = [(x, y) for y in range(84, 262, 10) for x in range(58 + (y // 10) % 2 * 7, 252, 14)]
    edges = paint.stroke(size, 1.6, *[[(x - 7, y - 1), (x - 4, y + 4), (x, y + 6), (x + 4, y + 4), (x + 7, y - 1)]
                                      for x, y in rows])
    paint.fill(image, paint.both(body, paint.blurred(paint.shifted(edges, 0, 2), 1.2)), darker(tail, 0.5), 0.55)
    paint.fill(image, paint.both(body, edges), lighter(tail, 0.5), 0.55)
    sheen = paint.gradient(size, mix(tail, (120, 220, 255), 0.35), tail, mix(tail, (200, 120, 255), 0.35))
    paint.fill(image, paint.both(body, paint.blurred(_oval(size, 150, 90, 250, 250), 20)), sheen, 0.35)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 6, spine[1:]), 4)), lighter(tail, 0.6), 0.35)
    _rim(image, body, lighter(tail, 0.7), 0.6, 5)
    # Her body from the waist, turned a little to the light, and her top of two shells.
    _neck(image, middle - 4, top + height * 0.8, 170, width * 0.38, skin)
    # A grown woman's shoulders, twice as broad as her head, sloping down from her neck.
    torso = paint.polygon(size, _curve([(40, 176), (62, 154), (112, 144), (158, 148), (188, 166), (176, 200),
                                        (154, 224), (94, 230), (62, 206)], 4))
    paint.shadow(image, torso, 4, 4, 0.4)
    _skin(image, torso, skin)
    paint.fill(image, paint.both(torso, paint.blurred(_box(size, 0, 208, SIDE, SIDE), 8)), darker(tail, 0.2), 0.5)
    # A frill of fin where her skin turns to scales, its ribs fanned out over her hips.
    frill = paint.polygon(size, _curve([(62, 212), (90, 206), (128, 208), (160, 214), (170, 228), (150, 224),
                                        (136, 236), (122, 226), (104, 238), (92, 226), (74, 234), (70, 222)], 3))
    paint.shadow(image, frill, 3, 3, 0.45)
    _lit(image, frill, lighter(tail, 0.3), soft=4, shine=0.3)
    paint.fill(image, paint.both(frill, paint.stroke(size, 1.2, *[[(x, 210), (x + (x - 116) * 0.15, 234)]
                                                                  for x in range(72, 166, 9)])), darker(tail, 0.3), 0.6)
    _rim(image, torso, (255, 240, 220), 0.4, 4)
    collarbones = paint.stroke(size, 2.5, [(96, 160), (70, 164)], [(126, 160), (156, 160)])
    paint.fill(image, paint.both(torso, paint.blurred(paint.shifted(collarbones, 0, 3), 1.5)), _warm_shade(skin, 0.5),
               0.5)
    paint.fill(image, paint.both(torso, paint.blurred(collarbones, 1)), lighter(skin, 0.4), 0.45)
    for x, y, lean in ((98, 188, -8), (138, 186, 4)):
        cup = ImageChops.lighter(paint.polygon(size, [(x - 17, y + 10), (x + lean * 0.3, y - 16), (x + 17, y + 10)]),
                                 _oval(size, x - 18, y - 14, x + 18, y + 16))
        paint.shadow(image, cup, 2, 2, 0.35)
        _lit(image, cup, shell[0], soft=4, shine=0.35)
        ribs = paint.stroke(size, 1.5, *[[(x, y + 14), (x + dx, y - 12)] for dx in (-12, -6, 0, 6, 12)])
        paint.fill(image, paint.both(cup, ribs), shell[1], 0.6)
    paint.fill(image, paint.stroke(size, 2, [(80, 184), (120, 182), (156, 180)]), shell[1], 0.8)
    # Her face, turned to the light, from the portraits' parts for a shorter nose and fuller lips than `_face` gives.
    head = _head(size, middle, top, width, height, jaw, turn)
    _ear(image, middle + width * 0.47, top + height * 0.52, height * 0.22, skin)
    paint.shadow(image, head, 4, 3, 0.3)
    _skin(image, head, skin)
    _modelled(image, head, middle, top, width, height, skin, turn)
    level, features = top + height * 0.5, _features(middle, width, turn)
    _cheeks(image, features, top + height * 0.66, width * 0.26, width * 0.12, (240, 110, 120), 0.08)
    _eyes(image, features, level, width * 0.2, width * 0.2, eyes, darker(hair, 0.6), frown=1.5, liner=(40, 20, 30),
          turn=turn, tone=skin)
    _nose(image, features - turn * width * 0.03, level + height * 0.04, top + height * 0.68, skin, turn)
    _mouth(image, features, top + height * 0.8, width * 0.25, lips, smile=0.3)
    _contour(image, head, skin)
    if pearls:  # A string of pearls at her throat, hanging low at its middle.
        for at in range(-4, 5):
            x, y = middle - 4 + at * 7, top + height * 1.16 + 4 - abs(at) ** 1.6
            paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4),
                       paint.gradient(size, WHITE, (238, 230, 244), (170, 160, 196)))
    # Her hair over the crown, parted on her far side, a lock falling over her near shoulder.
    above = paint.polygon(size, [(0, 0), (SIDE, 0), (SIDE, 120), (160, 120), (156, 90), (142, 66), (128, 58),
                                 (104, 62), (84, 80), (74, 112), (0, 112)])
    crown = paint.both(_oval(size, 70, 32, 164, 126), above)
    front = paint.polygon(size, _curve([(80, 88), (84, 130), (72, 170), (84, 204), (66, 208), (52, 170), (62, 120)],
                                       3))
    paint.shadow(image, ImageChops.lighter(crown, front), 3, 3, 0.4)
    _tresses(image, ImageChops.lighter(crown, front), hair, (136, 40), 18)
    paint.fill(image, paint.stroke(size, 3, [(80, 80), (98, 66), (124, 62), (148, 66), (160, 78)]),
               paint.metal(size, GOLD))
    _jewel(image, (114, 63), 6, (236, 230, 246))
    # Her near arm: bare, bent at the elbow, its hand resting on her tail before her, or holding up her pearl.
    if pearls:
        _held_pearl(image, (40, 128), skin)
    else:
        # The arm tapers from the round of her shoulder to the elbow, and her forearm to the wrist.
        upper = ImageChops.lighter(_along(size, [(60, 160), (50, 178), (48, 196), (52, 212)], [30, 24, 19, 16]),
                                   paint.stroke(size, 30, [(60, 160), (60, 160)]))
        fore = _along(size, [(50, 210), (70, 220), (92, 226)], [16, 13, 11])
        arm = ImageChops.lighter(ImageChops.lighter(upper, fore), paint.stroke(size, 16, [(51, 211), (51, 211)]))
        paint.shadow(image, arm, 3, 3, 0.45)
        _skin(image, arm, skin)
        paint.fill(image, paint.both(upper, paint.blurred(_oval(size, 40, 158, 62, 184), 5)), lighter(skin, 0.4), 0.4)
        paint.fill(image, paint.both(arm, paint.blurred(paint.stroke(size, 3, [(60, 200), (62, 214)]), 2)),
                   _warm_shade(skin, 0.5), 0.45)  # The shade inside the bent elbow.
        hand = ImageChops.lighter(paint.polygon(size, _curve([(88, 218), (108, 216), (124, 226), (118, 234),
                                                              (96, 236)], 3)),
                                  paint.stroke(size, 5, [(96, 220), (104, 212)]))
        paint.shadow(image, hand, 2, 2, 0.4)
        _skin(image, hand, skin)
        paint.fill(image, paint.stroke(size, 1, [(106, 228), (118, 230)], [(104, 232), (114, 234)]),
                   darker(skin, 0.35), 0.5)
        _rim(image, arm, (255, 240, 220), 0.5, 3)
    _bubbles(image, ((30, 40, 7), (46, 18, 4), (196, 150, 5), (176, 104, 4), (14, 60, 3)))
    return image.crop(image.getbbox())


def _held_pearl(image, centre, skin=LIVING):
    """A great pearl held up on an open hand from the near shoulder, glowing in the water."""
    size, (x, y) = image.size, centre
    arm = paint.stroke(size, 17, [(72, 172), (54, 160), (x + 2, y + 20)])
    paint.shadow(image, arm, 3, 3, 0.4)
    _skin(image, arm, skin)
    palm = ImageChops.lighter(_oval(size, x - 18, y + 6, x + 18, y + 24),
                              paint.stroke(size, 7, [(x - 16, y + 12), (x - 20, y + 2)], [(x + 16, y + 12),
                                                                                          (x + 20, y + 2)]))
    paint.shadow(image, palm, 3, 3, 0.4)
    _skin(image, palm, skin)
    paint.fill(image, paint.blurred(_oval(size, x - 26, y - 26, x + 26, y + 26), 10), (230, 240, 255), 0.85)
    pearl = _oval(size, x - 15, y - 15, x + 15, y + 15)
    paint.shadow(image, pearl, 2, 2, 0.35)
    paint.fill(image, pearl, paint.radial(size, WHITE, (214, 206, 236)))
    paint.fill(image, paint.both(pearl, paint.blurred(paint.shifted(pearl, -6, -6), 5)), (150, 140, 190), 0.3)
    paint.fill(image, _oval(size, x - 9, y - 10, x - 3, y - 4), WHITE, 0.95)


def mermaid():
    """Coral Serenade's mermaid, of the reef: coral-red hair, shells of pink and a tail of sea green, in the light of
    shallow water."""
    return _mermaid((214, 70, 60), (30, 180, 150), ((250, 150, 180), (200, 90, 120)),
                    (30, 150, 140), (224, 76, 100))


def pearl_mermaid():
    """Mermaid's Pearls' mermaid, of the deep: golden hair, shells of pearl and a tail of violet, a string of pearls at
    her throat, in the blue of deeper water."""
    return _mermaid((238, 190, 80), (120, 80, 200), ((236, 222, 240), (170, 150, 196)),
                    (60, 110, 200), (196, 78, 96), pearls=True)


def merman():
    """Tidal Throne's king of the sea: a broad weathered face under a crown of gold set with pearls, long hair and a
    beard of sea-foam white, bare shoulders with a sash of scales, and his trident gripped upright in his fist beside
    him, the sea's bubbles rising about him; no disc of the deep behind him, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tone, foam, gold = (214, 150, 110), (226, 236, 240), GOLD
    middle, top, width, height = 116, 66, 86, 104
    # The trident upright at his side, its three tines over his shoulder.
    shaft = paint.stroke(size, 8, [(214, 254), (214, 44)])
    tines = paint.stroke(size, 7, [(214, 44), (214, 4)], [(190, 56), (190, 14)], [(238, 56), (238, 14)],
                         [(190, 58), (238, 58)])
    barbs = paint.polygon(size, *[[(x - 8, 18), (x, 0), (x + 8, 18)] for x in (190, 214, 238)])
    fork = ImageChops.lighter(ImageChops.lighter(shaft, tines), barbs)
    paint.shadow(image, fork, 3, 3, 0.45)
    _lit(image, fork, gold, soft=3, shine=0.35)
    # Long hair behind him to his shoulders.
    mane = paint.polygon(size, _curve([(middle, top - 6), (middle + 50, top + 14), (middle + 60, top + 90),
                                       (middle + 66, top + 150), (middle - 66, top + 150), (middle - 60, top + 90),
                                       (middle - 50, top + 14)], 5))
    _lit(image, mane, darker(foam, 0.12), soft=9)
    # Bare, broad shoulders, and a sash of scales across his chest from one of them.
    chest = paint.polygon(size, _curve([(0, SIDE), (4, 214), (40, 186), (96, 176), (136, 176), (192, 186), (230, 214),
                                        (234, SIDE)], 3))
    paint.shadow(image, chest, 5, 4, 0.5)
    _skin(image, chest, tone)
    sash = paint.both(chest, paint.stroke(size, 26, [(40, 180), (190, SIDE + 10)]))
    _lit(image, sash, (30, 160, 140), soft=5, shine=0.2)
    scales = paint.stroke(size, 1.5, *[[(x - 6, y), (x, y + 5), (x + 6, y)] for x in range(20, 220, 12)
                                       for y in range(170, SIDE, 9)])
    paint.fill(image, paint.both(sash, scales), (10, 80, 70), 0.55)
    _neck(image, middle, top + height * 0.8, 196, width * 0.46, tone)
    _face(image, middle, top, width, height, tone, (40, 150, 170), darker(foam, 0.3), (170, 90, 80), jaw=0.8,
          frown=4)
    # His beard, full from the temples and falling in two waves over his chest; his moustache over it.
    beard = ImageChops.lighter(_oval(size, middle - 46, top + 46, middle + 46, top + 146),
                               paint.polygon(size, _curve([(middle - 36, top + 110), (middle + 36, top + 110),
                                                           (middle + 26, top + 170), (middle + 6, top + 182),
                                                           (middle - 6, top + 168), (middle - 26, top + 182)], 4)))
    beard = paint.without(beard, _oval(size, middle - 32, top + 6, middle + 32, top + height * 0.86))
    paint.shadow(image, beard, 4, 3, 0.4)
    _tresses(image, beard, foam, (middle, top + 60), 18, soft=6)
    waves = paint.stroke(size, 2, *([(middle + x, top + 104), (middle + x * 1.3, top + 128),
                                     (middle + x, top + 160)] for x in (-24, -8, 8, 24)))
    paint.fill(image, paint.both(beard, paint.blurred(waves, 1)), (120, 160, 180), 0.5)
    moustache = paint.polygon(size, _curve([(middle, top + 78), (middle + 20, top + 78), (middle + 34, top + 100),
                                            (middle + 12, top + 90), (middle, top + 88), (middle - 12, top + 90),
                                            (middle - 34, top + 100), (middle - 20, top + 78)], 4))
    _lit(image, moustache, WHITE, soft=3)
    # His fist round the trident's shaft, on an arm from his far shoulder.
    arm = paint.stroke(size, 26, [(236, 236), (216, 172)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _skin(image, arm, tone)
    fist = _oval(size, 198, 140, 232, 176)
    paint.shadow(image, fist, 3, 3, 0.5)
    _skin(image, fist, tone)
    paint.fill(image, paint.stroke(size, 1.4, *[[(202, 148 + 7 * k), (228, 146 + 7 * k)] for k in range(3)]),
               darker(tone, 0.4), 0.55)
    _bubbles(image, ((30, 60, 7), (44, 34, 4), (22, 120, 4), (170, 36, 5)))
    # Hair swept back over the crown, under the crown of gold.
    cap = paint.both(_oval(size, middle - 46, top - 6, middle + 46, top + 80), _box(size, 0, 0, SIDE, top + 30))
    _lit(image, cap, foam, soft=6)
    points = [(middle - 44, top + 22)]
    for at in range(5):
        x = middle - 44 + 88 * (at + 0.5) / 5
        points += [(x, top - 26 - (8 if at == 2 else 0)), (middle - 44 + 88 * (at + 1) / 5, top + 2)]
    points[-1] = (middle + 44, top + 22)
    crown = paint.polygon(size, points)
    paint.shadow(image, crown, 3, 3, 0.45)
    _lit(image, crown, gold, soft=4, shine=0.35)
    band = paint.stroke(size, 8, [(middle - 45, top + 20), (middle, top + 14), (middle + 45, top + 20)])
    _lit(image, band, darker(gold, 0.1), soft=3, shine=0.2)
    for at in range(5):
        x = middle - 44 + 88 * (at + 0.5) / 5
        y = top - 26 - (8 if at == 2 else 0)
        paint.fill(image, _oval(size, x - 5, y - 5, x + 5, y + 5),
                   paint.gradient(size, WHITE, (232, 226, 240), (170, 160, 196)))
    _jewel(image, (middle, top + 16), 6, (30, 180, 170))
    return image.crop(image.getbbox())


def hooded_girl():
    """Red Hood Woods' girl, in her red cloak with its hood up, her dark braids out of it tied in white, smiling, her
    face turned to the light, and her basket of wicker on her near arm, a checked cloth over the goodies in it; no
    disc of the woods behind her, which framed a head alone."""
    size = (SIDE, SIDE)
    image, face = _hooded(lambda image: None, (200, 30, 40), (90, 120, 60), (70, 40, 30), (210, 70, 80),
                          blush=(244, 90, 100), turn=0.4)
    _braids(image, (76, 46, 30), face, (246, 244, 236))
    # The basket: a handle arched over it, its wicker woven in bands, and the cloth's red and white checks.
    wicker = (196, 140, 70)
    handle = paint.without(_oval(size, 14, 150, 110, 236), _oval(size, 24, 160, 100, 226))
    handle = paint.both(handle, _box(size, 0, 0, SIDE, 200))
    basket = paint.polygon(size, _curve([(6, 200), (118, 200), (104, SIDE), (20, SIDE)], 3))
    paint.shadow(image, ImageChops.lighter(handle, basket), 4, 4, 0.5)
    _lit(image, handle, wicker, soft=3, shine=0.2)
    cloth = paint.polygon(size, _curve([(10, 204), (30, 186), (64, 194), (96, 184), (116, 204), (62, 214)], 3))
    _lit(image, cloth, (240, 236, 230), soft=4, shine=0.1)
    checks = paint.stroke(size, 4, *[[(x, 180), (x, 216)] for x in range(14, 120, 12)],
                          *[[(0, y), (124, y)] for y in range(188, 216, 12)])
    paint.fill(image, paint.both(cloth, checks), (210, 40, 50), 0.8)
    _lit(image, basket, wicker, soft=6, shine=0.15)
    weave = paint.stroke(size, 1.5, *[[(0, y), (124, y)] for y in range(208, SIDE, 9)],
                         *[[(x, 200), (x + 4, SIDE)] for x in range(16, 118, 10)])
    paint.fill(image, paint.both(basket, weave), darker(wicker, 0.5), 0.55)
    _fist(image, (62, 160), 12, LIVING)
    return image.crop(image.getbbox())


def farm_girl():
    """Emerald Road's girl from the farm, turned to the light: a pinafore of blue gingham over a white blouse, brown
    braids tied with blue ribbons, and a sheaf of ripe wheat held up in her near fist, its ears nodding over her
    shoulder; no sky behind her, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    blouse = _bust(image, (232, 236, 244), 188)
    blue = (90, 140, 214)
    pinafore = paint.both(blouse, paint.polygon(size, [(70, 208), (186, 208), (200, SIDE), (56, SIDE)]))
    _lit(image, pinafore, blue, soft=6, shine=0.1)
    checks = paint.stroke(size, 5, *[[(x, 200), (x, SIDE)] for x in range(60, 200, 14)],
                          *[[(40, y), (220, y)] for y in range(212, SIDE, 14)])
    paint.fill(image, paint.both(pinafore, checks), WHITE, 0.45)
    straps = paint.stroke(size, 10, [(88, 210), (98, 190)], [(168, 210), (158, 190)])
    _lit(image, straps, blue, soft=3, shine=0)
    middle, top, width, height, jaw = GIRL
    _neck(image, middle, top + height * 0.8, 196, width * 0.4, LIVING)
    # Her brown hair over her crown, parted in the middle, behind her bangs.
    crown = paint.both(_oval(size, middle - 50, top - 10, middle + 50, top + 96), _box(size, 0, 0, SIDE, top + 44))
    paint.shadow(image, crown, 3, 3, 0.4)
    hair = (130, 80, 44)
    _lit(image, crown, hair, soft=6, shine=0.3)
    face = _face(image, middle, top, width, height, LIVING, (110, 80, 50), darker(hair, 0.2), (214, 80, 90), jaw=jaw,
                 blush=(244, 110, 110), turn=0.35)
    _braids(image, hair, face, (60, 110, 210))
    paint.fill(image, paint.stroke(size, 2, [(middle, top - 8), (middle, top + 14)]), darker(hair, 0.5), 0.6)
    # The sheaf: stalks from her fist, each ear of grain nodding out over her shoulder, and a blue ribbon round it.
    wheat = (226, 176, 70)
    stalks, ears = [], []
    for at, (tx, ty) in enumerate(((10, 70), (26, 56), (44, 50), (60, 58), (18, 92))):
        stalks.append([(44, 196), (tx + 6, ty + 22)])
        for k in range(5):
            x, y = tx + 6 - k * 1.2, ty + 20 - k * 8
            ears.append(_oval(size, x - 4 - 2 * (k % 2), y - 5, x + 4 - 2 * (k % 2), y + 5))
    stems = paint.stroke(size, 3, *stalks)
    grain = functools.reduce(ImageChops.lighter, ears)
    paint.shadow(image, ImageChops.lighter(stems, grain), 3, 3, 0.45)
    _lit(image, stems, darker(wheat, 0.15), soft=2, shine=0.1)
    _lit(image, grain, wheat, soft=3, shine=0.35)
    sleeve = paint.stroke(size, 22, [(36, SIDE + 12), (44, 204)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, (232, 236, 244), soft=6, shine=0.15)
    _fist(image, (45, 190), 12, LIVING)
    paint.fill(image, paint.stroke(size, 5, [(36, 176), (54, 174)]), (60, 110, 210))
    return image.crop(image.getbbox())


def grandmother():
    """Red Hood Woods' grandmother, turned to the light: a kindly lined face, round spectacles, her white hair in a
    bun under a frilled nightcap, a knitted shawl of rose about her shoulders, and her knitting held up before her, two
    needles crossed through a ball of yarn; no light of her cottage behind her, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    shawl = (206, 90, 120)
    body = _bust(image, shawl, 186)
    knit = paint.stroke(size, 2, *[[(x, 186), (x + 30, SIDE)] for x in range(-20, SIDE, 14)],
                        *[[(x, 186), (x - 30, SIDE)] for x in range(0, SIDE + 30, 14)])
    paint.fill(image, paint.both(body, knit), darker(shawl, 0.4), 0.45)
    middle, top, width, height, jaw = 128, 62, 92, 120, 0.78
    skin = (238, 196, 170)
    _neck(image, middle, top + height * 0.8, 196, width * 0.42, skin)
    hair = (236, 234, 240)
    behind = _oval(size, middle - 52, top - 6, middle + 52, top + 96)
    _lit(image, behind, hair, soft=7)
    face = _face(image, middle, top, width, height, skin, (90, 110, 150), (190, 186, 196), (200, 100, 110),
                 jaw=jaw, blush=(240, 120, 120), turn=0.3)
    cap_middle, middle = middle, middle - 0.3 * width * 0.11  # Her lines and spectacles follow her features.
    # Her years: lines at the corners of her eyes and from her nose to her mouth.
    lines = paint.stroke(size, 1.5, *[[(middle + side * 34, top + 56), (middle + side * 42, top + 62)]
                                      for side in (-1, 1)],
                         *[[(middle + side * 16, top + 80), (middle + side * 22, top + 96)] for side in (-1, 1)])
    paint.fill(image, paint.both(face, lines), darker(skin, 0.35), 0.6)
    # White hair waved back from her brow.
    front = paint.both(_oval(size, cap_middle - 48, top - 4, cap_middle + 48, top + 80), _box(size, 0, 0, SIDE,
                                                                                         top + 34))
    paint.shadow(image, front, 3, 3, 0.35)
    _lit(image, front, hair, soft=5)
    # Round spectacles of gold.
    rims = paint.stroke(size, 3, *[[paint.around((middle + side * 19, top + 61), 13, angle)
                                    for angle in range(0, 361, 20)] for side in (-1, 1)],
                        [(middle - 6, top + 60), (middle + 6, top + 60)])
    paint.fill(image, rims, paint.metal(size, GOLD))
    for side in (-1, 1):
        glass = _oval(size, middle + side * 19 - 11, top + 50, middle + side * 19 + 11, top + 72)
        paint.fill(image, paint.both(glass, _box(size, 0, 0, SIDE, top + 57)), WHITE, 0.25)
    # The nightcap: a puffed crown of white over her hair and its frill round her face.
    middle = cap_middle
    cap = _oval(size, middle - 42, top - 22, middle + 42, top + 22)
    paint.shadow(image, cap, 3, 3, 0.4)
    _lit(image, cap, (250, 248, 244), soft=8, shine=0.2)
    frill = paint.stroke(size, 6, [paint.around((middle, top + 14), 44, angle) for angle in range(-70, 71, 10)])
    _fur(image, frill)
    bow = paint.polygon(size, [(middle - 12, top - 26), (middle, top - 19), (middle + 12, top - 26),
                               (middle + 12, top - 12), (middle, top - 19), (middle - 12, top - 12)])
    _lit(image, bow, shawl, soft=3)
    # Her knitting: a ball of yarn of sky blue, two needles crossed through it, and a length of it knitted.
    yarn = (120, 170, 230)
    needles = paint.stroke(size, 4, [(16, 140), (80, 230)], [(86, 136), (20, 226)])
    paint.shadow(image, needles, 2, 2, 0.5)
    _lit(image, needles, (220, 224, 232), shade=0.5, light=0.6, soft=2, shine=0.5)
    ball = _oval(size, 24, 176, 78, 230)
    paint.shadow(image, ball, 3, 3, 0.5)
    _lit(image, ball, yarn, soft=6, shine=0.2)
    wound = paint.stroke(size, 1.4, *[[paint.around((51, 203), 26, angle), paint.around((51, 203), 26, angle + 150)]
                                      for angle in range(0, 180, 24)])
    paint.fill(image, paint.both(ball, wound), darker(yarn, 0.4), 0.6)
    for x, y in ((14, 150), (90, 146)):
        paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4), (220, 60, 80))  # The needles' knobs.
    return image.crop(image.getbbox())


# The people of the west and of the night, painted whole where a costume over the set's round head read as a face in
# fancy dress.

def _felt_hat(image, middle, level, width, felt, crown, lift):
    """A felt hat over a brow at `level`: a crown `crown` tall with a dent down its top and a band, on a brim `width`
    wide whose ends `lift` (curled up for a cowboy's, below 0 drooping for a slouch hat)."""
    size = image.size
    half, thick = width / 2, width * 0.09
    top, bottom = [], []
    for step in range(21):
        x = middle - half + width * step / 20
        rise = lift * ((x - middle) / half) ** 4
        edge = thick * (1 - 0.5 * abs(x - middle) / half)
        top.append((x, level - rise - edge))
        bottom.append((x, level - rise + edge))
    brim = paint.polygon(size, _curve(top + bottom[::-1], 2))
    wide = width * 0.3
    # Its outline up one side, over the two lobes beside the dent and down the other.
    outline = [(-1, 0), (-0.95, 0.6), (-0.6, 1), (-0.1, 0.86), (0.1, 0.86), (0.6, 1), (0.95, 0.6), (1, 0)]
    body = paint.polygon(size, _curve([(middle + wide * x, level - crown * y) for x, y in outline], 4))
    paint.shadow(image, ImageChops.lighter(brim, body), 4, 4, 0.45)
    _lit(image, brim, felt, soft=5, shine=0.15)
    _lit(image, body, felt, soft=8, shine=0.25)
    dent = paint.stroke(size, 4, [(middle, level - crown * 0.84), (middle + wide * 0.1, level - crown * 0.4)])
    paint.fill(image, paint.both(body, paint.blurred(dent, 2)), darker(felt, 0.5), 0.6)
    band = paint.both(body, _box(size, 0, level - crown * 0.3, SIDE, level - crown * 0.08))
    paint.fill(image, band, darker(felt, 0.6))


def cowboy():
    """A cowboy of the range, turned to the light: a sun-browned face with a drooping moustache and a day's stubble,
    narrowed eyes under a tall hat of brown felt with its brim curled up, a red bandana at his throat, a leather vest
    over his denim shirt, and a lasso swung up in his near fist, its loop open over his shoulder; no desert behind
    him, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    shirt, vest, tone = (80, 120, 184), (72, 52, 46), (216, 142, 118)
    body = _bust(image, shirt, 190)
    sides = paint.both(body, ImageChops.invert(paint.polygon(size, [(96, 186), (160, 186), (146, SIDE), (110, SIDE)])))
    _lit(image, sides, vest, soft=8, shine=0.1)
    middle, top, width, height, turn = 128, 76, 84, 110, 0.3
    _neck(image, middle, top + height * 0.8, 200, width * 0.42, tone)
    face = _face(image, middle, top, width, height, tone, (90, 110, 130), (90, 60, 40), (170, 96, 86), jaw=0.76,
                 frown=4, turn=turn)
    paint.fill(image, paint.blurred(paint.both(face, _box(size, 0, top + height * 0.68, SIDE, SIDE)), 3),
               (110, 80, 60), 0.3)
    features = middle - turn * width * 0.11
    moustache = paint.polygon(size, _curve([(features + x, top + y) for x, y in (
        (0, 84), (18, 84), (26, 104), (20, 106), (10, 94), (-10, 94), (-20, 106), (-26, 104), (-18, 84))], 4))
    _lit(image, moustache, (110, 70, 40), soft=3)
    bandana = paint.polygon(size, _curve([(middle - 34, 188), (middle + 34, 188), (middle + 20, 206), (middle, 230),
                                          (middle - 20, 206)], 3))
    paint.shadow(image, bandana, 3, 3, 0.4)
    _lit(image, bandana, (200, 36, 40), soft=5)
    dots = paint.polygon(size, *[[(x - 2, y - 2), (x + 2, y - 2), (x + 2, y + 2), (x - 2, y + 2)]
                                 for x in range(middle - 28, middle + 30, 9) for y in (196, 206, 216)])
    paint.fill(image, paint.both(bandana, dots), WHITE, 0.7)
    # The lasso's loop, swung open over his near shoulder, behind his hat's brim, and its rope down to his fist.
    rope = (190, 140, 80)
    loop = paint.without(_oval(size, 4, 16, 120, 78), _oval(size, 15, 27, 109, 67))
    rope_line = paint.stroke(size, 6, [(40, 150), (30, 110), (24, 70)])
    paint.shadow(image, ImageChops.lighter(loop, rope_line), 3, 3, 0.5)
    _lit(image, ImageChops.lighter(loop, rope_line), rope, soft=2, shine=0.25)
    twists = paint.stroke(size, 1.2, *[[paint.around((62, 47), 54, angle), paint.around((62, 47), 46, angle + 6)]
                                       for angle in range(0, 360, 14)])
    paint.fill(image, paint.both(loop, twists), darker(rope, 0.45), 0.6)
    _felt_hat(image, middle, top + 34, 196, (150, 100, 56), 64, 30)
    sleeve = paint.stroke(size, 24, [(26, SIDE + 12), (38, 172)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, shirt, soft=6, shine=0.15)
    _fist(image, (40, 156), 14, tone)
    return image.crop(image.getbbox())


def _pointed_hat(image, middle, top, felt, band):
    """A pointed hat over a brow at `top`: a wide brim and a tall cone over it, its tip bent over to the wearer's left,
    with a band of `band` round its foot; the cone's mask."""
    size = image.size
    brim = paint.polygon(size, _curve([(middle - 84, top + 28), (middle, top + 8), (middle + 84, top + 24),
                                       (middle + 60, top + 40), (middle, top + 32), (middle - 60, top + 42)], 4))
    cone = paint.polygon(size, _curve([(middle - 40, top + 26), (middle - 22, top - 30), (middle - 6, top - 66),
                                       (middle + 24, top - 80), (middle + 54, top - 70), (middle + 30, top - 62),
                                       (middle + 16, top - 30), (middle + 40, top + 24)], 5))
    paint.shadow(image, ImageChops.lighter(brim, cone), 4, 4, 0.5)
    _lit(image, cone, felt, light=0.5, soft=8, shine=0.2)
    _lit(image, brim, felt, light=0.5, soft=6, shine=0.15)
    paint.fill(image, paint.both(cone, _box(size, 0, top + 6, SIDE, top + 22)), band)
    return cone


def _fist(image, centre, radius, color, shine=0.15):
    """A fist closed round what it holds at `centre`, lit from the upper left: the back of the hand, then four fingers
    curled over the grip, each a knuckle's round lit on its top and stepped a little back from the one above, and the
    thumb laid across them; gloved or bare as its colour is."""
    size, (x, y) = image.size, centre
    fist = _oval(size, x - radius, y - radius * 0.9, x + radius, y + radius * 0.9)
    paint.shadow(image, fist, 3, 3, 0.45)
    _lit(image, fist, darker(color, 0.08), soft=4, shine=0)
    for k in range(4):
        fy = y - radius * 0.66 + radius * 0.44 * k
        fx = x - radius * 0.18 + radius * 0.06 * k
        finger = paint.both(fist, _oval(size, fx - radius * 0.86, fy - radius * 0.26, fx + radius * 0.62,
                                        fy + radius * 0.26))
        _lit(image, finger, color, shade=0.45, light=0.4, soft=max(1.5, radius * 0.14), shine=shine * 0.8)
    thumb = paint.stroke(size, radius * 0.42, [(x + radius * 0.5, y - radius * 0.7), (x - radius * 0.3,
                                                                                     y - radius * 0.2)])
    paint.shadow(image, thumb, 1.5, 1.5, 0.4)
    _lit(image, thumb, lighter(color, 0.06), shade=0.45, light=0.45, soft=max(1.5, radius * 0.12), shine=shine)


def witch():
    """A witch of the night from the waist, turned to the light: a sharp face of faint green with a long nose and a
    knowing smile, black hair blown out behind her past her far shoulder, a tall pointed hat of black with a band of
    purple and a buckle of gold, bent at its tip, a robe of plum with a high collar, and a crooked wand raised in her
    near hand, green sparks crackling from its tip; no moon behind her, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    hair, robe, tone, turn = (36, 26, 46), (110, 40, 120), (196, 214, 170), 0.4
    middle, top, width, height = 124, 84, 80, 106
    # Her hair blown out behind her, past her far shoulder.
    locks = paint.polygon(size, _curve([(80, 214), (76, 150), (86, 104), (112, 80), (150, 84), (176, 110),
                                        (206, 130), (246, 150), (226, 166), (252, 196), (214, 196), (236, 226),
                                        (180, 214)], 4))
    paint.shadow(image, locks, 4, 4, 0.4)
    _tresses(image, locks, hair, (middle, top - 4), 16, soft=6)
    shoulders = _bust(image, robe, 194)
    collar = paint.polygon(size, _mirrored([(104, 200), (70, 196), (60, 166), (88, 182), (106, 188)]))
    paint.shadow(image, collar, 3, 3, 0.4)
    _lit(image, collar, lighter(robe, 0.15), soft=4)
    # A bodice laced up the front in gold cord, crossing between eyelets.
    lacing = paint.stroke(size, 2, *[[(middle - 12, y), (middle + 12, y + 12)] for y in range(204, SIDE, 12)],
                          *[[(middle + 12, y), (middle - 12, y + 12)] for y in range(204, SIDE, 12)])
    paint.fill(image, paint.both(shoulders, paint.shifted(lacing, 1, 1)), darker(robe, 0.6), 0.8)
    paint.fill(image, paint.both(shoulders, lacing), GOLD, 0.85)
    _neck(image, middle, top + height * 0.8, 200, width * 0.4, tone)
    # A crescent moon of silver hung at her throat on a fine chain.
    chain = paint.stroke(size, 1.2, _curve([(middle - 18, 182), (middle - 4, 196), (middle + 14, 182)], 3))
    paint.fill(image, chain, (210, 214, 226), 0.9)
    moon = paint.without(_oval(size, middle - 10, 192, middle + 8, 210), _oval(size, middle - 4, 189, middle + 12, 205))
    paint.shadow(image, moon, 2, 2, 0.5)
    paint.fill(image, moon, paint.metal(size, (210, 214, 226)))
    _face(image, middle, top, width, height, tone, (120, 40, 150), hair, (120, 40, 90), jaw=0.6, liner=hair,
          blush=(150, 120, 160), turn=turn)
    # Her long nose, its tip hooked out towards the light.
    x = middle - turn * width * 0.14
    nose = paint.polygon(size, [(x - 2, top + 58), (x + 7, top + 60), (x + 4, top + 80), (x - 12, top + 82)])
    _lit(image, nose, tone, shade=0.5, light=0.3, soft=3, shine=0.2)
    fringe = paint.both(_oval(size, middle - 44, top - 6, middle + 44, top + 70), _box(size, 0, 0, SIDE, top + 30))
    _lit(image, fringe, hair, soft=5)
    _pointed_hat(image, middle, top, (44, 36, 56), (150, 70, 200))
    buckle = paint.without(_box(size, middle - 10, top + 6, middle + 10, top + 22),
                           _box(size, middle - 5, top + 10, middle + 5, top + 18))
    paint.fill(image, buckle, paint.metal(size, GOLD))
    # The wand raised in her near hand, crooked as a twig, and the sparks at its tip.
    tip = (18, 92)
    for x, y, r in ((tip[0], tip[1], 16), (tip[0] + 22, tip[1] - 6, 7), (tip[0] + 4, tip[1] - 24, 6),
                    (tip[0] + 18, tip[1] + 18, 5)):
        spark = paint.polygon(size, paint.star_points((x, y), r, r * 0.35, 4))
        glow = _oval(size, x - r * 0.7, y - r * 0.7, x + r * 0.7, y + r * 0.7)
        paint.fill(image, paint.blurred(glow, r * 0.5), (80, 230, 100))
        paint.fill(image, spark, (190, 255, 170))
    # Her sleeve belling out from the elbow to a hem cut in ragged points, hanging back from the raised wrist.
    sleeve = paint.polygon(size, _curve([(16, SIDE + 10), (22, 220), (26, 196), (24, 184), (34, 176), (50, 180),
                                         (66, 190), (62, 202), (70, 214), (58, 214), (64, 228), (50, 226),
                                         (48, SIDE + 10)], 2))
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, robe, soft=6, shine=0.15)
    _folds(image, sleeve, robe, [[(28, 250), (36, 208), (40, 184)], [(46, 246), (52, 214), (58, 196)]], width=3,
           depth=0.55)
    paint.fill(image, paint.both(sleeve, paint.without(_box(size, 0, 176, SIDE, 232),
                                                       paint.shifted(sleeve, -2, -3))), darker(robe, 0.6), 0.8)
    wand = paint.stroke(size, 7, [(44, 170), (34, 136), (30, 124), (22, 100)])
    paint.shadow(image, wand, 2, 2, 0.5)
    _lit(image, wand, (90, 60, 40), soft=2, shine=0.2)
    _fist(image, (42, 172), 14, tone)
    return image.crop(image.getbbox())


def princess():
    """A princess of the tales, from the waist and turned to the light: a fair young face, golden-brown hair swept up
    under a tiara of gold set with a rose-red stone and pearls and falling in ringlets to her shoulders, pearls at her
    throat, a gown of deep rose off her shoulders with puffed sleeves and a bodice laced in gold, and a fan of gold
    lace in her near hand, with sparkles about her; no disc of light behind her, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    hair, gown, tone, turn = (170, 106, 44), (212, 50, 110), LIVING, 0.4
    middle, top, width, height, jaw = 122, 54, 84, 108, 0.8
    # Ringlets behind her, falling past her shoulders.
    locks = paint.polygon(size, _curve([(84, 200), (66, 188), (72, 168), (58, 150), (68, 128), (60, 104), (78, 80),
                                        (90, 56), (122, 44), (156, 56), (172, 84), (186, 108), (178, 130),
                                        (190, 152), (178, 172), (186, 192), (166, 202)], 4))
    _tresses(image, locks, hair, (122, 44), 20, soft=9)
    # The gown: a bodice to the waist between two puffed sleeves at her shoulders.
    bodice = paint.polygon(size, _curve([(64, 256), (70, 214), (86, 186), (122, 180), (160, 186), (176, 214),
                                         (182, 256)], 3))
    shoulders = paint.polygon(size, _curve([(40, 206), (70, 182), (122, 172), (174, 182), (204, 206), (170, 204),
                                            (122, 196), (74, 204)], 3))
    paint.shadow(image, ImageChops.lighter(bodice, shoulders), 5, 4, 0.45)
    _skin(image, shoulders, tone)
    for x, lean in ((52, -1), (192, 1)):
        sleeve = _oval(size, x - 34, 184, x + 34, 244)
        paint.shadow(image, sleeve, 4, 4, 0.45)
        _lit(image, sleeve, gown, soft=9, shine=0.3)
        pleats = paint.stroke(size, 2, *[[(x + dx, 188), (x + dx * 1.4, 240)] for dx in (-18, -6, 6, 18)])
        paint.fill(image, paint.both(sleeve, paint.blurred(pleats, 1.5)), darker(gown, 0.5), 0.5)
        paint.fill(image, paint.stroke(size, 5, [(x - 30, 232), (x, 244), (x + 30, 232)]), paint.metal(size, GOLD))
    _lit(image, bodice, gown, soft=9, shine=0.25)
    neckline = paint.stroke(size, 5, [(78, 198), (122, 208), (168, 198)])
    paint.shadow(image, neckline, 2, 2, 0.4)
    paint.fill(image, neckline, paint.metal(size, GOLD))
    laces = paint.stroke(size, 2.5, *[[(110, y), (134, y + 10)] for y in range(214, 256, 12)],
                         *[[(134, y), (110, y + 10)] for y in range(214, 256, 12)])
    paint.fill(image, laces, paint.metal(size, GOLD))
    _neck(image, middle - 2, top + height * 0.8, 192, width * 0.38, tone)
    for at in range(-4, 5):
        x, y = middle - 4 + at * 7, top + height * 1.2 + 4 - abs(at) ** 1.5 * 0.8
        paint.fill(image, _oval(size, x - 3.5, y - 3.5, x + 3.5, y + 3.5),
                   paint.gradient(size, WHITE, (238, 230, 244), (170, 160, 196)))
    face = _face(image, middle, top, width, height, tone, (60, 120, 190), darker(hair, 0.35), (204, 56, 92), jaw=jaw,
                 liner=darker(hair, 0.7), blush=(236, 100, 120), turn=turn)
    # Her hair swept up from her brow into a knot of curls on her crown, a lock at each temple.
    crown = paint.both(_oval(size, middle - 48, top - 12, middle + 50, top + 96), _box(size, 0, 0, SIDE, top + 34))
    knot = _oval(size, middle - 22, top - 30, middle + 28, top + 8)
    temples = paint.polygon(size, _curve([(middle - 48, top + 30), (middle - 30, top + 24), (middle - 44, top + 70),
                                          (middle - 52, top + 92)], 3))
    temples = ImageChops.lighter(temples, paint.polygon(size, _curve([(middle + 50, top + 30), (middle + 30, top + 24),
                                                                      (middle + 48, top + 64), (middle + 52, top + 86)],
                                                                     3)))
    up = ImageChops.lighter(ImageChops.lighter(crown, knot), temples)
    paint.shadow(image, paint.both(up, ImageChops.lighter(face, knot)), 3, 3, 0.4)
    _tresses(image, up, hair, (middle + 20, top - 28), 20, soft=6)
    curls = paint.stroke(size, 2, *[[paint.around((middle + 3, top - 11), r, a) for a in range(200, 520, 40)]
                                    for r in (8, 16)])
    paint.fill(image, paint.both(knot, paint.blurred(curls, 1)), darker(hair, 0.45), 0.55)
    # The tiara: a band of gold rising to three points over her brow, each tipped with a pearl, a stone at its middle.
    tiara = paint.polygon(size, [(middle - 8 + x, top + 2 + y) for x, y in (
        (-36, 16), (-22, 2), (-12, 8), (0, -18), (12, 8), (22, 2), (36, 16), (28, 22), (0, 14), (-28, 22))])
    paint.shadow(image, tiara, 2, 2, 0.45)
    paint.fill(image, tiara, paint.metal(size, GOLD))
    for x, y in ((middle - 30, top + 3), (middle - 8, top - 18), (middle + 14, top + 3)):
        paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4),
                   paint.gradient(size, WHITE, (238, 230, 244), (170, 160, 196)))
    _jewel(image, (middle - 8, top + 8), 5, (220, 30, 80))
    # A fan of gold lace open in her near hand before her sleeve.
    hub = (40, 226)
    fan = paint.polygon(size, [hub, *[paint.around(hub, 58, angle) for angle in range(-70, 31, 10)]])
    paint.shadow(image, fan, 3, 3, 0.45)
    paint.fill(image, fan, paint.gradient(size, (255, 244, 214), (240, 200, 120), (190, 140, 60)))
    ribs = paint.stroke(size, 1.5, *[[hub, paint.around(hub, 56, angle)] for angle in range(-70, 31, 10)])
    paint.fill(image, paint.both(fan, ribs), darker(GOLD, 0.4), 0.7)
    paint.fill(image, paint.without(fan, _oval(size, hub[0] - 46, hub[1] - 46, hub[0] + 46, hub[1] + 46)),
               darker(GOLD, 0.2), 0.5)
    hand = _oval(size, hub[0] - 9, hub[1] - 10, hub[0] + 11, hub[1] + 10)
    paint.shadow(image, hand, 2, 2, 0.4)
    _skin(image, hand, tone)
    for x, y, r in ((214, 60, 7), (30, 110, 5), (200, 140, 4)):
        paint.fill(image, paint.polygon(size, paint.star_points((x, y), r * 1.8, r * 0.45, 4)), WHITE, 0.9)
    return image.crop(image.getbbox())


def mouse():
    """A mouse of the tales sat up on its haunches and turned to the light, its paws held to its chest: soft grey fur
    paler on its belly, great round ears pink within, a keen dark eye under its lid, a pink nose with whiskers, a
    silver needle held in its paws with its pink thread looping away, for the gown it sews, and its long tail curled
    round before its feet; where the set draws a mouse as a round face alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    fur, pink = (176, 168, 190), (240, 150, 170)
    tail = paint.stroke(size, 7, _curve([(176, 236), (226, 226), (244, 190), (226, 160), (210, 176)], 6)[:-10])
    paint.shadow(image, tail, 3, 3, 0.45)
    _lit(image, tail, pink, soft=3, shine=0.2)
    far_ear = _oval(size, 144, 14, 214, 88)
    paint.shadow(image, far_ear, 3, 3, 0.4)
    _lit(image, far_ear, darker(fur, 0.12), soft=6, shine=0.1)
    paint.fill(image, paint.blurred(_oval(size, 156, 26, 204, 78), 3), darker(pink, 0.15), 0.85)
    body = paint.polygon(size, _curve([(128, 252), (84, 244), (68, 196), (88, 146), (128, 128), (166, 142),
                                       (190, 192), (178, 242)], 4))
    paint.shadow(image, body, 5, 4, 0.45)
    _tresses(image, body, fur, (128, 130), 18, soft=10)
    belly = _oval(size, 92, 160, 156, 248)
    paint.fill(image, paint.both(body, paint.blurred(belly, 8)), (240, 236, 244), 0.75)
    for x, y in ((96, 246), (150, 248)):  # The feet under it.
        foot = _oval(size, x - 20, y - 9, x + 20, y + 8)
        paint.shadow(image, foot, 2, 2, 0.4)
        _lit(image, foot, pink, soft=3, shine=0.25)
    paint.fill(image, paint.stroke(size, 7, [(150, 240), (182, 236)]), pink)  # The tail's root round the feet.
    head = paint.polygon(size, _curve([(34, 104), (54, 80), (92, 60), (138, 60), (166, 84), (168, 118), (148, 142),
                                       (100, 148), (60, 130)], 4))
    paint.shadow(image, head, 4, 4, 0.45)
    _lit(image, head, fur, soft=9, shine=0.25)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 36, 100, 120, 150), 8)), (240, 236, 244), 0.55)
    near_ear = _oval(size, 72, 6, 140, 76)
    paint.shadow(image, near_ear, 3, 3, 0.4)
    _lit(image, near_ear, fur, soft=6, shine=0.15)
    paint.fill(image, paint.blurred(_oval(size, 84, 18, 130, 66), 3), pink, 0.85)
    paint.fill(image, paint.both(near_ear, paint.blurred(_oval(size, 120, 40, 150, 80), 5)), INK, 0.25)
    for x, y, r in ((88, 94, 12), (132, 90, 7)):  # A keen dark eye under its lid, and the far one beyond the brow.
        eye = paint.polygon(size, _curve([(x - r * 1.1, y + r * 0.2), (x - r * 0.2, y - r * 0.75),
                                          (x + r * 1.05, y - r * 0.35), (x + r * 0.3, y + r * 0.7)], 4))
        paint.fill(image, paint.blurred(_oval(size, x - r * 1.5, y - r * 1.3, x + r * 1.5, y + r * 1.2), 3),
                   darker(fur, 0.35), 0.5)  # Its socket.
        paint.fill(image, eye, paint.gradient(size, (24, 16, 20), (70, 44, 36), (110, 70, 50)))
        paint.fill(image, paint.both(eye, ImageChops.invert(paint.blurred(paint.shifted(eye, 0, r * 0.5), 1))), INK,
                   0.6)  # The lid's shade over its top.
        light = max(1.2, r * 0.22)
        paint.fill(image, _oval(size, x - r * 0.45 - light, y - r * 0.2 - light, x - r * 0.45 + light,
                                y - r * 0.2 + light), WHITE, 0.85)
        paint.fill(image, paint.stroke(size, max(1.5, r * 0.3), [(x - r * 1.15, y + r * 0.2), (x - r * 0.2, y - r * 0.8),
                                                                  (x + r * 1.1, y - r * 0.35)]), INK, 0.9)
        brow = paint.stroke(size, max(2, r * 0.45), [(x - r * 0.9, y - r * 1.45), (x + r * 0.6, y - r * 1.2)])
        paint.fill(image, paint.blurred(brow, 1), lighter(fur, 0.4), 0.6)
    nose = _oval(size, 22, 92, 44, 112)
    paint.shadow(image, nose, 2, 2, 0.4)
    _lit(image, nose, (236, 110, 140), soft=3, shine=0.5)
    whiskers = paint.stroke(size, 1.4, [(44, 108), (6, 100)], [(44, 112), (4, 118)], [(48, 114), (16, 134)],
                            [(52, 106), (30, 84)])
    paint.fill(image, whiskers, (90, 80, 100), 0.8)
    paint.fill(image, paint.stroke(size, 2, [(40, 116), (52, 124), (64, 120)]), darker(fur, 0.5), 0.7)  # Its mouth.
    arms = paint.stroke(size, 16, [(80, 150), (92, 172)], [(150, 146), (126, 166)])
    paint.shadow(image, arms, 3, 3, 0.4)
    _lit(image, arms, fur, soft=5, shine=0.15)
    # A needle of silver held upright in its paws, its pink thread looping away, for the gown it sews.
    needle = paint.stroke(size, 4, [(128, 184), (30, 156)])
    paint.shadow(image, needle, 2, 2, 0.45)
    paint.fill(image, needle, paint.metal(size, SILVER))
    thread = paint.stroke(size, 2.5, _curve([(34, 157), (14, 180), (30, 206), (58, 198), (48, 226), (24, 240)],
                                            6)[:-8])
    paint.shadow(image, thread, 2, 2, 0.35)
    paint.fill(image, thread, (236, 90, 140))
    for x, y in ((94, 178), (122, 172)):  # Its paws held to its chest round the needle.
        paw = _oval(size, x - 10, y - 8, x + 10, y + 9)
        paint.shadow(image, paw, 2, 2, 0.4)
        _lit(image, paw, pink, soft=3, shine=0.3)
    _rim(image, ImageChops.lighter(body, head), (255, 246, 255), 0.5, 5)
    return image.crop(image.getbbox())


def prince():
    """A prince of the tales: a young face with a firm chin, short dark-brown hair swept to one side under a circlet of
    gold with points, his face turned to the light, a doublet of royal blue with epaulettes of gold and a sash, a red
    cape over one shoulder, and his sword held upright before him in his fist, its blade rising past his shoulder;
    no disc of light behind him, which framed a head alone."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    hair, blue, red, tone = (90, 56, 34), (40, 70, 170), (190, 30, 44), (236, 184, 150)
    top, width, height, jaw = 56, 86, 120, 0.74
    cape = paint.polygon(size, _curve([(140, 196), (236, 206), (256, 256), (150, 256)], 3))
    _lit(image, cape, red, soft=8)
    doublet = _bust(image, blue, 192)
    sash = paint.both(doublet, paint.stroke(size, 16, [(70, 200), (180, SIDE + 10)]))
    _lit(image, sash, (236, 200, 90), soft=4, shine=0.3)
    for x in (40, 216):
        epaulette = _oval(size, x - 30, 186, x + 30, 214)
        paint.shadow(image, epaulette, 3, 3, 0.4)
        paint.fill(image, epaulette, paint.metal(size, GOLD))
        fringe = paint.stroke(size, 2, *[[(x + dx, 210), (x + dx, 224)] for dx in range(-24, 26, 6)])
        paint.fill(image, fringe, paint.metal(size, GOLD))
    _neck(image, middle, top + height * 0.8, 200, width * 0.42, tone)
    face = _face(image, middle, top, width, height, tone, (70, 100, 60), darker(hair, 0.1), (190, 100, 100), jaw=jaw,
                 frown=2, turn=0.35)
    # His hair, short over the crown and swept across his brow from a parting on the left.
    cap = paint.both(_oval(size, middle - 46, top - 8, middle + 46, top + 90), _box(size, 0, 0, SIDE, top + 36))
    sweep = paint.polygon(size, _curve([(middle - 44, top + 30), (middle - 20, top + 18), (middle + 30, top + 30),
                                        (middle + 46, top + 50), (middle + 20, top + 36), (middle - 30, top + 40)], 3))
    hair_mask = ImageChops.lighter(cap, paint.both(sweep, ImageChops.lighter(face, cap)))
    paint.shadow(image, hair_mask, 3, 3, 0.35)
    _tresses(image, hair_mask, hair, (middle - 20, top - 4), 14, soft=6)
    # The circlet: a band of gold over his hair with five short points, a blue stone at its front.
    points = [(middle - 44, top + 16)]
    for at in range(5):
        x = middle - 44 + 88 * (at + 0.5) / 5
        points += [(x, top - 12), (middle - 44 + 88 * (at + 1) / 5, top + 6)]
    points[-1] = (middle + 44, top + 16)
    circlet = paint.polygon(size, points + [(middle + 42, top + 24), (middle - 42, top + 24)])
    paint.shadow(image, circlet, 2, 2, 0.45)
    paint.fill(image, circlet, paint.metal(size, GOLD))
    _jewel(image, (middle, top + 14), 5, (40, 110, 230))
    # His sword upright before his far shoulder: a blade of steel, a crossguard and pommel of gold, and his fist.
    blade = paint.polygon(size, [(206, 150), (214, 150), (216, 20), (210, 4), (204, 20)])
    paint.shadow(image, blade, 4, 4, 0.5)
    _lit(image, blade, (210, 220, 236), shade=0.6, light=0.6, soft=3, shine=0.5)
    paint.fill(image, paint.stroke(size, 1.5, [(210, 146), (210, 16)]), (120, 130, 150), 0.7)
    guard = ImageChops.lighter(paint.stroke(size, 9, [(186, 154), (234, 154)]), _oval(size, 202, 196, 218, 212))
    paint.shadow(image, guard, 3, 3, 0.5)
    paint.fill(image, guard, paint.metal(size, GOLD))
    fist = _oval(size, 194, 158, 226, 194)
    paint.shadow(image, fist, 3, 3, 0.5)
    _skin(image, fist, tone)
    paint.fill(image, paint.stroke(size, 1.4, *[[(198, 166 + 7 * k), (222, 164 + 7 * k)] for k in range(4)]),
               darker(tone, 0.4), 0.55)
    return image.crop(image.getbbox())


def _dragon_roundel(image, centre, radius, ground):
    """A roundel embroidered on a robe: a disc of `ground` in a gold rim, a golden dragon coiled in it about a flaming
    pearl, its body a sinuous line of scales and its head at the top."""
    size, (x, y) = image.size, centre
    disc = _oval(size, x - radius, y - radius, x + radius, y + radius)
    paint.shadow(image, disc, 2, 2, 0.35)
    paint.fill(image, _oval(size, x - radius - 3, y - radius - 3, x + radius + 3, y + radius + 3), paint.metal(size, GOLD))
    _lit(image, disc, ground, soft=4, shine=0.15)
    body = [paint.around((x, y), radius * (0.62 - 0.05 * k), 30 + k * 48) for k in range(9)]
    coil = paint.stroke(size, radius * 0.2, *[_curve(body, 6)[: 6 * 7]])
    paint.fill(image, paint.both(disc, paint.shifted(coil, 1, 1)), darker(ground, 0.5), 0.6)
    paint.fill(image, paint.both(disc, coil), paint.metal(size, GOLD))
    scales = paint.stroke(size, 1, *[[paint.around(point, radius * 0.08, a) for a in range(-60, 61, 40)] for point in body[1:7]])
    paint.fill(image, paint.both(disc, scales), darker(GOLD, 0.45), 0.7)
    head = body[0]
    paint.fill(image, _oval(size, head[0] - radius * 0.17, head[1] - radius * 0.14, head[0] + radius * 0.17,
                            head[1] + radius * 0.14), paint.metal(size, GOLD))
    pearl = (x, y)
    paint.fill(image, paint.blurred(_oval(size, x - radius * 0.2, y - radius * 0.2, x + radius * 0.2, y + radius * 0.2), 2),
               (255, 120, 40), 0.8)
    paint.fill(image, _oval(size, pearl[0] - radius * 0.1, pearl[1] - radius * 0.1, pearl[0] + radius * 0.1,
                            pearl[1] + radius * 0.1), WHITE, 0.9)


def _bead_string(image, top, count, step, colors, radius):
    """A string of beads hanging down from `top`, coloured in turn."""
    size, (x, y) = image.size, top
    paint.fill(image, paint.stroke(size, 1, [(x, y), (x, y + step * count)]), darker(GOLD, 0.3), 0.8)
    for at in range(count):
        by, color = y + step * (at + 0.6), colors[at % len(colors)]
        bead = _oval(size, x - radius, by - radius, x + radius, by + radius)
        paint.shadow(image, bead, 1, 1, 0.35)
        paint.fill(image, bead, paint.gradient(size, lighter(color, 0.5), color, darker(color, 0.4)))


def emperor():
    """An emperor on the dragon throne, from the chest and turned to the light: a calm face with a long thin
    moustache and a narrow beard, his black hair drawn up under the flat board of his crown, black lacquer edged in
    gold, with strings of jade and coral beads hanging at its ends; a robe of imperial yellow with a round collar
    edged in blue, a golden dragon coiled on a red roundel at his chest, and a tablet of white jade held upright in
    his fist before him; where the set draws a prince of the tales, whom Rose & Romeo's reels show."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    yellow, blue, red, tone, hair = (244, 190, 40), (40, 80, 170), (200, 36, 40), (236, 188, 146), (24, 20, 24)
    top, width, height, jaw, turn = 66, 84, 114, 0.72, 0.3
    robe = _bust(image, yellow, 188)
    # Cloud bands on the robe's shoulders, and its round collar edged in blue.
    clouds = paint.stroke(size, 3, *[[paint.around((x, 214), 10, a) for a in range(-100, 101, 25)] for x in (30, 58, 198, 226)])
    paint.fill(image, paint.both(robe, clouds), darker(yellow, 0.45), 0.55)
    collar = paint.both(robe, paint.without(_oval(size, middle - 52, 164, middle + 52, 236), _oval(size, middle - 36, 176, middle + 36, 226)))
    _lit(image, collar, blue, soft=4, shine=0.2)
    paint.fill(image, paint.both(collar, paint.without(collar, paint.shifted(collar, 0, 3))), paint.metal(size, GOLD), 0.9)
    _neck(image, middle, top + height * 0.8, 198, width * 0.42, tone)
    _dragon_roundel(image, (middle + 36, 228), 22, red)
    face = _face(image, middle, top, width, height, tone, (54, 36, 26), hair, (176, 96, 90), jaw=jaw, frown=1, turn=turn)
    features = middle - turn * width * 0.11
    # His hair drawn up smooth from his brow into the crown.
    cap = paint.both(_oval(size, middle - 45, top - 6, middle + 45, top + 88), _box(size, 0, 0, SIDE, top + 30))
    paint.shadow(image, cap, 3, 3, 0.35)
    _lit(image, ImageChops.lighter(cap, paint.both(cap, face)), hair, shade=0.4, light=0.45, soft=5, shine=0.3)
    # A long thin moustache drooping past the corners of his mouth, and a narrow beard at his chin.
    mouth = top + height * 0.76
    for side in (-1, 1):
        whisker = paint.stroke(size, 1.8, [(features + side * 3, mouth), (features + side * 12, mouth + 1),
                                           (features + side * 17, mouth + 8), (features + side * 18, mouth + 15)])
        paint.fill(image, whisker, hair, 0.9)
    beard = paint.polygon(size, [(features - 5, top + height * 0.92), (features + 5, top + height * 0.92), (features + 2, top + height * 1.1),
                                 (features - 2, top + height * 1.1)])
    _lit(image, beard, hair, shade=0.3, light=0.4, soft=2, shine=0)
    # The crown: a cap of black lacquer on his crown under a flat board tipped forward, both edged in gold, a pin of
    # gold through the cap, and strings of beads at the board's ends.
    crown = paint.polygon(size, [(middle - 26, top + 6), (middle - 22, top - 22), (middle + 22, top - 22), (middle + 26, top + 6)])
    paint.shadow(image, crown, 3, 3, 0.45)
    _lit(image, crown, (36, 30, 40), soft=3, shine=0.25)
    paint.fill(image, paint.without(crown, paint.shifted(crown, 0, -3)), paint.metal(size, GOLD))
    pin = paint.stroke(size, 4, [(middle - 38, top - 8), (middle + 40, top - 10)])
    paint.shadow(image, pin, 2, 2, 0.4)
    paint.fill(image, pin, paint.metal(size, GOLD))
    board = paint.polygon(size, [(middle - 74, top - 24), (middle + 74, top - 30), (middle + 74, top - 20), (middle - 74, top - 14)])
    paint.shadow(image, board, 3, 4, 0.5)
    _lit(image, board, (30, 26, 34), soft=2, shine=0.2)
    paint.fill(image, paint.stroke(size, 2, [(middle - 74, top - 14), (middle + 74, top - 20)], [(middle - 74, top - 24), (middle + 74, top - 30)]),
               paint.metal(size, GOLD))
    for side in (-1, 1):
        for at in range(3):
            x = middle + side * (70 - 9 * at)
            _bead_string(image, (x, top - 17 - side * 3), 5 - at % 2, 8, ((70, 180, 120), (220, 60, 50), (250, 246, 230)), 3.2)
    # The tablet of white jade held upright before him, his fist round its foot.
    tablet = paint.rounded(size, 6, (24, 116, SIDE - 50, 26))
    paint.shadow(image, tablet, 4, 4, 0.5)
    _lit(image, tablet, (222, 236, 220), shade=0.4, light=0.5, soft=4, shine=0.35)
    paint.fill(image, paint.both(tablet, paint.stroke(size, 1.5, [(37, 126), (37, 196)])), (150, 180, 150), 0.6)
    _fist(image, (37, 214), 15, tone)
    return image.crop(image.getbbox())


def empress():
    """An empress beside him, turned to the light: a fair face with a red mouth under a crown of gold set with
    kingfisher blue and pearls, a golden phoenix with its tail spread rising at its front and strings of pearls falling
    at each side of her face, her black hair swept up behind it; a robe of crimson with a high collar of gold
    embroidered with clouds, and a round fan of silk painted with plum blossom in her near hand; where the set draws a
    princess of the tales."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    crimson, blue, tone, hair = (190, 24, 44), (30, 130, 190), (244, 200, 170), (22, 18, 26)
    top, width, height, jaw, turn = 76, 80, 106, 0.78, 0.35
    # Her hair swept up high behind the crown.
    updo = ImageChops.lighter(_oval(size, middle - 52, top - 40, middle + 52, top + 60), _oval(size, middle - 30, top - 56, middle + 34, top - 4))
    paint.shadow(image, updo, 4, 4, 0.45)
    _tresses(image, updo, hair, (middle, top - 50), 16, soft=6)
    robe = _bust(image, crimson, 190)
    collar = paint.both(robe, paint.without(_oval(size, middle - 58, 168, middle + 58, 244), _oval(size, middle - 38, 182, middle + 38, 232)))
    _lit(image, collar, GOLD, soft=4, shine=0.3)
    clouds = paint.stroke(size, 2, *[[paint.around((middle + dx, 228), 7, a) for a in range(-100, 101, 25)] for dx in (-46, -26, 26, 46)])
    paint.fill(image, paint.both(collar, clouds), darker(crimson, 0.2), 0.8)
    _neck(image, middle, top + height * 0.8, 200, width * 0.38, tone)
    face = _face(image, middle, top, width, height, tone, (46, 30, 24), hair, (206, 30, 50), jaw=jaw, liner=hair,
                 blush=(236, 110, 110), turn=turn)
    front = paint.both(_oval(size, middle - 44, top - 8, middle + 44, top + 80), _box(size, 0, 0, SIDE, top + 24))
    paint.shadow(image, paint.both(front, face), 3, 3, 0.4)
    _tresses(image, front, hair, (middle - 4, top - 6), 14, soft=5)
    # The crown: a band of gold over her brow rising in filigree, set with kingfisher blue and pearls.
    band = paint.polygon(size, _curve([(middle - 50, top + 22), (middle - 40, top - 14), (middle, top - 30),
                                       (middle + 40, top - 14), (middle + 50, top + 22), (middle, top + 10)], 4))
    paint.shadow(image, band, 3, 3, 0.45)
    paint.fill(image, band, paint.metal(size, GOLD))
    lace = paint.stroke(size, 2, *[[paint.around((middle + dx, top + 2), 9, a) for a in range(0, 361, 30)] for dx in (-30, -10, 10, 30)])
    paint.fill(image, paint.both(band, lace), darker(GOLD, 0.45), 0.7)
    for dx, dy in ((-30, 2), (-10, -8), (10, -8), (30, 2)):
        _jewel(image, (middle + dx, top + dy), 4, blue)
    for dx in range(-44, 45, 11):
        y = top + 20 - abs(dx) * 0.1
        paint.fill(image, _oval(size, middle + dx - 3, y - 3, middle + dx + 3, y + 3), paint.gradient(size, WHITE, (236, 230, 240), (170, 160, 190)))
    # The phoenix rising at its front, its tail spread in plumes of gold tipped with red.
    tail = [paint.stroke(size, 5, _curve([(middle, top - 30), (middle + side * 18, top - 50), (middle + side * 30, top - 62)], 5)[:9])
            for side in (-1, -0.4, 0.4, 1)]
    for plume in tail:
        paint.shadow(image, plume, 2, 2, 0.4)
        paint.fill(image, plume, paint.metal(size, GOLD))
    for side in (-1, -0.4, 0.4, 1):
        _jewel(image, (middle + side * 30, top - 62), 3.5, (220, 40, 50))
    bird = paint.polygon(size, _curve([(middle - 10, top - 26), (middle, top - 46), (middle + 8, top - 56), (middle + 10, top - 44),
                                       (middle + 8, top - 28)], 4))
    paint.shadow(image, bird, 2, 2, 0.45)
    _lit(image, bird, GOLD, soft=3, shine=0.4)
    # Strings of pearls falling at each side of her face.
    for x in (middle - 48, middle - 40, middle + 44, middle + 52):
        _bead_string(image, (x, top + 22), 6, 9, ((250, 246, 236), (250, 246, 236), blue), 3.2)
    # A round fan of silk on a handle of lacquer, painted with a branch of plum blossom, in her near hand.
    hub = (48, 190)
    handle = paint.stroke(size, 5, [(hub[0] + 4, hub[1] + 26), (hub[0] + 8, hub[1] + 62)])
    paint.fill(image, handle, (120, 30, 30))
    fan = _oval(size, hub[0] - 34, hub[1] - 34, hub[0] + 34, hub[1] + 34)
    paint.shadow(image, fan, 3, 3, 0.45)
    paint.fill(image, fan, paint.gradient(size, (252, 246, 232), (240, 228, 204)))
    paint.fill(image, paint.without(_oval(size, hub[0] - 36, hub[1] - 36, hub[0] + 36, hub[1] + 36), fan), paint.metal(size, GOLD))
    branch = paint.stroke(size, 2.5, [(hub[0] - 26, hub[1] + 16), (hub[0] - 4, hub[1] + 2), (hub[0] + 14, hub[1] - 18)],
                          [(hub[0] - 4, hub[1] + 2), (hub[0] + 20, hub[1] + 6)])
    paint.fill(image, paint.both(fan, branch), (90, 56, 40))
    for bx, by in ((hub[0] + 14, hub[1] - 18), (hub[0] + 20, hub[1] + 6), (hub[0] - 12, hub[1] + 10), (hub[0] + 2, hub[1] - 6)):
        paint.fill(image, paint.polygon(size, paint.star_points((bx, by), 6, 3.5, 5)), (236, 80, 110))
        paint.fill(image, _oval(size, bx - 1.5, by - 1.5, bx + 1.5, by + 1.5), (255, 220, 120))
    _fist(image, (hub[0] + 6, hub[1] + 38), 12, tone)
    return image.crop(image.getbbox())


def wizard():
    """A wizard of the old tales, turned to the light: a long white beard to his chest under a tall hat of midnight
    blue sewn with gold stars, its tip bent over, bushy white brows over kind eyes, a robe of the same blue, and a
    staff gripped in his far fist, topped with a glowing orb; no disc of dusk behind him, which framed a head alone."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    robe, beard_color, tone = (44, 56, 150), (240, 240, 246), (232, 180, 150)
    staff = paint.stroke(size, 11, [(216, 254), (212, 70)])
    _lit(image, staff, (130, 84, 44), soft=3, shine=0.15)
    orb = _oval(size, 190, 30, 236, 76)
    paint.fill(image, paint.blurred(_oval(size, 186, 26, 240, 80), 8), (150, 220, 255))
    _lit(image, orb, (120, 200, 250), shade=0.4, light=0.6, soft=5, shine=0.5)
    _bust(image, robe, 194)
    top, width, height, turn = 84, 84, 106, 0.3
    _neck(image, middle, top + height * 0.8, 200, width * 0.42, tone)
    _face(image, middle, top, width, height, tone, (70, 110, 170), beard_color, (180, 100, 100), jaw=0.76, turn=turn)
    hat = middle
    middle -= turn * width * 0.11  # His beard and brows follow his features to the near side.
    beard = ImageChops.lighter(_oval(size, middle - 44, top + 44, middle + 44, top + 140),
                               paint.polygon(size, _curve([(middle - 38, top + 110), (middle + 38, top + 110),
                                                           (middle + 10, SIDE - 4), (middle - 10, SIDE - 4)], 3)))
    beard = paint.without(beard, _oval(size, middle - 30, top + 4, middle + 30, top + height * 0.84))
    paint.shadow(image, beard, 4, 3, 0.4)
    _lit(image, beard, beard_color, soft=6)
    strands = paint.stroke(size, 2, *([(middle + x, top + 100), (middle + x * 0.6, top + 150), (middle + x * 0.2,
                                                                                               SIDE - 12)]
                                      for x in (-26, -12, 0, 12, 26)))
    paint.fill(image, paint.both(beard, paint.blurred(strands, 1)), (170, 170, 196), 0.5)
    moustache = ImageChops.lighter(_oval(size, middle - 30, top + 74, middle + 2, top + 92),
                                   _oval(size, middle - 2, top + 74, middle + 30, top + 92))
    _lit(image, moustache, WHITE, soft=3)
    brows = paint.stroke(size, 6, [(middle - 30, top + 36), (middle - 8, top + 40)],
                         [(middle + 8, top + 40), (middle + 30, top + 36)])
    _lit(image, brows, WHITE, soft=2, shine=0)
    cone = _pointed_hat(image, hat, top, robe, (236, 190, 70))
    for x, y, r in ((hat - 12, top - 20, 7), (hat + 14, top - 44, 5), (hat - 4, top - 2, 4)):
        paint.fill(image, paint.both(cone, paint.polygon(size, paint.star_points((x, y), r, r * 0.45))),
                   paint.metal(size, GOLD))
    sleeve = paint.stroke(size, 26, [(222, SIDE + 12), (216, 196)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, robe, soft=6, shine=0.15)
    _fist(image, (213, 178), 15, tone)
    return image.crop(image.getbbox())


def norseman(hair=(196, 110, 50), tunic=(50, 80, 140), mantle=(150, 146, 140), hood=None, torch=False):
    """A bearded man of the north, turned to the light: a weathered face with a broken nose, a great red-gold beard in
    two braids bound with iron rings, long hair back from his brow, a cloak of grey fur about his shoulders over a
    tunic of blue, and a bearded axe shouldered in his near fist, its blade standing out over his shoulder; no disc
    of sky behind him, which framed a head alone. With a `hood` he is a hunter of the wood: the hood of that cloth
    drawn over his hair, his beard cut short without braids; with a `torch` he shoulders a flaming brand in place of
    the axe."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    tone = (232, 170, 136)
    mantle_color = mantle
    locks = paint.polygon(size, _curve(_mirrored([(62, 210), (60, 150), (70, 90), (96, 50)]), 4))
    _lit(image, locks, hood or darker(hair, 0.1), soft=8, shine=0.12)
    _bust(image, tunic, 196)
    mantle = paint.polygon(size, _curve(_mirrored([(0, 240), (0, 200), (40, 178), (96, 186), (100, 210), (60, 226)]),
                                        3))
    paint.shadow(image, mantle, 4, 4, 0.45)
    _lit(image, mantle, mantle_color, soft=6, shine=0.1)
    tufts = paint.stroke(size, 3, *([(x, 186), (x + 6, 212)] for x in range(10, 250, 14) if abs(x - middle) > 40))
    paint.fill(image, paint.both(mantle, paint.blurred(tufts, 1)), darker(mantle_color, 0.4), 0.5)
    top, width, height, turn = 62, 88, 116, 0.3
    _neck(image, middle, top + height * 0.8, 196, width * 0.44, tone)
    _face(image, middle, top, width, height, tone, (70, 120, 170), hair, (170, 96, 86), jaw=0.8, frown=5, turn=turn)
    middle -= turn * width * 0.11  # His beard and brows follow his features to the near side.
    beard = _oval(size, middle - 46, top + 50, middle + 46, top + 132) if hood else ImageChops.lighter(
        _oval(size, middle - 48, top + 50, middle + 48, top + 146),
        paint.polygon(size, _curve([(middle - 40, top + 110), (middle + 40, top + 110), (middle + 20, top + 150),
                                    (middle - 20, top + 150)], 3)))
    beard = paint.without(beard, _oval(size, middle - 30, top + 6, middle + 30, top + height * 0.84))
    paint.shadow(image, beard, 4, 3, 0.4)
    _lit(image, beard, hair, soft=6)
    for side in () if hood else (-1, 1):  # The two braids, under the beard's point, each bound with iron rings.
        braid = paint.polygon(size, [(middle + side * 4, top + 140), (middle + side * 22, top + 140),
                                     (middle + side * 18, SIDE), (middle + side * 6, SIDE)])
        _lit(image, braid, hair, soft=3, shine=0.1)
        for y in (top + 156, top + 176):
            ring = paint.both(braid, _box(size, 0, y, SIDE, y + 6))
            paint.fill(image, ring, paint.metal(size, SILVER))
    strands = paint.stroke(size, 2, *([(middle + x, top + 100), (middle + x * 1.2, top + 140)]
                                      for x in (-32, -16, 0, 16, 32)))
    paint.fill(image, paint.both(beard, paint.blurred(strands, 1)), darker(hair, 0.45), 0.5)
    moustache = ImageChops.lighter(_oval(size, middle - 32, top + 80, middle + 2, top + 98),
                                   _oval(size, middle - 2, top + 80, middle + 32, top + 98))
    _lit(image, moustache, lighter(hair, 0.1), soft=3)
    if hood:  # The hood drawn forward over his brow, its edge turned back.
        crown = paint.both(_oval(size, middle - 56, top - 22, middle + 56, top + 100), _box(size, 0, 0, SIDE, top + 30))
        paint.shadow(image, crown, 3, 3, 0.45)
        _lit(image, crown, hood, soft=6, shine=0.15)
        paint.fill(image, paint.both(crown, paint.without(_box(size, 0, top + 20, SIDE, top + 30), paint.shifted(crown, 0, 3))),
                   lighter(hood, 0.25), 0.7)
    else:
        crown = paint.both(_oval(size, middle - 48, top - 10, middle + 48, top + 90), _box(size, 0, 0, SIDE, top + 24))
        paint.shadow(image, crown, 3, 3, 0.35)
        _lit(image, crown, hair, soft=6, shine=0.3)
    brows = paint.stroke(size, 6, [(middle - 30, top + 44), (middle - 8, top + 48)],
                         [(middle + 8, top + 48), (middle + 30, top + 44)])
    paint.fill(image, brows, darker(hair, 0.2))
    if torch:  # A brand of pine on his near shoulder, its pitch-soaked head burning over his shoulder.
        haft = paint.stroke(size, 10, [(40, SIDE - 10), (70, 50)])
        paint.shadow(image, haft, 3, 3, 0.5)
        _lit(image, haft, (120, 82, 48), soft=3, shine=0.2)
        head = paint.stroke(size, 18, [(68, 56), (76, 38)])
        _lit(image, head, (70, 46, 30), soft=3, shine=0.1)
        halo = paint.canvas(*size)
        paint.fill(halo, paint.blurred(_oval(size, 30, -10, 126, 76), 16), (255, 170, 60), 0.7)
        image.alpha_composite(halo)
        flame = paint.polygon(size, _curve([(62, 40), (58, 20), (66, 4), (74, 16), (84, -4), (92, 22), (90, 40), (78, 48)], 4))
        paint.fill(image, flame, paint.gradient(size, (255, 246, 170), (255, 150, 40), (220, 60, 20)))
        paint.fill(image, paint.polygon(size, _curve([(70, 40), (72, 24), (78, 18), (82, 30), (80, 42)], 3)), (255, 250, 220), 0.9)
    else:
        # The axe on his near shoulder: a haft of ash from his fist, and a bearded blade of steel out over the shoulder.
        haft = paint.stroke(size, 9, [(40, SIDE - 10), (76, 30)])
        paint.shadow(image, haft, 3, 3, 0.5)
        _lit(image, haft, (150, 104, 60), soft=3, shine=0.2)
        blade = paint.polygon(size, _curve([(80, 22), (54, 8), (26, 2), (14, 30), (22, 66), (40, 60), (72, 50)], 3))
        paint.shadow(image, blade, 4, 4, 0.5)
        _lit(image, blade, (120, 132, 152), shade=0.6, light=0.5, soft=6, shine=0.35)
        edge = paint.without(blade, paint.shifted(blade, -7, 0))
        paint.fill(image, edge, (236, 244, 255), 0.9)
        paint.fill(image, paint.stroke(size, 11, [(78, 18), (72, 50)]), paint.metal(size, SILVER))
    sleeve = paint.stroke(size, 24, [(30, SIDE + 12), (44, 212)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, (150, 146, 140), soft=6, shine=0.1)
    _fist(image, (46, 200), 15, tone)
    return image.crop(image.getbbox())


def caveman():
    """The giant of the stone age, turned to the light: a sun-browned face under a heavy brow, a wild mane of dark
    hair and a great shaggy beard, both ragged at their ends, a tooth on a cord at his throat, a spotted pelt of tawny
    fur slung over his far shoulder and under his near arm, which is bare, and a knotted club of wood shouldered in his
    near fist, its head standing out over his shoulder; no disc of sky behind him."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    hair, pelt, tone = (74, 48, 34), (196, 140, 70), (206, 142, 100)
    # The mane falls past his shoulders in locks, its edge cut in points.
    mane = [(54, 214), (44, 188), (52, 172), (40, 150), (52, 132), (44, 108), (60, 92), (58, 66), (80, 52), (92, 30)]
    locks = paint.polygon(size, _curve(_mirrored(mane), 2))
    _lit(image, locks, darker(hair, 0.1), soft=8, shine=0.1)
    shoulders = paint.polygon(size, _curve(_mirrored([(0, SIDE), (6, 222), (40, 196), (100, 184)]), 3))
    paint.shadow(image, shoulders, 5, 4, 0.5)
    _skin(image, shoulders, tone)
    paint.fill(image, paint.both(shoulders, paint.blurred(_oval(size, 20, 186, 92, 240), 12)), lighter(tone, 0.35),
               0.4)  # The bare shoulder's round, where the light falls on it.
    # The pelt, from over the far shoulder across his chest to under the near arm, its lower edge ragged.
    hide = paint.polygon(size, _curve([(SIDE + 4, 186), (SIDE + 4, SIDE + 4), (70, SIDE + 4), (60, 236), (84, 230),
                                       (96, 214), (120, 206), (150, 192), (176, 180), (214, 176)], 3))
    hide = paint.both(hide, shoulders)
    paint.shadow(image, hide, 4, 4, 0.45)
    _lit(image, hide, pelt, soft=6, shine=0.12)
    _folds(image, hide, pelt, [[(150, SIDE + 4), (160, 220), (196, 194)], [(104, SIDE + 4), (128, 226)]], width=4,
           depth=0.4)
    for x, y, r in ((170, 204, 7), (206, 198, 6), (132, 232, 6), (190, 236, 8), (230, 224, 6), (104, 246, 5),
                    (156, 250, 5), (222, 252, 6)):
        spot = paint.without(_oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7), _oval(size, x - r * 0.4,
                                                                                      y - r * 0.3, x + r * 0.4, y + r * 0.3))
        paint.fill(image, paint.both(hide, paint.blurred(spot, 0.8)), darker(pelt, 0.62), 0.8)
    ragged = paint.polygon(size, [(x, y) for x, y in ((64, 240), (72, 250), (78, 236), (88, 246), (90, 228),
                                                      (100, 232), (98, 216), (70, 234))])
    paint.fill(image, ragged, darker(pelt, 0.2))
    top, width, height, turn = 60, 90, 118, 0.3
    _neck(image, middle, top + height * 0.8, 200, width * 0.5, tone)
    _face(image, middle, top, width, height, tone, (96, 64, 40), hair, (150, 82, 70), jaw=0.85, frown=7, turn=turn)
    middle -= turn * width * 0.11  # His beard, brow and mane follow his features to the near side.
    # A heavy brow ridge shading his eyes.
    ridge = _oval(size, middle - 40, top + 36, middle + 40, top + 56)
    paint.fill(image, paint.blurred(paint.shifted(ridge, 0, 6), 4), _warm_shade(tone, 0.7), 0.45)
    _lit(image, paint.both(ridge, _box(size, 0, 0, SIDE, top + 50)), tone, soft=4, shine=0.15)
    beard_edge = [(middle - 50, top + 70), (middle - 54, top + 110), (middle - 42, top + 136), (middle - 34, top + 128),
                  (middle - 26, top + 156), (middle - 12, top + 142), (middle, top + 166), (middle + 12, top + 142),
                  (middle + 26, top + 156), (middle + 34, top + 128), (middle + 42, top + 136),
                  (middle + 54, top + 110), (middle + 50, top + 70)]
    beard = paint.polygon(size, _curve(beard_edge, 2))
    beard = paint.without(beard, _oval(size, middle - 30, top + 6, middle + 30, top + height * 0.8))
    paint.shadow(image, beard, 4, 3, 0.4)
    _lit(image, beard, hair, soft=6)
    strands = paint.stroke(size, 2, *([(middle + x, top + 96), (middle + x * 1.25, top + 150)]
                                      for x in (-36, -24, -12, 0, 12, 24, 36)))
    paint.fill(image, paint.both(beard, paint.blurred(strands, 1)), darker(hair, 0.5), 0.55)
    paint.fill(image, paint.both(beard, paint.blurred(paint.shifted(strands, -2, -1), 1)), lighter(hair, 0.45), 0.35)
    moustache = ImageChops.lighter(_oval(size, middle - 34, top + 80, middle + 2, top + 100),
                                   _oval(size, middle - 2, top + 80, middle + 34, top + 100))
    _lit(image, moustache, lighter(hair, 0.1), soft=3)
    fringe = [(middle - 52, top + 40), (middle - 54, top - 2), (middle - 20, top - 16), (middle + 22, top - 16),
              (middle + 54, top - 2), (middle + 52, top + 40), (middle + 40, top + 20), (middle + 30, top + 34),
              (middle + 18, top + 16), (middle + 4, top + 30), (middle - 10, top + 14), (middle - 22, top + 30),
              (middle - 34, top + 16), (middle - 42, top + 34)]
    crown = paint.polygon(size, _curve(fringe, 2))
    paint.shadow(image, crown, 3, 4, 0.4)
    _lit(image, crown, hair, soft=6, shine=0.25)
    locks = paint.stroke(size, 2, *([(middle + x, top - 8), (middle + x * 1.15, top + 26)] for x in range(-40, 44, 10)),
                         *([(middle + side * 60, top + y), (middle + side * 66, top + y + 40)]
                           for side in (-1, 1) for y in (40, 90)))
    paint.fill(image, paint.both(ImageChops.lighter(crown, locks), paint.blurred(locks, 1)), darker(hair, 0.5), 0.5)
    brows = paint.stroke(size, 7, [(middle - 32, top + 44), (middle - 8, top + 50)],
                         [(middle + 8, top + 50), (middle + 32, top + 44)])
    paint.fill(image, brows, darker(hair, 0.25))
    # A tooth on a cord at his throat, shown in the beard's parting.
    paint.fill(image, paint.stroke(size, 2, [(middle - 22, top + 148), (middle, top + 160), (middle + 22, top + 148)]),
               (92, 64, 40))
    tooth = paint.polygon(size, [(middle - 6, top + 158), (middle + 6, top + 158), (middle + 1, top + 182)])
    _lit(image, tooth, (238, 228, 204), soft=2, shine=0.3)
    # The club on his near shoulder: a haft from his fist, swelling to a knotted head out over the shoulder.
    haft = paint.polygon(size, _curve([(30, SIDE - 4), (48, SIDE - 2), (86, 70), (98, 24), (74, 4), (50, 14),
                                       (56, 70)], 3))
    paint.shadow(image, haft, 4, 4, 0.5)
    _lit(image, haft, (150, 98, 56), soft=6, shine=0.25)
    grain = paint.stroke(size, 1.5, [(44, 236), (70, 110), (78, 50)], [(52, 200), (66, 140)], [(64, 40), (86, 24)])
    paint.fill(image, paint.both(haft, paint.blurred(grain, 0.8)), (96, 60, 32), 0.5)
    for x, y, r in ((70, 40, 6), (88, 58, 5), (60, 96, 4)):  # Knots where boughs were lopped off.
        paint.fill(image, paint.blurred(paint.both(haft, _oval(size, x - r, y - r * 0.7, x + r, y + r * 0.7)), 1.5),
                   (96, 58, 30), 0.6)
        paint.fill(image, paint.blurred(paint.both(haft, _oval(size, x - r - 1, y - r - 2, x + r - 2, y - r * 0.2)), 1),
                   (196, 142, 90), 0.5)
    arm = paint.stroke(size, 26, [(24, SIDE + 14), (40, 214)])
    paint.shadow(image, arm, 4, 4, 0.5)
    _skin(image, arm, tone)
    _fist(image, (44, 200), 16, tone)
    return image.crop(image.getbbox())


def _domino(size, middle, level, outline, eyes):
    """The mask of a mask worn over the eyes at `level`: a smooth outline through points given from the bridge of the
    nose, less two eye holes, which `eyes` gives as how far out from the middle each reaches and where its top and
    bottom stand about the level."""
    reach, high, low = eyes
    holes = ImageChops.lighter(_oval(size, middle - reach, level + high, middle - 8, level + low),
                               _oval(size, middle + 8, level + high, middle + reach, level + low))
    return paint.without(paint.polygon(size, _curve([(middle + x, level + y) for x, y in outline], 3)), holes)
