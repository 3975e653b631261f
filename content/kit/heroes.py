"""Heroes of the themes of adventure, the stage and the stars that the set draws as a round face in a costume,
painted whole as the busts of `people.py` are and from its portrait parts: the shieldmaiden of the north, the
detective of the foggy city and the marshal of the duel at dawn, the carnival's dancer and the masked ball's, and two
spacefarers told apart by their suits and their helmets' glass."""

from PIL import ImageChops

from . import paint
from .colors import GOLD, SILVER, WHITE, darker, lighter, mix
from .people import (GIRL, LIVING, SIDE, _box, _braids, _bust, _curve, _domino, _face, _features, _felt_hat, _finished,
                     _fist, _jewel, _lit, _mirrored, _neck, _oval, _skin, _winged_helm)


def valkyrie():
    """A shieldmaiden who rides to the halls of the slain: a fair, resolute face under a winged helmet of steel, golden
    braids over a breastplate of silver scales, a cloak of deep blue fastened with gold at her shoulders, her face
    turned to the light and her spear gripped upright in her fist beside her; no northern lights behind her, which
    stood as a disc round a head."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    hair, cloak, steel, tone = (226, 176, 80), (36, 60, 130), (184, 196, 212), LIVING
    turn = 0.3
    # The spear upright at her side, its head of steel over the helm's wing.
    shaft = paint.stroke(size, 7, [(222, 254), (222, 60)])
    _lit(image, shaft, (130, 84, 44), soft=3, shine=0)
    point = paint.polygon(size, _curve([(222, 10), (234, 44), (228, 64), (216, 64), (210, 44)], 3))
    paint.shadow(image, point, 3, 3, 0.4)
    _lit(image, point, steel, shade=0.7, light=0.6, soft=4, shine=0.4)
    _, top, width, height, jaw = GIRL
    locks = paint.polygon(size, _curve(_mirrored([(74, 214), (64, 160), (70, 110), (90, 74)]), 4))
    _lit(image, locks, hair, soft=8, shine=0.15)
    _bust(image, cloak, 196)
    plate = paint.polygon(size, _curve(_mirrored([(52, SIDE), (60, 214), (96, 196), (116, 194)]), 3))
    paint.shadow(image, plate, 4, 4, 0.45)
    _lit(image, plate, steel, shade=0.6, light=0.5, soft=8, shine=0.3)
    scales = paint.stroke(size, 2, *([(x, y), (x + 7, y + 6), (x + 14, y)] for y in range(206, SIDE, 10)
                                     for x in range(54 + (y // 10 % 2) * 7, 200, 14)))
    paint.fill(image, paint.both(plate, scales), darker(steel, 0.55), 0.55)
    _neck(image, middle, top + height * 0.8, 200, width * 0.4, tone)
    face = _face(image, middle, top, width, height, tone, (60, 130, 200), darker(hair, 0.35), (200, 90, 100),
                 jaw=jaw, frown=3, turn=turn)
    _braids(image, hair, face, darker(steel, 0.1))
    for x in (70, 186):  # The brooches that hold her cloak, a stone in each.
        _jewel(image, (x, 206), 8, (200, 40, 50))
    _winged_helm(image, middle - turn * width * 0.04, top, steel, (244, 244, 250), (150, 160, 190))
    arm = paint.stroke(size, 22, [(194, SIDE + 10), (214, 212)])
    paint.shadow(image, arm, 4, 4, 0.45)
    _lit(image, arm, cloak, soft=6, shine=0.15)
    _fist(image, (222, 200), 15, (150, 100, 60), shine=0.2)  # Gloved in leather.
    return image.crop(image.getbbox())


def _coated(image, coat, felt, lift, tie, tone, hair, frown):
    """A man in a long coat with broad lapels, its collar turned up behind his neck, over a white shirt and a tie of
    `tie`, his brows drawn down by `frown` under a felt hat whose brim `lift`s at its ends, his face turned to the
    light; the coat's mask."""
    size, middle = image.size, SIDE / 2
    body = _bust(image, coat, 196)
    knot = paint.polygon(size, [(122, 200), (134, 200), (138, 232), (128, SIDE), (118, 232)])
    paint.fill(image, knot, paint.gradient(size, lighter(tie, 0.15), darker(tie, 0.35)))
    # The coat's broad lapels either side of the shirt, and its collar turned up behind the neck.
    for side in (-1, 1):
        lapel = paint.polygon(size, [(middle + side * 22, 194), (middle + side * 60, 190), (middle + side * 70, 226),
                                     (middle + side * 30, SIDE)])
        paint.shadow(image, lapel, 3, 3, 0.45)
        _lit(image, paint.both(body, lapel), lighter(coat, 0.08), soft=5, shine=0.15)
        collar = paint.polygon(size, [(middle + side * 24, 196), (middle + side * 30, 150), (middle + side * 64, 168),
                                      (middle + side * 62, 194)])
        paint.shadow(image, collar, 3, 3, 0.4)
        _lit(image, collar, darker(coat, 0.06), soft=5, shine=0.15)
    for x, y in [(middle + side * 46, y) for side in (-1, 1) for y in (236, 252)]:
        paint.fill(image, _oval(size, x - 4, y - 4, x + 4, y + 4), darker(coat, 0.6))
    top, width, height = 64, 84, 112
    _neck(image, middle, top + height * 0.8, 196, width * 0.42, tone)
    _face(image, middle, top, width, height, tone, (80, 110, 140), hair, (176, 100, 90), jaw=0.74, frown=frown,
          turn=0.3)
    sideburns = paint.stroke(size, 7, [(middle - 40, top + 30), (middle - 40, top + 60)],
                             [(middle + 40, top + 30), (middle + 40, top + 60)])
    _lit(image, sideburns, hair, soft=2, shine=0)
    _felt_hat(image, middle, top + 30, 152, felt, 52, lift)
    return body


def detective():
    """A detective of the foggy city: a keen face with a knowing half smile under a grey fedora, the collar of his tan
    trench coat turned up over a white shirt and a tie of wine red, and his magnifying glass raised in his far fist,
    its rim of brass; no disc of gaslight behind him, which framed a head alone."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _coated(image, (196, 156, 98), (96, 94, 100), 8, (150, 30, 50), (234, 180, 146), (70, 50, 36), 3)
    # The magnifying glass raised at his side: a handle of dark wood, a rim of brass, its glass lit by the gaslight.
    handle = paint.stroke(size, 10, [(210, 86), (224, 150)])
    paint.shadow(image, handle, 3, 3, 0.45)
    _lit(image, handle, (80, 44, 30), soft=3, shine=0.2)
    lens, glass = _oval(size, 168, 22, 236, 90), _oval(size, 175, 29, 229, 83)
    paint.shadow(image, lens, 4, 4, 0.5)
    paint.fill(image, lens, paint.metal(size, (210, 160, 70)))
    paint.fill(image, glass, paint.radial(size, (230, 246, 250), (140, 190, 210)), 0.85)
    paint.fill(image, paint.both(glass, paint.blurred(_oval(size, 180, 34, 202, 54), 3)), WHITE, 0.8)
    sleeve = paint.stroke(size, 24, [(240, SIDE + 12), (228, 170)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, (196, 156, 98), soft=6, shine=0.15)
    _fist(image, (224, 150), 13, (234, 180, 146))
    return image.crop(image.getbbox())


def marshal():
    """A marshal come to face the outlaw at dawn: a stern, sun-browned face with a handlebar moustache under a black
    hat with its brim curled, a long duster of trail brown with its collar up over a black string tie, and the
    silver star of the law on his chest, his face turned to the light and his six-gun raised barrel up in his near
    fist; no desert behind him, which framed a head alone."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _coated(image, (140, 100, 66), (44, 38, 40), 22, (30, 26, 28), (214, 146, 112), (60, 40, 30), 7)
    top = 64
    moustache = paint.polygon(size, _curve([(middle, top + 80), (middle + 16, top + 80), (middle + 30, top + 88),
                                            (middle + 38, top + 78), (middle + 36, top + 92), (middle + 18, top + 94),
                                            (middle, top + 88), (middle - 18, top + 94), (middle - 36, top + 92),
                                            (middle - 38, top + 78), (middle - 30, top + 88), (middle - 16, top + 80)],
                                           3))
    paint.shadow(image, moustache, 2, 2, 0.35)
    _lit(image, moustache, (70, 46, 34), soft=3, shine=0.2)
    star = paint.polygon(size, paint.star_points((176, 222), 22, 10, 6))
    paint.shadow(image, star, 3, 3, 0.5)
    paint.fill(image, star, paint.metal(size, SILVER))
    for at in range(6):  # The balls at its points.
        x, y = paint.around((176, 222), 22, 60 * at)
        paint.fill(image, _oval(size, x - 3.5, y - 3.5, x + 3.5, y + 3.5), paint.metal(size, SILVER))
    paint.fill(image, _oval(size, 172, 218, 180, 226), darker(SILVER, 0.3))
    # The six-gun raised beside his hat: a long barrel of blued steel, its cylinder, and a grip of walnut in his fist.
    steel = (64, 70, 88)
    barrel = paint.stroke(size, 12, [(36, 140), (28, 34)])
    cylinder = paint.rounded(size, 7, (16, 124, SIDE - 54, SIDE - 166))
    gun = ImageChops.lighter(barrel, cylinder)
    paint.shadow(image, gun, 3, 3, 0.5)
    _lit(image, gun, steel, shade=0.6, light=0.45, soft=3, shine=0.45)
    guard = paint.without(_oval(size, 36, 150, 62, 180), _oval(size, 41, 155, 57, 175))
    hammer = paint.stroke(size, 6, [(44, 130), (54, 118)])
    paint.fill(image, ImageChops.lighter(guard, hammer), steel)
    paint.fill(image, paint.stroke(size, 4, [(27, 32), (28, 24)]), steel)  # The sight.
    grip = paint.stroke(size, 14, [(38, 178), (46, 202)])
    _lit(image, grip, (110, 60, 34), soft=3, shine=0.2)
    sleeve = paint.stroke(size, 24, [(30, SIDE + 12), (44, 214)])
    paint.shadow(image, sleeve, 4, 4, 0.5)
    _lit(image, sleeve, (140, 100, 66), soft=6, shine=0.15)
    _fist(image, (42, 192), 14, (214, 146, 112))
    return image.crop(image.getbbox())


def _dancer(image, tone, top_color, hair, iris, lips, neckline=230, grin=False):
    """A dancer's bare shoulders and the top of her costume over them, cut in a sweetheart line `neckline` down the
    picture, her neck and face, her dark hair drawn up from her brow, and drops of gold at her ears."""
    size, middle = image.size, SIDE / 2
    shoulders = paint.polygon(size, _curve(_mirrored([(2, SIDE), (10, 222), (50, 198), (102, 188)]), 3))
    paint.shadow(image, shoulders, 4, 4, 0.4)
    _skin(image, shoulders, tone)
    line = [(16, SIDE), (34, neckline), (76, neckline - 14), (106, neckline - 6), (126, neckline + 6)]
    turn = 0.3
    bodice = paint.both(shoulders, paint.polygon(size, _curve(_mirrored(line), 3)))
    paint.shadow(image, bodice, 3, 3, 0.35)
    _lit(image, bodice, top_color, soft=6, shine=0.3)
    _, top, width, height, jaw = GIRL
    _neck(image, middle, top + height * 0.8, 200, width * 0.4, tone)
    face = _face(image, middle, top, width, height, tone, iris, darker(hair, 0.2), lips, jaw=jaw,
                 liner=darker(hair, 0.5), blush=mix(lips, tone, 0.4), turn=turn, grin=grin)
    crown = paint.both(_oval(size, middle - 48, top - 12, middle + 48, top + 92), _box(size, 0, 0, SIDE, top + 30))
    paint.shadow(image, paint.both(crown, face), 3, 3, 0.35)
    _lit(image, crown, hair, soft=6, shine=0.3)
    x = middle + width * 0.47  # A drop of gold at the ear that shows.
    paint.fill(image, _oval(size, x - 4, top + 72, x + 4, top + 80), paint.metal(size, GOLD))
    _jewel(image, (x, top + 90), 5, top_color)
    return _features(middle, width, turn)


def carnival_dancer():
    """A queen of the carnival parade: a warm, laughing face under a towering headdress, a fan of plumes of gold,
    turquoise and green rising from a band of jewels at her brow, drops of gold at her ears, a top of gold sequins
    over bare shoulders, her face turned to the light; the plumes are her outline, with no disc of light behind
    her."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _, top, _, _, _ = GIRL
    # The plumes fanned behind her head, each a long feather lit along its spine, the outer ones lower.
    for at in range(-5, 6):
        angle = at * 15
        tip = paint.around((middle, top + 62), 116 - abs(at) * 5, angle)
        foot = (middle + at * 3, top + 40)
        color = ((255, 196, 40), (40, 190, 220), (120, 210, 60))[at % 3]
        half = ((foot[0] + tip[0]) / 2, (foot[1] + tip[1]) / 2)
        plume = paint.polygon(size, _curve([foot, paint.around(half, 19, angle + 90), tip,
                                            paint.around(half, 19, angle - 90)], 5))
        paint.shadow(image, plume, 3, 3, 0.3)
        _lit(image, plume, color, soft=4, shine=0.2)
        paint.fill(image, paint.both(plume, paint.stroke(size, 1.5, [foot, tip])), lighter(color, 0.6), 0.8)
    _dancer(image, (214, 150, 112), GOLD, (44, 26, 22), (70, 40, 24), (214, 40, 80), grin=True)
    sequins = paint.polygon(size, *[[(x - 2, y - 2), (x + 2, y - 2), (x + 2, y + 2), (x - 2, y + 2)]
                                    for x in range(30, 230, 8) for y in range(222 + (x // 8 % 2) * 4, SIDE, 8)])
    paint.fill(image, sequins, WHITE, 0.45)
    band = paint.polygon(size, _curve([(middle - 48, top + 30), (middle, top + 14), (middle + 48, top + 30),
                                       (middle + 46, top + 40), (middle, top + 26), (middle - 46, top + 40)], 3))
    paint.shadow(image, band, 2, 2, 0.45)
    paint.fill(image, band, paint.metal(size, GOLD))
    for x, color in ((middle - 30, (40, 180, 130)), (middle, (236, 40, 100)), (middle + 30, (40, 180, 130))):
        _jewel(image, (x, top + 26 + abs(x - middle) * 0.2), 6 if x == middle else 4, color)
    return image.crop(image.getbbox())


def masked_dancer():
    """A dancer of the masked ball: her dark hair swept up with a red rose in it, a mask of gold lace over her eyes
    with a plume at its side, a choker of pearls and a gown of crimson velvet off her shoulders, her face turned to
    the light, and a fan of black lace open in her hand; no disc of candlelight behind her."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _, top, width, height, _ = GIRL
    bun = _oval(size, middle - 30, top - 34, middle + 30, top + 16)
    paint.shadow(image, bun, 3, 3, 0.4)
    _lit(image, bun, (40, 24, 30), soft=5, shine=0.3)
    features = _dancer(image, LIVING, (170, 20, 56), (40, 24, 30), (80, 50, 40), (196, 30, 60), neckline=214)
    for at in range(-3, 4):  # The choker's pearls.
        x = middle + at * 7
        paint.fill(image, _oval(size, x - 3.5, 176, x + 3.5, 183),
                   paint.gradient(size, WHITE, (238, 230, 244), (170, 160, 196)))
    level = top + height * 0.5
    # Her mask, its upper edge swept up into points at its sides.
    mask = _domino(size, features, level, [(-54, -16), (-20, -14), (0, -6), (20, -14), (54, -16), (40, 12), (12, 14),
                                         (0, 8), (-12, 14), (-40, 12)], (32, -7, 7))
    paint.shadow(image, mask, 2, 2, 0.45)
    paint.fill(image, mask, paint.metal(size, GOLD))
    lace = paint.stroke(size, 1.5, *([paint.around((features + side * 20, level), 18, a) for a in range(0, 361, 30)]
                                     for side in (-1, 1)))
    paint.fill(image, paint.both(mask, lace), darker(GOLD, 0.5), 0.6)
    plume = paint.polygon(size, _curve([(middle + 50, level - 10), (middle + 60, level - 50),
                                        (middle + 76, level - 84), (middle + 68, level - 40)], 4))
    paint.shadow(image, plume, 3, 3, 0.35)
    _lit(image, plume, (120, 30, 150), soft=4, shine=0.25)
    _jewel(image, (middle + 50, level - 8), 6, (120, 30, 150))
    # The rose in her hair, over her left ear.
    rose = _oval(size, middle - 64, top + 6, middle - 34, top + 36)
    paint.shadow(image, rose, 2, 2, 0.4)
    _lit(image, rose, (200, 20, 50), soft=4, shine=0.25)
    petals = paint.stroke(size, 1.5, [paint.around((middle - 49, top + 21), r, a) for a, r in
                                      zip(range(0, 720, 40), [3 + k * 0.7 for k in range(18)])])
    paint.fill(image, paint.both(rose, petals), darker((200, 20, 50), 0.5), 0.8)
    # A fan of black lace open in her near hand before her shoulder, its ribs of gold.
    hub = (58, 232)
    fan = paint.polygon(size, [hub, *(paint.around(hub, 70, degrees) for degrees in range(-84, 44, 8))])
    paint.shadow(image, fan, 4, 4, 0.5)
    paint.fill(image, fan, (26, 16, 30), 0.92)
    holes = paint.stroke(size, 1.6, *([paint.around(hub, radius, degrees) for degrees in range(-84, 44, 4)]
                                      for radius in (30, 44, 58)))
    paint.fill(image, paint.both(fan, holes), (120, 40, 80), 0.8)
    ribs = paint.stroke(size, 1.6, *[[hub, paint.around(hub, 68, degrees)] for degrees in range(-80, 44, 16)])
    paint.fill(image, paint.both(fan, ribs), paint.metal(size, GOLD), 0.9)
    paint.fill(image, paint.without(fan, paint.shifted(fan, 2, 2)), (200, 120, 160), 0.6)
    _fist(image, hub, 13, _skin_fist(LIVING))
    return image.crop(image.getbbox())


def _skin_fist(tone):
    """A bare hand's colour for `_fist`, a touch warmer than the skin it is shaded from."""
    return mix(tone, (200, 110, 90), 0.15)


def _comet(image, comet):
    """A comet streaking down past a helmet's shoulder from the upper left, its tail fanning out behind it."""
    size = image.size
    tail = paint.polygon(size, [(2, 2), (30, 6), (62, 40), (50, 52), (6, 28)])
    paint.fill(image, paint.blurred(tail, 5), comet, 0.75)
    paint.fill(image, paint.blurred(_oval(size, 44, 36, 70, 62), 5), comet, 0.9)
    paint.fill(image, _oval(size, 50, 42, 64, 56), WHITE)


def _astronaut(deep, comet, suit, trim, tone, iris, hair, lips, woman=False, visor=None):
    """A spacefarer in a round white helmet, the face seen through its glass, over the shoulders of a suit of `suit`:
    a neck ring of `trim`, the glass lit with the stars' reflection along its edge, a gold visor pushed up over
    the brow where `visor` is its colour, an aerial on the helmet with its lamp lit, a panel of lights on the chest,
    the face turned to the light within the glass tinted with `deep` space, and a comet streaking past; no disc of
    space behind it. The set draws its spacefarers as one round face in one white suit."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    _comet(image, comet)
    body = _bust(image, suit, 200)
    paint.fill(image, paint.polygon(size, [(106, 200), (150, 200), (128, 240)]), suit)  # No shirt: the suit is whole.
    _lit(image, paint.both(body, paint.polygon(size, [(96, 200), (160, 200), (164, SIDE), (92, SIDE)])), suit, soft=6)
    for side in (-1, 1):  # A stripe of the trim down each arm.
        paint.fill(image, paint.both(body, paint.stroke(size, 8, [(middle + side * 96, 210),
                                                                  (middle + side * 110, SIDE)])), trim)
    panel = paint.rounded(size, 4, (104, 222, SIDE - 152, 6))
    paint.shadow(image, panel, 2, 2, 0.4)
    _lit(image, panel, (200, 204, 214), soft=3, shine=0.2)
    for x, color in ((112, (230, 50, 50)), (124, (60, 140, 240)), (136, (250, 200, 40)), (146, (60, 200, 110))):
        paint.fill(image, _oval(size, x - 3, 230, x + 3, 236), color)
    ring = paint.rounded(size, 14, (62, 176, 62, 54))
    paint.shadow(image, ring, 3, 3, 0.45)
    _lit(image, ring, trim, shade=0.6, light=0.6, soft=4, shine=0.35)
    shell = _oval(size, 38, 22, SIDE - 38, 202)
    opening = _oval(size, 66, 46, SIDE - 66, 178)
    paint.shadow(image, shell, 5, 4, 0.5)
    _lit(image, shell, (238, 240, 246), shade=0.5, light=0.5, soft=10, shine=0.35)
    paint.fill(image, opening, paint.gradient(size, darker(suit, 0.7), darker(suit, 0.5)))  # The padded lining.
    # The head, painted apart and seen only through the glass.
    head = paint.canvas(*size)
    _, top, width, height, jaw = GIRL if woman else (128, 62, 88, 118, 0.76)
    if woman:  # Her hair tied back, a fringe swept over her brow.
        back = _oval(size, middle - 50, top - 6, middle + 50, top + 110)
        _lit(head, back, hair, soft=8, shine=0.15)
    _neck(head, middle, top + height * 0.8, 190, width * 0.4, tone)
    face = _face(head, middle, top, width, height, tone, iris, darker(hair, 0.2), lips, jaw=jaw,
                 liner=darker(hair, 0.6) if woman else None, turn=0.25)
    if woman:
        fringe = paint.both(_oval(size, middle - 48, top - 8, middle + 60, top + 84),
                            paint.polygon(size, [(70, 40), (200, 40), (178, top + 36), (128, top + 26),
                                                 (middle - 40, top + 50)]))
    else:
        fringe = paint.both(_oval(size, middle - 46, top - 6, middle + 46, top + 80), _box(size, 0, 0, SIDE, top + 24))
    paint.shadow(head, paint.both(fringe, face), 3, 3, 0.35)
    _lit(head, fringe, hair, soft=5, shine=0.3)
    head.putalpha(ImageChops.multiply(head.getchannel("A"), opening))
    image.alpha_composite(head)
    # The glass: a cool tint, darker towards its rim, the stars' light along its upper edge and a glint.
    paint.fill(image, paint.both(opening, ImageChops.invert(paint.blurred(paint.ellipse(size, (84, 64, 84, 92)),
                                                                          14))), mix(deep, (40, 60, 110), 0.4), 0.45)
    glint = paint.without(_oval(size, 74, 52, SIDE - 74, 168), _oval(size, 80, 60, SIDE - 70, 172))
    paint.fill(image, paint.both(paint.both(glint, _box(size, 0, 0, 120, 120)), opening), WHITE, 0.75)
    paint.fill(image, paint.blurred(_oval(size, 166, 62, 178, 86), 2), WHITE, 0.6)
    rim = paint.without(_oval(size, 60, 40, SIDE - 60, 184), opening)
    _lit(image, rim, (190, 196, 210), shade=0.6, light=0.6, soft=3, shine=0.3)
    if visor:  # The visor raised over the glass, a crescent of gold.
        crescent = paint.without(_oval(size, 58, 30, SIDE - 58, 150), _oval(size, 60, 52, SIDE - 60, 190))
        paint.shadow(image, crescent, 3, 3, 0.4)
        _lit(image, crescent, visor, shade=0.5, light=0.7, soft=4, shine=0.5)
    aerial = paint.stroke(size, 4, [(196, 60), (226, 8)])  # An aerial from the helmet's shoulder, its tip lit.
    paint.shadow(image, aerial, 2, 2, 0.4)
    _lit(image, aerial, (190, 196, 210), soft=2, shine=0)
    paint.fill(image, paint.blurred(_oval(size, 216, 0, 236, 18), 4), trim, 0.8)
    paint.fill(image, _oval(size, 221, 3, 231, 13), paint.radial(size, WHITE, lighter(trim, 0.3)))
    lamp = _oval(size, 184, 92, 206, 114)  # A lamp on the helmet's side.
    _lit(image, lamp, (150, 156, 170), soft=3, shine=0)
    paint.fill(image, _oval(size, 188, 96, 202, 110), paint.radial(size, WHITE, (250, 230, 140)))
    return image.crop(image.getbbox())


def comet_rider():
    """Comet Chasers' spacefarer: a man in a white suit trimmed in blue, his gold visor raised, before the violet night
    with a comet streaking over it."""
    return _astronaut((70, 50, 150), (170, 230, 255), (236, 238, 244), (50, 90, 200), (232, 176, 140),
                      (90, 120, 160), (90, 60, 40), (180, 100, 90), visor=GOLD)


def rocket_pilot():
    """Twin Rockets' spacefarer: a woman in an orange flight suit trimmed in silver, her auburn hair tied back, under
    clear glass, before the teal night with a golden comet."""
    return _astronaut((20, 90, 120), (255, 220, 120), (236, 120, 40), (180, 190, 206), LIVING, (70, 130, 110),
                      (150, 60, 40), (214, 84, 100), woman=True)


def painted():
    """The figures above, by the glyph that a machine names for each, each given the portraits' last pass."""
    return {glyph: _finished(painter) for glyph, painter in {
            "🧝‍♀️": valkyrie, "🕵️": detective, "🕵️‍🌵": marshal, "💃": carnival_dancer, "💃‍🎭": masked_dancer,
            "🧑‍🚀": comet_rider, "👩‍🚀": rocket_pilot}.items()}
