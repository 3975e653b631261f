"""Creatures of the themes painted from the picture set's own, where a theme wants one in colours or a form that the
set lacks: a dragon of fire where the set's is jade and rose, and its egg, scaled and cracking with the heat inside.
Each is judged at the size of a symbol, and stands about as wide as tall, as the set's pictures do."""

import functools

from PIL import Image

from . import paint, people
from .colors import GOLD, INK, darker, lighter

SIDE = 256  # The set's pictures are this many points square; what is laid below is placed on that grid.
EMBER, FLAME = (196, 34, 22), (255, 176, 40)


def fire_dragon(glyph):
    """The set's dragon (or its head) in a hide of glowing ember, its mane and spines of red flame: the set's is jade
    green with a rose mane, which reads as a festival's dragon rather than a hoard's. Ember stands out on the red
    plates of the machines of fire, where a red hide would sink into them."""
    picture = paint._picture(glyph)
    hide, mane = people._hues(picture, 120, 200, 40), people._hues(picture, 300, 355, 40)
    picture = people._dyed(picture, hide, 24, 0.92, 1.0)
    return people._dyed(picture, mane, 2, 0.9, 0.9)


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


def painted():
    """The creatures above, by the glyph that a machine names for each."""
    return {"🐉‍🔥": functools.partial(fire_dragon, "🐉"), "🐲‍🔥": functools.partial(fire_dragon, "🐲"),
            "🥚‍🔥": dragon_egg}
