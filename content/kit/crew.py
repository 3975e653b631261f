"""People of today's machines, painted whole as the portraits of `people.py` are and from its parts: the two
candidates of an election night. Each stands about as wide as tall, so that it fills a symbol's cell as the set's
people do."""

from PIL import ImageChops

from . import paint
from .colors import WHITE, darker
from .people import SIDE, _box, _bust, _curve, _face, _glow_plate, _lit, _neck, _oval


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


def painted():
    """The figures above, by the glyph that a machine names for each."""
    return {"👩‍💼": candidate_woman, "🧑‍💼": candidate_man}
