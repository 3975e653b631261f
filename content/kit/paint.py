"""Painting with Pillow: smooth masks, gradients, lettering and glyphs. Pixels run from the top left."""

import collections
import functools
import itertools
import math
import os
import struct
import zlib
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageFont, ImageOps

from . import bolts, creatures, crew, gems, heroes, livestock, mascots, pack, people, regalia, relics, yuletide
from .colors import INK, WHITE, darker, lighter, mix

DISPLAY_FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"
TEXT_FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-SemiBold.otf"
FALLBACK_FONT = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

_SMOOTH = 3  # Shapes are drawn this many times larger, then reduced.


def canvas(width, height):
    return Image.new("RGBA", (round(width), round(height)))


# A scene's night shows the shapes of its day in other colours, and many panels share a size: the masks drawn last
# are kept, by what was drawn, and handed out as copies.
_MASKS = collections.OrderedDict()
_MASKS_KEPT = 48 << 20  # bytes
_masks_held = [0]


def _mask(size, draw, shape=None, extent=None):
    """A mask drawn `_SMOOTH` times larger and reduced. `draw(draw, dy)` draws on the large canvas, less `dy` from
    every height; `extent` is the span (top, bottom) of heights that the shape covers there. Only the band of the
    canvas across it is drawn and reduced: a scene's hills, trees and rails cover a part of its height, and drawing
    the rest cost as much. The band starts a whole number of points down, and the drawing's sideways arithmetic is
    untouched, so every pixel comes out as it does on the whole canvas."""
    key = (tuple(size), shape) if shape is not None else None
    if key in _MASKS:
        _MASKS.move_to_end(key)
        return _MASKS[key].copy()
    top, bottom = _band(size, extent)
    if top >= bottom:
        mask = Image.new("L", size)
    else:
        large = Image.new("L", (size[0] * _SMOOTH, (bottom - top) * _SMOOTH))
        draw(ImageDraw.Draw(large), top * _SMOOTH)
        mask = large.reduce(_SMOOTH)
        if mask.size != tuple(size):
            whole = Image.new("L", size)
            whole.paste(mask, (0, top))
            mask = whole
    if key is not None:
        _MASKS[key] = mask.copy()
        _masks_held[0] += mask.width * mask.height
        while _masks_held[0] > _MASKS_KEPT and len(_MASKS) > 1:
            _, gone = _MASKS.popitem(last=False)
            _masks_held[0] -= gone.width * gone.height
    return mask


_BAND_MARGIN = 2  # points above and below a shape's extent, for what rounding may add to it


def _band(size, extent):
    """The rows of a mask under a span of heights on its large canvas, clipped to the mask. A span that runs off
    the top keeps the top edge, so that what is drawn there lies as it did."""
    if extent is None:
        return 0, size[1]
    top, bottom = extent
    return (max(0, math.floor(top / _SMOOTH) - _BAND_MARGIN),
            min(size[1], math.ceil(bottom / _SMOOTH) + _BAND_MARGIN))


def _points(*paths):
    return tuple(tuple((x, y) for x, y in path) for path in paths)


def _box(size, inset):
    left, top, right, bottom = inset if isinstance(inset, tuple) else (inset,) * 4
    return [left * _SMOOTH, top * _SMOOTH, (size[0] - right) * _SMOOTH - 1, (size[1] - bottom) * _SMOOTH - 1]


def _lowered(box, dy):
    return [box[0], box[1] - dy, box[2], box[3] - dy]


def _span_of_box(box):
    # A box whose corners are the wrong way round still draws something: all of it, then.
    return (box[1], box[3] + 1) if box[0] <= box[2] and box[1] <= box[3] else None


def _span_of_points(points):
    heights = [y for _, y in points]
    return (min(heights), max(heights) + 1) if heights else None


def rounded(size, radius, inset=0):
    """The mask of a rounded rectangle. `inset` is one number or (left, top, right, bottom)."""
    box = [round(edge) for edge in _box(size, inset)]
    radius = max(0, min(round(radius * _SMOOTH), (box[2] - box[0]) // 2 - 1, (box[3] - box[1]) // 2 - 1))
    return _mask(size, lambda draw, dy: draw.rounded_rectangle(_lowered(box, dy), radius, fill=255),
                 ("rounded", tuple(box), radius), _span_of_box(box))


def ellipse(size, inset=0):
    box = _box(size, inset)
    return _mask(size, lambda draw, dy: draw.ellipse(_lowered(box, dy), fill=255), ("ellipse", tuple(box)),
                 _span_of_box(box))


def slice_of(size, start, end, inset=0):
    """The mask of a pie slice; degrees run clockwise from the top."""
    box = _box(size, inset)
    return _mask(size, lambda draw, dy: draw.pieslice(_lowered(box, dy), start - 90, end - 90, fill=255),
                 ("slice", tuple(box), start, end), _span_of_box(box))


def polygon(size, *shapes):
    """The mask of one or more polygons, each a list of (x, y)."""
    large = [[(x * _SMOOTH, y * _SMOOTH) for x, y in points] for points in shapes]

    def draw_all(draw, dy):
        for points in large:
            draw.polygon([(x, y - dy) for x, y in points], fill=255)

    return _mask(size, draw_all, ("polygon", _points(*shapes)), _span_of_points([p for ps in large for p in ps]))


def stroke(size, width, *paths):
    """The mask of one or more lines with round ends, each a list of (x, y). A wide line's corners are worked out
    from its heights as they stand, so it is drawn on the whole canvas."""

    def draw_all(draw, dy):
        half = width * _SMOOTH / 2
        for path in paths:
            points = [(x * _SMOOTH, y * _SMOOTH) for x, y in path]
            draw.line(points, fill=255, width=round(2 * half))
            for x, y in points:
                draw.ellipse([x - half, y - half, x + half, y + half], fill=255)

    return _mask(size, draw_all, ("stroke", width, _points(*paths)))


def around(centre, radius, degrees):
    """The point at an angle, clockwise from the top."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def star_points(centre, outer, inner, points=5):
    return [around(centre, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]


def gradient(size, *colors):
    """Evenly spaced colours from top to bottom."""
    return _Gradient(size, _column(size[1], tuple(tuple(color) for color in colors)))


class _Gradient(Image.Image):
    """A gradient as a picture whose pixels are made when they are first read. Most gradients are laid through a
    mask that covers a part of them, and `fill` makes only the rows and columns under it (`part`)."""

    def __init__(self, size, column):
        super().__init__()
        self.mode, self._size, self._column = "RGB", (size[0], size[1]), column

    def load(self):
        if self.im is None:
            self.im = self._column.resize(self.size, Image.NEAREST).im
        return super().load()

    def resize(self, size, resample=None, box=None, reducing_gap=None):
        """What the whole resized gives, made from the column alone: every row is one colour, which the sideways pass
        keeps as it is, so the whole comes out of the column resized on its own, widened. A scene's clouds take its
        sky's gradient at their own size, and making the whole cost them more than their painting."""
        if self.im is not None or box is not None or reducing_gap is not None:
            return super().resize(size, resample, box, reducing_gap)
        column = self._column.resize((1, size[1]), Image.BICUBIC if resample is None else resample)
        return column.resize(tuple(size), Image.NEAREST)

    def part(self, box):
        """What `crop(box).convert("RGBA")` gives, made from the column alone while the whole is not yet made."""
        left, top, right, bottom = box
        if self.im is not None or left < 0 or top < 0 or right > self.width or bottom > self.height:
            return self.crop(box).convert("RGBA")
        return self._column.crop((0, top, 1, bottom)).convert("RGBA").resize((right - left, bottom - top), Image.NEAREST)


@functools.lru_cache(maxsize=1024)
def _column(height, colors):
    # A row is `mix` of the two colours around it, worked out a channel at a time: panels, frames and the layers of
    # a scene ask for millions of rows, many of them again.
    places = _places(height, len(colors) - 1)
    rows = bytearray(3 * height)
    for channel in range(3):
        starts = [color[channel] for color in colors[:-1]]
        rises = [after[channel] - before[channel] for before, after in zip(colors, colors[1:])]
        rows[channel::3] = bytes([round(starts[first] + rises[first] * amount) for first, amount in places])
    return Image.frombytes("RGB", (1, height), bytes(rows))


@functools.lru_cache(maxsize=256)
def _places(height, steps):
    """For each row of a gradient of `steps` steps, the colour that it starts from and how far it is to the next."""
    span, last, places = max(1, height - 1), steps - 1, []
    for y in range(height):
        place = y / span * steps
        first = min(int(place), last)
        places.append((first, place - first))
    return places


def falloff(size, power=1.0):
    """A mask that is full in the middle and empty at the edges. Scenes ask for the same lights, dots and vignettes
    many times over, some of them several times the screen's size, so each is made once and handed out as it is:
    read it, and never draw on it."""
    size = tuple(size)
    return (_falloff if size[0] * size[1] <= _SMALL_FALLOFF else _large_falloff)(size, power)


_SMALL_FALLOFF = 1 << 20  # pixels; the many small ones are kept apart from the few large, which would push them out


@functools.lru_cache(maxsize=512)
def _falloff(size, power):
    distance = _RADIAL.resize(size, Image.BILINEAR)
    return distance.point(lambda value: round(255 * max(0.0, 1 - value / 180) ** power))


_large_falloff = functools.lru_cache(maxsize=6)(_falloff.__wrapped__)


_RADIAL = Image.radial_gradient("L")


def radial(size, inner, outer):
    return ImageOps.colorize(falloff(size), outer, inner)


def metal(size, color):
    """Polished metal of a colour."""
    return gradient(size, lighter(color, 0.7), color, darker(color, 0.38), lighter(color, 0.15))


def fill(image, mask, paint, opacity=1.0):
    """Lays a colour, or an image of the same size, over the image through a mask."""
    # Only the mask's bounds are laid: a clear pixel of a layer leaves the one under it exactly as it was.
    box = bounds(mask)
    if not box:
        return
    whole = box == (0, 0, *image.size)
    mask = mask if whole else mask.crop(box)
    if isinstance(paint, _Gradient):
        layer = paint.part(box)
    elif isinstance(paint, Image.Image):
        layer = (paint if whole else paint.crop(box)).convert("RGBA")
    else:
        layer = Image.new("RGBA", mask.size, paint)
    layer.putalpha(mask if opacity == 1 else mask.point(_faded(opacity)))
    image.alpha_composite(layer, box[:2])


@functools.lru_cache(maxsize=1024)
def _faded(opacity):
    """The table that turns a mask's levels into those of the mask at an opacity: made once for each opacity, where
    a function given to `point` is called for all 256 levels at every fill."""
    return [round(value * opacity) for value in range(256)]


def bounds(mask):
    """The box of a mask's pixels that are not clear, as `getbbox` gives it, found from which columns and rows hold
    any: one pass over the mask that takes about as long wherever its shape lies, where a search from its edges takes
    up to twice as long over a large shape."""
    if mask.mode != "L":
        return mask.getbbox()
    columns, rows = mask.im.getprojection()
    left = columns.find(1)
    return None if left < 0 else (left, rows.find(1), columns.rfind(1) + 1, rows.rfind(1) + 1)


def blurred(mask, radius):
    return mask.filter(ImageFilter.GaussianBlur(radius))


def shifted(mask, dx, dy):
    moved = Image.new("L", mask.size)
    moved.paste(mask, (round(dx), round(dy)))
    return moved


def both(a, b):
    return ImageChops.multiply(a, b)


def without(a, b):
    return ImageChops.subtract(a, b)


def shadow(image, mask, blur=3, drop=3, opacity=0.5):
    fill(image, blurred(shifted(mask, 0, drop), blur), INK, opacity)


def inner_shadow(image, mask, blur=4, drop=3, opacity=0.6):
    fill(image, both(mask, ImageChops.invert(blurred(shifted(mask, 0, drop), blur))), INK, opacity)


def gloss(image, mask, opacity=0.4, reach=0.55):
    """A highlight over the upper part of a shape."""
    box = bounds(mask)
    if not box:
        return
    sheen = Image.new("L", mask.size)
    height = max(1, round((box[3] - box[1]) * reach))
    sheen.paste(ImageChops.invert(Image.linear_gradient("L")).resize((mask.width, height)), (0, box[1]))
    fill(image, both(mask, sheen), WHITE, opacity)


def place(image, other, centre=None, opacity=1.0):
    """Lays an image over another, centred on a point (the middle by default)."""
    x, y = centre or (image.width / 2, image.height / 2)
    if opacity != 1:
        other = other.copy()
        other.putalpha(other.getchannel("A").point(_faded(opacity)))
    # Only where it lands is laid, as `fill` does.
    left, top = round(x - other.width / 2), round(y - other.height / 2)
    box = (max(0, left), max(0, top), min(image.width, left + other.width), min(image.height, top + other.height))
    if box[0] >= box[2] or box[1] >= box[3]:
        return
    other = other if other.mode == "RGBA" else other.convert("RGBA")
    image.alpha_composite(other.crop((box[0] - left, box[1] - top, box[2] - left, box[3] - top)), box[:2])


def fitted(image, width, height):
    """The image scaled to fit a box, keeping its proportions."""
    scale = min(width / image.width, height / image.height)
    return image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))), Image.LANCZOS)


@functools.cache
def typeface(size, file=DISPLAY_FONT):
    return ImageFont.truetype(file, round(size))


@functools.cache
def cap_height(size):
    return -typeface(size).getbbox("H", anchor="ls")[1]


def outline_width(size):
    return max(1, round(size / 17))


def draw_text(image, origin, text, size, color=WHITE, outline=INK):
    """Outlined display lettering whose baseline starts at `origin`. Any colour but white is shaded like metal."""
    font, edge = typeface(size), outline_width(size)
    face, rim = Image.new("L", image.size), Image.new("L", image.size)
    ImageDraw.Draw(face).text(origin, text, 255, font, anchor="ls")
    if outline:
        ImageDraw.Draw(rim).text(origin, text, 255, font, anchor="ls", stroke_width=edge)
        fill(image, ImageChops.lighter(rim, shifted(rim, 0, edge)), outline)
    paint = Image.new("RGB", image.size, color)
    if outline and color != WHITE:
        top = round(origin[1] - cap_height(size))
        paint.paste(lighter(color, 0.8), (0, 0, image.width, max(0, top)))
        paint.paste(gradient((image.width, cap_height(size)), lighter(color, 0.8), lighter(color, 0.25), color), (0, top))
    fill(image, face, paint)


def lettering(text, size, color=WHITE, outline=INK, max_width=None):
    """An image of one line of display lettering, with its capitals centred."""
    margin = 2 * outline_width(size) + 2
    image = canvas(typeface(size).getlength(text) + 2 * margin, size * 1.2 + margin)
    draw_text(image, (margin, round((image.height + cap_height(size)) / 2)), text, size, color, outline)
    return fitted(image, max_width, image.height) if max_width and image.width > max_width else image


# The lit, rendered pictures that symbols, key art and prizes are drawn from, 256 points square; the emoji font
# draws the few that the set lacks. scripts/packages.txt installs the same version into the content cache.
PICTURES = "@lobehub/fluent-emoji-3d@1.1.0"
_PICTURE_FOLDER = (Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "reelhaven-content" / "npm" /
                   PICTURES / "node_modules" / PICTURES.rpartition("@")[0] / "assets")
_SELECTOR = "fe0f"  # Asks for the coloured form; the set's file names keep it in some sequences and not in others.


# The skin tones, lightest first. The set draws a figure without one in a flat toy yellow that reads as a smiley
# beside its lit fruit and animals, so a figure is drawn in `SKIN` unless its glyph names a tone of its own.
TONES = ("1f3fb", "1f3fc", "1f3fd", "1f3fe", "1f3ff")
SKIN = TONES[1]


@functools.cache
def _pictures():
    """The set's files by their code points without selectors."""
    if not _PICTURE_FOLDER.is_dir():
        raise RuntimeError(f"the pictures of {PICTURES} are not installed in {_PICTURE_FOLDER}: scripts/build, "
                           "./play, ./dev and ./run-tests install them from the npm registry")
    return {"-".join(f"{int(code, 16):x}" for code in file.stem.split("-") if code != _SELECTOR): file
            for file in _PICTURE_FOLDER.glob("*.webp")}


@functools.cache
def _toned_codes():
    """The code points that the set draws in skin tones: people, and hands."""
    return {codes[at] for codes in (key.split("-") for key in _pictures())
            for at in range(len(codes) - 1) if codes[at + 1] in TONES}


def picture_file(glyph):
    """The set's file for a glyph, or None. A figure without a tone is looked up in `SKIN`, on as many of its code
    points as the set tones together: both people of a couple holding hands, but not their hands."""
    pictures = _pictures()
    codes = [f"{ord(character):x}" for character in glyph if ord(character) != 0xFE0F]
    if not any(code in TONES for code in codes):
        toned = [at for at, code in enumerate(codes) if code in _toned_codes()]
        for count in range(len(toned), 0, -1):
            for chosen in itertools.combinations(toned, count):
                key = "-".join(code + (f"-{SKIN}" if at in chosen else "") for at, code in enumerate(codes))
                if key in pictures:
                    return pictures[key]
    return pictures.get("-".join(codes))


def _picture(glyph):
    file = picture_file(glyph)
    if not file:
        return None
    with Image.open(file) as picture:
        image = picture.convert("RGBA")
    # A touch more colour and contrast, so that they hold their own beside the painted frames.
    lit = ImageEnhance.Contrast(ImageEnhance.Color(image.convert("RGB")).enhance(1.15)).enhance(1.06).convert("RGBA")
    lit.putalpha(image.getchannel("A"))
    return lit


def _treasure_chest():
    """A wooden chest with a domed lid, bound in gold, with its lock: the set's 🧰 is a toolbox."""
    size, wood, band = (256, 256), (150, 86, 40), (255, 196, 46)
    image = canvas(*size)
    body = rounded(size, 14, (30, 122, 30, 26))
    lid = both(ellipse(size, (30, 44, 30, 44)), rounded(size, 0, (0, 0, 0, 256 - 134)))
    whole = ImageChops.lighter(body, lid)
    shadow(image, whole, 6, 6, 0.55)
    fill(image, whole, darker(wood, 0.6))
    fill(image, rounded(size, 10, (36, 128, 36, 32)), gradient(size, lighter(wood, 0.3), wood, darker(wood, 0.35)))
    fill(image, both(ellipse(size, (36, 50, 36, 50)), rounded(size, 0, (0, 0, 0, 256 - 126))),
         gradient(size, lighter(wood, 0.45), lighter(wood, 0.1), wood))
    planks = stroke(size, 3, [(40, 160), (216, 160)], [(40, 192), (216, 192)], [(60, 92), (196, 92)])
    fill(image, both(whole, planks), darker(wood, 0.55), 0.6)
    metal_paint = metal(size, band)
    bands = ImageChops.lighter(rounded(size, 3, (62, 46, 256 - 90, 26)), rounded(size, 3, (256 - 90, 46, 62, 26)))
    bands = ImageChops.lighter(bands, rounded(size, 4, (26, 118, 26, 256 - 138)))
    bands = ImageChops.lighter(bands, rounded(size, 4, (28, 214, 28, 24)))
    fill(image, both(bands, whole), metal_paint)
    fill(image, both(bands, without(whole, shifted(whole, 0, 2))), WHITE, 0.3)
    fill(image, both(whole, rounded(size, 0, (30, 124, 30, 128))), darker(wood, 0.8), 0.8)  # Where the lid shuts.
    lock = rounded(size, 10, (106, 108, 106, 96))
    shadow(image, lock, 3, 3, 0.5)
    fill(image, lock, metal_paint)
    fill(image, polygon(size, [(128, 124), (136, 136), (133, 150), (123, 150), (120, 136)]), darker(wood, 0.75))
    gloss(image, whole, 0.2, 0.4)
    return image


def _lucky_seven():
    """The slot's red seven in lacquer, rimmed in gold: the set's 7️⃣ is a keycap on a blue plate."""
    size, red, gold = (256, 256), (222, 30, 38), (255, 196, 46)
    masks, _ = text_masks("7", 200, "classic", 14, 22)
    # Drawn a fifth wider than the face's, so that it fills a symbol's cell as the pictures beside it do.
    box = masks[2].getbbox()
    masks = [mask.crop(box).resize((round((box[2] - box[0]) * 1.2), box[3] - box[1])) for mask in masks]
    image, (width, height) = canvas(*size), masks[0].size
    body, rim, edge = (canvas(*size).getchannel("A") for _ in masks)
    for ground, mask in zip((body, rim, edge), masks):
        ground.paste(mask, ((size[0] - width) // 2, (size[1] - height) // 2 - 4))
    shadow(image, edge, 6, 6, 0.6)
    fill(image, edge, darker(gold, 0.7))
    fill(image, rim, metal(size, gold))
    fill(image, body, gradient(size, lighter(red, 0.35), red, darker(red, 0.45)))
    inner_shadow(image, body, 5, 4, 0.5)
    gloss(image, body, 0.35, 0.5)
    gloss(image, both(rim, ImageChops.invert(body)), 0.25, 0.4)
    return image


def _pyramid():
    """A pyramid of dressed sandstone seen from a corner, its left face in the sun and its right in shade, courses of
    stone across both and a capstone of gold that catches the light: the Nile machines' scatter, which they name by
    the set's red triangle, a flat shape."""
    size, stone, gold = (256, 256), (226, 172, 92), (255, 204, 64)
    apex, left, front, right = (124, 26), (8, 204), (150, 236), (248, 192)
    image = canvas(*size)
    whole = polygon(size, [apex, left, front, right])
    shadow(image, whole, 6, 6, 0.55)
    sunny, shaded = polygon(size, [apex, left, front]), polygon(size, [apex, front, right])
    fill(image, sunny, gradient(size, lighter(stone, 0.45), lighter(stone, 0.15), stone))
    fill(image, shaded, gradient(size, darker(stone, 0.25), darker(stone, 0.45), darker(stone, 0.6)))

    def along(start, end, share):
        return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share

    courses, joints = [], []
    for step in range(1, 9):
        share = 0.22 + 0.78 * step / 9
        ends = along(apex, left, share), along(apex, front, share), along(apex, right, share)
        courses.append(list(ends))
        above = 0.22 + 0.78 * (step - 1) / 9
        for far in (left, right):  # Joints between the blocks of a course, staggered from course to course.
            for part in ((0.3, 0.7) if step % 2 else (0.5,)):
                top, foot = along(apex, far, above), along(apex, far, share)
                upper, lower = along(along(apex, front, above), top, part), along(along(apex, front, share), foot, part)
                joints.append([upper, lower])
    fill(image, both(sunny, stroke(size, 2.2, *courses, *joints)), darker(stone, 0.35), 0.7)
    fill(image, both(shaded, stroke(size, 2.2, *courses, *joints)), darker(stone, 0.75), 0.6)
    fill(image, stroke(size, 3, [apex, front]), lighter(stone, 0.6), 0.8)  # The sunlit edge where the faces meet.
    cap = [along(apex, left, 0.22), along(apex, front, 0.22), along(apex, right, 0.22)]
    fill(image, polygon(size, [apex, cap[0], cap[1]]), metal(size, gold))
    fill(image, polygon(size, [apex, cap[1], cap[2]]), darker(gold, 0.3))
    fill(image, blurred(ellipse(size, (apex[0] - 22, apex[1] - 18, 256 - apex[0] - 22, 256 - apex[1] - 26)), 8),
         lighter(gold, 0.7), 0.55)  # The glint on the capstone.
    fill(image, polygon(size, star_points((apex[0] - 4, apex[1] + 14), 20, 3, 4)), WHITE, 0.95)
    fill(image, without(whole, shifted(whole, 0, -3)), darker(stone, 0.7), 0.6)  # The foot's dark edge.
    return image


def _glass_slipper():
    """A slipper of glass seen from its side, toe to the left: pale and clear, darker where the glass is thick at its
    sole and heel, its opening lined in shade, lit in white streaks along its edges from the upper left, and a jewel
    on its toe. The set's high heel is a flat red shape."""
    size, glass, deep = (256, 256), (190, 228, 255), (70, 130, 210)

    def curve(*points, steps=14):
        """A Bezier curve through its control points."""
        def at(share):
            layer = list(points)
            while len(layer) > 1:
                layer = [(a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share) for a, b in zip(layer, layer[1:])]
            return layer[0]
        return [at(step / steps) for step in range(steps + 1)]

    top = curve((40, 150), (92, 130), (128, 118), (150, 108)) + curve((150, 108), (188, 88), (204, 62), (220, 46))
    back = curve((220, 46), (236, 90), (230, 130), (216, 150))
    sole = curve((214, 150), (170, 158), (120, 200), (72, 212)) + curve((72, 212), (40, 220), (16, 212), (20, 192))
    toe = curve((20, 192), (16, 168), (26, 154), (40, 150))
    outline = top + back + sole + toe
    opening = curve((150, 108), (178, 118), (204, 92), (220, 46)) + curve((220, 46), (198, 62), (172, 92), (150, 108))
    heel = [(192, 146), (218, 146), (208, 234), (198, 234)]
    image = canvas(*size)
    body, heel_mask = polygon(size, outline), polygon(size, heel)
    whole = ImageChops.lighter(body, heel_mask)
    shadow(image, whole, 6, 6, 0.5)
    fill(image, whole, darker(deep, 0.4), 0.9)
    for mask in (heel_mask, body):
        fill(image, blurred(mask, 1), gradient(size, lighter(glass, 0.5), glass, mix(glass, deep, 0.55)))
    fill(image, both(body, blurred(polygon(size, sole + [(214, 240), (16, 240)]), 10)), deep, 0.55)  # The thick sole.
    fill(image, both(body, polygon(size, opening)), gradient(size, mix(glass, deep, 0.5), darker(deep, 0.3)), 0.9)
    fill(image, stroke(size, 3.5, top[:16]), WHITE, 0.9)  # The light along the vamp's edge.
    fill(image, blurred(stroke(size, 8, curve((40, 172), (76, 164), (110, 156), (142, 142))), 3), WHITE, 0.55)
    fill(image, stroke(size, 3, curve((224, 60), (232, 92), (228, 124), (218, 144))), WHITE, 0.75)
    fill(image, stroke(size, 2.5, [(200, 154), (203, 224)]), WHITE, 0.8)
    fill(image, both(whole, without(whole, shifted(whole, -2, -2))), WHITE, 0.5)  # A rim of light on the upper left.
    jewel = ellipse(size, (56, 126, 256 - 92, 256 - 162))
    shadow(image, jewel, 2, 2, 0.5)
    fill(image, jewel, gradient(size, (255, 200, 240), (236, 90, 180), (150, 30, 120)))
    fill(image, polygon(size, star_points((66, 136), 9, 2, 4)), WHITE)
    for centre, radius in (((112, 132), 16), ((208, 74), 12), ((36, 196), 10)):
        fill(image, polygon(size, star_points(centre, radius, radius * 0.18, 4)), WHITE, 0.95)
    return image


# Pictures that the set lacks for a game, or draws as a face where the game wants a person, or in colours or a shape
# that a theme cannot use (a jade dragon for a hoard of fire, a suit's flat diamond for a cut stone), painted here.
_PAINTED = {"🧰": _treasure_chest, "7️⃣": _lucky_seven, **people.painted(), **heroes.painted(), **crew.painted(),
            **creatures.painted(), **gems.painted(), **mascots.painted(), **regalia.painted(), **livestock.painted(), **relics.painted(), **bolts.painted(), **yuletide.painted(), "🔺": _pyramid, "👠‍🫧": _glass_slipper}


_TURN, _OVER = "~", "+"  # A glyph turned to another hue, and a glyph laid over another (see `_emoji`).
# Where the glyphs laid over a picture stand, as fractions of its box, and how large: one is a badge at its lower
# right; several hang about its upper part, as coins in a tree.
_BADGE = ((0.74, 0.74, 0.5),)
_HUNG = ((0.3, 0.32, 0.34), (0.72, 0.26, 0.34), (0.52, 0.56, 0.36), (0.2, 0.62, 0.3), (0.82, 0.6, 0.3))


def _turned(picture, hue):
    """The picture with its main hue turned to `hue` degrees and the others turned with it; a grey one (a rock, a
    bell of tin) is coloured in that hue, its light and shade kept, so a stone turns into a nugget of gold."""
    red, green, blue, alpha = picture.split()
    h, s, v = Image.merge("RGB", (red, green, blue)).convert("HSV").split()
    coloured = ImageChops.multiply(s.point(lambda level: 255 if level > 60 else 0),
                                   alpha.point(lambda level: 255 if level > 128 else 0))
    target = round(hue % 360 * 256 / 360) % 256
    if coloured.histogram()[255] < 0.15 * alpha.point(lambda level: 255 if level > 128 else 0).histogram()[255]:
        h = h.point(lambda level: target)
        s = v.point(lambda level: round(235 - 80 * level / 255))  # Highlights keep a little white in them.
    else:
        counts = h.histogram(coloured)
        main = max(range(256), key=lambda at: sum(counts[(at + step) % 256] for step in range(-8, 9)))
        h = h.point(lambda level: (level + target - main) % 256)
        s = s.point(lambda level: min(255, round(level * 1.2)))  # Turned shades come out a little dull.
    turned = Image.merge("HSV", (h, s, v)).convert("RGBA")
    turned.putalpha(alpha)
    return turned


def _composed(glyph):
    """A picture made of others: "🐉~0" is the dragon turned red, "🪙+⚡" a coin with a bolt at its lower right, and
    "🌳~48+🪙+🪙+🪙" a golden tree hung with coins. Each part may be turned; the first is the ground."""
    base, *overs = glyph.split(_OVER)
    name, _, hue = base.partition(_TURN)
    picture = _emoji(name)
    if hue:
        picture = _turned(picture, float(hue))
    if overs:
        # On a wider canvas, so that a part may stand out over the ground's edge.
        width, height = picture.size
        margin = max(width, height) // 4
        ground = canvas(width + 2 * margin, height + 2 * margin)
        ground.alpha_composite(picture, (margin, margin))
        spots = _BADGE if len(overs) == 1 else _HUNG
        if len(overs) > len(spots):
            raise ValueError(f"{glyph!r} lays {len(overs)} pictures over its ground, more than its {len(spots)} spots")
        for part, (x, y, scale) in zip(overs, spots):
            side = max(width, height) * scale
            over = fitted(_emoji(part), side, side)
            shade = canvas(*over.size)
            shade.putalpha(blurred(over.getchannel("A"), 3).point(lambda level: level // 2))
            left, top = round(margin + width * x - over.width / 2), round(margin + height * y - over.height / 2)
            ground.alpha_composite(shade, (left + 2, top + 4))
            ground.alpha_composite(over, (left, top))
        picture = ground.crop(ground.getbbox())
    return picture


@functools.cache
def _emoji(glyph):
    """The picture of a glyph, cropped to what it shows. Every worker that paints the pack needs most of them, so each
    is decoded and lit once, by the first worker that asks, and kept in the content cache as plain pixels."""
    kept = pack.Recipe(lambda: _pixels(_drawn(glyph)), "emoji", glyph, code=_drawn)
    if not kept.file.exists():
        kept.cook()
    return _from_pixels(kept.file.read_bytes())


def _pixels(image):
    return zlib.compress(struct.pack("<II", *image.size) + image.convert("RGBA").tobytes(), 1)


def _from_pixels(data):
    data = zlib.decompress(data)
    return Image.frombytes("RGBA", struct.unpack_from("<II", data), data[8:])


def _drawn(glyph):
    if _OVER in glyph or _TURN in glyph:
        return _composed(glyph)
    picture = _PAINTED[glyph]() if glyph in _PAINTED else _picture(glyph)
    if picture is None:
        picture = canvas(160, 160)
        ImageDraw.Draw(picture).text((8, 8), glyph, font=ImageFont.truetype(EMOJI_FONT, 109), embedded_color=True)
    if not picture.getbbox():
        raise ValueError(f"neither the pictures nor the emoji font have {glyph!r}")
    return picture.crop(picture.getbbox())


def glyph(character, size, drop_shadow=True):
    """A square image of a colour emoji."""
    return _glyph(character, size, drop_shadow).copy()


@functools.lru_cache(maxsize=128)
def _glyph(character, size, drop_shadow):
    # A machine's symbols, tile and wins show its glyphs at the same sizes in several pictures.
    image, art = canvas(size, size), canvas(size, size)
    room = size * (0.9 if drop_shadow else 1)
    place(art, fitted(_emoji(character), room, room))
    if drop_shadow:
        shadow(image, art.getchannel("A"), size / 60, size / 40)
    image.alpha_composite(art)
    return image


# The faces of machines' titles and letters, and the materials of their frames and tiles.

_URW = "/usr/share/fonts/opentype/urw-base35"
FACES = {
    "spartan": "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",  # Bold and round: for fun.
    "classic": f"{_URW}/C059-Bold.otf",  # A serif with weight: temples, tombs and thrones.
    "bookman": f"{_URW}/URWBookman-Demi.otf",  # Soft and old: tales, the west, the farm.
    "regal": f"{_URW}/P052-BoldItalic.otf",  # Slanted and fine: romance, palaces, the sea.
    "script": f"{_URW}/Z003-MediumItalic.otf",  # Handwriting: ballet, love, magic.
    "deco": f"{_URW}/URWGothic-Demi.otf",  # Geometric: the city, space, the night.
    "tall": f"{_URW}/NimbusSansNarrow-Bold.otf",  # Condensed: sport and speed.
}


@functools.cache
def face_cap_height(size, face):
    return -typeface(size, FACES[face]).getbbox("H", anchor="ls")[1]


@functools.cache
def face_x_height(size, face):
    return -typeface(size, FACES[face]).getbbox("x", anchor="ls")[1]


def text_masks(text, size, face="spartan", *edges):
    """The mask of a line of text, then of its outline `edge` wide for each of `edges`, all on one canvas that holds
    the widest; and the baseline's origin on it."""
    font = typeface(size, FACES[face])
    widest = max(edges, default=0)
    left, top, right, bottom = font.getbbox(text, anchor="ls", stroke_width=widest)
    margin = widest + 2
    size = (right - left + 2 * margin, bottom - top + 2 * margin)
    origin = (margin - left, margin - top)
    masks = []
    for edge in (0, *edges):
        mask = Image.new("L", size)
        ImageDraw.Draw(mask).text(origin, text, 255, font, anchor="ls", stroke_width=edge)
        masks.append(mask)
    return masks, origin


def shape(size, kind, inset=0):
    """The mask of a tile's shape: rounded, circle, hexagon, octagon, diamond, shield, arch, taiji (four round lobes
    about a square middle) or chequer (a square of a board, its corners barely eased)."""
    width, height = size
    left, top, right, bottom = inset, inset, width - inset, height - inset
    w, h = right - left, bottom - top
    if kind == "chequer":
        return rounded(size, min(w, h) * 0.05, inset)
    if kind == "taiji":
        # A lobe at the middle of each side, swelling past the square that joins them.
        cx, cy, rx, ry = left + w / 2, top + h / 2, w * 0.27, h * 0.27
        lobes = [ellipse(size, (x - rx, y - ry, width - x - rx, height - y - ry))
                 for x, y in ((cx, top + ry), (cx, bottom - ry), (left + rx, cy), (right - rx, cy))]
        middle = rounded(size, min(w, h) * 0.2, (left + w * 0.12, top + h * 0.12, width - right + w * 0.12,
                                                  height - bottom + h * 0.12))
        for lobe in lobes:
            middle = ImageChops.lighter(middle, lobe)
        return middle
    if kind == "circle":
        side = min(w, h)
        return ellipse(size, ((width - side) / 2, (height - side) / 2) * 2)
    if kind == "rounded":
        return rounded(size, min(w, h) * 0.16, inset)
    if kind == "hexagon":
        cut = w * 0.24
        points = [(left + cut, top), (right - cut, top), (right, top + h / 2), (right - cut, bottom),
                  (left + cut, bottom), (left, top + h / 2)]
    elif kind == "octagon":
        cut = min(w, h) * 0.27
        points = [(left + cut, top), (right - cut, top), (right, top + cut), (right, bottom - cut),
                  (right - cut, bottom), (left + cut, bottom), (left, bottom - cut), (left, top + cut)]
    elif kind == "diamond":
        points = [(left + w / 2, top), (right, top + h / 2), (left + w / 2, bottom), (left, top + h / 2)]
    elif kind == "shield":
        shoulder, centre = top + h * 0.42, left + w / 2

        def curve(start, control, end):
            return [tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t ** 2 * c for a, b, c in zip(start, control, end))
                    for t in (step / 12 for step in range(13))]

        points = [(left, top), (right, top)] + curve((right, shoulder), (right, bottom - h * 0.18), (centre, bottom))
        points += curve((centre, bottom), (left, bottom - h * 0.18), (left, shoulder))
    elif kind == "arch":
        radius = min(w / 2, h * 0.6)
        centre = (left + w / 2, top + radius)
        points = [(centre[0] + w / 2 * math.cos(math.radians(a)), centre[1] - radius * math.sin(math.radians(a)))
                  for a in range(180, -1, -10)] + [(right, bottom), (left, bottom)]
    else:
        raise ValueError(f"no tile shape {kind!r}")
    return polygon(size, points)


def title_lettering(title, size, face, color, outline, rim, arc=0.0):
    """A title in its machine's face: a gradient from a pale top to a deep foot, in a dark outline with a thin
    light rim, over a soft shadow; bent into an arch `arc` of its size high."""
    edge = max(2, round(size / 11))
    (letters, inner, outer), origin = text_masks(title, size, face, edge, edge + 2)
    image = canvas(*letters.size)
    shadow(image, outer, size / 16, size / 14, 0.7)
    fill(image, outer, rim)
    fill(image, inner, outline)
    top = origin[1] - face_cap_height(size, face)
    shading = Image.new("RGB", image.size, lighter(color, 0.85))
    shading.paste(gradient((image.width, max(1, round(size * 0.86))), lighter(color, 0.9), lighter(color, 0.45), color,
                           darker(color, 0.25)), (0, max(0, round(top))))
    fill(image, letters, shading)
    upper = rounded(image.size, 0, (0, 0, 0, max(0, image.height - round(top + size * 0.22))))
    fill(image, both(letters, upper), WHITE, 0.35)
    return arched(image, size * arc) if arc else image


def arched(image, rise):
    """The image bent into an arch whose middle stands `rise` above its ends, a column at a time."""
    rise = round(rise)
    bent = canvas(image.width, image.height + rise)
    for x in range(0, image.width, 2):
        lift = rise * (1 - (2 * (x + 1) / image.width - 1) ** 2)
        bent.paste(image.crop((x, 0, x + 2, image.height)), (x, round(rise - lift)))
    return bent

MATERIALS = ("gold", "silver", "bronze", "wood", "stone", "jade", "ice", "neon", "candy", "iron", "marble", "lapis")
_MATERIAL_COLORS = {"gold": (255, 196, 46), "silver": (190, 202, 222), "bronze": (214, 126, 70),
                    "wood": (156, 96, 52), "stone": (160, 150, 136), "jade": (62, 176, 120), "ice": (176, 226, 252),
                    "candy": (240, 76, 170), "iron": (112, 106, 102), "marble": (236, 232, 224),
                    "lapis": (44, 74, 176)}
_RUST = (150, 72, 34)


def material_color(kind, glow=(255, 255, 255)):
    """The colour of a material; neon is the colour of its light."""
    return glow if kind == "neon" else _MATERIAL_COLORS[kind]


def material(size, kind, glow=(255, 255, 255)):
    """A picture of a material, to fill a frame, a rim or a plate with."""
    width, height = size
    color = material_color(kind, glow)
    if kind in ("gold", "silver", "bronze", "jade"):
        return metal(size, color)
    if kind == "neon":
        return gradient(size, mix(INK, color, 0.12), INK, mix(INK, color, 0.1))
    if kind == "ice":
        image = gradient(size, lighter(color, 0.75), color, darker(color, 0.15), lighter(color, 0.4))
        streaks = polygon(size, *[[(x, 0), (x + height * 0.3, 0), (x - height * 0.2, height), (x - height * 0.5, height)]
                                  for x in range(0, width + height, max(24, height // 2))])
        return _laid(image, streaks, WHITE, 0.22)
    if kind == "iron":
        # Dull wrought iron, eaten by rust in blotches and in streaks that run down from them.
        image = gradient(size, lighter(color, 0.35), color, darker(color, 0.45), lighter(color, 0.05))
        chance = _Chance(width * 17 + height * 5)
        rust = Image.new("L", size)
        draw = ImageDraw.Draw(rust)
        for _ in range(max(6, width * height // 900)):
            x, y, radius = chance.next() * width, chance.next() * height, 2 + chance.next() * max(4, min(size) * 0.18)
            draw.ellipse([x - radius, y - radius * 0.7, x + radius, y + radius * 0.7], 150 + round(100 * chance.next()))
            draw.line([(x, y), (x + chance.next() * 2 - 1, y + radius * (2 + 4 * chance.next()))], 110, max(1, round(radius / 3)))
        rust = rust.filter(ImageFilter.GaussianBlur(max(1.0, min(size) * 0.02)))
        return Image.composite(Image.blend(gradient(size, lighter(_RUST, 0.2), _RUST, darker(_RUST, 0.4)), image, 0.25),
                               image, rust)
    if kind == "marble":
        # Polished white stone, its grey veins wandering across it on the slant, a few of them forked.
        image = gradient(size, lighter(color, 0.5), color, darker(color, 0.12), lighter(color, 0.3))
        chance = _Chance(width * 13 + height * 7)
        veins = Image.new("L", size)
        draw = ImageDraw.Draw(veins)
        for _ in range(max(2, (width + height) // 240)):
            x, y = chance.next() * width, chance.next() * height
            turn, points = chance.next() * math.pi, []
            for _ in range(14):
                points.append((x, y))
                turn += (chance.next() - 0.5) * 0.9
                x, y = x + 14 * math.cos(turn), y + 14 * math.sin(turn)
            draw.line(points, 70 + round(80 * chance.next()), 2)
        veins = veins.filter(ImageFilter.GaussianBlur(1.6))
        return Image.composite(darker_image(image, 0.3), image.convert("RGB"), veins)
    if kind == "lapis":
        # Polished lapis lazuli: deep blue clouded lighter and darker, flecked with gold and veined faintly white.
        image = gradient(size, lighter(color, 0.4), color, darker(color, 0.35), lighter(color, 0.15))
        chance = _Chance(width * 11 + height * 23)
        cloud, flecks = Image.new("L", size), Image.new("L", size)
        clouds, specks = ImageDraw.Draw(cloud), ImageDraw.Draw(flecks)
        for _ in range(max(4, width * height // 1500)):
            x, y, radius = chance.next() * width, chance.next() * height, 3 + chance.next() * max(4, min(size) * 0.3)
            clouds.ellipse([x - radius, y - radius * 0.6, x + radius, y + radius * 0.6], round(255 * chance.next()))
        for _ in range(max(8, width * height // 160)):
            x, y = chance.next() * width, chance.next() * height
            specks.ellipse([x - 0.8, y - 0.8, x + 0.8, y + 0.8], 150 + round(105 * chance.next()))
        image = Image.composite(darker_image(image, 0.35), image.convert("RGB"),
                                cloud.filter(ImageFilter.GaussianBlur(max(2.0, min(size) * 0.08))))
        image = _laid(image, flecks.filter(ImageFilter.GaussianBlur(0.4)), (255, 214, 90), 0.9)
        return image
    if kind == "candy":
        image = gradient(size, lighter(color, 0.3), color, darker(color, 0.2))
        stripes = polygon(size, *[[(x, 0), (x + 14, 0), (x + 14 - height, height), (x - height, height)]
                                  for x in range(0, width + height, 30)])
        return _laid(image, stripes, WHITE, 0.75)
    grain = Image.new("L", (1, max(1, height // 2)))
    chance = _Chance(width * 31 + height)
    for y in range(grain.height):
        grain.putpixel((0, y), 128 + round(90 * math.sin(y * 0.9 + chance.next() * 2)) if kind == "wood" else
                       128 + round(60 * (chance.next() - 0.5)))
    shade = grain.resize(size, Image.BILINEAR)
    image = gradient(size, lighter(color, 0.25), color, darker(color, 0.3))
    image = Image.composite(image, darker_image(image, 0.3), shade)
    if kind == "stone":
        joints = Image.new("L", size)
        draw = ImageDraw.Draw(joints)
        for row, y in enumerate(range(0, height, 26)):
            draw.line([(0, y), (width, y)], 90, 2)
            for x in range(-(row % 2) * 24, width, 48):
                draw.line([(x, y), (x, y + 26)], 90, 2)
        image = Image.composite(darker_image(image, 0.5), image, joints)
    return image


def darker_image(image, amount):
    return Image.blend(image.convert("RGB"), Image.new("RGB", image.size, INK), amount)


def _laid(image, mask, color, opacity):
    image = image.convert("RGBA")
    fill(image, mask, color, opacity)
    return image.convert("RGB")


class _Chance:
    """A small deterministic sequence, so that a texture is the same on every run and every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF
