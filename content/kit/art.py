"""Stock pictures. A painter takes its width and height first, and gives a `Picture` that is painted when needed."""

import collections
import functools
import io
import random

from PIL import Image, features

from . import pack, paint
from .colors import CREAM, GOLD, GREEN, INK, RAINBOW, RED, ROYAL, WHITE, darker, lighter, mix

SCREEN = (1370, 768)


class Picture:
    """A PNG that layouts can show. `pack.add(name, picture)` or `named` also gives it a name that code can ask for."""

    def __init__(self, size, hint, recipe, render):
        self.size, self.recipe, self._render = size, recipe, render
        self.name = f"Art/{hint}_{recipe.key[:12]}.png"

    def image(self):
        """The picture, painted. Painters lay the same rays, sparkles and medals in many pictures, so a process keeps
        those that it painted last."""
        key = self.recipe.key
        if key in _PAINTED:
            _PAINTED.move_to_end(key)
            return _PAINTED[key].copy()
        image = self._render()
        if image.width * image.height <= _PAINTED_LARGEST:
            _PAINTED[key] = image.copy()
            _painted_held[0] += image.width * image.height
            while _painted_held[0] > _PAINTED_KEPT:
                _, gone = _PAINTED.popitem(last=False)
                _painted_held[0] -= gone.width * gone.height
        return image

    def __repr__(self):
        return self.name

    def use(self):
        pack.use_art(self.name, self.recipe)
        return self.name

    def named(self, name):
        pack.add(name, self)
        return self


_PAINTED = collections.OrderedDict()
_PAINTED_KEPT = 12 << 20  # pixels
_PAINTED_LARGEST = 1 << 20
_painted_held = [0]

# Pictures with clear edges whose partly clear pixels are fewer than this share, such as tiles and panels, keep
# most of their palette for their opaque body.
_EDGE_SHARE = 0.08
_EDGE_COLORS = 32
# A figure in a wide halo gives its halo's ramp more entries.
_SOFT_EDGE_COLORS = 64


# Median cut takes as long as the picture has colours, and a painted scene or tile has tens of thousands. One with
# more than `_MANY_COLORS` first drops the last bit of each channel, which leaves a quarter of them or fewer and halves
# its time, at one level in 255 that no palette of 256 holds apart in such a picture anyway; one with fewer is quick
# and keeps every level.
_MANY_COLORS = 1 << 14
_HALF_STEPS = [level & ~1 for level in range(256)]


def _median_cut(image, colors):
    if image.getcolors(_MANY_COLORS) is None:
        image = image.point(_HALF_STEPS * len(image.getbands()))
    return image.quantize(colors, method=Image.Quantize.MEDIANCUT)


def _palette_with_edges(image, colors, edge_colors=_EDGE_COLORS, edge_method=Image.Quantize.FASTOCTREE):
    """A palette image of `colors` entries: median cut over the colours of the body, which shades lit shapes far
    better than an octree does, `edge_colors` by `edge_method` over the partly clear pixels of the edges, and one
    clear entry."""
    alpha = image.getchannel("A")
    partial = alpha.point(lambda a: 255 if 0 < a < 255 else 0)
    clear = alpha.point(lambda a: 255 if a == 0 else 0)
    body_count = colors - edge_colors - 2
    body = _median_cut(image.convert("RGB"), body_count)
    edges = Image.new("RGBA", image.size)
    edges.paste(image, mask=partial)
    edges = edges.quantize(edge_colors + 1, method=edge_method)
    body_rgb = (body.getpalette() + [0] * 3 * body_count)[: 3 * body_count]
    edge_rgba = (edges.getpalette("RGBA") + [0] * 4 * (edge_colors + 1))[: 4 * (edge_colors + 1)]
    palette = [value for entry in range(body_count) for value in (*body_rgb[3 * entry: 3 * entry + 3], 255)]
    palette += edge_rgba + [0, 0, 0, 0]
    index = Image.composite(Image.frombytes("L", image.size, edges.tobytes()).point(lambda i: i + body_count),
                            Image.frombytes("L", image.size, body.tobytes()), partial)
    index = Image.composite(Image.new("L", image.size, colors - 1), index, clear)
    result = Image.frombytes("P", image.size, index.tobytes())
    result.putpalette(palette, rawmode="RGBA")
    return result


def png_bytes(image, colors=None, soft=False):
    """The picture as a PNG. One without a clear pixel keeps no alpha channel. Given `colors`, it is stored with a
    palette of that many, at a quarter of the size or less: an opaque one, a background of soft light and shapes, by
    median cut, which keeps its gradients' steps fine; one whose clear pixels lie at its edges, a tile or a panel,
    by median cut over its body (`_palette_with_edges`); one with soft, partly clear glows by an octree, which keeps
    their alpha. A `soft` one, a figure in a wide halo, keeps its body by median cut and its halo by libimagequant
    where Pillow has it: an octree over the whole lays the halo's ramp in rings and blotches the body, and
    libimagequant over the whole specks the body with far colours."""
    with pack.timed("quantize"):
        opaque = image.mode == "RGBA" and image.getchannel("A").getextrema()[0] == 255
        if opaque:
            image = image.convert("RGB")
        if colors and image.mode != "RGBA":
            image = _median_cut(image, colors)
        elif colors:
            partly_clear = image.getchannel("A").point(lambda a: 1 if 0 < a < 255 else 0).histogram()[1]
            if partly_clear < _EDGE_SHARE * image.width * image.height:
                image = _palette_with_edges(image, colors)
            elif soft:
                fine = features.check("libimagequant")
                image = _palette_with_edges(image, colors, _SOFT_EDGE_COLORS,
                                            Image.Quantize.LIBIMAGEQUANT if fine else Image.Quantize.FASTOCTREE)
            else:
                image = image.quantize(colors, method=Image.Quantize.FASTOCTREE)
    buffer = io.BytesIO()
    with pack.timed("encode"):
        image.save(buffer, "PNG", compress_level=4)
    return buffer.getvalue()


def painter(function=None, *, colors=None, soft=False):
    """Turns `f(image, ...)`, which paints on a clear canvas, into `f(width, height, ...)`, which gives a Picture.
    `@painter(colors=256)` stores an opaque picture with a palette (`png_bytes`); `soft=True`, one whose glows
    fill much of it."""
    if function is None:
        return functools.partial(painter, colors=colors, soft=soft)

    @functools.wraps(function)
    def describe(width, height, *args, **options):
        size = (round(width), round(height))

        def render():
            image = paint.canvas(*size)
            function(image, *args, **options)
            return image

        identity = (function.__qualname__, size, args, sorted(options.items()))
        recipe = pack.Recipe(lambda: png_bytes(picture.image(), colors, soft), *identity, code=function)
        recipe.pixels = size[0] * size[1]
        picture = Picture(size, function.__name__.strip("_"), recipe, render)
        return picture

    return describe


@painter
def blank(image):
    """Nothing: a marker or a hit box that must be a sprite."""


@painter
def layered(image, *layers):
    """Pictures laid over each other in one. A layer is a picture, or (picture, dx, dy) from the middle, y upwards."""
    for layer in layers:
        picture, dx, dy = layer if isinstance(layer, tuple) else (layer, 0, 0)
        paint.place(image, picture.image(), (image.width / 2 + dx, image.height / 2 - dy))


@painter
def box(image, color=WHITE, radius=0, opacity=1.0):
    """A flat, optionally rounded rectangle."""
    paint.fill(image, paint.rounded(image.size, radius), color, opacity)


@painter(colors=256)
def panel(image, palette=ROYAL, radius=30, rim=6):
    """A dialog's body: a lit face in a polished metal frame; on a large panel a line of the metal is inlaid round the
    face with a rosette at each corner, as on the pick boards."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, radius), darker(palette.accent, 0.75))
    ring = paint.rounded(size, radius - 1, 1.5)
    paint.fill(image, ring, paint.metal(size, palette.accent))
    paint.gloss(image, paint.without(ring, paint.rounded(size, radius - rim, rim)), 0.45, 0.25)
    face = paint.rounded(size, radius - rim, rim + 1)
    paint.fill(image, face, paint.gradient(size, palette.mid, mix(palette.mid, palette.dark, 0.55), palette.dark))
    light = paint.shifted(paint.falloff(size, 1.6), 0, -height * 0.3)
    paint.fill(image, paint.both(face, light), palette.light, 0.5)
    paint.inner_shadow(image, face, 5, 2)
    if min(size) >= 260:
        inset = rim + 12
        inlay = paint.without(paint.rounded(size, radius - inset + 4, inset), paint.rounded(size, radius - inset + 2, inset + 2))
        paint.fill(image, inlay, palette.accent, 0.4)
        rosettes = paint.polygon(size, *[paint.star_points((x, y), 11, 4, 8) for x in (inset + 12, width - inset - 12)
                                         for y in (inset + 12, height - inset - 12)])
        paint.fill(image, paint.shifted(rosettes, 1, 1.5), darker(palette.accent, 0.7), 0.6)
        paint.fill(image, rosettes, paint.metal(size, palette.accent))


@painter
def card(image, palette=ROYAL, radius=18):
    """A raised tile that lies on a panel."""
    size = image.size
    paint.shadow(image, paint.rounded(size, radius, (3, 2, 3, 5)), 2, 3)
    paint.fill(image, paint.rounded(size, radius, (2, 0, 2, 4)), paint.gradient(size, lighter(palette.light), palette.mid))
    face = paint.rounded(size, radius - 2, (4, 2, 4, 6))
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.55), darker(palette.mid, 0.15)))


@painter
def well(image, palette=ROYAL, radius=18):
    """A dark recess for numbers and lists."""
    size = image.size
    paint.fill(image, paint.rounded(size, radius), paint.gradient(size, palette.mid, palette.light), 0.75)
    face = paint.rounded(size, radius - 2, 2)
    paint.fill(image, face, paint.gradient(size, darker(palette.dark, 0.55), palette.dark))
    paint.inner_shadow(image, face)


@painter
def button(image, color=GREEN, radius=None):
    """A glossy pill; a disc when it is square."""
    size = width, height = image.size
    radius = height / 2 if radius is None else radius
    lip = max(2, height // 16)
    paint.fill(image, paint.rounded(size, radius), darker(color, 0.8))
    paint.fill(image, paint.rounded(size, radius - 2, 2), darker(color, 0.42))
    face = paint.rounded(size, radius - 2, (2, 2, 2, 2 + lip))
    paint.fill(image, face, paint.gradient(size, lighter(color, 0.3), color, darker(color, 0.2)))
    side = min(width, height) * 0.09
    paint.gloss(image, paint.rounded(size, radius - side, (side, 5, side, height * 0.2)), 0.55, 0.6)


@painter
def ribbon(image, color=RED):
    """A title's banner, with swallow tails."""
    size = width, height = image.size
    tail, top = height * 0.62, height * 0.24
    left = [(0, top), (tail * 1.5, top), (tail * 1.5, height), (0, height), (tail * 0.45, (top + height) / 2)]
    tails = paint.polygon(size, left, [(width - x, y) for x, y in left])
    paint.fill(image, tails, paint.gradient(size, darker(color, 0.2), darker(color, 0.55)))
    front = paint.rounded(size, 12, (tail, 0, tail, height * 0.14))
    paint.shadow(image, front, 2, 3)
    paint.fill(image, front, paint.metal(size, GOLD))
    face = paint.rounded(size, 9, (tail + 3, 3, tail + 3, height * 0.14 + 3))
    paint.fill(image, face, paint.gradient(size, lighter(color, 0.12), color, darker(color, 0.4)))
    paint.gloss(image, face, 0.25)


@painter
def frame(image, color=GOLD, radius=16, rim=5, halo=0):
    """A hollow metal frame, with a glow `halo` points wide around it."""
    size = image.size
    ring = paint.without(paint.rounded(size, radius, halo), paint.rounded(size, radius - rim, halo + rim))
    if halo:
        paint.fill(image, paint.blurred(ring, halo / 2.5).point(lambda value: min(255, value * 2)), color)
    paint.fill(image, ring, lighter(color, 0.6) if halo else paint.metal(size, color))


@painter
def medal(image, color=RED, rim=GOLD):
    """A disc in a metal ring."""
    size, width = image.size, max(2, min(image.size) / 14)
    paint.fill(image, paint.ellipse(size), darker(rim, 0.7))
    paint.fill(image, paint.ellipse(size, 1), paint.metal(size, rim))
    face = paint.ellipse(size, width + 1)
    paint.fill(image, face, paint.radial(size, lighter(color, 0.25), darker(color, 0.35)))
    paint.inner_shadow(image, face, width / 2, width / 3, 0.5)


@painter
def star(image, color=GOLD, points=5, inner=0.5):
    """A star; with many points and a large `inner`, a sale sticker."""
    size = width, height = image.size
    centre, radius = (width / 2, height * (0.54 if points == 5 else 0.5)), min(size) / 2
    for shrink, color_of in ((1, darker(color, 0.6)), (0.9, paint.gradient(size, lighter(color, 0.6), color, darker(color, 0.2)))):
        points_of = paint.star_points(centre, radius * shrink, radius * inner * shrink, points)
        paint.fill(image, paint.polygon(size, points_of), color_of)


@painter
def coin(image, color=GOLD):
    size, radius = image.size, min(image.size) / 2
    paint.fill(image, paint.ellipse(size), darker(color, 0.55))
    paint.fill(image, paint.ellipse(size, radius * 0.06), paint.gradient(size, lighter(color, 0.7), color, darker(color, 0.2)))
    face = paint.ellipse(size, radius * 0.24)
    paint.fill(image, face, paint.gradient(size, darker(color, 0.3), color, lighter(color, 0.2)))
    emblem = paint.polygon(size, paint.star_points((size[0] / 2, size[1] / 2 + radius * 0.04), radius * 0.58, radius * 0.27))
    paint.shadow(image, emblem, radius / 30, radius / 16, 0.35)
    paint.fill(image, emblem, lighter(color, 0.7))


@painter
def coin_pile(image, rows=3):
    """A heap of coins, `rows` high."""
    width, height = image.size
    size = min(width / (0.62 * rows + 0.4), height / (0.42 * rows + 0.6))
    one = coin(size, size).image()
    for row in reversed(range(rows)):
        for index in range(rows - row):
            x = width / 2 + (index - (rows - row - 1) / 2) * size * 0.62
            paint.place(image, one, (x, height / 2 + ((rows - 1) / 2 - row) * size * 0.42))


@painter
def emoji(image, character):
    paint.place(image, paint.glyph(character, min(image.size)))


@painter
def friends(image):
    """Two friends side by side under a heart, painted as busts ("👥" in `mascots.py`): the set's couple holding hands
    is too thin to read on a button, and its faces read as smileys."""
    paint.place(image, paint.glyph("👥", round(min(image.size))))


def timed_emoji(width, height, character):
    """The emblem of a prize of minutes, with a stopwatch at its foot, so that the number beside it ("10m") reads as
    a time and not as an amount."""
    side = min(width, height)
    return layered(width, height, (emoji(side * 0.86, side * 0.86, character), -side * 0.06, side * 0.06),
                   (emoji(side * 0.46, side * 0.46, "⏱️"), side * 0.3, -side * 0.28))


@painter
def words(image, text, color=GOLD, size=None):
    """Lettering as a picture, as large as fits. A newline starts a new line."""
    lines = text.split("\n")
    pitch = image.height / len(lines)
    for index, line in enumerate(lines):
        art = paint.lettering(line, size or pitch * 0.82, color, max_width=image.width)
        paint.place(image, art, (image.width / 2, pitch * (index + 0.5)))


_MARKS = {
    "close": [[(0.2, 0.2), (0.8, 0.8)], [(0.8, 0.2), (0.2, 0.8)]],
    "check": [[(0.16, 0.54), (0.4, 0.78), (0.85, 0.25)]],
    "plus": [[(0.5, 0.15), (0.5, 0.85)], [(0.15, 0.5), (0.85, 0.5)]],
    "minus": [[(0.15, 0.5), (0.85, 0.5)]],
    "left": [[(0.62, 0.16), (0.3, 0.5), (0.62, 0.84)]],
    "right": [[(0.38, 0.16), (0.7, 0.5), (0.38, 0.84)]],
    "up": [[(0.16, 0.64), (0.5, 0.32), (0.84, 0.64)]],
    "down": [[(0.16, 0.36), (0.5, 0.68), (0.84, 0.36)]],
    "menu": [[(0.16, y), (0.84, y)] for y in (0.22, 0.5, 0.78)],
    "info": [[(0.5, 0.15), (0.5, 0.16)], [(0.5, 0.45), (0.5, 0.85)]],
    "home": [[(0.12, 0.5), (0.5, 0.15), (0.88, 0.5)], [(0.26, 0.45), (0.26, 0.84), (0.74, 0.84), (0.74, 0.45)]],
}
MARKS = tuple(_MARKS)


@painter
def mark(image, kind, color=WHITE):
    """A line icon, one of MARKS."""
    paths = [[(x * image.width, y * image.height) for x, y in path] for path in _MARKS[kind]]
    mask = paint.stroke(image.size, min(image.size) * 0.18, *paths)
    paint.shadow(image, mask, 1, 1.5, 0.6)
    paint.fill(image, mask, color)


@painter
def glow(image, color=GOLD, power=1.8):
    paint.fill(image, paint.falloff(image.size, power), color)


@painter
def rays(image, color=GOLD, count=14):
    """Sunbeams that fade outwards, to turn behind a prize."""
    centre, step = (image.width / 2, image.height / 2), 360 / count
    beams = [[centre, paint.around(centre, image.width, step * i), paint.around(centre, image.width, step * (i + 0.45))]
             for i in range(count)]
    paint.fill(image, paint.both(paint.polygon(image.size, *beams), paint.falloff(image.size, 1.1)), lighter(color), 0.8)
    paint.fill(image, paint.falloff(image.size, 3), color, 0.8)


@painter
def sparkle(image, color=CREAM):
    centre, radius = (image.width / 2, image.height / 2), min(image.size) / 2
    paint.fill(image, paint.falloff(image.size, 2.5), color)
    paint.fill(image, paint.polygon(image.size, paint.star_points(centre, radius, radius * 0.16, 4)), lighter(color, 0.7))


@painter
def bar(image, color=GREEN):
    """The filling of a meter."""
    shape = paint.rounded(image.size, image.height / 2)
    paint.fill(image, shape, paint.gradient(image.size, lighter(color, 0.3), color, darker(color, 0.3)))
    paint.gloss(image, paint.rounded(image.size, image.height / 2, 2), 0.5)


@painter(colors=256)
def backdrop(image, palette=ROYAL, glyphs=()):
    """A screen's background: a lit gradient with soft lights and, faintly at its sides, a theme's glyphs."""
    size = width, height = image.size
    chance = random.Random(repr(palette))
    image.paste(paint.gradient(size, palette.mid, mix(palette.mid, palette.dark, 0.45), palette.dark))
    paint.place(image, rays(width / 2, width / 2, palette.light, 18).image().resize((width * 3 // 2,) * 2),
                (width / 2, height * 0.3), 0.4)
    for _ in range(26):
        radius = chance.randint(10, 46)
        light = paint.canvas(3 * radius, 3 * radius)
        paint.fill(light, paint.blurred(paint.ellipse(light.size, radius / 2), radius / 8),
                   chance.choice((palette.light, lighter(palette.accent))), chance.uniform(0.05, 0.16))
        paint.place(image, light, (chance.uniform(0, width), chance.uniform(0, height)))
    for index in range(10 if glyphs else 0):
        art = paint.glyph(glyphs[index % len(glyphs)], chance.randint(90, 140), False)
        inward = width * (0.04 + 0.07 * (index // 2 % 2))
        centre = (width - inward if index % 2 else inward, height * (0.14 + 0.18 * (index // 2)))
        paint.place(image, art.rotate(chance.uniform(-22, 22), paint.Image.BICUBIC, expand=True), centre, 0.26)
    paint.fill(image, paint.falloff((width * 3 // 2, height * 3 // 2), 0.6).crop(
        (width // 4, height // 4, width // 4 + width, height // 4 + height)).point(lambda value: 255 - value), INK, 0.55)


@painter(colors=256)
def wheel_face(image, count, colors=RAINBOW, clockwise=True):
    """`count` segments; segment 0 is centred at the top. Each is modelled as `wheel_wedge`'s are, and lit as
    `wheel_spokes` lights them. Its sheen and shading would more than double the file that its flat segments made;
    kept with a palette, as a scene is, it comes to less than half of that, and its ramps stay smooth."""
    size, step = image.size, 360 / count
    for index in range(count):
        middle = step * index * (1 if clockwise else -1)
        wraps = index == count - 1 and index % len(colors) == 0
        color = colors[len(colors) // 2 if wraps else index % len(colors)]
        paint.fill(image, paint.slice_of(size, middle - step / 2, middle + step / 2, 2),
                   paint.radial(size, darker(color, 0.55), lighter(color, 0.08)))
        _raised(image, middle - step / 2, middle + step / 2)
    _lacquer(image, count)


def _spokes(image, count):
    size, step = image.size, 360 / count
    centre, radius = (size[0] / 2, size[1] / 2), size[0] / 2
    spokes = [[centre, paint.around(centre, radius - 4, step * (index + 0.5))] for index in range(count)]
    paint.fill(image, paint.stroke(size, 3, *spokes), lighter(GOLD))


_SHADE = (0, 0, 0)  # Black, so that shading a segment that a tint colours later keeps it that colour.


def _raised(image, start, end):
    """Models a wheel's segment from `start` to `end` degrees as a raised panel: the rim's edge turned down into
    shade, and its sides rounded down into the spokes."""
    size, step = image.size, end - start
    wedge = paint.slice_of(size, start, end, 2)
    paint.fill(image, paint.both(wedge, paint.without(paint.ellipse(size, 2), paint.ellipse(size, size[0] * 0.05))), _SHADE, 0.2)
    edges = paint.without(wedge, paint.slice_of(size, start + step * 0.16, end - step * 0.16, 2))
    paint.fill(image, paint.both(wedge, paint.blurred(edges, size[0] * 0.02)), _SHADE, 0.29)


def _lacquer(image, count):
    """The sheen that a wheel's lacquered segments throw back, a streak of light across the outer part of each, and
    its gold spokes over them, each casting its shadow on the segment beside it and lit along its edge."""
    size, step = image.size, 360 / count
    centre, radius = (size[0] / 2, size[1] / 2), size[0] / 2
    streaks = []
    for index in range(count):
        middle = step * index
        streaks.append([paint.around(centre, radius * 0.3, middle - step * 0.12), paint.around(centre, radius * 0.86, middle - step * 0.3),
                        paint.around(centre, radius * 0.88, middle - step * 0.12), paint.around(centre, radius * 0.32, middle - step * 0.04)])
    paint.fill(image, paint.blurred(paint.polygon(size, *streaks), size[0] * 0.008), WHITE, 0.35)
    shadows = [[paint.around(centre, radius * 0.2, step * (index + 0.5) + 2.5), paint.around(centre, radius - 4, step * (index + 0.5) + 1.2)]
               for index in range(count)]
    paint.fill(image, paint.blurred(paint.stroke(size, 4, *shadows), 2), INK, 0.45)
    _spokes(image, count)
    lights = [[paint.around(centre, radius * 0.2, step * (index + 0.5) - 0.3), paint.around(centre, radius - 6, step * (index + 0.5) - 0.2)]
              for index in range(count)]
    paint.fill(image, paint.stroke(size, 1, *lights), lighter(GOLD, 0.75), 0.9)


@painter
def wheel_wedge(image, count):
    """One of `wheel_face`'s `count` segments, centred at the top: tinted a colour, it is that colour's segment, so
    that one picture turned round the wheel lays a face of any colours. It is white where the light falls full on it
    and shaded grey where it turns away, so that the tint models it: deepening towards the hub, swelling to its
    brightest a little inside the rim and rounding off into the rim and into the spokes at its sides, as a raised
    panel does."""
    size, step = image.size, 360 / count
    paint.fill(image, paint.slice_of(size, -step / 2, step / 2, 2), paint.radial(size, (96, 96, 96), WHITE))
    _raised(image, -step / 2, step / 2)


@painter
def wheel_spokes(image, count):
    """`wheel_face`'s gold spokes alone, to lay over the segments that `wheel_wedge` lays, with the lacquer's sheen
    on the segments between them."""
    _lacquer(image, count)


@painter
def wheel_rim(image, color=GOLD, bulbs=24, band=darker(RED, 0.45)):
    """The metal ring round a wheel in `color`, a band of `band` sunk in it and `bulbs` lit round it."""
    size, rim = image.size, image.width * 0.055
    paint.inner_shadow(image, paint.ellipse(size, rim), rim / 3, 0)
    paint.fill(image, paint.without(paint.ellipse(size), paint.ellipse(size, rim)), paint.metal(size, color))
    paint.fill(image, paint.without(paint.ellipse(size, rim * 0.2), paint.ellipse(size, rim * 0.8)), band)
    _bulbs(image, bulbs)


@painter
def wheel_bulbs(image, bulbs=24):
    """`wheel_rim`'s bulbs alone, to light a ring that a tint has coloured."""
    _bulbs(image, bulbs)


def _bulbs(image, bulbs):
    size, rim = image.size, image.width * 0.055
    centre = (size[0] / 2, size[1] / 2)
    bulb = layered(rim * 1.3, rim * 1.3, glow(rim * 1.3, rim * 1.3, GOLD, 1), box(rim * 0.42, rim * 0.42, CREAM, rim)).image()
    for index in range(bulbs):
        paint.place(image, bulb, paint.around(centre, size[0] / 2 - rim / 2, 360 * index / bulbs))


@painter
def pointer(image, color=RED):
    """A wheel's pointer, pointing down."""
    size = width, height = image.size
    paint.fill(image, paint.polygon(size, [(0, 0), (width, 0), (width / 2, height)]), paint.metal(size, GOLD))
    face = paint.polygon(size, [(width * 0.15, height * 0.08), (width * 0.85, height * 0.08), (width / 2, height * 0.8)])
    paint.fill(image, face, paint.gradient(size, lighter(color, 0.2), darker(color, 0.3)))


def gem(size):
    return emoji(size, size, "💎")


def sheet(name, frames):
    """A sprite sheet `name` (a .plist, with its .png) of {frame name: picture}."""
    width, x, y, row_height = max(1024, *(picture.size[0] for picture in frames.values())), 0, 0, 0
    corners = []
    for picture in frames.values():
        if x + picture.size[0] > width:
            x, y, row_height = 0, y + row_height + 2, 0
        corners.append((x, y))
        x, row_height = x + picture.size[0] + 2, max(row_height, picture.size[1])
    texture = name.removesuffix(".plist") + ".png"
    pack.add(texture, _atlas(width, y + row_height, tuple(zip(corners, frames.values()))))
    entries = {
        frame_name: {"frame": "{{%d,%d},{%d,%d}}" % (*corner, *picture.size), "offset": "{0,0}", "rotated": False,
                     "sourceSize": "{%d,%d}" % picture.size}
        for (frame_name, picture), corner in zip(frames.items(), corners)
    }
    metadata = {"format": 2, "textureFileName": texture.rpartition("/")[2]}
    return pack.add(name, pack.plist_bytes({"frames": entries, "metadata": metadata}))


@painter
def _atlas(image, placed):
    for corner, picture in placed:
        image.paste(picture.image(), corner)


@painter
def _strip_cell(image, character, color):
    """A character as high as its cell, widened as every character of the strip is, so that the digits fill their
    cells and a number reads as one word, not as letters spaced out. Every character stands in the middle of its cell:
    the label sets the marks between figures (",", "." and ":") closer, on a narrower room centred on their cell."""
    size = image.height * 0.86
    edge = 2 * paint.outline_width(size)
    left, _, right, _ = paint.lettering("0", size, color).getbbox()
    widening = max(1.0, min((image.width - edge) / (right - left - edge), 1.5))
    art = paint.lettering(character, size, color)
    art = art.crop((art.getbbox()[0], 0, art.getbbox()[2], art.height))
    art = art.resize((min(image.width, round(art.width * widening)), art.height), Image.LANCZOS)
    paint.place(image, art, (image.width / 2, image.height / 2))


def glyph_strip(glyph_width, height, characters, color=GOLD):
    """Equally wide characters side by side, for a glyph-strip label."""
    cells = tuple(((index * glyph_width, 0), _strip_cell(glyph_width, height, character, color))
                  for index, character in enumerate(characters))
    return _atlas(glyph_width * len(characters), height, cells)
