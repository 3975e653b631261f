"""Creatures and emblems of the themes, where a theme wants one in colours or a form that the set lacks, or the set's
is a flat toy: a dragon of the East whole in profile, coiled and scaled, and in fire breathing it, and its egg, scaled
and cracking with the heat inside; a tiger's head, a lion's in its mane and a festival dragon's, face on, the dinosaurs
in profile, the peacock before its train and a spectre in its shroud; the sun without a face, in its rays or as the
winged disc of the Nile, where the set's sun is a smiling face; the board's pawn, turned as its other pieces are; and
the small things a prize or an action is shown by, a wheel of prizes, a gilt ticket, a gilt frame and signs of gold;
and a castle of stone, where the set's is a tale's, and a domed palace for the VIP room; a honey bee in flight and
the East's wind chime of bronze, where the set's read as a barrel and a cloud at a reel's size.
Each is judged at the size of a symbol, and stands about as wide as tall, as the set's pictures do."""

import functools
import math

from PIL import Image, ImageChops, ImageFilter, ImageOps

from . import paint, people
from .colors import GOLD, INK, WHITE, darker, lighter, mix

SIDE = 256  # The set's pictures are this many points square; what is laid below is placed on that grid.
EMBER, FLAME = (196, 34, 22), (255, 176, 40)


def _scale_rows(size, step):
    """The masks of rows of scales over a picture, each scale a tongue that ends in a round tip below, the rows
    staggered; and the paths of their tips. The lowest row first, so that each row laid after overlaps the one under
    it, as the scales of a hide do."""
    rows = []
    for row, y in enumerate(range(-step // 2, size[1] + step, round(step * 0.62))):
        offset = step / 2 if row % 2 else 0
        tongues, tips = [], []
        x = -offset
        while x < size[0] + step:
            tip = [paint.around((x, y), step / 2, 90 + 180 * k / 8) for k in range(9)]
            tongues.append([(x + step / 2, y - step), *tip, (x - step / 2, y - step)])
            tips.append(tip)
            x += step
        rows.append((paint.polygon(size, *tongues), tips))
    return rows[::-1]


def _coin(image, centre, width, tilt):
    """A gold coin lying on the heap, seen edge-on by `tilt` (its height over its width)."""
    x, y = centre
    height = width * tilt
    inset = (x - width / 2, y - height / 2, SIDE - x - width / 2, SIDE - y - height / 2)
    face = paint.ellipse(image.size, inset)
    edge = paint.shifted(face, 0, max(2, round(height * 0.25)))
    paint.fill(image, edge, darker(GOLD, 0.45))
    paint.fill(image, face, paint.metal(image.size, GOLD))
    ring = paint.without(face, paint.ellipse(image.size, tuple(side + width * 0.12 for side in inset)))
    paint.fill(image, ring, darker(GOLD, 0.25), 0.6)


def _cast_in_gold(glyph, width, height):
    """The set's picture of a glyph cast in gold, its light and shade kept as the gold's: a temple's statuette."""
    picture = paint._picture(glyph)
    picture = paint.fitted(picture.crop(picture.getbbox()), width, height)
    cast = ImageOps.colorize(ImageOps.autocontrast(picture.convert("L"), cutoff=1), (84, 40, 6), (255, 238, 170),
                             (222, 150, 22)).convert("RGBA")
    cast.putalpha(picture.getchannel("A"))
    return cast


def tomb_falcon():
    """The tomb's falcon of the sky god, cast in gold with its wings spread over a plinth of lapis banded in gold:
    a thing of the pharaoh's grave goods, where the canyon's eagle is the set's living one."""
    image = paint.canvas(SIDE, SIDE)
    bird = _cast_in_gold("🦅", SIDE * 0.9, SIDE * 0.68)
    body = paint.canvas(SIDE, SIDE)
    paint.place(body, bird, (SIDE / 2, 16 + bird.height / 2))
    plinth = paint.rounded(image.size, 6, (66, 16 + bird.height - 10, 66, 24))
    paint.shadow(image, plinth, 4, 5, 0.5)
    paint.fill(image, plinth, paint.gradient(image.size, (70, 110, 210), (30, 58, 150), (12, 24, 80)))
    top = 16 + bird.height - 10
    bands = ImageChops.lighter(paint.rounded(image.size, 2, (62, top, 62, SIDE - top - 10)),
                               paint.rounded(image.size, 2, (62, SIDE - 34, 62, 24)))
    paint.fill(image, bands, paint.metal(image.size, GOLD))
    paint.shadow(image, body.getchannel("A"), 4, 6, 0.5)
    image.alpha_composite(body)
    paint.gloss(image, body.getchannel("A"), 0.3, 0.45)
    return image.crop(image.getbbox())


def golden_raven():
    """The raven king cast in gold, whole and glossed as a statuette is: the set's black raven, its light and shade
    kept as the gold's, where the black turned to the hue of gold stood dull olive."""
    image = paint.canvas(SIDE, SIDE)
    body = paint.canvas(SIDE, SIDE)
    paint.place(body, _cast_in_gold("🐦‍⬛", SIDE * 0.92, SIDE * 0.92), (SIDE / 2, SIDE / 2))
    paint.shadow(image, body.getchannel("A"), 4, 6, 0.5)
    image.alpha_composite(body)
    paint.gloss(image, body.getchannel("A"), 0.3, 0.45)
    return image.crop(image.getbbox())


def lucky_turtle():
    """The river's lucky turtle of long life, cast in gold as the East's statuettes of it are and lit at its rims,
    standing on a mound of coins: a thing of the temple's altar, where the sea's turtle is the set's green one."""
    image = paint.canvas(SIDE, SIDE)
    cast = _cast_in_gold("🐢", SIDE * 0.8, SIDE * 0.6)
    body = paint.canvas(SIDE, SIDE)
    paint.place(body, cast, (SIDE / 2, 40 + cast.height / 2))
    # The mound, its top row under the turtle's feet, laid from the back row forward.
    feet = 40 + cast.height - 8
    for row, count in enumerate((2, 3, 4)):
        y, width = feet + row * 26, 60 + row * 4
        for at in range(count):
            _coin(image, (SIDE / 2 + (at - (count - 1) / 2) * (width - 14), y + (at % 2) * 4), width, 0.4)
    paint.shadow(image, body.getchannel("A"), 5, 6, 0.5)
    image.alpha_composite(body)
    paint.gloss(image, body.getchannel("A"), 0.3, 0.45)
    return image.crop(image.getbbox())


def dragon_egg():
    """A dragon's egg on a heap of the hoard's gold: a hide of dark red scales, each rimmed with fire, and cracks
    down its side that glow with the heat inside it."""
    image = paint.canvas(SIDE, SIDE)
    for x, y, width, tilt in ((60, 222, 70, 0.42), (196, 224, 72, 0.4), (128, 232, 80, 0.38), (36, 238, 56, 0.4),
                              (222, 240, 54, 0.42), (98, 240, 62, 0.4), (162, 242, 64, 0.4)):
        _coin(image, (x, y), width, tilt)

    egg = paint._picture("🥚")
    egg = egg.crop(egg.getbbox())
    egg = egg.resize((round(egg.width * 200 / egg.height), 200), Image.LANCZOS)
    shell = people._dyed(egg, egg.getchannel("A"), 4, 0.78, 0.8)
    mask = shell.getchannel("A")
    size = shell.size
    hide = shell.copy()
    for tongues, tips in _scale_rows(size, 30):
        paint.fill(shell, paint.both(mask, paint.shifted(tongues, 0, 4)), INK, 0.4)  # On the row below.
        paint.fill(shell, paint.both(mask, tongues), hide)
        paint.fill(shell, paint.both(mask, paint.stroke(size, 3, *tips)), FLAME, 0.75)
    crack = [(size[0] * 0.52, size[1] * 0.08), (size[0] * 0.44, size[1] * 0.26), (size[0] * 0.58, size[1] * 0.4),
             (size[0] * 0.46, size[1] * 0.58), (size[0] * 0.6, size[1] * 0.72)]
    branch = [(size[0] * 0.58, size[1] * 0.4), (size[0] * 0.78, size[1] * 0.46)]
    cracks = paint.both(mask, paint.stroke(size, 5, crack, branch))
    paint.fill(shell, paint.both(mask, paint.blurred(cracks, 9)), FLAME, 0.8)  # The heat glowing out through them.
    paint.fill(shell, cracks, lighter(FLAME, 0.6))
    paint.gloss(shell, mask, 0.3, 0.4)

    paint.fill(image, paint.blurred(paint.ellipse(image.size, (40, 150, 40, 10)), 14), FLAME, 0.45)  # Its warmth.
    paint.shadow(image, _placed(mask, (SIDE / 2, 124)), 5, 5, 0.5)
    paint.place(image, shell, (SIDE / 2, 124))
    return image


def _placed(mask, centre):
    """A mask laid on the set's grid, centred on a point."""
    whole = Image.new("L", (SIDE, SIDE))
    whole.paste(mask, (round(centre[0] - mask.width / 2), round(centre[1] - mask.height / 2)))
    return whole


DRAGON_GOLD, MANE_RED, PEARL = (242, 178, 40), (206, 38, 30), (250, 234, 190)


def festival_dragon(hide=DRAGON_GOLD, mane_color=MANE_RED, glow=FLAME, held=None, crown=None):
    """A dragon of the festival's dances, its head face on: a hide of gold under a mane of red flame, antlers swept
    back, slanted eyes under heavy brows, a broad snout with curled nostrils over a jaw open on white fangs, and long
    whiskers flowing out from its lips. Lit and whole, where the set's dragon is a flat toy in profile.
    Another dragon of the kind takes its own hide, mane and the glow in the mane, and may hold a thing in its jaws
    (`held`) or wear one on its brow (`crown`): each a painter of the image, given the head's middle."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    # The mane, a ring of flames about the head, and the antlers over it.
    flames = []
    for at in range(13):
        angle = -150 + at * 25
        flames.append(paint.around((middle, 118), 118 if at % 2 else 104, angle))
        flames.append(paint.around((middle, 118), 78, angle + 12.5))
    mane = paint.polygon(size, people._curve(flames[:-1], 3))
    paint.shadow(image, mane, 5, 5, 0.45)
    people._lit(image, mane, mane_color, soft=8, shine=0.2)
    paint.fill(image, paint.both(mane, paint.blurred(paint.ellipse(size, 44), 14)), glow, 0.5)
    for side in (-1, 1):
        antler = ImageChops.lighter(
            _wedge(size, (middle + side * 26, 64), (middle + side * 92, 6), 20, side * -8),
            _wedge(size, (middle + side * 60, 36), (middle + side * 56, 0), 10, 0))
        paint.shadow(image, antler, 3, 3, 0.4)
        people._lit(image, antler, PEARL, soft=4, shine=0.25)
    # The head: a broad brow narrowing to the snout, and the jaw below it.
    head = paint.polygon(size, people._curve([(middle, 52), (middle + 52, 60), (middle + 72, 104), (middle + 56, 140),
                                              (middle + 58, 178), (middle + 36, 196), (middle, 198),
                                              (middle - 36, 196), (middle - 58, 178), (middle - 56, 140),
                                              (middle - 72, 104), (middle - 52, 60)], 5))
    jaw = paint.polygon(size, people._curve([(middle - 44, 184), (middle + 44, 184), (middle + 34, 228), (middle, 240),
                                             (middle - 34, 228)], 5))
    paint.shadow(image, jaw, 4, 4, 0.45)
    people._lit(image, jaw, hide, soft=6, shine=0.1)
    mouth = paint.polygon(size, people._curve([(middle - 38, 190), (middle + 38, 190), (middle + 26, 220),
                                               (middle, 226), (middle - 26, 220)], 5))
    paint.fill(image, mouth, paint.gradient(size, (120, 16, 20), (200, 50, 60)))
    fangs = paint.polygon(size, *([(middle + side * x, 190), (middle + side * (x + 10), 190),
                                   (middle + side * (x + 5), 190 + length)]
                                  for side in (-1, 1) for x, length in ((24, 20), (8, 9))))
    people._lit(image, fangs, WHITE, soft=2, shine=0)
    paint.shadow(image, head, 5, 5, 0.5)
    people._lit(image, head, hide, shade=0.45, light=0.4, soft=10, shine=0.22)
    # Scales on its brow, in rows of arcs.
    arcs = [[paint.around((x, y), 8, angle) for angle in range(100, 261, 20)]
            for y in (70, 84) for x in range(int(middle) - 32 + (y % 28), int(middle) + 40, 16)]
    paint.fill(image, paint.both(head, paint.stroke(size, 2, *arcs)), darker(hide, 0.4), 0.5)
    # The snout, a broad bulb with its curled nostrils, and the whiskers from its lips.
    snout = paint.polygon(size, people._curve([(middle - 40, 146), (middle, 136), (middle + 40, 146),
                                               (middle + 46, 172), (middle, 190), (middle - 46, 172)], 5))
    paint.shadow(image, snout, 3, 3, 0.35)
    people._lit(image, snout, PEARL, shade=0.4, light=0.3, soft=6, shine=0.2)
    for side in (-1, 1):
        x = middle + side * 22
        flare = paint.polygon(size, people._curve([(x - side * 12, 160), (x, 148), (x + side * 14, 156),
                                                   (x + side * 8, 170), (x - side * 6, 170)], 4))
        paint.shadow(image, flare, 2, 2, 0.35)
        people._lit(image, flare, hide, soft=3, shine=0.3)
        hole = paint.polygon(size, people._curve([(x - side * 8, 163), (x + side * 2, 157), (x + side * 7, 163),
                                                  (x, 167)], 4))
        paint.fill(image, hole, (90, 30, 20))
        whisker = paint.stroke(size, 6, people._curve([(middle + side * 44, 176), (middle + side * 84, 170),
                                                       (middle + side * 108, 196), (middle + side * 100, 226),
                                                       (middle + side * 116, 246)], 4)[:-6])
        paint.fill(image, whisker, darker(hide, 0.15))
        paint.fill(image, paint.without(whisker, paint.shifted(whisker, 0, -2)), lighter(hide, 0.6), 0.7)
    # Eyes slanted up to the temples under heavy red brows drawn down over them, a slit of a pupil in each.
    for side in (-1, 1):
        level = 112
        inner, outer = (middle + side * 12, level + 6), (middle + side * 54, level - 10)
        eye = paint.polygon(size, people._curve([inner, (middle + side * 30, level - 10), outer,
                                                 (middle + side * 34, level + 10)], 5))
        socket = eye.filter(ImageFilter.MaxFilter(9))
        paint.fill(image, socket, darker(hide, 0.55))
        paint.fill(image, eye, paint.radial(size, (255, 250, 200), (236, 170, 40)))
        x = middle + side * 32
        paint.fill(image, paint.both(eye, paint.ellipse(size, (x - 3, level - 13, SIDE - x - 3, SIDE - level - 11))),
                   INK)
        paint.fill(image, paint.both(eye, paint.ellipse(size, (x - side * 8 - 2.5, level - 6, SIDE - x + side * 8 - 2.5,
                                                               SIDE - level - 1))), WHITE, 0.9)
        paint.fill(image, paint.both(eye, paint.without(eye, paint.shifted(eye, 0, 4))), INK, 0.55)  # The lid's shade.
        brow = paint.polygon(size, people._curve([(middle + side * 6, level - 2), (middle + side * 30, level - 26),
                                                  (middle + side * 66, level - 26), (middle + side * 50, level - 12),
                                                  (middle + side * 28, level - 10)], 5))
        paint.shadow(image, brow, 2, 3, 0.45)
        people._lit(image, brow, mane_color, soft=4, shine=0.25)
    for thing in (held, crown):
        if thing:
            thing(image, middle)
    return image.crop(image.getbbox())


def _held_coin(image, middle):
    """A coin of the festival's gold held in the jaws, face on, with the square hole of its kind."""
    size, centre, radius = image.size, (middle, 214), 30
    face = paint.ellipse(size, (middle - radius, centre[1] - radius, SIDE - middle - radius, SIDE - centre[1] - radius))
    paint.shadow(image, face, 4, 4, 0.5)
    paint.fill(image, face, paint.metal(size, GOLD))
    ring = paint.without(face, paint.ellipse(size, (middle - radius + 6, centre[1] - radius + 6,
                                                    SIDE - middle - radius + 6, SIDE - centre[1] - radius + 6)))
    paint.fill(image, ring, darker(GOLD, 0.3), 0.7)
    hole = paint.rounded(size, 2, (middle - 9, centre[1] - 9, SIDE - middle - 9, SIDE - centre[1] - 9))
    paint.inner_shadow(image, hole, 2, 2, 0.6)
    paint.fill(image, hole, darker(EMBER, 0.5))
    paint.fill(image, paint.without(face, paint.shifted(face, 0, 3)), WHITE, 0.5)


def _held_lantern(image, middle):
    """A red paper lantern hung from the jaws on a gold cord, ribbed, capped in gold and glowing from inside."""
    size, level = image.size, 216
    paint.fill(image, paint.blurred(paint.ellipse(size, (middle - 40, level - 30, SIDE - middle - 40,
                                                         SIDE - level - 30)), 8), FLAME, 0.6)
    paint.fill(image, paint.stroke(size, 3, [(middle, 190), (middle, 198)]), GOLD)
    body = paint.ellipse(size, (middle - 30, level - 22, SIDE - middle - 30, SIDE - level - 22))
    paint.shadow(image, body, 4, 4, 0.5)
    people._lit(image, body, (222, 40, 30), shade=0.4, light=0.35, soft=6, shine=0.2)
    paint.fill(image, paint.both(body, paint.blurred(paint.ellipse(size, (middle - 14, level - 12, SIDE - middle - 14,
                                                                        SIDE - level - 12)), 6)), FLAME, 0.55)
    ribs = paint.stroke(size, 2, *([(middle + x * 0.6, level - 20), (middle + x, level), (middle + x * 0.6, level + 20)]
                                   for x in (-20, -8, 8, 20)))
    paint.fill(image, paint.both(body, ribs), darker((222, 40, 30), 0.45), 0.6)
    for y in (level - 24, level + 20):
        cap = paint.rounded(size, 2, (middle - 16, y, SIDE - middle - 16, SIDE - y - 6))
        paint.fill(image, cap, paint.metal(size, GOLD))


def _lotus_crown(image, middle):
    """A pink lotus in bloom on the brow, between the antlers: its petals fanned up from a gold heart."""
    size, base = image.size, (middle, 84)
    for angle, length in ((-64, 40), (64, 40), (-32, 50), (32, 50), (0, 56)):
        tip, left, right = (paint.around(base, length, angle), paint.around(base, 16, angle - 60),
                            paint.around(base, 16, angle + 60))
        petal = paint.polygon(size, people._curve([base, left, tip, right], 5))
        paint.shadow(image, petal, 2, 3, 0.4)
        people._lit(image, petal, (240, 120, 170), shade=0.35, light=0.5, soft=4, shine=0.3)
        paint.fill(image, paint.both(petal, paint.blurred(paint.polygon(size, [tip, left, right]), 6)),
                   (255, 220, 236), 0.45)
    heart = paint.ellipse(size, (middle - 10, base[1] - 10, SIDE - middle - 10, SIDE - base[1] - 10))
    paint.fill(image, heart, paint.metal(size, GOLD))


# The dragon of the coins in a crimson hide under a gold mane, a coin of gold in its jaws; the lanterns' dragon jade
# under a mane of gold, a lantern hung from its jaws; the storm's dragon of deep blue under a silver mane lit by
# lightning, a lotus on its brow. Each stands apart from the festival's gold dragon, and from the others.
coin_dragon = functools.partial(festival_dragon, (204, 36, 40), (246, 188, 48), FLAME, _held_coin)
lantern_dragon = functools.partial(festival_dragon, (52, 164, 100), (244, 184, 44), FLAME, _held_lantern)
storm_dragon = functools.partial(festival_dragon, (56, 96, 200), (226, 234, 248), (150, 226, 255), crown=_lotus_crown)
# The plain dragon's head in the jade and rose of the East; Ember Hoard's in a hide of ember under a mane of flame.
jade_dragon = functools.partial(festival_dragon, (46, 150, 104), (226, 70, 96), FLAME)
def fire_dragon_head(hide=(196, 64, 22), belly=(246, 178, 70), horn=(70, 50, 48), eye=(255, 222, 60)):
    """The hoard's dragon of the west, its head in profile turned to the left and breathing fire: a long snout over
    jaws open on white fangs, a heavy brow over a burning slit of an eye, horns of dark bone swept back, a frill of
    spines down its neck, its hide of ember red in scales lit by its own flame. Apart from the festival's dragon, which
    dances face on under a mane."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    curve = people._curve
    neck = paint.polygon(size, curve([(150, 110), (196, 96), (236, 150), (252, SIDE), (150, SIDE), (160, 190),
                                      (140, 140)], 5))
    spines = paint.polygon(size, *[[(186 + k * 14, 92 + k * 30), (214 + k * 16, 84 + k * 30),
                                    (200 + k * 14, 112 + k * 30)] for k in range(5)])
    paint.shadow(image, spines, 3, 3, 0.45)

    def _lit_scales(mask, color):
        people._lit(image, mask, color, shade=0.6, light=0.4, soft=9, shine=0.12)
        for _, tips in _scale_rows(size, 12):
            paint.fill(image, paint.both(mask, paint.stroke(size, 1.4, *tips)), darker(color, 0.55), 0.45)
    people._lit(image, spines, darker(belly, 0.25), shade=0.5, light=0.4, soft=4, shine=0)
    paint.shadow(image, neck, 5, 5, 0.5)
    _lit_scales(neck, darker(hide, 0.12))
    throat = paint.both(neck, paint.polygon(size, [(140, 150), (176, 150), (190, SIDE), (140, SIDE)]))
    paint.fill(image, paint.blurred(throat, 3), belly, 0.8)
    for y in range(160, SIDE, 14):  # The plates of its throat.
        paint.fill(image, paint.both(throat, paint.stroke(size, 2, [(140, y), (186, y + 6)])), darker(belly, 0.45), 0.6)
    # The horns, the far one behind in shade.
    for dx, dy, shade in ((14, 8, 0.45), (0, 0, 0.0)):
        path = [(150 + dx, 66 + dy), (186 + dx, 40 + dy), (222 + dx, 26 + dy), (250, 30 + dy * 0.5)]
        horn_mask = _along(size, path, [22, 16, 9, 2])
        paint.shadow(image, horn_mask, 3, 3, 0.4)
        people._lit(image, horn_mask, darker(horn, shade), shade=0.5, light=0.5, soft=4, shine=0.3)
        rings = paint.stroke(size, 1.5, *[[(156 + dx + k * 14, 56 + dy - k * 8), (166 + dx + k * 14, 70 + dy - k * 8)]
                                        for k in range(4)])
        paint.fill(image, paint.both(horn_mask, rings), darker(horn, 0.6), 0.6)
    # The lower jaw, dropped open, and the mouth's red inside.
    jaw = paint.polygon(size, curve([(54, 148), (100, 136), (150, 122), (176, 124), (168, 146), (120, 160),
                                     (70, 164)], 5))
    mouth = paint.polygon(size, [(44, 118), (150, 116), (160, 126), (60, 150)])
    paint.fill(image, paint.blurred(mouth, 2), (90, 10, 14))
    paint.fill(image, paint.blurred(paint.polygon(size, [(70, 130), (150, 120), (150, 128), (80, 142)]), 4),
               (255, 120, 40), 0.7)
    paint.shadow(image, jaw, 3, 3, 0.45)
    _lit_scales(jaw, hide)
    paint.fill(image, paint.both(jaw, paint.shifted(paint.without(jaw, paint.shifted(jaw, 0, -8)), 0, 0)), belly, 0.6)
    # The head: a long snout under a heavy brow.
    head = paint.polygon(size, curve([(30, 104), (44, 88), (86, 78), (118, 62), (150, 50), (182, 58), (196, 84),
                                      (188, 112), (156, 120), (100, 118), (44, 120)], 5))
    paint.shadow(image, head, 5, 5, 0.5)
    _lit_scales(head, hide)
    brow = paint.polygon(size, curve([(98, 74), (126, 58), (160, 56), (150, 72), (118, 80)], 4))
    people._lit(image, brow, darker(hide, 0.2), shade=0.4, light=0.45, soft=4, shine=0.2)
    # Fangs down from the upper jaw and up from the lower.
    teeth = [paint.polygon(size, [(x, 117), (x + 8, 117), (x + 4, 132)]) for x in (52, 72, 96, 122)]
    teeth += [paint.polygon(size, [(x, 148 - (x - 60) * 0.22), (x + 8, 147 - (x - 60) * 0.22),
                                   (x + 3, 134 - (x - 60) * 0.22)]) for x in (66, 90, 114)]
    for tooth in teeth:
        paint.fill(image, tooth, paint.gradient(size, WHITE, (236, 228, 210), (180, 170, 150)))
    # Its eye, a burning slit under the brow, and the nostril smoking at the snout's tip.
    eye_mask = paint.polygon(size, curve([(120, 84), (134, 76), (150, 80), (136, 88)], 4))
    paint.fill(image, paint.blurred(eye_mask, 5), eye, 0.8)
    paint.fill(image, eye_mask, paint.radial(size, lighter(eye, 0.5), (255, 150, 30)))
    paint.fill(image, paint.polygon(size, [(135, 77), (138, 77), (137, 88), (134, 88)]), INK)
    paint.fill(image, people._oval(size, 40, 92, 52, 100), INK, 0.85)
    # Fire roaring out of its jaws to the left, white at its heart.
    for widths, color, opacity in (([40, 52, 46, 28], FLAME, 0.9), ([20, 28, 22, 10], (255, 244, 180), 0.95)):
        flame = _along(size, [(66, 132), (34, 142), (12, 164), (0, 196)], widths)
        paint.fill(image, paint.blurred(flame, 4), color, opacity)
    paint.fill(image, paint.blurred(paint.ellipse(size, (0, 110, 170, 40)), 24), FLAME, 0.3)
    people._rim(image, image.getchannel("A"), (255, 200, 120), 0.5, 4)
    return image.crop(image.getbbox())


_along = people._along  # The mask of a body laid along a path.


def _limb(image, points, color, shade=0.0):
    """A leg, a thigh or a neck of a beast, lit and with its shadow, darkened by `shade` where it stands behind."""
    mask = paint.polygon(image.size, people._curve(points, 5))
    paint.shadow(image, mask, 3, 3, 0.4)
    people._lit(image, mask, darker(color, shade), soft=6, shine=0.15)
    return mask


def _eye(image, centre, radius, iris):
    """A beast's round eye: a dark socket, a ball of its colour, a black pupil and a spark of light."""
    x, y = centre
    for grow, color in ((3, INK), (0, iris)):
        paint.fill(image, paint.ellipse(image.size, (x - radius - grow, y - radius - grow, SIDE - x - radius - grow,
                                                     SIDE - y - radius - grow)), color)
    pupil = radius * 0.5
    paint.fill(image, paint.ellipse(image.size, (x - pupil * 0.7, y - pupil, SIDE - x - pupil * 0.7, SIDE - y - pupil)),
               INK)
    spark = radius * 0.3
    paint.fill(image, paint.ellipse(image.size, (x - radius * 0.4 - spark, y - radius * 0.4 - spark,
                                                 SIDE - x + radius * 0.4 - spark, SIDE - y + radius * 0.4 - spark)),
               WHITE, 0.9)


def _markings(image, body, paths, width, color):
    """Stripes or spots of a hide, laid only where the hide is."""
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(image.size, width, *paths), 1)), color, 0.55)


def tyrant_lizard(hide=(92, 150, 58), belly=(238, 196, 124)):
    """The tyrant lizard, striding to the right: a great head with its jaws open on white teeth, an eye of amber
    under a heavy brow, small arms, a thick thigh and a tail swept out behind, in a green hide striped darker along
    its back over a pale belly. Lit and whole, where the set's is a flat toy."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _limb(image, [(100, 150), (130, 150), (126, 204), (142, 224), (100, 226), (102, 200)], hide, 0.35)  # Far leg.
    body = _limb(image, [(4, 92), (44, 116), (70, 152), (110, 178), (152, 172), (178, 148), (184, 112), (176, 84),
                         (144, 90), (96, 102), (48, 106)], hide)
    paint.fill(image, paint.both(body, paint.blurred(paint.ellipse(size, (70, 140, 60, 60)), 10)), belly, 0.8)
    _markings(image, body, [[(x, 96 + (x - 40) * 0.05), (x + 8, 116)] for x in range(40, 170, 22)], 6,
              darker(hide, 0.5))
    # The jaws: the lower one first, the mouth open behind the teeth, then the skull over both.
    mouth = paint.polygon(size, people._curve([(190, 82), (246, 66), (244, 88), (204, 100)], 4))
    paint.fill(image, mouth, paint.gradient(size, (120, 16, 20), (200, 50, 60)))
    jaw = _limb(image, [(180, 96), (214, 90), (244, 88), (240, 102), (210, 110), (182, 116)], hide)
    paint.fill(image, paint.both(jaw, paint.shifted(jaw, 0, -6)), belly, 0.7)
    teeth = paint.polygon(size, *([(x, 76 - (x - 200) * 0.22), (x + 7, 75 - (x - 200) * 0.22),
                                   (x + 3.5, 85 - (x - 200) * 0.22)] for x in range(202, 244, 9)),
                          *([(x, 92), (x + 6, 92), (x + 3, 84)] for x in range(208, 240, 10)))
    people._lit(image, teeth, WHITE, soft=2, shine=0)
    skull = _limb(image, [(158, 104), (160, 64), (176, 36), (210, 24), (244, 34), (254, 54), (248, 68), (216, 76),
                          (192, 84), (180, 108)], hide)
    _markings(image, skull, [[(170, 44), (178, 62)], [(184, 34), (190, 54)]], 6, darker(hide, 0.5))
    paint.fill(image, paint.ellipse(size, (237, 42, SIDE - 245, SIDE - 48)), darker(hide, 0.7))  # Its nostril.
    brow = paint.polygon(size, people._curve([(190, 40), (214, 30), (228, 38), (212, 44)], 4))
    _eye(image, (208, 50), 8, (250, 176, 40))
    paint.shadow(image, brow, 2, 2, 0.4)
    people._lit(image, brow, darker(hide, 0.2), soft=3, shine=0.2)
    # The near thigh and leg, its foot's claws, and the small arm.
    _limb(image, [(106, 128), (150, 124), (158, 160), (140, 186), (138, 212), (160, 222), (162, 232), (112, 232),
                  (118, 186), (102, 160)], hide)
    claws = paint.polygon(size, *([(x, 228), (x + 8, 228), (x + 12, 236)] for x in (132, 144, 154)))
    people._lit(image, claws, PEARL, soft=2, shine=0)
    _limb(image, [(172, 120), (194, 130), (200, 142), (192, 140), (182, 134), (170, 132)], hide, 0.1)
    return image.crop(image.getbbox())


def crocodile(hide=(74, 112, 52), belly=(220, 210, 150)):
    """A crocodile rearing from the water, turned to the left: its long jaws gaping on rows of white teeth, the eye
    raised on its brow, the ridges of armour down its back, its forelegs splayed and its tail curled up behind it, in
    an olive hide over a pale belly. Lit and whole, where the set's lies flat as a toy seen from above."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    tail = _along(size, [(150, 196), (206, 226), (244, 206), (246, 160), (224, 132), (206, 128)], [56, 46, 34, 22, 10,
                                                                                                  3])
    paint.shadow(image, tail, 5, 5, 0.5)
    people._lit(image, tail, darker(hide, 0.15), shade=0.6, light=0.4, soft=8, shine=0.1)
    _limb(image, [(150, 190), (176, 196), (184, 232), (200, 244), (160, 246), (156, 220)], hide, 0.35)  # Far leg.
    body = _limb(image, [(60, 118), (110, 122), (160, 160), (190, 204), (150, 222), (96, 200), (62, 168)], hide)
    paint.fill(image, paint.both(body, paint.shifted(paint.without(body, paint.shifted(body, 10, -10)), 0, 0)), belly,
               0.75)
    for rows in (tail, body):
        for _, tips in _scale_rows(size, 14):
            paint.fill(image, paint.both(rows, paint.stroke(size, 1.3, *tips)), darker(hide, 0.5), 0.4)
    ridge = [(70, 116), (100, 118), (128, 132), (152, 150), (174, 172), (196, 200), (222, 214), (240, 196),
             (244, 170)]
    for x, y in ridge:  # The armour's ridges, a row of raised scutes.
        scute = paint.polygon(size, [(x - 7, y + 3), (x, y - 9), (x + 7, y + 3)])
        people._lit(image, scute, darker(hide, 0.25), shade=0.5, light=0.4, soft=3, shine=0)
    _limb(image, [(70, 160), (96, 168), (92, 210), (108, 226), (62, 228), (70, 206)], hide)  # The near foreleg.
    claws = paint.polygon(size, *([(x, 224), (x + 7, 224), (x - 2, 234)] for x in (64, 76, 88)))
    people._lit(image, claws, PEARL, soft=2, shine=0)
    # The jaws, gaping: the mouth's pink inside, the lower jaw, the teeth, then the skull over them.
    mouth = paint.polygon(size, [(8, 64), (104, 90), (104, 116), (14, 122)])
    paint.fill(image, mouth, paint.gradient(size, (240, 150, 150), (200, 80, 90), (150, 40, 50)))
    jaw = _limb(image, [(10, 118), (60, 114), (108, 108), (120, 126), (84, 138), (20, 132)], hide)
    paint.fill(image, paint.both(jaw, paint.shifted(jaw, 0, -8)), belly, 0.7)
    teeth = paint.polygon(size, *([(x, 66 + (x - 14) * 0.26), (x + 7, 68 + (x - 14) * 0.26),
                                   (x + 3, 80 + (x - 14) * 0.26)] for x in range(16, 100, 11)),
                          *([(x, 118 - (x - 16) * 0.04), (x + 7, 118 - (x - 16) * 0.04), (x + 3, 106 - (x - 16) * 0.04)]
                            for x in range(20, 104, 11)))
    people._lit(image, teeth, WHITE, soft=2, shine=0)
    skull = _limb(image, [(4, 58), (14, 46), (56, 50), (86, 40), (116, 48), (128, 82), (110, 100), (60, 80), (10, 70)],
                  hide)
    for _, tips in _scale_rows(size, 10):
        paint.fill(image, paint.both(skull, paint.stroke(size, 1.1, *tips)), darker(hide, 0.5), 0.35)
    bump = paint.ellipse(size, (80, 28, SIDE - 112, SIDE - 60))
    people._lit(image, bump, hide, shade=0.5, light=0.45, soft=4, shine=0.2)
    _eye(image, (96, 44), 8, (230, 200, 60))
    paint.fill(image, paint.ellipse(size, (12, 46, SIDE - 22, SIDE - 54)), darker(hide, 0.7))  # Its nostril.
    people._rim(image, image.getchannel("A"), (220, 255, 200), 0.45, 4)
    return image.crop(image.getbbox())


def frilled_lizard(hide=(150, 110, 70), frill=(236, 118, 36), vein=(180, 40, 30)):
    """The frilled lizard of the outback, face on and bluffing: the great frill round its neck spread wide as a fan,
    orange ribbed in red and dark at its edge, its jaws open wide on a mouth of yellow, an eye at each side of its
    head, and its forelegs planted under it."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    for side in (-1, 1):  # Its forelegs splayed out under the frill, the toes spread.
        points = [(middle + side * x, y) for x, y in ((20, 186), (46, 180), (84, 212), (104, 236), (64, 238),
                                                       (60, 218))]
        _limb(image, points if side > 0 else points[::-1], hide, 0.1)
        toes = paint.stroke(size, 3, *[[(middle + side * 84, 234), (middle + side * (70 + k * 14), 246)]
                                       for k in range(3)])
        paint.fill(image, toes, darker(hide, 0.3))
    fan = paint.polygon(size, people._curve([paint.around((middle, 118), (112 if k % 2 else 100) * (1 - 0.18 * abs(
        math.cos(math.radians(k * 15)))), k * 15) for k in range(24)], 3))
    paint.shadow(image, fan, 5, 5, 0.5)
    paint.fill(image, fan, paint.radial(size, lighter(frill, 0.35), darker(frill, 0.2)))
    ribs = paint.stroke(size, 3, *[[(middle, 118), paint.around((middle, 118), 110, k * 30 + 15)] for k in range(12)])
    paint.fill(image, paint.both(fan, paint.blurred(ribs, 1.5)), vein, 0.7)
    paint.fill(image, paint.without(fan, fan.filter(ImageFilter.MinFilter(13))), darker(vein, 0.4), 0.8)
    paint.gloss(image, fan, 0.2, 0.45)
    head = paint.polygon(size, people._curve([(middle, 70), (middle + 34, 82), (middle + 42, 120), (middle + 30, 172),
                                              (middle, 180), (middle - 30, 172), (middle - 42, 120),
                                              (middle - 34, 82)], 5))
    paint.shadow(image, head, 4, 4, 0.5)
    people._lit(image, head, hide, shade=0.55, light=0.4, soft=7, shine=0.2)
    mouth = paint.polygon(size, people._curve([(middle - 26, 130), (middle + 26, 130), (middle + 18, 170),
                                               (middle, 176), (middle - 18, 170)], 4))
    paint.fill(image, mouth, paint.radial(size, (255, 240, 150), (236, 190, 60)))
    paint.fill(image, paint.without(mouth, paint.shifted(mouth, 0, 3)), darker(hide, 0.4), 0.7)
    for side in (-1, 1):
        _eye(image, (middle + side * 26, 104), 8, (236, 170, 40))
        paint.fill(image, paint.ellipse(size, (middle + side * 8 - 2, 84, SIDE - middle - side * 8 - 2, SIDE - 89)),
                   darker(hide, 0.6))  # A nostril.
    for _, tips in _scale_rows(size, 9):
        paint.fill(image, paint.both(paint.without(head, mouth), paint.stroke(size, 1, *tips)), darker(hide, 0.5),
                   0.35)
    people._rim(image, image.getchannel("A"), (255, 230, 190), 0.45, 4)
    return image.crop(image.getbbox())


def long_neck(hide=(70, 142, 172), belly=(236, 224, 184)):
    """The long-necked giant, walking to the right: a small head with a gentle smile high on a neck curved up from a
    great body on four columns of legs, its tail swept out behind, in a hide of blue slate spotted darker over a
    pale belly. Lit and whole, where the set's is a flat toy."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    for x in (82, 148):  # The far legs.
        _limb(image, [(x, 160), (x + 24, 160), (x + 26, 230), (x - 2, 230)], hide, 0.35)
    body = _limb(image, [(2, 126), (40, 140), (60, 188), (110, 200), (168, 190), (192, 156), (180, 118), (130, 104),
                         (80, 112), (44, 124)], hide)
    neck = _limb(image, [(150, 124), (172, 84), (184, 44), (196, 22), (220, 14), (244, 22), (248, 38), (228, 46),
                         (210, 50), (202, 92), (188, 150)], hide)
    hide_all = ImageChops.lighter(body, neck)
    paint.fill(image, paint.both(body, paint.blurred(paint.ellipse(size, (50, 170, 60, 40)), 10)), belly, 0.8)
    paint.fill(image, paint.both(neck, paint.blurred(paint.polygon(size, [(196, 60), (220, 40), (210, 150),
                                                                         (190, 150)]), 8)), belly, 0.55)
    spots = [paint.around((x, y), r, angle) for x, y, r in ((96, 124, 9), (126, 118, 11), (156, 128, 8), (72, 134, 7),
                                                             (112, 144, 7), (170, 100, 6), (180, 70, 5))
             for angle in range(0, 361, 40)]
    paint.fill(image, paint.both(hide_all, paint.polygon(size, *[spots[at:at + 10] for at in range(0, len(spots), 10)])),
               darker(hide, 0.45), 0.6)
    _eye(image, (222, 26), 6, (110, 70, 30))
    paint.fill(image, paint.stroke(size, 3, [(226, 38), (236, 40), (244, 34)]), darker(hide, 0.6))  # Its smile.
    paint.fill(image, paint.ellipse(size, (240, 24, SIDE - 244, SIDE - 28)), darker(hide, 0.6))  # Its nostril.
    for x in (60, 126):  # The near legs, with their toenails.
        _limb(image, [(x, 166), (x + 30, 166), (x + 32, 234), (x - 2, 234)], hide)
        nails = paint.polygon(size, *([(x + dx, 234), (x + dx + 8, 234), (x + dx + 4, 228)] for dx in (2, 12, 22)))
        people._lit(image, nails, PEARL, soft=2, shine=0)
    return image.crop(image.getbbox())


PEACOCK_EYES = ((214, 190, 60), (30, 170, 160), (24, 40, 140))


def _tail_eye(image, centre, radius, angle, colors):
    """The eye of a tail feather, set along the feather's angle: three rings (a peacock's gold about teal about a
    heart of deep blue), each a little nearer the feather's root."""
    for scale, color, toward in zip((1.0, 0.72, 0.46), colors, (0, 0.12, 0.22)):
        x, y = paint.around(centre, -radius * toward, angle)
        r = radius * scale
        paint.fill(image, paint.ellipse(image.size, (x - r * 0.8, y - r, SIDE - x - r * 0.8, SIDE - y - r)), color)


def peacock(body=(30, 84, 204), train=(44, 150, 86), eyes=PEACOCK_EYES, crest=(40, 160, 170)):
    """A peacock face on with its train fanned out behind it: rows of green feathers, each tipped with its eye of
    gold, teal and deep blue, about a body of royal blue lit from the upper left, a small head with a white-ringed
    eye, a crest of three plumes and a beak of horn, on orange legs. Lit and whole, where the set's is a flat toy.
    Another bird of its shape takes its own body, train, eyes of the train and crest."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    root = (middle, 176)
    fan = paint.polygon(size, [root, *(paint.around(root, 124, angle) for angle in range(-86, 87, 4))])
    paint.shadow(image, fan, 6, 5, 0.4)
    paint.fill(image, fan, paint.radial(size, lighter(train, 0.3), darker(train, 0.4)))
    for reach, step, start, radius in ((112, 15, -82, 13), (76, 17, -76, 11)):
        for angle in range(start, -start + 1, step):
            tip = paint.around(root, reach, angle)
            shaft = paint.stroke(size, 2, [root, tip])
            paint.fill(image, paint.both(fan, shaft), lighter(train, 0.5), 0.6)
            plume = paint.polygon(size, people._curve([paint.around(root, reach - 34, angle - 5),
                                                       paint.around(root, reach + 12, angle),
                                                       paint.around(root, reach - 34, angle + 5)], 5))
            people._lit(image, plume, train, shade=0.4, light=0.4, soft=4, shine=0.2)
            _tail_eye(image, tip, radius, angle, eyes)
    paint.gloss(image, fan, 0.2, 0.5)
    for side in (-1, 1):  # The legs, and their toes.
        paint.fill(image, paint.stroke(size, 6, [(middle + side * 10, 196), (middle + side * 12, 236)]),
                   (226, 140, 60))
        paint.fill(image, paint.stroke(size, 4, *([(middle + side * 12, 236), (middle + side * 12 + dx, 244)]
                                                  for dx in (-10, 0, 10))), (200, 116, 44))
    # The body, a drop of royal blue up into its neck, and the head over it.
    breast = paint.polygon(size, people._curve([(middle, 66), (middle + 12, 100), (middle + 26, 150),
                                                (middle + 22, 192), (middle, 206), (middle - 22, 192),
                                                (middle - 26, 150), (middle - 12, 100)], 6))
    paint.shadow(image, breast, 4, 4, 0.5)
    people._lit(image, breast, body, shade=0.45, light=0.45, soft=8, shine=0.3)
    paint.fill(image, paint.both(breast, paint.blurred(paint.ellipse(size, (middle - 20, 120, SIDE - middle - 4,
                                                                            80)), 8)), (60, 180, 220), 0.35)
    for x, top in ((middle - 12, 18), (middle, 12), (middle + 12, 18)):  # The crest.
        paint.fill(image, paint.stroke(size, 2, [(middle, 50), (x, top + 6)]), darker(body, 0.2))
        plume = paint.ellipse(size, (x - 5, top - 2, SIDE - x - 5, SIDE - top - 12))
        people._lit(image, plume, crest, soft=2, shine=0.3)
    head = paint.ellipse(size, (middle - 15, 40, SIDE - middle - 15, SIDE - 72))
    paint.shadow(image, head, 3, 3, 0.4)
    people._lit(image, head, body, shade=0.4, light=0.45, soft=5, shine=0.3)
    beak = paint.polygon(size, [(middle - 5, 60), (middle + 5, 60), (middle, 74)])
    people._lit(image, beak, (210, 190, 150), soft=2, shine=0.2)
    for side in (-1, 1):
        x = middle + side * 7
        paint.fill(image, paint.ellipse(size, (x - 5, 48, SIDE - x - 5, SIDE - 58)), WHITE)
        paint.fill(image, paint.ellipse(size, (x - 2.5, 50.5, SIDE - x - 2.5, SIDE - 55.5)), INK)
    return image.crop(image.getbbox())


# The phoenix, the peacock's shape in fire: a body of gold, a train of flame red whose eyes burn gold, orange and
# crimson, and a crest of flame.
firebird = functools.partial(peacock, (252, 182, 44), (210, 60, 30), ((255, 214, 90), (250, 130, 30), (150, 20, 24)),
                             (255, 120, 30))


HONEY, BEE_BROWN, BEE_DARK = (252, 180, 30), (164, 92, 24), (52, 30, 20)


def _tilted_oval(middle, across, down, degrees, steps=48):
    """The points of an ellipse about `middle`, turned by `degrees` clockwise."""
    turn = math.radians(degrees)
    points = []
    for step in range(steps):
        angle = 2 * math.pi * step / steps
        x, y = across * math.cos(angle), down * math.sin(angle)
        points.append((middle[0] + x * math.cos(turn) - y * math.sin(turn),
                       middle[1] + x * math.sin(turn) + y * math.cos(turn)))
    return points


def _wing(image, middle, across, down, degrees, opacity):
    """A bee's wing of clear membrane: pale and lit from above, its rim catching the light, veined, and seen through."""
    size = image.size
    wing = paint.polygon(size, _tilted_oval(middle, across, down, degrees))
    paint.fill(image, paint.blurred(wing, 3), (40, 70, 110), 0.25 * opacity)
    paint.fill(image, wing, paint.gradient(size, (255, 255, 255), (210, 236, 252), (160, 204, 240)), 0.7 * opacity)
    turn = math.radians(degrees)
    root = (middle[0] - across * 0.95 * math.cos(turn), middle[1] - across * 0.95 * math.sin(turn))
    veins = []
    for share, bend in ((0.55, -0.45), (0.8, -0.1), (0.7, 0.35)):
        tip = (middle[0] + across * share * math.cos(turn) - down * bend * math.sin(turn),
               middle[1] + across * share * math.sin(turn) + down * bend * math.cos(turn))
        veins.append([root, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2 - down * 0.12), tip])
    paint.fill(image, paint.both(wing, paint.stroke(size, 1.6, *veins)), (90, 130, 170), 0.55 * opacity)
    paint.fill(image, paint.without(wing, paint.shifted(wing, 3, 3)), WHITE, 0.9 * opacity)  # The lit rim.
    paint.fill(image, paint.without(wing, paint.shifted(wing, -2, -2)), (70, 110, 160), 0.6 * opacity)
    shine = paint.polygon(size, _tilted_oval((middle[0] - across * 0.2, middle[1] - down * 0.3), across * 0.45,
                                             down * 0.18, degrees))
    paint.fill(image, paint.both(wing, paint.blurred(shine, 3)), WHITE, 0.7 * opacity)
    return wing


def honey_bee(honey=HONEY, reach=0, crown=None, tail=None, pollen=None):
    """A plump honey bee in flight, facing left: a round abdomen of `honey` gold banded in dark brown and tipped with
    its sting, a furred amber thorax, a dark head with a large glossy eye and curled feelers, legs tucked under, and
    two pairs of clear wings raised over its back, veined and lit at their rims. The set's is a striped barrel under a
    blue blob, with no head to read at a reel's size. A queen's abdomen `reach`es further back, and she wears a
    `crown` of that metal set with rubies between her feelers. A bumblebee of the meadows has its abdomen furred all
    round, the tip of it a `tail` of that colour, and baskets of `pollen` packed on its hind legs."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The far pair of wings, behind the body.
    far = _wing(image, (176, 62), 50, 26, -22, 0.8)
    middle = (156 + reach / 2, 150)
    abdomen = paint.polygon(size, _tilted_oval(middle, 74 + reach / 2, 60 - reach / 4, -12))
    sting = paint.polygon(size, [(222 + reach, 118 - reach / 5), (246 + reach, 116 - reach / 5), (226 + reach, 138 - reach / 5)])
    thorax = paint.polygon(size, _tilted_oval((90, 138), 44, 42, 0))
    head = paint.polygon(size, _tilted_oval((48, 150), 34, 33, 0))
    body = paint.both(ImageChops.lighter(ImageChops.lighter(abdomen, thorax), ImageChops.lighter(head, sting)),
                      ImageChops.lighter(abdomen, ImageChops.lighter(thorax, ImageChops.lighter(head, sting))))
    # Legs tucked under, dark and jointed.
    legs = [[(80, 172), (74, 196), (62, 210)], [(102, 176), (104, 202), (96, 220)], [(128, 184), (136, 208), (132, 226)]]
    for leg in legs:
        paint.fill(image, paint.stroke(size, 7, leg), BEE_DARK)
        paint.fill(image, paint.stroke(size, 2, leg[:2]), (120, 90, 70), 0.7)
    if pollen:
        basket = paint.polygon(size, _tilted_oval((140, 214), 19, 23, 10))
        paint.shadow(image, basket, 3, 3, 0.5)
        people._lit(image, basket, pollen, shade=0.5, light=0.5, soft=5, shine=0.2)
    paint.shadow(image, body, 5, 6, 0.5)
    paint.fill(image, paint.without(paint.blurred(body, 1), body), INK, 0.8)
    people._lit(image, abdomen, honey, shade=0.5, light=0.5, soft=10, shine=0.3)
    # Its bands, curved with the abdomen's roundness, and the furred edge of each.
    bands, turn = [], math.radians(-12)
    for x in ((-34, 4, 40) if not reach else (-40, -8, 24, 54)):
        band = [(x + 14 * math.cos(math.radians(angle)), 66 * math.sin(math.radians(angle))) for angle in range(-90, 91, 10)]
        bands.append([(middle[0] + bx * math.cos(turn) - by * math.sin(turn), 150 + bx * math.sin(turn) + by * math.cos(turn))
                      for bx, by in band])
    stripes = paint.both(abdomen, paint.stroke(size, 19, *bands))
    people._lit(image, stripes, BEE_DARK, shade=0.4, light=0.25, soft=6, shine=0.0)
    if tail:
        people._lit(image, paint.both(abdomen, paint.polygon(size, [(196 + reach, 0), (SIDE, 0), (SIDE, SIDE), (178 + reach, SIDE)])),
                    tail, shade=0.5, light=0.5, soft=8, shine=0.2)
        # Furred all round: short hairs break the abdomen's edge as they do the thorax's.
        edge = _tilted_oval(middle, 74 + reach / 2, 60 - reach / 4, -12, 72)
        hairs = [[(x, y), (x + (x - middle[0]) * (0.05 + 0.05 * (at % 3)), y + (y - middle[1]) * (0.05 + 0.05 * (at % 3)))]
                 for at, (x, y) in enumerate(edge)]
        paint.fill(image, paint.without(paint.stroke(size, 2, *hairs), abdomen), darker(honey, 0.35), 0.8)
    paint.fill(image, paint.both(abdomen, paint.shifted(paint.falloff(size, 1.6), -20, -34)), (255, 240, 180), 0.35)
    paint.fill(image, sting, BEE_DARK)
    paint.fill(image, paint.without(sting, paint.shifted(sting, 0, 2)), (160, 140, 120), 0.6)
    # The thorax, furred: its edge broken by short hairs and its middle soft.
    hairs = [[paint.around((90, 138), 38, angle), paint.around((90, 138), 47, angle + 6)] for angle in range(0, 360, 8)]
    fur = ImageChops.lighter(thorax, paint.stroke(size, 3, *hairs))
    paint.fill(image, fur, BEE_BROWN)
    paint.fill(image, paint.without(fur, thorax), lighter(BEE_BROWN, 0.4), 0.6)
    people._lit(image, thorax, BEE_BROWN, shade=0.5, light=0.5, soft=9, shine=0.25)
    tufts = [[paint.around((90, 138), 14 + (angle * 7) % 20, angle), paint.around((90, 138), 22 + (angle * 7) % 20, angle + 10)]
             for angle in range(0, 360, 23)]
    paint.fill(image, paint.both(thorax, paint.stroke(size, 2, *tufts)), lighter(BEE_BROWN, 0.45), 0.45)
    # The head, with a big glossy eye, a spark in it, and a smile.
    people._lit(image, head, BEE_DARK, shade=0.45, light=0.45, soft=8, shine=0.3)
    eye = paint.polygon(size, _tilted_oval((40, 142), 15, 20, 12))
    paint.fill(image, eye, paint.gradient(size, (60, 60, 80), (14, 12, 20), (4, 4, 8)))
    paint.fill(image, paint.polygon(size, _tilted_oval((34, 133), 5.5, 7, 20)), WHITE, 0.95)
    paint.fill(image, paint.polygon(size, _tilted_oval((45, 152), 2.5, 3, 0)), WHITE, 0.8)
    paint.fill(image, paint.stroke(size, 2.5, [(30, 168), (38, 174), (48, 172)]), (180, 120, 90), 0.9)
    # Feelers curling up and forwards from the head, each ending in a knob.
    for feeler in ([(44, 122), (34, 96), (18, 84), (12, 92)], [(60, 120), (62, 92), (52, 74), (44, 78)]):
        paint.fill(image, paint.stroke(size, 4.5, feeler), BEE_DARK)
        knob = paint.polygon(size, _tilted_oval(feeler[-1], 6, 6, 0))
        paint.fill(image, knob, BEE_DARK)
        paint.fill(image, paint.polygon(size, _tilted_oval((feeler[-1][0] - 2, feeler[-1][1] - 2), 2, 2, 0)), WHITE, 0.6)
    # The near pair of wings, over its back: the body shows through them.
    _wing(image, (140, 52), 64, 32, -34, 1.0)
    _wing(image, (188, 86), 42, 20, -8, 0.9)
    if crown:
        def grown(x, y):  # Large enough to read at a reel's size.
            return 48 + (x - 48) * 1.35, 124 + (y - 124) * 1.35

        band = paint.polygon(size, [grown(*point) for point in
                                    ((26, 124), (24, 98), (36, 110), (48, 90), (60, 110), (72, 98), (70, 124))])
        paint.shadow(image, band, 3, 3, 0.5)
        people._lit(image, band, crown, shade=0.5, light=0.5, soft=4, shine=0.45)
        for point in ((24, 98), (48, 90), (72, 98)):
            paint.fill(image, paint.polygon(size, _tilted_oval(grown(*point), 5.5, 5.5, 0)), lighter(crown, 0.4))
        jewel = paint.polygon(size, _tilted_oval(grown(48, 113), 7, 7, 0))
        people._lit(image, jewel, (200, 20, 50), shade=0.4, light=0.5, soft=2, shine=0.6)
    people._rim(image, body, (255, 236, 170), 0.45, 4)
    return image.crop(image.getbbox())


LACQUER, BRONZE_TUBE, TASSEL = (190, 28, 30), (200, 126, 46), (214, 34, 40)


def _across(size, left, right, colors):
    """A paint whose colour changes across from `left` to `right` through `colors`, as a cylinder stood upright is
    lit: each column one colour."""
    width = max(1, round(right - left))
    ramp = paint.gradient((1, width), *colors).convert("RGB").transpose(Image.Transpose.ROTATE_90)
    layer = Image.new("RGB", size, colors[-1])
    layer.paste(ramp.transpose(Image.Transpose.FLIP_LEFT_RIGHT).resize((width, size[1])), (round(left), 0))
    return layer


def wind_chime():
    """A wind chime of the East: a bar of red lacquer capped in gold, hung from its cord, with five tubes of bronze
    hanging from it on threads, each lit down its length and rimmed at its mouth, a gilt striker among them, and a red
    silk tassel under a gold knot beneath. The set's is a glass bell with a paper tag, which reads as a cloud at a
    reel's size."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    bar_top, bar_bottom = 30, 60
    tubes = [(56, 146), (92, 170), (128, 184), (164, 170), (200, 146)]  # Each tube's middle and its foot.
    half = 13
    # The threads first, under all.
    threads = [[(x, bar_bottom), (x, bar_bottom + 14)] for x, _ in tubes]
    threads.append([(128, 4), (96, bar_top + 2)])
    threads.append([(128, 4), (160, bar_top + 2)])
    paint.fill(image, paint.stroke(size, 2.2, *threads), (70, 40, 30))
    # The tubes, each a cylinder of bronze lit from the left with a bright streak down it.
    for x, foot in tubes:
        top = bar_bottom + 12
        body = paint.rounded(size, 3, (x - half, top, SIDE - x - half, SIDE - foot))
        paint.shadow(image, body, 3, 3, 0.45)
        paint.fill(image, body, _across(size, x - half, x + half, (darker(BRONZE_TUBE, 0.4), lighter(BRONZE_TUBE, 0.3),
                                                                   BRONZE_TUBE, darker(BRONZE_TUBE, 0.3),
                                                                   darker(BRONZE_TUBE, 0.6))))
        paint.fill(image, paint.both(body, paint.stroke(size, 3, [(x - half * 0.4, top + 4), (x - half * 0.4, foot - 6)])),
                   WHITE, 0.75)
        paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 7, [(x - half * 0.4, top + 4),
                                                                              (x - half * 0.4, foot - 6)]), 3)), WHITE, 0.3)
        mouth = paint.ellipse(size, (x - half, foot - 4, SIDE - x - half, SIDE - foot - 4))
        paint.fill(image, mouth, darker(BRONZE_TUBE, 0.7))
        paint.fill(image, paint.without(mouth, paint.shifted(mouth, 0, 2)), lighter(BRONZE_TUBE, 0.5), 0.8)
        paint.fill(image, paint.without(body, paint.shifted(body, -2, 0)), darker(BRONZE_TUBE, 0.7), 0.6)
    # The striker: a gilt disc hung among the tubes on its thread, and under it the tassel's cord.
    paint.fill(image, paint.stroke(size, 2.2, [(128, bar_bottom), (128, 236)]), (120, 20, 24))
    disc = paint.ellipse(size, (108, 190, SIDE - 148, SIDE - 210))
    paint.shadow(image, disc, 2, 3, 0.5)
    paint.fill(image, disc, paint.radial(size, lighter(GOLD, 0.7), darker(GOLD, 0.3)))
    paint.fill(image, paint.without(disc, paint.shifted(disc, 0, 2)), WHITE, 0.5)
    tassel = paint.polygon(size, [(119, 226), (137, 226), (150, 256), (106, 256)])
    paint.shadow(image, tassel, 2, 3, 0.5)
    people._lit(image, tassel, TASSEL, soft=5, shine=0.1)
    strands = [[(128 + dx * 0.4, 230), (128 + dx, 254)] for dx in range(-18, 19, 4)]
    paint.fill(image, paint.both(tassel, paint.stroke(size, 1.4, *strands)), darker(TASSEL, 0.45), 0.7)
    knot = paint.ellipse(size, (117, 212, SIDE - 139, SIDE - 232))
    people._lit(image, knot, GOLD, soft=3, shine=0.4)
    # The lacquered bar over all, its ends capped in gold, its lacquer throwing back the light in a streak.
    bar = paint.rounded(size, 8, (30, bar_top, 30, SIDE - bar_bottom))
    paint.shadow(image, bar, 3, 4, 0.55)
    people._lit(image, bar, LACQUER, shade=0.5, light=0.4, soft=5, shine=0.0)
    people._gloss(image, bar, [[(48, bar_top + 6), (208, bar_top + 6)]], 2.5, 0.8)
    for left in (24, SIDE - 24 - 20):
        cap = paint.rounded(size, 5, (left, bar_top - 4, SIDE - left - 20, SIDE - bar_bottom - 4))
        paint.shadow(image, cap, 2, 2, 0.5)
        people._lit(image, cap, GOLD, shade=0.5, light=0.6, soft=4, shine=0.5)
    return image.crop(image.getbbox())


# The spirit of the autumn woods, a fairy of the glades in the colours of their fall: auburn hair, a dress of
# turning gold, and a disc of sunlit green behind her, so that she stands out on the woods' green where the glades'
# fairy in leaf green sinks into it.
def painted():
    """The creatures above, by the glyph that a machine names for each."""
    return {"🐉": long_dragon, "🐉‍🔥": ember_dragon, "🐲": jade_dragon, "🐲‍🔥": fire_dragon_head,
            "🥚‍🔥": dragon_egg, "🐢‍🪙": lucky_turtle, "🦅‍🏺": tomb_falcon, "🐦‍⬛‍🪙": golden_raven, "🌞‍🪽": winged_disc, "🌞": sunburst, "🐅": tiger,
            "🐆": functools.partial(tiger, LEOPARD, "rosettes"), "🐲‍🏮": festival_dragon, "🐉‍🪙": coin_dragon, "🐉‍🧧": new_year_dragon, "🐉‍🏮": lantern_dragon,
            "🐉‍🪷": storm_dragon, "🦖": tyrant_lizard, "🦕": long_neck,
            "🐊": crocodile, "🦎": frilled_lizard,
            "🦚": peacock, "🦚‍🔥": firebird, "🦁": lion, "👻": spectre, "♟️": chess_pawn,
            "🎡‍🪙": prize_wheel, "🎟️": golden_ticket, "🔁": loop_arrows,
            "🔄": functools.partial(loop_arrows, False), "⬇️": arrow, "➡️": functools.partial(arrow, 90),
            "🔲": gilt_frame, "🏰‍🪨": stone_keep, "🏰‍🏆": functools.partial(stone_keep, GRAND_STONE, GOLD, GRAND_ROOFS), "🏰‍👑": palace, "🐝": honey_bee, "🐝‍🌸": functools.partial(honey_bee, (250, 206, 54), 0, None, (246, 242, 230), (255, 150, 40)), "🐝‍👑": functools.partial(honey_bee, (240, 150, 26), 14, GOLD), "🎐": wind_chime}


LAPIS, TURQUOISE, CARNELIAN = (34, 62, 170), (40, 180, 170), (214, 58, 28)


def _feathers(image, middle, side, rows):
    """One wing of the sun, spread from under the disc and swept up at its tip: rows of feathers from the shoulder
    out, each row a band of its colour whose lower edge is cut into rounded feather tips, the longest row last."""
    size = image.size
    for reach, drop, color in rows:
        tips = []
        for at in range(9):
            turn = at / 8
            x = middle + side * (14 + reach * turn)
            y = 150 + drop * (1 - turn) - 74 * turn ** 1.6
            tips.append((x, y))
        root = [(middle + side * 10, 132), (middle + side * (14 + reach * 0.5), 124 - 30), (tips[-1][0], tips[-1][1] - 16)]
        band = paint.polygon(size, people._curve([*root, *reversed(tips)], 4))
        paint.shadow(image, band, 3, 3, 0.35)
        people._lit(image, band, color, soft=4, shine=0.15)
        cuts = paint.stroke(size, 2, *([tip, (tip[0] - side * 4, tip[1] - 22)] for tip in tips[1:-1]))
        paint.fill(image, paint.both(band, cuts), darker(color, 0.5), 0.6)


def winged_disc():
    """The sun of the Nile: a disc of red-gold carnelian in a rim of polished gold, a rearing cobra of gold at its
    foot, on a pair of wings of gold, turquoise and lapis swept up from under it, with the sun's light in rays
    behind it. A disc and not a face, in the gold and stones of the queen's collar."""
    size, middle, level, radius = (SIDE, SIDE), SIDE / 2, 100, 68
    image = paint.canvas(*size)
    centre = (middle, level)
    paint.fill(image, paint.blurred(paint.ellipse(size, (40, 8, 40, 72)), 16), FLAME, 0.55)  # Its light.
    rays = paint.polygon(size, *([paint.around(centre, radius + 8, angle - 5), paint.around(centre, radius + 30, angle),
                                  paint.around(centre, radius + 8, angle + 5)] for angle in range(-90, 91, 18)))
    paint.fill(image, paint.blurred(rays, 2), lighter(GOLD, 0.3), 0.8)
    # The wings, under the disc: the long gold feathers first, the lapis coverts over them at the shoulder.
    for side in (-1, 1):
        _feathers(image, middle, side, ((104, 34, GOLD), (86, 22, TURQUOISE), (62, 10, LAPIS)))
    rim = paint.ellipse(size, (middle - radius, level - radius, SIDE - middle - radius, SIDE - level - radius))
    face = paint.ellipse(size, (middle - radius + 9, level - radius + 9, SIDE - middle - radius + 9,
                                SIDE - level - radius + 9))
    paint.shadow(image, rim, 5, 5, 0.5)
    paint.fill(image, rim, paint.metal(size, GOLD))
    paint.fill(image, paint.without(rim, paint.shifted(rim, 0, 3)), WHITE, 0.5)  # The rim's lit edge.
    paint.inner_shadow(image, face, 4, 3, 0.5)
    people._lit(image, face, CARNELIAN, shade=0.5, light=0.55, soft=10, shine=0.4)
    paint.fill(image, paint.both(face, paint.blurred(paint.ellipse(size, (middle - 30, level - 40, SIDE - middle - 10,
                                                                          SIDE - level + 0)), 12)), FLAME, 0.5)
    # The cobra rearing before the disc's foot: a coil, its neck rising from it into a hood of gold marked in lapis,
    # and its small head above the hood.
    coil = paint.ellipse(size, (middle - 24, level + radius - 6, middle - 24, SIDE - level - radius - 20))
    neck = paint.stroke(size, 10, [(middle, level + radius + 4), (middle + 3, level + 56), (middle, level + 40)])
    hood = paint.polygon(size, people._curve([(middle, level + 14), (middle + 13, level + 30), (middle + 9, level + 52),
                                              (middle, level + 58), (middle - 9, level + 52),
                                              (middle - 13, level + 30)], 5))
    head = paint.ellipse(size, (middle - 7, level + 4, SIDE - middle - 7, SIDE - level - 20))
    for part in (coil, neck, hood, head):
        paint.shadow(image, part, 3, 3, 0.4)
        people._lit(image, part, GOLD, soft=3, shine=0.35)
    paint.fill(image, paint.polygon(size, people._curve([(middle, level + 24), (middle + 6, level + 36),
                                                         (middle, level + 52), (middle - 6, level + 36)], 4)), LAPIS)
    for side in (-1, 1):  # Its eyes.
        eye = (middle + side * 3.5, level + 10)
        paint.fill(image, paint.ellipse(size, (eye[0] - 1.6, eye[1] - 1.6, SIDE - eye[0] - 1.6, SIDE - eye[1] - 1.6)),
                   INK)
    return image.crop(image.getbbox())


def sunburst():
    """The sun in its glory, with no face: a disc of polished gold ringed in a band of brighter gold, in a crown of
    long straight rays with wavy flames of orange between them, its light about it."""
    size, middle, radius = (SIDE, SIDE), SIDE / 2, 62
    image = paint.canvas(*size)
    centre = (middle, middle)
    paint.fill(image, paint.blurred(paint.ellipse(size, 26), 18), FLAME, 0.55)
    flames = []
    for at in range(12):
        angle = at * 30 + 15
        flames.append([paint.around(centre, radius, angle - 9), paint.around(centre, radius + 30, angle - 4),
                       paint.around(centre, radius + 22, angle + 1), paint.around(centre, radius + 40, angle + 5),
                       paint.around(centre, radius, angle + 9)])
    flames = paint.polygon(size, *flames)
    paint.shadow(image, flames, 3, 3, 0.35)
    people._lit(image, flames, (238, 92, 22), soft=4, shine=0.15)
    rays = paint.polygon(size, *([paint.around(centre, radius - 4, at * 30 - 8), paint.around(centre, 124, at * 30),
                                  paint.around(centre, radius - 4, at * 30 + 8)] for at in range(12)))
    paint.shadow(image, rays, 3, 3, 0.4)
    paint.fill(image, rays, paint.metal(size, GOLD))
    paint.fill(image, paint.without(rays, paint.shifted(rays, 2, 2)), WHITE, 0.45)  # The rays' lit edges.
    disc = paint.ellipse(size, middle - radius)
    paint.shadow(image, disc, 5, 5, 0.45)
    paint.fill(image, disc, paint.metal(size, lighter(GOLD, 0.1)))
    face = paint.ellipse(size, middle - radius + 10)
    paint.inner_shadow(image, face, 5, 4, 0.45)
    people._lit(image, face, (255, 150, 24), shade=0.4, light=0.5, soft=10, shine=0.45)
    return image.crop(image.getbbox())


TIGER, FUR_WHITE, STRIPE = (238, 124, 28), (250, 242, 228), (34, 22, 20)


def _wedge(size, base, tip, width, bend=0.0):
    """The mask of a tiger's stripe: a wedge `width` wide at its base that tapers to a point, bowed by `bend`."""
    (x0, y0), (x1, y1) = base, tip
    length = math.hypot(x1 - x0, y1 - y0) or 1
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    middle = ((x0 + x1) / 2 + nx * bend, (y0 + y1) / 2 + ny * bend)
    half = width / 2
    return paint.polygon(size, people._curve([(x0 + nx * half, y0 + ny * half), (middle[0] + nx * half * 0.55,
                                                                                 middle[1] + ny * half * 0.55),
                                              tip, (middle[0] - nx * half * 0.55, middle[1] - ny * half * 0.55),
                                              (x0 - nx * half, y0 - ny * half)], 4))


def _cat_eyes(image, middle, level, apart, rim_color=STRIPE, iris=((255, 220, 90), (210, 130, 20))):
    """A great cat's eyes, amber, set aslant under heavy lids, their dark rims drawn out."""
    size = image.size
    for side in (-1, 1):
        x = middle + side * apart
        rim = paint.polygon(size, people._curve([(x - side * 20, level + 4), (x - side * 4, level - 9),
                                                 (x + side * 20, level - 8), (x + side * 6, level + 9)], 5))
        paint.fill(image, rim, rim_color)
        ball = paint.polygon(size, people._curve([(x - side * 16, level + 3), (x - side * 3, level - 6),
                                                  (x + side * 15, level - 6), (x + side * 5, level + 6)], 5))
        paint.fill(image, ball, paint.radial(size, *iris))
        paint.fill(image, paint.both(ball, paint.ellipse(size, (x - 5, level - 6, SIDE - x - 5, SIDE - level - 6))),
                   rim_color)
        paint.fill(image, paint.both(ball, paint.ellipse(size, (x - side * 4 - 2.5, level - 5, SIDE - x + side * 4 - 2.5,
                                                                SIDE - level - 0))), WHITE, 0.9)


def _rosettes(image, mask, spots, coat):
    """A leopard's rosettes through a mask: each a ring broken into dark blots round a heart of deeper gold, at
    (x, y, radius); those of radius under 6 are plain spots, as on its face."""
    size = image.size
    for x, y, radius in spots:
        if radius < 6:
            paint.fill(image, paint.both(mask, _oval_at(size, x, y, radius, radius * 0.85)), STRIPE, 0.9)
            continue
        paint.fill(image, paint.both(mask, _oval_at(size, x, y, radius * 0.75, radius * 0.65)),
                   mix(coat, (150, 70, 20), 0.6), 0.9)
        for at in range(5):
            angle = at * 72 + (x * 7 + y * 3) % 40
            bx, by = paint.around((x, y), radius * 0.88, angle)
            paint.fill(image, paint.both(mask, _oval_at(size, bx, by, radius * 0.5, radius * 0.36)), STRIPE, 0.92)


def _oval_at(size, x, y, across, down):
    return paint.ellipse(size, (x - across, y - down, size[0] - x - across, size[1] - y - down))


LEOPARD = (236, 176, 70)


def _flowing_coat(image, mask, centre, fur, spacing=6):
    """A short coat that lies as a cat's face grows it: little strokes running out from `centre` (the nose) across
    the skull and the cheeks, each with a lit one beside it towards the light, on a staggered grid so that the same
    shape always grows the same coat."""
    box = paint.bounds(mask)
    if not box:
        return
    left, top, right, bottom = box
    hairs = []
    for row, y in enumerate(range(top + 2, bottom, spacing)):
        for x in range(left + 2 + (row % 2) * spacing // 2, right, spacing):
            dx, dy = x - centre[0], y - centre[1]
            reach = math.hypot(dx, dy) or 1
            length = spacing * (0.9 + (x * 5 + y * 3) % 3 * 0.15)
            hairs.append([(x, y), (x + dx / reach * length, y + dy / reach * length)])
    lines = paint.stroke(image.size, 1.2, *hairs)
    paint.fill(image, paint.both(mask, paint.blurred(lines, 0.6)), darker(fur, 0.45), 0.22)
    paint.fill(image, paint.both(mask, paint.blurred(paint.shifted(lines, -1.1, -1.1), 0.6)), lighter(fur, 0.55), 0.2)


def _modelled(image, mask, planes):
    """Light and shade laid over a painted shape, its markings with it, as the form under the fur turns: each plane
    a mask, a colour and an opacity, softened so that the planes melt into one another."""
    for plane, color, opacity, soft in planes:
        paint.fill(image, paint.both(mask, paint.blurred(plane, soft)), color, opacity)


def _socketed_eyes(image, middle, level, apart, coat, iris=((255, 206, 84), (204, 112, 14))):
    """A great cat's eyes set deep in their sockets under the brow: the socket's shade round each, a dark rim drawn
    out to a point at the inner corner, an amber iris whose upper part the lid shades, a round black pupil and a
    spark of light towards the upper left."""
    size = image.size
    for side in (-1, 1):
        x = middle + side * apart
        socket = paint.polygon(size, people._curve([(x - side * 24, level + 8), (x - side * 8, level - 14),
                                                    (x + side * 22, level - 12), (x + side * 14, level + 12)], 5))
        paint.fill(image, paint.blurred(socket, 5), darker(coat, 0.6), 0.6)
        rim = paint.polygon(size, people._curve([(x - side * 21, level + 5), (x - side * 5, level - 9),
                                                 (x + side * 19, level - 7), (x + side * 7, level + 9)], 5))
        paint.fill(image, rim, STRIPE)
        ball = paint.polygon(size, people._curve([(x - side * 16, level + 3), (x - side * 3, level - 6),
                                                  (x + side * 15, level - 5), (x + side * 5, level + 6)], 5))
        paint.fill(image, ball, paint.radial(size, *iris))
        paint.fill(image, paint.both(ball, _oval_at(size, x + side * 1, level - 8, 18, 6)), darker(iris[1], 0.5), 0.55)
        paint.fill(image, paint.both(ball, _oval_at(size, x + side * 1, level, 4.2, 4.6)), STRIPE)
        paint.fill(image, paint.both(ball, _oval_at(size, x - 4, level - 2.5, 2.2, 2)), WHITE, 0.95)
        paint.fill(image, paint.both(ball, _oval_at(size, x + 5, level + 3, 1.3, 1.1)), WHITE, 0.5)


def tiger(coat=TIGER, marks="stripes"):
    """A tiger's head, face on, painted as the great cat is built: a broad skull whose brow juts over eyes set deep
    in their sockets, amber under heavy lids; the cheeks flaring out in ruffs of white fur; a long bridge down to a
    broad rose nose, and under it the muzzle, fur over the jaw, its whisker pads white and dotted, the whiskers swept
    out; black stripes that wrap round the skull and the cheeks as the form turns, and ears lined in white, with the
    shoulders of its coat below, all lit from the upper left. A leopard is that head in a coat of gold with `marks`
    "rosettes": black rosettes on its shoulders and cheeks and fine spots on its brow, where the tiger has stripes."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    shoulders = paint.ellipse(size, (18, 178, 18, -70))
    paint.shadow(image, shoulders, 5, 4, 0.45)
    people._lit(image, shoulders, darker(coat, 0.1), soft=10, shine=0.1)
    _flowing_coat(image, shoulders, (middle, 150), darker(coat, 0.1), 7)
    if marks == "rosettes":
        _rosettes(image, shoulders, ((34, 236, 16), (80, 248, 15), (222, 236, 16), (176, 248, 15), (58, 204, 13),
                                     (198, 204, 13), (128, 254, 14)), coat)
    else:
        for base, tip, width in (((30, 250), (70, 196), 18), ((226, 250), (186, 196), 18), ((66, 256), (92, 214), 12),
                                 ((190, 256), (164, 214), 12)):
            paint.fill(image, paint.both(shoulders, _wedge(size, base, tip, width, 6)), STRIPE, 0.9)
    for side in (-1, 1):  # Its ears, rounded and set wide behind the skull, white tufts in their hollows.
        cx = middle + side * 66
        ear = paint.polygon(size, people._curve([(cx - side * 30, 80), (cx - side * 22, 38), (cx + side * 2, 22),
                                                 (cx + side * 24, 34), (cx + side * 30, 76)], 5))
        paint.shadow(image, ear, 3, 3, 0.4)
        people._lit(image, ear, coat, soft=5, shine=0.15)
        hollow = paint.polygon(size, people._curve([(cx - side * 20, 78), (cx - side * 14, 44), (cx + side * 2, 32),
                                                    (cx + side * 18, 42), (cx + side * 22, 76)], 5))
        paint.fill(image, hollow, darker(coat, 0.72))
        tuft = paint.polygon(size, [(cx - side * 16, 80), (cx - side * 10, 52), (cx - side * 2, 64), (cx + side * 4, 44),
                                    (cx + side * 8, 62), (cx + side * 16, 50), (cx + side * 18, 80)])
        people._lit(image, paint.both(hollow, paint.blurred(tuft, 1.5)), FUR_WHITE, shade=0.5, light=0.2, soft=4,
                    shine=0)
    # The head: a broad dome of skull, the ruffs flaring out at the cheeks in tufts, the jaw under them.
    outline = [(middle, 36), (middle + 40, 40), (middle + 70, 60), (middle + 88, 96), (middle + 96, 128),
               (middle + 116, 150), (middle + 100, 160), (middle + 114, 178), (middle + 94, 184), (middle + 102, 198),
               (middle + 72, 200), (middle + 46, 222), (middle, 232)]
    outline += [(2 * middle - x, y) for x, y in reversed(outline[1:-1])]
    head = paint.polygon(size, people._curve(outline, 6))
    paint.shadow(image, head, 5, 5, 0.5)
    people._lit(image, head, coat, shade=0.4, light=0.35, soft=10, shine=0.12)
    _flowing_coat(image, head, (middle, 150), coat)
    ruffs = paint.both(head, paint.blurred(ImageChops.lighter(paint.ellipse(size, (0, 136, 176, 40)),
                                                              paint.ellipse(size, (176, 136, 0, 40))), 4))
    people._fur(image, ruffs)
    # A tiger's ruffs are white; a leopard's cheeks are only paler than its coat, so that its rosettes carry them.
    paint.fill(image, ruffs, FUR_WHITE if marks == "stripes" else mix(coat, FUR_WHITE, 0.45),
               0.35 if marks == "stripes" else 0.75)
    # The stripes, wrapping round the skull: bowed with its dome on the brow, swept back along the temples, and
    # curving down round the cheeks into the ruffs.
    stripes = [((middle, 40), (middle, 86), 14, 0), ((middle - 20, 44), (middle - 8, 80), 9, -3),
               ((middle + 20, 44), (middle + 8, 80), 9, 3)]
    for side in (-1, 1):
        stripes += [((middle + side * 42, 46), (middle + side * 22, 70), 8, side * -4),
                    ((middle + side * 50, 76), (middle + side * 24, 88), 7, side * -3)]
        stripes += [((middle + side * 66, 58), (middle + side * 30, 62), 11, side * -5),
                    ((middle + side * 86, 90), (middle + side * 50, 98), 13, side * -6),
                    ((middle + side * 96, 122), (middle + side * 62, 124), 13, side * -4),
                    ((middle + side * 108, 152), (middle + side * 74, 150), 11, side * 4),
                    ((middle + side * 98, 188), (middle + side * 66, 172), 10, side * 5),
                    ((middle + side * 66, 204), (middle + side * 50, 186), 8, side * 4)]
    if marks == "rosettes":
        spots = [(middle, 54, 4.5), (middle - 14, 64, 4), (middle + 14, 64, 4), (middle - 6, 80, 3),
                 (middle + 6, 80, 3), (middle - 30, 54, 5), (middle + 30, 54, 5), (middle - 26, 74, 3.5),
                 (middle + 26, 74, 3.5)]
        for side in (-1, 1):
            spots += [(middle + side * 68, 84, 12), (middle + side * 84, 120, 13), (middle + side * 96, 160, 11),
                      (middle + side * 72, 196, 11), (middle + side * 50, 62, 9), (middle + side * 60, 148, 4.5),
                      (middle + side * 50, 100, 4)]
        _rosettes(image, head, spots, coat)
    else:
        for base, tip, width, bend in stripes:
            paint.fill(image, paint.both(head, paint.blurred(_wedge(size, base, tip, width, bend), 0.8)), STRIPE, 0.9)
    # The planes of the skull under the coat and its markings: the brow lit above the eyes, the temples and the far
    # cheek turning away into shade, the hollow under the cheekbones.
    brow = paint.polygon(size, people._curve([(middle - 60, 100), (middle - 30, 84), (middle, 90), (middle + 30, 84),
                                              (middle + 60, 100), (middle, 104)], 4))
    far = paint.without(head, paint.shifted(head, -26, -14))
    _modelled(image, head, ((_oval_at(size, middle - 30, 66, 44, 30), lighter(coat, 0.6), 0.3, 14),
                            (brow, lighter(coat, 0.5), 0.3, 5),
                            (far, darker(coat, 0.7), 0.45, 12),
                            (_oval_at(size, middle + 62, 150, 22, 26), darker(coat, 0.6), 0.25, 10)))
    # The white fur over the eyes, the eyes in their sockets under it.
    for side in (-1, 1):
        patch = paint.polygon(size, people._curve([(middle + side * 14, 104), (middle + side * 32, 92),
                                                   (middle + side * 54, 98), (middle + side * 36, 104)], 5))
        paint.fill(image, paint.both(head, paint.blurred(patch, 2.5)), FUR_WHITE, 0.8)
    _socketed_eyes(image, middle, 122, 34, coat)
    # The bridge of the nose, a long plane lit down its near side and shaded down its far one.
    bridge = paint.polygon(size, people._curve([(middle - 11, 104), (middle + 11, 104), (middle + 17, 146),
                                                (middle - 17, 146)], 4))
    paint.fill(image, paint.blurred(bridge, 3), lighter(coat, 0.3), 0.6)
    paint.fill(image, paint.blurred(paint.without(bridge, paint.shifted(bridge, 6, 0)), 3), lighter(coat, 0.7), 0.5)
    paint.fill(image, paint.blurred(paint.without(bridge, paint.shifted(bridge, -6, 0)), 3), darker(coat, 0.5), 0.5)
    # The muzzle, fur over the jaw: whisker pads that swell out either side of the mouth, white, softly melting into
    # the coat above, shaded on their far sides and under the jaw.
    pads = paint.polygon(size, people._curve([(middle, 150), (middle - 18, 146), (middle - 42, 156),
                                              (middle - 50, 174), (middle - 36, 190), (middle - 12, 192),
                                              (middle, 186), (middle + 12, 192), (middle + 36, 190),
                                              (middle + 50, 174), (middle + 42, 156), (middle + 18, 146)], 5))
    paint.fill(image, paint.blurred(paint.shifted(pads, 2, 6), 6), darker(coat, 0.7), 0.5)  # The jaw's shade under.
    pads = paint.blurred(pads, 3)
    people._fur(image, pads)
    paint.fill(image, pads, FUR_WHITE, 0.45)
    paint.fill(image, paint.both(pads, paint.blurred(_oval_at(size, middle + 34, 182, 22, 14), 8)), darker(coat, 0.5),
               0.3)
    # The lower jaw under the mouth, white, its lip in shade under the pads and its far side turned away.
    chin = paint.both(head, paint.blurred(paint.polygon(size, people._curve(
        [(middle - 34, 186), (middle, 190), (middle + 34, 186), (middle + 28, 212), (middle, 230),
         (middle - 28, 212)], 5)), 3))
    people._fur(image, chin)
    paint.fill(image, chin, FUR_WHITE, 0.3)
    paint.fill(image, paint.both(chin, paint.blurred(people._box(size, 0, 176, SIDE, 194), 4)), darker(coat, 0.75), 0.45)
    paint.fill(image, paint.both(chin, paint.blurred(_oval_at(size, middle + 22, 214, 16, 14), 6)),
               darker(coat, 0.5), 0.35)
    for side in (-1, 1):  # The dark dots where its whiskers grow, in rows, and the whiskers swept out from them.
        for dx, dy in ((16, 162), (26, 160), (36, 164), (20, 172), (32, 174), (42, 174), (26, 182), (38, 184)):
            x = middle + side * dx
            paint.fill(image, paint.blurred(_oval_at(size, x, dy, 1.7, 1.5), 0.5), STRIPE, 0.75)
        whiskers = paint.stroke(size, 1.3, *([(middle + side * 40, y), (middle + side * 76, y + lift * 0.4),
                                              (middle + side * 112, y + lift)]
                                             for y, lift in ((164, -18), (170, -6), (176, 4), (182, 14), (188, 24))))
        paint.fill(image, paint.blurred(paint.shifted(whiskers, 1, 1), 0.8), INK, 0.3)
        paint.fill(image, whiskers, WHITE, 0.8)
    # The nose, broad and rose, its leather lit on the near side, its nostrils dark, and the mouth's line under it.
    nose = paint.polygon(size, people._curve([(middle - 18, 140), (middle + 18, 140), (middle + 5, 160),
                                              (middle - 5, 160)], 5))
    paint.shadow(image, nose, 2, 2, 0.4)
    people._lit(image, nose, (200, 100, 96), shade=0.5, light=0.4, soft=4, shine=0.45)
    for side in (-1, 1):
        paint.fill(image, paint.blurred(_oval_at(size, middle + side * 8, 154, 4, 2.4), 0.8), (70, 30, 30), 0.85)
    mouth = paint.stroke(size, 2.2, [(middle, 160), (middle, 178)], [(middle - 26, 186), (middle - 12, 186),
                                                                      (middle, 178), (middle + 12, 186),
                                                                      (middle + 26, 186)])
    paint.fill(image, paint.blurred(mouth, 0.6), STRIPE, 0.85)
    return image.crop(image.getbbox())



MANE, MANE_DARK, TAWNY, MUZZLE, LION_LINE = (238, 158, 38), (172, 84, 20), (226, 150, 60), (248, 226, 178), (62, 30, 20)


def _falling(sweep, angle):
    """How far a lock at an angle (clockwise from the top) is swept round so that it falls: not at all at the top and
    the bottom, most at the sides, down either side."""
    return sweep * math.sin(math.radians(angle))


def _mane_ring(size, centre, count, outer, inner, start=-90.0, sweep=0.0, tall=1.0):
    """The mask of a ring of tufts about a centre, as a mane grows: `count` locks whose tips reach `outer`, with
    `inner` between them, each lock swept down by up to `sweep` degrees towards its tip, the whole `tall` times as
    high as it is wide."""
    points, step = [], 360 / count
    for at in range(count):
        angle = start + at * step
        bend = _falling(sweep, angle) / step
        for reach, turn in ((inner, 0), ((inner * 0.4 + outer * 0.6), 0.25 + bend * 0.4), (outer, 0.5 + bend),
                            ((inner * 0.3 + outer * 0.7), 0.72 + bend * 0.5)):
            x, y = paint.around(centre, reach, angle + step * turn)
            points.append((x, centre[1] + (y - centre[1]) * tall))
    return paint.polygon(size, people._curve(points, 3))


def _locks(image, mask, centre, count, near, far, color, start=-90.0, sweep=0.0, tall=1.0):
    """The strands of a mane's locks: curved lines from near the centre out to the tips, laid where the mane is."""
    strands = []
    for at in range(count * 3):
        angle = start + at * 360 / (count * 3)
        bend = _falling(sweep, angle)
        path = [paint.around(centre, near, angle), paint.around(centre, (near + far) / 2, angle + bend * 0.4),
                paint.around(centre, far, angle + bend)]
        strands.append(people._curve([(x, centre[1] + (y - centre[1]) * tall) for x, y in path], 4))
    paint.fill(image, paint.both(mask, paint.blurred(paint.stroke(image.size, 2.5, *strands), 1)), color, 0.55)


def lion():
    """A lion's head, face on, in the light of a setting sun: a full mane of locks in three rings that falls below
    its chin, deep bronze behind and gold in front, each lit along its upper edge, about a long tawny face with a
    broad dark nose, amber eyes under heavy brows and a pale muzzle set firm. Majestic and lit, where the set's lion
    is a round cartoon face."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    centre = (middle, 132)
    paint.fill(image, paint.blurred(paint.ellipse(size, 14), 18), FLAME, 0.45)  # The sun behind it.
    for count, outer, inner, color, start, sweep in ((19, 124, 100, darker(MANE, 0.12), -90, 10),
                                                     (17, 112, 88, lighter(MANE, 0.2), -80, 12),
                                                     (15, 98, 76, MANE_DARK, -90, 14)):
        ring = _mane_ring(size, centre, count, outer, inner, start, sweep, 1.04)
        paint.shadow(image, ring, 5, 5, 0.5)
        people._lit(image, ring, color, shade=0.55, light=0.45, soft=8, shine=0.2)
        _locks(image, ring, centre, count, inner * 0.75, outer - 4, darker(color, 0.5), start, sweep, 1.04)
        paint.fill(image, paint.without(ring, paint.shifted(ring, 2, 3)), lighter(GOLD, 0.4), 0.5)  # Its rim light.
    for side in (-1, 1):  # The ears, half hidden in the mane.
        ear = paint.ellipse(size, (middle + side * 46 - 16, 40, SIDE - middle - side * 46 - 16, SIDE - 72))
        paint.shadow(image, ear, 3, 3, 0.4)
        people._lit(image, ear, TAWNY, soft=4, shine=0.15)
        paint.fill(image, paint.ellipse(size, (middle + side * 46 - 8, 48, SIDE - middle - side * 46 - 8, SIDE - 68)),
                   darker(TAWNY, 0.6))
    # The face: a broad brow, long cheeks narrowing to the muzzle, and a heavy jaw.
    head = paint.polygon(size, people._curve(people._mirrored([(middle - 36, 50), (middle - 54, 74), (middle - 58, 110),
                                                               (middle - 50, 146), (middle - 46, 180),
                                                               (middle - 30, 206), (middle - 2, 214)]), 6))
    paint.shadow(image, head, 5, 5, 0.55)
    people._lit(image, head, TAWNY, shade=0.55, light=0.4, soft=10, shine=0.2)
    # The long bridge of the nose, lighter, with the shade of the eye sockets either side of it.
    bridge = paint.polygon(size, people._curve([(middle - 12, 92), (middle + 12, 92), (middle + 18, 148),
                                                (middle - 18, 148)], 4))
    paint.fill(image, paint.blurred(bridge, 5), lighter(TAWNY, 0.4), 0.7)
    for side in (-1, 1):
        socket = paint.ellipse(size, (middle + side * 28 - 24, 98, SIDE - middle - side * 28 - 24, SIDE - 138))
        paint.fill(image, paint.both(head, paint.blurred(socket, 8)), darker(TAWNY, 0.5), 0.6)
    # The muzzle, two pale pads under the nose, and the chin below them.
    chin = paint.ellipse(size, (middle - 18, 186, middle - 18, SIDE - 212))
    people._lit(image, chin, darker(MUZZLE, 0.1), shade=0.5, light=0.2, soft=5, shine=0)
    muzzle = ImageChops.lighter(paint.ellipse(size, (middle - 38, 148, middle + 2, SIDE - 192)),
                                paint.ellipse(size, (middle - 2, 148, middle - 38, SIDE - 192)))
    paint.shadow(image, muzzle, 3, 3, 0.35)
    people._lit(image, muzzle, MUZZLE, shade=0.45, light=0.3, soft=6, shine=0.12)
    for side in (-1, 1):  # The dots where its whiskers grow, and the whiskers.
        for dx, dy in ((14, 166), (24, 172), (14, 178), (26, 182)):
            x = middle + side * dx
            paint.fill(image, paint.ellipse(size, (x - 1.8, dy - 1.8, SIDE - x - 1.8, SIDE - dy - 1.8)),
                       darker(TAWNY, 0.6))
        whiskers = paint.stroke(size, 1.4, *([(middle + side * 34, y), (middle + side * 70, y + lift)]
                                             for y, lift in ((170, -6), (178, 2))))
        paint.fill(image, whiskers, WHITE, 0.5)
    _cat_eyes(image, middle, 116, 28, LION_LINE, ((255, 214, 80), (196, 110, 16)))
    for side in (-1, 1):  # Heavy brows over them, which set its look.
        brow = paint.polygon(size, people._curve([(middle + side * 6, 108), (middle + side * 28, 96),
                                                  (middle + side * 50, 100), (middle + side * 46, 106),
                                                  (middle + side * 28, 104)], 5))
        paint.shadow(image, brow, 2, 3, 0.5)
        people._lit(image, brow, lighter(TAWNY, 0.15), shade=0.3, light=0.4, soft=3, shine=0.2)
    # The nose, broad and dark, and the mouth's line under it, set firm.
    nose = paint.polygon(size, people._curve([(middle - 19, 142), (middle + 19, 142), (middle + 6, 164),
                                              (middle - 6, 164)], 5))
    paint.shadow(image, nose, 2, 2, 0.4)
    people._lit(image, nose, (104, 56, 46), shade=0.5, light=0.4, soft=4, shine=0.4)
    mouth = paint.stroke(size, 2.5, [(middle, 164), (middle, 178)], [(middle - 22, 188), (middle - 10, 182),
                                                                       (middle, 178), (middle + 10, 182),
                                                                       (middle + 22, 188)])
    paint.fill(image, mouth, LION_LINE, 0.85)
    return image.crop(image.getbbox())


SHROUD, HOLLOW, WRAITH_EYE = (206, 222, 250), (24, 26, 52), (170, 236, 255)


def spectre():
    """A spectre risen in the moonlight, face on: a hooded shroud of pale blue lit by the moon at its upper left,
    its sleeves spread and hanging in tatters, its hem torn into tails that fade into mist, a faint glow about it, and
    in the hood's dark hollow only two cold eyes burning. Haunting and lit, where the set's ghost is a sheet pulling
    a face."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    outline = [(middle, 18), (middle + 30, 26), (middle + 46, 56), (middle + 50, 92), (middle + 76, 104),
               (middle + 106, 126), (middle + 122, 158), (middle + 104, 150), (middle + 110, 176), (middle + 90, 160),
               (middle + 86, 184), (middle + 66, 164), (middle + 62, 214), (middle + 44, 198), (middle + 38, 248),
               (middle + 20, 222), (middle + 4, 254), (middle - 12, 224), (middle - 30, 250), (middle - 40, 206),
               (middle - 58, 226), (middle - 64, 168), (middle - 86, 186), (middle - 90, 160), (middle - 112, 176),
               (middle - 104, 150), (middle - 122, 158), (middle - 106, 126), (middle - 76, 104), (middle - 50, 92),
               (middle - 46, 56), (middle - 30, 26)]
    shroud = paint.polygon(size, people._curve(outline, 6))
    # The moon's light behind, fading out before the picture's square.
    paint.fill(image, paint.blurred(paint.ellipse(size, 36), 14), (150, 190, 255), 0.45)
    paint.fill(image, paint.blurred(shroud, 10), (160, 210, 255), 0.7)  # Its own cold glow.
    people._lit(image, shroud, SHROUD, shade=0.6, light=0.5, soft=10, shine=0.25)
    # The folds of the shroud, falling from the hood and the arms.
    folds = [[(middle + x0, 70), (middle + x1, 160), (middle + x2, 236)]
             for x0, x1, x2 in ((-20, -30, -34), (0, -4, 2), (20, 28, 30))]
    folds += [[(middle + side * 52, 100), (middle + side * 80, 130), (middle + side * 92, 168)] for side in (-1, 1)]
    paint.fill(image, paint.both(shroud, paint.blurred(paint.stroke(size, 7, *(people._curve(fold, 4)
                                                                              for fold in folds)), 5)),
               darker(SHROUD, 0.55), 0.55)
    paint.fill(image, paint.without(shroud, paint.shifted(shroud, 3, 3)), WHITE, 0.8)  # The moon on its edge.
    # The hood's dark hollow, and the two eyes burning in it.
    hollow = paint.polygon(size, people._curve([(middle, 40), (middle + 26, 52), (middle + 30, 86), (middle + 18, 112),
                                                (middle, 118), (middle - 18, 112), (middle - 30, 86),
                                                (middle - 26, 52)], 6))
    rim = paint.without(paint.polygon(size, people._curve([(middle, 30), (middle + 36, 46), (middle + 40, 88),
                                                           (middle + 24, 122), (middle, 130), (middle - 24, 122),
                                                           (middle - 40, 88), (middle - 36, 46)], 6)), hollow)
    paint.shadow(image, rim, 3, 3, 0.5)
    people._lit(image, rim, lighter(SHROUD, 0.2), shade=0.5, light=0.5, soft=4, shine=0.3)  # The hood's edge.
    paint.fill(image, hollow, paint.gradient(size, (8, 8, 20), HOLLOW, (60, 70, 120)))
    paint.inner_shadow(image, hollow, 6, 5, 0.8)
    for side in (-1, 1):
        x, y = middle + side * 12, 80
        glow = paint.ellipse(size, (x - 12, y - 9, SIDE - x - 12, SIDE - y - 9))
        paint.fill(image, paint.both(hollow, paint.blurred(glow, 6)), WRAITH_EYE, 0.7)
        eye = paint.polygon(size, people._curve([(x - side * 8, y - 1), (x, y - 4), (x + side * 8, y - 3),
                                                 (x + side * 2, y + 3)], 4))
        paint.fill(image, eye, lighter(WRAITH_EYE, 0.6))
    # The tails thin into the night: the lower part fades.
    fade = paint.gradient((1, SIDE), (255, 255, 255), (255, 255, 255), (255, 255, 255), (60, 60, 60)).convert("L")
    image.putalpha(ImageChops.multiply(image.getchannel("A"), fade.resize(size)))
    return image.crop(image.getbbox())



EBONY = (58, 50, 66)


def chess_pawn(stone=EBONY):
    """The pawn of Royal Gambit's board, turned in ebony on a cushion of crimson velvet as its rook and knight stand
    on theirs: a foot of mouldings, a column up to a collar banded in gold and a round head polished to a shine, lit
    at its edge so that it stands out on a dark plate, where the set's pawn is a plain black toy."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    people._cushion(image, middle, (150, 28, 52))
    foot = people._turned_foot(image, middle, 150, stone)
    column = people._turned_piece(size, middle, [(34, 152), (20, 116), (40, 108), (40, 98), (22, 94)])
    head = paint.ellipse(size, (middle - 42, 14, SIDE - middle - 42, SIDE - 100))
    paint.shadow(image, ImageChops.lighter(column, head), 4, 4, 0.55)
    paint.fill(image, column, people._lathe(size, middle - 42, middle + 42, stone))
    band = paint.both(column, people._box(size, 0, 98, SIDE, 108))
    paint.fill(image, band, people._lathe(size, middle - 40, middle + 40, GOLD))
    people._lit(image, head, stone, shade=0.5, light=0.6, soft=10, shine=0.45)
    for mask in (foot, column, head):
        people._rim(image, mask, (214, 200, 255), 0.6, 5)
    return image.crop(image.getbbox())


def _tapered(size, path, widths):
    """The mask of a body laid along a path, `widths` wide at its points in turn (a neck thick at its root, a tail
    thin at its tip), and the normals at each point, towards the body's upper side."""
    lefts, rights, normals = [], [], []
    for at, ((x, y), width) in enumerate(zip(path, widths)):
        (x0, y0), (x1, y1) = path[max(0, at - 1)], path[min(len(path) - 1, at + 1)]
        length = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = (y1 - y0) / length, -(x1 - x0) / length
        normals.append((nx, ny))
        lefts.append((x + nx * width / 2, y + ny * width / 2))
        rights.append((x - nx * width / 2, y - ny * width / 2))
    return paint.polygon(size, lefts + rights[::-1]), normals


JADE, JADE_BELLY, JADE_MANE = (46, 150, 104), (236, 210, 120), (226, 70, 96)


def long_dragon(hide=JADE, belly=JADE_BELLY, mane=JADE_MANE, breath=None):
    """A dragon of the East, whole and in profile: its long body coiled in an S behind a head held high to the left, a
    hide of scales in rows over a belly of pale plates, a crest of spines and a mane of flame down its back, horns swept
    back, a jaw open on white fangs under an amber eye, whiskers curling from its snout and two legs clawed in gold. Lit
    and scaled, where the set's is a flat toy. A dragon of fire breathes it (`breath`: the flame's colour)."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    spine = people._curve([(96, 86), (104, 140), (136, 188), (186, 204), (224, 182), (238, 140), (228, 104),
                           (202, 94), (186, 112), (196, 130)], 8)[:-8]  # Open: not back to its neck.
    count = len(spine)
    widths = [44 - 36 * (at / (count - 1)) ** 1.4 for at in range(count)]
    body, normals = _tapered(size, spine, widths)
    # The far legs first, then the body over them.
    for hip, foot in (((130, 176), (128, 226)), ((206, 186), (214, 232))):
        _limb(image, [(hip[0] - 14, hip[1]), (hip[0] + 14, hip[1]), (foot[0] + 10, foot[1] - 8), (foot[0] + 12, foot[1]),
                      (foot[0] - 14, foot[1]), (foot[0] - 8, foot[1] - 10)], hide, 0.3)
        claws = paint.polygon(size, *([(foot[0] + dx, foot[1] - 2), (foot[0] + dx + 6, foot[1] - 2),
                                       (foot[0] + dx - 2, foot[1] + 8)] for dx in (-14, -4, 6)))
        people._lit(image, claws, GOLD, soft=2, shine=0.2)
    # The mane of flame along its back, and the crest of spines over it.
    flames = [((x + nx * w * 0.45, y + ny * w * 0.45), (x + nx * (w * 0.5 + 22), y + ny * (w * 0.5 + 22)))
              for (x, y), (nx, ny), w in list(zip(spine, normals, widths))[2:count // 2:2]]
    mane_mask = paint.polygon(size, *([base, tip, (base[0] + 12, base[1] + 8)] for base, tip in flames))
    paint.shadow(image, mane_mask, 3, 3, 0.4)
    people._lit(image, mane_mask, mane, soft=4, shine=0.2)
    spines = paint.polygon(size, *([(x + nx * w * 0.4 - ny * 5, y + ny * w * 0.4 + nx * 5),
                                    (x + nx * (w * 0.5 + 14), y + ny * (w * 0.5 + 14)),
                                    (x + nx * w * 0.4 + ny * 5, y + ny * w * 0.4 - nx * 5)]
                                   for (x, y), (nx, ny), w in list(zip(spine, normals, widths))[count // 2:-4:5]))
    paint.shadow(image, spines, 2, 2, 0.4)
    people._lit(image, spines, mane, soft=3, shine=0.2)
    if breath:  # The heat of its fire glowing about it.
        paint.fill(image, paint.blurred(body, 10), breath, 0.8)
    paint.shadow(image, body, 5, 5, 0.5)
    people._lit(image, body, hide, shade=0.55, light=0.4, soft=10, shine=0.2)
    for _, tips in _scale_rows(size, 14):
        paint.fill(image, paint.both(body, paint.stroke(size, 1.5, *tips)), darker(hide, 0.45), 0.45)
    plates, _ = _tapered(size, [(x - nx * w * 0.28, y - ny * w * 0.28) for (x, y), (nx, ny), w in
                                zip(spine, normals, widths)][:count * 3 // 4],
                         [w * 0.34 for w in widths][:count * 3 // 4])
    plates = paint.both(body, plates)
    people._lit(image, plates, belly, shade=0.4, light=0.3, soft=4, shine=0.1)
    bands = paint.stroke(size, 1.5, *([(x - nx * w * 0.12, y - ny * w * 0.12), (x - nx * w * 0.46, y - ny * w * 0.46)]
                                      for (x, y), (nx, ny), w in zip(spine, normals, widths)))
    paint.fill(image, paint.both(plates, bands), darker(belly, 0.4), 0.6)
    # The near front leg, reaching forward.
    _limb(image, [(96, 128), (120, 138), (104, 168), (80, 178), (74, 190), (60, 186), (66, 170), (92, 156)], hide)
    claws = paint.polygon(size, *([(60 + dx, 182 + dy), (66 + dx, 186 + dy), (54 + dx, 194 + dy)]
                                  for dx, dy in ((0, 0), (8, 4), (16, 6))))
    people._lit(image, claws, GOLD, soft=2, shine=0.2)
    # The head held high: horns swept back, the skull and snout, the jaw open under it.
    for tip, width in (((150, 22), 14), ((138, 8), 10)):
        horn = _wedge(size, (104, 54), tip, width, -6)
        paint.shadow(image, horn, 2, 2, 0.4)
        people._lit(image, horn, PEARL, soft=3, shine=0.25)
    mouth = paint.polygon(size, people._curve([(40, 86), (92, 82), (88, 100), (44, 110)], 4))
    paint.fill(image, mouth, paint.gradient(size, (120, 16, 20), (200, 50, 60)))
    jaw = _limb(image, [(38, 104), (66, 98), (100, 92), (104, 104), (80, 114), (44, 116)], hide)
    paint.fill(image, paint.both(jaw, paint.shifted(jaw, 0, -5)), belly, 0.6)
    skull = _limb(image, [(26, 78), (32, 64), (58, 58), (80, 42), (106, 40), (122, 58), (118, 86), (98, 94), (64, 86),
                          (30, 88)], hide)
    teeth = paint.polygon(size, *([(x, 86), (x + 6, 86), (x + 3, 94)] for x in (34, 46, 58, 70)),
                          *([(x, 106), (x + 6, 106), (x + 3, 98)] for x in (44, 58, 72)))
    people._lit(image, teeth, WHITE, soft=2, shine=0)
    brow = paint.polygon(size, people._curve([(68, 54), (90, 44), (108, 50), (92, 56)], 4))
    _eye(image, (88, 62), 7, (250, 176, 40))
    paint.shadow(image, brow, 2, 2, 0.4)
    people._lit(image, brow, mane, soft=3, shine=0.2)
    paint.fill(image, paint.ellipse(size, (32, 68, SIDE - 40, SIDE - 74)), darker(hide, 0.7))  # Its nostril.
    for path in ([(34, 72), (14, 80), (8, 104), (18, 128)], [(44, 110), (40, 132), (54, 150), (48, 170)]):
        whisker = paint.stroke(size, 3, people._curve(path, 4)[:-4])
        paint.shadow(image, whisker, 1, 1, 0.4)
        paint.fill(image, whisker, lighter(mane, 0.2))
    paint.fill(image, paint.both(skull, paint.without(skull, paint.shifted(skull, 2, 3))), WHITE, 0.35)
    if breath:  # Tongues of flame roaring out of its jaws, white hot at their root.
        root = (40, 98)
        for reach, angle, width, color in ((96, 226, 46, darker(breath, 0.2)), (84, 236, 30, breath),
                                           (70, 218, 26, breath), (52, 230, 18, lighter(breath, 0.7))):
            tongue = _wedge(size, paint.around(root, -8, angle), paint.around(root, reach, angle), width, 6)
            paint.fill(image, paint.blurred(tongue, 3), color, 0.9)
        paint.fill(image, paint.blurred(paint.ellipse(size, (root[0] - 14, root[1] - 10, SIDE - root[0] - 14,
                                                             SIDE - root[1] - 10)), 6), WHITE, 0.7)
    return image.crop(image.getbbox())


# Ember Hoard's dragon in a hide of glowing ember under a mane of gold flame, breathing fire in a glow of its heat.
ember_dragon = functools.partial(long_dragon, (240, 108, 30), (255, 214, 110), (255, 206, 64), FLAME)
# The New Year's red dragon, whole and coiled in red and gold, apart from the coin dragon's head over its coin.
new_year_dragon = functools.partial(long_dragon, (204, 36, 40), (246, 188, 48), (255, 206, 64))


WHEEL_FACES = ((214, 36, 48), (255, 196, 46), (124, 52, 196), (36, 150, 230), (40, 170, 90), (255, 120, 30))


def prize_wheel():
    """A wheel of prizes face on, as it stands on a show's stage: its face cut into bright wedges, each edged in gold,
    a rim of gold studded with bulbs, a hub of gold under a star, the pointer at its top, on a gold stand. The wheel
    that a spin of the bonus wheel turns, where the set's wheel is a fair's ferris wheel."""
    size, middle, level, radius = (SIDE, SIDE), SIDE / 2, 118, 106
    image = paint.canvas(*size)
    centre = (middle, level)
    stand = paint.polygon(size, [(middle - 16, level + 40), (middle + 16, level + 40), (middle + 54, 246),
                                 (middle - 54, 246)])
    paint.shadow(image, stand, 4, 4, 0.5)
    paint.fill(image, stand, paint.metal(size, darker(GOLD, 0.1)))
    rim = paint.ellipse(size, (middle - radius, level - radius, SIDE - middle - radius, SIDE - level - radius))
    paint.shadow(image, rim, 6, 6, 0.55)
    paint.fill(image, rim, paint.metal(size, GOLD))
    face_radius, count = radius - 16, 12
    for at in range(count):
        wedge = paint.polygon(size, [centre, *(paint.around(centre, face_radius, at * 30 + turn)
                                              for turn in range(0, 31, 5))])
        color = WHEEL_FACES[at % len(WHEEL_FACES)]
        paint.fill(image, wedge, paint.radial(size, lighter(color, 0.15), darker(color, 0.25)))
    spokes = paint.stroke(size, 3, *([centre, paint.around(centre, face_radius, at * 30)] for at in range(count)))
    paint.fill(image, spokes, paint.metal(size, GOLD))
    face = paint.ellipse(size, (middle - face_radius, level - face_radius, SIDE - middle - face_radius,
                                SIDE - level - face_radius))
    paint.inner_shadow(image, face, 6, 5, 0.5)
    paint.gloss(image, face, 0.2, 0.5)
    for at in range(count):  # The bulbs round the rim, between the wedges.
        x, y = paint.around(centre, radius - 8, at * 30 + 15)
        bulb = paint.ellipse(size, (x - 5, y - 5, SIDE - x - 5, SIDE - y - 5))
        paint.fill(image, paint.blurred(bulb, 4), (255, 250, 200), 0.8)
        paint.fill(image, bulb, paint.radial(size, WHITE, (255, 226, 120)))
    hub = paint.ellipse(size, (middle - 22, level - 22, SIDE - middle - 22, SIDE - level - 22))
    paint.shadow(image, hub, 3, 3, 0.5)
    paint.fill(image, hub, paint.metal(size, GOLD))
    star = paint.polygon(size, paint.star_points(centre, 15, 6))
    paint.fill(image, star, paint.gradient(size, WHITE, (255, 214, 90)))
    pointer = paint.polygon(size, people._curve([(middle - 16, 2), (middle + 16, 2), (middle + 6, 30), (middle, 36),
                                                 (middle - 6, 30)], 4))
    paint.shadow(image, pointer, 3, 3, 0.5)
    people._lit(image, pointer, (214, 30, 40), soft=3, shine=0.3)
    paint.fill(image, paint.without(pointer, paint.shifted(pointer, 2, 2)), WHITE, 0.5)
    return image.crop(image.getbbox())


def golden_ticket():
    """A ticket of gilt card, lit and turned aslant: its ends notched round, a stub parted from it by a row of
    holes, a red star stamped on its face in a frame of fine gold lines. The ticket that a quest's draw or a show
    admits by, where the set's is a flat pink slip."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    card = paint.rounded(size, 10, (14, 62, 14, 62))
    for x in (14, SIDE - 14):  # The round notches at both ends.
        card = paint.without(card, paint.ellipse(size, (x - 16, 112, SIDE - x - 16, SIDE - 144)))
    paint.shadow(image, card, 6, 6, 0.5)
    paint.fill(image, card, paint.gradient(size, (255, 226, 120), GOLD, (214, 140, 30)))
    paint.inner_shadow(image, card, 4, 3, 0.4)
    frame = paint.without(paint.rounded(size, 6, (30, 76, 70, 76)), paint.rounded(size, 4, (34, 80, 74, 80)))
    paint.fill(image, frame, darker(GOLD, 0.4), 0.8)
    holes = paint.polygon(size)  # The stub's line of perforations.
    for y in range(72, 186, 12):
        holes = ImageChops.lighter(holes, paint.ellipse(size, (SIDE - 62 - 3, y - 3, 59, SIDE - y - 3)))
    paint.fill(image, paint.both(card, holes), darker(GOLD, 0.55))
    star = paint.polygon(size, paint.star_points((108, 128), 40, 17))
    paint.shadow(image, star, 3, 3, 0.45)
    people._lit(image, star, (214, 30, 40), soft=4, shine=0.35)
    stub_star = paint.polygon(size, paint.star_points((SIDE - 36, 128), 14, 6))
    paint.fill(image, stub_star, (214, 30, 40), 0.85)
    paint.gloss(image, card, 0.35, 0.45)
    paint.fill(image, paint.without(card, paint.shifted(card, 2, 3)), WHITE, 0.6)  # Its lit edge.
    turned = image.rotate(35, resample=Image.BICUBIC, expand=True)  # Aslant, so that it fills a square cell.
    return turned.crop(turned.getbbox())


SIGN = (255, 206, 64)  # The gold of the signs that stand for an action: a respin, a download, a next.


def _sign(image, mask):
    """A sign cut from gold: its dark edge, its face of polished metal, a lit upper edge and a shine."""
    size = image.size
    edge = paint.blurred(mask, 1).point(lambda level: 255 if level > 8 else 0)
    grown = ImageChops.lighter(edge, paint.shifted(edge, 0, 3))
    paint.shadow(image, grown, 5, 5, 0.5)
    paint.fill(image, grown, darker(SIGN, 0.6))
    paint.fill(image, mask, paint.metal(size, SIGN))
    paint.fill(image, paint.without(mask, paint.shifted(mask, 2, 3)), WHITE, 0.6)
    paint.gloss(image, mask, 0.35, 0.5)


def loop_arrows(clockwise=True):
    """Two arrows of gold chasing each other round a ring, as a spin that comes round again: each arc ends in a broad
    head. Lit, where the set's are white arrows on a blue plate. The other way round, the ring turns back."""
    size, centre, outer, inner = (SIDE, SIDE), (SIDE / 2, SIDE / 2), 100, 66
    image = paint.canvas(*size)
    shapes = []
    for start in (24, 204):
        arc = range(start, start + 124, 4)
        band = [paint.around(centre, outer, angle) for angle in arc]
        band += [paint.around(centre, inner, angle) for angle in reversed(arc)]
        end = start + 124
        head = [paint.around(centre, outer + 22, end - 4), paint.around(centre, (outer + inner) / 2, end + 34),
                paint.around(centre, inner - 22, end - 4)]
        shapes += [band, head]
    mask = paint.polygon(size, *shapes)
    if not clockwise:
        mask = mask.transpose(Image.FLIP_LEFT_RIGHT)
    _sign(image, mask)
    return image.crop(image.getbbox())


def arrow(degrees=180):
    """A broad arrow of gold pointing at an angle clockwise from the top (down by default, as a download), its head
    wide over a short shaft, lit, where the set's is white on a blue plate."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    points = [(middle - 44, 230), (middle + 44, 230), (middle + 44, 132), (middle + 106, 132), (middle, 22),
              (middle - 106, 132), (middle - 44, 132)]
    mask = paint.polygon(size, people._curve(points, 1))
    mask = mask.rotate(-degrees, resample=Image.BICUBIC, center=(middle, 126))
    _sign(image, mask)
    return image.crop(image.getbbox())


def gilt_frame():
    """A picture frame of carved gilt, square: a broad moulding lit from the upper left with beads along its inner lip
    and a rosette at each corner, about a canvas of deep teal that glows from within. The frame that Frame Fortune's
    bonus fills, where the set's is a flat black square."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    outer = paint.rounded(size, 10, 14)
    canvas_mask = paint.rounded(size, 4, 58)
    moulding = paint.without(outer, canvas_mask)
    paint.shadow(image, outer, 6, 6, 0.55)
    paint.fill(image, moulding, paint.metal(size, GOLD))
    paint.inner_shadow(image, paint.without(outer, paint.rounded(size, 6, 36)), 4, 3, 0.35)
    ridge = paint.without(paint.rounded(size, 8, 34), paint.rounded(size, 6, 40))
    paint.fill(image, ridge, darker(GOLD, 0.45), 0.7)
    paint.fill(image, canvas_mask, paint.radial(size, (60, 200, 190), (8, 60, 70)))
    paint.inner_shadow(image, canvas_mask, 8, 6, 0.7)
    beads = paint.polygon(size)
    for at in range(9):
        offset = 64 + at * (SIDE - 128) / 8
        for x, y in ((offset, 50), (offset, SIDE - 50), (50, offset), (SIDE - 50, offset)):
            beads = ImageChops.lighter(beads, paint.ellipse(size, (x - 4, y - 4, SIDE - x - 4, SIDE - y - 4)))
    paint.fill(image, beads, paint.metal(size, lighter(GOLD, 0.2)))
    for x, y in ((34, 34), (SIDE - 34, 34), (34, SIDE - 34), (SIDE - 34, SIDE - 34)):  # The rosettes.
        rosette = paint.polygon(size, paint.star_points((x, y), 22, 10, 8))
        paint.shadow(image, rosette, 2, 2, 0.45)
        paint.fill(image, rosette, paint.metal(size, lighter(GOLD, 0.1)))
        paint.fill(image, paint.ellipse(size, (x - 6, y - 6, SIDE - x - 6, SIDE - y - 6)), (214, 30, 40))
    star = paint.polygon(size, paint.star_points((SIDE / 2, SIDE / 2), 40, 16))
    paint.fill(image, paint.blurred(star, 10), (200, 255, 240), 0.6)
    paint.fill(image, star, paint.gradient(size, WHITE, (255, 230, 140)), 0.9)
    paint.gloss(image, outer, 0.25, 0.45)
    return image.crop(image.getbbox())


STONE = (150, 146, 160)


def _battlements(size, left, right, top, merlon):
    """The mask of a wall's top cut into battlements: merlons `merlon` wide standing up from `top`, gaps between."""
    shapes, x = [], left
    while x < right - 1:
        end = min(x + merlon, right)
        shapes.append([(x, top - merlon * 0.9), (end, top - merlon * 0.9), (end, top + 1), (x, top + 1)])
        x += merlon * 2
    return paint.polygon(size, *shapes)


def stone_keep(stone=STONE, banner=(200, 30, 40), roofs=None):
    """A castle of grey stone face on, as a fortress stands and not a tale's: a square keep between two towers,
    each crowned with battlements, an arched gate of dark oak under them, narrow windows lit from within, a banner on
    the keep, all lit from the upper left and cut in courses of stone. Where the set's castle is pink with pointed
    roofs. With `roofs`, a colour, each tower wears a tall cone of slates in it over its battlements, a gilt finial
    at its tip."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    keep = ImageChops.lighter(people._box(size, 78, 60, 178, 236), _battlements(size, 78, 178, 60, 14))
    towers = [ImageChops.lighter(people._box(size, x - 30, 100, x + 30, 240),
                                 _battlements(size, x - 30, x + 30, 100, 12)) for x in (44, 212)]
    pole = paint.stroke(size, 3, [(128, 48), (128, 6)])
    flag = paint.polygon(size, people._curve([(130, 8), (170, 14), (160, 22), (172, 32), (130, 30)], 3))
    paint.fill(image, pole, darker(stone, 0.5))
    paint.shadow(image, flag, 2, 2, 0.4)
    people._lit(image, flag, banner, soft=3, shine=0.25)
    for part, shade in ((keep, 0.0), *((tower, 0.12) for tower in towers)):
        paint.shadow(image, part, 5, 5, 0.5)
        people._lit(image, part, darker(stone, shade), shade=0.5, light=0.4, soft=8, shine=0.15)
        courses = paint.stroke(size, 1.5, *([(0, y), (SIDE, y)] for y in range(70, 240, 14)))
        paint.fill(image, paint.both(part, courses), darker(stone, 0.45), 0.5)
        joints = paint.stroke(size, 1.5, *([(x + (y // 14 % 2) * 10, y), (x + (y // 14 % 2) * 10, y + 14)]
                                           for y in range(70, 240, 14) for x in range(0, SIDE, 20)))
        paint.fill(image, paint.both(part, joints), darker(stone, 0.45), 0.4)
        paint.fill(image, paint.without(part, paint.shifted(part, 2, 3)), WHITE, 0.45)
    for x in (44, 212) if roofs else ():
        cone = paint.polygon(size, [(x - 36, 104), (x, 34), (x + 36, 104)])
        paint.shadow(image, cone, 4, 4, 0.5)
        people._lit(image, cone, roofs, shade=0.55, light=0.45, soft=6, shine=0.2)
        slates = paint.stroke(size, 1.5, *([(x - 40, y), (x + 40, y)] for y in range(48, 104, 9)))
        paint.fill(image, paint.both(cone, slates), darker(roofs, 0.45), 0.55)
        paint.fill(image, paint.without(cone, paint.shifted(cone, 2, 2)), WHITE, 0.4)
        finial = paint.ellipse(size, (x - 5, 26, SIDE - x - 5, SIDE - 36))
        paint.fill(image, finial, paint.metal(size, GOLD))
    gate = ImageChops.lighter(paint.ellipse(size, (104, 168, SIDE - 152, SIDE - 220)),
                              people._box(size, 104, 192, 152, 236))
    paint.inner_shadow(image, gate, 4, 4, 0.7)
    paint.fill(image, gate, paint.gradient(size, (60, 36, 22), (110, 66, 36)))
    paint.fill(image, paint.both(gate, paint.stroke(size, 2, *([(x, 160), (x, 240)] for x in (116, 128, 140)))),
               (40, 24, 14), 0.7)
    for x, y in ((110, 96), (146, 96), (44, 140), (212, 140), (128, 130)):  # The windows, lit.
        window = ImageChops.lighter(paint.ellipse(size, (x - 5, y - 5, SIDE - x - 5, SIDE - y - 5)),
                                    people._box(size, x - 5, y, x + 5, y + 16))
        paint.fill(image, paint.blurred(window, 5), FLAME, 0.7)
        paint.fill(image, window, paint.gradient(size, (255, 236, 150), (255, 160, 40)))
    return image.crop(image.getbbox())


PALACE_WALL, PALACE_DOME = (240, 192, 92), (120, 52, 190)
# The quests' grand prize: a castle of honey sandstone under roofs of royal blue, a banner of gold on its keep.
GRAND_STONE, GRAND_ROOFS = (222, 186, 128), (52, 88, 200)


def _onion(size, middle, base, half, tall):
    """The mask of an onion dome standing on `base`: swelling past its drum, drawn in to a point `tall` above."""
    side = [(middle - half * 0.8, base), (middle - half, base - tall * 0.28), (middle - half * 0.78, base - tall * 0.56),
            (middle - half * 0.22, base - tall * 0.84), (middle, base - tall)]
    return paint.polygon(size, people._curve([*side, *((2 * middle - x, y) for x, y in reversed(side[:-1]))], 6))


def palace(wall=PALACE_WALL, dome=PALACE_DOME):
    """A palace face on, the seat of a realm's favoured guests: walls of gold on a terrace, a great onion dome of
    purple banded in gold between two domed towers, each crowned with a gilt finial, arched windows lit from within and
    a glowing gate, all lit from the upper left. Where the set's castle is a pink tale's."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    terrace = people._box(size, 20, 218, 236, 242)
    wings = people._box(size, 38, 156, 218, 226)
    towers = [people._box(size, x - 17, 112, x + 17, 226) for x in (50, 206)]
    drum = people._box(size, 90, 118, 166, 226)
    domes = [_onion(size, 128, 122, 54, 100), *(_onion(size, x, 114, 24, 58) for x in (50, 206))]
    for part, color, shade in ((terrace, wall, 0.18), (wings, wall, 0.08), *((tower, wall, 0.0) for tower in towers),
                               (drum, wall, 0.0)):
        paint.shadow(image, part, 5, 5, 0.45)
        people._lit(image, part, darker(color, shade), shade=0.45, light=0.45, soft=6, shine=0.2)
    cornices = paint.stroke(size, 4, [(38, 158), (218, 158)], [(90, 120), (166, 120)], [(33, 114), (67, 114)],
                            [(189, 114), (223, 114)], [(20, 220), (236, 220)])
    paint.fill(image, cornices, darker(GOLD, 0.15))
    paint.fill(image, paint.shifted(cornices, 0, -2), lighter(GOLD, 0.45), 0.7)
    for top, x in ((22, 128), *((56, x) for x in (50, 206))):  # The finials, above the domes.
        paint.fill(image, paint.stroke(size, 3, [(x, top + 4), (x, top - 14)]), darker(GOLD, 0.2))
        ball = paint.ellipse(size, (x - 5, top - 12, SIDE - x - 5, SIDE - top + 2))
        people._lit(image, ball, GOLD, soft=2, shine=0.4)
    for mask in domes:
        paint.shadow(image, mask, 5, 5, 0.5)
        people._lit(image, mask, dome, shade=0.5, light=0.5, soft=9, shine=0.35)
        left, top, right, bottom = paint.bounds(mask)
        ribs = paint.stroke(size, 2, *([(left + (right - left) * at, bottom), ((left + right) / 2, top)]
                                       for at in (0.3, 0.5, 0.7)))
        paint.fill(image, paint.both(mask, ribs), GOLD, 0.55)
        band = paint.both(mask, people._box(size, 0, bottom - (bottom - top) * 0.16, SIDE, bottom))
        people._lit(image, band, GOLD, soft=2, shine=0.4)
        people._rim(image, mask, (255, 220, 250), 0.55, 4)
    gate = ImageChops.lighter(paint.ellipse(size, (110, 170, SIDE - 146, SIDE - 206)),
                              people._box(size, 110, 188, 146, 220))
    paint.fill(image, paint.without(paint.blurred(gate, 6), gate), FLAME, 0.5)
    paint.fill(image, paint.without(paint.stroke(size, 8, [(110, 220), (110, 188), (128, 170), (146, 188), (146, 220)]),
                                    gate), darker(GOLD, 0.1))
    paint.inner_shadow(image, gate, 4, 4, 0.7)
    paint.fill(image, gate, paint.gradient(size, (255, 236, 160), (250, 150, 40)))
    for x, y in ((62, 178), (84, 178), (172, 178), (194, 178), (110, 140), (146, 140), (50, 140), (206, 140)):
        window = ImageChops.lighter(paint.ellipse(size, (x - 5, y - 5, SIDE - x - 5, SIDE - y - 5)),
                                    people._box(size, x - 5, y, x + 5, y + 16))
        paint.inner_shadow(image, window, 2, 2, 0.5)
        paint.fill(image, window, paint.gradient(size, (90, 40, 150), (180, 110, 230)))
    people._rim(image, ImageChops.lighter(wings, drum), (255, 240, 200), 0.5, 4)
    return image.crop(image.getbbox())
