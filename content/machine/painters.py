"""The pictures of the machine screen: its bars, its cabinet and its reels."""

from content.kit import art, paint
from content.kit.colors import CREAM, GOLD, INK, WHITE, darker, lighter, mix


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


@art.painter
def reel(image, palette):
    """A reel's drum, lit across its middle."""
    size = width, height = image.size
    edge, middle = darker(palette.dark, 0.6), mix(palette.dark, palette.mid, 0.3)
    shape = paint.rounded(size, 8)
    paint.fill(image, shape, paint.gradient(size, edge, mix(edge, middle, 0.75), middle, mix(edge, middle, 0.75), edge))
    light = paint.falloff((width * 2, height), 1.5).crop((width // 2, 0, width // 2 + width, height))
    paint.fill(image, paint.both(shape, light), palette.light, 0.12)
    paint.inner_shadow(image, shape, 6, 0, 0.7)


@art.painter
def cabinet(image, palette, margin):
    """What stands behind the reels, and shows between them; its shadow fills the `margin`."""
    body = paint.rounded(image.size, 26, margin)
    paint.shadow(image, body, margin / 2.6, margin / 4, 0.75)
    paint.fill(image, body, paint.gradient(image.size, darker(palette.accent, 0.8), darker(palette.accent, 0.2),
                                           darker(palette.accent, 0.8)))


def _bulbs_around(size, inset, pitch):
    width, height = size
    corner = 2.2 * inset
    for length, place in ((width, lambda t: [(t, inset), (t, height - inset)]),
                          (height, lambda t: [(inset, t), (width - inset, t)])):
        count = round((length - 2 * corner) / pitch)
        for index in range(count + 1):
            yield from place(corner + (length - 2 * corner) * index / count)


@art.painter
def reel_frame(image, palette, rim):
    """The hollow frame around the reels: a row of bulbs between two metal rails."""
    size = image.size

    def ring(outer, inner):
        return paint.without(paint.rounded(size, 30 - outer, outer), paint.rounded(size, 30 - inner, inner))

    paint.fill(image, ring(0, rim + 1), darker(palette.accent, 0.8))
    paint.fill(image, ring(1, rim), paint.metal(size, palette.accent))
    paint.fill(image, ring(5, rim - 4), paint.gradient(size, darker(palette.mid, 0.35), darker(palette.dark, 0.1)))
    bulb = art.layered(rim, rim, art.glow(rim, rim, lighter(palette.accent, 0.2), 1.1), art.box(7, 7, CREAM, 4)).image()
    for x, y in _bulbs_around(size, rim / 2, 42):
        image.alpha_composite(bulb, (round(x - rim / 2), round(y - rim / 2)))


def _legible(color):
    """Lightened until it stands out on a dark plate as gold does."""
    brightness = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]
    return lighter(color, max(0.0, (195 - brightness) / (256 - brightness)))


@art.painter
def reel_cap(image, palette):
    """Fills the frame above and below a reel that is shorter than the rest."""
    size = width, height = image.size
    plate = paint.rounded(size, 8, 1)
    paint.fill(image, plate, paint.gradient(size, palette.mid, mix(palette.mid, palette.dark, 0.6)))
    paint.fill(image, paint.without(paint.rounded(size, 6, 6), paint.rounded(size, 5, 8)), palette.accent, 0.7)
    paint.gloss(image, plate, 0.16)
    side = round(min(width, height) * 0.45)
    paint.place(image, art.star(side, side, palette.accent).image())


@art.painter
def marquee(image, palette, title, left, right):
    """The machine's name on a plate, between two of its symbols."""
    size = width, height = image.size
    inset = (height * 0.5, 8, height * 0.5, 10)
    plate = paint.rounded(size, height, inset)
    paint.shadow(image, plate, 3, 4, 0.6)
    paint.fill(image, plate, paint.metal(size, palette.accent))
    face = paint.rounded(size, height, tuple(side + 4 for side in inset))
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.3), palette.mid, palette.dark))
    paint.inner_shadow(image, face, 3, 1, 0.5)
    paint.gloss(image, face, 0.22)
    name = paint.lettering(title, height * 0.54, _legible(palette.accent), INK, width - height * 2.3)
    paint.place(image, name, (width / 2, height / 2 - 2))
    for glyph, x, tilt in ((left, height * 0.58, 12), (right, width - height * 0.58, -12)):
        picture = paint.glyph(glyph, round(height * 0.92)).rotate(tilt, paint.Image.BICUBIC, expand=True)
        paint.place(image, picture, (x, height / 2 - 1))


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
