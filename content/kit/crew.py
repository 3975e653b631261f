"""People of today's machines, painted whole as the portraits of `people.py` are and from its parts: the two
candidates of an election night, the ace of the skies and the butler of the high life. Each stands about as wide as
tall, so that it fills a symbol's cell as the set's people do."""

from PIL import ImageChops

from . import paint
from .colors import SILVER, WHITE, darker, lighter
from .people import SIDE, _box, _bust, _curve, _face, _glow_plate, _lit, _mirrored, _neck, _oval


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


def _candidate(plate, suit, hair, tone, iris, lips, rosette, woman):
    """One of the two candidates of an election night before a plate of stars: a suit with its lapels, a rosette on
    its breast, and either a woman's bob and pearls or a man's parted hair and tie."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    heart, rim, star = plate
    _glow_plate(image, heart, rim)
    _starry(image, star, ((46, 92, 7), (64, 150, 4), (206, 80, 6), (216, 138, 4), (90, 46, 4), (172, 40, 5)))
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
                 liner=darker(hair, 0.7) if woman else None, blush=(240, 120, 130) if woman else None)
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
    and pearls, a rosette of blue on her breast, before a disc of golden light and stars."""
    return _candidate(((255, 244, 214), (226, 150, 70), (255, 255, 240)), (184, 30, 52), (224, 178, 96),
                      (240, 192, 160), (60, 110, 170), (210, 60, 90), ((30, 80, 190), (214, 30, 50)), woman=True)


def candidate_man():
    """The second candidate: a man with dark hair greying at the temples, in a suit of navy with a red striped tie, a
    rosette of red on his breast, before a disc of cool light and stars."""
    return _candidate(((230, 240, 255), (80, 120, 206), (255, 255, 255)), (30, 44, 96), (74, 52, 38),
                      (226, 172, 138), (80, 90, 60), (180, 96, 90), ((206, 30, 44), (30, 70, 180)), woman=False)


def _sky_plate(image, sky):
    """A disc of open sky behind a flier, paler towards the horizon, with two clouds drifting low across it."""
    size = image.size
    disc = paint.ellipse(size, 22)
    paint.fill(image, paint.blurred(paint.ellipse(size, 14), 10), lighter(sky, 0.3), 0.45)
    paint.fill(image, disc, paint.gradient(size, darker(sky, 0.15), sky, lighter(sky, 0.55)))
    for x, y, w in ((62, 150, 44), (196, 120, 36)):
        cloud = ImageChops.lighter(ImageChops.lighter(_oval(size, x - w, y - w * 0.3, x + w, y + w * 0.3),
                                                      _oval(size, x - w * 0.6, y - w * 0.7, x + w * 0.2, y + w * 0.1)),
                                   _oval(size, x - w * 0.1, y - w * 0.55, x + w * 0.7, y + w * 0.15))
        paint.fill(image, paint.both(disc, cloud), paint.gradient(size, WHITE, (226, 236, 250)), 0.9)


def pilot():
    """An ace of the skies: a grinning face with a clipped moustache under a flying cap of brown leather buckled
    under his chin, its goggles pushed up on his brow, a white silk scarf at his throat and a leather jacket with a
    collar of fleece, before a disc of sky with clouds in it."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _sky_plate(image, (90, 160, 230))
    leather, fleece, tone = (120, 70, 36), (236, 222, 196), (232, 178, 146)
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
    face = _face(image, middle, top, width, height, tone, (70, 110, 160), (110, 70, 40), (180, 96, 86), jaw=0.78)
    moustache = paint.polygon(size, _curve([(middle, top + 92), (middle + 16, top + 88), (middle + 30, top + 92),
                                            (middle + 16, top + 97), (middle, top + 96), (middle - 16, top + 97),
                                            (middle - 30, top + 92), (middle - 16, top + 88)], 3))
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
    tray under a dome borne on his gloved hand, before a disc of golden light."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _glow_plate(image, (255, 240, 200), (200, 150, 60))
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
    # A tray of silver on his gloved hand at his side, a dome over what it bears.
    glove = paint.polygon(size, _curve([(196, 176), (230, 174), (236, 184), (222, 198), (200, 200), (190, 188)], 3))
    _lit(image, glove, (246, 246, 244), soft=4, shine=0.2)
    tray = _oval(size, 160, 164, 254, 184)
    paint.shadow(image, tray, 3, 4, 0.5)
    paint.fill(image, tray, paint.metal(size, SILVER))
    dome = paint.both(_oval(size, 172, 112, 242, 212), _box(size, 0, 0, SIDE, 172))
    paint.shadow(image, dome, 3, 3, 0.4)
    _lit(image, dome, SILVER, light=0.6, soft=6, shine=0.5)
    knob = _oval(size, 200, 104, 214, 116)
    paint.fill(image, knob, paint.metal(size, SILVER))
    face = _face(image, middle, top, width, height, tone, (80, 90, 100), hair, (180, 100, 96), jaw=0.74, frown=1)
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


def painted():
    """The figures above, by the glyph that a machine names for each."""
    return {"👩‍💼": candidate_woman, "🧑‍💼": candidate_man, "🧑‍✈️": pilot, "🤵": butler}
