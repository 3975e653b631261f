"""Crowns, each its machine's own where the set has one crown for every king: a band of turned metal seen a little from
above, so that its edges curve down at the middle as a ring's front does, the points that rise from it, the stones set
in it and what its points are tipped with, and over some of them a cap of velvet under arches. The shapes are alike,
so one painter draws them all and the differences are its fields: Royal Gambit's chess king's crown closed over
crimson under a cross, the dragon's hoard crown of red gold toothed with rubies on its heap of coins, Slipper Castle's
tiara of silver and glass for a ball, Gem Vault's diadem of platinum set with cut stones, the lion king's of heavy
gold, a rose-gold crown of hearts and rubies, the phoenix's of flames, the raven king's of blackened iron, and the
house's own gold crown that the lobby's VIP honours and the scratch card wear. The pharaoh's is no band of points,
and is drawn apart: the red and white double crown of the tombs' walls, the cobra rearing at its brow."""

import functools
import math

from PIL import Image, ImageChops, ImageOps

from . import gems, paint, people
from .colors import GOLD, INK, WHITE, darker, lighter, mix
from .creatures import _coin
from .people import _ermine, _jewel, _lathe, _oval, _turned_piece

SIDE = 256  # On the set's grid.
RED_GOLD, PLATINUM, SILVER_GILT = (236, 150, 52), (214, 222, 236), (222, 230, 246)
RUBY, SAPPHIRE, EMERALD, GLASS = (214, 24, 48), (36, 74, 200), (24, 160, 90), (176, 226, 255)
ROSE_GOLD, IRON, FIRE_GOLD = (238, 160, 140), (104, 108, 124), (255, 178, 40)
DESHRET, HEDJET = (196, 34, 30), (240, 236, 220)  # The red crown of the north and the white of the south.
LAPIS, CARNELIAN, TURQUOISE, TOPAZ, AMETHYST, FIRE_OPAL = ((30, 58, 168), (214, 58, 28), (40, 190, 180),
                                                          (246, 164, 30), (128, 60, 190), (255, 96, 24))


def _ring(x, middle, half, base, depth):
    """How far down the ring's front a point across it lies: its edge at `base` at the sides, `depth` lower at the
    middle."""
    share = max(0.0, 1 - ((x - middle) / half) ** 2)
    return base + depth * math.sqrt(share)


def _spine(size, points, middle, half, base, depth, heights, shape):
    """The outline of the points over the band: `points` of them, each rising `heights(share)` above the band's top
    edge, where share runs 0 to 1 across; pointed (teeth), rounded (lobes), scrolled (a tiara's filigree) or licking
    up as flames."""
    outline = []
    steps = points * 2
    for step in range(steps + 1):
        x = middle - half + 2 * half * step / steps
        top = _ring(x, middle, half, base, depth)
        if step % 2:  # A point's tip.
            rise = heights((step / steps))
            if shape == "flames":  # A lick of flame, curling to one side and back.
                width, lean = half / points, (1 if step % 4 == 1 else -1)
                outline.append((x - width * 0.75 * lean, top - rise * 0.3))
                outline.append((x - width * 0.45 * lean, top - rise * 0.7))
                outline.append((x + width * 0.3 * lean, top - rise))
                outline.append((x + width * 0.25 * lean, top - rise * 0.62))
                outline.append((x + width * 0.6 * lean, top - rise * 0.3))
            elif shape == "lobes":
                for k in range(7):
                    angle = math.pi * k / 6
                    width = half / points * 0.55
                    outline.append((x - math.cos(angle) * width, top - rise + width - math.sin(angle) * width))
            else:
                outline.append((x, top - rise))
        else:  # Between two points, where they meet the band.
            outline.append((x, top - (heights(step / steps) * 0.28 if shape == "scrolls" else 4)))
    return outline


def crown(metal=GOLD, points=5, rise=64, shape="teeth", peaked=0.0, stones=(RUBY, SAPPHIRE, RUBY), tips=None,
          cap=None, cross=False, ermine=False, hoard=False, cut=None, band=40, half=96, brow=None, fire=None):
    """A crown of `metal` with `points` points `rise` high (taller at the middle by `peaked`, a tiara's rise), in a
    `shape` (teeth, lobes or scrolls), `stones` set along its band as cabochons (or cut stones, `cut` a hue for
    each), its points tipped with `tips` (pearls, "pearl", or a stone's colour), a velvet `cap` under two arches
    with an orb and `cross` over them, an `ermine` rim under the band, and a `hoard` of coins heaped at its foot; its
    band `band` deep and `half` wide from its middle. A `brow` (a picture) rises from the band's front, as a cobra
    at a pharaoh's brow; `fire` of a colour burns from the points down, as the phoenix's fire."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    depth = 18
    band_top = (150 if hoard else 170) + 40 - band
    band_bottom = band_top + band

    def heights(share):
        return rise * (1 + peaked * (1 - abs(share - 0.5) * 2) ** 1.5)

    band = paint.polygon(size, [(middle - half + 2 * half * k / 24, _ring(middle - half + 2 * half * k / 24, middle, half,
                                                                          band_top, depth)) for k in range(25)]
                         + [(middle + half - 2 * half * k / 24, _ring(middle + half - 2 * half * k / 24, middle, half,
                                                                      band_bottom, depth)) for k in range(25)])
    spine = paint.polygon(size, _spine(size, points, middle, half, band_top + 2, depth, heights, shape)
                          + [(middle + half, band_top + 20), (middle - half, band_top + 20)])
    if hoard:  # The heap it stands on, the near coins laid after it.
        glow = paint.blurred(paint.ellipse(size, (10, 150, 10, 0)), 18)
        paint.fill(image, glow, (255, 150, 40), 0.5)
        for x, y, width, tilt in ((40, 214, 66, 0.42), (214, 216, 68, 0.4), (96, 222, 72, 0.38), (160, 224, 74, 0.4)):
            _coin(image, (x, y), width, tilt)
    if cap:
        # Velvet domed behind the points, and two arches of the metal over it to the orb at its top.
        dome = _oval(size, middle - half * 0.86, band_top - rise * 1.55, middle + half * 0.86, band_top + 26)
        paint.shadow(image, dome, 4, 4, 0.45)
        paint.fill(image, dome, paint.radial(size, lighter(cap, 0.25), darker(cap, 0.55)))
        paint.gloss(image, dome, 0.2, 0.4)
        crest = band_top - rise * 1.5
        arches = paint.stroke(size, 13, [(middle - half * 0.8, band_top), (middle - half * 0.74, crest + 36),
                                         (middle - half * 0.4, crest + 6), (middle, crest)],
                              [(middle + half * 0.8, band_top), (middle + half * 0.74, crest + 36),
                               (middle + half * 0.4, crest + 6), (middle, crest)],
                              [(middle, crest), (middle, band_top - 4)])
        paint.shadow(image, arches, 3, 3, 0.5)
        paint.fill(image, arches, _lathe(size, middle - half, middle + half, metal))
        for y in range(round(crest + 16), round(band_top - 8), 16):  # Pearls down the front arch.
            paint.fill(image, _oval(size, middle - 4, y - 4, middle + 4, y + 4),
                       paint.gradient(size, WHITE, (236, 230, 244), (170, 160, 190)))
        orb = _oval(size, middle - 15, crest - 26, middle + 15, crest + 4)
        paint.shadow(image, orb, 3, 3, 0.5)
        paint.fill(image, orb, paint.radial(size, lighter(metal, 0.7), darker(metal, 0.35)))
        if cross:
            beam = paint.rounded(size, 3, (middle - 6, crest - 70, SIDE - middle - 6, SIDE - crest + 20))
            arm = paint.rounded(size, 3, (middle - 20, crest - 56, SIDE - middle - 20, SIDE - crest + 44))
            cross_mask = paint.Image.new("L", size)
            cross_mask.paste(255, mask=beam)
            cross_mask.paste(255, mask=arm)
            paint.shadow(image, cross_mask, 3, 3, 0.5)
            paint.fill(image, cross_mask, _lathe(size, middle - 20, middle + 20, metal))
            _jewel(image, (middle, crest - 44), 5, stones[0])
    paint.shadow(image, spine, 4, 4, 0.5)
    paint.fill(image, spine, _lathe(size, middle - half, middle + half, darker(metal, 0.08)))
    # The inner face of the far points, in shade, seen over the near band's top edge.
    inside = paint.both(spine, paint.polygon(size, [(middle - half * 0.7, band_top), (middle + half * 0.7, band_top),
                                                    (middle + half * 0.9, band_top - rise * 2),
                                                    (middle - half * 0.9, band_top - rise * 2)]))
    if not cap:
        paint.fill(image, paint.both(inside, paint.blurred(paint.shifted(spine, 0, 14), 6)), darker(metal, 0.55), 0.35)
    if fire:  # Fire at the points' tips, fading to the metal where they meet the band.
        tips_up = paint.both(spine, paint.blurred(paint.without(spine, paint.shifted(spine, 0, -rise * 0.45)), 8))
        paint.fill(image, tips_up, paint.gradient(size, lighter(fire, 0.45), fire, darker(fire, 0.2)), 0.85)
    paint.fill(image, paint.without(spine, paint.shifted(spine, -2, 2)), WHITE, 0.45)  # Light along its upper left.
    if shape == "scrolls":
        # The tiara's filigree: its points panes of glass in a frame of silver wire, an open scroll in each.
        panes = paint.both(spine, paint.blurred(paint.without(spine, paint.blurred(paint.without(
            Image.new("L", size, 255), spine), 5).point(lambda level: 255 if level > 8 else 0)), 1))
        paint.fill(image, panes, paint.gradient(size, lighter(GLASS, 0.6), GLASS, mix(GLASS, SAPPHIRE, 0.45)), 0.85)
        for at in range(points):
            x = middle - half + 2 * half * (at + 0.5) / points
            top = _ring(x, middle, half, band_top, depth) - heights((at + 0.5) / points)
            width = half / points * 0.5
            loop = [(x, top + 6), (x - width, top + 20), (x - width * 0.6, top + 40), (x, top + 30),
                    (x + width * 0.6, top + 40), (x + width, top + 20), (x, top + 6)]
            paint.fill(image, paint.stroke(size, 2.5, loop), darker(metal, 0.5), 0.8)
    paint.shadow(image, band, 3, 4, 0.5)
    paint.fill(image, band, _lathe(size, middle - half, middle + half, metal))
    paint.fill(image, paint.without(band, paint.shifted(band, 0, -3)), darker(metal, 0.55), 0.6)  # Its lower edge.
    paint.fill(image, paint.without(band, paint.shifted(band, 0, 3)), WHITE, 0.5)  # Its lit top edge.
    # Beads along the band's edges.
    for edge in (band_top + 5, band_bottom - 5):
        for k in range(1, 16):
            x = middle - half + 2 * half * k / 16
            y = _ring(x, middle, half, edge, depth)
            paint.fill(image, _oval(size, x - 2.5, y - 2.5, x + 2.5, y + 2.5), lighter(metal, 0.6), 0.8)
    if ermine:
        rim = paint.polygon(size, [(middle - half - 6 + (2 * half + 12) * k / 24,
                                    _ring(middle - half - 6 + (2 * half + 12) * k / 24, middle, half + 6,
                                          band_bottom - 6, depth)) for k in range(25)]
                            + [(middle + half + 6 - (2 * half + 12) * k / 24,
                                _ring(middle + half + 6 - (2 * half + 12) * k / 24, middle, half + 6, band_bottom + 18,
                                      depth)) for k in range(25)])
        paint.shadow(image, rim, 3, 3, 0.45)
        spots = [(middle - half + 2 * half * k / 7, _ring(middle - half + 2 * half * k / 7, middle, half,
                                                          band_bottom + 6, depth)) for k in range(1, 7)]
        image.alpha_composite(_ermine(size, rim, spots))
    # The stones of the band, the middle one the greatest.
    count = len(stones)
    for at, color in enumerate(stones):
        x = middle - half + 2 * half * (at + 0.5) / count
        y = _ring(x, middle, half, (band_top + band_bottom) / 2, depth)
        radius = (13 if at == count // 2 else 9) * (1.2 if cut else 1)
        if cut:
            stone = gems.brilliant(cut[at]) if at == count // 2 else gems.step_cut(cut[at])
            side = round(radius * 2.6)
            paint.fill(image, _oval(size, x - radius - 3, y - radius - 3, x + radius + 3, y + radius + 3),
                       paint.metal(size, metal))
            paint.place(image, stone.resize((side, side), Image.LANCZOS), (x, y))
        else:
            _jewel(image, (x, y), radius, color)
    if brow is not None:
        side = round((band_bottom - band_top) * 2)
        picture = brow.copy()
        picture.thumbnail((side, side), Image.LANCZOS)
        paint.place(image, picture, (middle, _ring(middle, middle, half, band_top, depth) - picture.height * 0.42))
    # What tips each point.
    if tips:
        for at in range(points):
            x = middle - half + 2 * half * (at + 0.5) / points
            y = _ring(x, middle, half, band_top + 2, depth) - heights((at + 0.5) / points)
            radius = 8 if at == points // 2 else 6
            if shape == "lobes":
                y += half / points * 0.55
            if tips == "pearl":
                paint.shadow(image, _oval(size, x - radius, y - radius, x + radius, y + radius), 2, 2, 0.4)
                paint.fill(image, _oval(size, x - radius, y - radius, x + radius, y + radius),
                           paint.gradient(size, WHITE, (238, 232, 246), (168, 158, 190)))
            else:
                _jewel(image, (x, y + radius * 0.6), radius, tips)
    # Glints where the light strikes the metal and the stones.
    for x, y, reach in ((middle - half * 0.55, band_top + 10, 14), (middle + 18, band_top - rise * 0.5, 10)):
        paint.fill(image, paint.polygon(size, paint.star_points((x, y), reach, reach * 0.16, 4)), WHITE, 0.9)
    return image.crop(image.getbbox())


def _double_crown():
    """The pharaoh's double crown, turned to the left: the white crown of the south rising tall out of the red crown
    of the north, whose back stands up as a pillar and whose wire curls forward from its front, with a band of gold
    round its foot and the gold cobra rearing at the brow."""
    from .mascots import asp  # Drawn after this file is read: the painters import one another's pieces.
    size = (SIDE, SIDE)
    image = paint.canvas(*size)
    # The red crown's back, standing up behind the white one; the white rising out of the red's front, which wraps
    # round its foot.
    pillar = paint.polygon(size, [(150, 176), (152, 60), (160, 50), (204, 46), (206, 244), (150, 244)])
    white = ImageChops.lighter(_turned_piece(size, 110, [(42, 190), (44, 154), (40, 124), (33, 98), (25, 78),
                                                         (18, 64)]), _oval(size, 94, 34, 126, 68))
    front = paint.polygon(size, [(54, 244), (54, 186), (62, 178), (84, 170), (112, 166), (140, 164), (152, 166),
                                 (202, 166), (202, 244)])
    paint.shadow(image, ImageChops.lighter(ImageChops.lighter(white, pillar), front), 5, 5, 0.55)
    paint.fill(image, pillar, _lathe(size, 150, 206, DESHRET))
    paint.shadow(image, white, 4, 3, 0.45)
    paint.fill(image, white, _lathe(size, 66, 154, HEDJET))
    paint.fill(image, paint.both(white, paint.blurred(paint.stroke(size, 6, [(86, 70), (80, 120), (84, 170)]), 3)),
               WHITE, 0.6)
    paint.shadow(image, front, 3, 3, 0.5)
    paint.fill(image, front, _lathe(size, 54, 202, DESHRET))
    paint.fill(image, paint.both(front, paint.blurred(paint.stroke(size, 5, [(62, 180), (112, 170), (196, 170)]), 3)),
               lighter(DESHRET, 0.6), 0.6)
    # The wire that curls forward from the red crown's front, gold as it is worn on the tombs' walls.
    curl = [(78, 174), (66, 150), (52, 124), (42, 102), (44, 84), (58, 76), (70, 84), (68, 98), (58, 100)]
    paint.shadow(image, paint.stroke(size, 6, curl), 2, 3, 0.5)
    paint.fill(image, paint.stroke(size, 6, curl), paint.metal(size, GOLD))
    band = paint.both(ImageChops.lighter(front, pillar),
                      paint.polygon(size, [(0, 214), (SIDE, 214), (SIDE, 244), (0, 244)]))
    paint.fill(image, band, paint.metal(size, GOLD))
    for x in range(62, 200, 14):
        paint.fill(image, paint.both(band, paint.polygon(size, [(x, 220), (x + 7, 220), (x + 7, 238), (x, 238)])),
                   LAPIS if x // 14 % 2 else CARNELIAN, 0.9)
    paint.gloss(image, band, 0.3, 0.4)
    cobra = paint.fitted(asp(), 92, 92)
    paint.place(image, cobra, (62, 190))
    return image.crop(image.getbbox())


NORSE_PLANKS, EMBER_FIELD = ((38, 70, 140), (228, 220, 196)), (150, 24, 30)


def shield(shape="round", field=NORSE_PLANKS, metal=IRON, emblem="bolt", emblem_color=GOLD, scorched=False):
    """A warrior's shield face on, lit from the upper left, each machine's own where the set has one shield: `round`,
    a shield of the north, its planks painted in turn in the `field`'s colours under an iron rim of rivets and a domed
    boss; `bowl`, a round one beaten from one sheet, its face one colour of `field` under a broad rim of `metal`; or
    `heater`, a knight's, its face one colour of `field` under a rim of `metal`. Across it the `emblem` (a bolt, a
    flame, a lambda, a star or a sun, or none) in paint worn at its edges; `scorched`, the face burnt and torn by three
    claws."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    colours = field if isinstance(field[0], tuple) else (field,)
    if shape == "bowl":
        outline = paint.ellipse(size, 10)
        paint.shadow(image, outline, 6, 6, 0.5)
        inner = paint.ellipse(size, 30)
        people._lit(image, outline, colours[0], shade=0.5, light=0.4, soft=14, shine=0.25)
    elif shape == "round":
        outline = paint.ellipse(size, 10)
        paint.shadow(image, outline, 6, 6, 0.5)
        for index in range(8):  # The planks, each a little lit to its own grain.
            plank = paint.both(outline, people._box(size, 10 + index * 30, 0, 10 + (index + 1) * 30, SIDE))
            people._lit(image, plank, colours[index % len(colours)], shade=0.25, light=0.2, soft=6, shine=0.05)
        seams = paint.stroke(size, 2, *[[(10 + index * 30, 0), (10 + index * 30, SIDE)] for index in range(1, 8)])
        paint.fill(image, paint.both(outline, seams), INK, 0.55)
        inner = paint.ellipse(size, 26)
    else:
        top, point = 20, 246
        points = [(20, top + 6), (middle, top - 4), (SIDE - 20, top + 6), (SIDE - 22, 128), (SIDE - 44, 190),
                  (middle, point), (44, 190), (22, 128)]
        outline = paint.polygon(size, people._curve(points, 6))
        paint.shadow(image, outline, 6, 6, 0.5)
        inner = paint.polygon(size, people._curve([(x + (middle - x) * 0.12, y + (middle - y) * 0.1) for x, y in points], 6))
        people._lit(image, outline, metal, shade=0.5, light=0.5, soft=8, shine=0.3)
        people._lit(image, inner, colours[0], shade=0.5, light=0.35, soft=12, shine=0.15)
    # Dents and the shine of use on the face.
    paint.fill(image, paint.both(inner, paint.blurred(people._oval(size, 40, 30, 130, 110), 24)), WHITE, 0.18)
    if emblem == "bolt":
        bolt = paint.polygon(size, [(150, 28), (96, 124), (130, 126), (98, 228), (170, 110), (134, 108), (172, 28)])
        paint.fill(image, paint.both(inner, bolt), emblem_color, 0.95)
        paint.fill(image, paint.both(paint.both(inner, bolt), paint.shifted(paint.without(bolt, paint.shifted(bolt, 3, 3)), 0, 0)),
                   WHITE, 0.4)
    elif emblem == "flame":
        flame = paint.polygon(size, people._curve([(middle, 50), (middle + 24, 96), (middle + 46, 84), (middle + 44, 140),
                                                   (middle + 24, 186), (middle, 200), (middle - 24, 186),
                                                   (middle - 44, 140), (middle - 46, 84), (middle - 24, 96)], 5))
        paint.fill(image, paint.both(inner, flame), paint.gradient(size, lighter(emblem_color, 0.5), emblem_color,
                                                                   darker(emblem_color, 0.3)), 0.95)
        paint.fill(image, paint.both(inner, paint.without(flame, paint.shifted(flame, 3, 3))), WHITE, 0.45)
    elif emblem == "lambda":
        mark = paint.stroke(size, 26, [(middle - 62, 196), (middle, 62), (middle + 62, 196)])
        paint.fill(image, paint.both(inner, mark), paint.gradient(size, lighter(emblem_color, 0.3), emblem_color,
                                                                  darker(emblem_color, 0.35)), 0.95)
        paint.fill(image, paint.both(inner, paint.without(mark, paint.shifted(mark, 3, 3))), WHITE, 0.35)
    elif emblem in ("star", "sunburst"):
        rays, reach = (5, 0.42) if emblem == "star" else (12, 0.7)
        mark = paint.polygon(size, paint.star_points((middle, middle + 4), 78, 78 * reach, rays))
        paint.fill(image, paint.both(inner, mark), paint.radial(size, lighter(emblem_color, 0.5),
                                                                darker(emblem_color, 0.3)), 0.95)
        paint.fill(image, paint.both(inner, paint.without(mark, paint.shifted(mark, 3, 3))), WHITE, 0.4)
    # Paint worn off along the emblem's edges in flecks.
    chance = paint._Chance(17)
    flecks = functools.reduce(ImageChops.lighter, [_oval(size, x - r, y - r, x + r, y + r) for x, y, r in
                                                   ((30 + chance.next() * 196, 30 + chance.next() * 196, 1 + chance.next() * 3)
                                                    for _ in range(60))])
    paint.fill(image, paint.both(inner, flecks), darker(colours[0], 0.5), 0.5)
    if scorched:
        paint.fill(image, paint.both(inner, paint.blurred(people._oval(size, 60, 150, 250, 300), 30)), INK, 0.55)
        gouges = [[(150 + k * 22, 60 + k * 6), (110 + k * 22, 150 + k * 6), (80 + k * 22, 200 + k * 4)] for k in range(3)]
        paint.fill(image, paint.both(outline, paint.stroke(size, 7, *gouges)), INK, 0.85)
        paint.fill(image, paint.both(outline, paint.stroke(size, 2, *[[(x - 4, y - 2) for x, y in g] for g in gouges])),
                   lighter(metal, 0.5), 0.7)
    if shape in ("round", "bowl"):
        rim = paint.without(outline, inner)
        paint.fill(image, rim, paint.metal(size, metal))
        paint.fill(image, paint.without(rim, paint.shifted(rim, 2, 2)), WHITE, 0.35)
        for angle in range(0, 360, 30):
            x, y = paint.around((middle, middle), 109, angle)
            rivet = _oval(size, x - 5, y - 5, x + 5, y + 5)
            paint.fill(image, rivet, paint.radial(size, lighter(metal, 0.6), darker(metal, 0.4)))
    if shape == "round":
        boss = _oval(size, middle - 32, middle - 32, middle + 32, middle + 32)
        paint.shadow(image, boss, 4, 4, 0.55)
        paint.fill(image, boss, paint.metal(size, metal))
        paint.gloss(image, boss, 0.55, 0.5)
    people._rim(image, image.getchannel("A"), (255, 236, 200), 0.45, 5)
    return image.crop(image.getbbox())


def crystal_ball(glass, mist, stand, vision):
    """A seer's ball of glass on its stand, each machine's own where the set has one ball: the `glass` tinted and
    clouded inside by a `mist` that glows up from its foot, the `vision` floating in it (a crescent `moon`, `stars`, an
    open `eye` or a `ghost`), the glass lit from the upper left with the window caught on it; the `stand` a cup of
    that metal on a stepped foot, clasped by three claws."""
    size, middle = (SIDE, SIDE), SIDE / 2
    image = paint.canvas(*size)
    left, top, right, bottom = 34, 8, 222, 196
    ball = _oval(size, left, top, right, bottom)
    cup = paint.polygon(size, people._curve([(60, 176), (196, 176), (178, 214), (78, 214)], 4))
    foot = paint.polygon(size, people._curve([(78, 210), (178, 210), (204, 244), (52, 244)], 4))
    paint.shadow(image, paint.both(ImageChops.lighter(ball, foot), ImageChops.lighter(ball, foot)), 6, 6, 0.5)
    for part in (foot, cup):
        paint.fill(image, part, paint.metal(size, stand))
    paint.fill(image, paint.without(foot, paint.shifted(foot, 0, 3)), WHITE, 0.4)
    # The glass: dark at its rim, the mist glowing from its foot, clear above.
    sphere = Image.new("RGB", size, darker(glass, 0.6))
    sphere.paste(_glow((right - left, bottom - top), lighter(glass, 0.35), darker(glass, 0.55)), (left, top))
    paint.fill(image, ball, sphere)
    paint.fill(image, paint.both(ball, paint.blurred(_oval(size, 50, 90, 206, 230), 26)), mist, 0.65)
    paint.fill(image, paint.both(ball, paint.blurred(_oval(size, 90, 120, 170, 200), 16)), lighter(mist, 0.5), 0.6)
    chance = paint._Chance(23)
    swirls = [[paint.around((middle, 110), 40 + 30 * chance.next(), angle + k * 24) for k in range(5)]
              for angle in range(0, 360, 72)]
    paint.fill(image, paint.both(ball, paint.blurred(paint.stroke(size, 7, *swirls), 5)), lighter(mist, 0.6), 0.45)
    light = lighter(mist, 0.75)
    if vision == "moon":
        shape = paint.without(_oval(size, 92, 60, 164, 132), _oval(size, 112, 52, 180, 122))
    elif vision == "stars":
        shape = functools.reduce(ImageChops.lighter, [paint.polygon(size, paint.star_points(at, reach, reach * 0.4))
                                                      for at, reach in (((128, 96), 30), ((88, 70), 14),
                                                                        ((168, 72), 12), ((160, 130), 10))])
    elif vision == "eye":
        almond = paint.polygon(size, people._curve([(74, 104), (128, 66), (182, 104), (128, 140)], 5))
        shape = paint.without(almond, _oval(size, 106, 82, 150, 126))
        shape = ImageChops.lighter(shape, _oval(size, 118, 94, 138, 114))
    else:  # "spirit", a ghost: a rounded head over a hem in three tails, two dark eyes.
        outline = [(98, 150), (96, 92)] + [paint.around((128, 92), 32, 180 + k * 30) for k in range(1, 6)] + \
                  [(160, 92), (158, 150), (148, 138), (138, 152), (128, 138), (118, 152), (108, 138)]
        shape = paint.without(paint.polygon(size, people._curve(outline, 3)),
                              ImageChops.lighter(_oval(size, 110, 88, 122, 104), _oval(size, 134, 88, 146, 104)))
    paint.fill(image, paint.blurred(shape, 7), light, 0.7)
    paint.fill(image, shape, light, 0.9)
    # The window caught on the glass, and its glint.
    paint.fill(image, paint.both(ball, paint.without(_oval(size, 52, 22, 168, 124), _oval(size, 64, 36, 188, 150))),
               WHITE, 0.55)
    paint.fill(image, paint.polygon(size, paint.star_points((82, 52), 16, 3, 4)), WHITE, 0.95)
    paint.fill(image, paint.both(ball, paint.without(ball, paint.shifted(ball, 4, -4))), WHITE, 0.3)
    # The claws that clasp the ball.
    for x, lean in ((72, 1), (middle, 0), (184, -1)):
        claw = paint.stroke(size, 11, [(x, 200), (x + lean * 4, 184), (x + lean * 10, 168)])
        paint.fill(image, claw, paint.metal(size, stand))
        paint.fill(image, paint.without(claw, paint.shifted(claw, 2, 2)), WHITE, 0.35)
    people._rim(image, image.getchannel("A"), lighter(mist, 0.5), 0.4, 5)
    return image.crop(image.getbbox())


def _glow(size, inner, outer):
    """A glow from `inner` at its upper left third out to `outer` at its rim, as a lit ball shows."""
    falloff = Image.radial_gradient("L").resize((size[0] * 2, size[1] * 2))
    falloff = falloff.crop((size[0] * 0.62, size[1] * 0.6, size[0] * 1.62, size[1] * 1.6)).resize(size)
    return ImageOps.colorize(falloff, inner, outer)


def painted():
    """Each machine's crown, by the glyph that its row names for it, and the house's own; the shields, and the seers'
    balls."""
    return {
        # The house's crown, worn by the VIP honours and on the scratch card: gold, pointed, tipped with pearls.
        "👑": functools.partial(crown, GOLD, 5, 84, "teeth", 0.4, stones=(SAPPHIRE, RUBY, EMERALD, RUBY, SAPPHIRE),
                               tips="pearl", band=44, half=76),
        "👑‍🏺": people._finished(_double_crown),
        # The lion king's: heavy gold in broad points tipped with gold balls, topaz in its band, on a rim of fur.
        "👑‍🦁": functools.partial(crown, GOLD, 5, 92, "teeth", 0.15, stones=(TOPAZ, RUBY, TOPAZ), tips=TOPAZ,
                                  ermine=True, band=50, half=78),
        # Ruby Hearts': rose gold rounded in lobes over crimson velvet, set and tipped with rubies.
        "👑‍🌹": functools.partial(crown, ROSE_GOLD, 5, 62, "lobes", stones=(RUBY, RUBY, RUBY), tips=RUBY,
                                  cap=(200, 26, 70), band=44, half=80),
        # The phoenix's: its points licking up as flames, burning from gold to fire at their tips, set with fire opals.
        "👑‍🪶": functools.partial(crown, FIRE_GOLD, 5, 96, "flames", 0.5, stones=(FIRE_OPAL, RUBY, FIRE_OPAL),
                                  fire=(255, 86, 20)),
        # The raven king's: blackened iron in tall plain points, set with amethysts and a moonstone.
        "👑‍🌑": functools.partial(crown, IRON, 5, 104, "teeth", 0.0, stones=(AMETHYST, (210, 220, 240), AMETHYST),
                                  tips=AMETHYST, band=40, half=72),
        # The chess king's: closed over crimson velvet under a cross, its rim of ermine, as the king piece wears.
        "👑‍♟️": functools.partial(crown, GOLD, 5, 54, "lobes", stones=(SAPPHIRE, RUBY, EMERALD, RUBY, SAPPHIRE),
                                  tips="pearl", cap=(176, 20, 44), cross=True, ermine=True),
        # The dragon's hoard: red gold toothed in tall points tipped with rubies, great stones in its band, on its gold.
        "👑‍🔥": functools.partial(crown, RED_GOLD, 7, 104, "teeth", 0.3, stones=(EMERALD, RUBY, RUBY, EMERALD),
                                  tips=RUBY, hoard=True),
        # Slipper Castle's tiara for the ball: silver filigree rising to its middle, set with glass and pearls.
        "👑‍🫧": functools.partial(crown, SILVER_GILT, 5, 72, "scrolls", 1.1, stones=(GLASS, (236, 120, 200), GLASS),
                                  tips="pearl", band=26, half=80),
        # Gem Vault's diadem: platinum with low points, set with cut stones round a brilliant.
        "👑‍💎": functools.partial(crown, PLATINUM, 7, 70, "teeth", 0.6, stones=(0, 0, 0, 0, 0),
                                  cut=(142, 350, 200, 350, 142), tips=(90, 170, 255), band=44, half=82),
        # Storm Hammer's shield of the north, blue and white planks under an iron rim, a bolt of gold across it;
        # Ember Hoard's, a knight's of crimson in a bronze rim with a flame on it, burnt and clawed by the dragon.
        "🛡️‍⚡": shield,
        "🛡️‍🔥": functools.partial(shield, "heater", EMBER_FIELD, (200, 130, 60), "flame", (255, 190, 60), scorched=True),
        # Bronze Shields' hoplite's shield, one bowl of bronze under its broad rim, the crimson lambda of its city on it.
        "🛡️‍🏛️": functools.partial(shield, "bowl", (206, 140, 64), (170, 104, 44), "lambda", (178, 22, 26)),
        # Wizard's Vow's elven shield, a knight's of forest green in a silver rim under a white star.
        "🛡️‍🧝": functools.partial(shield, "heater", (30, 110, 62), SILVER_GILT, "star", (236, 244, 255)),
        # Valkyrie Ride's, of white and sky-blue planks under a silver rim, a gold star across it.
        "🛡️‍🪽": functools.partial(shield, "round", ((226, 232, 240), (90, 150, 214)), (190, 200, 220), "star", GOLD),
        # Viking Axes' raider's shield, red and yellow planks under an iron rim, nothing painted over them.
        "🛡️‍⛵": functools.partial(shield, "round", ((184, 30, 30), (236, 186, 40)), IRON, None),
        # Clay Legion's, a knight's shape of fired clay in a bronze rim, a black sun on it.
        "🛡️‍🏺": functools.partial(shield, "heater", (188, 96, 58), (150, 110, 60), "sunburst", (52, 40, 36)),
        # Thunder Drake's, a knight's of dragon green in a silver rim, a silver bolt on it, clawed by the drake.
        "🛡️‍🐲": functools.partial(shield, "heater", (22, 96, 70), (176, 186, 198), "bolt", (214, 224, 236),
                                  scorched=True),
        # Ember Forge's, a bowl of blued steel fresh from the forge, a glowing sun hammered into it.
        "🛡️‍⚒️": functools.partial(shield, "bowl", (64, 70, 92), (150, 96, 60), "sunburst", (255, 120, 30)),
        # Witch's Brew's ball of green glass on black iron, a crescent moon in its swamp mist.
        "🔮‍🧹": functools.partial(crystal_ball, (40, 120, 70), (120, 230, 90), (70, 70, 80), "moon"),
        # Wizard's Vow's of clear blue glass on silver, stars in its mist.
        "🔮‍🧙": functools.partial(crystal_ball, (40, 80, 190), (120, 190, 255), (200, 210, 228), "stars"),
        # Potion Tower's of amethyst on gold, an eye opening in its rose mist.
        "🔮‍🦉": functools.partial(crystal_ball, (110, 40, 170), (250, 120, 210), GOLD, "eye"),
        # Moonlit Manor's of smoked glass on tarnished bronze, a ghost in its pale mist.
        "🔮‍👻": functools.partial(crystal_ball, (40, 36, 72), (120, 150, 220), (130, 100, 70), "spirit"),
    }
