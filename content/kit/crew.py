"""More people of the themes, painted whole as the portraits of `people.py` are and from its parts: the two candidates
of an election night, the ace of the skies, the elf of the wizard's woods, the butler of the high life, the clown and
the juggler of the big top and the ninja of the heist. Each stands about as wide as tall, so
that it fills a symbol's cell as the set's people do."""

import math

from PIL import ImageChops

from . import paint
from .colors import GOLD, SILVER, WHITE, darker, mix
from .mascots import _wave
from .people import (SIDE, _box, _bust, _curve, _face, _features, _finished, _fist, _jewel, _lit, _mirrored, _neck,
                     _oval)


def _starry(image, color, stars):
    """Small four-pointed stars of light scattered over a plate, at (x, y, radius)."""
    for x, y, r in stars:
        paint.fill(image, paint.polygon(image.size, paint.star_points((x, y), r * 1.8, r * 0.5, 4)), color, 0.85)


def _lapels(image, cloth, low, opening=22):
    """A jacket's two lapels along the sides of the opening at its throat, a shade darker than the cloth and lit at
    their edge; `opening` is half the opening's width where it starts, `low` down the picture."""
    size = image.size
    middle = SIDE / 2
    for side in (-1, 1):
        lapel = paint.polygon(size, [(middle + side * (opening + 12), low - 8), (middle + side * opening, low - 2),
                                     (middle, low + 44), (middle + side * 8, low + 62),
                                     (middle + side * (opening + 24), low + 20)])
        paint.shadow(image, lapel, 3, 2, 0.4)
        _lit(image, lapel, darker(cloth, 0.18), soft=4, shine=0.12)


def _rosette(image, centre, radius, ribbon, heart):
    """A rosette of pleated ribbon pinned to a lapel: two tails below, a ring of pleats in `ribbon` round a ring of
    white and a button of `heart`."""
    size = image.size
    x, y = centre
    for side in (-1, 1):
        tail = paint.polygon(size, [(x + side * 2, y), (x + side * radius * 0.75, y + radius * 0.4),
                                    (x + side * radius * 0.9, y + radius * 2.3), (x + side * radius * 0.5,
                                                                                   y + radius * 1.9),
                                    (x + side * radius * 0.2, y + radius * 2.3)])
        _lit(image, tail, ribbon if side < 0 else darker(ribbon, 0.12), soft=2, shine=0)
    pleats = paint.polygon(size, paint.star_points(centre, radius, radius * 0.82, 16))
    paint.shadow(image, pleats, 2, 2, 0.45)
    _lit(image, pleats, ribbon, soft=3, shine=0.25)
    paint.fill(image, _oval(size, x - radius * 0.62, y - radius * 0.62, x + radius * 0.62, y + radius * 0.62), WHITE)
    button = _oval(size, x - radius * 0.42, y - radius * 0.42, x + radius * 0.42, y + radius * 0.42)
    _lit(image, button, heart, soft=2, shine=0.4)
    paint.fill(image, paint.polygon(size, paint.star_points(centre, radius * 0.32, radius * 0.13)), WHITE)


def _candidate(star, suit, hair, tone, iris, lips, rosette, woman):
    """One of the two candidates of an election night, turned to the light: a suit with its lapels, a rosette on its
    breast, and either a woman's bob and pearls, waving to the crowd, or a man's parted hair and tie, his fist raised
    in victory; the confetti's stars of `star` about them, and no plate behind them, which stood as a disc round a
    head."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    turn = 0.3
    if woman:
        _wave(image, (30, 250), (26, 96), tone, suit, -1)
    else:
        arm = paint.stroke(size, 26, [(26, SIDE + 6), (22, 150)])
        paint.shadow(image, arm, 4, 4, 0.45)
        _lit(image, arm, suit, soft=6, shine=0.15)
        paint.fill(image, paint.both(arm, _box(size, 0, 150, SIDE, 160)), WHITE)  # His cuff.
        _fist(image, (22, 136), 17, mix(tone, (200, 110, 90), 0.15))
    _starry(image, star, ((206, 40, 6), (226, 96, 4), (60, 30, 4), (186, 16, 4)))
    top, width, height = (60, 88, 116) if woman else (56, 88, 124)
    if woman:  # Her bob, behind her face to its jaw.
        bob = paint.both(_oval(size, middle - 58, top - 10, middle + 58, top + 150), _box(size, 0, 0, SIDE, top + 112))
        paint.shadow(image, bob, 3, 3, 0.35)
        _lit(image, bob, darker(hair, 0.08), soft=8, shine=0.15)
    low = 194
    _bust(image, suit, low)
    if woman:  # A white blouse open at the throat, with a string of pearls in it.
        paint.fill(image, paint.polygon(size, [(middle - 22, low - 2), (middle + 22, low - 2), (middle, low + 44)]),
                   (244, 242, 238))
    _lapels(image, suit, low)
    _neck(image, middle, top + height * 0.8, low + 4, width * 0.42, tone)
    if woman:
        for at in range(-3, 4):
            x, y = middle + at * 7, low + 2 + (9 - abs(at) ** 2) * -0.6 + 8
            paint.fill(image, _oval(size, x - 3.5, y - 3.5, x + 3.5, y + 3.5),
                       paint.gradient(size, WHITE, (238, 230, 244), (170, 160, 196)))
    else:  # His shirt collar and a tie, striped across.
        collar = paint.polygon(size, [(middle - 20, low - 6), (middle, low + 10), (middle + 20, low - 6),
                                      (middle + 16, low + 14), (middle, low + 18), (middle - 16, low + 14)])
        paint.fill(image, collar, (244, 244, 240))
        tie = paint.polygon(size, [(middle - 7, low + 6), (middle + 7, low + 6), (middle + 5, low + 16),
                                   (middle + 10, low + 50), (middle, low + 62), (middle - 10, low + 50),
                                   (middle - 5, low + 16)])
        paint.shadow(image, tie, 2, 2, 0.4)
        _lit(image, tie, rosette[0], soft=3, shine=0.2)
        stripes = paint.stroke(size, 2.5, *[[(middle - 12, y), (middle + 12, y - 8)] for y in range(low + 22, SIDE,
                                                                                                    11)])
        paint.fill(image, paint.both(tie, stripes), WHITE, 0.55)
    _rosette(image, (middle + 62, low + 32), 15, *rosette)
    face = _face(image, middle, top, width, height, tone, iris, darker(hair, 0.35), lips, jaw=0.8 if woman else 0.76,
                 liner=darker(hair, 0.7) if woman else None, turn=turn, grin=True)
    if woman:  # Her hair over her brow, swept from a parting on her left.
        crown = paint.both(_oval(size, middle - 50, top - 10, middle + 50, top + 96), _box(size, 0, 0, SIDE, top + 30))
        sweep = paint.polygon(size, _curve([(middle - 12, top + 8), (middle + 50, top + 24), (middle + 54, top + 70),
                                            (middle + 38, top + 46), (middle + 4, top + 30), (middle - 40, top + 36)],
                                           3))
        sides = ImageChops.lighter(
            paint.polygon(size, _curve([(middle - 50, top + 30), (middle - 40, top + 34), (middle - 42, top + 100),
                                        (middle - 58, top + 108)], 3)),
            paint.polygon(size, _curve([(middle + 50, top + 30), (middle + 42, top + 40), (middle + 42, top + 100),
                                        (middle + 58, top + 108)], 3)))
        locks = ImageChops.lighter(ImageChops.lighter(crown, sweep), sides)
    else:  # His hair short, parted on his left and combed up and across his brow, grey at the temples.
        locks = paint.polygon(size, _curve([(middle - 46, top + 50), (middle - 50, top + 14), (middle - 30, top - 12),
                                            (middle + 6, top - 20), (middle + 40, top - 8), (middle + 50, top + 18),
                                            (middle + 47, top + 48), (middle + 38, top + 32), (middle + 16, top + 24),
                                            (middle - 6, top + 24), (middle - 24, top + 18),
                                            (middle - 38, top + 34)], 4))
    paint.shadow(image, paint.both(locks, face), 3, 3, 0.35)
    _lit(image, locks, hair, soft=6, shine=0.3)
    parting = paint.stroke(size, 2, [(middle - 18, top - 10), (middle - 24, top + 20)])
    paint.fill(image, paint.both(locks, parting), darker(hair, 0.45), 0.6)
    if not woman:
        temples = ImageChops.lighter(_box(size, middle - 48, top + 34, middle - 38, top + 56),
                                     _box(size, middle + 38, top + 34, middle + 48, top + 56))
        paint.fill(image, paint.blurred(paint.both(locks, temples), 2), (200, 200, 206), 0.7)
    return image.crop(image.getbbox())


def candidate_woman():
    """The first candidate of an election night: a woman with a golden bob, in a suit of crimson over a white blouse
    and pearls, a rosette of blue on her breast, waving under golden stars."""
    return _candidate((255, 226, 120), (184, 30, 52), (224, 178, 96),
                      (240, 192, 160), (60, 110, 170), (210, 60, 90), ((30, 80, 190), (214, 30, 50)), woman=True)


def candidate_man():
    """The second candidate: a man with dark hair greying at the temples, in a suit of navy with a red striped tie, a
    rosette of red on his breast, his fist raised under white stars."""
    return _candidate((236, 244, 255), (30, 44, 96), (74, 52, 38),
                      (226, 172, 138), (80, 90, 60), (180, 96, 90), ((206, 30, 44), (30, 70, 180)), woman=False)


def pilot():
    """An ace of the skies: a grinning face with a clipped moustache under a flying cap of brown leather buckled
    under his chin, its goggles pushed up on his brow, a white silk scarf at his throat and a leather jacket with a
    collar of fleece, his face turned to the light and the scarf's tail streaming out behind him in the wind; no disc
    of sky behind him."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    leather, fleece, tone = (120, 70, 36), (236, 222, 196), (232, 178, 146)
    turn = 0.3
    tail = paint.polygon(size, _curve([(150, 188), (190, 150), (214, 92), (240, 26), (248, 60), (230, 120),
                                       (204, 172), (166, 204)], 4))  # The scarf's tail, streaming up behind him.
    paint.shadow(image, tail, 4, 4, 0.4)
    _lit(image, tail, (246, 244, 236), soft=6, shine=0.25)
    paint.fill(image, paint.both(tail, paint.blurred(paint.stroke(size, 2, [(170, 196), (206, 140), (236, 50)]),
                                                     1.5)), (180, 176, 170), 0.6)
    low = 196
    jacket = _bust(image, leather, low)
    seams = paint.stroke(size, 2, [(60, low + 10), (70, SIDE)], [(196, low + 10), (186, SIDE)])
    paint.fill(image, paint.both(jacket, paint.blurred(seams, 1)), darker(leather, 0.5), 0.6)
    collar = paint.polygon(size, _curve(_mirrored([(40, low + 18), (62, low - 10), (100, low - 14), (112, low + 10),
                                                   (96, low + 44)]), 3))
    paint.shadow(image, collar, 3, 3, 0.45)
    _lit(image, collar, fleece, soft=6, shine=0.1)
    curls = paint.stroke(size, 3, *[[(x, low - 6 + (x % 3) * 6), (x + 4, low + 2 + (x % 3) * 6)]
                                    for x in range(48, 210, 10) if abs(x - middle) > 20])
    paint.fill(image, paint.both(collar, paint.blurred(curls, 1)), darker(fleece, 0.25), 0.5)
    top, width, height = 62, 88, 120
    _neck(image, middle, top + height * 0.8, low + 4, width * 0.42, tone)
    scarf = paint.polygon(size, _curve([(middle - 30, low - 10), (middle + 30, low - 10), (middle + 26, low + 14),
                                        (middle + 6, low + 22), (middle + 22, low + 56), (middle + 4, low + 58),
                                        (middle - 8, low + 22), (middle - 28, low + 12)], 3))
    paint.shadow(image, scarf, 3, 3, 0.4)
    _lit(image, scarf, (246, 244, 236), soft=5, shine=0.3)
    face = _face(image, middle, top, width, height, tone, (70, 110, 160), (110, 70, 40), (180, 96, 86), jaw=0.78,
                 turn=turn, grin=True)
    x = _features(middle, width, turn)
    moustache = paint.polygon(size, _curve([(x, top + 91), (x + 15, top + 87), (x + 28, top + 91), (x + 15, top + 96),
                                            (x, top + 95), (x - 15, top + 96), (x - 28, top + 91), (x - 15, top + 87)],
                                           3))
    _lit(image, moustache, (120, 80, 44), soft=2, shine=0.1)
    # The cap: over the crown and down both sides past the ears to the jaw, a strap buckled beneath.
    cap = paint.polygon(size, _curve([(middle - 48, top + 92), (middle - 54, top + 40), (middle - 40, top - 2),
                                      (middle, top - 14), (middle + 40, top - 2), (middle + 54, top + 40),
                                      (middle + 48, top + 92), (middle + 36, top + 96), (middle + 38, top + 44),
                                      (middle + 26, top + 28), (middle - 26, top + 28), (middle - 38, top + 44),
                                      (middle - 36, top + 96)], 4))
    paint.shadow(image, cap, 3, 3, 0.45)
    _lit(image, cap, leather, soft=7, shine=0.3)
    stitches = paint.stroke(size, 1.5, [(middle, top - 12), (middle, top + 26)],
                            [(middle - 44, top + 50), (middle - 40, top + 90)], [(middle + 44, top + 50),
                                                                                 (middle + 40, top + 90)])
    paint.fill(image, paint.both(cap, stitches), darker(leather, 0.5), 0.6)
    strap = paint.stroke(size, 5, [(middle - 40, top + 94), (middle - 20, top + height + 2), (middle + 20,
                                                                                             top + height + 2),
                                   (middle + 40, top + 94)])
    paint.fill(image, paint.without(strap, face), darker(leather, 0.25))
    paint.fill(image, paint.both(strap, face), darker(leather, 0.25), 0.9)
    # The goggles, pushed up over the cap's brow: two round lenses in brass rims on a band.
    level = top + 20
    band = paint.both(paint.stroke(size, 8, [(middle - 54, level + 8), (middle, level - 2), (middle + 54, level + 8)]),
                      ImageChops.lighter(cap, _oval(size, middle - 60, top - 20, middle + 60, top + 60)))
    paint.fill(image, band, darker(leather, 0.55))
    for side in (-1, 1):
        x = middle + side * 20
        rim = _oval(size, x - 17, level - 15, x + 17, level + 15)
        paint.shadow(image, rim, 2, 3, 0.5)
        paint.fill(image, rim, paint.metal(size, (200, 160, 80)))
        glass = _oval(size, x - 12, level - 10, x + 12, level + 10)
        paint.fill(image, glass, paint.gradient(size, (200, 236, 250), (90, 150, 190), (40, 80, 120)))
        paint.fill(image, _oval(size, x - 9, level - 8, x - 1, level - 2), WHITE, 0.8)
    return image.crop(image.getbbox())


def butler():
    """A butler of the great house: black hair combed sleek and greying at the temples over a composed face, a black
    tailcoat with lapels of satin over a white wing collar, a waistcoat of dove grey and a black bow tie, and a silver
    tray under a dome borne on his gloved hand, his face turned to the light; no disc of light behind him."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    coat, waistcoat, hair, tone = (30, 30, 40), (150, 150, 164), (34, 30, 34), (236, 190, 160)
    low = 194
    _bust(image, coat, low)
    vest = paint.polygon(size, [(middle - 30, low - 4), (middle + 30, low - 4), (middle + 18, SIDE),
                                (middle - 18, SIDE)])
    _lit(image, vest, waistcoat, soft=4, shine=0.1)
    shirt = paint.polygon(size, [(middle - 22, low - 4), (middle + 22, low - 4), (middle, low + 40)])
    paint.fill(image, shirt, (246, 246, 244))
    for y in (low + 46, low + 58):  # The waistcoat's buttons.
        paint.fill(image, _oval(size, middle - 3, y - 3, middle + 3, y + 3), paint.metal(size, SILVER))
    for side in (-1, 1):  # Wide lapels of satin, which shine.
        lapel = paint.polygon(size, [(middle + side * 36, low - 10), (middle + side * 24, low - 4),
                                     (middle + side * 14, SIDE), (middle + side * 40, SIDE),
                                     (middle + side * 52, low + 24)])
        paint.shadow(image, lapel, 3, 2, 0.4)
        _lit(image, lapel, (64, 64, 80), light=0.6, soft=4, shine=0.35)
    top, width, height = 58, 86, 122
    _neck(image, middle, top + height * 0.8, low + 2, width * 0.42, tone)
    collar = paint.polygon(size, [(middle - 22, low - 12), (middle + 22, low - 12), (middle + 24, low + 2),
                                  (middle + 8, low + 4), (middle, low - 2), (middle - 8, low + 4),
                                  (middle - 24, low + 2)])
    paint.fill(image, collar, (248, 248, 246))
    bow = paint.polygon(size, [(middle - 24, low - 8), (middle - 4, low - 2), (middle + 4, low - 2),
                               (middle + 24, low - 8), (middle + 24, low + 12), (middle + 4, low + 6),
                               (middle - 4, low + 6), (middle - 24, low + 12)])
    paint.shadow(image, bow, 2, 2, 0.45)
    _lit(image, bow, (20, 20, 28), light=0.6, soft=3, shine=0.3)
    paint.fill(image, paint.rounded(size, 2, (middle - 5, low - 4, SIDE - middle - 5, SIDE - low - 8)),
               (50, 50, 64))
    # A tray of silver borne high on his gloved hand beside his head, a dome over what it bears.
    arm = paint.stroke(size, 24, [(206, SIDE + 6), (222, 160), (216, 114)])
    paint.shadow(image, arm, 4, 4, 0.45)
    _lit(image, arm, coat, light=0.5, soft=6, shine=0.2)
    glove = paint.polygon(size, _curve([(196, 98), (230, 96), (236, 106), (222, 120), (200, 122), (190, 110)], 3))
    _lit(image, glove, (246, 246, 244), soft=4, shine=0.2)
    tray = _oval(size, 160, 86, 254, 106)
    paint.shadow(image, tray, 3, 4, 0.5)
    paint.fill(image, tray, paint.metal(size, SILVER))
    dome = paint.both(_oval(size, 172, 34, 242, 134), _box(size, 0, 0, SIDE, 94))
    paint.shadow(image, dome, 3, 3, 0.4)
    _lit(image, dome, SILVER, light=0.6, soft=6, shine=0.5)
    knob = _oval(size, 200, 26, 214, 38)
    paint.fill(image, knob, paint.metal(size, SILVER))
    face = _face(image, middle, top, width, height, tone, (80, 90, 100), hair, (180, 100, 96), jaw=0.74, frown=1,
                 turn=0.25)
    # His hair, combed straight back and sleek, a light down its shine and grey over the ears.
    locks = paint.polygon(size, _curve([(middle - 45, top + 56), (middle - 50, top + 14), (middle - 30, top - 10),
                                        (middle + 4, top - 16), (middle + 36, top - 8), (middle + 50, top + 16),
                                        (middle + 45, top + 56), (middle + 38, top + 30), (middle + 20, top + 20),
                                        (middle, top + 18), (middle - 20, top + 20), (middle - 38, top + 30)], 4))
    paint.shadow(image, paint.both(locks, face), 3, 3, 0.35)
    _lit(image, locks, hair, light=0.5, soft=6, shine=0.4)
    combed = paint.stroke(size, 1.5, *[[(middle + x, top + 20), (middle + x * 1.2, top - 8)] for x in (-24, -8, 8,
                                                                                                       24)])
    paint.fill(image, paint.both(locks, combed), (90, 90, 100), 0.5)
    temples = ImageChops.lighter(_box(size, middle - 50, top + 30, middle - 38, top + 58),
                                 _box(size, middle + 38, top + 30, middle + 50, top + 58))
    paint.fill(image, paint.blurred(paint.both(locks, temples), 2), (190, 190, 200), 0.75)
    return image.crop(image.getbbox())


def elf():
    """An elf of the old woods: a fine, calm face with long pointed ears, straight hair of pale gold past his
    shoulders under a circlet of silver set with a green stone, a cloak of forest green clasped with a golden leaf, a
    bow over one shoulder and the fletchings of his arrows over the other, his face turned to the light; no woods
    behind him, which stood as a disc round a head."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    hair, cloak, tunic, tone = (236, 220, 160), (40, 100, 60), (120, 150, 70), (238, 200, 170)
    bow = paint.stroke(size, 7, [(44, 252), (28, 180), (28, 90), (46, 20)])
    _lit(image, bow, (150, 96, 50), soft=3, shine=0.2)
    paint.fill(image, paint.stroke(size, 1.5, [(50, 244), (52, 28)]), (240, 236, 220), 0.8)
    for x in (196, 208, 220):  # The arrows' fletchings over his shoulder.
        feather = paint.polygon(size, _curve([(x, 176), (x - 6, 150), (x + 2, 126), (x + 8, 150)], 3))
        _lit(image, feather, (230, 70, 50) if x == 208 else (246, 240, 226), soft=2, shine=0.1)
        paint.fill(image, paint.stroke(size, 2, [(x + 1, 178), (x + 1, 132)]), darker(tunic, 0.5), 0.7)
    top, width, height, jaw = 62, 84, 118, 0.74
    locks = paint.polygon(size, _curve(_mirrored([(74, 214), (64, 160), (66, 104), (82, 60), (108, 44)]), 4))
    _lit(image, locks, darker(hair, 0.1), soft=10, shine=0.12)
    low = 194
    body = _bust(image, cloak, low)
    paint.fill(image, paint.both(body, paint.polygon(size, [(middle - 26, low - 4), (middle + 26, low - 4),
                                                            (middle, low + 50)])), tunic)
    hood = paint.both(body, paint.polygon(size, _curve(_mirrored([(20, 226), (40, low + 2), (92, low - 10),
                                                                  (110, low + 14), (70, low + 28)]), 3)))
    paint.shadow(image, hood, 3, 3, 0.4)
    _lit(image, hood, darker(cloak, 0.15), soft=6, shine=0.1)
    _neck(image, middle, top + height * 0.8, low + 2, width * 0.4, tone)
    for side in (-1, 1):  # His long ears, pointing up and out past his hair.
        ear = paint.polygon(size, _curve([(middle + side * 38, top + 50), (middle + side * 74, top + 18),
                                          (middle + side * 50, top + 66), (middle + side * 40, top + 80)], 3))
        _lit(image, ear, darker(tone, 0.06), shade=0.5, light=0.2, soft=3, shine=0)
    face = _face(image, middle, top, width, height, tone, (60, 150, 90), darker(hair, 0.3), (200, 110, 110),
                 jaw=jaw, turn=0.3)
    crown = paint.both(_oval(size, middle - 46, top - 8, middle + 46, top + 90), _box(size, 0, 0, SIDE, top + 30))
    sides = ImageChops.lighter(
        paint.polygon(size, _curve([(middle - 44, top + 20), (middle - 14, top + 12), (middle - 36, top + 40),
                                    (middle - 42, top + 60)], 3)),
        paint.polygon(size, _curve([(middle + 44, top + 20), (middle + 14, top + 12), (middle + 36, top + 40),
                                    (middle + 42, top + 60)], 3)))
    fringe = ImageChops.lighter(crown, sides)
    paint.shadow(image, paint.both(fringe, face), 3, 3, 0.35)
    _lit(image, fringe, hair, soft=6, shine=0.3)
    strands = paint.stroke(size, 1.5, *([(x, 110), (x - 4, 160), (x, 210)] for x in (74, 84, 172, 182)))
    paint.fill(image, paint.both(locks, paint.blurred(strands, 1)), darker(hair, 0.35), 0.5)
    circlet = paint.stroke(size, 4, [(middle - 44, top + 26), (middle, top + 16), (middle + 44, top + 26)])
    paint.fill(image, paint.both(circlet, ImageChops.lighter(fringe, face)), paint.metal(size, SILVER))
    _jewel(image, (middle, top + 16), 5, (40, 180, 90))
    # The clasp of his cloak: a leaf of gold at his throat.
    leaf = paint.polygon(size, _curve([(middle - 16, low + 12), (middle, low + 2), (middle + 16, low + 12),
                                       (middle, low + 22)], 3))
    paint.shadow(image, leaf, 2, 2, 0.45)
    paint.fill(image, leaf, paint.metal(size, GOLD))
    paint.fill(image, paint.stroke(size, 1.5, [(middle - 12, low + 12), (middle + 12, low + 12)]),
               darker(GOLD, 0.5), 0.8)
    return image.crop(image.getbbox())


def clown():
    """A clown of the big top: a face painted white with blue diamonds through its eyes, a red ball of a nose and a
    wide red smile, tufts of orange curls either side of a bald crown under a little hat with a flower, a ruff of
    many colours at his throat and a costume of yellow dotted in red, his face turned to the light; no disc of the
    tent's canvas behind him."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    turn = 0.25
    paint_white, curls, suit = (250, 246, 240), (250, 120, 30), (250, 204, 40)
    low = 198
    body = _bust(image, suit, low)
    dots = paint.polygon(size, *[[(x + 8 * math.cos(turn), y + 8 * math.sin(turn)) for turn in
                                  (step * math.pi / 6 for step in range(12))]
                                 for x in range(20, SIDE, 40) for y in range(low + 22 + (x // 40) % 2 * 18, SIDE, 36)])
    paint.fill(image, paint.both(body, dots), (220, 40, 50))
    top, width, height = 60, 90, 118
    _neck(image, middle, top + height * 0.8, low, width * 0.42, paint_white)
    for side in (-1, 1):  # His curls, in a cluster either side of his head.
        cluster = paint.canvas(*size).getchannel("A")
        for dx, dy, r in ((0, 0, 16), (14, -14, 14), (14, 14, 14), (26, 0, 14), (4, 26, 12), (28, -24, 10)):
            x, y = middle + side * (46 + dx), top + 56 + dy
            cluster = ImageChops.lighter(cluster, _oval(size, x - r, y - r, x + r, y + r))
        paint.shadow(image, cluster, 3, 3, 0.4)
        _lit(image, cluster, curls, soft=6, shine=0.25)
    face = _face(image, middle, top, width, height, paint_white, (60, 110, 180), (40, 30, 40), (220, 30, 40),
                 jaw=0.82, blush=(240, 80, 100), turn=turn)
    skull, middle = middle, _features(middle, width, turn)  # His paint follows his features.
    level, apart, eye = top + height * 0.48, width * 0.2, width * 0.2
    for side in (-1, 1):  # The blue diamonds painted up and down through each eye.
        x = middle + side * apart * (1 - 0.22 * turn if side > 0 else 1)
        diamond = paint.polygon(size, [(x, level - 26), (x + 9, level), (x, level + 22), (x - 9, level)])
        around = _oval(size, x - eye * 0.62, level - eye * 0.45, x + eye * 0.62, level + eye * 0.32)
        paint.fill(image, paint.without(paint.both(diamond, face), around), (40, 90, 200), 0.9)
    mouth = top + height * 0.8
    smile = paint.polygon(size, _curve([(middle - 34, mouth - 10), (middle, mouth + 4), (middle + 34, mouth - 10),
                                        (middle + 26, mouth + 8), (middle, mouth + 20), (middle - 26, mouth + 8)], 4))
    paint.fill(image, paint.blurred(smile, 1), (214, 30, 40))
    lips = paint.stroke(size, 3, [(middle - 26, mouth - 4), (middle, mouth + 8), (middle + 26, mouth - 4)])
    paint.fill(image, lips, (120, 10, 20))
    nose = _oval(size, middle - 14, top + height * 0.56, middle + 14, top + height * 0.56 + 28)
    paint.shadow(image, nose, 3, 3, 0.45)
    _lit(image, nose, (230, 30, 40), shade=0.5, light=0.5, soft=5, shine=0.55)
    middle = skull
    # A little hat tipped over his right brow, a flower in its band.
    crown = paint.polygon(size, [(middle - 8, top + 2), (middle - 4, top - 34), (middle + 30, top - 30),
                                 (middle + 30, top + 2)])
    brim = _oval(size, middle - 20, top - 4, middle + 44, top + 8)
    paint.shadow(image, ImageChops.lighter(crown, brim), 3, 3, 0.45)
    _lit(image, crown, (50, 70, 170), soft=5, shine=0.25)
    _lit(image, brim, (40, 56, 150), soft=3, shine=0.2)
    paint.fill(image, paint.both(crown, _box(size, 0, top - 8, SIDE, top - 1)), (220, 40, 50))
    flower = paint.polygon(size, paint.star_points((middle + 26, top - 6), 10, 5, 5))
    paint.fill(image, flower, (250, 250, 250))
    paint.fill(image, _oval(size, middle + 22, top - 10, middle + 30, top - 2), (250, 200, 40))
    # His ruff, in lobes of four colours round his throat.
    ruff_colors = ((220, 40, 50), (50, 90, 200), (250, 204, 40), (60, 170, 80))
    for at in range(9):
        x = middle + (at - 4) * 17
        y = low - 4 + abs(at - 4) ** 1.6 * 1.2
        lobe = _oval(size, x - 13, y - 12, x + 13, y + 12)
        paint.shadow(image, lobe, 2, 2, 0.35)
        _lit(image, lobe, ruff_colors[at % 4], soft=4, shine=0.25)
    return image.crop(image.getbbox())


def juggler():
    """A juggler of the big top: a cheerful face under a black bowler, a vest of red and gold diamonds over a white
    shirt with a red bow tie, both hands raised and four balls of bright colours in the air over his head, before a
    his face turned to the light; no spotlight's disc behind him."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    tone, vest, gold, felt = (238, 190, 156), (200, 36, 50), (250, 200, 50), (34, 30, 36)
    low = 196
    for side in (-1, 1):  # His arms, raised from his shoulders, and his hands open to catch.
        x = middle + side * 88
        sleeve = paint.stroke(size, 22, [(middle + side * 60, low + 20), (x, low - 20), (x, low - 70)])
        paint.shadow(image, sleeve, 3, 3, 0.4)
        _lit(image, sleeve, (244, 242, 236), soft=5, shine=0.2)
        hand = _oval(size, x - 12, low - 100, x + 12, low - 68)
        _lit(image, hand, tone, shade=0.45, light=0.3, soft=4, shine=0.15)
        thumb = _oval(size, x - side * 16, low - 86, x - side * 4, low - 72)
        _lit(image, thumb, tone, shade=0.45, light=0.3, soft=2, shine=0)
    body = _bust(image, vest, low)
    diamonds = paint.polygon(size, *[[(x, y - 14), (x + 12, y), (x, y + 14), (x - 12, y)]
                                     for row, y in enumerate(range(low + 4, SIDE + 14, 28))
                                     for x in range(12 + 12 * (row % 2), SIDE, 24)])
    paint.fill(image, paint.both(body, diamonds), gold, 0.9)
    paint.fill(image, paint.polygon(size, [(middle - 22, low - 4), (middle + 22, low - 4), (middle, low + 44)]),
               (246, 246, 242))
    top, width, height = 66, 86, 116
    _neck(image, middle, top + height * 0.8, low + 2, width * 0.42, tone)
    bow = paint.polygon(size, [(middle - 20, low - 4), (middle - 3, low + 2), (middle + 3, low + 2),
                               (middle + 20, low - 4), (middle + 20, low + 14), (middle + 3, low + 8),
                               (middle - 3, low + 8), (middle - 20, low + 14)])
    paint.shadow(image, bow, 2, 2, 0.45)
    _lit(image, bow, (220, 30, 50), soft=3, shine=0.3)
    face = _face(image, middle, top, width, height, tone, (70, 110, 160), (70, 46, 30), (200, 90, 90), jaw=0.78,
                 turn=0.25, grin=True)
    sides = ImageChops.lighter(_box(size, middle - 46, top + 18, middle - 34, top + 54),
                               _box(size, middle + 34, top + 18, middle + 46, top + 54))
    _lit(image, paint.both(sides, face), (90, 56, 34), soft=3, shine=0.15)  # His hair, short under the hat.
    # His bowler: a round crown over a narrow brim that curls up at its sides.
    brim = paint.polygon(size, _curve([(middle - 52, top + 14), (middle, top + 22), (middle + 52, top + 14),
                                       (middle + 46, top + 26), (middle, top + 32), (middle - 46, top + 26)], 3))
    crown = paint.both(_oval(size, middle - 36, top - 40, middle + 36, top + 44), _box(size, 0, 0, SIDE, top + 22))
    paint.shadow(image, ImageChops.lighter(brim, crown), 3, 4, 0.45)
    _lit(image, crown, felt, light=0.5, soft=7, shine=0.35)
    _lit(image, brim, felt, light=0.5, soft=3, shine=0.2)
    paint.fill(image, paint.both(crown, _box(size, 0, top + 8, SIDE, top + 18)), (150, 30, 40))
    for (x, y), color in zip(((30, 64), (74, 22), (182, 22), (226, 64)),
                             ((230, 40, 50), (40, 120, 230), (60, 190, 80), (250, 200, 40))):
        ball = _oval(size, x - 15, y - 15, x + 15, y + 15)
        paint.shadow(image, ball, 3, 3, 0.45)
        _lit(image, ball, color, shade=0.5, light=0.5, soft=5, shine=0.5)
    return image.crop(image.getbbox())


def ninja():
    """A ninja of the night's heist, turned to the light: wrapped head to shoulder in indigo all but a slit for his
    narrowed eyes, a red band tied round his brow with its tails flying, the hilt of his sword over his shoulder,
    bound in cord with a guard of gold, and a throwing star of steel raised in his near fist; no disc of dusk behind
    him, which framed a head alone."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    cloth, band, tone = (40, 40, 66), (210, 30, 44), (232, 180, 146)
    sword = paint.stroke(size, 12, [(150, 236), (214, 84)])
    _lit(image, sword, (60, 40, 36), soft=3, shine=0.1)
    cord = paint.stroke(size, 2.5, *[[(180 + k * 7 - 8, 150 - k * 16), (180 + k * 7 + 8, 150 - k * 16 + 6)]
                                     for k in range(5)])
    paint.fill(image, paint.both(sword, cord), (220, 210, 190), 0.8)
    guard = _oval(size, 166, 154, 198, 170)
    paint.shadow(image, guard, 2, 2, 0.45)
    paint.fill(image, guard, paint.metal(size, GOLD))
    _bust(image, cloth, 194)
    paint.fill(image, paint.polygon(size, [(middle - 24, 192), (middle + 24, 192), (middle, 238)]), darker(cloth, 0.4))
    for side in (-1, 1):  # The two fronts of his jacket, crossed over at the throat.
        front = paint.polygon(size, [(middle + side * 26, 190), (middle - side * 6, 236), (middle - side * 20, SIDE),
                                     (middle + side * 10, SIDE), (middle + side * 34, 204)])
        _lit(image, front, darker(cloth, 0.2 if side < 0 else 0.05), soft=4, shine=0.1)
    top, width, height, turn = 62, 86, 118, 0.35
    _neck(image, middle, top + height * 0.8, 196, width * 0.42, tone)
    face = _face(image, middle, top, width, height, tone, (60, 50, 40), (30, 24, 30), (170, 96, 86), jaw=0.76,
                 frown=7, turn=turn)
    level = top + height * 0.5
    wrap = paint.without(ImageChops.lighter(_oval(size, middle - 52, top - 12, middle + 52, top + height + 20),
                                            paint.polygon(size, [(middle - 44, top + height * 0.6),
                                                                 (middle + 44, top + height * 0.6),
                                                                 (middle + 30, 204), (middle - 30, 204)])),
                         paint.polygon(size, _curve([(middle - 42, level - 14), (middle, level - 18),
                                                     (middle + 42, level - 14), (middle + 40, level + 9),
                                                     (middle, level + 7), (middle - 40, level + 9)], 3)))
    paint.shadow(image, paint.both(wrap, ImageChops.lighter(face, paint.ellipse(size, 0))), 3, 3, 0.35)
    _lit(image, wrap, cloth, soft=8, shine=0.2)
    folds = paint.stroke(size, 2, [(middle - 30, level + 26), (middle + 24, level + 40)],
                         [(middle - 36, level + 44), (middle + 30, level + 56)])
    paint.fill(image, paint.both(wrap, paint.blurred(folds, 1.5)), darker(cloth, 0.5), 0.6)
    # The band round his brow, knotted at his left with its two tails flying out behind.
    paint.fill(image, paint.both(wrap, _box(size, 0, level - 30, SIDE, level - 20)), band)
    for lift in (-10, 8):
        tail = paint.polygon(size, _curve([(middle + 48, level - 28), (middle + 84, level - 40 + lift),
                                           (middle + 104, level - 30 + lift * 1.6), (middle + 80, level - 26 + lift),
                                           (middle + 48, level - 20)], 3))
        paint.shadow(image, tail, 2, 2, 0.4)
        _lit(image, tail, band, soft=3, shine=0.2)
    paint.fill(image, _oval(size, middle + 40, level - 32, middle + 56, level - 18), darker(band, 0.15))
    # The throwing star, four-pointed and bright at its edges, held up between the fingers of his near fist.
    star = paint.without(paint.polygon(size, paint.star_points((34, 58), 30, 9, 4)), _oval(size, 29, 53, 39, 63))
    paint.shadow(image, star, 3, 3, 0.5)
    _lit(image, star, (170, 180, 200), shade=0.6, light=0.6, soft=3, shine=0.5)
    paint.fill(image, paint.without(star, paint.shifted(star, 3, 3)), (240, 246, 255), 0.8)
    sleeve = paint.stroke(size, 24, [(26, SIDE + 12), (42, 116)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, cloth, soft=6, shine=0.15)
    _fist(image, (40, 98), 14, darker(cloth, 0.1))  # Gloved in the same indigo.
    return image.crop(image.getbbox())


def painted():
    """The figures above, by the glyph that a machine names for each, each given the portraits' last pass."""
    return {glyph: _finished(painter) for glyph, painter in {
            "👩‍💼": candidate_woman, "🧑‍💼": candidate_man, "🧑‍✈️": pilot, "🤵": butler, "🧝": elf, "🤡": clown,
            "🤹": juggler, "🥷": ninja}.items()}
