"""The farmyard's animals, painted whole where the set draws them as matte toys: a pig, a sheep and a cow, each
standing in profile and turned a little to the light, facing left as the set's do, modelled in light from the upper
left and shade to the lower right with a rim of light along the far edge, their skin, wool and hide each finished in
its own way. And the sheaf of wheat, where the set's stalks read as a stack of letters. Each is judged at the size of
a symbol and of a figure beside the reels, and stands about as wide as tall."""

import functools
import random

from PIL import ImageChops

from . import creatures, paint
from .colors import INK, WHITE, darker, lighter, mix
from .mascots import _trail
from .people import _along, _box, _curve, _finished, _lit, _oval, _rim

SIDE = 256  # Painted on the set's grid, as its pictures are.
STANCE = (206, 218)  # The animal's width and height as it stands: stocky, as the set's beasts are, and about square.


def _on_ground(animal, ground):
    """The animal, painted long in profile, drawn up into a stockier stance, over a patch of its ground that reaches
    out beyond its snout and its tail: where a frame stands over the near end of a figure beside the reels, it
    covers the ground and not the head. The patch is lit as the animal is, from the upper left, its top in the light
    and its front edge turned down into shade, under the animal's own shadow; grass grows up round the hooves in
    blades of three greens, and mud lies wet, shining in streaks and pocked with hoof prints."""
    animal = animal.resize(STANCE, paint.Image.LANCZOS)
    if ground is None:
        return animal
    image = paint.canvas(SIDE, STANCE[1] + 14)
    size, floor = image.size, image.height - 12
    patch = paint.blurred(_oval(size, 2, floor - 14, SIDE - 2, floor + 10), 3)
    paint.fill(image, patch, ground, 0.9)
    paint.fill(image, paint.blurred(paint.without(patch, paint.shifted(patch, 0, 7)), 2), lighter(ground, 0.3), 0.6)
    paint.fill(image, paint.blurred(paint.without(patch, paint.shifted(patch, 0, -7)), 3), darker(ground, 0.5), 0.7)
    paint.fill(image, paint.both(patch, paint.blurred(_oval(size, 0, floor - 16, SIDE * 0.55, floor + 2), 10)), WHITE, 0.12)
    paint.fill(image, paint.blurred(_oval(size, 36, floor - 10, SIDE - 36, floor + 6), 5), INK, 0.4)
    chance = random.Random(str(ground))
    grass = ground[1] > ground[0]
    if not grass:
        # Wet mud: hoof prints pressed into it, and the sky's light caught in streaks across its puddles.
        prints = [_oval(size, x - 5, y - 2.5, x + 5, y + 2.5) for x, y in
                  ((chance.uniform(14, SIDE - 14), chance.uniform(floor - 8, floor + 4)) for _ in range(9))]
        pits = paint.both(patch, paint.blurred(functools.reduce(ImageChops.lighter, prints), 1))
        paint.fill(image, pits, darker(ground, 0.5), 0.75)
        paint.fill(image, paint.both(pits, paint.shifted(pits, 0, -1.5)), lighter(ground, 0.45), 0.5)
        streaks = [[(x, y), (x + chance.uniform(10, 26), y + chance.uniform(-0.5, 0.5))] for x, y in
                   ((chance.uniform(8, SIDE - 40), chance.uniform(floor - 10, floor + 3)) for _ in range(8))]
        paint.fill(image, paint.both(patch, paint.blurred(paint.stroke(size, 1.4, *streaks), 0.8)), (220, 228, 240), 0.35)
    image.alpha_composite(animal, ((SIDE - STANCE[0]) // 2, 0))
    placed = paint.Image.new("L", size)
    placed.paste(animal.getchannel("A"), ((SIDE - STANCE[0]) // 2, 0))
    if grass:
        # Blades rising from the patch, the far ones behind the hooves in shade and the near ones over them, each
        # tapering to its tip and lit along the side that faces the light.
        for tone, count, low, high in ((darker(ground, 0.25), 60, floor - 12, floor - 2), (ground, 70, floor - 6, floor + 5),
                                       (lighter(ground, 0.35), 50, floor - 2, floor + 8)):
            blades = []
            for _ in range(count):
                x, y = chance.uniform(6, SIDE - 6), chance.uniform(low, high)
                tall, lean = chance.uniform(6, 15) * (1 - abs(x - SIDE / 2) / SIDE), chance.uniform(-4, 4)
                blades.append([(x - 1.3, y), (x + lean, y - tall), (x + 1.3, y)])
            paint.fill(image, paint.both(paint.blurred(_oval(size, 0, floor - 30, SIDE, floor + 12), 3), paint.polygon(size, *blades)),
                       tone)
    # Below the hooves the patch keeps its own soft edge, however its grass or mud is painted over it: the patch fades
    # out at its foot rather than ending in a cut across it, which would stand the figure on a sill.
    edge = ImageChops.lighter(ImageChops.invert(_box(size, 0, floor, SIDE, image.height)), patch.point(lambda level: level * 9 // 10))
    image.putalpha(ImageChops.darker(image.getchannel("A"), ImageChops.lighter(edge, placed)))
    return image


def _legs(image, placed, color, hoof, far_shade=0.35):
    """Legs standing on the ground, each (x, top, bottom, width, far): the far ones darker, set behind, each ending
    in a hoof of its own colour, split at the front."""
    size = image.size
    for x, top, bottom, width, far in sorted(placed, key=lambda leg: not leg[4]):
        leg = paint.polygon(size, _curve([(x - width * 0.55, top), (x + width * 0.55, top), (x + width * 0.42, bottom - 10),
                                          (x - width * 0.42, bottom - 10)], 3))
        tone = darker(color, far_shade) if far else color
        paint.shadow(image, leg, 3, 3, 0.4)
        _lit(image, leg, tone, shade=0.55, light=0.35, soft=5, shine=0.1)
        foot = paint.polygon(size, _curve([(x - width * 0.48, bottom - 14), (x + width * 0.48, bottom - 14),
                                           (x + width * 0.5, bottom), (x - width * 0.56, bottom)], 2))
        _lit(image, foot, darker(hoof, far_shade) if far else hoof, shade=0.5, light=0.4, soft=3, shine=0.25)
        paint.fill(image, paint.stroke(size, 1.5, [(x - width * 0.1, bottom - 8), (x - width * 0.12, bottom)]), INK, 0.6)


PIG_SKIN, PIG_SNOUT, MUD = (246, 168, 178), (236, 128, 146), (128, 88, 56)
MEADOW = (96, 160, 64)


def pig(skin=PIG_SKIN, snout=PIG_SNOUT, ground=MUD):
    """A farm pig standing in profile, turned a little to the light: a round barrel of a body on short legs with
    dark hooves, a broad head with a soft jowl, ears that flop forward over its eye, a snout whose disc shows its
    nostrils, a smile, and a curl of a tail; its pink skin smooth and lit with a sheen along the back."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _legs(image, [(92, 170, 236, 26, True), (200, 168, 234, 26, True), (70, 176, 242, 28, False),
                  (178, 174, 240, 28, False)], skin, (120, 70, 70))
    body = paint.polygon(size, _curve([(70, 78), (140, 58), (212, 66), (246, 104), (248, 150), (222, 190), (150, 204),
                                       (86, 196), (52, 160)], 6))
    head = paint.polygon(size, _curve([(84, 70), (96, 110), (92, 160), (64, 182), (30, 174), (10, 146), (14, 104),
                                       (40, 76)], 5))
    whole = ImageChops.lighter(body, head)
    paint.shadow(image, whole, 6, 5, 0.5)
    _lit(image, whole, skin, shade=0.5, light=0.45, soft=14, shine=0.3)
    # The belly's round in shade, the light along the back, the fold of the neck and the jowl.
    paint.fill(image, paint.both(whole, paint.blurred(_box(size, 40, 176, SIDE, SIDE), 12)), darker(skin, 0.45), 0.45)
    paint.fill(image, paint.both(body, paint.blurred(paint.stroke(size, 14, [(100, 74), (160, 66), (214, 80)]), 10)),
               WHITE, 0.35)
    paint.fill(image, paint.both(whole, paint.blurred(paint.stroke(size, 5, [(96, 84), (104, 130), (94, 176)]), 4)),
               darker(skin, 0.4), 0.45)
    paint.fill(image, paint.both(head, paint.blurred(_oval(size, 26, 140, 80, 182), 8)), darker(skin, 0.3), 0.35)
    # The snout: a disc at the front of the head, lit, with its two nostrils, and the smile under it.
    disc = _oval(size, 0, 112, 30, 156)
    paint.shadow(image, disc, 3, 3, 0.4)
    _lit(image, disc, snout, shade=0.45, light=0.5, soft=5, shine=0.4)
    for top in (120, 138):
        paint.fill(image, paint.blurred(_oval(size, 8, top, 16, top + 10), 1), darker(snout, 0.65), 0.9)
    paint.fill(image, paint.stroke(size, 2.5, [(30, 160), (44, 166), (58, 162)]), darker(skin, 0.65), 0.8)
    # The eye, bright under the ear, and the ears flopping forward, the far one behind.
    creatures._eye(image, (56, 110), 6, (70, 40, 30))
    far_ear = paint.polygon(size, _curve([(74, 76), (92, 44), (104, 80)], 3))
    ear = paint.polygon(size, _curve([(48, 78), (70, 52), (92, 64), (78, 98), (44, 108), (36, 96)], 3))
    paint.fill(image, paint.without(far_ear, whole), darker(skin, 0.35))
    paint.shadow(image, ear, 3, 3, 0.45)
    _lit(image, ear, skin, shade=0.5, light=0.45, soft=5, shine=0.2)
    paint.fill(image, paint.both(ear, paint.blurred(_oval(size, 50, 54, 76, 90), 3)), snout, 0.45)
    # The tail, a curl at the rump.
    tail = paint.stroke(size, 4, _trail([(244, 110), (252, 96), (244, 86), (238, 96), (250, 102)], 4))
    paint.fill(image, tail, darker(skin, 0.2))
    _rim(image, image.getchannel("A"), (255, 236, 230), 0.55, 6)
    return _on_ground(image.crop(image.getbbox()), ground)


WOOL, SHEEP_FACE = (246, 242, 232), (60, 50, 48)


def sheep(wool=WOOL, face=SHEEP_FACE, ground=MEADOW):
    """A sheep standing in profile, turned a little to the light: a deep fleece heaped in curls over its body, a
    dark face long at the nose with a tuft of wool on its brow, ears held out, a gentle eye, and thin dark legs;
    the fleece lit warm on its top and cool in its shade, each curl shaded under and caught by the light above."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _legs(image, [(104, 176, 236, 16, True), (196, 172, 234, 16, True), (86, 180, 242, 17, False),
                  (178, 178, 240, 17, False)], face, darker(face, 0.4))
    # The fleece: curls heaped round the body's outline, one mask, lit as a whole, then each curl shaded below.
    chance = paint._Chance(11)
    curls = []
    for at in range(28):
        angle = 360 * at / 28
        x, y = paint.around((146, 128), 1, angle)
        cx, cy = 146 + (x - 146) * 78, 128 + (y - 128) * 62
        curls.append((cx, cy, 20 + chance.next() * 8))
    curls += [(106 + 28 * k, 110 + 24 * (k % 2), 30) for k in range(4)]
    fleece = ImageChops.lighter(_oval(size, 66, 70, 232, 190),
                                paint.polygon(size, *[[paint.around((x, y), r, a) for a in range(0, 360, 20)] for x, y, r in curls]))
    paint.shadow(image, fleece, 6, 5, 0.45)
    _lit(image, fleece, wool, shade=0.45, light=0.5, soft=14, shine=0.15)
    paint.fill(image, paint.both(fleece, paint.blurred(_box(size, 60, 170, SIDE, SIDE), 12)), (150, 150, 176), 0.45)
    rings = []
    for row, y in enumerate(range(76, 196, 21)):
        for x in range(72 + (row % 2) * 11, 250, 22):
            turn = chance.next() * 120
            rings.append([paint.around((x + chance.next() * 6, y + chance.next() * 6), 8 + chance.next() * 3, turn + a)
                          for a in range(90, 300, 30)])
    lines = paint.stroke(size, 2.4, *rings)
    paint.fill(image, paint.both(fleece, paint.blurred(lines, 1.2)), (150, 146, 172), 0.4)
    paint.fill(image, paint.both(fleece, paint.blurred(paint.shifted(lines, -2, -2), 1.2)), WHITE, 0.55)
    # The face, long and dark, turned a little to the light, with its ears and the tuft on its brow.
    head = paint.polygon(size, _curve([(78, 84), (84, 122), (64, 166), (38, 184), (14, 176), (8, 150), (22, 110),
                                       (48, 82)], 5))
    ears = [paint.polygon(size, _curve([(72, 96), (108, 88), (118, 100), (80, 112)], 3)),
            paint.polygon(size, _curve([(40, 92), (20, 70), (30, 64), (56, 88)], 3))]
    paint.fill(image, paint.without(ears[1], head), darker(face, 0.4))
    paint.shadow(image, head, 4, 4, 0.45)
    _lit(image, head, face, shade=0.45, light=0.45, soft=8, shine=0.25)
    paint.fill(image, paint.both(head, paint.blurred(paint.stroke(size, 6, [(54, 96), (30, 140), (20, 170)]), 5)),
               lighter(face, 0.4), 0.45)
    _lit(image, ears[0], face, shade=0.5, light=0.4, soft=4, shine=0.2)
    paint.fill(image, paint.both(ears[0], _oval(size, 84, 94, 112, 104)), (190, 120, 120), 0.6)
    tuft = paint.polygon(size, *[[paint.around((x, y), r, a) for a in range(0, 360, 30)]
                                 for x, y, r in ((46, 84, 14), (62, 78, 15), (76, 88, 12))])
    _lit(image, tuft, wool, shade=0.4, light=0.5, soft=5, shine=0.2)
    creatures._eye(image, (44, 118), 5, (150, 96, 40))
    paint.fill(image, paint.stroke(size, 2.5, [(14, 156), (20, 160)], [(18, 174), (30, 178)]), INK, 0.7)
    _rim(image, image.getchannel("A"), (230, 240, 255), 0.6, 6)
    return _on_ground(image.crop(image.getbbox()), ground)


COW_HIDE, COW_PATCH, COW_MUZZLE = (248, 246, 240), (40, 34, 40), (240, 176, 170)


def cow(hide=COW_HIDE, patches=COW_PATCH, muzzle=COW_MUZZLE, ground=MEADOW):
    """A dairy cow standing in profile, turned a little to the light: a long deep body white with black patches on
    straight legs and dark hooves, a pink udder, a tail hanging to its tuft, and a head with a black patch round its
    eye, short horns, ears held out and a broad pink muzzle; its hide lit with a sheen and shaded under its belly.
    Without a `ground` it stands on none, as one lifted off the field does."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    _legs(image, [(96, 160, 238, 20, True), (210, 160, 236, 22, True), (78, 164, 244, 21, False),
                  (192, 164, 242, 23, False)], hide, (60, 50, 54), 0.25)
    body = paint.polygon(size, _curve([(70, 70), (150, 62), (226, 64), (250, 90), (248, 150), (230, 180), (160, 184),
                                       (96, 180), (62, 140)], 6))
    udder = paint.polygon(size, _curve([(160, 170), (196, 170), (192, 196), (166, 196)], 3))
    paint.shadow(image, body, 6, 5, 0.5)
    _lit(image, udder, muzzle, shade=0.5, light=0.4, soft=5, shine=0.25)
    _lit(image, body, hide, shade=0.45, light=0.45, soft=14, shine=0.2)
    spots = paint.polygon(size, _curve([(120, 64), (170, 62), (176, 100), (150, 124), (118, 108)], 4),
                          _curve([(196, 110), (232, 100), (248, 130), (238, 160), (206, 150)], 4),
                          _curve([(90, 130), (120, 140), (112, 176), (84, 170)], 4),
                          _curve([(214, 62), (246, 70), (244, 90), (220, 86)], 3))
    patch = paint.both(body, spots)
    _lit(image, patch, patches, shade=0.35, light=0.5, soft=8, shine=0.25)
    paint.fill(image, paint.both(body, paint.blurred(_box(size, 60, 164, SIDE, SIDE), 10)), (120, 120, 150), 0.4)
    # The tail hanging from the rump to its tuft.
    tail = _along(size, _trail([(248, 80), (254, 120), (250, 170)], 4), [6, 5, 5, 4, 4, 4, 4, 4, 4])
    paint.fill(image, tail, darker(hide, 0.3))
    tuft = paint.polygon(size, _curve([(244, 164), (256, 166), (254, 196), (246, 196)], 3))
    _lit(image, tuft, patches, shade=0.3, light=0.4, soft=3, shine=0.2)
    # The head, held out low from the neck, its black patch round the eye and its muzzle broad and pink.
    neck = paint.polygon(size, _curve([(76, 76), (100, 90), (96, 140), (60, 140), (50, 100)], 4))
    head = paint.polygon(size, _curve([(66, 60), (82, 90), (70, 138), (50, 170), (14, 170), (4, 140), (18, 96),
                                       (40, 62)], 5))
    whole = ImageChops.lighter(neck, head)
    paint.shadow(image, whole, 4, 4, 0.45)
    _lit(image, whole, hide, shade=0.45, light=0.45, soft=9, shine=0.2)
    eye_patch = paint.both(head, paint.polygon(size, _curve([(34, 70), (70, 74), (74, 112), (46, 124), (26, 100)], 4)))
    _lit(image, eye_patch, patches, shade=0.3, light=0.5, soft=5, shine=0.3)
    snout = paint.both(head, _oval(size, -2, 132, 58, 176))
    _lit(image, snout, muzzle, shade=0.45, light=0.45, soft=5, shine=0.4)
    for x in (10, 30):
        paint.fill(image, paint.blurred(_oval(size, x, 146, x + 10, 156), 1), darker(muzzle, 0.65), 0.9)
    horns = paint.polygon(size, _curve([(44, 64), (38, 42), (46, 40), (54, 60)], 2), _curve([(64, 62), (70, 40), (78, 44), (72, 64)], 2))
    _lit(image, horns, (240, 226, 196), shade=0.45, light=0.5, soft=3, shine=0.35)
    ears = paint.polygon(size, _curve([(70, 74), (104, 70), (108, 80), (76, 88)], 3), _curve([(30, 76), (4, 70), (6, 80), (28, 88)], 3))
    paint.shadow(image, ears, 2, 2, 0.4)
    _lit(image, ears, hide, shade=0.5, light=0.4, soft=4, shine=0.15)
    paint.fill(image, paint.both(ears, _oval(size, 76, 74, 104, 84)), muzzle, 0.6)
    creatures._eye(image, (50, 100), 6, (70, 44, 30))
    _rim(image, image.getchannel("A"), (236, 244, 255), 0.55, 6)
    return _on_ground(image.crop(image.getbbox()), ground)


STRAW, STRAW_SHADE, TWINE = (240, 196, 92), (176, 120, 44), (150, 44, 40)


def sheaf(straw=STRAW, shade=STRAW_SHADE, twine=TWINE):
    """A sheaf of wheat: stalks bound at their waist with a twist of red twine, fanned out below to a cut foot and
    above to ripe ears, each ear a plait of plump grains with its whiskers, lit gold from the upper left."""
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    waist, middle = (128, 156), SIDE / 2
    stalks, ears, whiskers = [], [], []
    for at in range(9):
        u = (at - 4) / 4
        foot = (middle + u * 50, 252 - abs(u) * 8)
        head = (middle + u * 64, 96 - (1 - abs(u)) * 22 + abs(u) * 22)
        stalks.append([foot, (waist[0] + u * 10, waist[1]), head])
        # The ear: plump grains in pairs up its axis from the stalk's top, leaning out with the stalk.
        dx, dy = head[0] - waist[0], head[1] - waist[1]
        length = (dx * dx + dy * dy) ** 0.5
        ux, uy = dx / length, dy / length
        for step in range(6):
            cx, cy = head[0] + ux * step * 11, head[1] + uy * step * 11
            for side in (-1, 1):
                gx, gy = cx - uy * side * 7, cy + ux * side * 7
                ears.append(_curve([(gx - ux * 9, gy - uy * 9), (gx - uy * side * 6, gy + ux * side * 6),
                                    (gx + ux * 8, gy + uy * 8), (gx + uy * side * 4, gy - ux * side * 4)], 3))
                if step % 2:
                    whiskers.append([(gx + ux * 6, gy + uy * 6), (gx + ux * 24 - uy * side * 9, gy + uy * 24 + ux * side * 9)])
        whiskers.append([(head[0] + ux * 62, head[1] + uy * 62), (head[0] + ux * 80, head[1] + uy * 80)])
    paint.fill(image, paint.stroke(size, 1.6, *whiskers), lighter(straw, 0.2), 0.8)
    shafts = paint.stroke(size, 7, *[_trail(stalk, 5) for stalk in stalks])
    paint.shadow(image, shafts, 3, 3, 0.45)
    _lit(image, shafts, darker(straw, 0.1), shade=0.5, light=0.4, soft=4, shine=0.1)
    paint.fill(image, paint.stroke(size, 1.4, *[[(x - 1.5, y) for x, y in _trail(stalk, 5)] for stalk in stalks]),
               lighter(straw, 0.5), 0.5)
    grains = paint.polygon(size, *ears)
    paint.shadow(image, grains, 3, 3, 0.45)
    _lit(image, grains, straw, shade=0.55, light=0.45, soft=4, shine=0.2)
    paint.fill(image, paint.both(grains, paint.stroke(size, 1, *[[(x + 2, y + 2) for x, y in ear[:4]] for ear in ears])),
               shade, 0.6)
    band = paint.polygon(size, _curve([(waist[0] - 22, waist[1] - 10), (waist[0] + 22, waist[1] - 12),
                                       (waist[0] + 24, waist[1] + 10), (waist[0] - 24, waist[1] + 12)], 3))
    paint.shadow(image, band, 3, 3, 0.5)
    _lit(image, band, twine, shade=0.5, light=0.45, soft=4, shine=0.35)
    paint.fill(image, paint.both(band, paint.stroke(size, 1.5, *[[(waist[0] + k, waist[1] - 14), (waist[0] + k + 8, waist[1] + 14)]
                                                              for k in range(-24, 25, 8)])), darker(twine, 0.5), 0.6)
    _rim(image, image.getchannel("A"), (255, 240, 200), 0.5, 5)
    return image.crop(image.getbbox())


def painted():
    """The farmyard's pictures by the glyphs that the machines name for them; "🐄‍🛸" is the cow that a saucer lifts."""
    return {glyph: _finished(painter) for glyph, painter in
            {"🐖": pig, "🐑": sheep, "🐄": cow, "🐄‍🛸": functools.partial(cow, ground=None), "🌾": sheaf,
             # The pig and the sheep beside Tractor Farm's frame, on no patch of their own: they stand on the
             # scene's ground at its foot, where on a narrow window their patches stood as shelves over the fields.
             "🐖‍🚜": functools.partial(pig, ground=None), "🐑‍🚜": functools.partial(sheep, ground=None)}.items()}
