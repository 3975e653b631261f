"""The pictures of the machine screen: its bars, its cabinet and its reels."""

import functools
import math

from content.kit import art, paint, people, regalia, titles
from content.kit.colors import CREAM, GOLD, INK, WHITE, darker, lighter, mix

from . import pillars
from .cabinets import (BOARD_ARCH, BODY_LIFT, CREST_WIDTH, CROWN_RISE, FIGURE_FLANKS, FLYING, LINTEL_ARCH, PILLARS,
                       SHOULDER, STEP_SPAN, STEP_WIDTH, TOWER, TOWER_STEP)


@art.painter
def level_glint(image, color=CREAM):
    """The light that flares where the experience bar's filling ends. It passes under the bar's percentage, so it is
    a soft round shine with four broad, short rays: a hairline of light in a gap between two figures reads as a
    stroke of the text ("50/.0%")."""
    size = width, height = image.size
    centre, radius = (width / 2, height / 2), min(size) / 2
    paint.fill(image, paint.falloff(size, 1.6), color, 0.85)
    rays = paint.polygon(size, paint.star_points(centre, radius * 0.8, radius * 0.4, 4))
    paint.fill(image, paint.both(rays, paint.falloff(size, 0.9)), lighter(color, 0.6), 0.8)
    paint.fill(image, paint.falloff(size, 4), lighter(color, 0.8))


@art.painter
def bar(image, palette, hangs):
    """A bar across the window, with a metal edge towards the reels: below if it `hangs`, else above."""
    size = width, height = image.size
    whole = paint.rounded(size, 0)
    shades = (mix(palette.mid, palette.dark, 0.25), mix(palette.mid, palette.dark, 0.7), darker(palette.dark, 0.3))
    paint.fill(image, whole, paint.gradient(size, *shades))
    paint.fill(image, paint.falloff((width, height * 3), 1.4).crop((0, height, width, 2 * height)), palette.light, 0.22)
    paint.gloss(image, whole, 0.12, 0.5)
    for thickness, color in ((6, darker(GOLD, 0.7)), (4, darker(GOLD, 0.25)), (2, lighter(GOLD, 0.55))):
        inset = (0, height - thickness, 0, 0) if hangs else (0, 0, 0, height - thickness)
        paint.fill(image, paint.rounded(size, 0, inset), color)


# The reels' backing, by what stands around them: boards in a frame of wood, courses of stone in one of stone, iron
# or marble, scales in jade, silver and ice, stripes in candy, and in neon no more than the grid of tubes that its drum
# already shows; a scene of water shows waves whatever its frame; the rest, the metals and lapis, a fretwork of
# diamonds.
WATER_SCENES = {"deep", "sea", "reef", "river", "lotus", "nile", "headland"}
# A wood of tall trees shows ivy climbing its drum, whatever its frame, where boards read as a plain plank wall.
IVY_SCENES = {"woods"}
_BACKINGS = {"wood": "boards", "stone": "courses", "iron": "courses", "marble": "courses", "jade": "scales",
             "silver": "scales", "ice": "scales", "candy": "stripes", "neon": "glow"}


def backing_of(material, scene=None):
    """The pattern that a reel's drum shows faintly through it (`_BACKINGS`)."""
    if scene in IVY_SCENES:
        return "ivy"
    return "waves" if scene in WATER_SCENES else _BACKINGS.get(material, "fretwork")


def _backing(size, kind):
    """The mask of a drum's pattern, at full strength; the drum lays it faintly."""
    width, height = size
    if kind == "boards":  # Boards across the drum, their joints dark and their grain in long streaks.
        pitch = 40
        return paint.polygon(size, *[[(0, y), (width, y), (width, y + 3), (0, y + 3)] for y in range(pitch, height, pitch)])
    if kind == "courses":  # Courses of dressed stone, each block's joint half a block from the one under it.
        pitch, block = 40, 60
        shapes = [[(0, y), (width, y), (width, y + 2.5), (0, y + 2.5)] for y in range(pitch, height, pitch)]
        for row, y in enumerate(range(0, height, pitch)):
            shapes += [[(x, y), (x + 2.5, y), (x + 2.5, y + pitch), (x, y + pitch)]
                       for x in range(-(row % 2) * block // 2 + block // 2, width, block)]
        return paint.polygon(size, *shapes)
    if kind == "glow":
        return paint.Image.new("L", size)
    if kind == "ivy":  # Stems of ivy winding down the drum, a leaf of three points off each bend, turn and turn about.
        pitch, step = 64, 26
        stems, leaves = [], []
        for column, x in enumerate(range(pitch // 2, width + pitch // 2, pitch)):
            phase = column * 1.7
            stems.append([(x + 9 * math.sin(y / step + phase), y) for y in range(-8, height + 9, 4)])
            for index, y in enumerate(range(step // 2, height, step)):
                side = 1 if index % 2 else -1
                root = (x + 9 * math.sin(y / step + phase), y)
                tip = (root[0] + side * 15, y - 5)
                leaves.append([root, (root[0] + side * 6, y - 8), (tip[0] - side * 2, tip[1] - 6), tip,
                               (tip[0] - side * 1, y + 4), (root[0] + side * 6, y + 5)])
        return paint.ImageChops.lighter(paint.stroke(size, 1.8, *stems), paint.polygon(size, *leaves))
    if kind == "stripes":  # Bands on the slant, as a stick of candy is wound.
        return paint.polygon(size, *[[(0, y), (width, y - width * 0.6), (width, y - width * 0.6 + 12), (0, y + 12)]
                                     for y in range(0, height + width, 36)])
    if kind in ("waves", "scales"):  # Rows of arcs, each row set half an arc over from the one above it.
        pitch = 30 if kind == "waves" else 36
        rise = pitch * (0.42 if kind == "waves" else 0.6)
        paths = []
        for row, y in enumerate(range(0, height + pitch, int(rise))):
            start = -(row % 2) * pitch / 2
            for index in range(int(width / pitch) + 2):
                left = start + index * pitch
                paths.append([(left + pitch * step / 12, y - rise * 0.9 * math.sin(math.pi * step / 12))
                              for step in range(13)])
        return paint.stroke(size, 2.2, *paths)
    # Fretwork: a lattice of diamonds, a stud where their lines cross.
    pitch = 45
    paths, studs = [], []
    for offset in range(-height, width + height, pitch):
        paths += [[(offset, 0), (offset + height, height)], [(offset, 0), (offset - height, height)]]
    for row, y in enumerate(range(0, height + pitch, pitch // 2)):
        for x in range(-(row % 2) * pitch // 2, width + pitch, pitch):
            studs.append([(x - 3, y), (x, y - 3), (x + 3, y), (x, y + 3)])
    return paint.ImageChops.lighter(paint.stroke(size, 1.6, *paths), paint.polygon(size, *studs))


@art.painter
def reel(image, palette, material=None):
    """A reel's drum, lit across its middle: brighter in a frame of a bright material, and with wood, stone and neon
    showing faintly through it."""
    size = width, height = image.size
    bright = material in ("ice", "silver", "candy", "jade", "marble")
    edge, middle = darker(palette.dark, 0.45 if bright else 0.6), mix(palette.dark, palette.mid, 0.55 if bright else 0.3)
    shape = paint.rounded(size, 8)
    paint.fill(image, shape, paint.gradient(size, edge, mix(edge, middle, 0.75), middle, mix(edge, middle, 0.75), edge))
    if material in ("wood", "stone"):
        paint.fill(image, shape, paint.material(size, material), 0.14)
    elif material == "neon":
        grid = paint.polygon(size, *[[(x, 0), (x + 1.5, 0), (x + 1.5, height), (x, height)] for x in range(0, width, 24)],
                             *[[(0, y), (width, y), (width, y + 1.5), (0, y + 1.5)] for y in range(0, height, 24)])
        paint.fill(image, paint.both(shape, grid), palette.light, 0.12)
    light = paint.falloff((width * 2, height), 1.5).crop((width // 2, 0, width // 2 + width, height))
    paint.fill(image, paint.both(shape, light), palette.light, 0.12)
    paint.inner_shadow(image, shape, 6, 0, 0.7)


@art.painter(colors=256)
def reel_backing(image, kind):
    """What a reel's drum shows through it, laid over the drum in light and shade of no colour of its own, so that one
    picture serves every machine of its `kind` (`backing_of`): its pattern, and a thin line of light down each side.
    The drum's lit middle stays as it is, where the card letters must stand out from it."""
    size = width, height = image.size
    shape = paint.rounded(size, 8)
    pattern = paint.both(shape, _backing(size, kind))
    if kind in ("boards", "courses"):  # Joints sink into the drum; the edge under each catches its light.
        paint.fill(image, paint.shifted(pattern, 0, 3), WHITE, 0.08)
        paint.fill(image, pattern, INK, 0.45)
    else:
        paint.fill(image, pattern, WHITE, 0.11)
    rims = paint.polygon(size, [(3, 8), (5, 8), (5, height - 8), (3, height - 8)],
                         [(width - 5, 8), (width - 3, 8), (width - 3, height - 8), (width - 5, height - 8)])
    paint.fill(image, rims, WHITE, 0.2)


ROUND_TILES = ("rounded", "circle", "arch", "shield", "taiji")  # Their machines' frames have round corners; the rest are cut.


def _outline(size, inset, radius, cut):
    """A frame's outline `inset` from the edge: rounded, or with its corners cut off."""
    if not cut:
        return paint.rounded(size, max(0, radius - inset), inset)
    width, height, corner = size[0] - inset, size[1] - inset, max(2, radius * 0.9 - inset * 0.4)
    return paint.polygon(size, [(inset + corner, inset), (width - corner, inset), (width, inset + corner),
                                (width, height - corner), (width - corner, height), (inset + corner, height),
                                (inset, height - corner), (inset, inset + corner)])


def top_edge(size, body, lift, inset, x):
    """The height of a frame's or cabinet's top edge, `inset` within it, at `x`: `lift` over its corners at the middle
    of an arch, the raised top of shoulders, the top of a tower, or its corners' own height on a box and between
    towers."""
    width = size[0]
    if body == "arched":
        span = width / 2
        radius = (span ** 2 + lift ** 2) / (2 * lift)  # Of the circle through both upper corners and the crown.
        return radius - math.sqrt(max(0.0, (radius - inset) ** 2 - (x - span) ** 2))
    if body == "shouldered":
        reach = max(0.0, SHOULDER - min(x, width - x))  # Into the rounded shoulder, from the raised top's end.
        return inset + SHOULDER - math.sqrt(max(0.0, (SHOULDER - inset) ** 2 - reach ** 2)) if reach else inset
    if body == "domed":  # Half an ellipse over the corners' height, the inner ones within the outer.
        across = min(1.0, abs(x - width / 2) / max(1.0, width / 2 - inset))
        return lift - (lift - inset) * math.sqrt(1 - across ** 2)
    if body == "peaked":  # Each slope `inset` square to itself.
        slope = lift / (width / 2)
        return lift * abs(x - width / 2) / (width / 2) + inset * math.sqrt(1 + slope ** 2)
    if body == "stepped":  # Its steps eased in and out; each inset as far square to the step as on the flat.
        def stepped(at):
            along = min(1.0, max(0.0, (abs(at - width / 2) - width * STEP_SPAN / 2) / STEP_WIDTH + 0.5))
            return lift * along * along * (3 - 2 * along)
        slope = (stepped(x + 0.5) - stepped(x - 0.5))
        return stepped(x) + inset * math.sqrt(1 + slope ** 2)
    if body == "towered":  # Square towers over the corners, each inset as far within them as the box's top.
        down = min(1.0, max(0.0, (min(x, width - x) - (TOWER - inset)) / TOWER_STEP))
        return inset + lift * down * down * (3 - 2 * down)
    return lift + inset


def _body_outline(size, inset, radius, cut, body="box", lift=0):
    """The outline `inset` from the edge of a frame or a cabinet in its family's `body` (`cabinets.BODIES`), its
    top `lift` over its upper corners: the box's outline under the lifted top, which spans from side to side."""
    if not lift:
        return _outline(size, inset, radius, cut)
    width, height = size
    outline = paint.Image.new("L", size)
    outline.paste(_outline((width, height - lift), inset, radius, cut), (0, lift))
    foot = lift + inset + max(radius, SHOULDER)  # Low enough to cover the box's upper corners.
    steps = [inset + (width - 2 * inset) * index / 96 for index in range(97)]
    top = paint.polygon(size, [(inset, foot), *((x, top_edge(size, body, lift, inset, x)) for x in steps),
                               (width - inset, foot)])
    return paint.ImageChops.lighter(outline, top)


def _cut(look):
    return look.tile not in ROUND_TILES


@art.painter
def cabinet(image, palette, margin, look, shape="plain", rise=0, body="box"):
    """What stands behind the reels, and shows between them; its shadow fills the `margin`. Its family's outline
    stands `rise` points over the frame's top, at the top of the picture; the cabinet's own top follows the frame's
    `body`."""
    size, tone = image.size, paint.material_color(look.frame, palette.light)
    lift = BODY_LIFT[body]
    outline = paint.Image.new("L", size)
    outline.paste(_body_outline((size[0], size[1] - rise + lift), margin, 26 + margin, _cut(look), body, lift),
                  (0, rise - lift))
    body = outline
    crown = _cabinet_top(size, shape, margin, rise + margin, rise)
    outline = paint.ImageChops.lighter(body, crown)
    paint.shadow(image, outline, margin / 2.6, margin / 4, 0.75)
    paint.fill(image, outline, paint.gradient(size, darker(tone, 0.8), darker(tone, 0.3), darker(tone, 0.8)))
    if not rise:
        return
    # The outline's own edge in the frame's material, round a face as dark as the cabinet's.
    paint.fill(image, crown, paint.material(size, look.frame, palette.light))
    # Worn in by six points all round, on the band that the outline takes alone: six small steps cost far less than
    # one large one, and the band far less than the whole picture.
    band = crown.crop((0, 0, size[0], min(size[1], rise + margin + 20)))
    for _ in range(6):
        band = band.filter(paint.ImageFilter.MinFilter(3))
    inner = paint.Image.new("L", size)
    inner.paste(paint.blurred(band, 0.8), (0, 0))
    paint.fill(image, inner, paint.gradient(size, darker(tone, 0.55), darker(palette.dark, 0.3)))
    light = paint.Image.new("L", size)
    light.paste(paint.falloff((size[0], rise * 2), 1.2), (0, margin - rise // 2))
    paint.fill(image, paint.both(inner, light), palette.light, 0.18)
    paint.inner_shadow(image, inner, 3, 2, 0.5)
    if shape == "peaks":  # Snow on the highest peaks.
        paint.fill(image, paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (margin + rise * 0.45)))), WHITE, 0.85)
    if shape == "hearts":  # Red hearts over the band that they stand on.
        hearts = paint.both(inner, paint.rounded(size, 0, (0, 0, 0, size[1] - (rise + margin - 8))))
        paint.fill(image, hearts, paint.gradient(size, (255, 120, 150), (220, 40, 80), (150, 20, 50)), 0.9)
    if shape == "tusks":  # Ivory, where the ridge keeps the frame's material.
        paint.fill(image, paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (margin + rise * 0.6)))),
                   paint.gradient(size, lighter(CREAM, 0.3), CREAM, mix(CREAM, (200, 170, 120), 0.6)), 0.95)
    if shape == "sunrise":  # Its rays in the sun's light, above the band that they rise from.
        rays = paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (rise + margin - 8))))
        sunlight = mix(palette.light, GOLD, 0.6)
        paint.fill(image, rays, paint.gradient(size, lighter(sunlight, 0.55), sunlight, darker(sunlight, 0.2)), 0.9)
    if shape == "mesas":  # Red rock above the band that the buttes stand on, its layers in darker bands.
        rock = paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (rise + margin - 8))))
        ochre = mix((196, 92, 44), palette.light, 0.15)
        paint.fill(image, rock, paint.gradient(size, lighter(ochre, 0.35), ochre, darker(ochre, 0.35)), 0.92)
        layers = [[(0, y), (size[0], y)] for y in (margin + rise * t for t in (0.3, 0.52, 0.72))]
        paint.fill(image, paint.both(rock, paint.stroke(size, 2.5, *layers)), darker(ochre, 0.45), 0.55)
    if shape == "waves":  # Sea in the waves, and foam on their crests.
        paint.fill(image, inner, paint.gradient(size, lighter(palette.light, 0.4), palette.mid, darker(palette.mid, 0.3)), 0.75)
        paint.fill(image, paint.without(crown, paint.shifted(crown, 0, 6)), WHITE, 0.7)
    if shape == "shells":  # The ribs of each shell, fanning from its foot.
        for x, radius in _shells(size, margin, rise):
            ribs = [[(x, rise + margin), paint.around((x, rise + margin), radius * 0.92, angle)]
                    for angle in range(-72, 73, 24)]
            paint.fill(image, paint.both(inner, paint.stroke(size, 3, *ribs)), lighter(tone, 0.2), 0.7)
    if shape == "rainbow":  # Its bands, red outermost, within the rim; then the clouds at its feet.
        left, right, base = margin, size[0] - margin, rise + margin
        for band, color in enumerate(_RAINBOW):
            stripe = paint.without(_arch(size, left, right, margin, base, 5 + band * _RAINBOW_BAND),
                                   _arch(size, left, right, margin, base, 5 + (band + 1) * _RAINBOW_BAND))
            paint.fill(image, paint.both(stripe, crown), color)
        clouds = paint.Image.new("L", size)
        for puff in _rainbow_clouds(size, left, right, base, rise):
            clouds = paint.ImageChops.lighter(clouds, puff)
        paint.shadow(image, clouds, 3, 2, 0.35)
        paint.fill(image, clouds, paint.gradient(size, WHITE, lighter(palette.light, 0.7)))
        paint.gloss(image, clouds, 0.3, 0.5)
    left, right, base = margin, size[0] - margin, rise + margin
    above = paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (base - rise * 0.22))))  # Over the ledge.
    if shape == "awning":  # Its stripes, white and the theme's light by turns, each ending in a scallop.
        eave, pitch = base - rise * 0.32, 26
        for index, x in enumerate(range(round(left), round(right), pitch)):
            stripe = paint.ImageChops.lighter(
                paint.rounded(size, 0, (x, margin, size[0] - x - pitch, size[1] - eave)),
                paint.ellipse(size, (x, eave - pitch / 2, size[0] - x - pitch, size[1] - eave - pitch / 2)))
            color = WHITE if index % 2 else mix(palette.light, (255, 80, 150), 0.5)
            paint.fill(image, paint.both(crown, stripe), paint.gradient(size, darker(color, 0.25), color, lighter(color, 0.3)))
        paint.fill(image, paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (margin + rise * 0.25)))), INK, 0.18)
        paint.gloss(image, crown, 0.22, 0.4)
    if shape == "coral":  # The coral's own colours, and the light on its branches.
        coral = mix((250, 112, 96), palette.light, 0.2)
        paint.fill(image, above, paint.gradient(size, lighter(coral, 0.35), coral, darker(coral, 0.35)))
        paint.gloss(image, above, 0.3, 0.5)
    if shape == "runestones":  # Whole stones, each with its rune lit, and the storm's light in the splits.
        paint.fill(image, above, paint.material(size, look.frame, palette.light))
        paint.fill(image, paint.both(above, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
        runes, glow = [], mix(palette.light, (150, 210, 255), 0.6)
        for x, y, half in _runestones(left, right, margin, base):
            high = base - rise * 0.2 - y
            runes += [[(x - half * 0.15, y + high * 0.2), (x - half * 0.15, y + high * 0.85)],
                      [(x - half * 0.15, y + high * 0.32), (x + half * 0.35, y + high * 0.46), (x - half * 0.15, y + high * 0.6)]]
        lit = paint.both(above, paint.stroke(size, 2.5, *runes))
        paint.fill(image, paint.blurred(lit, 3), glow, 0.9)
        paint.fill(image, lit, lighter(glow, 0.6))
        cracks = paint.stroke(size, 2, *_cracks(left, right, margin, base))
        paint.fill(image, paint.blurred(cracks, 4), glow, 0.9)
        paint.fill(image, paint.both(cracks, above), WHITE, 0.9)
    if shape == "gate":  # Wrought iron, and a curl between each pair of bars on its rails.
        iron = (70, 66, 78)
        paint.fill(image, above, paint.gradient(size, lighter(iron, 0.35), iron, darker(iron, 0.5)))
        bars = _gate_bars(left, right, margin, base, rise)
        for (x0, _), (x1, _) in zip(bars[::2], bars[1::2]):
            x, y = (x0 + x1) / 2, base - rise * 0.47
            ring = paint.without(paint.ellipse(size, (x - 6, y - 6, size[0] - x - 6, size[1] - y - 6)),
                                 paint.ellipse(size, (x - 3.5, y - 3.5, size[0] - x - 3.5, size[1] - y - 3.5)))
            paint.fill(image, ring, iron)
        paint.gloss(image, above, 0.25, 0.3)
    if shape == "chequer":  # Ivory and ebony squares by turns, in ranks and files.
        cell = rise / 4
        for column in range(math.ceil((right - left) / cell)):
            for row in range(1, 5):
                x, y = left + column * cell, base - row * cell
                square = paint.both(crown, paint.rounded(size, 0, (x, y, size[0] - x - cell, size[1] - y - cell)))
                color = (236, 226, 204) if (column + row) % 2 else (44, 34, 52)
                paint.fill(image, square, paint.gradient(size, lighter(color, 0.2), color, darker(color, 0.2)))
        paint.gloss(image, crown, 0.2, 0.5)
    if shape == "pediment":  # The tympanum's face in shade, and a row of gold dentils under the cornice.
        paint.fill(image, inner, paint.gradient(size, darker(tone, 0.35), darker(tone, 0.15)), 0.6)
        gold, eave = paint.material_color("gold"), margin + rise * 0.7
        dentils = [[(x, eave + 3), (x, eave + 8)] for x in range(round(margin + 8), round(size[0] - margin - 8), 9)]
        paint.fill(image, paint.stroke(size, 3.5, *dentils), paint.metal(size, gold), 0.9)
        paint.fill(image, paint.stroke(size, 2, [(margin, eave), (size[0] - margin, eave)]), paint.metal(size, gold))
    if shape == "petals":  # Each petal blushes pink towards its tip.
        tips = paint.both(crown, paint.rounded(size, 0, (0, 0, 0, size[1] - (margin + rise * 0.55))))
        paint.fill(image, tips, (244, 150, 186), 0.75)
    if shape == "turrets":  # Cream towers with their windows, blue roofs, pink ribbons, and a garland along the wall.
        roof, ribbon = (82, 112, 214), mix(palette.light, (255, 120, 180), 0.6)
        for x, half, wall, tip, sign in _turrets(left, right, margin, base, rise):
            body = paint.both(crown, paint.rounded(size, 3, (x - half, wall, size[0] - x - half, size[1] - base)))
            paint.fill(image, body, paint.gradient(size, lighter(CREAM, 0.3), CREAM, darker(CREAM, 0.2)))
            window = paint.rounded(size, 4, (x - 3.5, wall + 9, size[0] - x - 3.5, size[1] - wall - 22))
            paint.fill(image, window, (60, 40, 90))
            cone = paint.polygon(size, [(x - half - 6, wall + 3), (x, tip), (x + half + 6, wall + 3)])
            paint.fill(image, cone, paint.gradient(size, lighter(roof, 0.4), roof, darker(roof, 0.35)))
            paint.fill(image, paint.both(cone, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.3)
            paint.fill(image, paint.polygon(size, _streamer(x, tip, sign)), paint.gradient(size, lighter(ribbon, 0.3), ribbon))
        inner_left, inner_right = left + (right - left) * 0.12 + 16, left + (right - left) * 0.88 - 16
        swags, count = [], 8
        for index in range(count):
            x0 = inner_left + (inner_right - inner_left) * index / count
            x1 = inner_left + (inner_right - inner_left) * (index + 1) / count
            y = base - rise * 0.28 + 4
            swags.append([(x0 + (x1 - x0) * k / 8, y + 7 * math.sin(math.pi * k / 8)) for k in range(9)])
        paint.fill(image, paint.stroke(size, 3.5, *swags), ribbon)
        for index in range(count + 1):
            x = inner_left + (inner_right - inner_left) * index / count
            paint.fill(image, paint.polygon(size, [(x - 6, base - rise * 0.28), (x, base - rise * 0.28 + 4),
                                                   (x - 6, base - rise * 0.28 + 8)],
                                            [(x + 6, base - rise * 0.28), (x, base - rise * 0.28 + 4),
                                             (x + 6, base - rise * 0.28 + 8)]), darker(ribbon, 0.2))
    if shape in ("vault", "marquee"):
        # Rivets along a vault's front, bulbs along a marquee's board.
        piece = _ornament("rivets" if shape == "vault" else "bulbs", 16 if shape == "vault" else 22, palette, tone)
        top, left, right = margin + 9, margin + size[0] * 0.14, size[0] - margin - size[0] * 0.14
        if shape == "vault":  # Down each pillar.
            for x in (margin + (size[0] - 2 * margin) * t for t in (0.04, 0.12, 0.88, 0.96)):
                for y in range(round(margin + 9), round(rise + margin), 18):
                    paint.place(image, piece, (x, y))
            return
        count = max(2, round((right - left) / 34))
        for index in range(count + 1):
            paint.place(image, piece, (left + (right - left) * index / count, top))


def _cabinet_top(size, shape, margin, base, rise):
    """The mask of what a cabinet's outline raises over the frame, whose top edge is at `base`: it reaches down into
    the body, which covers its foot."""
    if not rise or shape == "plain":
        return paint.Image.new("L", size)
    left, right, top, foot = margin, size[0] - margin, base - rise, base + 12
    width = right - left

    def at(t):
        return left + width * t

    def edge(points):
        return paint.polygon(size, [(left, foot), *points, (right, foot)])

    if shape == "dome":
        steps = [index / 48 for index in range(49)]
        return edge([(at(t), base - rise * max(0.0, 1 - abs(2 * t - 1) ** 6) ** 0.5) for t in steps])
    if shape == "crown":
        # Its points rise towards its ends, where they stand clear of the banner in its middle.
        low, points = base - rise * 0.22, []
        for index in range(17):
            t = 0.04 + 0.92 * index / 16
            height = base - (base - top) * (0.55 + 0.45 * abs(2 * t - 1))
            points.append((at(t), height if index % 2 == 0 else low))
        mask = edge([(left, low + 6), *points, (right, low + 6)])
        for x, y in points[::2]:  # A pearl on each point.
            mask = paint.ImageChops.lighter(mask, paint.ellipse(size, (x - 9, y - 12, size[0] - x - 9, size[1] - y - 6)))
        return mask
    if shape == "spires":
        low = base - rise * 0.3
        points = [(left, low)]
        for t in (0.03, 0.26, 0.74, 0.97):
            x = at(t)
            points += [(x - 24, low), (x - 13, low - 10), (x, top), (x + 13, low - 10), (x + 24, low)]
        return edge([*points, (right, low)])
    if shape == "vault":
        # A bank's front: a pillar at each end raised over a lower middle, in which the banner stands, so that the
        # pillars show beside any title.
        shoulder = base - rise * 0.5
        return edge([(left, top), (at(0.16), top), (at(0.18), shoulder), (at(0.82), shoulder), (at(0.84), top),
                     (right, top)])
    if shape == "steps":
        return _stepped(size, left, right, base, rise, foot)
    if shape == "cloud":
        mask, count = paint.rounded(size, 6, (left, base - rise * 0.45, size[0] - right, size[1] - foot)), 11
        for index in range(count):
            t = index / (count - 1)
            radius = rise * (0.5 + 0.22 * (1 - abs(2 * t - 1)) + 0.08 * (index % 2))
            x, y = at(0.04 + 0.92 * t), base - radius * 0.9
            mask = paint.ImageChops.lighter(mask, paint.ellipse(size, (x - radius, y - radius, size[0] - x - radius,
                                                                       size[1] - y - radius)))
        return mask
    if shape == "marquee":
        return paint.ImageChops.lighter(edge([(left, base - 6), (right, base - 6)]),
                                        paint.rounded(size, 14, (at(0.05), top, size[0] - at(0.95), size[1] - foot)))
    if shape == "shells":
        mask = edge([(left, base - 8), (right, base - 8)])
        for x, radius in _shells(size, margin, rise):
            mask = paint.ImageChops.lighter(mask, paint.slice_of(size, -90, 90, (x - radius, base - radius - 4,
                                                                                 size[0] - x - radius, size[1] - base - radius + 4)))
        return mask
    if shape == "pediment":
        # A temple's low triangular roof over a cornice that runs the frame's width and stands out past it.
        eave = base - rise * 0.3
        cornice = paint.rounded(size, 2, (left - 4, eave, size[0] - right - 4, size[1] - foot))
        return paint.ImageChops.lighter(cornice, edge([(left + 6, eave), (at(0.5), top), (right - 6, eave)]))
    if shape == "petals":
        # A lotus's petals side by side along the top, pointed, the tallest at the ends: a low band between them,
        # behind the banner and the pools, where none would show.
        low, points, count = base - rise * 0.2, [(left, base - rise * 0.2)], 7
        for index in (0, 1, count - 2, count - 1):
            t0, t1 = index / count, (index + 1) / count
            reach = (base - top) * (0.5 + 0.5 * abs(t0 + t1 - 1))
            x0, x1, middle = at(t0), at(t1), at((t0 + t1) / 2)
            points += [(x0, low), (x0 + (x1 - x0) * 0.1, low - reach * 0.55), (middle, low - reach + rise * 0.2),
                       (x1 - (x1 - x0) * 0.1, low - reach * 0.55), (x1, low)]
        return edge([*points, (right, low)])
    if shape == "gable":
        # A hall's roof, its ridge over the banner, and at each end two beams crossed over the eaves.
        eave = base - rise * 0.3
        mask = edge([(left, eave), (at(0.5), top + rise * 0.2), (right, eave)])
        beams = []
        for t, sign in ((0.05, 1), (0.95, -1)):
            x = at(t)
            beams += [[(x - sign * 30, base + 4), (x + sign * 14, top)], [(x + sign * 30, base + 4), (x - sign * 14, top)]]
        return paint.ImageChops.lighter(mask, paint.stroke(size, 13, *beams))
    if shape == "spines":
        # A dragon's back: hooked spines that grow towards the ends and lean away from the middle.
        low, points = base - rise * 0.18, [(left, base - rise * 0.18)]
        for index in range(11):
            t = 0.03 + 0.94 * index / 10
            sign = -1 if t < 0.5 else 1
            reach = (base - top) * (0.45 + 0.55 * abs(2 * t - 1))
            x = at(t)
            tip = (x + sign * 14, base - reach)
            # The side towards the middle bows out, the side away from it in, so that each spine hooks outwards.
            bow = [(x - sign * 2, low - reach * 0.5)]
            points += [(x - 19, low), *(bow if sign > 0 else []), tip, *([] if sign > 0 else bow), (x + 19, low)]
        return edge([*points, (right, low)])
    if shape == "facets":
        # Cut stones stood on end in a row, the taller and the smaller by turns.
        low, points = base - rise * 0.2, [(left, base - rise * 0.2)]
        for index in range(11):
            t = 0.04 + 0.92 * index / 10
            high = (base - top) * (1.0 if index % 2 == 0 else 0.72)
            x, half = at(t), 24 if index % 2 == 0 else 18
            points += [(x - half, low), (x - half * 0.62, base - high * 0.66), (x, base - high),
                       (x + half * 0.62, base - high * 0.66), (x + half, low)]
        return edge([*points, (right, low)])
    if shape == "sunrise":
        # The long and short rays of a sun rising behind the banner, reaching to the ends.
        centre, rays = (at(0.5), base + rise * 0.6), []
        for index, angle in enumerate(range(-84, 85, 7)):
            reach = min((base - top + rise * 0.6) / max(math.cos(math.radians(angle)), 0.05),
                        width / 2 / max(abs(math.sin(math.radians(angle))), 0.05)) * (1 if index % 2 == 0 else 0.8)
            rays.append([centre, paint.around(centre, reach, angle - 2.2), paint.around(centre, reach, angle + 2.2)])
        mask = paint.ImageChops.lighter(edge([(left, base - 8), (right, base - 8)]), paint.polygon(size, *rays))
        return paint.both(mask, paint.rounded(size, 0, (left, top, size[0] - right, 0)))
    if shape == "waves":
        # Waves that break towards the middle from both ends, each crest curled over towards it.
        points, count = [], 14
        curls = paint.Image.new("L", size)
        for index in range(count * 16 + 1):
            t = index / (count * 16)
            phase = (t * count) % 1 if t < 0.5 else 1 - (t * count) % 1
            points.append((at(t), base - rise * (0.12 + 0.7 * phase ** 1.6)))
        for index in range(count):
            t = (index + 1) / count if index < count / 2 else index / count
            radius = rise * 0.16
            x = at(min(max(t, 0.03), 0.97)) + (-radius if t < 0.5 else radius)
            y = base - rise * 0.82 + radius * 0.4
            curls = paint.ImageChops.lighter(curls, paint.ellipse(size, (x - radius, y - radius, size[0] - x - radius,
                                                                          size[1] - y - radius)))
        return paint.ImageChops.lighter(edge(points), curls)
    if shape == "peaks":
        # A mountain range, its peaks the higher towards the ends; snow lies on the highest (`cabinet`).
        low, points = base - rise * 0.2, [(left, base - rise * 0.2)]
        for t, high in ((0.05, 1.0), (0.15, 0.72), (0.26, 0.5), (0.74, 0.5), (0.85, 0.72), (0.95, 1.0)):
            x, reach = at(t), (base - top) * high
            points += [(x - 36, low), (x - 14, base - reach * 0.62), (x, base - reach), (x + 10, base - reach * 0.8),
                       (x + 36, low)]
        return edge([*points, (right, low)])
    if shape == "mesas":
        # Buttes of red rock, flat-topped and steep-sided, the higher towards the ends, where they stand clear of the
        # banner in the middle.
        low, points = base - rise * 0.18, [(left, base - rise * 0.18)]
        for t, high, half in ((0.06, 1.0, 40), (0.19, 0.64, 26), (0.81, 0.64, 26), (0.94, 1.0, 40)):
            x, y = at(t), base - (base - top) * high
            points += [(x - half - 12, low), (x - half, y + 8), (x - half + 5, y), (x + half - 5, y), (x + half, y + 8),
                       (x + half + 12, low)]
        return edge([*points, (right, low)])
    if shape == "battlements":
        # A castle's wall, its merlons in a row, and a tower at each end raised over it with merlons of its own.
        wall = base - rise * 0.42
        mask = edge([(left, wall), (right, wall)])
        teeth = []
        for index in range(15):
            x = at(0.12 + 0.76 * index / 14)
            teeth.append(paint.rounded(size, 1, (x - 9, wall - rise * 0.2, size[0] - x - 9, size[1] - wall - 2)))
        for t in (0.05, 0.95):
            x = at(t)
            teeth.append(paint.rounded(size, 2, (x - 30, top + rise * 0.2, size[0] - x - 30, size[1] - foot)))
            for dx in (-24, 0, 24):
                teeth.append(paint.rounded(size, 1, (x + dx - 7, top, size[0] - x - dx - 7, size[1] - top - rise * 0.22)))
        for tooth in teeth:
            mask = paint.ImageChops.lighter(mask, tooth)
        return mask
    if shape == "hearts":
        # A row of hearts standing on the top, the larger and smaller by turns, the largest at the ends.
        mask = edge([(left, base - 8), (right, base - 8)])
        for index in range(9):
            t = 0.04 + 0.92 * index / 8
            radius = rise * (0.24 if index % 2 == 0 else 0.18) * (1 + 0.25 * abs(2 * t - 1))
            x, y = at(t), base - 6 - radius * 2.2
            for dx in (-radius * 0.7, radius * 0.7):
                mask = paint.ImageChops.lighter(mask, paint.ellipse(size, (x + dx - radius, y - radius,
                                                                           size[0] - x - dx - radius, size[1] - y - radius)))
            mask = paint.ImageChops.lighter(mask, paint.polygon(size, [(x - radius * 1.62, y + radius * 0.4),
                                                                       (x + radius * 1.62, y + radius * 0.4),
                                                                       (x, base - 4)]))
        return mask
    if shape == "tusks":
        # A low ridge of hide, and at each end a great tusk rising and curving in over it: a crescent between two
        # quarter ellipses, which meet at its point.
        mask = edge([(left, base - rise * 0.25), (at(0.5), base - rise * 0.35), (right, base - rise * 0.25)])
        high, reach = base - top, width * 0.13

        def box(x0, y0, x1, y1):  # As the painters take it: inset from each edge.
            return x0, y0, size[0] - x1, size[1] - y1

        for x, sign in ((left + 4, 1), (right - 4, -1)):
            def span(near, far):  # From `near` to `far` points in from the end.
                return sorted((x + sign * near, x + sign * far))
            outer = paint.ellipse(size, box(span(0, 2 * reach)[0], top, span(0, 2 * reach)[1], base + high))
            inner = paint.ellipse(size, box(span(30, 2 * reach + 60)[0], top + 6, span(30, 2 * reach + 60)[1], base + high))
            quarter = paint.rounded(size, 0, box(span(0, reach + 40)[0], top, span(0, reach + 40)[1], base + 4))
            mask = paint.ImageChops.lighter(mask, paint.both(paint.without(outer, inner), quarter))
        return mask
    if shape == "rainbow":
        # A rainbow's arch from one end of the frame to the other, each foot standing in a cloud.
        mask = paint.ImageChops.lighter(edge([(left, base - 8), (right, base - 8)]),
                                        paint.both(_arch(size, left, right, top, base, 0),
                                                   paint.rounded(size, 0, (0, 0, 0, size[1] - foot))))
        for puff in _rainbow_clouds(size, left, right, base, rise):
            mask = paint.ImageChops.lighter(mask, puff)
        return mask
    if shape == "awning":
        # A sweet shop's striped awning: its roof sloping up from the ends to a flat ridge, its valance hanging in a
        # scallop under each stripe (`cabinet`).
        eave = base - rise * 0.32
        return edge([(left, eave), (at(0.07), top + rise * 0.1), (at(0.93), top + rise * 0.1), (right, eave)])
    if shape == "coral":
        # A reef along the top: a low ledge of rock, and branching coral that grows the taller towards the ends,
        # where it stands clear of the title.
        mask = edge([(left, base - rise * 0.22), (right, base - rise * 0.22)])
        for width_of, branch in _coral(size, left, right, top, base, rise):
            mask = paint.ImageChops.lighter(mask, paint.stroke(size, width_of, branch))
        return mask
    if shape == "runestones":
        # Standing stones, the tallest at the ends, each cut with a rune; the storm has split the two at the ends.
        mask = edge([(left, base - rise * 0.2), (right, base - rise * 0.2)])
        for x, y, half in _runestones(left, right, top, base):
            mask = paint.ImageChops.lighter(mask, paint.polygon(size, [
                (x - half, foot), (x - half, y + 12), (x - half * 0.55, y + 2), (x + half * 0.35, y),
                (x + half, y + 10), (x + half, foot)]))
        return paint.without(mask, paint.stroke(size, 3, *_cracks(left, right, top, base)))
    if shape == "gate":
        # A manor's wrought-iron gate: spear-tipped bars on two rails, their tops swooping up to a pillar at each
        # end under its pointed cap.
        mask = edge([(left, base - rise * 0.16), (right, base - rise * 0.16)])
        bars, tips = [], []
        for x, y in _gate_bars(left, right, top, base, rise):
            bars.append([(x, foot), (x, y)])
            tips.append([(x - 5, y + 2), (x, y - 9), (x + 5, y + 2)])
        rails = [[(left, y), (right, y)] for y in (base - rise * 0.34, base - rise * 0.6)]
        mask = paint.ImageChops.lighter(mask, paint.stroke(size, 3.5, *bars, *rails))
        mask = paint.ImageChops.lighter(mask, paint.polygon(size, *tips))
        for x in (at(0.025), at(0.975)):
            mask = paint.ImageChops.lighter(mask, paint.polygon(size, [(x - 15, foot), (x - 15, top + 16), (x, top),
                                                                        (x + 15, top + 16), (x + 15, foot)]))
        return mask
    if shape == "chequer":
        # A chessboard's edge: a rank of squares along the top, and at each end files of squares stepping up
        # towards the ends, where they stand clear of the title (`cabinet` lays their colours).
        cell = rise / 4
        mask = edge([(left, base - cell), (right, base - cell)])
        for files, height in ((range(0, 3), 4), (range(3, 5), 3), (range(5, 7), 2)):
            for index in files:
                for x in (left + index * cell, right - (index + 1) * cell):
                    mask = paint.ImageChops.lighter(mask, paint.rounded(size, 0, (x, base - height * cell,
                                                                                   size[0] - x - cell, size[1] - foot)))
        return mask
    if shape == "turrets":
        # A fairytale castle: at each end a slender round tower under a tall pointed roof, a smaller one inside it,
        # a low wall between them, and a ribbon streaming from each roof's point.
        mask = edge([(left, base - rise * 0.28), (right, base - rise * 0.28)])
        for x, half, wall, tip, sign in _turrets(left, right, top, base, rise):
            mask = paint.ImageChops.lighter(mask, paint.rounded(size, 3, (x - half, wall, size[0] - x - half,
                                                                           size[1] - foot)))
            mask = paint.ImageChops.lighter(mask, paint.polygon(size, [(x - half - 6, wall + 3), (x, tip),
                                                                        (x + half + 6, wall + 3)]))
            mask = paint.ImageChops.lighter(mask, paint.polygon(size, _streamer(x, tip, sign)))
        return mask
    raise ValueError(f"no cabinet of the shape {shape!r}")


def _coral(size, left, right, top, base, rise):
    """The branches of the coral on a reef's top, as (width, path): a trunk that forks twice, the taller towards the
    ends, each leaning away from the middle."""
    branches = []
    for t, high in ((0.025, 1.0), (0.085, 0.82), (0.145, 0.64), (0.205, 0.46), (0.795, 0.46), (0.855, 0.64),
                    (0.915, 0.82), (0.975, 1.0)):
        x, reach, sign = left + (right - left) * t, (base - top - 4) * high, -1 if t < 0.5 else 1
        foot, fork = base - rise * 0.15, base - rise * 0.15 - reach * 0.42
        branches += [(13, [(x, foot), (x, fork), (x + sign * 8, base - reach)]),
                     (10, [(x, fork), (x - sign * 15, fork - reach * 0.3), (x - sign * 17, base - reach * 0.82)]),
                     (8, [(x, fork + reach * 0.12), (x + sign * 19, fork - reach * 0.1), (x + sign * 23, fork - reach * 0.34)])]
    return branches


def _runestones(left, right, top, base):
    """The standing stones on a storm hall's top, as (middle, top, half width)."""
    width = right - left
    return [(left + width * t, base - (base - top) * high, half)
            for t, high, half in ((0.035, 1.0, 32), (0.125, 0.78, 27), (0.21, 0.56, 22), (0.79, 0.56, 22),
                                  (0.875, 0.78, 27), (0.965, 1.0, 32))]


def _cracks(left, right, top, base):
    """The jagged splits that lightning struck down the tallest stones."""
    cracks = []
    for x, y, half in _runestones(left, right, top, base)[::5]:
        cracks.append([(x + half * 0.1, y), (x - half * 0.3, y + (base - y) * 0.3), (x + half * 0.25, y + (base - y) * 0.5),
                       (x - half * 0.15, y + (base - y) * 0.78), (x + half * 0.1, base)])
    return cracks


def _gate_bars(left, right, top, base, rise):
    """The tops of a gate's bars: low in the middle, behind the title, swooping up towards the pillars."""
    bars, count = [], 40
    for index in range(1, count):
        t = index / count
        bars.append((left + (right - left) * t, base - rise * (0.5 + 0.42 * abs(2 * t - 1) ** 2.2)))
    return bars


def _turrets(left, right, top, base, rise):
    """A fairytale castle's towers on the top, as (middle, half width, wall's top, roof's point, the side it is on)."""
    width = right - left
    return [(left + width * t, half, base - rise * wall, top + rise * tip, -1 if t < 0.5 else 1)
            for t, half, wall, tip in ((0.04, 20, 0.5, 0.14), (0.12, 14, 0.36, 0.38), (0.88, 14, 0.36, 0.38),
                                       (0.96, 20, 0.5, 0.14))]


def _streamer(x, tip, sign):
    """A ribbon flying outwards from a roof's point, in two waves to a forked end."""
    return [(x, tip), (x + sign * 10, tip - 8), (x + sign * 20, tip - 3), (x + sign * 30, tip - 10),
            (x + sign * 26, tip - 4), (x + sign * 31, tip + 1), (x + sign * 20, tip + 3), (x + sign * 10, tip - 2),
            (x, tip + 4)]


_RAINBOW = ((236, 64, 72), (250, 144, 48), (255, 214, 64), (92, 200, 96), (64, 150, 240), (150, 96, 220))
_RAINBOW_BAND = 7  # Points a band, at the arch's crown; at its feet each is half as wide again.


def _arch(size, left, right, top, base, inset):
    """The mask of an ellipse whose upper half is an arch standing on `base` from `left` to `right` and rising to
    `top`, drawn `inset` points inside it."""
    high = base - top - inset
    return paint.ellipse(size, (left + inset * 1.5, base - high, size[0] - right + inset * 1.5, size[1] - base - high))


def _rainbow_clouds(size, left, right, base, rise):
    """The puffs of the clouds that a rainbow's feet stand in, one cloud at each end."""
    puffs = []
    for end, sign in ((left, 1), (right, -1)):
        for reach, radius, lift in ((0.02, 0.42, 0.25), (0.07, 0.55, 0.45), (0.12, 0.4, 0.2)):
            x, y, radius = end + sign * (right - left) * reach, base - rise * lift, rise * radius
            puffs.append(paint.ellipse(size, (x - radius, y - radius, size[0] - x - radius, size[1] - y - radius)))
    return puffs


def _shells(size, margin, rise, count=9):
    """Where each scallop shell stands along the cabinet's top, and its reach: the larger and smaller by turns."""
    width = size[0] - 2 * margin
    return [(margin + width * (0.04 + 0.92 * index / (count - 1)), rise * (0.9 if index % 2 == 0 else 0.7))
            for index in range(count)]


def _stepped(size, left, right, base, rise, foot):
    """Three steps, each narrower and higher than the one below it."""
    width, mask = right - left, paint.Image.new("L", size)
    for step, inset in enumerate((0.0, 0.1, 0.22)):
        top = base - rise * (step + 1) / 3
        mask = paint.ImageChops.lighter(mask, paint.rounded(size, 4, (left + width * inset, top,
                                                                     size[0] - right + width * inset, size[1] - foot)))
    return mask


def _bulbs_around(size, inset, pitch, ring=None):
    """Places `inset` within a frame at about `pitch` apart; along the top of the `ring`'s frame where it lifts."""
    width, height = size
    corner, lift = 2.2 * inset, getattr(ring, "lift", 0)
    edge = ring.edge if ring else lambda x, inset: inset
    for length, place in ((width, lambda t: [(t, edge(t, inset)), (t, height - inset)]),
                          (height - lift, lambda t: [(inset, lift + t), (width - inset, lift + t)])):
        count = max(1, round((length - 2 * corner) / pitch))
        for index in range(count + 1):
            yield from place(corner + (length - 2 * corner) * index / count)


def _ornament(kind, side, palette, tone):
    """One of the things that run round a frame, `side` points wide."""
    piece = paint.canvas(side, side)
    middle = (side / 2, side / 2)
    if kind == "bulbs":
        paint.fill(piece, paint.falloff(piece.size, 1.1), lighter(palette.accent, 0.2))
        paint.fill(piece, paint.ellipse(piece.size, side * 0.34), CREAM)
    elif kind == "gems":
        gem = paint.polygon(piece.size, [(side / 2, side * 0.14), (side * 0.86, side / 2), (side / 2, side * 0.86),
                                         (side * 0.14, side / 2)])
        paint.fill(piece, paint.blurred(gem, side / 10), INK, 0.5)
        paint.fill(piece, gem, paint.gradient(piece.size, lighter(palette.light, 0.5), palette.light, darker(palette.mid, 0.2)))
        paint.fill(piece, paint.polygon(piece.size, [(side / 2, side * 0.2), (side * 0.76, side / 2), (side / 2, side / 2)]),
                   WHITE, 0.45)
    elif kind == "rivets":
        dome = paint.ellipse(piece.size, side * 0.3)
        paint.fill(piece, paint.shifted(dome, 0, 1), INK, 0.6)
        paint.fill(piece, dome, paint.radial(piece.size, lighter(tone, 0.8), darker(tone, 0.3)))
    elif kind == "stars":
        paint.fill(piece, paint.falloff(piece.size, 2.2), lighter(tone, 0.5), 0.8)
        paint.fill(piece, paint.polygon(piece.size, paint.star_points(middle, side * 0.42, side * 0.12, 4)), lighter(tone, 0.8))
    return piece


_SQUARE_CORNERS = ("vault", "steps", "marquee", "gable", "battlements", "mesas")
_DIAMOND_CORNERS = ("crown", "spires", "spines", "facets", "peaks")


def _corner(kind, side, palette, look, tone, shape="plain"):
    """The medallion at each of a frame's corners: a disc, or the bolted plate or the diamond of its cabinet's
    outline."""
    piece = paint.canvas(side, side)
    if shape in _SQUARE_CORNERS:
        disc = paint.rounded(piece.size, side * 0.14, 1)
    elif shape in _DIAMOND_CORNERS:
        disc = paint.polygon(piece.size, [(side / 2, 0), (side, side / 2), (side / 2, side), (0, side / 2)])
    else:
        disc = paint.ellipse(piece.size, 1)
    paint.shadow(piece, disc, 2, 2, 0.6)
    paint.fill(piece, disc, paint.material(piece.size, look.frame, palette.light))
    face = paint.ellipse(piece.size, side * 0.2)
    jewel = palette.accent if kind == "stars" else palette.light
    paint.fill(piece, face, paint.radial(piece.size, lighter(jewel, 0.6), darker(jewel, 0.35)))
    paint.gloss(piece, face, 0.5)
    if kind == "stars":
        paint.fill(piece, paint.polygon(piece.size, paint.star_points((side / 2, side / 2), side * 0.3, side * 0.13)), WHITE, 0.85)
    if shape in _SQUARE_CORNERS:  # A bolt at each corner of the plate.
        bolt = paint.canvas(round(side * 0.2), round(side * 0.2))
        paint.fill(bolt, paint.ellipse(bolt.size), paint.radial(bolt.size, lighter(tone, 0.8), darker(tone, 0.45)))
        for x in (side * 0.17, side * 0.83):
            for y in (side * 0.17, side * 0.83):
                paint.place(piece, bolt, (x, y))
    return piece


@art.painter
def post(image, palette, look, finial="cap", finial_height=0, crown=None):
    """A post that stands at each side of the reel frame, in the frame's material: a column of metal or stone with
    its capital and base, a wooden post with a knob, a striped cane, an icy pillar or a lit tube; crowned, in the
    top `finial_height` points, by its family's finial. A crown is the machine's own (`crown`, its glyph) where it
    has one, else one of the frame's metal."""
    body = paint.canvas(image.width, image.height - finial_height)
    _post_body(body, palette, look)
    image.alpha_composite(body, (0, finial_height))
    _finial(image, finial, finial_height, palette, look, crown)


def _finial(image, kind, height, palette, look, crown=None):
    """What stands on a post: a lit orb, a flame, a lantern, a gem, a star, a crown or a beacon, over the post's cap."""
    width = image.width
    if kind == "cap" or not height:
        return
    tone = paint.material_color(look.frame, palette.light)
    middle = (width / 2, height * 0.62)
    if kind == "orb":
        side = round(width * 0.86)
        orb = paint.canvas(side * 2, side * 2)
        paint.fill(orb, paint.falloff(orb.size, 1.6), palette.light, 0.7)
        ball = paint.ellipse(orb.size, side / 2 + 1)
        paint.fill(orb, ball, paint.radial(orb.size, lighter(palette.light, 0.75), darker(palette.light, 0.35)))
        paint.gloss(orb, ball, 0.55, 0.45)
        neck = paint.rounded(image.size, 2, (width * 0.3, height * 0.8, width * 0.3, 0))
        paint.fill(image, neck, paint.material(image.size, look.frame, palette.light))
        paint.place(image, orb, middle)
        return
    if kind in pillars.CAP_KINDS:
        pillars.cap(image, kind, height, palette, look)
        return
    if kind == "lantern":
        side = (round(width * 0.7), round(height * 0.95))
        lantern = paint.canvas(*side)
        glass = paint.rounded(side, side[0] * 0.3, (side[0] * 0.12, side[1] * 0.22, side[0] * 0.12, side[1] * 0.12))
        halo = paint.canvas(width * 2, round(height * 1.6))
        paint.fill(halo, paint.falloff(halo.size, 1.5), lighter(palette.accent, 0.3), 0.8)
        paint.place(image, halo, middle)
        paint.fill(lantern, glass, paint.radial(side, lighter(palette.accent, 0.8), palette.accent))
        bars = paint.stroke(side, 1.6, [(side[0] * 0.5, side[1] * 0.2), (side[0] * 0.5, side[1] * 0.9)])
        paint.fill(lantern, paint.both(glass, bars), darker(tone, 0.5), 0.8)
        for top, bottom in ((0, side[1] * 0.76), (side[1] * 0.86, 0)):
            paint.fill(lantern, paint.rounded(side, 2, (side[0] * 0.04, top, side[0] * 0.04, bottom)),
                       paint.material(side, look.frame, palette.light))
        paint.place(image, lantern, middle)
        return
    if kind == "spike":
        # A fence's spear point: a collar, then a blade that narrows to its tip.
        blade = paint.polygon(image.size, [(width * 0.5, 0), (width * 0.78, height * 0.5), (width * 0.6, height * 0.62),
                                           (width * 0.6, height), (width * 0.4, height), (width * 0.4, height * 0.62),
                                           (width * 0.22, height * 0.5)])
        paint.shadow(image, blade, 2, 2, 0.5)
        paint.fill(image, blade, paint.material(image.size, look.frame, palette.light))
        paint.fill(image, paint.rounded(image.size, 2, (width * 0.3, height * 0.66, width * 0.3, height * 0.2)), darker(tone, 0.4))
        return
    if kind == "palmette":
        # A temple's gold fan of leaves over a pair of scrolls, as the corners of its roof carry.
        gold = paint.material_color("gold")
        foot = (width / 2, height * 0.96)
        leaves = paint.polygon(image.size, *[[foot, paint.around(foot, height * 0.62, angle - 7),
                                              paint.around(foot, height * 0.9, angle),
                                              paint.around(foot, height * 0.62, angle + 7)]
                                             for angle in range(-60, 61, 20)])
        paint.shadow(image, leaves, 2, 2, 0.5)
        paint.fill(image, leaves, paint.radial(image.size, lighter(gold, 0.6), darker(gold, 0.3)))
        paint.fill(image, paint.ellipse(image.size, (width * 0.3, height * 0.72, width * 0.3, 0)), paint.metal(image.size, gold))
        return
    if kind == "bud":
        # A lotus bud, closed, its petals pink at the tips, on a short stem.
        pink, x = (240, 130, 170), width / 2
        paint.fill(image, paint.stroke(image.size, 3, [(x, height * 0.6), (x, height)]), (70, 128, 60))
        bud = paint.polygon(image.size, [(x, 1), (x + width * 0.36, height * 0.42), (x + width * 0.28, height * 0.72),
                                         (x, height * 0.8), (x - width * 0.28, height * 0.72), (x - width * 0.36, height * 0.42)])
        paint.shadow(image, bud, 2, 2, 0.5)
        paint.fill(image, bud, paint.gradient(image.size, lighter(pink, 0.5), pink, darker(pink, 0.25)))
        paint.fill(image, paint.stroke(image.size, 1, [(x, 4), (x, height * 0.78)]), darker(pink, 0.35), 0.6)
        paint.gloss(image, bud, 0.4, 0.5)
        return
    if kind == "beacon":
        # A rotating beacon, as a tractor's cab carries one: an amber dome on a steel base, its reflector turned to
        # throw its beam, in the glow that the saucers steer by.
        amber, x = (255, 168, 36), width / 2
        halo = paint.canvas(width, round(height * 1.1))
        paint.fill(halo, paint.falloff(halo.size, 1.6), amber, 0.7)
        paint.place(image, halo, (x, height * 0.45))
        base = paint.rounded(image.size, 2, (width * 0.1, height * 0.72, width * 0.1, 0))
        paint.fill(image, base, paint.metal(image.size, (62, 66, 74)))
        dome = paint.polygon(image.size, [(x - width * 0.34, height * 0.74)] + [paint.around((x, height * 0.42), width * 0.34, a)
                                                                                 for a in range(-90, 91, 15)] + [(x + width * 0.34, height * 0.74)])
        paint.fill(image, dome, paint.gradient(image.size, lighter(amber, 0.3), amber, darker(amber, 0.4)))
        paint.fill(image, paint.both(dome, paint.stroke(image.size, width * 0.08, [(x + width * 0.1, height * 0.1), (x + width * 0.1, height * 0.74)])),
                   (255, 246, 200), 0.7)
        paint.fill(image, paint.both(dome, paint.stroke(image.size, 1.5, *[[(x - width * 0.4, height * y), (x + width * 0.4, height * y)]
                                                                           for y in (0.5, 0.64)])), darker(amber, 0.35), 0.6)
        paint.gloss(image, dome, 0.45, 0.5)
        return
    if kind == "bolt":
        # A lightning bolt standing on the post, lit in the neon's light.
        bolt = _bolt_mask(image.size, width / 2, height * 0.5, height * 0.48)
        paint.fill(image, paint.blurred(bolt, 3).point(lambda value: min(255, value * 2)), tone)
        paint.fill(image, bolt, paint.gradient(image.size, WHITE, lighter(mix(tone, GOLD, 0.5), 0.3)))
        return
    if kind in ("lollipop", "pawn"):
        top = paint.canvas(width, height)
        (_lollipop if kind == "lollipop" else _pawn)(top, palette)
        image.alpha_composite(top)
        return
    side = round(min(width * 1.1, height * 1.2))
    if kind == "crown" and not crown:
        paint.place(image, paint.fitted(regalia.crown(tone, 5, 54, "lobes", stones=(palette.accent,) * 3, tips="pearl"),
                                        side, side), (width / 2, height * 0.55))
        return
    glyph = crown if kind == "crown" else {"flame": "🔥", "gem": "💎", "star": "⭐"}[kind]
    paint.place(image, paint.glyph(glyph, side), (width / 2, height * 0.55))


def _lollipop(image, palette):
    """A swirled lollipop on its stick, its stripe winding in to the middle."""
    size = width, height = image.size
    radius, centre = min(width * 0.5, height * 0.42), (width / 2, height * 0.42)
    disc = paint.ellipse(size, (centre[0] - radius, centre[1] - radius, width - centre[0] - radius,
                                height - centre[1] - radius))
    paint.fill(image, paint.rounded(size, 2, (width * 0.44, centre[1], width * 0.44, 0)), CREAM)
    paint.shadow(image, disc, 2, 2, 0.5)
    paint.fill(image, disc, WHITE)
    swirl = [paint.around(centre, radius * step / 40, step * 24) for step in range(41)]
    paint.fill(image, paint.both(disc, paint.stroke(size, radius * 0.3, swirl)), mix(palette.light, (255, 60, 140), 0.55))
    paint.gloss(image, disc, 0.45, 0.5)


def _pawn(image, palette):
    """A chess pawn in ivory: its ball of a head on a collar, over a body flaring to its round foot."""
    size = width, height = image.size
    ivory, middle, head = (238, 228, 206), width / 2, min(width * 0.22, height * 0.2)
    pawn = paint.polygon(size, [(middle - width * 0.12, height * 0.42), (middle + width * 0.12, height * 0.42),
                                (middle + width * 0.3, height * 0.88), (middle - width * 0.3, height * 0.88)])
    for piece in (paint.ellipse(size, (middle - head, height * 0.06, width - middle - head, height * 0.94 - 2 * head)),
                  paint.rounded(size, 2, (width * 0.28, height * 0.38, width * 0.28, height * 0.52)),
                  paint.rounded(size, 3, (width * 0.14, height * 0.8, width * 0.14, 0))):
        pawn = paint.ImageChops.lighter(pawn, piece)
    paint.shadow(image, pawn, 2, 2, 0.5)
    paint.fill(image, pawn, paint.radial(size, lighter(ivory, 0.4), darker(ivory, 0.3)))
    paint.fill(image, paint.both(pawn, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.3)


def _post_body(image, palette, look):
    size = width, height = image.size
    tone = paint.material_color(look.frame, palette.light)
    shaft = paint.rounded(size, width * 0.3, (width * 0.2, width * 0.9, width * 0.2, width * 0.9))
    paint.shadow(image, shaft, 3, 3, 0.6)
    if look.frame == "neon":
        paint.fill(image, shaft, darker(INK, 0.2))
        tube = paint.rounded(size, width * 0.1, (width * 0.42, width, width * 0.42, width))
        paint.fill(image, paint.blurred(tube, width / 5).point(lambda value: min(255, value * 3)), tone)
        paint.fill(image, tube, lighter(tone, 0.7))
    else:
        # Lit from the left: the material, then a shade across it.
        side = paint.Image.linear_gradient("L").rotate(90).resize(size)
        paint.fill(image, shaft, paint.material(size, look.frame, palette.light))
        paint.fill(image, paint.both(shaft, side), INK, 0.45)
        if look.frame in ("gold", "silver", "bronze", "stone", "jade", "marble"):
            flutes = [[(x, width * 1.2), (x, height - width * 1.2)] for x in (width * 0.38, width * 0.5, width * 0.62)]
            paint.fill(image, paint.both(shaft, paint.stroke(size, 1.5, *flutes)), INK, 0.3)
    for top in (True, False):
        # A wooden or candy post has a knob on its top, and stands on a block as the others do: a narrow window
        # shows its foot under the frame, where a knob read as a flat disc.
        if top and look.frame in ("wood", "candy"):
            knob = paint.ellipse(size, (width * 0.1, 0, width * 0.1, height - width * 0.8))
            paint.fill(image, knob, paint.radial(size, lighter(tone, 0.5), darker(tone, 0.3)))
        else:
            cap = paint.rounded(size, 3, (0, width * 0.4 if top else height - width, 0, height - width if top else width * 0.4))
            paint.fill(image, cap, paint.material(size, look.frame, palette.light) if look.frame != "neon" else darker(tone, 0.6))
            paint.fill(image, paint.without(cap, paint.shifted(cap, 0, 2)), WHITE, 0.4)
    if look.ornament == "gems":
        paint.place(image, _ornament("gems", round(width * 0.9), palette, tone), (width / 2, height / 2))


@art.painter
def reel_frame(image, palette, rim, look, shape="plain", profile="rails", body="box"):
    """The hollow frame around the reels, in its machine's material, with a medallion at each corner, and between them
    its family's `profile` (`cabinets.RIMS`). Neon is a dark tube that shines along its rails. A frame whose `body`
    lifts its top over the reels (`cabinets.BODIES`) is that much taller than their opening, which stays square at
    its foot: the reels' backing fills what the top lifts over them."""
    size, cut, radius = image.size, _cut(look) and profile != "glass", 48 if profile == "glass" else 30
    tone, lift = paint.material_color(look.frame, palette.light), BODY_LIFT[body]

    def ring(outer, inner):
        return paint.without(_body_outline(size, outer, radius, cut, body, lift),
                             _body_outline(size, inner, radius, cut, body, lift))

    # What lays its pieces along the frame follows its top: `edge(x, inset)` is its height there.
    ring.lift, ring.edge = lift, lambda x, inset: top_edge(size, body, lift, inset, x) if lift else inset
    if lift:
        _lifted_backing(image, palette, look, rim, body, lift)
    paint.fill(image, ring(0, rim + 1), darker(tone, 0.8))
    paint.fill(image, ring(1, rim), paint.material(size, look.frame, palette.light))
    if profile == "rails":
        _rails(image, ring, palette, rim, look, tone)
    else:
        _RIM_PAINTERS[profile](image, ring, palette, rim, look, tone)
    medallion = _RIM_CORNERS[profile](round(rim * 1.9), palette, look, tone) if profile in _RIM_CORNERS else \
        _corner(look.ornament, round(rim * 1.7), palette, look, tone, shape)
    # Towers keep the frame's upper corners at their tops.
    high = rim / 2 + (0 if body == "towered" else lift)
    for x, y in ((rim / 2, high), (size[0] - rim / 2, high), (rim / 2, size[1] - rim / 2),
                 (size[0] - rim / 2, size[1] - rim / 2)):
        paint.place(image, medallion, (x + (4 if x < size[0] / 2 else -4), y + (4 if y < size[1] / 2 else -4)))


def _lifted_backing(image, palette, look, rim, body, lift):
    """The window that a lifted top opens over the reels, as dark as their drums at their edge and lit towards the
    reels, shaded under the frame's rim."""
    size = width, height = image.size
    window = paint.without(_body_outline(size, rim - 4, 30, False, body, lift),
                           paint.rounded(size, 0, (0, lift + rim + 1, 0, 0)))
    bright = look.frame in ("ice", "silver", "candy", "jade", "marble")
    edge, middle = darker(palette.dark, 0.45 if bright else 0.6), mix(palette.dark, palette.mid, 0.55 if bright else 0.3)
    paint.fill(image, window, paint.gradient(size, edge, mix(edge, middle, 0.6)))
    light = paint.Image.new("L", size)
    light.paste(paint.falloff((width, lift * 2 + rim * 2), 1.4), (0, rim))
    paint.fill(image, paint.both(window, light), palette.light, 0.16)
    paint.inner_shadow(image, window, 5, 3, 0.6)


@art.painter
def pediment(image, palette, look):
    """A temple's low triangular roof over its cornice, in the frame's material: its face in shade within a gold
    moulding, and a row of gold dentils along the cornice."""
    size = width, height = image.size
    gold = paint.material_color("gold")
    cornice = 9
    roof = paint.polygon(size, [(0, height), (width / 2, 0), (width, height)])
    paint.shadow(image, roof, 3, 3, 0.55)
    paint.fill(image, roof, paint.material(size, look.frame, palette.light))
    face = paint.polygon(size, [(width * 0.1, height - cornice), (width / 2, height * 0.22), (width * 0.9, height - cornice)])
    paint.fill(image, face, darker(paint.material_color(look.frame), 0.3), 0.7)
    paint.fill(image, paint.without(paint.shifted(face, 0, -2), face), paint.metal(size, gold))
    dentils = [[(x, height - cornice + 3), (x, height - 2)] for x in range(round(width * 0.08), round(width * 0.92), 8)]
    paint.fill(image, paint.both(roof, paint.stroke(size, 3, *dentils)), paint.metal(size, gold), 0.9)


@art.painter
def plinth(image, palette, look):
    """The cabinet's foot under the frame, in the frame's material: a broad step lit along its top edge, which the
    bottom bar hides on the widest window and a narrower one shows under reels that stand smaller. Its face is fluted
    with upright grooves lit along one side."""
    size = image.size
    tone = paint.material_color(look.frame, palette.light)
    body = paint.rounded(size, 10, 0)
    paint.fill(image, body, paint.material(size, look.frame, palette.light))
    paint.fill(image, body, paint.gradient(size, WHITE, INK, INK), 0.25)
    paint.fill(image, paint.without(body, paint.shifted(body, 0, 3)), WHITE, 0.45)
    pitch, top, bottom = 22, 16, size[1] - 10
    first = 24 + ((size[0] - 48) % pitch) / 2
    xs = [first + pitch * step for step in range(int((size[0] - 48) // pitch) + 1)]
    grooves = paint.stroke(size, 9, *[[(x, top), (x, bottom)] for x in xs])
    paint.fill(image, grooves, darker(tone, 0.55), 0.75)
    paint.fill(image, paint.stroke(size, 2, *[[(x + 3, top + 2), (x + 3, bottom - 2)] for x in xs]),
               lighter(tone, 0.4), 0.6)


@art.painter
def header_board(image, palette, look, profile="rails", rim=14):
    """A board that a header of jackpots stands on over the frame's top, framed as the reels are (`profile`), with a
    dark face lit from above, so that its plates read as set in the cabinet and not laid over the frame's edge."""
    size = image.size
    face = paint.rounded(size, 12, rim - 2)
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.2), darker(palette.dark, 0.5)))
    paint.inner_shadow(image, face, 5, 4, 0.75)
    frame = reel_frame(*size, palette, rim, look, "plain", profile).image()
    paint.shadow(image, frame.getchannel("A"), 3, 4, 0.55)
    image.alpha_composite(frame)


def _rails(image, ring, palette, rim, look, tone):
    """Two rails along the frame, and the look's ornaments between them."""
    size = image.size
    if look.frame == "neon":
        for inset in (3, rim - 2):
            line = ring(inset, inset + 2)
            paint.fill(image, paint.blurred(line, 3).point(lambda value: min(255, value * 3)), tone)
            paint.fill(image, line, lighter(tone, 0.7))
    elif look.ornament == "bulbs":
        paint.fill(image, ring(5, rim - 4), paint.gradient(size, darker(palette.mid, 0.35), darker(palette.dark, 0.1)))
    else:
        for inset, color, opacity in ((4, lighter(tone, 0.6), 0.7), (rim - 5, darker(tone, 0.6), 0.7)):
            paint.fill(image, ring(inset, inset + 1.5), color, opacity)
    pitch = {"bulbs": 42, "gems": 58, "rivets": 40, "stars": 52}.get(look.ornament)
    if pitch:
        piece = _ornament(look.ornament, rim, palette, tone)
        for x, y in _bulbs_around(size, rim / 2, pitch, ring):
            image.alpha_composite(piece, (round(x - rim / 2), round(y - rim / 2)))


def _bolted(image, ring, palette, rim, look, tone):
    """A strongroom's band: a sunken lip inside, and straps across the band at even steps, each held by two bolts."""
    size = width, height = image.size
    paint.fill(image, ring(rim - 6, rim), darker(tone, 0.55))
    paint.fill(image, ring(rim - 6, rim - 4.5), lighter(tone, 0.5), 0.6)
    band = ring(1, rim - 6)
    strap, bolt = 18, _ornament("rivets", 14, palette, tone)
    straps = paint.Image.new("L", size)
    places, edge = [], getattr(ring, "edge", lambda x, inset: inset)
    for x in _steps(width, 2.6 * rim, 96):
        straps = paint.ImageChops.lighter(straps, paint.rounded(size, 2, (x - strap / 2, 0, width - x - strap / 2, 0)))
        places += [(x, edge(x, rim * 0.3)), (x, height - rim * 0.3)]
    for y in _steps(height, 2.6 * rim, 96):
        straps = paint.ImageChops.lighter(straps, paint.rounded(size, 2, (0, y - strap / 2, 0, height - y - strap / 2)))
        places += [(rim * 0.3, y), (width - rim * 0.3, y)]
    straps = paint.both(straps, band)
    paint.shadow(image, straps, 2, 1, 0.6)
    paint.fill(image, straps, paint.metal(size, darker(tone, 0.4)))
    paint.fill(image, paint.without(straps, paint.shifted(straps, 1, 0)), lighter(tone, 0.6), 0.5)
    for x, y in places:
        paint.place(image, bolt, (x, y))


def _arched(image, ring, palette, rim, look, tone):
    """A carved window: the rails, and an arch springing in each upper corner of the opening, traced in a lit moulding,
    so that the reels stand in a hall's window."""
    _rails(image, ring, palette, rim, look, tone)
    # Set into the rim so that it keeps off the corner cells, reaching at most 5 points over their edges; beyond the
    # corner that the frame keeps when it is stretched: only the frame of a grid that moves whole is, and no such
    # machine stands in an arched one.
    reach, sunk = 56, 14
    side = (reach + 4, reach + 4)  # The upper left corner of the opening, at the patch's corner; the right is its mirror.
    square = paint.rounded(side, 0, (0, 0, 4, 4))
    hollow = paint.ellipse((2 * reach, 2 * reach))
    bowl = paint.Image.new("L", side)
    bowl.paste(hollow, (0, 0))
    spandrel = paint.without(square, bowl)
    patch = paint.canvas(*side)
    paint.shadow(patch, spandrel, 3, 2, 0.6)
    paint.fill(patch, spandrel, paint.material(side, look.frame, palette.light))
    rim_line = paint.Image.new("L", side)
    rim_line.paste(paint.ellipse((2 * reach + 4, 2 * reach + 4)), (-2, -2))
    paint.fill(patch, paint.without(paint.both(square, paint.blurred(rim_line, 0.6)), bowl), lighter(tone, 0.55), 0.8)
    bud = paint.canvas(14, 14)
    paint.fill(bud, paint.ellipse(bud.size, 2), paint.radial(bud.size, lighter(palette.light, 0.7), darker(tone, 0.2)))
    paint.place(patch, bud, (11, 11))
    image.alpha_composite(patch, (rim - sunk, rim - sunk))
    image.alpha_composite(patch.transpose(paint.Image.FLIP_LEFT_RIGHT), (image.width - rim + sunk - side[0], rim - sunk))


def _rope(image, ring, palette, rim, look, tone):
    """A ship's rope laid round the frame: strands twisted on the slant, lit along one edge and shaded along the
    other."""
    size = width, height = image.size
    band = ring(2, rim - 1)
    strands = paint.stroke(size, 5, *[[(x, 0), (x - max(size), max(size))] for x in range(0, width + max(size) * 2, 11)])
    paint.fill(image, paint.both(band, strands), darker(tone, 0.45), 0.75)
    light = paint.stroke(size, 1.6, *[[(x + 2, 0), (x + 2 - max(size), max(size))] for x in range(0, width + max(size) * 2, 11)])
    paint.fill(image, paint.both(band, light), lighter(tone, 0.6), 0.7)
    for inset, color in ((2, darker(tone, 0.6)), (rim - 2, darker(tone, 0.6))):
        paint.fill(image, ring(inset, inset + 1.5), color, 0.8)


def _planks(image, ring, palette, rim, look, tone):
    """A barn's weathered boards laid along each side, butted end to end, their grain running along them, a pair of
    nails through each board's ends and a dark gap at each joint."""
    size = width, height = image.size
    band = ring(2, rim - 1)
    grain, joints, nails = [], [], []
    for index, across in enumerate((0.28, 0.42, 0.58, 0.74)):
        inset = rim * across
        # Short lines of grain, each a little aslant and set off from the next, so that no board reads as a smooth bar.
        for start in range(index * 23 % 50, max(size), 64):
            length, lean = 34 + start * 7 % 30, (start // 64 + index) % 3 - 1
            grain.append([(start, ring.edge(start, inset)), (start + length, ring.edge(start + length, inset) + lean)])
            grain.append([(width - start, height - inset), (width - start - length, height - inset - lean)])
            grain.append([(inset, start), (inset + lean, start + length)])
            grain.append([(width - inset, height - start), (width - inset - lean, height - start - length)])
    for x in _steps(width, 3 * rim, 190):
        joints.append([(x, ring.edge(x, 0)), (x, ring.edge(x, rim))])
        joints.append([(x + 40, height - rim), (x + 40, height)])
        nails += [(x + dx, y) for dx in (-6, 6) for y in (ring.edge(x + dx, rim * 0.32), ring.edge(x + dx, rim * 0.68),
                                                          height - rim * 0.32, height - rim * 0.68)]
    for y in (ring.lift + step for step in _steps(height - ring.lift, 3 * rim, 170)):
        joints.append([(0, y), (rim, y)])
        joints.append([(width - rim, y + 30), (width, y + 30)])
        nails += [(x, y + dy) for dy in (-6, 6) for x in (rim * 0.32, rim * 0.68, width - rim * 0.32, width - rim * 0.68)]
    paint.fill(image, paint.both(band, paint.stroke(size, 1.2, *grain)), darker(tone, 0.45), 0.55)
    paint.fill(image, paint.both(band, paint.stroke(size, 2.5, *joints)), darker(tone, 0.7), 0.9)
    paint.fill(image, paint.both(band, paint.stroke(size, 1, *[[(x + 2, y0), (x + 2, y1)] for (x, y0), (_, y1) in
                                                            (path for path in joints if path[0][0] == path[1][0])])),
               lighter(tone, 0.5), 0.5)
    heads = paint.polygon(size, *[[paint.around(nail, 1.8, angle) for angle in range(0, 360, 60)] for nail in nails])
    paint.fill(image, paint.both(band, heads), (70, 66, 70))
    paint.fill(image, paint.both(band, paint.shifted(heads, -1, -1)), (170, 166, 170), 0.5)
    for inset, color in ((2, darker(tone, 0.6)), (rim - 2, darker(tone, 0.6))):
        paint.fill(image, ring(inset, inset + 1.5), color, 0.8)


def _horseshoe(side, palette, look, tone):
    """An iron horseshoe nailed up for luck, its open end upwards so that the luck stays in it."""
    piece = paint.canvas(side, side)
    middle = side / 2
    outer = [paint.around((middle, middle + side * 0.04), side * 0.44, angle) for angle in range(-150, 151, 10)]
    inner = [paint.around((middle, middle + side * 0.04), side * 0.24, angle) for angle in range(150, -151, -10)]
    shoe = paint.polygon(piece.size, outer + inner)
    paint.shadow(piece, shoe, 2, 2, 0.6)
    iron = (112, 110, 118)
    paint.fill(piece, shoe, paint.radial(piece.size, lighter(iron, 0.45), darker(iron, 0.4)))
    holes = [paint.around((middle, middle + side * 0.04), side * 0.34, angle) for angle in (-120, -80, -40, 40, 80, 120)]
    paint.fill(piece, paint.polygon(piece.size, *[[paint.around(hole, side * 0.04, a) for a in range(0, 360, 60)] for hole in holes]),
               darker(iron, 0.6))
    paint.gloss(piece, shoe, 0.3)
    return piece


def _ribbon(image, ring, palette, rim, look, tone):
    """A royal ribbon wound round the frame on the slant, in the theme's accent, over a bed of the material with its
    rails."""
    size = width, height = image.size
    for inset, color, opacity in ((4, lighter(tone, 0.6), 0.7), (rim - 5, darker(tone, 0.6), 0.7)):
        paint.fill(image, ring(inset, inset + 1.5), color, opacity)
    band = ring(2, rim - 2)
    reach = max(size)

    def turns(start, end):  # The part of each turn from `start` to `end` points across it.
        return paint.both(band, paint.polygon(size, *[[(x + start, 0), (x + end, 0), (x + end - reach, reach),
                                                       (x + start - reach, reach)] for x in range(0, width + reach * 2, 34)]))

    # Wide turns lying close, each a fold of satin: lit where it comes over the frame, shaded where it goes under the
    # next, so that it reads as a ribbon wound round and not as bands painted on.
    color = palette.accent if palette.accent != tone else palette.light
    paint.fill(image, turns(0, 30), color)
    paint.fill(image, turns(0, 7), lighter(color, 0.35))
    paint.fill(image, turns(20, 30), darker(color, 0.35))
    paint.fill(image, turns(1, 2.5), WHITE, 0.45)


def _double(image, ring, palette, rim, look, tone):
    """Two slim rails with a dark channel between them, studded with the theme's lights."""
    size = image.size
    channel = ring(rim * 0.36, rim * 0.64)
    paint.fill(image, channel, darker(palette.dark, 0.4))
    paint.inner_shadow(image, channel, 2, 1, 0.7)
    for inset in (1.5, rim * 0.64):
        paint.fill(image, ring(inset, inset + 1.5), lighter(tone, 0.6), 0.8)
    stud = paint.canvas(10, 10)
    paint.fill(stud, paint.falloff(stud.size, 1.2), lighter(palette.light, 0.3))
    paint.fill(stud, paint.ellipse(stud.size, 3), CREAM)
    for x, y in _bulbs_around(size, rim / 2, 26, ring):
        paint.place(image, stud, (x, y))


def _glass(image, ring, palette, rim, look, tone):
    """A rounded tube of coloured glass: deep at its edges, with the light's streak along its upper inside."""
    size = image.size
    tube = ring(2, rim - 1)
    paint.fill(image, tube, paint.gradient(size, lighter(palette.light, 0.3), palette.mid, darker(palette.mid, 0.25)), 0.55)
    paint.inner_shadow(image, tube, 4, 2, 0.6)
    streak = paint.both(ring(4, 9), paint.rounded(size, 0, (0, 0, 0, size[1] * 0.5)))
    paint.fill(image, paint.blurred(streak, 1.5), WHITE, 0.7)
    paint.fill(image, ring(rim - 3, rim - 1.5), lighter(tone, 0.5), 0.6)


def _brew(image, ring, palette, rim, look, tone):
    """A glass tube with a witch's brew running round it: the liquid glowing in the tube's core, and bubbles of
    every size rising in it, lit from within."""
    size = image.size
    _glass(image, ring, palette, rim, look, tone)
    liquid = lighter(palette.light, 0.25)
    core = ring(6, rim - 5)
    paint.fill(image, paint.blurred(core, 4), liquid, 0.55)
    paint.fill(image, core, paint.gradient(size, lighter(liquid, 0.45), liquid, darker(liquid, 0.2)), 0.85)
    bubbles = paint.Image.new("L", size)
    for index, (x, y) in enumerate(_bulbs_around(size, rim / 2, 17, ring)):
        radius = (1.6, 3.2, 2.2, 4.0, 1.8, 2.8)[index % 6]
        dx = (-3, 2, -1, 3, 0, -2)[index % 6]
        bubbles = paint.ImageChops.lighter(bubbles, paint.ellipse(size, (x + dx - radius, y - radius,
                                                                         size[0] - x - dx - radius, size[1] - y - radius)))
    bubbles = paint.both(bubbles, ring(3, rim - 2))
    paint.fill(image, bubbles, lighter(liquid, 0.75), 0.85)
    paint.fill(image, paint.without(bubbles, paint.shifted(bubbles, -1, 1)), WHITE, 0.9)


def _marquee(image, ring, palette, rim, look, tone):
    """A theatre's marquee: a dark board running round the reels, lit by two rows of bulbs set close."""
    size = image.size
    paint.fill(image, ring(2, rim - 2), paint.gradient(size, darker(palette.mid, 0.45), darker(palette.dark, 0.3)))
    for inset in (2, rim - 3.5):
        paint.fill(image, ring(inset, inset + 1.5), lighter(tone, 0.5), 0.8)
    for inset, pitch, side in ((rim * 0.3, 22, 11), (rim * 0.72, 22, 9)):
        bulb = _ornament("bulbs", side, palette, tone)
        for x, y in _bulbs_around(size, inset, pitch, ring):
            paint.place(image, bulb, (x, y))


CANE = (150, 164, 72)  # Bamboo dried to a green gold.


def _cane(image, ring, palette, rim, look, tone):
    """Canes of bamboo laid along each side, rounded by the light along their middle and jointed at even steps, each
    joint a dark node with its lit ridge."""
    size = width, height = image.size
    paint.fill(image, ring(1, rim - 1), CANE)
    for inset, span, color, opacity in ((1, 4, darker(CANE, 0.5), 0.8), (rim - 5, 4, darker(CANE, 0.45), 0.8),
                                        (6, 4, lighter(CANE, 0.55), 0.75)):
        paint.fill(image, ring(inset, inset + span), color, opacity)
    band = ring(1, rim - 1)
    nodes, ridges = [], []
    for x in _steps(width, 2.4 * rim, 74):
        nodes.append([(x, 0), (x, height)])
        ridges.append([(x + 3, 0), (x + 3, height)])
    for y in _steps(height, 2.4 * rim, 74):
        nodes.append([(0, y), (width, y)])
        ridges.append([(0, y + 3), (width, y + 3)])
    paint.fill(image, paint.both(band, paint.stroke(size, 3, *nodes)), darker(CANE, 0.6), 0.9)
    paint.fill(image, paint.both(band, paint.stroke(size, 1.5, *ridges)), lighter(CANE, 0.6), 0.8)


def _pointed_arch(base, apex_way, half):
    """The outline of a pointed arch of `half` its width, standing on `base` and rising the way of `apex_way` (a unit
    vector): two arcs of a circle twice its width, each centred at the other's foot, meeting at its point."""
    (x, y), (dx, dy) = base, apex_way
    side = [(half + 2 * half * math.cos(math.radians(angle)), 2 * half * math.sin(math.radians(angle)))
            for angle in range(180, 119, -6)]
    points = side + [(-across, along) for across, along in reversed(side)]
    return [(x + across * -dy + along * dx, y + across * dx + along * dy) for across, along in points]


def _lancet(image, ring, palette, rim, look, tone):
    """A church's tracery: a row of pointed windows carved round the band, each glowing with the light behind it, and
    a sunken lip on the reels' side."""
    size = width, height = image.size
    paint.fill(image, ring(rim - 5, rim), darker(tone, 0.55))
    paint.fill(image, ring(rim - 5, rim - 3.5), lighter(tone, 0.5), 0.6)
    half, foot, pitch = rim * 0.3, rim * 0.84, rim * 1.05
    windows = []
    for x in _steps(width, 2.2 * rim, pitch):
        windows += [_pointed_arch((x, foot), (0, -1), half), _pointed_arch((x, height - foot), (0, 1), half)]
    for y in _steps(height, 2.2 * rim, pitch):
        windows += [_pointed_arch((foot, y), (-1, 0), half), _pointed_arch((width - foot, y), (1, 0), half)]
    carved = paint.polygon(size, *windows)
    paint.fill(image, paint.without(paint.shifted(carved, -1, -1), carved), lighter(tone, 0.6), 0.7)
    paint.fill(image, carved, darker(palette.dark, 0.5))
    glass = mix(palette.light, palette.accent, 0.3)
    paint.fill(image, paint.blurred(carved, 1.2), glass, 0.55)


def _along_band(size, outer, inner, margin, pitch, edge=None):
    """The band between `outer` and `inner` points in from each edge, side by side: for each step along a side, clear
    of `margin` at its ends, a function that maps (along, across) in units of a step and of the band's depth (0 at
    its outer edge, 1 at its inner) to a point of the picture. Along the top, the band follows the frame's `edge(x,
    inset)` where its body lifts it."""
    width, height = size
    depth = inner - outer
    top = edge or (lambda x, inset: inset)
    for length, place in ((width, lambda u, v: (u, top(u, outer + v * depth))),
                          (width, lambda u, v: (u, height - outer - v * depth)),
                          (height, lambda u, v: (outer + v * depth, u)),
                          (height, lambda u, v: (width - outer - v * depth, u))):
        count = max(1, round((length - 2 * margin) / pitch))
        step = (length - 2 * margin) / count
        for index in range(count):
            start = margin + index * step
            yield lambda u, v, start=start, step=step, place=place: place(start + u * step, v)


def _meander(image, ring, palette, rim, look, tone):
    """A temple's frieze: the marble band with a gold key pattern running round it between two gold fillets, each
    hook turning in on itself from a line along the reels' side."""
    size = image.size
    gold = paint.material_color("gold")
    for inset in (2.5, rim - 4):
        paint.fill(image, ring(inset, inset + 1.8), paint.metal(size, gold), 0.95)
    keys = []
    for at in _along_band(size, 6.5, rim - 6.5, 2.4 * rim, rim * 1.1, getattr(ring, "edge", None)):
        keys.append([at(0, 1), at(1, 1)])
        keys.append([at(0.12, 1), at(0.12, 0), at(0.88, 0), at(0.88, 0.72), at(0.42, 0.72), at(0.42, 0.38)])
    paint.fill(image, paint.stroke(size, 2.2, *keys), gold)


def _rosette(side, palette, look, tone):
    """A square of the frieze's marble at each corner, a gold rosette of eight petals carved in it."""
    piece = paint.canvas(side, side)
    middle = (side / 2, side / 2)
    block = paint.rounded(piece.size, 3, 1)
    paint.shadow(piece, block, 2, 2, 0.6)
    paint.fill(piece, block, paint.material(piece.size, look.frame, palette.light))
    paint.fill(piece, paint.without(block, paint.rounded(piece.size, 2, 4)), INK, 0.25)
    gold = paint.material_color("gold")
    petals = paint.polygon(piece.size, *[[middle, paint.around(middle, side * 0.3, angle - 16),
                                          paint.around(middle, side * 0.38, angle),
                                          paint.around(middle, side * 0.3, angle + 16)] for angle in range(0, 360, 45)])
    paint.shadow(piece, petals, 1, 1, 0.5)
    paint.fill(piece, petals, paint.radial(piece.size, lighter(gold, 0.6), darker(gold, 0.3)))
    paint.fill(piece, paint.ellipse(piece.size, side * 0.4), paint.radial(piece.size, lighter(gold, 0.8), gold))
    return piece


def _carved_lotus(image, ring, palette, rim, look, tone):
    """A band of carved jade: lotus petals in relief standing side by side round it, their tips to the outside, each
    lit along its upper edge, between a sunken lip on the reels' side and a fillet on the outside."""
    size = image.size
    paint.fill(image, ring(rim - 5, rim), darker(tone, 0.55))
    paint.fill(image, ring(rim - 5, rim - 3.5), lighter(tone, 0.5), 0.6)
    paint.fill(image, ring(1.5, 3), lighter(tone, 0.6), 0.7)
    petals = []
    for at in _along_band(size, 3, rim - 5, 2.3 * rim, rim * 1.25, getattr(ring, "edge", None)):
        petals.append([at(0.5, 0.02), at(0.86, 0.45), at(0.8, 0.85), at(0.5, 1), at(0.2, 0.85), at(0.14, 0.45)])
    carved = paint.polygon(size, *petals)
    paint.fill(image, paint.shifted(carved, 1, 1.5), INK, 0.4)
    paint.fill(image, carved, lighter(tone, 0.35))
    paint.fill(image, paint.both(carved, ring(3, 8)), (246, 160, 196), 0.6)


def _lotus_boss(side, palette, look, tone):
    """A jade disc at each corner with a lotus in bloom on it."""
    piece = paint.canvas(side, side)
    disc = paint.ellipse(piece.size, 1)
    paint.shadow(piece, disc, 2, 2, 0.6)
    paint.fill(piece, disc, paint.material(piece.size, look.frame, palette.light))
    paint.fill(piece, paint.without(disc, paint.ellipse(piece.size, 3.5)), lighter(tone, 0.5), 0.55)
    paint.place(piece, paint.glyph("🪷", round(side * 0.86)), (side / 2, side / 2))
    return piece


def _circuit(image, ring, palette, rim, look, tone):
    """A storm's live wire: two lit tubes along the band, and between them a bolt that zigzags all the way round,
    glowing in the neon's light."""
    size = image.size
    for inset in (2.5, rim - 3.5):
        line = ring(inset, inset + 1.6)
        paint.fill(image, paint.blurred(line, 2.5).point(lambda value: min(255, value * 3)), tone)
        paint.fill(image, line, lighter(tone, 0.7))
    zigzag = []
    for at in _along_band(size, 6, rim - 6, 2.4 * rim, rim * 1.8, getattr(ring, "edge", None)):
        zigzag.append([at(0, 0.5), at(0.3, 0), at(0.55, 0.9), at(0.8, 0.1), at(1, 0.5)])
    paint.fill(image, paint.stroke(size, 2.4, *zigzag), lighter(mix(tone, GOLD, 0.5), 0.5))


def _spark_plate(side, palette, look, tone):
    """A dark plate at each corner where the live wire turns, a bolt lit on it."""
    piece = paint.canvas(side, side)
    plate = paint.polygon(piece.size, [(side * 0.28, 1), (side * 0.72, 1), (side - 1, side * 0.28), (side - 1, side * 0.72),
                                       (side * 0.72, side - 1), (side * 0.28, side - 1), (1, side * 0.72), (1, side * 0.28)])
    paint.shadow(piece, plate, 2, 2, 0.6)
    paint.fill(piece, plate, darker(INK, 0.2))
    edge = paint.without(plate, paint.polygon(piece.size, [(side * 0.3, 3), (side * 0.7, 3), (side - 3, side * 0.3),
                                                           (side - 3, side * 0.7), (side * 0.7, side - 3),
                                                           (side * 0.3, side - 3), (3, side * 0.7), (3, side * 0.3)]))
    paint.fill(piece, paint.blurred(edge, 1.5).point(lambda value: min(255, value * 2)), tone)
    paint.fill(piece, _bolt_mask(piece.size, side * 0.5, side * 0.5, side * 0.34), paint.gradient(
        piece.size, WHITE, lighter(mix(tone, GOLD, 0.5), 0.4)))
    return piece


def _bolt_mask(size, x, y, reach):
    """A lightning bolt `reach` points from its middle to each end, standing upright at (x, y)."""
    return paint.polygon(size, [(x + reach * 0.25, y - reach), (x - reach * 0.45, y + reach * 0.12),
                                (x - reach * 0.02, y + reach * 0.12), (x - reach * 0.3, y + reach),
                                (x + reach * 0.48, y - reach * 0.18), (x + reach * 0.04, y - reach * 0.18)])


def _rose_window(side, palette, look, tone):
    """A round window of the tracery's stone: petals of stained glass round a lit heart."""
    piece = paint.canvas(side, side)
    middle = (side / 2, side / 2)
    disc = paint.ellipse(piece.size, 1)
    paint.shadow(piece, disc, 2, 2, 0.6)
    paint.fill(piece, disc, paint.material(piece.size, look.frame, palette.light))
    pane = paint.ellipse(piece.size, side * 0.14)
    paint.fill(piece, pane, darker(palette.dark, 0.5))
    petals = paint.polygon(piece.size, *[[middle, paint.around(middle, side * 0.34, angle - 18),
                                          paint.around(middle, side * 0.36, angle),
                                          paint.around(middle, side * 0.34, angle + 18)] for angle in range(0, 360, 45)])
    glass = mix(palette.light, palette.accent, 0.3)
    paint.fill(piece, paint.both(pane, petals), paint.radial(piece.size, lighter(glass, 0.6), darker(glass, 0.2)))
    paint.fill(piece, paint.ellipse(piece.size, side * 0.4), lighter(palette.accent, 0.4))
    paint.gloss(piece, disc, 0.35)
    return piece


def _lashing(side, palette, look, tone):
    """Twine lashed round the canes where they meet."""
    return _knot(side, palette, look, darker(CANE, 0.15))


def _steps(length, margin, pitch):
    """Even places along a side of `length`, clear of `margin` at each end."""
    count = max(1, round((length - 2 * margin) / pitch))
    return [margin + (length - 2 * margin) * index / count for index in range(count + 1)]


def _knot(side, palette, look, tone):
    """A rope's knot: a ball of the rope, its turns crossing it."""
    piece = paint.canvas(side, side)
    ball = paint.ellipse(piece.size, 2)
    paint.shadow(piece, ball, 2, 2, 0.6)
    paint.fill(piece, ball, paint.radial(piece.size, lighter(tone, 0.4), darker(tone, 0.35)))
    turns = [[paint.around((side / 2, side / 2), side * 0.46, angle), paint.around((side / 2, side / 2), side * 0.46, angle + 150)]
             for angle in (20, 80, 140)]
    paint.fill(piece, paint.both(ball, paint.stroke(piece.size, 2.5, *turns)), darker(tone, 0.55), 0.8)
    paint.gloss(piece, ball, 0.35)
    return piece


def _bow(side, palette, look, tone):
    """The ribbon tied in a bow: two loops and a knot."""
    piece = paint.canvas(side, side)
    color = palette.accent if palette.accent != tone else palette.light
    middle = side / 2
    loops = paint.polygon(piece.size, [(middle, middle), (2, middle * 0.35), (side * 0.12, middle * 1.5)],
                          [(middle, middle), (side - 2, middle * 0.35), (side * 0.88, middle * 1.5)])
    tails = paint.polygon(piece.size, [(middle, middle), (middle * 0.55, side - 1), (middle * 0.85, side - 4)],
                          [(middle, middle), (middle * 1.45, side - 1), (middle * 1.15, side - 4)])
    bow = paint.ImageChops.lighter(loops, tails)
    paint.shadow(piece, bow, 2, 2, 0.6)
    paint.fill(piece, bow, paint.gradient(piece.size, lighter(color, 0.4), color, darker(color, 0.35)))
    knot = paint.ellipse(piece.size, side * 0.36)
    paint.fill(piece, knot, paint.radial(piece.size, lighter(color, 0.6), darker(color, 0.2)))
    return piece


def _strap_plate(side, palette, look, tone):
    """A square plate of the strongroom's steel, a bolt at each corner and a dial in its middle."""
    piece = paint.canvas(side, side)
    plate = paint.rounded(piece.size, side * 0.12, 1)
    paint.shadow(piece, plate, 2, 2, 0.6)
    paint.fill(piece, plate, paint.metal(piece.size, darker(tone, 0.15)))
    paint.fill(piece, paint.without(plate, paint.rounded(piece.size, side * 0.1, 4)), lighter(tone, 0.5), 0.5)
    bolt = _ornament("rivets", round(side * 0.26), palette, tone)
    for x in (side * 0.2, side * 0.8):
        for y in (side * 0.2, side * 0.8):
            paint.place(piece, bolt, (x, y))
    dial = paint.ellipse(piece.size, side * 0.3)
    paint.fill(piece, dial, paint.radial(piece.size, lighter(palette.light, 0.5), darker(palette.light, 0.4)))
    paint.gloss(piece, dial, 0.5)
    return piece


def _glass_orb(side, palette, look, tone):
    """A bead of the tube's glass, lit from the upper left."""
    piece = paint.canvas(side, side)
    orb = paint.ellipse(piece.size, 1)
    paint.shadow(piece, orb, 2, 2, 0.5)
    paint.fill(piece, orb, paint.radial(piece.size, lighter(palette.light, 0.6), darker(palette.mid, 0.1)))
    paint.fill(piece, paint.without(orb, paint.ellipse(piece.size, 3)), WHITE, 0.5)
    paint.gloss(piece, orb, 0.7, 0.45)
    return piece


def _great_bulb(side, palette, look, tone):
    """A marquee's corner lamp: a large bulb in its own glow."""
    piece = paint.canvas(side, side)
    paint.fill(piece, paint.falloff(piece.size, 1.0), lighter(palette.accent, 0.3))
    paint.fill(piece, paint.ellipse(piece.size, side * 0.24), paint.radial(piece.size, WHITE, CREAM))
    return piece


def _star_stud(side, palette, look, tone):
    """A four-pointed star, lit, set where the two rails turn."""
    piece = paint.canvas(side, side)
    middle = (side / 2, side / 2)
    disc = paint.ellipse(piece.size, side * 0.14)
    paint.shadow(piece, disc, 2, 2, 0.6)
    paint.fill(piece, disc, paint.material(piece.size, look.frame, palette.light))
    paint.fill(piece, paint.polygon(piece.size, paint.star_points(middle, side * 0.5, side * 0.14, 4)),
               paint.gradient(piece.size, lighter(palette.light, 0.7), palette.light))
    return piece


def _gilt(image, ring, palette, rim, look, tone):
    """A palace's moulding: the band of its stone between a gilt fillet on each edge, a row of gilt beads along its
    middle, each lit on its upper left, in a groove of shade."""
    size = image.size
    gold = paint.material_color("gold")
    gilt = paint.metal(size, gold)
    paint.fill(image, ring(rim * 0.32, rim * 0.68), darker(tone, 0.35), 0.55)
    paint.inner_shadow(image, ring(rim * 0.32, rim * 0.68), 2, 1, 0.5)
    for outer, inner in ((1.5, 5), (rim - 5, rim - 1.5)):
        paint.fill(image, ring(outer, inner), gilt)
        paint.fill(image, ring(outer, outer + 1), lighter(gold, 0.6), 0.8)
    beads = []
    for at in _along_band(size, rim * 0.32, rim * 0.68, 1.6 * rim, rim * 0.62, getattr(ring, "edge", None)):
        x, y = at(0.5, 0.5)
        beads.append(paint.ellipse(size, (x - rim * 0.16, y - rim * 0.16, size[0] - x - rim * 0.16, size[1] - y - rim * 0.16)))
    if beads:
        row = beads[0]
        for bead in beads[1:]:
            row = paint.ImageChops.lighter(row, bead)
        paint.fill(image, paint.shifted(row, 1, 1), INK, 0.5)
        paint.fill(image, row, paint.radial(size, lighter(gold, 0.2), darker(gold, 0.3)))
        paint.fill(image, paint.without(row, paint.shifted(row, 1.5, 1.5)), lighter(gold, 0.75), 0.9)


def _carved(image, ring, palette, rim, look, tone):
    """A band of carved wood: a sunken channel along it in which a vine winds, its leaves carved in relief and
    stained green, lit along their upper edges, between two beaded edges of the wood."""
    size = image.size
    channel = ring(rim * 0.22, rim * 0.78)
    paint.fill(image, channel, darker(tone, 0.45), 0.8)
    paint.inner_shadow(image, channel, 3, 2, 0.7)
    for inset in (1.5, rim - 3):
        paint.fill(image, ring(inset, inset + 1.5), lighter(tone, 0.45), 0.7)
    stem, leaves = [], []
    for index, at in enumerate(_along_band(size, rim * 0.22, rim * 0.78, 1.2 * rim, rim * 1.4, getattr(ring, "edge", None))):
        stem.append([at(step / 6, 0.5 + 0.28 * math.sin(math.pi * step / 3 + math.pi * index)) for step in range(7)])
        side = 1 if index % 2 else -1
        root, tip = at(0.35, 0.5 + 0.1 * side), at(0.8, 0.5 + 0.36 * side)
        across = ((root[1] - tip[1]) * 0.32, (tip[0] - root[0]) * 0.32)
        middle = ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2)
        leaves.append([root, (middle[0] + across[0], middle[1] + across[1]), tip,
                       (middle[0] - across[0], middle[1] - across[1])])
    paint.fill(image, paint.both(channel, paint.stroke(size, 2.2, *stem)), darker(tone, 0.2))
    leaf = paint.both(channel, paint.polygon(size, *leaves))
    paint.fill(image, paint.shifted(leaf, 1, 1.5), INK, 0.5)
    green = (86, 140, 58)
    paint.fill(image, leaf, paint.gradient(size, lighter(green, 0.25), green, darker(green, 0.3)))
    paint.fill(image, paint.without(leaf, paint.shifted(leaf, 1.2, 1.2)), lighter(green, 0.6), 0.8)
    paint.fill(image, paint.both(leaf, paint.stroke(size, 0.9, *[[points[0], points[2]] for points in leaves])),
               darker(green, 0.4), 0.7)


def _crown_boss(side, palette, look, tone):
    """A block of the palace's stone at each corner, a gilt crown on it."""
    piece = paint.canvas(side, side)
    block = paint.rounded(piece.size, 3, 1)
    paint.shadow(piece, block, 2, 2, 0.6)
    paint.fill(piece, block, paint.material(piece.size, look.frame, palette.light))
    paint.fill(piece, paint.without(block, paint.rounded(piece.size, 2, 3)), paint.metal(piece.size, paint.material_color("gold")))
    _gilt_crown(piece, (side / 2, side * 0.56), side * 0.66)
    return piece


def _gilt_crown(image, middle, width):
    """A small crown of gold, `width` wide, about `middle`: a band, three points each tipped with a pearl, and a red
    stone on the band."""
    x, y = middle
    high, gold = width * 0.7, paint.material_color("gold")
    base = y + high * 0.4
    crown = paint.polygon(image.size, [(x - width / 2, base), (x - width / 2, y - high * 0.42), (x - width * 0.25, y - high * 0.08),
                                       (x, y - high * 0.5), (x + width * 0.25, y - high * 0.08), (x + width / 2, y - high * 0.42),
                                       (x + width / 2, base)])
    paint.shadow(image, crown, 1.5, 1.5, 0.6)
    people._lit(image, crown, gold, shade=0.6, light=0.5, soft=max(2, width / 14), shine=0.3)
    paint.fill(image, paint.without(crown, paint.shifted(crown, 1, 1)), lighter(gold, 0.8), 0.9)
    band = paint.rounded(image.size, 1, (x - width / 2, base - high * 0.26, image.width - x - width / 2, image.height - base))
    paint.fill(image, band, darker(gold, 0.25))
    paint.fill(image, paint.without(band, paint.shifted(band, 0, 1)), lighter(gold, 0.6), 0.8)
    pearl = max(1.2, width * 0.07)
    for px, py in ((x - width / 2, y - high * 0.42), (x, y - high * 0.5), (x + width / 2, y - high * 0.42)):
        paint.fill(image, paint.ellipse(image.size, (px - pearl, py - pearl, image.width - px - pearl,
                                                      image.height - py - pearl)), paint.radial(image.size, WHITE, CREAM))
    stone = pearl * 1.2
    paint.fill(image, paint.ellipse(image.size, (x - stone, base - high * 0.13 - stone, image.width - x - stone,
                                                  image.height - base + high * 0.13 - stone)), (200, 30, 40))


def _oak_sprig(side, palette, look, tone):
    """Two oak leaves carved at each corner, stained green, an acorn between them."""
    piece = paint.canvas(side, side)
    middle = side / 2
    green = (86, 140, 58)
    for angle in (-40, 40):
        leaf = paint.polygon(piece.size, [paint.around((middle, middle + side * 0.1), side * reach, angle + sign * spread)
                                          for reach, spread in ((0.05, 0), (0.28, 30), (0.3, 14), (0.44, 22), (0.46, 6),
                                                                (0.5, 0), (0.46, -6), (0.44, -22), (0.3, -14), (0.28, -30))
                                          for sign in (1,)])
        paint.shadow(piece, leaf, 1.5, 2, 0.6)
        paint.fill(piece, leaf, paint.gradient(piece.size, lighter(green, 0.3), green, darker(green, 0.35)))
        paint.fill(piece, paint.without(leaf, paint.shifted(leaf, 1, 1)), lighter(green, 0.6), 0.8)
    acorn = paint.ellipse(piece.size, (middle - side * 0.15, middle - side * 0.05, middle - side * 0.15, middle - side * 0.3))
    paint.shadow(piece, acorn, 1.5, 2, 0.6)
    paint.fill(piece, acorn, paint.radial(piece.size, (226, 170, 90), (140, 86, 36)))
    cup = paint.both(acorn, paint.rounded(piece.size, 0, (0, 0, 0, side - middle - side * 0.08)))
    paint.fill(piece, cup, darker(tone, 0.2))
    paint.fill(piece, paint.without(acorn, paint.shifted(acorn, 1, 1)), WHITE, 0.35)
    return piece


_RIM_CORNERS = {"bolted": _strap_plate, "rope": _knot, "ribbon": _bow, "glass": _glass_orb, "brew": _glass_orb,
                "marquee": _great_bulb,
                "double": _star_stud, "cane": _lashing, "lancet": _rose_window, "meander": _rosette,
                "lotus": _lotus_boss, "circuit": _spark_plate, "planks": _horseshoe, "gilt": _crown_boss,
                "carved": _oak_sprig}
_RIM_PAINTERS = {"bolted": _bolted, "arched": _arched, "rope": _rope, "ribbon": _ribbon, "double": _double,
                 "glass": _glass, "brew": _brew, "marquee": _marquee, "cane": _cane, "lancet": _lancet, "meander": _meander,
                 "lotus": _carved_lotus, "circuit": _circuit, "planks": _planks, "gilt": _gilt, "carved": _carved}


def _brightness(color):
    return 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]


TITLE_CONTRAST = 72  # Of brightness, that a title's letters stand above the face of its banner.
# How much lighter a script's letters are filled than the frame's metal: its fine strokes show little of their fill
# between their bevel and their outline, and read dark where the other faces' letters of the same metal read bright.
SCRIPT_LIFT = 0.3
# Of the banner's height, kept clear between what shows of the mascot at a title's left end and of its first letter,
# so that a figure that reaches out (an arm, a sword, a mask's ribbon) never seems to hold the letter.
MASCOT_CLEARANCE = 0.42
_SOLID = 64  # An alpha that shows, where the clearance is measured.
LINE_GAP = 0.06  # Of a two-line title's letter size, clear between what shows of one line and of the next.
TWO_LINE_FILL = 0.68  # Of the banner's face, the height that what shows of a two-line title may take.


def _apart(color, face):
    """Lightened until it stands out on the `face` behind it: a jade or bronze title on a banner of the palette's
    middle colour read as dark letters on a sash of their own shade."""
    brightness, wanted = _brightness(color), min(235, _brightness(face) + TITLE_CONTRAST)
    return lighter(color, (wanted - brightness) / (256 - brightness)) if brightness < wanted else color


def _legible(color):
    """Lightened until it stands out on a dark plate as gold does."""
    brightness = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]
    return lighter(color, max(0.0, (195 - brightness) / (256 - brightness)))


@art.painter
def reel_cap(image, palette, look, glyph, kind="block", side=1):
    """Fills the frame above (`side` 1) and below (-1) a reel that is shorter than the rest: a block of the frame's
    material, as if the frame came down over the reel there, set with the machine's `glyph` as large as its panel
    holds. A block much wider than tall (half a cell) carries it between two smaller ones, so that it reads as a carved
    lintel and not as an empty cell with a speck in it. The other kinds (`cabinets.CAP_KINDS`) are a plank shelf with
    the picture standing on it in three sizes, as bottles do on an apothecary's shelf, a web in its corner; or a velvet
    valance swagged from a gilt rod over the reel and a gilt balustrade under it, the picture in a gilt oval at the
    middle of each."""
    if kind == "shelf":
        _shelf_cap(image, palette, glyph)
        return
    if kind == "drape":
        (_valance_cap if side > 0 else _balustrade_cap)(image, palette, glyph)
        return
    size = width, height = image.size
    block = paint.rounded(size, 8, 1)
    paint.fill(image, block, paint.material(size, look.frame, palette.light))
    paint.inner_shadow(image, block, 3, 2, 0.5)
    panel = paint.rounded(size, 6, (8, 7, 8, 7))
    paint.fill(image, panel, paint.gradient(size, darker(palette.mid, 0.4), darker(palette.dark, 0.3)))
    paint.inner_shadow(image, panel, 4, 3, 0.7)
    for (x, y), side in cap_pictures(size):
        medallion = paint.canvas(side * 1.3, side * 1.1)
        paint.fill(medallion, paint.falloff(medallion.size, 1.3), lighter(palette.light, 0.2), 0.75)
        paint.place(image, medallion, (x, y))
        paint.place(image, paint.glyph(glyph, side), (x, y))
    paint.gloss(image, block, 0.14)


def _shelf_cap(image, palette, glyph):
    size = width, height = image.size
    plank_top = height - max(9, round(height * 0.2))
    # A web strung across the upper corner where the shelf meets the post, as in a corner left unswept.
    web = paint.canvas(*size)
    draw = paint.ImageDraw.Draw(web)
    reach = height * 0.75
    for angle in range(0, 91, 18):
        draw.line([(0, 0), (reach * math.cos(math.radians(angle)), reach * math.sin(math.radians(angle)))],
                  (236, 244, 236, 120), 1)
    for ring in (0.35, 0.6, 0.85):
        draw.arc((-reach * ring, -reach * ring, reach * ring, reach * ring), 0, 90, (236, 244, 236, 100), 1)
    image.alpha_composite(web)
    bottles = [(width / 2, 1.0)] if width < height * 2 else [(width * 0.2, 0.74), (width / 2, 1.0), (width * 0.8, 0.84)]
    standing = _upright(paint.glyph(glyph, 2 * plank_top))
    for x, scale in bottles:
        side = round((plank_top + 4) * scale)
        glow = paint.canvas(side * 1.4, side * 1.1)
        paint.fill(glow, paint.falloff(glow.size, 1.6), lighter(palette.light, 0.4), 0.6)
        paint.place(image, glow, (x, plank_top - side * 0.45))
        # As tall as the shelf's room allows at its size, its foot on the plank.
        bottle = paint.fitted(standing, side, side * 0.92)
        paint.place(image, bottle, (x, plank_top + 1 - bottle.height / 2))
    # The plank, its grain lit along its top edge, on an iron bracket at each end.
    plank = paint.rounded(size, 3, (0, plank_top, 0, 0))
    paint.shadow(image, plank, 3, 2, 0.6)
    paint.fill(image, plank, paint.material(size, "wood"))
    paint.fill(image, paint.rounded(size, 1, (2, plank_top, 2, height - plank_top - 2)), lighter((156, 96, 52), 0.35), 0.7)
    for x in (width * 0.08, width * 0.92):
        paint.fill(image, paint.ellipse(size, (x - 2.5, height - 7.5, width - x - 2.5, 2.5)), paint.metal(size, (112, 106, 102)))
    paint.inner_shadow(image, plank, 2, 1, 0.5)


def _upright(picture):
    """A long picture, a bottle or a wand, turned to stand on its end and cropped to what it shows. A picture drawn
    leaning stands on a shelf as it would on a table; a round one, which has no long axis, is only cropped."""
    alpha = picture.getchannel("A")
    small = alpha.resize((32, 32))
    weights = [(x, y, small.getpixel((x, y)) / 255) for y in range(32) for x in range(32)]
    total = sum(weight for _, _, weight in weights) or 1
    mx, my = (sum(x * weight for x, _, weight in weights) / total, sum(y * weight for _, y, weight in weights) / total)
    cxx = sum((x - mx) ** 2 * weight for x, _, weight in weights) / total
    cyy = sum((y - my) ** 2 * weight for _, y, weight in weights) / total
    cxy = sum((x - mx) * (y - my) * weight for x, y, weight in weights) / total
    spread = math.sqrt(((cxx - cyy) / 2) ** 2 + cxy ** 2)
    longer, shorter = (cxx + cyy) / 2 + spread, (cxx + cyy) / 2 - spread
    if longer > 2 * max(shorter, 1e-6):
        # The long axis's angle over the horizontal, as seen (the picture's rows run downwards).
        seen = -math.degrees(math.atan2(2 * cxy, cxx - cyy)) / 2
        turn = (90 - seen + 90) % 180 - 90
        picture = picture.rotate(turn, paint.Image.BICUBIC, expand=True)
    return picture.crop(picture.getchannel("A").getbbox())


def _velvet(palette):
    return darker(mix(palette.mid, (150, 20, 60), 0.45), 0.35)


def _gilt_oval(image, glyph, centre, high, velvet):
    """The picture in an oval of gilt on velvet, `high` points tall."""
    size = image.size
    x, y = centre
    oval = (x - high * 0.62, y - high / 2, size[0] - x - high * 0.62, size[1] - y - high / 2)
    paint.fill(image, paint.blurred(paint.ellipse(size, oval), 4), INK, 0.5)
    paint.fill(image, paint.ellipse(size, oval), paint.metal(size, GOLD))
    inner = tuple(edge + 4 for edge in oval)
    paint.fill(image, paint.ellipse(size, inner), paint.gradient(size, darker(velvet, 0.2), darker(velvet, 0.6)))
    paint.place(image, paint.glyph(glyph, round(high * 0.8)), centre)


def _valance_cap(image, palette, glyph):
    size = width, height = image.size
    velvet = _velvet(palette)
    rod = max(5, round(height * 0.12))
    # Two swags hang from the rod, each a half ellipse below a band across the top, pleated round its own curve.
    swags = 2
    band = paint.rounded(size, 0, (0, rod - 1, 0, height * 0.55))
    drapery = band
    for index in range(swags):
        centre, reach = width * (index + 0.5) / swags, width / swags / 2
        drapery = paint.ImageChops.lighter(drapery, paint.ellipse(size, (centre - reach, -height * 0.4, width - centre - reach, height * 0.18)))
    paint.shadow(image, drapery, 4, 3, 0.6)
    paint.fill(image, drapery, paint.gradient(size, darker(velvet, 0.3), lighter(velvet, 0.3), velvet))
    # Its pleats follow the hem, each a step higher.
    for lift in (height * 0.16, height * 0.32):
        pleat = paint.without(paint.shifted(drapery, 0, -lift), paint.shifted(drapery, 0, -lift - 2))
        paint.fill(image, paint.both(paint.without(pleat, band), drapery), darker(velvet, 0.6), 0.6)
    paint.inner_shadow(image, drapery, 3, 2, 0.5)
    # A gold fringe along the swags' hem, and a tassel where they meet and at each end.
    hem = paint.without(drapery, paint.shifted(drapery, 0, -4))
    paint.fill(image, hem, paint.metal(size, GOLD))
    for x in (3, width / 2, width - 3):
        tassel = paint.ellipse(size, (x - 3.5, height * 0.52, width - x - 3.5, height * 0.12))
        paint.fill(image, tassel, paint.metal(size, GOLD))
    # Square at its ends, so that over short reels side by side the rods run on as one.
    paint.fill(image, paint.rounded(size, 0, (0, 0, 0, height - rod)), paint.metal(size, GOLD))
    _gilt_oval(image, glyph, (width / 2, height * 0.42), height * 0.62, velvet)


def _balustrade_cap(image, palette, glyph):
    size = width, height = image.size
    velvet = _velvet(palette)
    rail = max(5, round(height * 0.14))
    back = paint.rounded(size, 3, 1)
    paint.fill(image, back, paint.gradient(size, darker(velvet, 0.55), darker(velvet, 0.2)))
    paint.inner_shadow(image, back, 4, 3, 0.6)
    # Turned gilt balusters between a handrail and a plinth, each a vase on a stem.
    gilt = paint.metal(size, GOLD)
    count = max(3, round(width / 18))
    for index in range(count):
        x = width * (index + 0.5) / count
        body = paint.ImageChops.lighter(
            paint.ellipse(size, (x - 5, rail + (height - 2 * rail) * 0.3, width - x - 5, rail + 2)),
            paint.rounded(size, 1, (x - 2, rail, width - x - 2, rail)))
        paint.fill(image, paint.blurred(body, 2), INK, 0.5)
        paint.fill(image, body, gilt)
    for top in (0, height - rail):
        bar = paint.rounded(size, rail / 2, (0, top, 0, height - top - rail))
        paint.shadow(image, bar, 2, 2, 0.5)
        paint.fill(image, bar, gilt)
    _gilt_oval(image, glyph, (width / 2, height / 2), height * 0.86, velvet)


def cap_pictures(size):
    """Where the pictures of a reel's cap stand, and the side of each: one as tall as the panel, and on a block more
    than twice as wide as tall a smaller one to each side of it, set in from the ends."""
    width, height = size
    if width < height * 2:
        side = round(min(width * 0.6, height * 0.8))
        return [((width / 2, height / 2), side)]
    side = round(height * 0.98)  # Its drop shadow's margin leaves the picture itself about as tall as the panel.
    return [((width / 2, height / 2), side)] + [((width / 2 + sign * width * 0.3, height / 2), round(side * 0.72))
                                                for sign in (-1, 1)]


def _banner_shape(size, kind, box, cut, grow):
    """The mask of a title banner of a kind within `box` (left, top, right, bottom), grown by `grow` points."""
    left, top, right, bottom = box[0] - grow, box[1] - grow, box[2] + grow, box[3] + grow
    high, middle = bottom - top, (top + bottom) / 2
    if kind == "plate" and cut or kind == "ticket":
        tip = high * (0.45 if kind == "plate" else 0.2)
        outline = paint.polygon(size, [(left + tip, top), (right - tip, top), (right, top + tip), (right, bottom - tip),
                                       (right - tip, bottom), (left + tip, bottom), (left, bottom - tip), (left, top + tip)]
                                if kind == "ticket" else
                                [(left + tip, top), (right - tip, top), (right, middle), (right - tip, bottom),
                                 (left + tip, bottom), (left, middle)])
        if kind == "ticket":  # A notch at each end, as on a ticket torn from its book.
            notch = high * 0.2 - grow
            outline = paint.without(outline, paint.ellipse(size, (left - notch, middle - notch, size[0] - left - notch,
                                                                  size[1] - middle - notch)))
            outline = paint.without(outline, paint.ellipse(size, (right - notch, middle - notch, size[0] - right - notch,
                                                                  size[1] - middle - notch)))
        return outline
    if kind == "arch":
        rise = high * 0.3
        steps = [index / 24 for index in range(25)]
        edge = [(left + (right - left) * t, top + rise * (2 * t - 1) ** 2) for t in steps]
        return paint.polygon(size, edge + [(right, bottom - high * 0.25), (right - high * 0.25, bottom),
                                           (left + high * 0.25, bottom), (left, bottom - high * 0.25)])
    if kind == "lintel":
        # A beam of the frame's material between two end blocks that stand proud of it, its top arched: it rises from
        # the blocks to its middle by a share of its height, and its sunken face follows it.
        block, rise = high * 0.72, (box[3] - box[1]) * LINTEL_ARCH

        def beam(x0, x1):
            steps = [x0 + (x1 - x0) * index / 32 for index in range(33)]
            arch = [(x, box[1] - grow + rise * (2 * (x - box[0]) / (box[2] - box[0]) - 1) ** 2) for x in steps]
            return paint.polygon(size, arch + [(x1, bottom), (x0, bottom)])

        if grow < 0:  # Its face, the sunken panel between the blocks.
            return beam(left + block, right - block)
        blocks = paint.polygon(size, *[[(x0, top - 5), (x1, top - 5), (x1, bottom + 5), (x0, bottom + 5)]
                                       for x0, x1 in ((left, left + block), (right - block, right))])
        return paint.ImageChops.lighter(beam(left, right), blocks)
    if kind == "crowning":  # A lit board over the frame, its top rising from its ends to its middle as a crown's does.
        steps = [left + (right - left) * index / 32 for index in range(33)]
        return paint.polygon(size, [(x, _crowning_top(box, x) - grow) for x in steps] + [(right, bottom), (left, bottom)])
    if kind in ("tablet", "ribbon", "scroll", "marquee"):
        return paint.rounded(size, 4 + grow * 0.5, (left, top, size[0] - right, size[1] - bottom))
    if kind == "notched":  # A carved lintel whose ends are cut in, as a banner's swallow tails.
        notch = high * 0.32
        return paint.polygon(size, [(left, top), (right, top), (right - notch, middle), (right, bottom), (left, bottom),
                                    (left + notch, middle)])
    if kind == "gem":  # A stone of the step cut, long and narrow, its corners taken off.
        tip = high * 0.3
        return paint.polygon(size, [(left + tip, top), (right - tip, top), (right, top + tip), (right, bottom - tip),
                                    (right - tip, bottom), (left + tip, bottom), (left, bottom - tip), (left, top + tip)])
    if kind == "wave":  # A swell along its top and its foot, rounded at its ends.
        steps, swell = [index / 40 for index in range(41)], high * 0.07
        upper = [(left + high * 0.3 + (right - left - high * 0.6) * t, top + swell * (1 + math.sin(t * 6 * math.pi)))
                 for t in steps]
        lower = [(x, bottom - swell * (1 + math.sin(t * 6 * math.pi + math.pi))) for (x, _), t in zip(upper, steps)][::-1]
        ends = [[(x + sign * high * 0.3 * math.sin(math.radians(a)), middle - high * 0.5 * math.cos(math.radians(a)))
                 for a in range(0, 181, 15)] for x, sign in ((right - high * 0.3, 1), (left + high * 0.3, -1))]
        return paint.polygon(size, upper + ends[0] + lower + ends[1][::-1])
    if kind == "pennant":
        dip = high * 0.28
        return paint.polygon(size, [(left, top), (right, top), (right, bottom - dip), ((left + right) / 2, bottom),
                                    (left, bottom - dip)])
    if kind == "bubble":
        shape = paint.rounded(size, high, (left, top + high * 0.08, size[0] - right, size[1] - bottom + high * 0.08))
        radius = high * 0.2
        count = max(3, round((right - left - high) / (radius * 2.2)))
        for index in range(count + 1):
            x = left + high / 2 + (right - left - high) * index / count
            for y in (top + radius, bottom - radius):
                shape = paint.Image.composite(paint.Image.new("L", size, 255), shape, paint.ellipse(
                    size, (x - radius, y - radius, size[0] - x - radius, size[1] - y - radius)))
        return shape
    return paint.rounded(size, high, (left, top, size[0] - right, size[1] - bottom))


def _crowning_top(box, x):
    """The height of a crowning board's top at `x`: its middle at the top of its `box`, its ends `BOARD_ARCH` of its
    height lower."""
    return box[1] + (box[3] - box[1]) * BOARD_ARCH * (2 * (x - box[0]) / (box[2] - box[0]) - 1) ** 2


def _banner_behind(image, kind, box, palette, look):
    """What a banner shows behind itself: a ribbon's folded tails, a scroll's rolls."""
    size, (left, top, right, bottom) = image.size, box
    high = bottom - top
    if kind == "ribbon":
        tail, low = high * 1.1, min(size[1] - 2, bottom + high * 0.24)
        lower = [(left + high * 0.3, top + high * 0.3), (left - tail * 0.85, top + high * 0.3),
                 (left - tail * 0.45, (top + high * 0.3 + low) / 2), (left - tail * 0.85, low), (left + high * 0.3, low)]
        tails = paint.polygon(size, lower, [(size[0] - x, y) for x, y in lower])
        paint.shadow(image, tails, 2, 3, 0.5)
        paint.fill(image, tails, paint.material(size, look.frame, palette.light))
        paint.fill(image, paint.polygon(size, *[[(x + (4 if x < left + high else -4) * (1 if index < 5 else -1), y)
                                                 for x, y in points] for index, points in
                                                enumerate((lower, [(size[0] - x, y) for x, y in lower]))]),
                   paint.gradient(size, mix(palette.mid, palette.dark, 0.3), darker(palette.dark, 0.3)))
    elif kind == "scroll":
        for x in (left, right):
            roll = paint.rounded(size, high * 0.2, (x - high * 0.22, top - high * 0.1, size[0] - x - high * 0.22,
                                                    size[1] - bottom - high * 0.1))
            paint.shadow(image, roll, 2, 3, 0.5)
            paint.fill(image, roll, paint.material(size, look.frame, palette.light))
            side = paint.Image.linear_gradient("L").rotate(90).resize(size)
            paint.fill(image, paint.both(roll, side), INK, 0.35)


def _crest(image, kind, box, palette, look, banner=None):
    """Rays or wings that spread out behind the banner's ends."""
    size, (left, top, right, bottom) = image.size, box
    high, middle = bottom - top, (top + bottom) / 2
    tone = paint.material_color(look.frame, palette.light)
    if kind == "wings" and banner == "ribbon":
        # A ribbon's folded tails hide all that lies close behind its ends, so its wings sweep up and out past them:
        # their long feathers fan over the tails' top and their tips stand clear beyond the tails' ends.
        # Each feather is laid over the one above it, edged in shadow, so that they read one by one.
        material = paint.material(size, look.frame, palette.light)
        root = middle - high * 0.08
        for x, sign in ((left + high * 0.3, -1), (right - high * 0.3, 1)):
            for reach, rise in ((1.95, 0.7), (1.8, 0.44), (1.62, 0.2), (1.42, 0.0)):
                tip = (x + sign * high * reach, root - high * rise)
                bend = (x + sign * high * reach * 0.84, root - high * rise * 0.8 + high * 0.13)
                hook = (tip[0] - sign * high * 0.04, tip[1] + high * 0.07)
                feather = paint.polygon(size, [(x, root - high * 0.14), tip, hook, bend, (x, root + high * 0.16)])
                paint.shadow(image, feather, 2, 2, 0.5)
                paint.fill(image, feather, material)
                paint.fill(image, paint.without(feather, paint.shifted(feather, 0, -2)), darker(tone, 0.55), 0.7)
            # The wing's shoulder, rounded over the feathers' roots.
            near, far = (x - high * 0.2, x + high * 0.75) if sign > 0 else (x - high * 0.75, x + high * 0.2)
            shoulder = paint.ellipse(size, (near, root - high * 0.2, size[0] - far, size[1] - root - high * 0.18))
            paint.fill(image, shoulder, material)
            paint.fill(image, paint.without(shoulder, paint.shifted(shoulder, 0, -2)), darker(tone, 0.55), 0.7)
        return
    if kind == "fan":
        for x, sign in ((left + high * 0.4, -1), (right - high * 0.4, 1)):
            blades = [[(x, middle), paint.around((x, middle), high * 1.1, sign * angle - 4),
                       paint.around((x, middle), high * 1.1, sign * angle + 4)] for angle in range(30, 160, 22)]
            fan = paint.polygon(size, *blades)
            paint.fill(image, paint.blurred(fan, 2), INK, 0.4)
            paint.fill(image, fan, paint.gradient(size, lighter(tone, 0.5), tone, darker(tone, 0.3)))
    elif kind == "wings":
        for x, sign in ((left + high * 0.3, -1), (right - high * 0.3, 1)):
            feathers = []
            for index in range(4):
                reach = high * (1.15 - index * 0.2)
                y = middle - high * 0.3 + index * high * 0.18
                feathers.append([(x, y - high * 0.1), (x + sign * reach, y - high * 0.18 + index * 3),
                                 (x + sign * reach * 0.82, y + high * 0.1), (x, y + high * 0.16)])
            wing = paint.polygon(size, *feathers)
            paint.shadow(image, wing, 2, 2, 0.5)
            paint.fill(image, wing, paint.material(size, look.frame, palette.light))
            paint.fill(image, paint.without(wing, paint.shifted(wing, 0, -2)), darker(tone, 0.5), 0.6)
            if look.frame == "neon":
                # A neon frame's dark glass would sink into a night sky: each feather is drawn along its upper edge in
                # the tubes' light, glowing.
                edges = functools.reduce(paint.ImageChops.lighter, [paint.both(wing, paint.without(
                    vane, paint.shifted(vane, 0, 3))) for vane in (paint.polygon(size, feather) for feather in feathers)])
                paint.fill(image, paint.blurred(edges, 4), tone, 0.8)
                paint.fill(image, edges, lighter(tone, 0.55))
    elif kind == "horns":
        # A horn at each end, curving out and up, banded where it leaves the banner.
        horn = mix(CREAM, (214, 190, 150), 0.5)
        for x, sign in ((left + high * 0.3, -1), (right - high * 0.3, 1)):
            spine = [(x + sign * high * 0.95 * math.sin(t * math.pi / 2),
                      middle + high * 0.1 - high * 0.85 * (1 - math.cos(t * math.pi / 2)) ** 1.3)
                     for t in (index / 16 for index in range(17))]
            thick = [high * 0.22 * (1 - index / 16) + 1.5 for index in range(17)]
            outline = [(px, py - w) for (px, py), w in zip(spine, thick)] + [(px, py + w) for (px, py), w in
                                                                             zip(spine[::-1], thick[::-1])]
            shape = paint.polygon(size, outline)
            paint.shadow(image, shape, 2, 3, 0.5)
            paint.fill(image, shape, paint.gradient(size, lighter(horn, 0.4), horn, darker(horn, 0.45)))
            paint.fill(image, paint.both(shape, paint.stroke(size, 5, [(x + sign * high * 0.16, middle - high * 0.25),
                                                                      (x + sign * high * 0.16, middle + high * 0.4)])),
                       paint.material(size, look.frame, palette.light))
    elif kind == "flames":
        # Tongues of fire licking out from behind each end.
        for x, sign in ((left + high * 0.3, -1), (right - high * 0.3, 1)):
            tongues = []
            for index, (reach, lift) in enumerate(((1.0, 0.55), (0.75, 0.85), (0.5, 1.05))):
                foot = (x, middle + high * 0.2)
                tip = (x + sign * high * reach, middle - high * lift)
                side = (x + sign * high * reach * 0.55, middle - high * lift * 0.2)
                tongues.append([(x, middle - high * 0.3), (tip[0] - sign * high * 0.12, (tip[1] + middle) / 2), tip, side,
                                (x + sign * high * 0.2, foot[1]), foot])
            fire = paint.polygon(size, *tongues)
            paint.fill(image, paint.blurred(fire, 6), (255, 120, 20), 0.6)
            paint.fill(image, fire, paint.gradient(size, (255, 236, 140), (255, 150, 30), (210, 50, 20)))
    elif kind == "leaves":
        # Leaves of the wood fanning out from behind each end, green with one turning gold, lit down their midribs.
        for x, sign in ((left + high * 0.35, -1), (right - high * 0.35, 1)):
            root = (x, middle + high * 0.15)
            for angle, reach, color in ((30, 0.95, (70, 128, 50)), (62, 1.05, (96, 150, 60)), (96, 0.95, (200, 150, 50)),
                                        (128, 0.8, (80, 136, 54))):
                tip = paint.around(root, high * reach, sign * angle)
                along = ((tip[0] - root[0]) / 2, (tip[1] - root[1]) / 2)
                middle_of = (root[0] + along[0], root[1] + along[1])
                across = (-along[1] * 0.45, along[0] * 0.45)
                leaf = paint.polygon(size, people._curve([root, (middle_of[0] + across[0], middle_of[1] + across[1]), tip,
                                                         (middle_of[0] - across[0], middle_of[1] - across[1])]))
                paint.shadow(image, leaf, 2, 2, 0.5)
                paint.fill(image, leaf, paint.gradient(size, lighter(color, 0.3), color, darker(color, 0.35)))
                paint.fill(image, paint.stroke(size, 1.2, [root, tip]), darker(color, 0.45), 0.8)
                paint.fill(image, paint.without(leaf, paint.shifted(leaf, 0, -1.5)), lighter(color, 0.6), 0.6)
    elif kind == "fronds":
        # Long blades of dry grass fanning out behind each end.
        grass = mix((226, 184, 84), palette.light, 0.2)
        for x, sign in ((left + high * 0.35, -1), (right - high * 0.35, 1)):
            root, blades = (x, middle + high * 0.3), []
            for angle in range(20, 121, 16):
                reach = high * (1.0 - abs(angle - 60) / 160)
                tip = paint.around(root, reach, sign * angle)
                mid = paint.around(root, reach * 0.55, sign * (angle - 4))
                blades.append([root, (mid[0] - 4, mid[1] - 3), tip, (mid[0] + 4, mid[1] + 3)])
            frond = paint.polygon(size, *blades)
            paint.shadow(image, frond, 2, 2, 0.45)
            paint.fill(image, frond, paint.gradient(size, lighter(grass, 0.35), grass, darker(grass, 0.45)))


def _solid_box(picture):
    """The box of what shows of a picture."""
    return picture.getchannel("A").point(lambda alpha: 255 if alpha >= _SOLID else 0).getbbox() or (0, 0, 0, 0)


@art.painter
def marquee(image, palette, title, mascot, look, banner="plate", crest="none", figure=1.0, gather=False, finish=None,
            parted=0):
    """The machine's logo: its title set in its face on its family's banner, in its material, and its mascot
    standing in front of the banner's left end, `figure` times its usual size: a larger one keeps its head and what
    it wears there in the picture, and its foot goes below the picture's edge. A banner wider than its name needs may
    `gather` the mascot and the name at its middle. A title `parted` leaves that much of the banner's middle clear
    between its words, for a figure that perches there. A marquee is a lit board with a row of bulbs along its edges."""
    if crest == "crown":
        # A crown of gold stands behind the banner's middle, its points over the banner's top, in the room that the
        # picture has over the banner's own.
        lower = paint.canvas(image.width, image.height - CROWN_RISE)
        _logo(lower, palette, title, mascot, look, banner, "none", figure, gather, finish, parted)
        middle = (lower.height * (0.42 if mascot else 0.12) + image.width - lower.height * 0.12) / 2
        side = lower.height * 0.9
        _gilt_crown(image, (middle, 2 + side * 0.44), side)
        image.alpha_composite(lower, (0, CROWN_RISE))
        return
    _logo(image, palette, title, mascot, look, banner, crest, figure, gather, finish, parted)


def _logo(image, palette, title, mascot, look, banner, crest, figure, gather, finish, parted=0):
    """The logo on its picture, its banner's crest spread out behind its ends."""
    size = width, height = image.size
    cut = _cut(look)
    tone = paint.material_color(look.frame, palette.light)
    plate_height = height * 0.76
    reach = CREST_WIDTH[crest] * height
    # Without its mascot the banner starts at once, and its title has the whole of it.
    box = (height * (0.42 if mascot else 0.12) + reach, (height - plate_height) / 2 + 2, width - height * 0.12 - reach,
           height - (height - plate_height) / 2)
    if banner == "lintel":  # From post to post, the end blocks standing over them.
        box = (2, box[1] + 4, width - 2, box[3] - 4)
    if banner in ("ribbon", "scroll"):  # Their ends stand beyond the face.
        box = (box[0] + height * 0.45, box[1] + height * 0.04, box[2] - height * 0.45, box[3] - height * 0.1)
    _crest(image, crest, box, palette, look, banner)
    _banner_behind(image, banner, box, palette, look)
    plate, face = _banner_shape(size, banner, box, cut, 0), _banner_shape(size, banner, box, cut, -4)
    paint.shadow(image, plate, 3, 4, 0.6)
    paint.fill(image, plate, paint.material(size, look.frame, palette.light))
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.25), palette.mid, palette.dark))
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff((width, height * 2), 1.5), 0, -height * 0.6)),
               palette.light, 0.35)
    paint.inner_shadow(image, face, 3, 1, 0.5)
    paint.gloss(image, face, 0.22)
    if finish:  # Letters of their own material, where the frame's would not stand out on the banner.
        color = _apart(paint.material_color(finish, palette.light), palette.mid)
    else:
        color = _apart(tone if look.frame in ("gold", "silver", "bronze", "ice", "jade") else lighter(palette.accent, 0.2),
                       palette.mid)
    if look.face == "script":
        color = lighter(color, SCRIPT_LIFT)
    # A title broken over two lines ("\n") is set a size smaller, each line in its own arch, the one over the other.
    lines = title.split("\n")
    letter = height * (0.5 if len(lines) == 1 else 0.38)
    letterings = [titles.lettered(line, letter, look.face, color, arc=0.22 if len(lines) == 1 else 0.1) for line in lines]
    name = letterings[0]
    if len(letterings) > 1:
        # Each line's outline clear of the next one's by a few rows, the foot of an arch's ends above the next crown.
        boxes = [_solid_box(part) for part in letterings]
        tops = [0.0]
        for index in range(1, len(letterings)):
            tops.append(tops[-1] + boxes[index - 1][3] + letter * LINE_GAP - boxes[index][1])
        name = paint.canvas(max(part.width for part in letterings), tops[-1] + letterings[-1].height)
        for top, part in zip(tops, letterings):
            paint.place(name, part, (name.width / 2, top + part.height / 2))
    if banner == "tablet":  # Rivets at its corners.
        rivet = paint.canvas(12, 12)
        paint.fill(rivet, paint.ellipse(rivet.size, 1), paint.radial(rivet.size, lighter(tone, 0.8), darker(tone, 0.4)))
        for x in (box[0] + 9, box[2] - 9):
            for y in (box[1] + 9, box[3] - 9):
                paint.place(image, rivet, (x, y))
    elif banner == "gem":  # The facets of its step cut, from each corner to the table.
        inset, tip = height * 0.16, (box[3] - box[1]) * 0.3
        corners = [((box[0] + tip, box[1]), (box[0] + tip + inset, box[1] + inset)),
                   ((box[2] - tip, box[1]), (box[2] - tip - inset, box[1] + inset)),
                   ((box[0] + tip, box[3]), (box[0] + tip + inset, box[3] - inset)),
                   ((box[2] - tip, box[3]), (box[2] - tip - inset, box[3] - inset)),
                   ((box[0], (box[1] + box[3]) / 2), (box[0] + inset, (box[1] + box[3]) / 2)),
                   ((box[2], (box[1] + box[3]) / 2), (box[2] - inset, (box[1] + box[3]) / 2))]
        table = [(box[0] + tip + inset, box[1] + inset), (box[2] - tip - inset, box[1] + inset),
                 (box[2] - tip - inset, box[3] - inset), (box[0] + tip + inset, box[3] - inset), (box[0] + tip + inset, box[1] + inset)]
        paint.fill(image, paint.both(face, paint.stroke(size, 2, table, *[list(pair) for pair in corners])), WHITE, 0.35)
    elif banner == "wave":  # Foam along its swell.
        paint.fill(image, paint.without(face, paint.shifted(face, 0, 5)), WHITE, 0.5)
    elif banner in ("marquee", "crowning"):  # Bulbs set close along its top and its foot, and down its ends.
        bulb = _ornament("bulbs", round(height * 0.13), palette, tone)
        inset = height * 0.07 + 1
        across = _steps(box[2] - box[0], height * 0.16, height * 0.26)
        down = _steps(box[3] - box[1], height * 0.16, height * 0.2)[1:-1]
        top = (lambda x: _crowning_top(box, x)) if banner == "crowning" else (lambda x: box[1])
        for x, y in ([(box[0] + x, top(box[0] + x) + inset) for x in across]
                     + [(box[0] + x, box[3] - inset) for x in across]
                     + [(x, box[1] + y) for x in (box[0] + inset, box[2] - inset) for y in down
                        if box[1] + y > top(x) + inset + height * 0.1]):
            paint.place(image, bulb, (x, y))
    elif banner == "lintel":  # Carved: the panel sunk into the beam, a lit moulding along its top, a boss on each block.
        paint.fill(image, face, darker(palette.dark, 0.4), 0.45)
        paint.inner_shadow(image, face, 4, 3, 0.7)
        paint.fill(image, paint.without(plate, paint.shifted(plate, 0, 2)), WHITE, 0.4)
        block = (box[3] - box[1]) * 0.72
        boss = _corner(look.ornament, round(block * 0.8), palette, look, tone)
        for x in (box[0] + block / 2, box[2] - block / 2):
            paint.place(image, boss, (x, height / 2))
    elif banner == "ticket":  # A line of stitches just inside its edge.
        dots = [(x, y) for x in range(round(box[0] + 16), round(box[2] - 14), 12) for y in (box[1] + 7, box[3] - 7)]
        paint.fill(image, paint.both(face, paint.stroke(size, 2.5, *[[point, point] for point in dots])), tone, 0.55)
    start = box[0]  # Where the mascot's room begins; gathered, the mascot and the name stand together at the middle.
    left = start + height * (0.68 + (figure - 1) if mascot else 0.14)
    right = box[2] - height * (0.38 if mascot else 0.14)
    if mascot:
        usual = round(height * 1.02)
        upright = paint.glyph(mascot, round(usual * figure))
        # A bust, whose picture ends in a flat cut across its waist, stands upright and is cut level along the
        # banner's lower edge, as if it rose from behind the beam, where tilted its cut ran aslant below it.
        bust = banner == "lintel" and _cut_flat(upright)
        picture = upright if bust else upright.rotate(8, paint.Image.BICUBIC, expand=True)
        middle = height * (0.08 + (figure - 1) / 2)  # From the mascot's room's start.
        # The name begins no nearer the mascot than the clearance, however far the figure reaches out. Moved over, it
        # keeps its size where the banner's right end has room for it, as a title without a mascot has; where it must
        # shrink to fit what is left, its first letter moves in with the shrinking, and stays clear all the same.
        clear = start + middle - picture.width / 2 + _solid_box(picture)[2] + MASCOT_CLEARANCE * height
        lead = _solid_box(name)[0]
        if left + lead < clear:
            left = clear - lead
            right = max(right, min(box[2] - height * 0.14, left + name.width))
            if name.width > right - left:
                left = (clear - lead * right / name.width) / (1 - lead / name.width)
    room = right - left
    if parted and len(lines) == 1 and " " in title:
        # Its words stand either side of the clear middle, each in its own arch and at one size, the mascot just
        # before the first, as it stands before the whole name.
        spaces = [index for index, letter in enumerate(title) if letter == " "]
        cut = min(spaces, key=lambda index: abs(2 * index - len(title)))
        words = [titles.lettered(part, letter, look.face, color, arc=0.22) for part in (title[:cut], title[cut + 1:])]
        inner = (width / 2 - parted / 2, width / 2 + parted / 2)
        solid = max(_solid_box(word)[3] - _solid_box(word)[1] for word in words)
        scale = min(1.0, (inner[0] - left) / words[0].width, (right - inner[1]) / words[1].width,
                    (box[3] - box[1]) / max(1, solid))
        words = [paint.fitted(word, word.width * scale, word.height * scale) if scale < 1 else word for word in words]
        start += inner[0] - words[0].width - left
        paint.place(image, words[0], (inner[0] - words[0].width / 2, height / 2))
        paint.place(image, words[1], (inner[1] + words[1].width / 2, height / 2))
    else:
        if gather and name.width < room:
            start += (room - name.width) / 2
            left, room = left + (room - name.width) / 2, name.width
        # What shows of the name stands within the banner's face, two lines and their arches and all. Two lines keep
        # a margin inside its rim and stand at its middle, where they filled it from rim to rim and the second line's
        # ends crossed a pennant's slanting foot.
        solid = _solid_box(name)
        tall = (box[3] - box[1]) * (1 if len(lines) == 1 else TWO_LINE_FILL)
        scale = min(1.0, room / name.width, tall / max(1, solid[3] - solid[1]))
        if scale < 1:
            name = paint.fitted(name, name.width * scale, name.height * scale)
        level = height / 2
        if len(lines) > 1:
            shown = _solid_box(name)
            level = (box[1] + box[3]) / 2 - ((shown[1] + shown[3]) / 2 - name.height / 2)
        paint.place(image, name, (left + room / 2, level))
    if mascot:
        # Its top where the usual one's is.
        top = (height - paint.Image.new("L", (usual, usual)).rotate(8, expand=True).height) / 2
        if bust:
            picture = picture.crop((0, 0, picture.width, min(picture.height, max(1, round(box[3] - top)))))
        paint.place(image, picture, (start + middle, top + picture.height / 2))
    # Glints on the plate's rim.
    glint = art.sparkle(height * 0.42, height * 0.42).image()
    for x, y in ((box[2] - height * 0.38, box[1] + 2), (box[0] + height * 0.88, box[3] - 2)):
        paint.place(image, glint, (x, y))


@art.painter
def spin_button(image, color):
    """A large pill in a metal ring."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, height / 2), darker(GOLD, 0.75))
    paint.fill(image, paint.rounded(size, height / 2, 1), paint.metal(size, GOLD))
    paint.place(image, art.button(width - 10, height - 10, color).image())


@art.painter
def column_fill(image, color):
    """The filling of an upright meter."""
    shape = paint.rounded(image.size, image.width / 2)
    paint.fill(image, shape, paint.gradient(image.size, lighter(color, 0.55), color, darker(color, 0.3)))
    paint.fill(image, paint.rounded(image.size, 3, (4, 8, image.width * 0.62, 8)), WHITE, 0.35)


def _bamboo_grove(image, palette):
    """A clump of bamboo rising from behind a mossy rock, lit from behind by the theme's light: green stems cut
    square at the top and jointed at their nodes, lit on the side towards the frame, with sprays of leaves at the
    upper joints."""
    size = width, height = image.size
    floor = height - 14
    green = mix((104, 178, 64), palette.mid, 0.15)
    halo = paint.canvas(width * 1.6, height * 0.7)
    paint.fill(halo, paint.falloff(halo.size, 1.4), lighter(palette.light, 0.4), 0.45)
    paint.place(image, halo, (width * 0.55, height * 0.62))
    # The stems: where each stands, how thick it is, how high it reaches and how far it leans, the back ones darker.
    stems = ((0.3, 15, 0.4, -4, 0.35), (0.8, 13, 0.48, 5, 0.3), (0.52, 19, 0.3, 2, 0.0), (0.14, 14, 0.54, -7, 0.12),
             (0.68, 16, 0.38, 3, 0.06))
    for place, thick, reach, lean, shade in stems:
        x, top = width * place, height * reach
        color = darker(green, shade)
        stem = paint.canvas(thick + 2, floor - top)
        body = paint.rounded(stem.size, 3, (1, 0, 1, 0))
        across = paint.gradient((stem.height, stem.width), darker(color, 0.5), color, lighter(color, 0.5),
                                lighter(color, 0.1)).rotate(90, expand=True)
        paint.fill(stem, body, across)
        paint.fill(stem, paint.ellipse(stem.size, (2, 1, 2, stem.height - 6)), mix(CREAM, color, 0.3))  # The cut.
        joint, joints = 0, []
        while joint < stem.height - 30:  # Its nodes, further apart towards the foot.
            joint += 30 + joint * 0.14
            joints.append(joint)
            paint.fill(stem, paint.both(body, paint.rounded(stem.size, 1, (0, joint - 3, 0, stem.height - joint - 1))),
                       darker(color, 0.5))
            paint.fill(stem, paint.both(body, paint.rounded(stem.size, 1, (0, joint + 1, 0, stem.height - joint - 3))),
                       lighter(color, 0.6), 0.8)
        stem = stem.rotate(-lean * 0.6, resample=paint.Image.BICUBIC, expand=True)
        fall = paint.Image.new("L", size)
        left, upper = round(x - stem.width / 2), round(top)
        fall.paste(stem.getchannel("A"), (left, upper))
        paint.shadow(image, fall, 3, 3, 0.45)
        paint.place(image, stem, (left + stem.width / 2, upper + stem.height / 2))
        for index, joint in enumerate(joints[:3:2]):  # Sprays of leaves from the upper nodes, out and drooping.
            for side in (-1, 1):
                root = (x + side * thick * 0.4 + lean * 0.01 * (stem.height / 2 - joint), top + joint)
                for turn in (0, 1):
                    reach_x, drop = side * (40 - 10 * turn), 10 + 16 * turn
                    tip = (root[0] + reach_x, root[1] + drop)
                    middle = (root[0] + reach_x * 0.5, root[1] + drop * 0.3 - 6)
                    leaf = paint.polygon(size, [root, (middle[0], middle[1] - 5), tip, (middle[0], middle[1] + 5)])
                    tint = lighter(color, 0.25) if side > 0 else darker(color, 0.1)
                    paint.shadow(image, leaf, 2, 2, 0.35)
                    paint.fill(image, leaf, paint.gradient(size, lighter(tint, 0.2), tint, darker(tint, 0.3)))
                    paint.fill(image, paint.both(leaf, paint.stroke(size, 1, [root, middle, tip])), darker(color, 0.45),
                               0.6)
    # The rock in front, worn smooth, with moss on its crown and the light on the side towards the frame.
    piece = paint.canvas(width, 90)
    steps = [index / 32 for index in range(33)]
    crown = [(width * (0.03 + 0.97 * t), 88 - 82 * max(0.0, 1 - abs(1.7 * t - 1.05) ** 2.4) ** 0.7) for t in steps]
    rock = paint.polygon(piece.size, [(width * 0.03, 90), *crown, (width, 90)])
    stone = mix((168, 160, 140), palette.light, 0.12)
    paint.fill(piece, rock, paint.gradient(piece.size, lighter(stone, 0.35), stone, darker(stone, 0.5)))
    away = paint.Image.linear_gradient("L").rotate(-90).resize(piece.size)  # Darker away from the frame.
    paint.fill(piece, paint.both(rock, away), INK, 0.3)
    shine = paint.both(rock, paint.blurred(paint.without(paint.shifted(rock, -6, 0), paint.shifted(rock, -14, 8)), 3))
    paint.fill(piece, shine, WHITE, 0.35)
    paint.fill(piece, paint.both(rock, paint.stroke(piece.size, 2, [(width * 0.22, 44), (width * 0.42, 36)],
                                                    [(width * 0.56, 62), (width * 0.8, 54)])), darker(stone, 0.5), 0.5)
    moss = paint.both(rock, paint.blurred(paint.without(rock, paint.shifted(rock, 0, 9)), 3))
    paint.fill(piece, moss, mix(green, (70, 120, 40), 0.4), 0.8)
    fall = paint.Image.new("L", size)
    fall.paste(rock, (0, floor - 90))
    paint.shadow(image, fall, 4, 4, 0.55)
    image.alpha_composite(piece, (0, floor - 90))


def _tieback(image, knot_x, knot_y):
    """A gold cord drawn round the gathered drape from the wall, knotted at the drape's edge, and a tassel hanging
    from the knot: a round cap over a skirt of threads."""
    size = image.size
    cord = [(0, knot_y - 8), (knot_x * 0.5, knot_y + 3), (knot_x, knot_y)]
    strand = paint.stroke(size, 12, cord)
    paint.shadow(image, strand, 3, 3, 0.55)
    paint.fill(image, strand, darker(GOLD, 0.35))
    paint.fill(image, paint.stroke(size, 8, [(x, y - 1) for x, y in cord]), GOLD)
    paint.fill(image, paint.stroke(size, 3, [(x, y - 3) for x, y in cord]), lighter(GOLD, 0.6), 0.8)
    for step in range(1, 9):  # The twist of its strands.
        x = knot_x * step / 9
        y = knot_y - 8 + 11 * min(1, 2 * step / 9) - 3 * max(0, 2 * step / 9 - 1)
        paint.fill(image, paint.stroke(size, 2, [(x - 3, y - 5), (x + 3, y + 4)]), darker(GOLD, 0.55), 0.75)
    tassel = paint.canvas(44, 110)
    middle, cap_y, skirt_top, skirt_foot = 22, 34, 44, 104
    paint.fill(tassel, paint.stroke(tassel.size, 4, [(middle, 8), (middle, cap_y)]), darker(GOLD, 0.3))
    skirt = paint.polygon(tassel.size, [(middle - 8, skirt_top), (middle + 8, skirt_top), (middle + 17, skirt_foot),
                                        (middle - 17, skirt_foot)])
    paint.fill(tassel, skirt, paint.gradient(tassel.size, GOLD, GOLD, darker(GOLD, 0.45)))
    for index in range(-5, 6):  # Its threads, fanning out to the fringe.
        paint.fill(tassel, paint.both(skirt, paint.stroke(tassel.size, 1, [(middle + index * 1.3, skirt_top),
                                                                            (middle + index * 3.1, skirt_foot)])),
                   darker(GOLD, 0.6), 0.6)
    paint.fill(tassel, paint.rounded(tassel.size, 2, (middle - 16, skirt_foot - 5, middle - 16, 110 - skirt_foot)),
               lighter(GOLD, 0.35), 0.7)
    cap = paint.ellipse(tassel.size, (middle - 11, cap_y - 10, 44 - middle - 11, 110 - skirt_top - 4))
    paint.fill(tassel, cap, paint.metal(tassel.size, GOLD))
    paint.gloss(tassel, cap, 0.55, 0.5)
    paint.fill(tassel, paint.rounded(tassel.size, 2, (middle - 10, skirt_top - 3, middle - 10, 110 - skirt_top - 2)),
               darker(GOLD, 0.4))
    left, top = round(knot_x - tassel.width / 2), round(knot_y + 47 - tassel.height / 2)
    fall = paint.Image.new("L", size)
    fall.paste(tassel.getchannel("A"), (left, top))
    paint.shadow(image, fall, 3, 4, 0.5)
    image.alpha_composite(tassel, (left, top))
    knot = paint.canvas(26, 26)
    paint.fill(knot, paint.ellipse(knot.size, 1), paint.radial(knot.size, lighter(GOLD, 0.45), darker(GOLD, 0.45)))
    paint.fill(knot, paint.ellipse(knot.size, (6, 4, 11, 13)), WHITE, 0.55)
    paint.shadow(image, paint.ellipse(size, (knot_x - 12, knot_y - 12, size[0] - knot_x - 12, size[1] - knot_y - 12)), 2, 2,
                 0.5)
    paint.place(image, knot, (knot_x, knot_y))


CARVED_WOOD, OAK, IVY = (140, 92, 50), (96, 140, 52), (52, 110, 56)


def _turned_wood(size, left, right, color):
    """Wood turned between two columns, lit from the upper left, its grain a little darker down its length."""
    from content.kit.people import _lathe  # The portraits' turned metal, in wood's colours.
    return _lathe(size, left, right, color)


def _oak_leaf(image, root, length, angle, color):
    """An oak leaf from its stalk at `root`, `length` long, pointing at `angle` (clockwise from the top): lobed
    along both sides of its rib, lit along its upper edge."""
    size = image.size
    along = [paint.around(root, length * t, angle) for t in (0.12, 0.3, 0.48, 0.66, 0.84, 1.0)]
    sides = ([], [])
    for at, (px, py) in enumerate(along[:-1]):
        reach = length * (0.16 + 0.1 * math.sin(math.pi * (at + 1) / 6)) * (1.25 if at % 2 else 0.8)
        for side, points in zip((-1, 1), sides):
            points.append(paint.around((px, py), reach, angle + 90 * side))
    outline = [along[0], *sides[0], along[-1], *sides[1][::-1]]
    leaf = paint.polygon(size, outline)
    paint.shadow(image, leaf, 2, 3, 0.45)
    paint.fill(image, leaf, paint.gradient(size, lighter(color, 0.35), color, darker(color, 0.35)))
    paint.fill(image, paint.without(leaf, paint.shifted(leaf, 2, 2)), lighter(color, 0.6), 0.6)
    paint.fill(image, paint.stroke(size, 1.6, [root, along[-2]]), lighter(color, 0.55), 0.8)


def _acorn():
    """A carved acorn hanging from the spray: a nut of polished wood in a rough cup."""
    image = paint.canvas(40, 52)
    size = image.size
    paint.fill(image, paint.ellipse(size, (8, 14, 8, 2)), paint.gradient(size, (214, 160, 84), (170, 110, 50),
                                                                      (110, 66, 30)))
    paint.fill(image, paint.ellipse(size, (4, 6, 4, 30)), paint.gradient(size, (150, 104, 60), (110, 72, 40)))
    paint.fill(image, paint.stroke(size, 3, [(20, 0), (20, 8)]), (90, 60, 34))
    paint.gloss(image, paint.ellipse(size, (10, 20, 16, 10)), 0.5, 0.6)
    return image


@art.painter
def flank(image, kind, palette, look, glyphs=(), right=False):
    """What stands beside the frame on its left (the right one is its mirror, but for a post of the machine's own
    world, painted for the `right` lit as the left one is): stage curtains, a wing, a torch, a
    tower with a lit orb (or crowned by the theme's thing in `glyphs`), a string of pennants (or of the theme's things
    in `glyphs`), rising bubbles, a board of bulbs round `glyphs`, a chest of coins, a
    character of the theme's world in `glyphs` standing on the ground, the theme's own figure in `glyphs` on a
    plinth, a launch gantry, a clock tower's column, a tower of the emerald city, a stadium's floodlight mast, a carved totem pole, or a post
    of the machine's own world that its fields in `PILLARS` make.
    It keeps to the lower part beside the frame, clear of the panels that some screens put at the upper left."""
    size = width, height = image.size
    tone = paint.material_color(look.frame, palette.light)
    inner = width  # The frame's side is at the right.
    if kind == "curtains":
        # A drape hung from the top, gathered by a tie a little below the middle, and falling free to the floor.
        steps = [index / 20 for index in range(21)]
        edge = [(inner - (inner - 46) * math.sin(t * math.pi / 2) ** 0.7, height * 0.46 * t) for t in steps]
        edge += [(46 + 40 * t, height * 0.46 + height * 0.54 * t) for t in steps[1:]]
        drape = paint.polygon(size, [(0, 0), *edge, (0, height)])
        paint.shadow(image, drape, 5, 4, 0.55)
        paint.fill(image, drape, paint.gradient(size, lighter(RED_DRAPE, 0.2), RED_DRAPE, darker(RED_DRAPE, 0.45)))
        for index in range(5):
            x = 12 + index * 26
            fold = [(x, 0), (x * 0.4 + 10, height * 0.46), (x * 0.5 + 8, height)]
            paint.fill(image, paint.both(drape, paint.blurred(paint.stroke(size, 7, fold), 3)), INK, 0.35)
            paint.fill(image, paint.both(drape, paint.blurred(paint.stroke(size, 4, [(x + 10, 0), (x * 0.4 + 20, height * 0.46),
                                                                               (x * 0.5 + 18, height)]), 2)), WHITE, 0.18)
        paint.fill(image, paint.rounded(size, 0, (0, 0, 0, height - 16)), paint.metal(size, tone))
        _tieback(image, 50, height * 0.46)
    elif kind == "wings":
        root = (inner - 4, height * 0.5)
        wing = paint.Image.new("L", size)
        feathers = []
        # Feathers fanning up and out, the longest at the top, as a wing raised beside the frame. They keep inside
        # the picture, whose edge would cut their tips off flat: on a short frame all of them shorten alike.
        spread = [(252 + index * 11, width * (0.55 + 0.065 * index) * (1.6 if index > 4 else 1.3)) for index in range(8)]
        margin = 6
        fits = min(min((root[0] - margin) / max(-math.sin(math.radians(angle)), 1e-3),
                       (root[1] - margin) / max(math.cos(math.radians(angle)), 1e-3)) / reach for angle, reach in spread)
        for angle, reach in spread:
            reach *= min(1, fits)
            tip = paint.around(root, reach, angle)
            left, right = paint.around(root, reach * 0.62, angle - 9), paint.around(root, reach * 0.62, angle + 4)
            feathers.append([root, left, tip, right])
        wing = paint.polygon(size, *feathers)
        paint.shadow(image, wing, 4, 4, 0.55)
        paint.fill(image, wing, paint.gradient(size, lighter(tone, 0.65), tone, darker(tone, 0.3)))
        for points in feathers:
            paint.fill(image, paint.stroke(size, 2, [points[0], points[2]]), darker(tone, 0.45), 0.55)
        paint.fill(image, paint.ellipse(size, (root[0] - 18, root[1] - 18, width - root[0] - 18, height - root[1] - 18)),
                   paint.metal(size, tone))
    elif kind == "boughs":
        # A post of the woodcutter's carving beside the frame: turned and notched in rings, an acorn carved at its
        # top, ivy climbing it and a spray of oak leaves reaching out from under the acorn towards the reels.
        x, top = width * 0.5, height * 0.3
        post = paint.rounded(size, 8, (x - 24, top, width - x - 24, 0))
        rings = [paint.rounded(size, 5, (x - 32, y, width - x - 32, height - y - 16))
                 for y in (top + 18, height * 0.56, height * 0.8)]
        foot = paint.rounded(size, 6, (x - 38, height - 28, width - x - 38, 0))
        carved = post
        for ring in (*rings, foot):
            carved = paint.ImageChops.lighter(carved, ring)
        paint.shadow(image, carved, 4, 4, 0.55)
        paint.fill(image, post, _turned_wood(size, x - 24, x + 24, CARVED_WOOD))
        for ring in (*rings, foot):
            paint.fill(image, ring, _turned_wood(size, x - 38, x + 38, darker(CARVED_WOOD, 0.08)))
            paint.fill(image, paint.without(ring, paint.shifted(ring, 0, 3)), lighter(CARVED_WOOD, 0.5), 0.6)
        # Chip-carved notches down the post between the rings.
        for y in range(round(top + 40), round(height - 40), 22):
            notch = paint.polygon(size, [(x - 12, y), (x - 2, y + 10), (x - 12, y + 20)])
            paint.fill(image, notch, darker(CARVED_WOOD, 0.5), 0.7)
            paint.fill(image, paint.shifted(notch, 18, 0), darker(CARVED_WOOD, 0.35), 0.5)
        # The acorn at the top: its nut in a scaled cup.
        nut = paint.ellipse(size, (x - 24, top - 58, width - x - 24, height - top + 6))
        cup = paint.ellipse(size, (x - 32, top - 24, width - x - 32, height - top - 8))
        paint.shadow(image, paint.ImageChops.lighter(nut, cup), 3, 3, 0.5)
        paint.fill(image, nut, _turned_wood(size, x - 24, x + 24, (176, 120, 56)))
        paint.fill(image, cup, _turned_wood(size, x - 32, x + 32, darker(CARVED_WOOD, 0.2)))
        for dx in range(-26, 30, 8):
            paint.fill(image, paint.both(cup, paint.stroke(size, 2, [(x + dx - 6, top - 20), (x + dx + 6, top + 6)])),
                       darker(CARVED_WOOD, 0.55), 0.6)
        # Ivy winding up the post, and oak leaves out from under the acorn.
        vine = [(x + 22 * math.sin(y / 34), y) for y in range(round(height - 20), round(top), -6)]
        paint.fill(image, paint.stroke(size, 3.5, vine), (70, 90, 40))
        for at, (vx, vy) in enumerate(vine[::5]):
            _oak_leaf(image, (vx, vy), 28, 200 + (50 if at % 2 else -50), IVY)
        for angle, reach in ((70, 78), (100, 70), (40, 62), (125, 56), (20, 48)):
            _oak_leaf(image, (x + 8, top - 8), reach, angle, OAK)
        paint.place(image, _acorn(), (x + 48, top + 18))
    elif kind == "torches":
        x = width * 0.55
        stand = paint.polygon(size, [(x - 10, height * 0.62), (x + 10, height * 0.62), (x + 16, height), (x - 16, height)])
        bowl = paint.rounded(size, 10, (x - 34, height * 0.55, width - x - 34, height * 0.38))
        paint.shadow(image, paint.Image.composite(paint.Image.new("L", size, 255), stand, bowl), 3, 3, 0.5)
        paint.fill(image, stand, paint.material(size, look.frame, palette.light))
        paint.fill(image, bowl, paint.metal(size, tone))
        halo = paint.canvas(width * 2, width * 2)
        paint.fill(halo, paint.falloff(halo.size, 1.8), (255, 170, 60), 0.6)
        paint.place(image, halo, (x, height * 0.47))
        paint.place(image, paint.glyph("🔥", round(width * 0.62)), (x, height * 0.46))
    elif kind == "towers":
        # A tower crowned by the theme's own thing stands a little nearer the frame, so that a narrow window's edge,
        # which the orb's glow may reach, leaves its crown whole.
        x = width * (0.6 if glyphs else 0.55)
        column = paint.rounded(size, 8, (x - 26, height * 0.3, width - x - 26, 0))
        paint.shadow(image, column, 4, 4, 0.55)
        paint.fill(image, column, paint.material(size, look.frame, palette.light))
        side = paint.Image.linear_gradient("L").rotate(90).resize(size)
        paint.fill(image, paint.both(column, side), INK, 0.4)
        for y in (height * 0.36, height * 0.6, height * 0.84):
            paint.fill(image, paint.rounded(size, 3, (x - 32, y, width - x - 32, height - y - 12)), paint.metal(size, tone))
        if glyphs:
            # The theme's own thing crowns the column, in a glow of its light, where others raise a lit orb.
            halo = paint.canvas(150, 150)
            paint.fill(halo, paint.falloff(halo.size, 1.5), lighter(palette.light, 0.3), 0.7)
            paint.place(image, halo, (x, height * 0.24))
            plinth = paint.rounded(size, 4, (x - 34, height * 0.29, width - x - 34, height * 0.69))
            paint.shadow(image, plinth, 3, 3, 0.5)
            paint.fill(image, plinth, paint.metal(size, tone))
            paint.place(image, paint.glyph(glyphs[0], 80), (x, height * 0.23))
        else:
            orb = paint.canvas(120, 120)
            paint.fill(orb, paint.falloff(orb.size, 1.4), palette.light, 0.85)
            paint.fill(orb, paint.ellipse(orb.size, 34), paint.radial(orb.size, lighter(palette.light, 0.8), darker(palette.light, 0.3)))
            paint.gloss(orb, paint.ellipse(orb.size, 34), 0.5, 0.45)
            paint.place(image, orb, (x, height * 0.24))
    elif kind == "pennants":
        for row_index, top in enumerate((height * 0.3, height * 0.55)):
            if glyphs:
                # The theme's own things hung from a silk cord that sags between the posts under their weight, each
                # on a string of its own from a ring, where others hang pennants: the cord lit along its top, so that
                # it reads against a dark ground and the things hang from it rather than float.
                def cord_y(x):
                    return top + 10 - 10 * x / inner + 14 * math.sin(math.pi * x / inner)

                cord_color = mix(RED_DRAPE, GOLD, 0.35)
                cord = [(x, cord_y(x)) for x in (inner * step / 24 for step in range(25))]
                paint.shadow(image, paint.stroke(size, 3.5, cord), 2, 3, 0.6)
                paint.fill(image, paint.stroke(size, 3.5, cord), darker(cord_color, 0.25))
                paint.fill(image, paint.stroke(size, 1.2, [(x, y - 1) for x, y in cord]), lighter(cord_color, 0.45), 0.9)
                hung = paint.glyph(glyphs[0], 46)
                # Two on each cord, hung from its part nearer the frame, which a narrow window shows too: its edge
                # would cut one hung further out in half.
                for index in range(2):
                    x0 = inner - 24 - index * 45 - row_index * 2
                    y0 = cord_y(x0)
                    string = paint.stroke(size, 2, [(x0, y0), (x0, y0 + 18)])
                    paint.shadow(image, string, 1, 2, 0.5)
                    paint.fill(image, string, darker(cord_color, 0.15))
                    paint.fill(image, paint.without(paint.ellipse(size, (x0 - 4, y0 - 4, width - x0 - 4, height - y0 - 4)),
                                                    paint.ellipse(size, (x0 - 2, y0 - 2, width - x0 - 2, height - y0 - 2))),
                               GOLD)
                    glow = paint.canvas(80, 80)
                    paint.fill(glow, paint.falloff(glow.size, 1.6), lighter(palette.light, 0.3), 0.55)
                    paint.place(image, glow, (x0, y0 + 40))
                    paint.place(image, hung, (x0, y0 + 40))
                continue
            line = [(0, top + 10), (inner, top)]
            paint.fill(image, paint.stroke(size, 2, line), darker(tone, 0.4))
            for index in range(5):
                x0 = 8 + index * (inner - 16) / 5
                x1 = x0 + (inner - 16) / 5 - 4
                y0 = top + 10 - 10 * x0 / inner
                color = (palette.accent, palette.light, RED_DRAPE, tone)[(index + row_index) % 4]
                flag = paint.polygon(size, [(x0, y0), (x1, y0 - 2), ((x0 + x1) / 2, y0 + 40)])
                paint.shadow(image, flag, 2, 2, 0.4)
                paint.fill(image, flag, paint.gradient(size, lighter(color, 0.3), darker(color, 0.2)))
    elif kind == "bubbles":
        for index in range(14):
            radius = 8 + (index * 7) % 22
            x = 20 + (index * 53) % (width - 40)
            y = height - 30 - index * (height * 0.65) / 14
            bubble = paint.ellipse(size, (x - radius, y - radius, width - x - radius, height - y - radius))
            paint.fill(image, bubble, lighter(palette.light, 0.4), 0.25)
            paint.fill(image, paint.without(bubble, paint.ellipse(size, (x - radius + 3, y - radius + 3, width - x - radius + 3,
                                                                         height - y - radius + 3))), WHITE, 0.6)
            spot = paint.ellipse(size, (x - radius * 0.55, y - radius * 0.6, width - x - radius * 0.55 + radius * 0.7,
                                        height - y - radius * 0.6 + radius * 0.7))
            paint.fill(image, spot, WHITE, 0.7)
    elif kind == "bulbs":
        # A lit sign of the machine's own figures, one over another, in a border of bulbs.
        top = height * 0.28
        board = paint.rounded(size, 16, (width * 0.1, top, 8, 10))
        paint.shadow(image, board, 4, 4, 0.55)
        paint.fill(image, board, paint.material(size, look.frame, palette.light))
        left, right, bottom = width * 0.1 + 8, width - 16, height - 18
        face = paint.rounded(size, 12, (left, top + 8, width - right, height - bottom))
        paint.fill(image, face, paint.gradient(size, darker(palette.mid, 0.3), darker(palette.dark, 0.2)))
        paint.fill(image, paint.both(face, paint.falloff(size, 1.4)), lighter(palette.light, 0.2), 0.35)
        bulb = paint.canvas(22, 22)
        paint.fill(bulb, paint.falloff(bulb.size, 1.2), lighter(palette.accent, 0.3))
        paint.fill(bulb, paint.ellipse(bulb.size, 7), CREAM)
        rows = 8
        for index in range(rows):
            y = top + 22 + index * (bottom - top - 36) / (rows - 1)
            for x in (left + 11, right - 11):
                paint.place(image, bulb, (x, y))
        for x in (left + 11 + (right - left - 22) * k / 3 for k in (1, 2)):
            for y in (top + 22, bottom - 14):
                paint.place(image, bulb, (x, y))
        figure = round(min(right - left - 40, (bottom - top) / 4.2))
        # Each figure stands in a pool of light, so that a dark one (a black cat, a bat) still reads on the board.
        pool = paint.canvas(figure * 1.5, figure * 1.5)
        paint.fill(pool, paint.falloff(pool.size, 0.9), lighter(palette.light, 0.6), 0.9)
        for index, glyph in enumerate(glyphs[:3]):
            y = top + 8 + (bottom - top - 8) * (index + 0.5) / 3
            paint.place(image, pool, ((left + right) / 2, y))
            paint.place(image, paint.glyph(glyph, figure), ((left + right) / 2, y))
    elif kind in FIGURE_FLANKS:
        # The theme's own figure on what its world would stand it on, lit from behind by the theme's light: a bolt
        # over a carved standing stone, a bag of gold on a heap of coins, a cut stone under glass, a tree on a rock,
        # coral in an open clam, a kangaroo on a red rock, a rooster on the hay; or on a plinth of the frame's
        # material. `glyphs` holds the figure.
        x, figure = width * 0.52, round(width * 0.92)
        stand_top = _figure_stand(image, kind, x, palette, look, tone)
        halo = paint.canvas(figure * 1.6, figure * 1.6)
        paint.fill(halo, paint.falloff(halo.size, 1.6), lighter(palette.light, 0.5), 0.7)
        rest = {"showcase": 0.5, "clam": 0.3, "hoard": 0.36, "bales": 0.4}.get(kind, 0.44)  # Where the figure sits on its stand.
        figure = round(figure * (0.72 if kind == "clam" else 1))  # Within its lid.
        paint.place(image, halo, (x, stand_top - figure * (rest - 0.02)))
        paint.place(image, paint.glyph(glyphs[0], figure), (x, stand_top - figure * rest))
        if kind == "showcase":  # The glass over it, with its rim and its shine.
            middle, reach, rise = (x, stand_top + 4), 60, 150
            arc = [(x + reach * math.sin(math.radians(angle)), middle[1] - rise * math.cos(math.radians(angle)))
                   for angle in range(-90, 91, 6)]
            paint.fill(image, paint.polygon(size, arc), WHITE, 0.1)
            paint.fill(image, paint.stroke(size, 3, arc), lighter(palette.light, 0.6), 0.7)
            paint.fill(image, paint.stroke(size, 6, arc[4:11]), WHITE, 0.55)
    elif kind == "figures":
        _standing(image, palette, glyphs[0], log=look.scene in WOODED_SCENES)
    elif kind == "bamboo":
        _bamboo_grove(image, palette)
    elif kind == "fence":
        # A length of cemetery fence beside the frame: spear-tipped bars on two rails between square posts, and two
        # planks nailed across it askew, as over a window in a town that the dead have taken.
        top, foot = height * 0.34, height - 6
        bars = [[(x, foot), (x, top + (x % 3) * 2)] for x in (width * t for t in (0.16, 0.34, 0.52, 0.7, 0.88))]
        tips = [[(x - 7, y + 3), (x, y - 16), (x + 7, y + 3)] for (x, _), (_, y) in bars]
        rails = [[(0, y), (width, y)] for y in (top + 20, foot - 30)]
        fence = paint.Image.composite(paint.Image.new("L", size, 255), paint.stroke(size, 6, *bars, *rails),
                                      paint.polygon(size, *tips))
        for x in (6, width - 6):
            fence = paint.Image.composite(paint.Image.new("L", size, 255), fence,
                                          paint.rounded(size, 2, (x - 7, top - 24, width - x - 7, 0)))
        paint.shadow(image, fence, 4, 4, 0.6)
        paint.fill(image, fence, paint.material(size, look.frame, palette.light))
        paint.fill(image, paint.both(fence, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
        plank = (132, 96, 62)
        for y0, y1 in ((height * 0.5, height * 0.62), (height * 0.74, height * 0.68)):
            board = paint.polygon(size, [(-4, y0 - 14), (width + 4, y1 - 14), (width + 4, y1 + 14), (-4, y0 + 14)])
            paint.shadow(image, board, 4, 4, 0.6)
            paint.fill(image, board, paint.material(size, "wood"))
            paint.fill(image, board, plank, 0.3)
            for nail in (16, width - 16):
                y = y0 + (y1 - y0) * nail / width
                paint.fill(image, paint.ellipse(size, (nail - 3, y - 3, width - nail - 3, height - y - 3)), darker(tone, 0.5))
    elif kind == "jars":
        # A sweet shop's glass jars, a tall one and a squat one on the counter, each filled with the machine's own
        # sweets in `glyphs` under its lid.
        for x, jar_width, jar_height, foot in ((width * 0.4, 92, 170, height - 16), (width * 0.66, 74, 110, height - 8)):
            box = (x - jar_width / 2, foot - jar_height, width - x - jar_width / 2, height - foot)
            glass = paint.rounded(size, 22, box)
            paint.shadow(image, glass, 4, 4, 0.5)
            paint.fill(image, glass, lighter(palette.light, 0.6), 0.22)
            sweet = round(jar_width * 0.46)
            for row in range(int((jar_height - 36) // (sweet * 0.72))):
                for column in (-1, 1) if row % 2 == 0 else (0,):
                    glyph = glyphs[(row * 2 + column) % len(glyphs)] if glyphs else "🍬"
                    paint.place(image, paint.glyph(glyph, sweet, drop_shadow=False),
                                (x + column * jar_width * 0.22, foot - 14 - sweet * 0.45 - row * sweet * 0.72))
            paint.fill(image, paint.without(glass, paint.rounded(size, 20, tuple(edge + 3 for edge in box))), WHITE, 0.55)
            paint.fill(image, paint.stroke(size, 5, [(x - jar_width * 0.3, foot - jar_height + 26),
                                                     (x - jar_width * 0.3, foot - 24)]), WHITE, 0.45)
            lid = paint.rounded(size, 6, (x - jar_width * 0.42, foot - jar_height - 12, width - x - jar_width * 0.42,
                                          height - foot + jar_height - 6))
            paint.fill(image, lid, paint.metal(size, tone))
            knob = paint.ellipse(size, (x - 10, foot - jar_height - 26, width - x - 10, height - foot + jar_height + 6))
            paint.fill(image, knob, paint.radial(size, lighter(palette.accent, 0.5), darker(palette.accent, 0.3)))
    elif kind == "kelp":
        # Kelp swaying up from the sea floor beside the frame, its blades the longer towards the frame, and a fan of
        # coral at their foot.
        for index, (x, reach, phase) in enumerate(((width * 0.22, 0.58, 0.0), (width * 0.5, 0.8, 1.3),
                                                   (width * 0.76, 0.68, 2.4))):
            blade = [(x + 14 * math.sin(phase + k * 0.55), height - 6 - height * reach * k / 14) for k in range(15)]
            frond = paint.stroke(size, 20 - index * 3, blade)
            paint.shadow(image, frond, 3, 3, 0.45)
            green = mix((70, 150, 90), palette.light, 0.15)
            paint.fill(image, frond, paint.gradient(size, lighter(green, 0.3), green, darker(green, 0.4)))
            paint.fill(image, paint.both(frond, paint.stroke(size, 2, blade)), darker(green, 0.45), 0.6)
            for k in range(2, 14, 3):  # Its floats, where each leaf springs from the stem.
                px, py = blade[k]
                paint.fill(image, paint.ellipse(size, (px - 5, py - 5, width - px - 5, height - py - 5)),
                           lighter((190, 170, 80), 0.2))
        fan = mix((250, 112, 96), palette.light, 0.2)
        twigs = [[(width * 0.4, height - 4), paint.around((width * 0.4, height - 4), 60, angle)] for angle in range(-50, 51, 20)]
        paint.fill(image, paint.stroke(size, 5, *twigs), paint.gradient(size, lighter(fan, 0.3), darker(fan, 0.3)))
    elif kind == "cauldron":
        # The witch's cauldron on its fire at the foot, its brew glowing and bubbling over, its steam rising.
        x, rim_y = width * 0.5, height - 124
        glow = paint.canvas(width * 1.6, 200)
        paint.fill(glow, paint.falloff(glow.size, 1.6), (255, 150, 50), 0.55)
        paint.place(image, glow, (x, height - 30))
        pot = paint.ellipse(size, (x - 58, rim_y - 10, width - x - 58, 30))
        legs = paint.stroke(size, 7, [(x - 36, height - 50), (x - 46, height - 8)], [(x + 36, height - 50), (x + 46, height - 8)])
        paint.shadow(image, paint.ImageChops.lighter(pot, legs), 4, 4, 0.6)
        paint.fill(image, legs, (30, 28, 36))
        paint.fill(image, pot, paint.radial(size, (78, 76, 92), (20, 18, 26)))
        paint.gloss(image, pot, 0.18, 0.4)
        for dx, size_of in ((-30, 48), (30, 48), (0, 62)):  # Licking up round its belly.
            paint.place(image, paint.glyph("🔥", size_of), (x + dx, height - 30))
        brew = mix((110, 230, 90), palette.light, 0.25)
        mouth = paint.ellipse(size, (x - 50, rim_y - 12, width - x - 50, height - rim_y - 12))
        paint.fill(image, paint.rounded(size, 8, (x - 62, rim_y - 8, width - x - 62, height - rim_y - 8)), (48, 46, 58))
        paint.fill(image, mouth, paint.radial(size, lighter(brew, 0.5), darker(brew, 0.2)))
        steam = paint.canvas(width, 240)
        paint.fill(steam, paint.falloff(steam.size, 1.3), lighter(brew, 0.4), 0.45)
        paint.place(image, steam, (x, rim_y - 110))
        for index in range(9):  # Bubbles rising off the brew and bursting.
            radius = 5 + (index * 5) % 11
            bx, by = x - 40 + (index * 37) % 80, rim_y - 16 - index * 22
            bubble = paint.ellipse(size, (bx - radius, by - radius, width - bx - radius, height - by - radius))
            paint.fill(image, bubble, lighter(brew, 0.3), 0.35)
            paint.fill(image, paint.without(bubble, paint.shifted(bubble, 2, 2)), WHITE, 0.7)
    elif kind == "trees":
        # A dead tree beside the manor: a gnarled trunk and bare branches forking into twigs against the sky.
        bark = darker(mix(palette.dark, (60, 50, 60), 0.6), 0.2)
        root = (width * 0.46, height - 4)

        def grow(start, angle, length, thickness, depth, paths):
            end = paint.around(start, length, angle)
            bend = paint.around(start, length * 0.5, angle + (9 if depth % 2 else -9))
            paths.append((thickness, [start, bend, end]))
            if depth:
                grow(end, angle - 24 - depth * 3, length * 0.7, thickness * 0.62, depth - 1, paths)
                grow(end, angle + 20 + depth * 2, length * 0.64, thickness * 0.58, depth - 1, paths)

        paths = []
        grow(root, 4, height * 0.36, 22, 4, paths)
        tree = paint.Image.new("L", size)
        for thickness, path in paths:
            tree = paint.ImageChops.lighter(tree, paint.stroke(size, max(1.5, thickness), path))
        paint.shadow(image, tree, 3, 3, 0.5)
        paint.fill(image, tree, paint.gradient(size, lighter(bark, 0.25), bark, darker(bark, 0.3)))
        paint.fill(image, paint.both(tree, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
        # The moon's light along the edges of the trunk and branches that face the frame, so that the tree stands
        # out on a night scene as dark as it is.
        paint.fill(image, paint.without(tree, paint.shifted(tree, -3, 1)), lighter(palette.light, 0.5), 0.7)
    elif kind == "chests":
        paint.place(image, paint.glyph("🧰", round(width * 0.86)), (width * 0.5, height - width * 0.42))
        coin = paint.glyph("🪙", 40)
        for dx, dy in ((-30, -6), (24, -2), (-4, 6), (40, -14)):
            paint.place(image, coin, (width * 0.5 + dx, height - 18 + dy))
        paint.place(image, paint.glyph("💎", 38), (width * 0.3, height - width * 0.86))
    elif kind == "columns":
        _temple_column(image, palette, look, tone)
    elif kind == "lotus":
        _lotus_pond(image, palette, look, glyphs)
    elif kind == "coils":
        _tesla_coil(image, palette, look, tone)
    elif kind == "gantry":
        _gantry(image, palette)
    elif kind == "clockwork":
        _clock_column(image, palette, look, tone)
    elif kind == "emerald":
        _emerald_tower(image)
    elif kind == "floodlight":
        _floodlight_mast(image)
    elif kind == "totem":
        _totem_pole(image)
    elif kind in PILLARS:
        pillars.pillar(image, PILLARS[kind], palette, right)
    elif kind == "safe":
        # A strongroom's safe standing on the floor, its round door's wheel in the frame's metal, gold bars on top.
        steel, floor = (84, 92, 108), height - 8
        left, right, top = 12, width - 10, floor - width * 1.02
        body = paint.rounded(size, 10, (left, top, width - right, height - floor))
        paint.shadow(image, body, 5, 4, 0.6)
        paint.fill(image, body, paint.metal(size, steel))
        paint.fill(image, paint.both(body, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
        door = paint.rounded(size, 8, (left + 12, top + 12, width - right + 12, height - floor + 12))
        paint.fill(image, door, paint.metal(size, lighter(steel, 0.18)))
        paint.fill(image, paint.without(door, paint.rounded(size, 7, (left + 15, top + 15, width - right + 15,
                                                                      height - floor + 15))), darker(steel, 0.5), 0.8)
        for y in (top + 30, floor - 30):  # The hinges, on the side away from the reels.
            paint.fill(image, paint.rounded(size, 3, (left + 4, y - 10, width - left - 16, height - y - 10)),
                       paint.metal(size, tone))
        x, y, reach = (left + right) / 2 + 4, (top + floor) / 2 + 6, (right - left) * 0.3
        ring = paint.ellipse(size, (x - reach, y - reach, width - x - reach, height - y - reach))
        paint.fill(image, paint.without(ring, paint.ellipse(size, (x - reach + 6, y - reach + 6, width - x - reach + 6,
                                                                   height - y - reach + 6))), paint.metal(size, tone))
        spokes = [[(x + reach * 0.9 * math.cos(turn), y + reach * 0.9 * math.sin(turn)),
                   (x - reach * 0.9 * math.cos(turn), y - reach * 0.9 * math.sin(turn))]
                  for turn in (math.pi * k / 3 + 0.3 for k in range(3))]
        paint.fill(image, paint.stroke(size, 5, *spokes), paint.metal(size, tone))
        for turn in (math.pi * k / 3 + 0.3 for k in range(6)):  # A grip at each spoke's end.
            gx, gy = x + reach * 1.02 * math.cos(turn), y + reach * 1.02 * math.sin(turn)
            paint.fill(image, paint.ellipse(size, (gx - 5, gy - 5, width - gx - 5, height - gy - 5)), lighter(tone, 0.3))
        hub = paint.ellipse(size, (x - 11, y - 11, width - x - 11, height - y - 11))
        paint.fill(image, hub, paint.radial(size, lighter(tone, 0.6), darker(tone, 0.3)))
        dial = paint.ellipse(size, (x - 9, top + 22, width - x - 9, height - top - 40))
        paint.fill(image, dial, darker(steel, 0.45))
        paint.fill(image, paint.stroke(size, 2, [(x, top + 24), (x, top + 30)]), lighter(tone, 0.4))
        paint.gloss(image, body, 0.35, 0.4)
        gold = paint.material_color("gold")
        for bx, by in ((-24, 0), (24, 0), (0, -20)):  # A small stack of bars, two under one.
            cx, cy = width / 2 + bx, top - 10 + by
            bar = paint.polygon(size, [(cx - 22, cy + 10), (cx + 22, cy + 10), (cx + 16, cy - 9), (cx - 16, cy - 9)])
            paint.shadow(image, bar, 2, 2, 0.45)
            paint.fill(image, bar, paint.gradient(size, lighter(gold, 0.45), gold, darker(gold, 0.35)))
            paint.gloss(image, bar, 0.45, 0.5)


def _temple_column(image, palette, look, tone):
    """A temple's fluted marble column on its stepped base, its capital curled into two scrolls, carrying a block of
    the frieze and the corner of a pediment over it."""
    size = width, height = image.size
    marble, gold = paint.material_color("marble"), paint.material_color("gold")
    x, half = width * 0.55, 24
    top, foot = height * 0.26, height - 22
    shade = paint.Image.linear_gradient("L").rotate(90).resize(size)

    def lit(mask, depth=0.4):
        paint.fill(image, mask, paint.material(size, "marble"))
        paint.fill(image, paint.both(mask, shade), INK, depth)

    # The pediment's corner and the frieze under it, on which the column stands.
    roof = paint.polygon(size, [(x - 62, top - 30), (x + 62, top - 30), (x + 62, top - 72), (x - 62, top - 36)])
    frieze = paint.rounded(size, 2, (x - 56, top - 30, width - x - 56, height - top + 2))
    paint.shadow(image, paint.ImageChops.lighter(roof, frieze), 4, 4, 0.55)
    lit(roof, 0.25)
    paint.fill(image, paint.without(roof, paint.shifted(roof, 0, 4)), WHITE, 0.5)
    lit(frieze, 0.3)
    paint.fill(image, paint.stroke(size, 2, [(x - 54, top - 14), (x + 54, top - 14)]), paint.metal(size, gold))
    for dx in range(-48, 52, 12):  # The triglyphs' grooves.
        paint.fill(image, paint.stroke(size, 1.5, [(x + dx, top - 26), (x + dx, top - 18)]), INK, 0.35)
    # The capital: an abacus, and a scroll at each side.
    abacus = paint.rounded(size, 2, (x - 36, top + 2, width - x - 36, height - top - 12))
    lit(abacus, 0.3)
    for side in (-1, 1):
        cx, cy, r = x + side * 26, top + 20, 9
        scroll = paint.ellipse(size, (cx - r, cy - r, width - cx - r, height - cy - r))
        lit(scroll, 0.25)
        spiral = [paint.around((cx, cy), r * (1 - step / 14), side * step * 40) for step in range(13)]
        paint.fill(image, paint.stroke(size, 1.5, spiral), paint.metal(size, gold), 0.9)
    echinus = paint.rounded(size, 5, (x - half - 4, top + 12, width - x - half - 4, height - top - 28))
    lit(echinus, 0.3)
    # The shaft, fluted, a little narrower at its head.
    shaft = paint.polygon(size, [(x - half + 3, top + 28), (x + half - 3, top + 28), (x + half, foot - 22),
                                 (x - half, foot - 22)])
    paint.shadow(image, shaft, 4, 4, 0.5)
    lit(shaft)
    flutes = [[(x + dx * 0.9, top + 32), (x + dx, foot - 26)] for dx in range(-18, 20, 6)]
    paint.fill(image, paint.both(shaft, paint.stroke(size, 1.6, *flutes)), INK, 0.28)
    paint.fill(image, paint.both(shaft, paint.stroke(size, 1, *[[(px + 2, py) for px, py in flute] for flute in flutes])),
               WHITE, 0.35)
    # The base: a round moulding over two steps.
    for inset, y0, y1 in ((half + 2, foot - 24, foot - 14), (half + 12, foot - 14, foot - 6), (half + 20, foot - 6, foot + 2)):
        step = paint.rounded(size, 3, (x - inset, y0, width - x - inset, height - y1))
        paint.shadow(image, step, 2, 2, 0.45)
        lit(step, 0.3)
        paint.fill(image, paint.without(step, paint.shifted(step, 0, 2)), WHITE, 0.45)


def _lotus_pond(image, palette, look, glyphs):
    """A lotus growing from still water: round leaves on the water and held up on their stems, a bud, and the bloom
    raised highest, the theme's own flower in `glyphs`."""
    size = width, height = image.size
    water = (height - 40, height - 2)
    pond = paint.ellipse(size, (4, water[0], 4, height - water[1]))
    paint.fill(image, pond, paint.gradient(size, lighter(palette.light, 0.3), palette.mid, darker(palette.dark, 0.2)), 0.85)
    paint.fill(image, paint.without(pond, paint.shifted(pond, 0, 3)), WHITE, 0.5)
    leaf_green, stem_green = (58, 150, 84), (70, 128, 60)
    x = width * 0.55
    bloom, bud = (x - 4, height * 0.34), (x + 30, height * 0.56)
    stems = [[(x - 6, water[0] + 14), (x - 14, height * 0.62), bloom],
             [(x + 4, water[0] + 14), (x + 20, height * 0.72), bud],
             [(x - 2, water[0] + 14), (x - 40, height * 0.74), (x - 46, height * 0.66)]]
    for stem in stems:
        curve = [(stem[0][0] * (1 - t) ** 2 + 2 * stem[1][0] * t * (1 - t) + stem[2][0] * t * t,
                  stem[0][1] * (1 - t) ** 2 + 2 * stem[1][1] * t * (1 - t) + stem[2][1] * t * t)
                 for t in (step / 16 for step in range(17))]
        paint.fill(image, paint.stroke(size, 5, curve), paint.gradient(size, lighter(stem_green, 0.2), darker(stem_green, 0.3)))
    for cx, cy, rx, ry in ((x - 46, height * 0.66, 34, 14), (x - 30, water[0] + 12, 40, 11), (x + 34, water[0] + 16, 30, 9)):
        leaf = paint.ellipse(size, (cx - rx, cy - ry, width - cx - rx, height - cy - ry))
        notch = paint.polygon(size, [(cx, cy), (cx + rx, cy - ry * 0.4), (cx + rx, cy + ry * 0.2)])
        leaf = paint.without(leaf, notch)
        paint.shadow(image, leaf, 2, 2, 0.45)
        paint.fill(image, leaf, paint.radial(size, lighter(leaf_green, 0.35), darker(leaf_green, 0.35)))
        veins = [[(cx, cy), paint.around((cx, cy), rx * 0.9, angle)] for angle in range(200, 340, 35)]
        paint.fill(image, paint.both(leaf, paint.stroke(size, 1, *veins)), lighter(leaf_green, 0.5), 0.5)
    pink = (240, 130, 170)
    bx, by = bud
    closed = paint.polygon(size, [(bx, by - 30), (bx + 11, by - 12), (bx + 9, by + 2), (bx, by + 6), (bx - 9, by + 2),
                                  (bx - 11, by - 12)])
    paint.shadow(image, closed, 2, 2, 0.45)
    paint.fill(image, closed, paint.gradient(size, lighter(pink, 0.45), pink, darker(pink, 0.3)))
    paint.fill(image, paint.stroke(size, 1, [(bx, by - 28), (bx, by + 4)]), darker(pink, 0.35), 0.6)
    halo = paint.canvas(150, 150)
    paint.fill(halo, paint.falloff(halo.size, 1.6), lighter(palette.light, 0.4), 0.6)
    paint.place(image, halo, bloom)
    paint.place(image, paint.glyph(glyphs[0] if glyphs else "🪷", 96), (bloom[0], bloom[1] - 30))


def _gantry(image, palette):
    """A rocket's launch gantry: a lattice tower of red-painted girders braced in crosses, two service arms reaching
    over to the frame with their hoses hanging from them, floodlights and a red warning lamp on its mast, and at its
    foot the launch pad's concrete, where the vents breathe steam."""
    size = width, height = image.size
    red, steel = mix((204, 66, 44), palette.accent, 0.12), (150, 158, 170)
    left, right, top, foot = width * 0.22, width * 0.7, height * 0.2, height - 18
    bay = right - left
    girders, lit = [[(left, foot), (left, top)], [(right, foot), (right, top)]], []
    y = top
    while y < foot - 4:
        low = min(foot, y + bay)
        girders += [[(left, y), (right, low)], [(right, y), (left, low)], [(left, y), (right, y)]]
        y = low
    lit += [[(left - 2, foot), (left - 2, top)], [(right - 2, foot), (right - 2, top)]]
    # The service arms, each a truss from the tower over to the frame, a hose sagging from its end.
    hoses = []
    for arm in (height * 0.34, height * 0.58):
        girders += [[(right, arm), (width, arm)], [(right, arm + 12), (width, arm + 12)]]
        girders += [[(right + k * 12, arm + (0 if k % 2 else 12)), (right + (k + 1) * 12, arm + (12 if k % 2 else 0))]
                    for k in range(round((width - right) / 12))]
        hoses.append([(width - 6, arm + 12), (width - 14, arm + 40), (right + 8, arm + 52), (right + 2, arm + 60)])
    shape = paint.stroke(size, 5, *girders)
    paint.shadow(image, shape, 3, 3, 0.55)
    paint.fill(image, shape, paint.gradient(size, lighter(red, 0.2), red, darker(red, 0.35)))
    paint.fill(image, paint.both(shape, paint.stroke(size, 1.5, *lit)), lighter(red, 0.55), 0.8)
    paint.fill(image, paint.stroke(size, 4, *hoses), (236, 236, 230))
    paint.fill(image, paint.stroke(size, 1.5, *[[(x - 1, y - 1) for x, y in hose] for hose in hoses]), WHITE, 0.7)
    # The platform at the top and its mast: floodlights turned to the pad, and the warning lamp lit red.
    deck = paint.rounded(size, 2, (left - 10, top - 8, width - right - 10, height - top))
    paint.fill(image, deck, paint.metal(size, steel))
    mast = (left + right) / 2
    paint.fill(image, paint.stroke(size, 3, [(mast, top - 8), (mast, top - 52)]), darker(steel, 0.2))
    for x in (left - 4, right + 4):
        glow = paint.canvas(60, 60)
        paint.fill(glow, paint.falloff(glow.size, 1.5), (255, 250, 220), 0.7)
        paint.place(image, glow, (x, top - 14))
        paint.fill(image, paint.rounded(size, 2, (x - 7, top - 20, width - x - 7, height - top + 9)), (255, 252, 236))
    beacon = paint.canvas(48, 48)
    paint.fill(beacon, paint.falloff(beacon.size, 1.4), (255, 60, 40), 0.85)
    paint.fill(beacon, paint.ellipse(beacon.size, 18), (255, 190, 170))
    paint.place(image, beacon, (mast, top - 56))
    # The pad under it, and the steam from its vents.
    pad = paint.rounded(size, 4, (2, foot - 6, 2, 2))
    paint.fill(image, pad, paint.gradient(size, (176, 176, 172), (120, 122, 124)))
    paint.fill(image, paint.without(pad, paint.shifted(pad, 0, 3)), WHITE, 0.4)
    for x, y, r in ((width * 0.3, foot - 14, 20), (width * 0.6, foot - 22, 26), (width * 0.12, foot - 8, 14), (width * 0.82, foot - 10, 16)):
        puff = paint.blurred(paint.ellipse(size, (x - r * 1.3, y - r, width - x - r * 1.3, height - y - r)), r * 0.35)
        paint.fill(image, puff, (236, 240, 246), 0.55)


def _gear(size, x, y, radius, teeth):
    """The mask of a gear: teeth round its rim, a hub and the spokes between them."""
    rim = []
    for k in range(teeth * 4):
        angle, r = 360 * k / (teeth * 4), radius if k % 4 in (1, 2) else radius * 0.8
        rim.append(paint.around((x, y), r, angle))
    wheel = paint.polygon(size, rim)
    ring = paint.polygon(size, [paint.around((x, y), radius * 0.62, a) for a in range(0, 360, 12)])
    spokes = paint.stroke(size, max(3, radius * 0.2), *[[paint.around((x, y), radius * 0.65, a), paint.around((x, y), radius * 0.65, a + 180)]
                                                        for a in (20, 80, 140)])
    hub = paint.polygon(size, [paint.around((x, y), radius * 0.22, a) for a in range(0, 360, 20)])
    holes = paint.without(ring, paint.blurred(spokes, 0.5))
    return paint.without(wheel, paint.without(holes, hub))


def _clock_column(image, palette, look, tone):
    """A clock tower's column in the frame's metal: a clock's face near its top under a small pointed roof, its
    hands near twelve, brass gears meshing on the shaft below it and a pendulum swinging in a glazed case at its
    foot."""
    size = width, height = image.size
    x = width * 0.55
    column = paint.rounded(size, 6, (x - 24, height * 0.26, width - x - 24, 0))
    paint.shadow(image, column, 4, 4, 0.55)
    paint.fill(image, column, paint.material(size, look.frame, palette.light))
    paint.fill(image, paint.both(column, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.4)
    for y in (height * 0.47, height * 0.94):
        paint.fill(image, paint.rounded(size, 3, (x - 30, y, width - x - 30, height - y - 10)), paint.metal(size, tone))
    # The clock's head: a block of the metal, its face, the roof over it and a ball on the roof's point.
    head = paint.rounded(size, 4, (x - 40, height * 0.12, width - x - 40, height * 0.72))
    paint.shadow(image, head, 4, 4, 0.55)
    paint.fill(image, head, paint.metal(size, tone))
    roof = paint.polygon(size, [(x - 48, height * 0.125), (x, height * 0.04), (x + 48, height * 0.125)])
    paint.fill(image, roof, paint.gradient(size, lighter(darker(tone, 0.3), 0.2), darker(tone, 0.55)))
    paint.fill(image, paint.both(roof, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
    paint.fill(image, paint.ellipse(size, (x - 6, height * 0.04 - 10, width - x - 6, height - height * 0.04 - 2)),
               paint.radial(size, lighter(GOLD, 0.6), darker(GOLD, 0.3)))
    cy, r = height * 0.2, 31
    face = paint.ellipse(size, (x - r, cy - r, width - x - r, height - cy - r))
    paint.fill(image, paint.ellipse(size, (x - r - 4, cy - r - 4, width - x - r - 4, height - cy - r - 4)),
               paint.radial(size, lighter(GOLD, 0.4), darker(GOLD, 0.35)))
    paint.fill(image, face, paint.radial(size, (255, 250, 232), (226, 212, 176)))
    ticks = [[paint.around((x, cy), r * (0.72 if k % 3 else 0.62), 30 * k), paint.around((x, cy), r * 0.88, 30 * k)] for k in range(12)]
    paint.fill(image, paint.stroke(size, 2, *ticks), (60, 44, 30))
    paint.fill(image, paint.stroke(size, 3, [(x, cy), paint.around((x, cy), r * 0.5, -30)]), (40, 30, 24))
    paint.fill(image, paint.stroke(size, 2, [(x, cy), paint.around((x, cy), r * 0.78, -4)]), (40, 30, 24))
    paint.fill(image, paint.ellipse(size, (x - 3, cy - 3, width - x - 3, height - cy - 3)), darker(GOLD, 0.3))
    paint.gloss(image, face, 0.35, 0.5)
    # Gears meshing on the shaft, clear of its middle where the game may set a button.
    brass = mix(GOLD, tone, 0.4)
    for gx, gy, radius, teeth in ((x - 8, height * 0.36, 30, 12), (x + 26, height * 0.41, 18, 8), (x - 14, height * 0.66, 24, 10),
                                  (x + 20, height * 0.7, 15, 7)):
        wheel = _gear(size, gx, gy, radius, teeth)
        paint.shadow(image, wheel, 2, 2, 0.6)
        paint.fill(image, wheel, paint.radial(size, lighter(brass, 0.45), darker(brass, 0.3)))
        paint.fill(image, paint.both(wheel, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.25)
        paint.gloss(image, wheel, 0.35, 0.5)
    # The pendulum's glazed case at the foot, its bob caught mid-swing.
    case = paint.rounded(size, 6, (x - 26, height * 0.75, width - x - 26, height * 0.08))
    paint.fill(image, case, paint.metal(size, tone))
    glass = paint.rounded(size, 4, (x - 20, height * 0.76, width - x - 20, height * 0.09))
    paint.fill(image, glass, paint.gradient(size, (40, 34, 30), (22, 18, 16)))
    pivot, bob = (x, height * 0.765), (x + 9, height * 0.87)
    paint.fill(image, paint.both(glass, paint.stroke(size, 2, [pivot, bob])), darker(GOLD, 0.2))
    paint.fill(image, paint.ellipse(size, (bob[0] - 8, bob[1] - 8, width - bob[0] - 8, height - bob[1] - 8)),
               paint.radial(size, lighter(GOLD, 0.6), darker(GOLD, 0.3)))
    paint.fill(image, paint.both(glass, paint.polygon(size, [(x - 18, height * 0.77), (x - 8, height * 0.77), (x - 18, height * 0.81)])),
               WHITE, 0.25)


def _emerald_tower(image):
    """A tower of the emerald city: a shaft of green glass cut in facets and girt with gold, its arched windows lit, a
    tall faceted spire over a gold gallery, a cut emerald shining at its point, and a lower spire behind it."""
    size = width, height = image.size
    emerald, deep, pale = (46, 184, 104), (10, 78, 46), (176, 255, 204)
    x = width * 0.56

    def spire(cx, half, base, tip, shade):
        # Its lit face at the left, its shaded one at the right, and a gold ring at its foot.
        left = paint.polygon(size, [(cx - half, base), (cx, tip), (cx, base)])
        right = paint.polygon(size, [(cx, base), (cx, tip), (cx + half, base)])
        paint.shadow(image, paint.polygon(size, [(cx - half, base), (cx, tip), (cx + half, base)]), 3, 3, 0.5)
        paint.fill(image, left, paint.gradient(size, lighter(emerald, 0.55 - shade), darker(emerald, shade)))
        paint.fill(image, right, paint.gradient(size, darker(emerald, 0.2 + shade), darker(deep, shade)))
        paint.fill(image, paint.stroke(size, 1.2, [(cx - half * 0.5, base), (cx, tip)]), pale, 0.5 - shade)
        paint.fill(image, paint.rounded(size, 2, (cx - half - 3, base - 3, width - cx - half - 3, height - base - 5)),
                   paint.gradient(size, lighter(GOLD, 0.4), darker(GOLD, 0.3)))

    def shaft(cx, half, top, shade):
        body = paint.rounded(size, 3, (cx - half, top, width - cx - half, 0))
        paint.shadow(image, body, 4, 4, 0.55)
        paint.fill(image, body, paint.gradient(size, darker(emerald, shade), darker(deep, shade)))
        # The glass's facets, lit down their edges.
        for k in (-0.55, 0, 0.55):
            paint.fill(image, paint.both(body, paint.stroke(size, 1.5, [(cx + k * half, top), (cx + k * half, height)])),
                       pale, 0.35 - shade * 0.5)
        paint.fill(image, paint.both(body, paint.rounded(size, 0, (cx - half, top, width - cx + half * 0.1, 0))),
                   lighter(emerald, 0.3), 0.25)
        return body

    # The lower spire behind, in the tower's shade.
    back = x - 36
    shaft(back, 16, height * 0.42, 0.35)
    spire(back, 20, height * 0.42, height * 0.24, 0.3)
    # The tower itself, its gold bands and its lit arched windows.
    shaft(x, 26, height * 0.34, 0)
    for y in (height * 0.5, height * 0.72, height * 0.93):
        paint.fill(image, paint.rounded(size, 2, (x - 30, y, width - x - 30, height - y - 8)),
                   paint.gradient(size, lighter(GOLD, 0.4), darker(GOLD, 0.35)))
    for y in (height * 0.39, height * 0.58, height * 0.8):
        glow = paint.canvas(44, 60)
        paint.fill(glow, paint.falloff(glow.size, 1.6), (220, 255, 170), 0.55)
        paint.place(image, glow, (x, y + 14))
        arch = paint.polygon(size, [(x - 8, y + 26), (x - 8, y + 8)] + [paint.around((x, y + 8), 8, a) for a in range(-90, 91, 15)] +
                             [(x + 8, y + 26)])
        paint.fill(image, arch, paint.gradient(size, (250, 255, 200), (150, 230, 120)))
        paint.fill(image, paint.stroke(size, 1.2, [(x, y), (x, y + 26)], [(x - 8, y + 15), (x + 8, y + 15)]), deep, 0.8)
    # The gallery under the spire, its railing's posts of gold.
    gallery = paint.rounded(size, 3, (x - 36, height * 0.325, width - x - 36, height * 0.64))
    paint.shadow(image, gallery, 3, 3, 0.5)
    paint.fill(image, gallery, paint.gradient(size, lighter(GOLD, 0.45), darker(GOLD, 0.35)))
    paint.fill(image, paint.stroke(size, 2, *[[(x + k, height * 0.3), (x + k, height * 0.325)] for k in range(-32, 33, 8)]),
               darker(GOLD, 0.1))
    spire(x, 30, height * 0.3, height * 0.06, 0)
    # The cut emerald at the point, and the light it throws.
    tip = (x, height * 0.06 - 4)
    halo = paint.canvas(90, 90)
    paint.fill(halo, paint.falloff(halo.size, 1.5), (170, 255, 190), 0.75)
    paint.place(image, halo, tip)
    gem = paint.polygon(size, [(tip[0], tip[1] - 13), (tip[0] + 9, tip[1]), (tip[0], tip[1] + 11), (tip[0] - 9, tip[1])])
    paint.fill(image, gem, paint.gradient(size, pale, emerald, deep))
    paint.fill(image, paint.both(gem, paint.polygon(size, [(tip[0], tip[1] - 13), (tip[0] - 9, tip[1]), (tip[0], tip[1])])),
               WHITE, 0.45)
    paint.gloss(image, gem, 0.4, 0.5)


def _floodlight_mast(image):
    """A stadium's floodlight mast: a tapering steel pole on its concrete footing, a ladder up its side, and at its
    top a bank of lamps in rows, tilted down to the pitch, blazing white and throwing their light."""
    size = width, height = image.size
    steel, x = (178, 186, 198), width * 0.56
    top, foot = height * 0.3, height - 14
    pole = paint.polygon(size, [(x - 7, top), (x + 7, top), (x + 15, foot), (x - 15, foot)])
    paint.shadow(image, pole, 4, 4, 0.55)
    paint.fill(image, pole, paint.gradient(size, lighter(steel, 0.2), steel, darker(steel, 0.3)))
    paint.fill(image, paint.both(pole, paint.rounded(size, 0, (x + 2, 0, 0, 0))), INK, 0.3)
    # The ladder up its left side, its rungs every few points.
    left = [(x - 18 - 9 * t, top + (foot - top) * t) for t in (0, 1)]
    right = [(x - 11 - 9 * t, top + (foot - top) * t) for t in (0, 1)]
    rungs = [[(left[0][0] - 9 * t, top + (foot - top) * t), (right[0][0] - 9 * t, top + (foot - top) * t)]
             for t in (k / 40 for k in range(1, 40))]
    paint.fill(image, paint.stroke(size, 1.6, left, right, *rungs), darker(steel, 0.35))
    footing = paint.rounded(size, 3, (x - 26, foot - 4, width - x - 26, 2))
    paint.fill(image, footing, paint.gradient(size, (176, 174, 168), (118, 116, 112)))
    # The light it throws, then the frame of the lamp bank and its lamps.
    bank_top, rows, columns, pitch = height * 0.13, 4, 4, 17
    left_edge = x - columns * pitch / 2
    beam = paint.polygon(size, [(left_edge, bank_top + rows * pitch), (left_edge + columns * pitch, bank_top + rows * pitch),
                                (width, height * 0.75), (width * 0.2, height * 0.75)])
    paint.fill(image, paint.blurred(beam, 10), (255, 250, 226), 0.14)
    halo = paint.canvas(150, 130)
    paint.fill(halo, paint.falloff(halo.size, 1.5), (255, 252, 230), 0.75)
    paint.place(image, halo, (x, bank_top + rows * pitch / 2))
    frame = paint.rounded(size, 3, (left_edge - 5, bank_top - 5, width - left_edge - columns * pitch - 5,
                                    height - bank_top - rows * pitch - 5))
    paint.shadow(image, frame, 3, 3, 0.5)
    paint.fill(image, frame, paint.metal(size, darker(steel, 0.2)))
    paint.fill(image, paint.stroke(size, 4, [(x, bank_top + rows * pitch + 4), (x, top + 2)]), darker(steel, 0.3))
    for row in range(rows):
        for column in range(columns):
            cx, cy = left_edge + pitch * (column + 0.5), bank_top + pitch * (row + 0.5)
            lamp = paint.ellipse(size, (cx - 7, cy - 7, width - cx - 7, height - cy - 7))
            paint.fill(image, lamp, paint.radial(size, WHITE, (255, 236, 170)))
            paint.fill(image, paint.ellipse(size, (cx - 3, cy - 4, width - cx - 1, height - cy - 0)), WHITE, 0.9)


def _totem_pole(image):
    """A totem pole of carved cedar: faces stacked one on another, painted red, black and turquoise within black
    lines, each with its brows, round eyes and wide mouth, and the thunderbird at its top, its wings spread wide and
    its hooked beak turned down."""
    size = width, height = image.size
    cedar, red, black, teal = (150, 92, 58), (196, 52, 40), (30, 24, 22), (40, 170, 160)
    x, top, foot = width * 0.56, height * 0.3, height - 12
    pole = paint.rounded(size, 8, (x - 24, top, width - x - 24, height - foot))
    paint.shadow(image, pole, 4, 4, 0.55)
    paint.fill(image, pole, paint.gradient(size, lighter(cedar, 0.15), cedar, darker(cedar, 0.35)))
    paint.fill(image, paint.both(pole, paint.rounded(size, 0, (x + 6, 0, 0, 0))), INK, 0.3)
    # The faces, from the top down: each a brow band, two round eyes and a wide mouth with its teeth.
    span = (foot - top) / 3
    for index in range(3):
        y = top + span * index
        paint.fill(image, paint.stroke(size, 2, [(x - 24, y), (x + 24, y)]), darker(cedar, 0.5), 0.8)
        brow = paint.polygon(size, [(x - 22, y + span * 0.2), (x - 4, y + span * 0.12), (x, y + span * 0.2), (x + 4, y + span * 0.12),
                                    (x + 22, y + span * 0.2), (x + 22, y + span * 0.27), (x - 22, y + span * 0.27)])
        paint.fill(image, brow, black)
        for side in (-1, 1):
            cx, cy, r = x + side * 11, y + span * 0.4, 8
            paint.fill(image, paint.ellipse(size, (cx - r - 2, cy - r - 2, width - cx - r - 2, height - cy - r - 2)), black)
            paint.fill(image, paint.ellipse(size, (cx - r, cy - r, width - cx - r, height - cy - r)), teal if index != 1 else WHITE)
            paint.fill(image, paint.ellipse(size, (cx - 3, cy - 3, width - cx - 3, height - cy - 3)), black)
        nose = paint.polygon(size, [(x - 5, y + span * 0.45), (x + 5, y + span * 0.45), (x + 7, y + span * 0.62), (x - 7, y + span * 0.62)])
        paint.fill(image, nose, red if index != 1 else teal)
        mouth = paint.rounded(size, 5, (x - 18, y + span * 0.7, width - x - 18, height - y - span * 0.88))
        paint.fill(image, mouth, black)
        paint.fill(image, paint.both(mouth, paint.stroke(size, 3, *[[(x + k, y + span * 0.7), (x + k, y + span * 0.88)]
                                                                    for k in range(-14, 15, 7)])), WHITE, 0.9)
        paint.fill(image, paint.stroke(size, 3, [(x - 23, y + span * 0.5), (x - 16, y + span * 0.8)],
                                       [(x + 23, y + span * 0.5), (x + 16, y + span * 0.8)]), red)
    # The thunderbird: wings spread from its shoulders, feathers painted in bands, its head over the pole.
    wing = [(x, top + 4), (x - 62, top - 34), (x - 70, top - 20), (x - 58, top - 12), (x - 64, top + 2), (x - 48, top + 4),
            (x - 50, top + 16), (x - 24, top + 12)]
    wings = paint.polygon(size, wing, [(2 * x - px, py) for px, py in wing])
    paint.shadow(image, wings, 3, 3, 0.5)
    paint.fill(image, wings, paint.gradient(size, lighter(cedar, 0.1), darker(cedar, 0.2)))
    for band, colour in ((0.3, red), (0.6, black), (0.85, teal)):
        stripes = [[(x - 70 * band, top - 30 * band + 2), (x - 70 * band + 8, top + 10)],
                   [(x + 70 * band, top - 30 * band + 2), (x + 70 * band - 8, top + 10)]]
        paint.fill(image, paint.both(wings, paint.stroke(size, 5, *stripes)), colour)
    paint.fill(image, paint.stroke(size, 2, wing, [(2 * x - px, py) for px, py in wing]), black, 0.8)
    head = paint.ellipse(size, (x - 17, top - 40, width - x - 17, height - top - 2))
    paint.fill(image, head, paint.gradient(size, lighter(cedar, 0.15), cedar))
    beak = paint.polygon(size, [(x - 6, top - 16), (x + 20, top - 18), (x + 22, top - 6), (x + 14, top - 2), (x + 12, top - 8), (x - 4, top - 6)])
    paint.fill(image, beak, paint.gradient(size, (244, 196, 80), (196, 132, 40)))
    paint.fill(image, paint.stroke(size, 1.5, [(x - 6, top - 16), (x + 20, top - 18), (x + 22, top - 6), (x + 14, top - 2)]), black)
    paint.fill(image, paint.ellipse(size, (x - 8, top - 30, width - x - 2, height - top + 20)), black)
    paint.fill(image, paint.ellipse(size, (x - 6, top - 28, width - x - 0, height - top + 22)), WHITE)
    paint.fill(image, paint.ellipse(size, (x - 4, top - 26, width - x - 2, height - top + 24)), black)
    paint.fill(image, paint.stroke(size, 3, [(x - 14, top - 30), (x + 2, top - 36)]), red)


def _tesla_coil(image, palette, look, tone):
    """A storm machine's coil: copper wire wound round a tall drum on a dark plinth, a ring of polished metal over it,
    and sparks forking from the ring in the neon's light."""
    size = width, height = image.size
    copper, steel = paint.material_color("bronze"), (120, 130, 150)
    x, foot = width * 0.55, height - 6
    plinth = paint.rounded(size, 4, (x - 40, foot - 34, width - x - 40, height - foot))
    paint.shadow(image, plinth, 4, 4, 0.55)
    paint.fill(image, plinth, paint.metal(size, darker(steel, 0.35)))
    paint.fill(image, paint.stroke(size, 2, [(x - 34, foot - 18), (x + 34, foot - 18)]), tone)
    top = height * 0.34
    drum = paint.rounded(size, 6, (x - 22, top, width - x - 22, height - foot + 34))
    paint.shadow(image, drum, 4, 4, 0.5)
    paint.fill(image, drum, paint.metal(size, copper))
    shade = paint.Image.linear_gradient("L").rotate(90).resize(size)
    paint.fill(image, paint.both(drum, shade), INK, 0.4)
    turns = [[(x - 22, y), (x + 22, y)] for y in range(round(top + 6), round(foot - 38), 6)]
    paint.fill(image, paint.both(drum, paint.stroke(size, 1.5, *turns)), darker(copper, 0.55), 0.8)
    # The ring over the drum, wide and flat.
    ring_y = top - 14
    outer = paint.ellipse(size, (x - 50, ring_y - 15, width - x - 50, height - ring_y - 15))
    hole = paint.ellipse(size, (x - 22, ring_y - 5, width - x - 22, height - ring_y - 5))
    torus = paint.without(outer, hole)
    paint.fill(image, paint.blurred(outer, 8), tone, 0.6)
    paint.shadow(image, torus, 3, 3, 0.5)
    paint.fill(image, torus, paint.radial(size, lighter(steel, 0.8), darker(steel, 0.3)))
    paint.fill(image, hole, darker(INK, 0.1))
    paint.gloss(image, torus, 0.5, 0.4)
    # Sparks that fork out from the ring's rim, up and away from the reels.
    sparks = [[(x - 46, ring_y - 4), (x - 58, ring_y - 22), (x - 50, ring_y - 30), (x - 66, ring_y - 52)],
              [(x - 20, ring_y - 12), (x - 16, ring_y - 34), (x - 26, ring_y - 44), (x - 18, ring_y - 70)],
              [(x + 26, ring_y - 12), (x + 36, ring_y - 30), (x + 28, ring_y - 40), (x + 44, ring_y - 62)],
              [(x - 58, ring_y - 22), (x - 72, ring_y - 24)], [(x - 26, ring_y - 44), (x - 40, ring_y - 52)]]
    bolt = paint.stroke(size, 2.2, *sparks)
    paint.fill(image, paint.blurred(bolt, 5).point(lambda value: min(255, value * 3)), tone, 0.9)
    paint.fill(image, bolt, lighter(tone, 0.8))


CLEAR_OF_THE_POST = 10  # Between a standing figure that reaches to its sides and the frame's post beside it.


def _standing(image, palette, glyph, clear=0, log=False):
    """A character of the theme's world standing on the ground beside the frame, as tall as the picture is wide,
    turned to the reels, lit from behind by the theme's light over the shadow it casts: no stand under it. What it
    holds out to its sides keeps `clear` inside the picture's edges; a bust in a wood leans over a fallen `log`
    where one elsewhere leans over a stone sill."""
    size = width, height = image.size
    flying = glyph in FLYING
    x, figure = width * 0.5, round(width * (0.7 if flying else 1.02))
    if clear:
        # A figure with its arms or cape spread (the count's raised hands) stands a little smaller, so that they
        # end a little before the post that covers the picture's edge, where they reached in under it, and a wide
        # one (a pair of dolls before their screen, an elephant's ears) touched it.
        box = paint.glyph(glyph, figure).getchannel("A").point(lambda alpha: 255 if alpha >= 96 else 0).getbbox()
        reach = max(figure / 2 - box[0], box[2] - figure / 2) if box else 0
        if reach > width / 2 - clear - CLEAR_OF_THE_POST:
            figure = round(figure * (width / 2 - clear - CLEAR_OF_THE_POST) / reach)
    floor = height - 12
    ground = paint.ellipse(size, (x - figure * 0.42, floor - 12, width - x - figure * 0.42, height - floor - 10))
    paint.fill(image, paint.blurred(ground, 6), INK, 0.35 if flying else 0.55)
    middle = floor - figure * (1.1 if flying else 0.47)  # A flyer hovers over its shadow.
    # The light behind it fades out inside the picture, where a wider one was cut off square at the picture's sides
    # and top and showed as a pale box against a dark scene.
    lit = (x, middle - figure * 0.03)
    reach = min(figure * 0.85, lit[0], width - lit[0], lit[1], height - lit[1])
    halo = paint.canvas(reach * 2, reach * 2)
    paint.fill(halo, paint.falloff(halo.size, 1.5), lighter(palette.light, 0.45), 0.75)
    paint.place(image, halo, lit)
    picture = paint.glyph(glyph, figure)
    paint.place(image, picture, (x, middle))
    # Told at no less than the characters' usual size, where a smaller picture's soft edge would run the grass under
    # a beast's hooves solid.
    if _cut_flat(picture if figure >= CHARACTER_FIGURE else paint.glyph(glyph, CHARACTER_FIGURE)):
        (_fallen_log if log else _sill)(image, palette, middle + figure / 2 - figure * 0.13)


CHARACTER_FIGURE = 204  # The size at which a character's picture is told for a bust, as it stood before the posts.


def _cut_flat(picture):
    """Whether a figure's picture ends in a flat cut across it, as a bust's shoulders do, rather than at its feet: its
    lowest row runs solid across most of the picture, where a beast's feet or hooves leave gaps between them."""
    solid = picture.getchannel("A").point(lambda alpha: 255 if alpha >= 128 else 0)
    box = solid.getbbox()
    if not box:
        return False
    row = solid.crop((0, box[3] - 3, picture.width, box[3] - 2))
    span = row.getbbox()
    return bool(span) and span[2] - span[0] >= picture.width * 0.7 and \
        row.histogram()[255] >= (span[2] - span[0]) * 0.95


# The scenes of old woods, where a bust beside the frame leans over a fallen log rather than a stone sill.
WOODED_SCENES = frozenset({"woods"})


def _fallen_log(image, palette, top):
    """A mossy fallen log lying across the foot of `image` from `top` down, over which a bust beside the frame
    leans, so that where its picture ends lies behind it: rough bark lit along its top, moss on its back, its sawn
    end's rings at the outer side and its far end running in under the frame's post."""
    size = width, height = image.size
    bark = (104, 72, 46)
    body = paint.rounded(size, (height - top) / 2, (6, top, -40, 4))
    end = (height - top - 4) / 2 - 2  # The sawn end's half height.
    paint.shadow(image, body, 4, 3, 0.55)
    paint.fill(image, body, paint.material(size, "wood", bark))
    paint.fill(image, body, paint.gradient(size, lighter(bark, 0.3), darker(bark, 0.55)), 0.55)
    for y in (top + (height - top) * share for share in (0.35, 0.55, 0.75)):
        paint.fill(image, paint.both(body, paint.stroke(size, 2, [(6 + end * 1.2, y), (width, y + 3)])), darker(bark, 0.6), 0.5)
    moss = paint.both(body, paint.rounded(size, 5, (14, top - 2, -40, height - top - 7)))
    paint.fill(image, moss, mix(palette.light, (96, 140, 60), 0.7), 0.85)
    # The sawn end, its rings round a dark heart.
    middle = (8 + end * 0.6, top + end + 2)
    for ring, shade in ((end, lighter(bark, 0.45)), (end * 0.7, lighter(bark, 0.25)), (end * 0.4, lighter(bark, 0.4)),
                        (end * 0.12, darker(bark, 0.3))):
        paint.fill(image, paint.ellipse(size, (middle[0] - ring * 0.6, middle[1] - ring, width - middle[0] - ring * 0.6,
                                               height - middle[1] - ring)), shade)


def _sill(image, palette, top):
    """A stone sill across the foot of `image` from `top` down, over which a bust beside the frame leans, so that
    where its picture ends lies behind the sill: its lit top, its moulded lip's shadow and its face, run in under
    the frame's post at the reels' side."""
    size = _, height = image.size
    stone = mix(palette.light, (200, 192, 178), 0.6)
    ledge = paint.rounded(size, 6, (3, top, 3, -8))
    paint.shadow(image, ledge, 4, 3, 0.55)
    paint.fill(image, ledge, paint.material(size, "stone", palette.light))
    paint.fill(image, ledge, paint.gradient(size, lighter(stone, 0.2), darker(stone, 0.5)), 0.6)
    paint.fill(image, paint.rounded(size, 4, (3, top, 3, height - top - 7)), lighter(stone, 0.45), 0.9)
    paint.fill(image, paint.rounded(size, 2, (5, top + 7, 5, height - top - 10)), darker(stone, 0.55), 0.7)


@art.painter(colors=256, soft=True)
def ore_cart(image, palette, load, rider=""):
    """A mine's ore cart of riveted iron on a length of track beside the frame, heaped over its lip with `load`, and
    the `rider` standing in it to the waist, lit from behind by the theme's light: the heap and the tub's lip hide
    where the rider's picture ends. Stored with a palette, as the characters beside the reels are."""
    size = width, height = image.size
    x, floor = width * 0.5, height - 10
    # The track: two rails on sleepers, running off both edges.
    for left in range(-10, width, 46):
        sleeper = paint.polygon(size, [(left, floor - 10), (left + 30, floor - 10), (left + 26, floor), (left - 4, floor)])
        paint.fill(image, sleeper, paint.material(size, "wood"))
        paint.fill(image, sleeper, INK, 0.25)
    paint.fill(image, paint.rounded(size, 1, (0, floor - 14, 0, height - floor + 8)), paint.metal(size, (150, 146, 140)))
    paint.fill(image, paint.rounded(size, 0, (0, floor - 14, 0, height - floor + 12)), WHITE, 0.45)
    tub_top, tub_foot, lip, foot = floor - 84, floor - 26, width * 0.4, width * 0.33
    figure = round(width * 0.98)
    halo = paint.canvas(width, width)
    paint.fill(halo, paint.falloff(halo.size, 1.5), lighter(palette.light, 0.45), 0.7)
    paint.place(image, halo, (x, tub_top - figure * 0.3))
    if rider:  # Standing in the tub, the foot of his picture under its lip.
        paint.place(image, paint.glyph(rider, figure), (x, tub_top + 26 - figure / 2))
    # The heap over the lip: lumps of the load, the back row higher, each a little turned.
    lump = round(width * 0.3)
    for index, (dx, dy) in enumerate(((-0.26, -8), (0.26, -10), (0, -16), (-0.13, 2), (0.14, 0), (-0.3, -2),
                                      (0.3, -2))):
        if rider and abs(dx) < 0.3:
            continue  # The rider stands there.
        picture = paint.glyph(load, lump).rotate((index * 47) % 60 - 30, resample=paint.Image.BICUBIC, expand=True)
        paint.place(image, picture, (x + dx * width, tub_top + dy))
    tub = paint.polygon(size, [(x - lip, tub_top), (x + lip, tub_top), (x + foot, tub_foot), (x - foot, tub_foot)])
    paint.shadow(image, tub, 5, 5, 0.55)
    iron = (96, 86, 80)
    across = paint.gradient((height, width), darker(iron, 0.3), lighter(iron, 0.5), iron, darker(iron, 0.55))
    paint.fill(image, tub, across.transpose(paint.Image.ROTATE_90).transpose(paint.Image.FLIP_TOP_BOTTOM))
    # Its rolled lip and the bands riveted round it.
    paint.fill(image, paint.rounded(size, 5, (x - lip - 6, tub_top - 5, width - x - lip - 6, height - tub_top - 9)),
               paint.metal(size, lighter(iron, 0.25)))
    for t in (0.42, 0.82):
        y = tub_top + (tub_foot - tub_top) * t
        reach = lip + (foot - lip) * t
        paint.fill(image, paint.rounded(size, 2, (x - reach, y - 5, width - x - reach, height - y - 5)),
                   paint.metal(size, darker(iron, 0.2)))
        for step in range(6):
            rivet_x = x - reach + 10 + step * (2 * reach - 20) / 5
            paint.fill(image, paint.ellipse(size, (rivet_x - 3, y - 3, width - rivet_x - 3, height - y - 3)),
                       paint.metal(size, GOLD))
    paint.inner_shadow(image, tub, 5, 3, 0.5)
    for side in (-1, 1):  # Its wheels on the rails.
        wheel_x, wheel_y = x + side * foot * 0.62, floor - 24
        wheel = paint.ellipse(size, (wheel_x - 20, wheel_y - 20, width - wheel_x - 20, height - wheel_y - 20))
        paint.shadow(image, wheel, 3, 3, 0.55)
        paint.fill(image, wheel, paint.radial(size, lighter(iron, 0.4), darker(iron, 0.6)))
        paint.fill(image, paint.ellipse(size, (wheel_x - 7, wheel_y - 7, width - wheel_x - 7, height - wheel_y - 7)),
                   paint.metal(size, GOLD))


@art.painter(colors=256, soft=True)
def mascot_beside(image, palette, glyph, clear=0):
    """The machine's mascot standing on the ground beside the reels, as the characters at the sides stand; stored
    with a palette, as it is drawn on every machine of its family, which keeps its halo smooth. Its figure keeps
    `clear` inside the picture's sides, the part of it that the frame's post covers."""
    _standing(image, palette, glyph, clear)


RED_DRAPE = (190, 30, 60)


def _figure_stand(image, kind, x, palette, look, tone):
    """What a flank stands the theme's figure on, drawn over the foot of `image` about `x`; gives the stand's top."""
    size = width, height = image.size
    floor = height - 14
    if kind == "runestone":
        # A standing stone, its runes cut in and filled with the storm's light.
        top = height - 150
        stone = paint.polygon(size, [(x - 40, floor), (x - 46, top + 60), (x - 34, top + 14), (x - 8, top),
                                     (x + 26, top + 6), (x + 42, top + 40), (x + 44, floor)])
        paint.shadow(image, stone, 4, 4, 0.55)
        paint.fill(image, stone, paint.material(size, "stone", palette.light))
        paint.fill(image, paint.both(stone, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.4)
        runes = [[(x - 14, top + 30), (x - 14, top + 64), (x + 2, top + 48)], [(x + 12, top + 28), (x + 4, top + 44),
                 (x + 16, top + 58)], [(x - 18, top + 84), (x + 16, top + 104)], [(x + 16, top + 84), (x - 18, top + 104)],
                 [(x, top + 76), (x, top + 118)]]
        paint.fill(image, paint.stroke(size, 4, *runes), darker(palette.dark, 0.5), 0.8)
        paint.fill(image, paint.blurred(paint.stroke(size, 2.5, *runes), 1.5), lighter(palette.light, 0.5), 0.9)
        return top
    if kind == "hoard":
        # A heap of gold coins, flat ones under the slope and a few on edge, glinting.
        top = height - 74
        heap = paint.polygon(size, [(x - 70, floor), (x - 50, top + 26), (x - 18, top + 4), (x + 18, top + 2),
                                    (x + 52, top + 24), (x + 70, floor)])
        paint.shadow(image, heap, 4, 4, 0.55)
        paint.fill(image, heap, paint.gradient(size, lighter(GOLD, 0.3), GOLD, darker(GOLD, 0.45)))
        coin = paint.canvas(30, 18)
        paint.fill(coin, paint.ellipse(coin.size, 1), darker(GOLD, 0.4))
        paint.fill(coin, paint.ellipse(coin.size, (1, 1, 1, 4)), paint.gradient(coin.size, lighter(GOLD, 0.6), GOLD))
        for index in range(22):
            cx = x - 56 + (index * 37) % 112
            cy = floor - 6 - (index * 23) % 56
            reach = 62 * (1 - (floor - cy) / 90)
            if abs(cx - x) < reach:
                paint.place(image, coin, (cx, cy))
        glint = art.sparkle(26, 26).image()
        for point in ((x - 30, top + 22), (x + 34, top + 34), (x + 4, floor - 20)):
            paint.place(image, glint, point)
        return top
    if kind == "showcase":
        # A jeweller's stand: a velvet cushion on a column, the glass over it drawn with the figure.
        top = height - 86
        column = paint.polygon(size, [(x - 20, top + 22), (x + 20, top + 22), (x + 30, floor), (x - 30, floor)])
        foot = paint.rounded(size, 6, (x - 46, floor - 12, width - x - 46, height - floor - 2))
        for piece in (column, foot):
            paint.shadow(image, piece, 3, 3, 0.5)
            paint.fill(image, piece, paint.metal(size, tone))
        cushion = paint.rounded(size, 14, (x - 58, top, width - x - 58, height - top - 34))
        paint.shadow(image, cushion, 3, 3, 0.5)
        velvet = mix(palette.mid, (150, 20, 60), 0.6)
        paint.fill(image, cushion, paint.gradient(size, lighter(velvet, 0.3), velvet, darker(velvet, 0.5)))
        paint.fill(image, paint.stroke(size, 3, [(x - 50, top + 17), (x + 50, top + 17)]), GOLD, 0.8)
        return top
    if kind == "outcrop":
        # A ledge of rock that juts towards the frame, as a lookout over the plain.
        top = height - 112
        rock = paint.polygon(size, [(x - 72, floor), (x - 60, top + 50), (x - 40, top + 16), (x - 4, top), (x + 40, top + 4),
                                    (x + 72, top + 12), (x + 58, top + 34), (x + 40, top + 64), (x + 50, floor)])
        paint.shadow(image, rock, 4, 4, 0.55)
        stone = mix((150, 110, 70), palette.mid, 0.25)
        paint.fill(image, rock, paint.gradient(size, lighter(stone, 0.35), stone, darker(stone, 0.55)))
        paint.fill(image, paint.both(rock, paint.stroke(size, 3, [(x - 44, top + 36), (x + 30, top + 30)],
                                                        [(x - 50, top + 74), (x + 36, top + 70)])), darker(stone, 0.5), 0.6)
        paint.fill(image, paint.both(rock, paint.shifted(paint.without(rock, paint.shifted(rock, 0, 5)), 0, 0)),
                   lighter(stone, 0.6), 0.8)
        return top
    if kind == "boulder":
        # A rounded dome of red rock, worn into grooves down its sides, glowing where the low sun strikes it.
        top = height - 104
        steps = [index / 32 for index in range(33)]
        outline = [(x - 66 + 132 * t, floor - (floor - top) * (1 - abs(2 * t - 1) ** 3) ** 0.6) for t in steps]
        rock = paint.polygon(size, [(x - 70, floor), *outline, (x + 70, floor)])
        paint.shadow(image, rock, 4, 4, 0.55)
        red = mix((178, 72, 38), palette.mid, 0.15)
        paint.fill(image, rock, paint.gradient(size, lighter(red, 0.4), red, darker(red, 0.5)))
        grooves = [[(x + dx, top + 18 + abs(dx) * 0.4), (x + dx * 1.15, floor - 6)] for dx in (-44, -22, 8, 34)]
        paint.fill(image, paint.both(rock, paint.stroke(size, 3, *grooves)), darker(red, 0.5), 0.55)
        paint.fill(image, paint.both(rock, paint.without(rock, paint.shifted(rock, 0, 6))), lighter(red, 0.7), 0.8)
        return top
    if kind == "bales":
        # Two round hay bales on their sides, their straw rolled round in rings, and a square one laid over them, its
        # straw in streaks and bound in twine.
        top = height - 118
        hay, twine = mix((222, 180, 90), palette.light, 0.1), (150, 60, 40)
        rounds = [paint.ellipse(size, (x + dx - 38, floor - 76, width - x - dx - 38, height - floor)) for dx in (-36, 36)]
        square = paint.rounded(size, 8, (x - 50, top, width - x - 50, height - top - 46))
        for dx, bale in zip((-36, 36), rounds):
            paint.shadow(image, bale, 3, 3, 0.5)
            paint.fill(image, bale, paint.radial(size, lighter(hay, 0.3), darker(hay, 0.3)))
            for reach in (30, 21, 12):
                ring = paint.without(paint.ellipse(size, (x + dx - reach, floor - 38 - reach, width - x - dx - reach,
                                                          height - floor + 38 - reach)),
                                     paint.ellipse(size, (x + dx - reach + 2, floor - 36 - reach, width - x - dx - reach + 2,
                                                          height - floor + 40 - reach)))
                paint.fill(image, paint.both(ring, bale), darker(hay, 0.4), 0.55)
        paint.shadow(image, square, 3, 3, 0.5)
        paint.fill(image, square, paint.gradient(size, lighter(hay, 0.35), hay, darker(hay, 0.4)))
        straw = [[(x - 60 + k * 9, top), (x - 52 + k * 9, top + 46)] for k in range(14)]
        paint.fill(image, paint.both(square, paint.stroke(size, 1.5, *straw)), darker(hay, 0.35), 0.45)
        paint.fill(image, paint.both(square, paint.stroke(size, 3, [(x - 22, top), (x - 22, top + 46)],
                                                          [(x + 22, top), (x + 22, top + 46)])), twine, 0.8)
        return top
    if kind == "clam":
        # An open clam on the sea floor: its lower shell ribbed and its lid standing up behind, a pearl in it.
        top = height - 70
        lid = paint.slice_of(size, -78, 78, (x - 84, top - 84, width - x - 84, height - top - 84))
        lower = paint.both(paint.ellipse(size, (x - 70, top - 30, width - x - 70, height - top - 46)),
                           paint.rounded(size, 0, (0, top, 0, 0)))
        shell = mix(CREAM, palette.light, 0.3)
        for piece, shade in ((lid, 0.25), (lower, 0.0)):
            paint.shadow(image, piece, 3, 3, 0.5)
            paint.fill(image, piece, paint.gradient(size, lighter(shell, 0.2), shell, darker(shell, 0.35 + shade)))
            ribs = [[(x, top + 6), paint.around((x, top + 6), 90, angle)] for angle in range(-64, 65, 16)]
            paint.fill(image, paint.both(piece, paint.stroke(size, 2.5, *ribs)), darker(shell, 0.4), 0.5)
        inside = paint.ellipse(size, (x - 56, top - 12, width - x - 56, height - top - 16))
        paint.fill(image, paint.both(inside, paint.rounded(size, 0, (0, 0, 0, height - top - 6))),
                   mix(palette.light, (255, 190, 200), 0.6), 0.9)
        return top
    # A plinth of the frame's material.
    top = height - 96
    plinth = paint.polygon(size, [(x - 44, top + 10), (x + 44, top + 10), (x + 56, floor), (x - 56, floor)])
    cap = paint.rounded(size, 6, (x - 56, top, width - x - 56, height - top - 22))
    base = paint.rounded(size, 6, (x - 64, height - 24, width - x - 64, 2))
    paint.shadow(image, paint.Image.composite(paint.Image.new("L", size, 255), plinth, cap), 4, 4, 0.55)
    paint.fill(image, plinth, paint.material(size, look.frame, palette.light))
    paint.fill(image, paint.both(plinth, paint.Image.linear_gradient("L").rotate(90).resize(size)), INK, 0.35)
    for piece in (cap, base):
        paint.shadow(image, piece, 2, 2, 0.45)
        paint.fill(image, piece, paint.metal(size, tone))
    return top

