"""The quests' pictures: a medal for each machine on the trail, the panel's tubes and the map's scenery."""

import functools
import math
import random

from content.catalogue import BY_KEY
from content.kit import *

TRAIL = SUNSET


def level_icon(key, size=150):
    """A machine's stop on the trail: its mascot on a medal of its colours, with its title below."""
    machine = BY_KEY[key]
    return art.layered(size, size, art.medal(size, size, machine.palette.mid, GOLD),
                       (art.emoji(size * 0.52, size * 0.52, machine.mascot), 0, size * 0.08),
                       (level_title(key, size), *level_title_at(size)))


def level_title(key, size=150):
    """The machine's title as the medal of its stop, `size` across, letters it."""
    return art.words(size * 0.74, size * 0.14, BY_KEY[key].title.upper(), WHITE)


def level_title_at(size):
    """Where the title stands from the middle of a medal `size` across."""
    return 0, -size * 0.25


@art.painter
def signboard(image, wood=(168, 104, 52)):
    """A stop's board on the trail: planks of lit wood in a darker frame, fixed with brass nails at its corners."""
    size = width, height = image.size
    radius, rim = min(size) * 0.1, min(size) * 0.05
    board = paint.rounded(size, radius, (2, 1, 2, 5))
    paint.shadow(image, board, 3, 4, 0.55)
    paint.fill(image, board, paint.gradient(size, darker(wood, 0.2), darker(wood, 0.45), darker(wood, 0.62)))
    face = paint.rounded(size, radius - rim / 2, (2 + rim, 1 + rim, 2 + rim, 5 + rim))
    paint.fill(image, face, paint.gradient(size, lighter(wood, 0.28), wood, darker(wood, 0.22)))
    # The planks run across, each a shade apart, with a dark seam and a faint grain between them.
    planks = 4
    chance = random.Random(width * 31 + height)
    pitch = (height - 6 - 2 * rim) / planks
    for plank in range(planks):
        top = 1 + rim + plank * pitch
        strip = paint.both(face, paint.rounded(size, 0, (0, top, 0, height - top - pitch)))
        paint.fill(image, strip, lighter(wood, 0.3) if plank % 2 else darker(wood, 0.12), 0.35)
        for _ in range(3):
            y = top + chance.uniform(0.2, 0.8) * pitch
            x = chance.uniform(0.1, 0.5) * width
            grain = paint.stroke(size, 1.5, [(x, y), (x + width * chance.uniform(0.25, 0.45), y + chance.uniform(-2, 2))])
            paint.fill(image, paint.both(face, grain), darker(wood, 0.4), 0.35)
        if plank:
            paint.fill(image, paint.both(face, paint.rounded(size, 0, (0, top - 1.5, 0, height - top - 1.5))),
                       darker(wood, 0.55), 0.8)
    paint.inner_shadow(image, face, 4, 3, 0.45)
    paint.gloss(image, face, 0.22, 0.4)
    for x, y in ((rim * 2.2, rim * 2.2), (width - rim * 2.2, rim * 2.2), (rim * 2.2, height - rim * 2.2 - 4),
                 (width - rim * 2.2, height - rim * 2.2 - 4)):
        nail = paint.ellipse(size, (x - 5, y - 5, width - x - 5, height - y - 5))
        paint.shadow(image, nail, 1, 1, 0.5)
        paint.fill(image, nail, paint.metal(size, GOLD))


# A task's gauge on the machine's panel: a glass tube in a golden rim, which code fills from the bottom.
TUBE, TUBE_RIM = (22, 48), 5


@art.painter
def tube_glass(image):
    """The gauge's empty tube: clear glass in a golden rim, the trail's colour faint in it, a glint down its left
    side and marks at each quarter, so that it reads as a gauge waiting to fill."""
    size = width, height = image.size
    rim = paint.rounded(size, width / 2)
    paint.shadow(image, rim, 2, 2, 0.5)
    paint.fill(image, rim, paint.metal(size, GOLD))
    glass = paint.rounded(size, width / 2 - TUBE_RIM + 1, TUBE_RIM - 1)
    paint.fill(image, glass, paint.gradient(size, darker(TRAIL.dark, 0.3), mix(TRAIL.dark, TRAIL.mid, 0.45)))
    paint.inner_shadow(image, glass, 3, 2)
    paint.fill(image, paint.both(glass, paint.rounded(size, width * 0.1, (width * 0.3, TUBE_RIM + 3, width * 0.55,
                                                                           TUBE_RIM + 3))), WHITE, 0.4)
    for quarter in (1, 2, 3):
        y = TUBE_RIM + (height - 2 * TUBE_RIM) * quarter / 4
        paint.fill(image, paint.rounded(size, 0, (width * 0.62, y - 1, TUBE_RIM + 1, height - y - 1)), CREAM, 0.6)


@art.painter
def tube_fill(image, color=GREEN):
    """What fills the tube: lit from the left, with a glint running its length."""
    size = width, height = image.size
    shape = paint.rounded(size, width / 2)
    across = paint.gradient((height, width), lighter(color, 0.35), color, darker(color, 0.35)).rotate(90, expand=True)
    paint.fill(image, shape, across.transpose(paint.Image.FLIP_LEFT_RIGHT))
    paint.fill(image, paint.rounded(size, width * 0.1, (width * 0.22, 4, width * 0.58, 4)), WHITE, 0.55)
    paint.fill(image, paint.rounded(size, width / 2, (0, 0, 0, height - width)), lighter(color, 0.5), 0.35)


tube_fill(*TUBE).named("Quest_pic_2.png")


# The trail's weather and fields, from the back: a sky with a sun and drifting clouds, a range of snowy mountains, a
# nearer green one in the haze, then rolling hills with patches of field along their crests.
_SKY = (lighter(BLUE, 0.42), lighter(BLUE, 0.62))
_FIELDS = [(232, 204, 112), (156, 212, 92), (122, 166, 66), (186, 224, 120), (222, 176, 86)]


def _cloud(width, chance):
    """A fair-weather cloud: round puffs on a flat foot, white on top and shaded grey-blue underneath."""
    cloud = paint.canvas(width, width * 0.5)
    w, h = cloud.size
    puffs = [(w * chance.uniform(0.22, 0.78), h * chance.uniform(0.45, 0.62), h * chance.uniform(0.2, 0.34))
             for _ in range(6)] + [(w * 0.5, h * 0.42, h * 0.3)]
    shape = paint.polygon(cloud.size, *[[paint.around((x, y), r, angle) for angle in range(0, 360, 15)]
                                        for x, y, r in puffs])
    shape = paint.both(shape, paint.rounded(cloud.size, 0, (0, 0, 0, h * 0.24)))
    paint.fill(cloud, paint.blurred(shape, h * 0.03), paint.gradient(cloud.size, WHITE, WHITE, (206, 220, 240)))
    return cloud


def _hills(image, palette, seed=0, disc_x=None):
    """The country that the trail crosses, painted from the farthest to the nearest; the sun stands at `disc_x`, or
    three tenths of the way across (no further than 900) when none is given."""
    s = scenes.Scenery(image, palette, f"trail/{seed}")
    width, height = size = image.size
    s.fill_sky(*_SKY, lighter(palette.light, 0.62), lighter(palette.light, 0.72))
    s.disc(min(width * 0.3, 900) if disc_x is None else disc_x, height * 0.2, 30, (255, 214, 96), 3.2)
    for index in range(max(2, width // 380)):
        cloud = _cloud(s.chance.uniform(130, 240), s.chance)
        paint.place(image, cloud, (380 * (index + s.chance.uniform(0.1, 0.9)), height * s.chance.uniform(0.12, 0.3)),
                    s.chance.uniform(0.75, 0.95))
    # The far mountains, each peak lit on its sunny face and shaded on the other, capped with snow.
    waves = max(2, width // 560)
    _mountains(image, height * 0.44, height * 0.26, s.chance)
    s.mist(height * 0.44, height * 0.07, 0.35, WHITE)
    near = mix(GREEN, (90, 150, 190), 0.5)
    foothills = s.layer([s.ridge(height * 0.46, height * 0.08, waves + 1, jagged=True, step=150)], near,
                        darker(near, 0.15), rim=lighter(near, 0.5), rim_width=2)
    s.shade(foothills, -1, 0.15)
    s.mist(height * 0.5, height * 0.05, 0.25, WHITE)
    for layer_index, (base, color) in enumerate([(0.42, darker(GREEN, 0.15)), (0.25, GREEN), (0.1, lighter(GREEN, 0.15))]):
        bumps = []
        for step in range(0, width + 80, 40):
            bump = math.sin(step / (190 - 40 * layer_index) + layer_index) * 38 + math.sin(step / 77) * 12
            bumps.append((step, height - (height * base + 60 + bump)))
        hill = paint.polygon(size, [(0, height), *bumps, (width, height)])
        far = mix(color, lighter(BLUE, 0.55), 0.3 - 0.15 * layer_index)
        paint.fill(image, hill, paint.gradient(size, lighter(far, 0.3), far, darker(far, 0.18)))
        if layer_index < 2:
            _fields(image, hill, bumps, s.chance, 0.35 - 0.15 * layer_index)
        paint.fill(image, paint.both(hill, paint.stroke(size, 6, bumps)), lighter(far, 0.55), 0.5)


def _local(points, margin=3):
    """The box around points, on whole pixels, and the points moved into it: a shape is painted on a canvas of its own
    size, which costs far less than one of the whole map."""
    left, top = math.floor(min(x for x, _ in points)) - margin, math.floor(min(y for _, y in points)) - margin
    right, bottom = math.ceil(max(x for x, _ in points)) + margin, math.ceil(max(y for _, y in points)) + margin
    return (left, top, right, bottom), [(x - left, y - top) for x, y in points]


def _mountains(image, foot, rise, chance):
    """A range of peaks along the whole width, standing on `foot`, the tallest `rise` high, in the blue of distance."""
    width, height = image.size
    lit, shaded, snow, snow_shade = (150, 172, 222), (110, 128, 186), (248, 250, 255), (200, 212, 240)
    lit_foot, shaded_foot = (170, 196, 214), (140, 166, 196)
    x = -chance.uniform(0, 120)
    while x < width + 120:
        half = chance.uniform(110, 200)
        tall = rise * chance.uniform(0.5, 1.0)
        apex = (x + chance.uniform(-0.15, 0.15) * half, foot - tall)
        # The snow comes down a third of the way, to a ragged edge; each face keeps its light.
        cap = tall * chance.uniform(0.28, 0.38)
        reach = half * cap / tall
        ragged = [(apex[0] + reach * t, apex[1] + cap * chance.uniform(0.75, 1.1)) for t in (0.6, 0.2, -0.2, -0.6)]
        (left, top, right, bottom), shapes = _local([(x - half, foot + 4), apex, (apex[0], foot + 4), (x + half, foot + 4),
                                                     (apex[0] + reach, apex[1] + cap), *ragged,
                                                     (apex[0] - reach, apex[1] + cap)])
        peak = paint.canvas(right - left, bottom - top)
        size = peak.size
        sunny_side, local_apex, middle, shady_side = shapes[:4]
        # Each face darkens towards the foot as it would on a canvas of the whole map.
        reach_down = (top / height, bottom / height)
        sunny = paint.polygon(size, [sunny_side, local_apex, middle])
        paint.fill(peak, sunny, paint.gradient(size, *[mix(lit, lit_foot, at) for at in reach_down]))
        paint.fill(peak, paint.polygon(size, [middle, local_apex, shady_side]),
                   paint.gradient(size, *[mix(shaded, shaded_foot, at) for at in reach_down]))
        snowcap = paint.polygon(size, [local_apex, *shapes[4:]])
        paint.fill(peak, paint.both(snowcap, sunny), snow)
        paint.fill(peak, paint.without(snowcap, sunny), snow_shade)
        paint.place(image, peak, (left + size[0] / 2, top + size[1] / 2))
        x += half * chance.uniform(0.8, 1.3)


def _fields(image, hill, crest, chance, haze):
    """Patches of crops and meadow laid over a hill just under its crest, furrowed and hedged, paler far away."""
    hedge = mix(darker(GREEN, 0.35), lighter(BLUE, 0.6), haze)
    for x, y in crest[1::3]:
        if chance.random() < 0.45:
            continue
        wide, deep = chance.uniform(90, 200), chance.uniform(26, 52)
        top = y + chance.uniform(10, 30)
        lean = chance.uniform(-30, 30)
        crop = mix(chance.choice(_FIELDS), lighter(BLUE, 0.6), haze)
        corners = [(x, top), (x + wide, top + lean * 0.3), (x + wide + lean, top + deep), (x + lean, top + deep)]
        furrows = [[(x + lean * t, top + deep * t), (x + wide + lean * t, top + lean * 0.3 + deep * t)]
                   for t in (0.2, 0.4, 0.6, 0.8)]
        box, shapes = _local(corners + [point for furrow in furrows for point in furrow])
        corners, furrows = shapes[:4], [shapes[4 + 2 * index:6 + 2 * index] for index in range(4)]
        field = paint.canvas(box[2] - box[0], box[3] - box[1])
        size = field.size
        ground = hill.crop(box)  # Clear where the box reaches past the map.
        patch = paint.both(ground, paint.polygon(size, corners))
        paint.fill(field, patch, paint.gradient(size, lighter(crop, 0.2), crop, darker(crop, 0.12)))
        paint.fill(field, paint.both(patch, paint.stroke(size, 2, *furrows)), darker(crop, 0.25), 0.5)
        paint.fill(field, paint.both(ground, paint.stroke(size, 4, [*corners, corners[0]])), hedge, 0.8)
        paint.place(image, field, (box[0] + size[0] / 2, box[1] + size[1] / 2))


# What stands on the hills, by kind: mostly trees, with bushes, flowers, mushrooms, rocks and a farm or two between.
_GROVE = ["🌳", "🌲", "🌳", "🌲", "🌳~34", "🌳~18", "🌲", "🌳~56", "🌳~140"]
_EVERGREEN = ["🌳", "🌲"]  # The edges of the view, which frame it and should not draw the eye.
_UNDERGROWTH = ["🌼", "🌷", "🍄", "🌿", "🪨", "🌻", "🌸", "🍀", "🌾", "🪻", "🪵"]
_FARM = ["🏡", "🐑", "🐄", "🐎", "🛖", "🐑", "⛺", "🦌", "🐇"]


@functools.cache
def _figure(glyph, size, flip, haze):
    """One of the pictures that stand on the hills, at a size rounded to 4 points, so that the many of a map share a few."""
    picture = art.emoji(size, size, glyph).image()
    if flip:
        picture = picture.transpose(paint.Image.FLIP_LEFT_RIGHT)
    if haze:
        alpha = picture.getchannel("A")
        picture = paint.Image.blend(picture.convert("RGB"), paint.Image.new("RGB", picture.size, lighter(BLUE, 0.6)),
                                    haze).convert("RGBA")
        picture.putalpha(alpha)
    ground = paint.canvas(round(size * 0.9), round(size * 0.26))
    paint.fill(ground, paint.blurred(paint.ellipse(ground.size, (size * 0.08, size * 0.05, size * 0.08, size * 0.05)),
                                     size * 0.04), INK, 0.35)
    return picture, ground


def _standing(image, glyph, x, foot, size, flip, haze):
    """A picture standing on the ground at `foot`, with its shadow under it, the farther ones paler in the haze."""
    size = max(8, round(size / 4) * 4)
    picture, ground = _figure(glyph, size, flip, haze)
    paint.place(image, ground, (x + size * 0.06, foot))
    paint.place(image, picture, (x, foot - size * 0.44))


def _scatter(image, rows, clear=lambda x, y: True, seed=7):
    """Groves and their undergrowth in rows from the farthest to the nearest (each a foot's height, a size and its
    haze), spaced at random so that no two stretches read alike, and kept off what `clear` forbids."""
    chance = random.Random(seed)
    width = image.size[0]
    for foot, size, haze in rows:
        x = chance.uniform(0, size)
        while x < width + size:
            if chance.random() < 0.35:
                x += size * chance.uniform(1.2, 2.6)  # A clearing.
                continue
            farm = chance.random() < 0.06
            for _ in range(1 if farm else chance.randint(1, 4)):
                glyph = chance.choice(_FARM if farm else _GROVE)
                grown = size * chance.uniform(0.8, 1.2) * (0.75 if farm else 1)
                y = foot + chance.uniform(-size * 0.12, size * 0.12)
                if clear(x, y):
                    _standing(image, glyph, x, y, round(grown), chance.random() < 0.5, haze)
                    if chance.random() < 0.5:
                        low = round(size * chance.uniform(0.3, 0.45))
                        tuft_x = x + chance.choice((-1, 1)) * grown * 0.45
                        if clear(tuft_x, y + size * 0.08):
                            _standing(image, chance.choice(_UNDERGROWTH), tuft_x, y + size * 0.08, low, False, haze)
                x += grown * chance.uniform(0.45, 0.75)
            x += size * chance.uniform(0.2, 0.8)


@painter
def map_ground(image, palette, map_height):
    """The ground around the map's view: the trail's sky and hills go on to the window's edges, at the heights that
    they have on the map (`map_height` high, standing on the window's foot), with trees in front. It is lit as the
    map is, with no vignette, so that the map's view shows no edge."""
    width, height = image.size
    paint.fill(image, paint.rounded(image.size, 0), _SKY[0])
    hills = paint.canvas(width, map_height)
    _hills(hills, palette)
    image.alpha_composite(hills, (0, height - map_height))
    _scatter(image, [(height - 14, 42, 0)], seed=3)


@painter
def trail_map(image, stops, palette):
    """Rolling hills under a sky, with a winding dirt road through `stops` (x, y from the bottom left)."""
    width, height = image.size
    size = image.size
    # The sun stands over the widest stretch of road between two stops, clear of the markers that bob over them, a
    # little before its middle: a window of 1024 that opens on the stop before it shows it clear of the edge trees.
    between = max(zip(stops[1:-1], stops[2:-1]), key=lambda pair: pair[1][0] - pair[0][0], default=None)
    _hills(image, palette, disc_x=between and between[0][0] + 0.4 * (between[1][0] - between[0][0]))
    # The road, drawn as a thick brown line with a lighter middle, then dashes.
    points = [(x, height - y) for x, y in stops]
    path = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for step in range(1, 13):
            t = step / 12
            path.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + math.sin(t * math.pi) * 26))
    paint.fill(image, paint.stroke(size, 46, path), darker(COPPER, 0.35))
    paint.fill(image, paint.stroke(size, 34, path), lighter(COPPER, 0.35))
    dashes = [path[index:index + 2] for index in range(0, len(path) - 1, 2)]
    paint.fill(image, paint.stroke(size, 5, *dashes), CREAM, 0.8)
    # Groves along the hills, smaller and paler towards the far ones, away from the road and its stops.
    near_road = [point for point in path[::2]]

    def clear(x, y, margin=0):
        return all(abs(x - px) > 70 + margin or abs(y - py) > 90 + margin / 2 for px, py in near_road) and \
            all(abs(x - px) > 150 + margin or abs(y - py) > 170 + margin / 2 for px, py in points)

    # Ponds in the clearings between the stops, with reeds at their ends.
    chance = random.Random(f"ponds/{width}")
    for x in range(500, width - 300, 620):
        x, y = x + chance.uniform(-120, 120), height * chance.uniform(0.7, 0.9)
        if clear(x, y, 60):
            wide = chance.uniform(120, 180)
            _pond(image, x, y, wide)
            for end in (-1, 1):
                _standing(image, chance.choice(["🌿", "🌾", "🪨"]), x + end * wide * 0.48, y + 6, 30, end > 0, 0)

    _scatter(image, [(height * 0.44, 40, 0.35), (height * 0.58, 48, 0.2), (height * 0.68, 56, 0.1), (height * 0.78, 64, 0),
                     (height * 0.88, 72, 0)], clear, seed=width)


def _pond(image, x, y, wide):
    """Still water in a grassy bank, the sky mirrored in it and a glint across it."""
    deep = wide * 0.3
    pond = paint.canvas(wide + 16, deep + 16)
    size = pond.size
    paint.fill(pond, paint.ellipse(size), darker(GREEN, 0.25), 0.55)
    water = paint.ellipse(size, (8, 6, 8, 10))
    paint.fill(pond, water, paint.gradient(size, lighter(BLUE, 0.25), lighter(BLUE, 0.55), lighter(BLUE, 0.2)))
    paint.inner_shadow(pond, water, 3, 3, 0.35)
    glints = [[(wide * 0.3, deep * 0.45), (wide * 0.5, deep * 0.45)], [(wide * 0.58, deep * 0.7), (wide * 0.72, deep * 0.7)]]
    paint.fill(pond, paint.both(water, paint.stroke(size, 3, *glints)), WHITE, 0.7)
    paint.place(image, pond, (x, y))


@painter
def map_edge(image, side):
    """A column of trees along one side of the window ("left" or "right"), standing in front of the map's view, whose
    edge some 50 points in from the window's they hide: the map reads as a clearing seen between them."""
    width, height = image.size
    # From the foot of the window to just under the top bar; each row a little further in than the last one up.
    chance = random.Random(side)
    for y in range(136, height - 20, 50):
        size = round(chance.uniform(82, 104))
        inward = chance.uniform(18, 40)
        x = inward if side == "left" else width - inward
        _standing(image, chance.choice(_EVERGREEN), x, y + size * 0.44, size, chance.random() < 0.5, 0)



@painter
def trail_view(image, palette):
    """A glimpse of the trail for the quest's invitation: the map's hills and winding road at half their size, seen
    through a window of polished gold."""
    width, height = size = image.size
    inset = 7
    view = trail_map(2 * (width - 2 * inset), 2 * (height - 2 * inset),
                     ((-40, height * 0.5), (width * 0.55, height * 0.95), (width * 1.15, height * 0.5),
                      (width * 1.8, height * 1.05), (width * 2.2, height * 1.0)), palette).image()
    view = view.resize((width - 2 * inset, height - 2 * inset), paint.Image.LANCZOS)
    glass = paint.rounded(size, 18, inset)
    paint.shadow(image, paint.rounded(size, 24), 5, 5, 0.55)
    paint.fill(image, paint.rounded(size, 24), paint.metal(size, GOLD))
    framed = paint.canvas(*size)
    framed.paste(view, (inset, inset))
    paint.fill(image, glass, framed)
    paint.inner_shadow(image, glass, 6, 3, 0.6)
    paint.gloss(image, paint.without(paint.rounded(size, 24), glass), 0.4, 0.3)


@art.painter
def bookmark(image, color=ORANGE):
    """The task panel's tab: a ribbon hung from the panel's top edge like a book's marker, lit down its length, with
    a golden stitch inside its edge and a notch cut into its foot."""
    size = width, height = image.size
    notch = width * 0.55
    outline = [(0, 0), (width, 0), (width, height), (width / 2, height - notch), (0, height)]
    ribbon = paint.polygon(size, outline)
    paint.shadow(image, ribbon, 2, 2, 0.5)
    across = paint.gradient((height, width), darker(color, 0.35), lighter(color, 0.25), color, darker(color, 0.3))
    paint.fill(image, ribbon, across.transpose(paint.Image.ROTATE_90).transpose(paint.Image.FLIP_TOP_BOTTOM))
    stitch = [(3.5, 0), (3.5, height - 5), (width / 2, height - notch - 4), (width - 3.5, height - 5), (width - 3.5, 0)]
    paint.fill(image, paint.both(ribbon, paint.stroke(size, 1.5, stitch)), GOLD, 0.85)
